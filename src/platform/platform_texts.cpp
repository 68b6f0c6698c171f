#include "platform/platform_texts.h"

#include "core/game_controller.h"
#include "text/name_db.h"
#include "text/text_table.h"

namespace gorvanth {
namespace {

bool startWordsInChinese = true;

}  // namespace

std::string platformNotice(std::string_view interfaceKey, std::string_view phoneText) {
    if (!gc || gc->phoneVersion || !gc->nameDB) {
        return std::string(phoneText);
    }
    return gc->nameDB->GetName(interfaceKey, "Interface");
}

std::string editionText(std::string_view interfaceKey, std::string_view chineseText, FilledMarkers filled) {
    // A panel that the scene builds before its controller and name tables are set up goes by the edition the scene
    // starts in, and reads the table's English itself.
    if (gc ? gc->chineseVersion : startWordsInChinese) {
        return std::string(chineseText);
    }
    std::string english;
    if (gc && gc->nameDB) {
        english = gc->nameDB->GetName(interfaceKey, "Interface");
    } else if (const NameRow* row = nameTables().InterfaceNames.findRow(interfaceKey)) {
        english = row->_English;
    } else {
        return std::string(chineseText);
    }
    for (const auto& [marker, value] : filled) {
        if (const size_t at = english.find(marker); at != std::string::npos) {
            english.replace(at, marker.size(), value);
        }
    }
    return english;
}

void setStartWordsInChinese(bool chinese) {
    startWordsInChinese = chinese;
}

std::string startWords(const StartWords& words) {
    return std::string(startWordsInChinese ? words.chinese : words.english);
}

}  // namespace gorvanth
