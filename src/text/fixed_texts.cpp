/*
 * Finds interface texts by key, fills values into them and picks the colon for labels. Once
 * gc->nameDB has a language, fixedText asks NameDB::GetName; until then it reads the
 * InterfaceNames row itself and chooses between Chinese and English only. gameInChinese turns on
 * the same condition, then falls back to the edition flag and, without a controller, to
 * startWordsInChinese.
 */
#include "text/fixed_texts.h"

#include <algorithm>
#include <span>

#include "core/game_controller.h"
#include "platform/platform_texts.h"
#include "text/name_db.h"
#include "text/text_table.h"

namespace gorvanth {
namespace {

/// The name tables are read from the assets on first use, so the first screens can look their texts up too.
std::string beforeTheGame(std::string_view key) {
    const NameRow* row = nameTables().InterfaceNames.findRow(key);
    if (row == nullptr) {
        return "E_" + std::string(key);
    }
    return gameInChinese() && !row->_Chinese.empty() ? row->_Chinese : row->_English;
}

}  // namespace

bool gameInChinese() {
    // The name tables' object can exist before RealAwake has set its language, so the empty string
    // is tested as well.
    if (gc && gc->nameDB && !gc->nameDB->language.empty()) {
        return gc->nameDB->language == "schinese";
    }
    if (gc) {
        return gc->chineseVersion;
    }
    return startWordsInChinese();
}

std::string fixedText(std::string_view key) {
    if (gc && gc->nameDB && !gc->nameDB->language.empty()) {
        return gc->nameDB->GetName(key, "Interface");
    }
    return beforeTheGame(key);
}

std::string fixedText(std::string_view key, std::initializer_list<std::string_view> values) {
    const std::string text = fixedText(key);
    const std::span<const std::string_view> slots(values.begin(), values.size());
    // One pass, so that a value that holds a slot's mark is never filled in again.
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text[at] == '{' ? text.find('}', at) : std::string::npos;
        int index = -1;
        // Admits one or two characters between the braces: "{12}" has end - at = 3, while "{}"
        // fails the first bound. This also keeps the number small enough for stoi.
        if (end != std::string::npos && end > at + 1 && end - at <= 3) {
            const std::string_view digits(text.data() + at + 1, end - at - 1);
            if (std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
                index = std::stoi(std::string(digits));
            }
        }
        // A slot without a value stays as written: with two values, "{2}" is copied character by
        // character.
        if (index >= 0 && index < std::ssize(slots)) {
            filled += slots[index];
            at = end + 1;
        } else {
            filled += text[at++];
        }
    }
    return filled;
}

std::string labelColon(ColonOptions options) {
    // Goes by the edition, not the language, and returns before blankAfter is looked at.
    if (options.fullWidthInChinese && gc && gc->chineseVersion) {
        return "\uFF1A";
    }
    const bool french = gc && gc->nameDB && gc->nameDB->language == "french";
    return std::string(french ? "\u00A0:" : ":") + (options.blankAfter ? " " : "");
}

}  // namespace gorvanth
