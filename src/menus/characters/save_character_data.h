#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The id of a character's published copy, stored as a value of its own with one member.
struct PublishedFileId {
    std::uint64_t m_PublishedFileId = 0;
    bool operator==(const PublishedFileId&) const = default;
};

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
    PublishedFileId publishedFileID;

    bool isNotEmpty() const;
};

}  // namespace gorvanth
