// Companions at the start of a floor online: a trait gives followers of the player's own kind or a person to guard,
// an ability an empty mech. Only the server makes agents, so a client's player asks for them; the server checks
// that its copy of that player has what gives them, once a floor each. Also the client's copy of the characters that
// the server drew for the next floor under the challenge that changes them every floor.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

enum class Companion { OwnKind, OwnKindTwo, Bodyguard, Mech };

/// Whose traits and effects decide a follower's money.
enum class MoneyFrom { Player, Follower, Nobody };

/// Spawns one companion of that kind beside the player.
Ref<Agent> spawnCompanion(const Ref<Agent>& player, const std::string& type, MoneyFrom money) {
    const Vec2 spot = gc->tileInfo->FindLocationNearLocation(player->node()->position(), player, 0.96F, 1.8F,
                                                             {.accountForObstacles = true});
    const Ref<Agent> follower = gc->spawnerMain->SpawnAgent(spot, player, type, {.cameFromAgent = player});
    if (!follower || money == MoneyFrom::Nobody) {
        return follower;
    }
    follower->agentInteractions->HireUnofficially(follower, player);
    follower->canGoBetweenLevels = true;
    follower->inventory->DontPlayPickupSounds(true);
    follower->inventory->AddRandWeapon();
    follower->inventory->DontPlayPickupSounds(false);
    const Ref<Agent> source = money == MoneyFrom::Player ? player : follower;
    const StatusEffects& effects = *source->statusEffects;
    if (effects.hasTrait("MoneyAtLevelStart") || effects.hasTrait("MoneyAtLevelStart2")) {
        follower->AddMoneyAtPlayerStart();
    }
    // "Revenue" gives a follower nothing: its amounts are kept by player number, and a follower is no player.
    return follower;
}

/// Whether the server's copy of the asking player has what gives that companion.
bool entitled(const Agent& player, Companion companion) {
    const StatusEffects& effects = *player.statusEffects;
    switch (companion) {
        case Companion::OwnKind:
            return !player.ghost && effects.hasTrait("StartWithFollowers");
        case Companion::OwnKindTwo:
            return !player.ghost && effects.hasTrait("StartWithFollowers2");
        case Companion::Bodyguard:
            return effects.hasTrait("Bodyguard") && gc->sessionDataBig->curLevelActual == 1;
        case Companion::Mech:
            return effects.hasSpecialAbility("MechTransform");
    }
    return false;
}

}  // namespace

// The wrappers ------------------------------------------------------------------------------------------------------

void ObjectMult::StartWithFollowers() {
    start(StartWithFollowersA(), "StartWithFollowersA");
}

void ObjectMult::StartWithFollowers2() {
    start(StartWithFollowers2A(), "StartWithFollowers2A");
}

void ObjectMult::StartWithFollowersBodyguard() {
    start(StartWithFollowersBodyguardA(), "StartWithFollowersBodyguardA");
}

void ObjectMult::StartWithFollowersMech() {
    start(StartWithFollowersMechA(), "StartWithFollowersMechA");
}

// The routines ------------------------------------------------------------------------------------------------------

Routine ObjectMult::StartWithFollowersA() {
    co_await nextFrame();
    if (!gc->multiplayerMode) {
        co_return;
    }
    if (!gc->serverPlayer) {
        CmdStartWithFollowers();
        co_return;
    }
    spawnCompanion(agent, agent->agentName(), MoneyFrom::Player);
}

Routine ObjectMult::StartWithFollowers2A() {
    co_await nextFrame();
    if (!gc->multiplayerMode) {
        co_return;
    }
    if (!gc->serverPlayer) {
        CmdStartWithFollowers2();
        co_return;
    }
    for (int i = 0; i < 2; ++i) {
        spawnCompanion(agent, agent->agentName(), MoneyFrom::Follower);
    }
}

Routine ObjectMult::StartWithFollowersBodyguardA() {
    co_await nextFrame();
    if (!gc->multiplayerMode) {
        co_return;
    }
    if (!gc->serverPlayer) {
        CmdStartWithFollowersBodyguard();
        co_return;
    }
    if (const Ref<Agent> guarded = spawnCompanion(agent, "Musician", MoneyFrom::Player)) {
        guarded->oma->setBodyGuarded(true);
        guarded->wontFlee = true;
        guarded->SpawnNewMapMarker();
    }
}

Routine ObjectMult::StartWithFollowersMechA() {
    co_await nextFrame();
    if (!gc->multiplayerMode) {
        co_return;
    }
    if (!gc->serverPlayer) {
        CmdStartWithFollowersMech();
        co_return;
    }
    const Ref<Agent> mech = spawnCompanion(agent, "MechEmpty", MoneyFrom::Nobody);
    if (!mech) {
        co_return;
    }
    mech->SpawnNewMapMarker();
    mech->mechTiedToPlayer = agent->isPlayer;
    const auto& stored = gc->sessionData->mechHealth;
    if (agent->isPlayer >= 0 && agent->isPlayer < stored.size() && stored[agent->isPlayer] != 0) {
        mech->health = static_cast<float>(stored[agent->isPlayer]);
    }
}

// A client's requests -----------------------------------------------------------------------------------------------

namespace {

/// Once a floor each, and only for a player who has what gives the companion.
bool mayStart(ObjectMult& hub, Companion companion) {
    const int level = gc->sessionDataBig->curLevelActual;
    if (hub.companionsStartedLevel != level) {
        hub.companionsStartedLevel = level;
        hub.companionsStarted.fill(false);
    }
    bool& started = hub.companionsStarted[static_cast<int>(companion)];
    if (started || !entitled(*hub.agent, companion)) {
        logWarning("A request for starting companions from {} is dropped: {}.", hub.agent->node()->name,
                   started ? "they came already on this floor" : "the player has nothing that gives them");
        return false;
    }
    started = true;
    return true;
}

}  // namespace

void ObjectMult::OnCmdStartWithFollowers() {
    if (mayStart(*this, Companion::OwnKind)) {
        start(StartWithFollowersA(), "StartWithFollowersA");
    }
}

void ObjectMult::OnCmdStartWithFollowers2() {
    if (mayStart(*this, Companion::OwnKindTwo)) {
        start(StartWithFollowers2A(), "StartWithFollowers2A");
    }
}

void ObjectMult::OnCmdStartWithFollowersBodyguard() {
    if (mayStart(*this, Companion::Bodyguard)) {
        start(StartWithFollowersBodyguardA(), "StartWithFollowersBodyguardA");
    }
}

void ObjectMult::OnCmdStartWithFollowersMech() {
    if (mayStart(*this, Companion::Mech)) {
        start(StartWithFollowersMechA(), "StartWithFollowersMechA");
    }
}

// A new character every floor -----------------------------------------------------------------------------------------

void ObjectMult::OnTargetSetNewCharacterEveryLevel(Shared<NetworkConnection> connection, std::string player1Char,
                                                   std::string player2Char, std::string player3Char,
                                                   std::string player4Char) {
    if (gc->serverPlayer) {
        return;
    }
    start(WaitToSetNewCharacter(player1Char, player2Char, player3Char, player4Char), "WaitToSetNewCharacter");
}

Routine ObjectMult::WaitToSetNewCharacter(std::string player1Char, std::string player2Char, std::string player3Char,
                                          std::string player4Char) {
    co_await until([] { return gc->loadComplete; });
    setNewChar1 = player1Char;
    setNewChar2 = player2Char;
    setNewChar3 = player3Char;
    setNewChar4 = player4Char;
}

}  // namespace gorvanth
