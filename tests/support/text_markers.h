#pragma once
// What a translated text of the name tables must carry over from its English: colour and style tags, [name] and {n}
// slots, escapes and the blanks at its two ends.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace gorvanth {

/// The markers of a text, sorted, with the blanks that open and close it.
inline std::string markersOf(const std::string& text) {
    static const std::regex marker(R"(<[^<>]*>|\[[^\[\]]*\]|\{[^{}]*\}|\\.)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    std::ranges::sort(found);
    const auto lead = text.find_first_not_of(' ');
    const auto trail = text.find_last_not_of(' ');
    std::string all = fmt::format("lead={} trail={}", lead == std::string::npos ? text.size() : lead,
                                  trail == std::string::npos ? 0 : text.size() - 1 - trail);
    for (const std::string& each : found) {
        all += " " + each;
    }
    return all;
}

}  // namespace gorvanth
