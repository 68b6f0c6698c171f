/*
 * Gathers the refused entries of one call by reason, and logs them as a single line when the
 * object goes out of scope.
 */
#include "net/dropped_entries.h"

#include <fmt/format.h>

namespace gorvanth {

namespace {

/// The entry cut after its last whole character within the length told.
std::string told(std::string_view entry) {
    if (entry.size() <= DroppedEntries::kLongestToldEntry) {
        return std::string(entry);
    }
    std::size_t end = DroppedEntries::kLongestToldEntry;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If a three-byte character starts at
    // byte 63, byte 64 is a continuation, so the cut moves back to 63.
    while (end > 0 && (static_cast<unsigned char>(entry[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(entry.substr(0, end)) + "...";
}

}  // namespace

DroppedEntries::DroppedEntries(std::string subject) : subject_(std::move(subject)) {}

DroppedEntries::~DroppedEntries() {
    if (total_ > 0) {
        logWarning(line());
    }
}

void DroppedEntries::add(std::string_view reason, std::string_view entry) {
    ++total_;
    // A linear search keeps the reasons in the order they first came up, which is the order line()
    // tells them in.
    for (int index = 0; index < reasons_.size(); ++index) {
        if (reasons_[index].reason == reason) {
            ++reasons_[index].count;
            return;
        }
    }
    // Only a new reason stores its entry, so repeats cost no more than a count.
    reasons_.add({.reason = std::string(reason), .first = told(entry), .count = 1});
}

std::string DroppedEntries::line() const {
    if (total_ == 0) {
        return {};
    }
    std::string text = fmt::format("{} has {} of its entries refused:", subject_, total_);
    for (int index = 0; index < reasons_.size(); ++index) {
        const Reason& reason = reasons_[index];
        text += fmt::format("{} {} {} (the first \"{}\")", index == 0 ? "" : ";", reason.count, reason.reason,
                            reason.first);
    }
    return text + ".";
}

}  // namespace gorvanth
