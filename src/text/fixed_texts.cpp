#include "text/fixed_texts.h"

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
    std::string text = fixedText(key);
    int index = 0;
    for (const std::string_view value : values) {
        const std::string slot = "{" + std::to_string(index++) + "}";
        for (std::size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size())) {
            text.replace(at, slot.size(), value);
        }
    }
    return text;
}

}  // namespace gorvanth
