/*
 * Plain helpers for searching, cutting, joining, converting and hashing texts. They work byte by
 * byte without a locale, so results do not vary with the system's settings. Both case changes
 * share one letter shift and both number parsers share one template, which trims its input first.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <cstdint>

namespace gorvanth::engine {

namespace {

// Moves a run of 26 letters: from 'A' to 'a', 'C' becomes 'C' - 'A' + 'a' = 'c'. Bytes of
// multi-byte UTF-8 characters lie outside both runs and stay as they are.
std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) {
            c = static_cast<char>(c - fromA + toA);
        }
    }
    return result;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    // from_chars takes no leading plus, so one is dropped. In "+-5" it is left in place, which
    // makes the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Stopping early is a failure, so "12x" gives nothing, and so do an empty text and a number
    // out of the type's range.
    return error == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace

bool oneOf(std::string_view key, std::initializer_list<std::string_view> choices) {
    return std::find(choices.begin(), choices.end(), key) != choices.end();
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever; it leaves the text unchanged instead. Inserted
    // text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos) {
            break;
        }
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

// There is one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece.
List<std::string> split(std::string_view text, char separator) {
    List<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.add(std::string(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    pieces.add(std::string(text));
    return pieces;
}

std::string join(const List<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (int i = 0; i < pieces.size(); ++i) {
        result.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return result;
}

// The result is a view into `text` and holds only as long as the characters behind it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

int stableHash(std::string_view text) {
    // FNV-1a.
    std::uint32_t hash = 2166136261U;
    for (const char c : text) {
        // The cast makes bytes from 0x80 up hash alike whether char is signed or not; the product
        // wraps at 32 bits.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    // About half of all hashes come out negative, so take care before using one as an index or
    // with %.
    return static_cast<int>(hash);
}

}  // namespace gorvanth::engine
