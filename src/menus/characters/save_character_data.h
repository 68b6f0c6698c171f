#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A custom character. The names and the order of the fields are file format.
class SaveCharacterData : public Record {
public:
    std::string characterName;
    std::string characterDescription;
    std::string bodyType;
    std::string bodyColorName;
    std::string hairType;
    std::string hairColorName;
    std::string facialHair = "None";
    std::string skinColorName;
    std::string legsColorName;
    std::string eyesType;
    std::string eyesColorName;
    int endurance = 0;
    int strength = 0;
    int accuracy = 0;
    int speed = 0;
    std::string specialAbility;
    std::string bigQuest;
    List<std::string> traits;
    List<std::string> items;
    std::string startingHeadPiece;
    bool exceededPoints = false;
    std::uint64_t publishedFileID = 0;

    bool isNotEmpty() const;
};

}  // namespace gorvanth
