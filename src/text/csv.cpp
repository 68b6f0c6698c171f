/*
 * Cuts comma-separated text into records and then fields, and converts single fields to and from
 * their quoted form. The pieces are views into the caller's text, which must outlive them; only
 * quote and unquote build new strings. Quotes stay on the pieces until the caller passes a field
 * to unquote.
 */
#include "text/csv.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace gorvanth::csv {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool isLineBreak(char symbol) {
    return symbol == '\r' || symbol == '\n';
}

/// The closing quote of the field that opens at `open`. A field that is not properly closed has none, so that a stray
/// quote spoils its own line and no other.
std::size_t closingQuote(std::string_view text, std::size_t open) {
    // A doubled quote is skipped as a pair: in "a""b", the quote at 2 is followed by another, the
    // search resumes at 4, and the one at 5 closes because a comma follows.
    for (std::size_t at = text.find('"', open + 1); at != kNone; at = text.find('"', at + 2)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\n';
        if (next != '"') {
            return next == ',' || isLineBreak(next) ? at : kNone;
        }
    }
    return kNone;
}

std::size_t recordLength(std::string_view text) {
    std::size_t at = 0;
    for (; at < text.size() && !isLineBreak(text[at]); ++at) {
        if (text[at] == '"' && (at == 0 || text[at - 1] == ',')) {
            const std::size_t close = closingQuote(text, at);
            // Without a closing quote the scan goes on from the opening one, so the record ends at
            // the next line break.
            at = close == kNone ? at : close;
        }
    }
    return at;
}

}  // namespace

List<std::string_view> splitRecords(std::string_view text) {
    List<std::string_view> records;
    while (true) {
        const std::size_t length = recordLength(text);
        records.add(text.substr(0, length));
        text.remove_prefix(length);
        if (text.empty()) {
            return records;
        }
        // A two-character break counts once. Text that ends in a break yields a last, empty
        // record, so callers must expect one.
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
}

List<std::string_view> splitFields(std::string_view record) {
    List<std::string_view> fields;
    // A comma separates fields when an even number of quotes lies ahead. In a,"b,c" the first
    // comma has two ahead and splits; the second has one and stays in its field.
    auto quotesAhead = std::ranges::count(record, '"');
    std::size_t start = 0;
    for (std::size_t at = 0; at < record.size(); ++at) {
        if (record[at] == '"') {
            --quotesAhead;
        } else if (record[at] == ',' && quotesAhead % 2 == 0) {
            fields.add(record.substr(start, at - start));
            start = at + 1;
        }
    }
    // Even an empty record gives one empty field, so reading fields[0] is valid.
    fields.add(record.substr(start));
    return fields;
}

std::string quote(std::string_view text) {
    return '"' + replaceAll(text, "\"", "\"\"") + '"';
}

std::string unquote(std::string_view field) {
    if (field.starts_with('"')) {
        field.remove_prefix(1);
    }
    if (field.ends_with('"')) {
        field.remove_suffix(1);
    }
    return replaceAll(field, "\"\"", "\"");
}

}  // namespace gorvanth::csv
