/*
 * Decides which disaster, if any, a floor gets, and starts the part of it that runs during play.
 * While the floor is built, chooseFeeling writes a name to gc->levelFeeling, taken from the custom
 * level, from nextLevelFeeling or from GetLevelFeeling. The draw asks rejected about each name,
 * which consults the NoD_ challenges and then the table of exclusions. Later
 * StartAfterNotification, started through RealAwakeB, reads the same field once startFeeling is
 * set and time is running, so the choice has to be made before that. An empty name means that the
 * floor has no feeling.
 */
#include "level/level_feelings.h"

#include "agents/agent.h"
#include "app/version.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "hud/widgets/clock.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"

namespace gorvanth {

namespace {

/// How many names the draw may turn down before the floor goes without a feeling.
constexpr int kFeelingDraws = 200;
/// The number of drawable feelings, each switched off by its own "NoD_" challenge.
constexpr int kDrawableFeelings = 11;
/// The tile grid's side, in tiles, and how far the floor cover reaches, in world units: the whole grid and a margin.
constexpr int kGridTiles = 160;
constexpr float kFloorCoverSize = 120;

/// The sheet over the floor that the radiation and the status shifts tint. It is clear, and off, between flashes.
void buildFloorCover(Ref<Node> root) {
    const float gridMiddle = static_cast<float>(kGridTiles) * kTileSize / 2;
    // The cover sits at the middle of the grid, so its scale stretches it evenly to all sides.
    root->setPosition({gridMiddle, gridMiddle, 0});
    const Ref<SpriteRenderer> cover = root->add<SpriteRenderer>();
    cover->setSprite("Effects", "FloorCover");
    cover->mode = engine::RenderMode::Unlit;
    cover->sortingLayer = engine::SortingLayer::Floors;
    cover->color = Color(1, 1, 1, 0);
    // Four sprite pixels are stretched over kFloorCoverSize, that is 120 world units. Another size
    // of sprite needs another divisor here.
    cover->scale = Vec2(1, 1) * (kFloorCoverSize / (4 * engine::kUnitsPerSpritePixel));
    cover->setEnabled(false);
}

const Template kFloorCover("FloorCover", buildFloorCover);

// Looks in the challenges stored with the run, whereas gc->hasChallenge asks the controller.
bool storedChallenge(std::string_view challenge) {
    return gc->sessionDataBig->challenges->contains(std::string(challenge));
}

bool timeLimitChallenge() {
    return gc->hasChallenge("TimeLimit") || gc->hasChallenge("TimeLimit2") ||
           gc->hasChallenge("TimeLimitQuestsGiveMoreTime");
}

// Empty entries in the player list are passed over, so the tests handed in here may use the player
// without checking it.
bool anyPlayer(const std::function<bool(const Ref<Agent>&)>& test) {
    return gc->playerAgentList.any([&](Ref<Agent> player) { return player && test(player); });
}

bool playerHasBigQuest(std::initializer_list<std::string_view> quests) {
    return anyPlayer([&](const Ref<Agent>& player) {
        return std::any_of(quests.begin(), quests.end(),
                           [&](std::string_view quest) { return player->bigQuest == quest; });
    });
}

bool playerOfType(std::initializer_list<std::string_view> types) {
    return anyPlayer([&](const Ref<Agent>& player) {
        return std::any_of(types.begin(), types.end(),
                           [&](std::string_view type) { return player->agentName() == type; });
    });
}

bool playerHasTrait(std::initializer_list<std::string_view> traits) {
    return anyPlayer([&](const Ref<Agent>& player) {
        return std::any_of(traits.begin(), traits.end(),
                           [&](std::string_view trait) { return player->statusEffects->hasTrait(trait); });
    });
}

/// The characters that online players picked for the coming floor; only an online host knows them.
bool nextCharactersHold(std::initializer_list<std::string_view> names) {
    // A null manager is ruled out here too, before its list is read.
    if (!gc->multiplayerMode || !gc->serverPlayer || !gc->networkManagerB) {
        return false;
    }
    return gc->networkManagerB->nextCharacter.any([&](const std::string& character) {
        return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return character == name; });
    });
}

bool excludedFindBombs() {
    // Theme 0 rules the bombs out only while feelings come at their usual floors; under
    // LevelFeelingsEveryLevel the other conditions still count.
    return (gc->levelTheme == 0 && !gc->hasChallenge("LevelFeelingsEveryLevel")) || gc->loadLevel->hasLockdownWalls ||
           timeLimitChallenge() || gc->hasChallenge("Sandbox");
}

bool excludedHarmAtIntervals() {
    return gc->levelTheme == 2 || timeLimitChallenge() ||
           anyPlayer([](const Ref<Agent>& player) { return player->inhuman; }) || playerHasBigQuest({"Courier"}) ||
           nextCharactersHold({"Courier"});
}

bool excludedLockdown() {
    return gc->levelTheme == 2 || playerOfType({"Cop", "MechPilot"}) || anyPlayer([](const Ref<Agent>& player) {
               return player->enforcer || player->specialAbility == "MechTransform";
           }) ||
           playerHasTrait({"MustPayCops"}) || playerHasBigQuest({"Courier", "Guard", "Bouncer"}) ||
           nextCharactersHold({"Cop", "Courier", "Guard", "MechPilot", "Bouncer"});
}

bool excludedZombies() {
    return gc->hasChallenge("ZombieMutator") || gc->hasChallenge("ZombiesWelcome");
}

bool excludedWarZone() {
    return gc->hasChallenge("CannibalsDontAttack") || playerOfType({"Cannibal"}) || playerHasBigQuest({"Bouncer"}) ||
           nextCharactersHold({"Cannibal", "Bouncer"}) || gc->demoMode;
}

bool excludedDropBombs() {
    return playerHasBigQuest({"Alien"}) || nextCharactersHold({"Alien"});
}

bool excludedOoze() {
    return playerHasBigQuest({"Courier", "Guard", "Bouncer"}) || nextCharactersHold({"Courier", "Guard", "Bouncer"});
}

bool excludedBounty() {
    return playerOfType({"ShapeShifter", "Slavemaster", "Zombie"}) ||
           playerHasTrait({"EveryoneHatesZombie", "Naked", "RandomPeopleSecretHate"}) ||
           nextCharactersHold({"ShapeShifter", "Slavemaster", "Zombie"});
}

bool excludedStatusEffectChange() {
    return anyPlayer([](const Ref<Agent>& player) { return player->inhuman; }) || playerHasBigQuest({"Courier"});
}

// Pairs a feeling with a test that runs at the moment of the draw, so it sees the players as they
// are then.
struct Exclusion {
    std::string_view feeling;
    bool (*applies)();
};

// A feeling without a row here, such as Riot or Mines, can be turned down only by its NoD_
// challenge. The names must match those that the draw returns letter for letter, or the row has no
// effect.
const Exclusion kExclusions[] = {
    {"FindBombs", excludedFindBombs},
    {"HarmAtIntervals", excludedHarmAtIntervals},
    {"Lockdown", excludedLockdown},
    {"Zombies", excludedZombies},
    {"WarZone", excludedWarZone},
    {"DropBombs", excludedDropBombs},
    {"Ooze", excludedOoze},
    {"Bounty", excludedBounty},
    {"StatusEffectChange", excludedStatusEffectChange},
};

bool rejected(const std::string& feeling) {
    if (gc->hasChallenge("NoD_" + feeling)) {
        return true;
    }
    for (const Exclusion& exclusion : kExclusions) {
        // The first row with the name decides, so conditions for one feeling belong in one
        // function and not in a second row.
        if (exclusion.feeling == feeling) {
            return exclusion.applies();
        }
    }
    return false;
}

bool quickGame() {
    return gc->hasChallenge("QuickGame") || gc->loadLevel->quickGame;
}

/// Whether this floor of the run draws a feeling.
bool floorDrawsFeeling() {
    const auto& session = *gc->sessionDataBig;
    const bool endless = storedChallenge("Endless");
    if (storedChallenge("LevelFeelingsEveryLevel")) {
        return true;
    }
    if (quickGame()) {
        // A quick endless run counts by curLevelEndless, so floors 4, 8 and 12 draw; a quick run
        // with an end has a fixed list.
        return endless ? session.curLevelEndless % 4 == 0 : oneOf(session.curLevel, {4, 8, 10});
    }
    return oneOf(session.curLevel, {3, 6, 9, 12, 15}) || (endless && session.curLevel % 3 == 0);
}

}  // namespace

void LevelFeelings::onCreate() {
    // Without the node, floorCover stays null; the flashes allow for that and tint only the sky.
    if (const auto cover = findNode("FloorCover")) {
        floorCover = cover->get<SpriteRenderer>();
    }
    RealAwakeB();
}

void LevelFeelings::RealAwakeB() {
    // A second call while the first routine is still waiting would start the feeling twice.
    if (awoken) {
        return;
    }
    awoken = true;
    start(StartAfterNotification(), "StartAfterNotification");
}

Routine LevelFeelings::StartAfterNotification() {
    // Both waits come before the feeling is read, so that the name is the one in force when play
    // begins.
    while (!startFeeling) {
        co_await nextFrame();
    }
    while (Time::timeScale() == 0) {
        co_await nextFrame();
    }
    // Cleared once the waiting is over, so that RealAwakeB can start the routine again.
    awoken = false;
    const std::string feeling = gc->levelFeeling;
    if (oneOf(feeling, {"HarmAtIntervals", "FindBombs"})) {
        // The countdown is set on every machine, while the feelings below run only where
        // serverPlayer holds.
        gc->clock->countingDown = true;
    } else if (feeling == "DropBombs" && gc->serverPlayer) {
        callRepeating("DropBomb", 2, 5, [this] { DropBomb(); });
    } else if (feeling == "Ooze" && gc->serverPlayer) {
        start(Ooze(), "Ooze");
    } else if (feeling == "WarZone" && gc->serverPlayer) {
        start(WarZone(), "WarZone");
    } else if (feeling == "StatusEffectChange" && gc->serverPlayer) {
        start(StatusEffectChange(), "StatusEffectChange");
    }
    logInfo("Level feeling: {}", feeling);
}

/// Takes this floor's feeling: the custom level's own, one chosen ahead, or a fresh draw.
bool LevelFeelings::chooseFeeling() {
    // A run without disasters prepares none, not even one that the level change has kept.
    if (gc->hasChallenge("NoLevelFeelings") || CanceledAllLevelFeelings() || gc->oneTimeVersion) {
        return false;
    }
    if (gc->loadLevel->customLevel) {
        const std::string& disaster = gc->loadLevel->customLevel->levelDisaster;
        // A custom level writes "None" for no feeling, but the rest of the code tests for an empty
        // name.
        gc->levelFeeling = disaster == "None" ? std::string() : disaster;
        return true;
    }
    // A name that is already set is kept and prepared, even on a floor that draws none of its own.
    // A waiting nextLevelFeeling is then left for a later floor.
    if (!floorDrawsFeeling() || !gc->levelFeeling.empty()) {
        return true;
    }
    auto& waiting = gc->sessionData->nextLevelFeeling;
    if (!waiting.empty()) {
        gc->levelFeeling = waiting;
        // Waiting is a reference into the session data, so it is cleared only after the copy, and
        // each name chosen ahead serves one floor.
        waiting.clear();
    } else {
        gc->levelFeeling = GetLevelFeeling();
    }
    return true;
}

// Gives an empty name on a floor with the mayor, and also when every one of the draws is turned
// down.
std::string LevelFeelings::GetLevelFeeling() {
    if (versionNumber() == "Alpha E3") {
        return "PlanetOfApes";
    }
    if (gc->loadLevel->LevelContainsMayor()) {
        return {};
    }
    for (int draw = 0; draw < kFeelingDraws; ++draw) {
        std::string feeling = gc->rnd->RandomSelect("LevelFeelings", "Scenarios");
        // An empty result of the draw uses up a try just like a rejected name.
        if (!feeling.empty() && !rejected(feeling)) {
            return feeling;
        }
    }
    return {};
}

bool LevelFeelings::CanceledAllLevelFeelings() {
    int canceled = 0;
    for (const std::string& challenge : *gc->challenges) {
        if (challenge.find("NoD_") != std::string::npos) {
            ++canceled;
        }
    }
    // The count must match exactly: with ten of the eleven switched off this is false and a draw
    // still takes place. A new drawable feeling with its own NoD_ challenge needs
    // kDrawableFeelings raised.
    return canceled == kDrawableFeelings;
}

// Goes by the floor number and the challenges alone; it neither draws a feeling nor looks for the
// mayor. Pass true when the level counter has already moved on, so that it isn't advanced twice.
bool LevelFeelings::DoesNextLevelHaveFeeling(bool alreadyNextLevel) {
    const bool endless = gc->hasChallenge("Endless");
    const auto& session = *gc->sessionDataBig;
    const int n = (endless ? session.curLevelEndless : session.curLevel) + (alreadyNextLevel ? 0 : 1);
    const int c = n - 1;
    if (gc->hasChallenge("LevelFeelingsEveryLevel")) {
        return true;
    }
    if (endless) {
        // In an endless run at curLevelEndless 5, with alreadyNextLevel false, n is 6, which
        // divides by 3, so an ordinary endless run answers true.
        return quickGame() ? n % 4 == 0 : n % 3 == 0;
    }
    return quickGame() ? oneOf(c, {4, 8}) : oneOf(c, {2, 5, 8, 11, 14});
}

void LevelFeelings::EndLevelFeeling() {
    // Only the name is cleared; the routines already started are not stopped here.
    gc->levelFeeling.clear();
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->objectMult->RpcEndLevelFeeling();
    }
}

}  // namespace gorvanth
