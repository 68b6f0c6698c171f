// The six language columns beside English and Chinese: a filled cell carries the markers and the line breaks of its
// English, and a language that is complete leaves no cell of any table empty.
#include <algorithm>
#include <regex>

#include "support/engine_test.h"
#include "support/text_markers.h"
#include "text/text_table.h"

namespace gorvanth {
namespace {

struct Language {
    const char* name;
    std::string NameRow::* column;
    bool complete;
};

constexpr Language kLanguages[] = {
    {"german", &NameRow::_German, true},       {"spanish", &NameRow::_Spanish, true},
    {"brazilian", &NameRow::_Brazilian, true}, {"french", &NameRow::_French, true},
    {"russian", &NameRow::_Russian, true},     {"koreana", &NameRow::_Korean, true},
};

TEST(TranslatedTexts, EveryFilledCellKeepsTheMarkersAndLineBreaksOfItsEnglish) {
    for (const Language& language : kLanguages) {
        for (const TextTable* table : nameTables().all()) {
            for (const NameRow& row : table->Rows) {
                const std::string& text = row.*language.column;
                if (text.empty()) {
                    continue;
                }
                EXPECT_EQ(markersOf(text), markersOf(row._English))
                    << language.name << " " << table->className() << ": " << row._English << " / " << text;
                EXPECT_EQ(std::ranges::count(text, '\n'), std::ranges::count(row._English, '\n'))
                    << language.name << " " << table->className() << ": " << row._English << " / " << text;
            }
        }
    }
}

TEST(TranslatedTexts, ACompleteLanguageLeavesNoCellEmpty) {
    for (const Language& language : kLanguages) {
        if (!language.complete) {
            continue;
        }
        for (const TextTable* table : nameTables().all()) {
            List<std::string> empty;
            for (const std::string key : table->rowNames()) {
                const NameRow* row = table->findRow(key);
                if (row != nullptr && ((*row).*language.column).empty()) {
                    empty.add(key);
                }
            }
            if (!empty.empty()) {
                ADD_FAILURE() << language.name << " " << table->className() << ": " << empty.size()
                              << " cells empty, the first " << empty[0];
            }
        }
    }
}

// French sets a no-break space before : ; ! ? and inside « », so that a line never starts with the sign; markers are
// left out of the check, and a sign glued to a word counts as missing its space.
TEST(TranslatedTexts, FrenchKeepsItsSignsOnTheirLineWithANoBreakSpace) {
    static const std::regex marker(R"(<[^<>]*>|\[[^\[\]]*\]|\{[^{}]*\}|\\.)");
    static const std::regex wrong(R"(( [:;!?])|([^\s\xA0:;!?.][:;!?](\s|$))|(« )|( »)|(«[^\xC2 ])|([^\xA0 ]»))");
    for (const TextTable* table : nameTables().all()) {
        for (const NameRow& row : table->Rows) {
            const std::string words = std::regex_replace(row._French, marker, "#");
            EXPECT_FALSE(std::regex_search(words, wrong)) << table->className() << ": " << row._French;
        }
    }
}

}  // namespace
}  // namespace gorvanth
