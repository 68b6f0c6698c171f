// The people of the two fixed maps: who offers what in the home base, its residents, and the tutorial's guides.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "level/building/build_steps.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "progression/game_event_manager.h"
#include "progression/unlock.h"
#include "quests/quests.h"

namespace gorvanth {
namespace {

// What the maps say with an element's `extraVar`
constexpr int kBeardedLeader = 1;
constexpr int kTutorialLeader = 3;
constexpr int kFemaleLeader = 30;
constexpr int kFloorSelectElevator = 1;
constexpr int kGameStartElevator = 233;
constexpr int kUnwantedObject = 9527;
// Unlike its neighbours, this value is written here, by offerSeeds, and not compared with what a
// map says.
constexpr int kSeedScientist = 12;
// The lowest value of a range: TutorialAgentSpawns takes an agent with this value or a higher one
// for a guide.
constexpr int kControlsGuide = 1001;

// The marker type is the same for everyone; the last argument alone tells one offer from another.
void mark(Ref<PlayfieldObject> thing, std::string marker) {
    gc->quests->CreateQuestMarker(thing, {}, "HomeBaseMarker", std::move(marker));
}

// Both values must be 0. An agent with a player number or a player colour counts as a player, and
// neither map's pass touches it.
bool isNPC(const Agent& agent) {
    return agent.isPlayer == 0 && agent.playerColor() == 0;
}

// The map's extraVar picks the look. 30 removes the facial hair and draws a random female
// hairstyle, 1 sets one fixed appearance, and 3 leaves the looks alone and adds a marker, though
// not in a multiplayer game. Any other value changes nothing.
void dressLeader(Ref<Agent> leader) {
    AgentHitbox& body = *leader->agentHitboxScript;
    if (leader->extraVar == kFemaleLeader) {
        showFacialHair(body, false);
        body.hairType = gc->rnd->RandomSelect("FemaleStyles", "HairTypes");
        body.UpdateAnim();
    } else if (leader->extraVar == kBeardedLeader) {
        showFacialHair(body, true);
        body.hairType = "Curtains";
        body.facialHairType = "MustacheRedneck";
        // Names and colour values are separate fields, so each name set here needs its matching
        // colour from GetColorFromString below. Both are in place before the body is refreshed.
        body.hairColorName = body.facialHairColorName = "Brown";
        body.skinColorName = "WhiteSkin";
        body.facialHairColor = body.hairColor = body.GetColorFromString("Brown", "Hair");
        body.skinColor = body.GetColorFromString("WhiteSkin", "Skin");
        body.MustRefresh();
        body.UpdateAnim();
    } else if (leader->extraVar == kTutorialLeader && !gc->multiplayerMode) {
        mark(leader, "TutorialMarker");
    }
}

// The kinds in the table get their marker in every mode. A Gangbanger's depends on it: the co-op
// caption outside multiplayer, the multiplayer caption in a multiplayer game on the phone, and
// none in one on the desktop.
void giveRole(Ref<Agent> agent) {
    static const Map<std::string, std::string> kMarkers = {{"Thief", "ItemUnlocksMarker"},
                                                           {"Hacker", "ChallengesMarker"},
                                                           {"Doctor", "TraitUnlocksMarker"},
                                                           {"Soldier", "LoadoutMarker"}};
    const std::string name = agent->agentName();
    if (const std::string* marker = kMarkers.find(name)) {
        mark(agent, *marker);
    } else if (name == "Gangbanger" && !gc->multiplayerMode) {
        mark(agent, "GenericCoopMarker");
    } else if (name == "Gangbanger" && gc->phoneVersion) {
        mark(agent, "MultiplayerMarker");
    } else if (name == "ResistanceLeader") {
        dressLeader(agent);
    } else if (name == "Boy") {
        agent->SetDefaultGoal("WanderFar");
    }
}

void giveRole(Ref<ObjectReal> object) {
    const bool elevator = object->objectName() == "Elevator";
    // Tested before the elevator cases, so an element marked as unwanted goes whatever its kind.
    if (object->extraVar == kUnwantedObject) {
        object->DestroyMe(true);
    } else if (elevator && object->extraVar == kGameStartElevator) {
        mark(object, "GameStartMenu");
        // The game-start elevator must have a child named ExitPoint, as the result is used without
        // a test. This makes that child the level's exit and switches it on; if several elevators
        // carried 233, the last one in the list would be the exit.
        const auto exit = object->tr->find("ExitPoint");
        gc->exitPoint = exit->get<ExitPoint>();
        exit->setActive(true);
    } else if (elevator && object->extraVar == kFloorSelectElevator) {
        mark(object, "FloorSelectMarker");
    }
}

/// The alien wears the archives' caption in every edition but not in a multiplayer game, as the home base's table
/// has it (it sets the phone apart for the gang member's caption, not for this one).
void offerArchives(Ref<Agent> alien) {
    if (!gc->multiplayerMode) {
        mark(alien, "QelvArchives");
    }
}

void offerEvents(Ref<Agent> courier) {
    // No caption appears without a manager or an active event. If both events are active, the
    // autumn one is shown, because it is asked about first.
    const auto events = GameEventManager::Instance();
    if (events && events->IsEventActive("fallskin")) {
        mark(courier, "皮肤活动");
    } else if (events && events->IsEventActive("summerskin")) {
        mark(courier, "夏日活动");
    }
}

void offerSeeds(Ref<Agent> scientist) {
    // The value has to be on the agent before SetupInterests is called, so that the call finds 12
    // there and not the value from the spawn.
    scientist->extraVar = kSeedScientist;
    scientist->relationships->SetupInterests();
    mark(scientist, "SetSeedMarker");
}

void park(Ref<Agent> mech) {
    mech->setInteractable(false);
}

// One row of the table below. The unlock decides whether the row is used, while type decides what
// is spawned, so an unlock can bring along a companion of another kind. A null goal leaves the
// agent with the goal it spawned with.
struct Resident {
    const char* unlock;
    Vec2 position;
    int angle = 270;
    const char* type = nullptr;  ///< when it is not the unlock's name
    const char* goal = "Guard";
    void (*extra)(Ref<Agent>) = nullptr;
};

// Several rows may share an unlock, and they spawn in table order. A new row needs an unlock name
// that matches unlockName exactly, or it is never used.
const Resident kResidents[] = {
    {.unlock = "Alien", .position = {46.08F, 52.83F}, .extra = offerArchives},
    {.unlock = "Assassin", .position = {45.904F, 61.597F}},
    {.unlock = "Athlete", .position = {58.88F, 46.188F}, .angle = 180},
    {.unlock = "Bartender", .position = {43.715F, 47.106F}},
    {.unlock = "Bouncer", .position = {49.11F, 52.72F}, .angle = 0},
    {.unlock = "Businessman", .position = {65.465F, 61.24F}},
    {.unlock = "Cannibal", .position = {41.8F, 47.1F}},
    {.unlock = "Comedian", .position = {66.791F, 61.05F}, .angle = 225},
    {.unlock = "Cop", .position = {65.017F, 61.132F}, .angle = 315},
    {.unlock = "Courier", .position = {59.53F, 52.24F}, .extra = offerEvents},
    {.unlock = "Demolitionist", .position = {59.53F, 54.76F}},
    {.unlock = "Firefighter", .position = {66.791F, 60.23F}, .angle = 180},
    {.unlock = "GangbangerB", .position = {57.6796F, 49.72499F}},
    {.unlock = "Gorilla", .position = {59.5F, 43.5033F}},
    {.unlock = "Guard", .position = {64.96F, 60.23F}, .angle = 0},
    {.unlock = "Mafia", .position = {44.019F, 46.0F}},
    {.unlock = "MechPilot", .position = {59.74F, 48.66F}, .angle = 0},
    {.unlock = "MechPilot",
     .position = {59.74F, 49.7F},
     .angle = 0,
     .type = "MechEmpty",
     .goal = nullptr,
     .extra = park},
    {.unlock = "RobotPlayer", .position = {42.32F, 50.61F}},
    {.unlock = "Scientist", .position = {44, 52}, .goal = "CuriousObject", .extra = offerSeeds},
    {.unlock = "ShapeShifter", .position = {46, 45}},
    {.unlock = "Shopkeeper", .position = {66.313F, 61.315F}},
    {.unlock = "Slavemaster", .position = {48.06F, 46.97F}},
    {.unlock = "Slavemaster", .position = {47.56F, 47.45F}, .type = "Slave"},
    {.unlock = "Vampire", .position = {58.88F, 47.36F}, .angle = 180},
    {.unlock = "Werewolf", .position = {60.8F, 43.5033F}, .type = "WerewolfB"},
    {.unlock = "Wrestler", .position = {62.108F, 43.5033F}},
    {.unlock = "Zombie", .position = {55.68F, 42.86F}},
};

Ref<Agent> spawnResident(const Resident& resident) {
    const auto agent =
        gc->spawnerMain->SpawnAgent(resident.position, {}, resident.type ? resident.type : resident.unlock);
    // An empty result tells the caller that this row placed nobody.
    if (!agent) {
        return {};
    }
    if (resident.goal) {
        agent->SetDefaultGoal(resident.goal);
    }
    agent->startingAngle = resident.angle;
    // The row's extra step comes last, so it can override the goal and the angle set above.
    if (resident.extra) {
        resident.extra(agent);
    }
    return agent;
}

}  // namespace

void LoadLevel::HomeBaseAgentSpawns() {
    // This pass runs before the residents are spawned, so giveRole sees the agents that are
    // already on the map and not those from the table.
    for (const auto agent : gc->agentList) {
        if (isNPC(*agent)) {
            giveRole(agent);
        }
    }
    for (const auto object : gc->objectRealList) {
        giveRole(object);
    }

    for (const auto unlock : gc->sessionDataBig->agentUnlocks) {
        // The scientist is there from the start, since he sets the seed.
        if (!unlock->unlocked && unlock->unlockName != "Scientist") {
            continue;
        }
        Ref<Agent> last;
        // The table is searched to its end, without stopping at a match, because one unlock can
        // fill several rows. MechPilot, for instance, spawns the pilot at y 48.66 and then a
        // parked MechEmpty at y 49.7.
        for (const Resident& resident : kResidents) {
            if (unlock->unlockName == resident.unlock) {
                last = spawnResident(resident);
            }
        }
        // Only the agent of the last matching row is colour-corrected, and none if that spawn
        // failed. An unlock without a row, such as one for a character who already stands on the
        // map, ends here too.
        if (last) {
            start(ColorCorrectAgent(last));
        }
    }
}

// An agent with 1000 is passed over, 1001 gets the caption about the controls, and 1002 or more
// gets the joystick one.
void LoadLevel::TutorialAgentSpawns() {
    for (const auto agent : gc->agentList) {
        if (!isNPC(*agent) || agent->extraVar < kControlsGuide) {
            continue;
        }
        // These guides teach the touch controls, which the desktop has not: there they stay off the map.
        if (!gc->phoneVersion) {
            agent->DestroyMe(true);
            continue;
        }
        mark(agent, agent->extraVar == kControlsGuide ? "操作说明" : "TutorialMobileJoy");
        // With infinite health, no amount of finite damage can kill a guide in the middle of the
        // lesson.
        agent->health = agent->healthMax = kInfinity;
    }
}

}  // namespace gorvanth
