// What one call refuses of the entries of its arrays, told in one line once the call has been through them: a forged
// array of thousands of entries leaves one line in the host's log, not one for each entry.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace gorvanth {

class DroppedEntries {
public:
    /// `subject` names the call and its sender, as the line starts: "CmdAddTraitsPlayerStart from Playerr2".
    explicit DroppedEntries(std::string subject);
    /// Logs the line, at warning level, when anything was refused.
    ~DroppedEntries();
    DroppedEntries(const DroppedEntries&) = delete;
    DroppedEntries& operator=(const DroppedEntries&) = delete;

    /// Counts one refused entry under its reason, worded for any count ("named no trait or effect"); the first entry
    /// of each reason is told, cut to a readable length.
    void add(std::string_view reason, std::string_view entry);
    int count() const { return total_; }
    /// The line as it will be logged; empty while nothing was refused.
    std::string line() const;

    /// How much of an entry the line tells, in bytes.
    static constexpr std::size_t kLongestToldEntry = 64;

private:
    struct Reason {
        std::string reason;
        std::string first;
        int count = 0;
    };
    std::string subject_;
    List<Reason> reasons_;
    int total_ = 0;
};

}  // namespace gorvanth
