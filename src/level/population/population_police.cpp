// The law, and those who come to collect a debt.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/population/population.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace LevelTheme;

constexpr int kDebtPerAssassin = 50;

// The regular and the extra cops share this, so a change here moves both; CopBots have a scatter
// of their own.
const Scatter kPatrolSpots{.radius = kHalfTileSize, .awayFromPlayer = 20, .tries = 300};

// The gangbanger swap wins over theme and challenge, and placeOfficer looks for that exact name to
// leave such an agent out of the lockdown rule.
std::string copType(const LoadLevel& level) {
    if (level.replaceCopWithGangbanger) {
        return "Gangbanger";
    }
    return oneOf(gc->levelTheme, {Uptown, MayorVillage}) || gc->hasChallenge("SupercopsReplaceCops") ? "Cop2" : "Cop";
}

/// In a lockdown the police treat the streets as their property.
Ref<Agent> placeOfficer(Vec2 spot, const std::string& type) {
    const auto officer = placeAgent(spot, type);
    if (officer && type != "Gangbanger" && gc->levelFeeling == "Lockdown") {
        officer->oma->setModProtectsProperty(1);
    }
    return officer;
}

/// After the first tries a guard will also stand next to a hazard.
Vec2 findGuardPost(Vec2 guarded, float nearPosition, float farPosition) {
    constexpr int kCarefulTries = 100;
    constexpr int kTries = 300;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const Vec2 spot = gc->tileInfo->FindLocationNearLocation(
            guarded, {}, nearPosition, farPosition,
            {.accountForObstacles = true, .notInside = true, .dontCareAboutDanger = attempt > kCarefulTries});
        // The grid may answer with the guarded spot itself when it finds no free ground, so that
        // counts as a miss, like kNowhere. What try 300 draws is dropped, which leaves 299 that
        // can succeed.
        if (attempt < kTries && spot != guarded && spot != kNowhere && farFromElevator(gc->elevatorDown, spot)) {
            return spot;
        }
    }
    return kNowhere;
}

bool nearCopBot(Vec2 spot) {
    return gc->agentList.any(
        [&](Ref<Agent> agent) { return agent->agentName() == "CopBot" && distance(agent->tr->position(), spot) < 14; });
}

int assassinsFor(int debt) {
    if (gc->hasChallenge("AssassinsEveryLevel")) {
        return 3;
    }
    // Rounds up: a debt of 50 gives 49 / 50 + 1 = 1, 51 gives 2 and 120 gives 3. Without the test
    // for less than 1, a debt of 0 would still send one, since -1 / 50 is 0 in C++.
    return debt < 1 ? 0 : (debt - 1) / kDebtPerAssassin + 1;
}

void makeEnemies(Ref<Agent> one, Ref<Agent> other) {
    for (const auto& [hater, hated] : {std::pair(one, other), std::pair(other, one)}) {
        hater->relationships->SetRel(hated, "Hateful");
        hater->relationships->SetRelHate(hated, Consts::defaultHate);
    }
}

}  // namespace

// With setNumCops at 0 one or two cops are tried, and none in the Park or while curLevelEndless is
// below 2. Any other number overrides that rule as well as the draw, but the two level feelings
// still keep everyone away.
void LoadLevel::SpawnCopNearLocation(float x, float y, float nearPosition, float farPosition, int setNumCops) {
    const bool unpoliced = gc->sessionDataBig->curLevelEndless < 2 || gc->levelTheme == Park;
    if (oneOf(gc->levelFeeling, {"HarmAtIntervals", "WarZone"}) || (unpoliced && setNumCops == 0)) {
        return;
    }
    const int drawn = gc->Choose(1, 2);
    for (int i = 0; i < (setNumCops != 0 ? setNumCops : drawn); ++i) {
        // A cop whose post can't be found is skipped without a second search, so fewer may come
        // than were asked for.
        if (const auto cop = placeOfficer(findGuardPost({x, y}, nearPosition, farPosition), copType(*this))) {
            cop->guardingSomething = true;
            cop->SetDefaultGoal("Wander");
        }
    }
}

void LoadLevel::SpawnAssassins(Ref<Agent> targetAgent, int currentDebt) {
    logInfo("Loading Assassins");
    const int gang = targetAgent->gangStalking = ++Agent::gangCount;
    const int count = assassinsFor(currentDebt);
    List<Ref<Agent>> assassins;
    Vec2 anchor;
    for (int number = 0; number < count; ++number) {
        // Number 0 searches the street and writes anchor, and the later ones stand around it, so
        // anchor must outlast each turn of the loop. If that search runs out of tries the first
        // assassin is skipped, but anchor still holds the last spot drawn.
        const auto assassin = placeAgent(spotInGroup(number, anchor), "Assassin");
        if (!assassin) {
            continue;
        }
        assassin->modLeashes = 0;
        assassin->alwaysRun = true;
        assassin->wontFlee = true;
        assassin->gang = gang;
        assassin->agentActive = true;
        assassin->statusEffects->AddStatusEffect("InvisiblePermanent");
        assassin->oma->setMustBeGuilty(true);
        // The newcomer joins the list only after this loop, so it is not paired with itself and
        // each pair is set once: the third assassin is aligned with the first two, both ways.
        for (const auto other : assassins) {
            assassin->relationships->SetRelInitial(other, "Aligned");
            other->relationships->SetRelInitial(assassin, "Aligned");
        }
        assassins.add(assassin);
        makeEnemies(assassin, targetAgent);
    }
}

Routine Population::placeCops() {
    const bool firstSlum = gc->sessionDataBig->curLevel < 2 && gc->levelTheme == Slums;
    if (!wanted("Cop", !firstSlum && gc->levelTheme != Park && !gc->hasChallenge("NoCops"))) {
        co_return;
    }
    logInfo("Loading Cops");
    co_await scatterAgents(scaledCount(6, 10), kPatrolSpots,
                           [this](Vec2 spot) { placeOfficer(spot, copType(level_)); });
}

Routine Population::placeExtraCops() {
    // Reads and clears the flag in one step, so a request is answered once. These cops are Cop2
    // whatever copType or the NoCops challenge would say.
    if (!std::exchange(gc->sessionData->nextLevelExtraCops, false)) {
        co_return;
    }
    logInfo("Loading Extra Cops");
    co_await scatterAgents(scaledCount(6, 10), kPatrolSpots, [](Vec2 spot) { placeOfficer(spot, "Cop2"); });
}

// Guards only what is in the object list when this runs, so machines placed later get no cops from
// it.
void Population::placeGuardCops() {
    for (const auto object : gc->objectRealList) {
        const Vec2 spot = object->tr->position();
        if (object->objectName() == "PowerBox") {
            level_.SpawnCopNearLocation(spot.x, spot.y, 1.28F, 2.56F, hasExtraPowerBoxes ? gc->Choose(2, 3) : 0);
        } else if (object->objectName() == "ATMMachine") {
            level_.SpawnCopNearLocation(spot.x, spot.y, 0.64F, 2.56F);
        }
    }
}

Routine Population::placeCopBots() {
    static constexpr Array<const char*, 3> kSecurityTypes = {{"Normal", "ID", "Weapons"}};
    if (!wanted("CopBot", gc->levelTheme == Uptown && !gc->hasChallenge("NoCops"))) {
        co_return;
    }
    logInfo("Loading CopBots");
    const Scatter scatter{.radius = kHalfTileSize, .rejects = nearCopBot, .awayFromPlayer = 20, .tries = 500};
    int placed = 0;
    co_await scatterAgents(scaledCount(4, 6), scatter, [&](Vec2 spot) {
        if (const auto robot = placeOfficer(spot, "CopBot")) {
            // The counter moves only when a robot was placed, so a failed spot skips no type: five
            // robots get Normal, ID, Weapons, Normal, ID.
            const char* securityType = kSecurityTypes[placed++ % kSecurityTypes.size()];
            robot->oma->setSecurityType(ObjectMultAgent::convertSecurityTypeToInt(securityType));
        }
    });
}

void Population::sendAssassins() {
    for (const auto agent : gc->agentList) {
        // The challenge hunts player 1 even without debt, and assassinsFor then answers 3. Other
        // players still need InDebt3.
        const bool alwaysHunted = agent->isPlayer == 1 && gc->hasChallenge("AssassinsEveryLevel");
        if (agent->isPlayer > 0 && (alwaysHunted || agent->statusEffects->hasStatusEffect("InDebt3"))) {
            level_.SpawnAssassins(agent, agent->CalculateDebt());
        }
    }
}

}  // namespace gorvanth
