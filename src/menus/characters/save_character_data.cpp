#include "menus/characters/save_character_data.h"

namespace gorvanth {

bool SaveCharacterData::isNotEmpty() const {
    for (const std::string* text :
         {&characterName, &characterDescription, &bodyType, &bodyColorName, &hairType, &hairColorName, &skinColorName,
          &legsColorName, &eyesType, &eyesColorName, &specialAbility, &bigQuest}) {
        if (!text->empty()) {
            return true;
        }
    }
    if (!facialHair.empty() && facialHair != "None") {
        return true;
    }
    if (endurance != 0 || strength != 0 || accuracy != 0 || speed != 0) {
        return true;
    }
    // The head piece and the published copy's id do not make a character.
    return !traits.empty() || !items.empty() || exceededPoints;
}

}  // namespace gorvanth
