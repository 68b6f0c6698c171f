// Every sprite that the game asks for by name is drawn.
#include <gtest/gtest.h>

#include "agents/catalogue/agent_types.h"
#include "core/resource_names.h"
#include "engine/io/files.h"
#include "engine/render/sprite.h"
#include "engine/sprites/sprite_sources.h"
#include "items/inv_item_catalogue.h"
#include "world/objects/object_vars.h"

namespace gorvanth {
namespace {

using engine::SpriteSources;

// Loads the sprites on the first call and hands the same object to every later caller, since a
// function's static is built once. The tests share it through a const reference that stays valid
// to the end of the run.
const SpriteSources& art() {
    static const SpriteSources sources = SpriteSources::load(engine::assetPath("sprites"));
    return sources;
}

/// The names of `names` that the collection lacks, each with `suffix`.
template <typename Names>
std::vector<std::string> missing(std::string_view collection, const Names& names, std::string_view suffix = "") {
    // Stays empty when every name is found. The tests compare it with an empty vector rather than
    // ask for a yes or no, so a failure prints all the absent names at once instead of stopping at
    // the first.
    std::vector<std::string> absent;
    for (const std::string_view name : names) {
        // The suffix is part of the name looked up and of the name reported: "DoorHard" with
        // "Wreckage2" is sought and listed as "DoorHardWreckage2".
        const std::string full = fmt::format("{}{}", name, suffix);
        if (art().find(collection, full) == nullptr) {
            absent.push_back(full);
        }
    }
    return absent;
}

using List = std::vector<std::string_view>;

/// The icon that a record of the item loads at set-up; empty for none. A syringe's depends on its contents.
std::string iconOf(std::string_view item) {
    const CatalogueRow row = findCatalogueRow(item);
    // The row's entry is tested before its icon is read, as a name may have no entry. Both a
    // lacking entry and an empty icon fall back to the item's own name, so an empty icon does not
    // mean that there is none.
    if (!row.entry || row.entry->icon.empty()) {
        return std::string(item);
    }
    // This value alone stands for no icon. The empty string it turns into is what callers test for
    // before they add the result to their lists.
    if (row.entry->icon == kNoIcon) {
        return "";
    }
    // "Syringe" is swapped for one coloured sprite, so that colour is the only one looked for
    // through here.
    return row.entry->icon == "Syringe" ? "SyringeRed" : std::string(row.entry->icon);
}

TEST(SpriteNames, EveryNameOfTheResourceListsIsDrawn) {
    using namespace resource_names;
    // Pairs a collection with a list of names. Bodies and Agents come twice because two lists are
    // drawn from each, and spans let arrays of different lengths sit in one table.
    const std::pair<std::string_view, std::span<const std::string_view>> lists[] = {
        {"Walls", kWalls},   {"Floors", kFloors},         {"Items", kItems},  {"Objects", kObjects},
        {"Bodies", kBodies}, {"Bodies", kGreyBodies},     {"Hair", kHair},    {"FacialHair", kFacialHair},
        {"Agents", kEyes},   {"HeadPieces", kHeadPieces}, {"Agents", kHeads},
    };
    for (const auto& [collection, names] : lists) {
        EXPECT_EQ(missing(collection, names), std::vector<std::string>{}) << collection;
    }
    // Given a type of its own because a bare braced list would not let the template deduce what
    // `names` is.
    const List chinese{"MoneySign_Chinese"};
    EXPECT_EQ(missing("Items", chinese), std::vector<std::string>{});
}

TEST(SpriteNames, EveryEntryOfTheCatalogueFindsItsIcons) {
    std::vector<std::string> icons;
    for (const std::string& item : catalogueItemNames()) {
        // The icon lives only inside this condition and is moved out once known not to be empty.
        // An empty one would be looked up as a sprite with no name and reported as absent.
        if (std::string icon = iconOf(item); !icon.empty()) {
            icons.push_back(std::move(icon));
        }
        // The entry is read here without a test, so each name that the catalogue lists must have
        // one. The flag asks for one more sprite besides the icon: the item's name followed by
        // "Melee".
        if ((findCatalogueRow(item).entry->flags & item_flags::specialMeleeTexture) != 0) {
            icons.push_back(item + "Melee");
        }
    }
    // An empty list has nothing missing and would pass, so the catalogue must first prove to have
    // given a good number of names. It is counted before the extras below are added.
    ASSERT_GT(icons.size(), 200u);
    // What a factory makes picks one of five giblets, and wreckage starts as the first of its pieces.
    for (const std::string_view extra : {"Giblet1", "Giblet2", "Giblet3", "Giblet4", "Giblet5", "Wreckage1"}) {
        icons.emplace_back(extra);
    }
    EXPECT_EQ(missing("Items", icons), std::vector<std::string>{});
}

TEST(SpriteNames, ASpecialAbilityWithHandsOfItsOwnHasBothHands) {
    std::vector<std::string> hands;
    for (const std::string& item : catalogueItemNames()) {
        if ((findCatalogueRow(item).entry->flags & item_flags::specialMeleeTexture) != 0) {
            // The first hand's name is also looked for among the Items by the catalogue test; here
            // both hands must be in Agents, which is another collection.
            hands.push_back(item + "Melee");
            hands.push_back(item + "Melee2");
        }
    }
    // Each ability adds two names, so eight means at least four abilities with the flag.
    ASSERT_GE(hands.size(), 8u);
    EXPECT_EQ(missing("Agents", hands), std::vector<std::string>{});
}

TEST(SpriteNames, WhatAgentTypesCarryAndWearIsDrawn) {
    std::vector<std::string> carried;
    std::vector<std::string_view> worn;
    for (const AgentType& type : agentTypes()) {
        for (const AgentType::StartingItem& item : type.items) {
            // Goes through the same choice of icon as the catalogue, so a carried item without an
            // icon is left out and a syringe is sought in its colour.
            if (std::string icon = iconOf(item.name); !icon.empty()) {
                carried.push_back(std::move(icon));
            }
        }
        if (!type.ability.name.empty()) {
            // Unlike an item, an ability is looked up by its bare name, with no choice of icon in
            // between.
            carried.emplace_back(type.ability.name);
        }
        if (!type.headPiece.empty()) {
            worn.push_back(type.headPiece);
        }
    }
    ASSERT_FALSE(carried.empty());
    EXPECT_EQ(missing("Items", carried), std::vector<std::string>{});
    // Only the view with "S" at its end is asked for: a head piece called "Hat" would need "HatS".
    EXPECT_EQ(missing("HeadPieces", worn, "S"), std::vector<std::string>{});
}

TEST(SpriteNames, DestroyedObjectsLeaveWreckage) {
    // Copied into a vector because four more names, which also need wreckage, are added to those
    // of the list.
    std::vector<std::string_view> prefixes(std::begin(resource_names::kObjects), std::end(resource_names::kObjects));
    prefixes.insert(prefixes.end(), {"DoorHard", "DoorNoEntry", "SwitchBasic2", "Turret2"});
    for (int piece = 1; piece <= 5; ++piece) {
        EXPECT_EQ(missing("Items", prefixes, fmt::format("Wreckage{}", piece)), std::vector<std::string>{}) << piece;
    }
}

TEST(SpriteNames, ABrokenWallScattersAnyOfFivePiecesInEachTheme) {
    // These three come in one form only. The four materials below are each joined with six themes,
    // the empty one giving the plain name, which makes 3 + 4 * 6 = 27 walls and, with five pieces
    // each, 135 sprites.
    std::vector<std::string> walls{"WallCave", "WallHedge", "WallGlass"};
    for (const std::string_view material : {"WallBrick", "WallWood", "WallBorder", "WallSteel"}) {
        for (const std::string_view theme : {"", "Industrial", "Outdoor", "Downtown", "Uptown", "Mayor"}) {
            walls.push_back(fmt::format("{}{}", material, theme));
        }
    }
    for (int piece = 1; piece <= 5; ++piece) {
        EXPECT_EQ(missing("Items", walls, fmt::format("Wreckage{}", piece)), std::vector<std::string>{}) << piece;
    }
}

TEST(SpriteNames, ObjectsThatTurnHaveASideForEachWay) {
    std::vector<std::string_view> turning;
    for (const std::string_view kind : resource_names::kObjectTemplates) {
        // The object rules decide which kinds turn, so a kind that gains a side view is checked
        // here without a change to this test.
        if (ObjectVars::hasSideView(kind)) {
            turning.push_back(kind);
        }
    }
    ASSERT_FALSE(turning.empty());
    for (const std::string_view facing : {"N", "E", "W"}) {
        EXPECT_EQ(missing("Objects", turning, facing), std::vector<std::string>{}) << facing;
    }
}

TEST(SpriteNames, TheStatesThatObjectsShowAreDrawn) {
    std::vector<std::string> states;
    for (const std::string_view door : {"Door", "DoorLocked", "DoorHard", "DoorHardLocked", "DoorNoEntry"}) {
        // The view is turned into a string by hand because the vector holds strings and a view
        // does not convert to one by itself.
        states.insert(states.end(), {std::string(door), fmt::format("{}NS", door)});
    }
    // The empty end gives the plain "CounterEW". A counter running east to west ends only at E or
    // W, and one running north to south only at N or S, hence two separate lists of seven.
    for (const std::string_view end : {"", "EndE", "EndW", "EndEW", "EndEWall", "EndWWall", "EndEWWall"}) {
        states.push_back(fmt::format("CounterEW{}", end));
    }
    for (const std::string_view end : {"", "EndN", "EndS", "EndNS", "EndNWall", "EndSWall", "EndNSWall"}) {
        states.push_back(fmt::format("CounterNS{}", end));
    }
    states.insert(states.end(), {"CounterNE",
                                 "CounterNW",
                                 "CounterSE",
                                 "CounterSW",
                                 "DoorShadow",
                                 "Window",
                                 "WindowNS",
                                 "WindowBroken",
                                 "WindowBrokenNS",
                                 "ShelfNS",
                                 "ShelfEW",
                                 "BarsNS20",
                                 "BarbedWireNS20",
                                 "LampOff",
                                 "SwitchBasicOff",
                                 "SwitchBasic2",
                                 "SwitchBasic2Off",
                                 "SwitchFloorOn",
                                 "PowerBox2",
                                 "AmmoDispenser2",
                                 "Computer2",
                                 "ComputerE2",
                                 "ComputerW2",
                                 "Television2",
                                 "TelevisionE2",
                                 "TelevisionW2",
                                 "GeneratorB",
                                 "Generator2B",
                                 "KillerPlantHead",
                                 "KillerPlantHeadBite",
                                 "KillerPlantHeadBite2",
                                 "PipeBroken",
                                 "SawBladeTrack",
                                 "BoulderSmall2",
                                 "B_Bridge",
                                 "B_BridgeNS",
                                 "B_BridgeHoleNS",
                                 "CrusherE",
                                 "CrusherW",
                                 "LaserEmitterN",
                                 "LaserEmitterE",
                                 "LaserEmitterS",
                                 "LaserEmitterW",
                                 "Turret2"});
    EXPECT_EQ(missing("Objects", states), std::vector<std::string>{});
}

TEST(SpriteNames, EveryObjectSpriteCastsAShadowOfItsName) {
    std::vector<std::string> casting;
    // Walks the sprites that are there instead of a list of names, so a newly added object sprite
    // must bring its shadow or match one of the exceptions below.
    for (const auto& entry : art().collection("Objects")->entries()) {
        // Without this, "DoorShadow" would itself need a "DoorShadowShadow". Only the end of the
        // name counts: "WindowBroken" is let off, but "WindowBrokenNS" is not.
        const bool derived = entry.name.ends_with("Shadow") || entry.name.ends_with("Broken");
        // Holes lie in the floor, and the editor's stand-ins are never in play.
        const bool flat =
            entry.name.ends_with("Hole") || entry.name.starts_with("HoleDug") ||
            oneOf(entry.name, {"SwitchFloorEditor", "MovieScreenEW", "BarsEW", "BarbedWireEW", "Window2"});
        if (!derived && !flat && !entry.name.starts_with("B_") && entry.name != "Clear") {
            casting.push_back(entry.name);
        }
    }
    EXPECT_EQ(missing("Objects", casting, "Shadow"), std::vector<std::string>{});
}

TEST(SpriteNames, BulletsMarkersAndIndicatorsAreDrawn) {
    const std::pair<std::string_view, List> sets[] = {
        {"Bullets",
         {"BulletNormal", "BulletShotgun", "BulletRevolver", "BulletRocket", "BulletTranquilizer", "BulletWaterPistol",
          "Rocket", "TranquilizerDart", "TaserBullet", "ShrinkerBullet", "FreezeRayBullet", "LaserBullet",
          "ZombieSpitBullet", "MindControlBullet"}},
        {"Markers",
         {"MissionMarker", "MissionCompleteMarker", "MissionMarkerChs", "MissionCompleteMarkerChs", "Arrow",
          "ArrowYellow", "ArrowBlue", "ArrowMagenta", "ArrowOrange", "ArrowGhost"}},
        {"Effects", {"ExplosionDecal", "BloodDecal", "BloodGhostDecal"}},
        {"Icon", {"Money", "Coin", "Nugget", "HP"}},
        {"ProTip", {"e0", "e1", "e2", "e3", "e4", "e5", "e6"}},
        {"Touch",
         {"StickBase", "StickKnob", "StickCancel", "Button", "ButtonPressed", "PromptMA", "PromptMB", "PromptMX",
          "PromptMY", "PromptMTouch", "PromptMLT", "PromptMEmpty"}},
        {"Interface",
         {"Target", "Target2", "TargetHighlight", "TargetP1", "TargetP2", "TargetP3", "TargetP4", "SelectionBoxSmall",
          "CurtainLeft", "CurtainRight"}},
    };
    for (const auto& [collection, names] : sets) {
        EXPECT_EQ(missing(collection, names), std::vector<std::string>{}) << collection;
    }
    // These are looked up by number, not by name. The second value is a count, so 10 asks for
    // tiles 0 to 9, and a gap anywhere below the count fails.
    const std::pair<std::string_view, int> indexed[] = {
        {"StateIndicators", 10}, {"Minimap", 17},       {"MinimapChinese", 17}, {"MinimapAgents", 4},
        {"MouseCursors", 6},     {"GamepadCursors", 3}, {"GamepadButtons", 42}, {"Gui", 53}};
    for (const auto& [collection, count] : indexed) {
        for (int index = 0; index < count; ++index) {
            EXPECT_TRUE(art().tile(collection, index)) << collection << " " << index;
        }
    }
}

TEST(SpriteNames, TheRimOfTheCityFindsItsPitTiles) {
    // Listed one by one because the numbers do not run on: 195 to 205 and 207 are not asked for.
    for (const int tile : {193, 194, 206, 208, 209, 210, 211}) {
        EXPECT_TRUE(art().tile("FloorTiles", tile)) << tile;
    }
}

TEST(SpriteNames, EveryShapeOfCleanWaterIsDrawnInEachColourThatADoseTurnsItTo) {
    // The first range is clean water; a dose or a poisoned city moves each of its tiles by the step.
    struct Recolour {
        int first;
        // Belongs to the range, as the loop below runs up to and including it.
        int last;
        int step;
    };
    // The first range is moved two ways, 688 to 711 landing on 776 to 799 and on 800 to 823, which
    // lie side by side without overlapping. The last goes from 1024 to 1043 onto 1284 to 1303.
    const Recolour recolours[] = {{688, 711, 88}, {688, 711, 112}, {1024, 1043, 260}};
    for (const Recolour& recolour : recolours) {
        int shapes = 0;
        for (int tile = recolour.first; tile <= recolour.last; ++tile) {
            // A number in the range with no tile is passed over, so only shapes that exist in
            // clean water need a recoloured one.
            if (art().tile("FloorTiles", tile)) {
                ++shapes;
                EXPECT_TRUE(art().tile("FloorTiles", tile + recolour.step)) << tile << " + " << recolour.step;
            }
        }
        // Because gaps are passed over, a range with no tiles at all would pass. This asks for at
        // least 16 shapes out of the 24 or 20 numbers.
        EXPECT_GE(shapes, 16) << recolour.first;
    }
}

TEST(SpriteNames, AMissingSpriteShowsTheMarkerUnderItsName) {
    // An unknown name still gives a sprite to use, one that is flagged as missing and keeps the
    // name asked for.
    const engine::Sprite* sprite = engine::Sprites::get("Items", "NoSuchThingAtAll");
    EXPECT_TRUE(sprite->missing());
    EXPECT_EQ(sprite->name, "NoSuchThingAtAll");
    // Asking again gives the very same object, so the pointer can be compared.
    EXPECT_EQ(engine::Sprites::get("Items", "NoSuchThingAtAll"), sprite);
    EXPECT_FALSE(engine::Sprites::get("Items", "Pistol")->missing());
    // Taken after both requests for the unknown name, to show that it is recorded once however
    // often it is asked for. The record joins collection and name with a slash.
    const auto names = engine::Sprites::missingNames();
    EXPECT_EQ(std::ranges::count(names, "Items/NoSuchThingAtAll"), 1);
}

}  // namespace
}  // namespace gorvanth
