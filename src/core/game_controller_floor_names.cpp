// What the floors of a run are called.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/preferences.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// With three levels to a district, levels 1 to 15 fill districts 1 to 5, and level 16 is the only
// one of district 6. A quick game has two per district, so levels 1 to 10 fill the five and level
// 11 is the last.
constexpr int kFinalDistrict = 6;
constexpr int kFinalLevel = 16;
constexpr int kFinalQuickLevel = 11;

/// The first floor goes by this name the first few times that it is named on a device.
constexpr const char* kBeginnerLevelName = "新手关卡";
constexpr const char* kBeginnerNamingsLeftKey = "ever_enter_game";
constexpr int kBeginnerNamings = 2;

struct Place {
    int district;
    int level;
};

// Turns a running level number, counted from 1, into a district and a level within it. Level 7
// gives (7 - 1) / 3 + 1 = 3 and 6 % 3 + 1 = 1, so 3-1; in a quick game it gives 6 / 2 + 1 = 4, so
// 4-1.
Place placeOf(int curLevel, bool quickGame) {
    // In this version levels 2 and 3 skip ahead to the first level of districts 3 and 4.
    if (gc->oneTimeVersion && (curLevel == 2 || curLevel == 3)) {
        return {curLevel + 1, 1};
    }
    const int levelsPerDistrict = quickGame && curLevel <= kFinalQuickLevel ? 2 : 3;
    return {(curLevel - 1) / levelsPerDistrict + 1, (curLevel - 1) % levelsPerDistrict + 1};
}

std::string districtName(int district) {
    return gc->nameDB->GetName(fmt::format("Floor{}Name", district), "Interface");
}

/// The beginner's name is a Chinese text, so players of another language keep the district's name for floor 1, and
/// their count of namings stays as it was.
bool useBeginnerName() {
    if (gc->sessionDataBig->gameLanguage != "schinese") {
        return false;
    }
    // A device without the key starts at 2. The first naming stores 1, the second stores 0, and
    // from the third on the district's name is used. Asking is what spends a naming, so call this
    // only when the name will be used.
    const int left = prefs::getInt(kBeginnerNamingsLeftKey, kBeginnerNamings);
    if (left < 1) {
        return false;
    }
    prefs::setInt(kBeginnerNamingsLeftKey, left - 1);
    prefs::save();
    return true;
}

bool changesOrderOfThemes(std::string_view challenge) {
    return oneOf(challenge, {"NoSlums", "NoIndustrial", "NoPark", "NoDowntown", "NoUptown", "RandomLevelThemes"});
}

}  // namespace

// Both strings are outputs. Levels outside 1 to 16 clear them, so no old name is left behind. The
// last district has a single level, so its number is just "6" and its name has no level after it.
void GameController::FloorName(int curLevel, bool quickGame, std::string& nameNum, std::string& nameFloor) {
    if (curLevel < 1 || curLevel > kFinalLevel) {
        nameNum.clear();
        nameFloor.clear();
        return;
    }
    const auto [district, level] = placeOf(curLevel, quickGame);
    if (district == kFinalDistrict) {
        nameNum = std::to_string(district);
        nameFloor = districtName(district);
    } else {
        nameNum = fmt::format("{}-{}", district, level);
        nameFloor = FloorName(district, level);
    }
}

std::string GameController::FloorName(int curLevel) {
    std::string number;
    std::string name;
    FloorName(curLevel, false, number, name);
    return name;
}

std::string GameController::FloorName(int floor, int level) {
    // The district is tested first, so that naming any other district doesn't use up one of the
    // beginner's namings.
    if (floor == 1 && useBeginnerName()) {
        return kBeginnerLevelName;
    }
    return DistrictFloorName(floor, level);
}

// Has no side effect, unlike FloorName, which may count a naming. An unknown district gives an
// empty name, and a level outside 1 to 3 adds no suffix.
std::string GameController::DistrictFloorName(int floor, int level) const {
    std::string name = floor >= 1 && floor <= kFinalDistrict ? districtName(floor) : "";
    if (level >= 1 && level <= 3) {
        constexpr Array<const char*, 3> kChineseLevels{"①层", "②层", "③层"};
        name += chineseVersion ? kChineseLevels[level - 1] : fmt::format(" {}", level);
    }
    return name;
}

void GameController::findFloorName() {
    if (oneOf(levelType, {"HomeBase", "Tutorial"})) {
        floorNameNum = "0";
        floorName = nameDB->GetName(levelType, "Interface");
        return;
    }
    const List<std::string>& active = *sessionDataBig->challenges;
    const bool custom = customCampaign || customLevel;
    FloorName(sessionDataBig->curLevel, active.contains("QuickGame"), floorNameNum, floorName);
    // Custom content has no districts, so the plain count of floors replaces a number such as
    // "2-1". This must precede the title below, which may use it.
    if (custom) {
        floorNameNum = std::to_string(sessionDataBig->curLevelEndless);
    }

    const bool unusualOrder = custom || active.any(changesOrderOfThemes);
    // A custom level's own title wins over the district's name. Without a title, the fallback is
    // the word for a floor and the number settled above.
    if (unusualOrder && loadLevel->customLevel) {
        const std::string& title = loadLevel->customLevel->levelTitle;
        floorName = title.empty() ? nameDB->GetName("Floor", "Interface") + " " + floorNameNum : title;
    } else if ((unusualOrder || debugMode || active.contains("Endless")) && !chineseVersion) {
        floorName += fmt::format(" ({})", sessionDataBig->curLevelEndless);
    }
}

}  // namespace gorvanth
