// The people in the streets: those lying in wait, passers-by, a musician, zombies and gangs.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/quests/quest_marker.h"
#include "level/building/build_steps.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/population/population.h"
#include "net/object_mult_agent.h"
#include "world/objects/furniture/bush.h"

namespace gorvanth {
namespace {

using namespace LevelTheme;

/// Ambushes keep this far from each other, and those in bushes from the player too.
constexpr float kAmbushSpacing = 10;

// Fills the streets with single agents, small groups and ambushers. The routines first weigh
// theme, quests, challenges and the level's mood, then place agents and tie them together through
// goals, gang numbers and relationships. Ambushers are picked from manholes or bushes already on
// the map, so those must be placed first. Passers-by depend on hasPoliceBoxes from the objects'
// step. Reseeding between search and choice keeps later draws from depending on how long a search
// took, so the order of draws matters throughout.
List<Ref<ObjectReal>> objectsNamed(std::string_view name) {
    List<Ref<ObjectReal>> objects;
    for (const auto object : gc->objectRealList) {
        if (object->objectName() == name) {
            objects.add(object);
        }
    }
    return objects;
}

/// Picks until a place has nobody hidden near it. A crowded level uses up the attempts faster.
Ref<ObjectReal> pickHidingPlace(const List<Ref<ObjectReal>>& places, float awayFromPlayer,
                                const std::function<void()>& beforeRetry = {}) {
    // The list must not be empty, which both callers check. A try with four agents hidden nearby
    // costs five, so ten of those end the search, while a place that is merely too near the player
    // costs one.
    constexpr int kMaxAttempts = 50;
    for (int attempts = 0; attempts < kMaxAttempts;) {
        if (attempts > 0 && beforeRetry) {
            beforeRetry();
        }
        const auto place = places[rng::range(0, places.size())];
        const Vec2 spot = place->tr->position();
        // Counts agents who are hidden already, so a caller must hide each ambusher before it
        // picks the next place.
        const int hiddenNearby = gc->agentList.count([&](Ref<Agent> agent) {
            return agent->oma->hidden() && distance(agent->tr->position(), spot) < kAmbushSpacing;
        });
        if (hiddenNearby == 0 && distanceToPlayer(spot) >= awayFromPlayer) {
            return place;
        }
        attempts += hiddenNearby + 1;
    }
    return {};
}

// Leaves the agent visible: the caller hides him, since that differs between manholes and bushes.
Ref<Agent> placeAmbusher(Ref<ObjectReal> place, std::string type) {
    const auto agent = placeAgent(place->tr->position(), std::move(type), place);
    if (agent) {
        agent->SetDefaultGoal("Idle");
        agent->oma->setMustBeGuilty(true);
    }
    return agent;
}

std::string parkVisitor() {
    return gc->rnd->RandomSelect("ParkAgent", "Agents");
}

/// The usual passer-by of a district. Police boxes draw a better class of people.
std::string districtRoamer(bool policed) {
    switch (gc->levelTheme) {
        case Slums:
            if (!policed) {
                return "Hobo";
            }
            // One in ten is a firefighter, and the other two kinds share the rest, 45 percent
            // each.
            return gc->percentChance(10) ? "Firefighter" : gc->Choose("Hobo", "UpperCruster");
        case Industrial:
            if (gc->percentChance(10)) {
                return "Firefighter";
            }
            return policed ? gc->Choose("Hobo", "Worker", "UpperCruster") : gc->Choose("Hobo", "Worker");
        case Park:
            // parkVisitor() is evaluated before Choose picks, so its selection is made even when
            // the other kind wins.
            return policed ? gc->Choose(parkVisitor(), "UpperCruster") : parkVisitor();
        case Downtown:
            // Naming a kind twice doubles its weight: after the 8 percent of firefighters, about
            // 61 percent are upper class and 31 percent hobos.
            return gc->percentChance(8) ? "Firefighter" : gc->Choose("Hobo", "UpperCruster", "UpperCruster");
        default:
            return gc->percentChance(gc->levelTheme == Uptown ? 8 : 10) ? "Firefighter"
                                                                        : gc->Choose("UpperCruster", "UpperCruster");
    }
}

// Takes a basic type from the mix or the district, then lets rarer types replace it. A theme
// outside the known range gives a hobo unless the mix applies.
std::string chooseRoamer(bool policed) {
    const int theme = gc->levelTheme;
    const bool mixed = mixedIn();
    if (!mixed && (theme < Slums || theme > MayorVillage)) {
        return "Hobo";
    }
    std::string type = mixed ? gc->Choose("Hobo", "Worker", parkVisitor(), "UpperCruster") : districtRoamer(policed);

    // Later rows win, because each hit overwrites the type. Downtown without a mix or challenges,
    // a thief is drawn in 10 percent and a vampire in 3, which leaves 9.7 percent thieves. An
    // impossible row makes no draw.
    const struct {
        const char* type;
        int percent;
        bool possible;
    } rarities[] = {
        {"Thief", 10, mixed || theme <= Downtown},
        {"Zombie", 10, gc->hasChallenge("ZombiesWelcome")},
        {"Cannibal", 10, gc->hasChallenge("CannibalsDontAttack")},
        {"Doctor", 10, gc->hasChallenge("DoctorsMoreImportant")},
        {"Vampire", 3, !mixed && oneOf(theme, {Downtown, Uptown})},
    };
    for (const auto& rarity : rarities) {
        if (rarity.possible && gc->percentChance(rarity.percent)) {
            type = rarity.type;
        }
    }
    return type;
}

// Ties the two together in both directions: relationship, ownership and gang list. All of it waits
// until the slave stands, so a failed placement leaves the owner as he was.
void giveSlave(Ref<Agent> owner) {
    const auto slave = placeAgent(spotBeside(owner->tr->position()), "Slave");
    if (!slave) {
        return;
    }
    slave->relationships->SetRelInitial(owner, "Submissive");
    owner->relationships->SetRelInitial(slave, "Aligned");
    slave->slaveOwners.add(owner);
    owner->slavesOwned.add(slave);
    owner->gang = slave->gang = ++Agent::gangCount;
    slave->modLeashes = 0;
    owner->gangMembers.add(slave);
    slave->gangMembers.add(owner);
    slave->SetDefaultGoal("WanderFar");
}

// All members share one new gang number and one anchor, which is kept outside the loop. The number
// is used up even if nobody can be placed. Leadership goes with turn 0, so if that member fails,
// the gang has no leader.
void placeGang(const std::string& type, int size, bool withLeader) {
    const int gang = ++Agent::gangCount;
    Vec2 anchor;
    for (int number = 0; number < size; ++number) {
        if (const auto member = placeAgent(spotInGroup(number, anchor), type)) {
            member->modLeashes = 0;
            if (withLeader && number == 0) {
                member->gangLeader = true;
            }
            joinGang(member, gang, false);
        }
    }
}

/// A player out to beat one of the gangs must meet it even in the districts that have few or none.
bool needsRivalGang(std::string_view bigQuest) {
    return oneOf(gc->levelTheme, {Park, Uptown}) &&
           gc->playerAgentList.any([&](Ref<Agent> player) { return player->bigQuest == bigQuest; });
}

int countRovingGangs(bool questA, bool questB) {
    // Four of the seven entries are 0, two are 1 and one is 2. It is drawn even when the quests
    // decide the number.
    const int count = gc->Choose(0, 0, 0, 0, 1, 1, 2);
    if (questA && questB) {
        return 2;
    }
    // One quest needs at least one gang. A count of 2 already meets that and passes on, and the
    // park's own draw below never gives less than 1 either.
    if (count < 2 && (questA || questB)) {
        return gc->Choose(1, 2);
    }
    return gc->levelTheme == Park ? gc->Choose(1, 1, 1, 1, 1, 2) : count;
}

}  // namespace

Routine Population::hideAgentsInManholes() {
    const int count = scaledCount(2, 4);
    const auto manholeList = objectsNamed("Manhole");
    if (manholeList.empty()) {
        co_return;
    }
    co_await placeEach(count, [&](int index) {
        reseedAgain(index);
        const auto manhole = pickHidingPlace(manholeList, 0, [&] { reseedAgain(index); });
        if (!manhole) {
            return;
        }
        // Three in four are thieves. If a challenge bars the type drawn, the other does not take
        // its place, and the manhole stays empty.
        const std::string type = gc->Choose("Thief", "Thief", "Thief", "Cannibal");
        if (gc->hasChallenge(type == "Thief" ? "ThiefNoSteal" : "CannibalsDontAttack")) {
            return;
        }
        if (const auto agent = placeAmbusher(manhole, type)) {
            // Also makes him count in pickHidingPlace for the turns that follow.
            agent->statusEffects->BecomeHidden(manhole);
        }
    });
}

Routine Population::hideCannibalsInBushes() {
    const int count = scaledCount(4, 6);
    const auto bushList = objectsNamed("Bush");
    if (bushList.empty()) {
        co_return;
    }
    co_await placeEach(count, [&](int index) {
        reseedAgain(index);
        // Unlike the manholes, bushes near the player are passed over, and no reseeding happens
        // between tries.
        const auto bush = pickHidingPlace(bushList, kAmbushSpacing);
        // The challenge and the level's mood are tested after the pick, so its draws are made in
        // those levels too.
        if (!bush || gc->hasChallenge("CannibalsDontAttack") || gc->levelFeeling == "HarmAtIntervals") {
            return;
        }
        if (const auto cannibal = placeAmbusher(bush, "Cannibal")) {
            cannibal->statusEffects->BecomeHidden({});
            cannibal->hiddenInBush = bush;
            bush.as<Bush>()->TurnOnShake();
            cannibal->noEnforcerAlert = true;
        }
    });
}

Routine Population::placeRoamers() {
    if (wanted("Hobo", !streetsEmptied() && gc->levelFeeling != "Riot")) {
        co_await placeEach(scaledCount(16, 20), [this](int index) { placeRoamer(index); }, &numObjects_);
    }
}

void Population::placeRoamer(int index) {
    const Vec2 spot = searchStreet(10).last;
    if (spot == kNowhere) {
        return;
    }
    // Cuts the choice of type off from the number of draws that the search used up.
    reseedAgain(index);
    const std::string type = chooseRoamer(hasPoliceBoxes);
    const auto agent = placeAgent(spot, type);
    // Goes by the final type, after the rarer ones had their turn. The chance is drawn just for
    // agents of that type who were placed.
    if (agent && type == "UpperCruster" && gc->percentChance(20)) {
        reseedAgain(index);
        giveSlave(agent);
    } else if (agent && type == "Thief" && gc->percentChance(50)) {
        agent->losCheckAtIntervals = true;
    }
}

Routine Population::placeMusician() {
    const bool usually =
        (oneOf(gc->levelTheme, {Downtown, Uptown, MayorVillage}) || mixedIn()) && gc->percentChance(33);
    // The emptied streets and the riot are tested after wanted(), so they stop him even if he was
    // asked for.
    if (!wanted("Musician", usually) || streetsEmptied() || gc->levelFeeling == "Riot") {
        co_return;
    }
    logInfo("Loading Musician");
    const auto musician = placeAgent(searchStreet(10).strict(), "Musician");
    if (!musician) {
        co_return;
    }
    musician->SetDefaultGoal("WanderFar");
    musician->mustSpillMoney = true;
    // His step counts nothing in `numObjects_`, which still holds the last count before it: the passers-by's.
    reseedAgain(numObjects_);
    // One spot serves all his guards.
    const Vec2 guardSpot = spotBeside(musician->tr->position());

    musician->gang = ++Agent::gangCount;
    musician->modLeashes = 0;
    reseedAgain(numObjects_);
    // Level 10 is the first to bring the stronger type, or level 7 in a quick game; at 9 and 6 it
    // is still the plain guard.
    const bool lateInRun = gc->sessionDataBig->curLevelEndless > (gc->hasChallenge("QuickGame") ? 6 : 9);
    co_await placeEach(rng::range(2, 4), [&](int) {
        if (const auto guard = placeAgent(guardSpot, lateInRun ? "Guard2" : "Guard")) {
            guard->SetDefaultGoal("WanderFar");
            guard->modLeashes = 0;
            guard->modVigilant = 0;
            joinGang(guard, musician->gang, true);
        }
    });
}

Routine Population::placeZombies() {
    // Without the challenge, zombies come through wanted() alone. The few among the passers-by are
    // a separate matter, handled in chooseRoamer.
    if (!wanted("Zombie", gc->hasChallenge("ZombieMutator"))) {
        co_return;
    }
    logInfo("Loading Zombies");
    const Scatter scatter{.radius = kHalfTileSize, .awayFromPlayer = 20, .tries = 200};
    co_await scatterAgents(scaledCount(25, 36), scatter, [](Vec2 spot) {
        const auto zombie = placeAgent(spot, "Zombie");
        if (!zombie) {
            return;
        }
        zombie->lowerItemChance = true;
        // The marker is removed where there is one, so a crowd of zombies does not show up as a
        // crowd of marks.
        if (zombie->nonQuestObjectMarker) {
            destroy(zombie->nonQuestObjectMarker->node());
        }
    });
}

Routine Population::placeRovingGangs() {
    const bool usually = gc->sessionDataBig->curLevel >= 2 && (gc->levelTheme < Uptown || mixedIn());
    // Each flag is named after the player's own quest, so the gang that has to appear is the other
    // one: questA calls for GangbangerB, questB for Gangbanger.
    const bool questA = needsRivalGang("Gangbanger");
    const bool questB = needsRivalGang("GangbangerB");
    if (!wanted("Gangbanger", usually || questA || questB) || streetsEmptied() || gc->levelFeeling == "Riot") {
        co_return;
    }
    logInfo("Loading Roving Gangs");
    const int count = countRovingGangs(questA, questB);
    // Cleared for each level, since the choice below reads them to tell which rival has been
    // placed.
    placedGangbangers = placedGangbangersB = false;
    co_await placeEach(count, [&](int index) {
        std::string type = gc->Choose("Gangbanger", "GangbangerB");
        // The rivals come first; a second gang is then of the other kind.
        if (index == 0 && questB && !placedGangbangers) {
            type = "Gangbanger";
            placedGangbangers = true;
        } else if (index == 0 && questA && !placedGangbangersB) {
            type = "GangbangerB";
            placedGangbangersB = true;
        } else if (index == 1 && (placedGangbangers || placedGangbangersB)) {
            type = placedGangbangers ? "GangbangerB" : "Gangbanger";
        }
        int size = rng::range(3, 5);
        if (gc->levelTheme == Park) {
            // A second draw on top of the first, so the park uses one more random number per gang
            // than other districts.
            size = rng::range(2, 4);
        }
        placeGang(type, size, false);
    });
}

Routine Population::placeMafia() {
    // On the first level outside downtown, the level test fails before mixedIn() is reached.
    const bool usually = gc->levelTheme == Downtown || (gc->sessionDataBig->curLevel >= 2 && mixedIn());
    if (!wanted("Mafia", usually) || streetsEmptied()) {
        co_return;
    }
    logInfo("Loading Mafia");
    // Just the first of the gangs has a leader. A riot does not keep these away, as it does the
    // roving gangs.
    co_await placeEach(rng::range(3, 5), [](int index) { placeGang("Mafia", rng::range(3, 5), index == 0); });
}

}  // namespace gorvanth
