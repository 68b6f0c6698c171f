// Followers at the start of a level: those who came along from the floor before, and those whom a trait provides.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/agent_interactions.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/network_manager_b.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Both spawning routines call this only after their wait, so the spot is sought around the place
// where the player stands by then.
Vec2 spotBeside(Ref<Agent> player) {
    return gc->tileInfo->FindLocationNearLocation(player->tr->position(), player, 0.96F, 1.8F,
                                                  {.accountForObstacles = true});
}

/// Also ends when the player leaves the game meanwhile.
Wait playerEnteredLevel(Ref<Agent> player) {
    // An empty reference is tested first, since the later terms read through it. Offline, or for a
    // local player, the condition holds at once; only a remote player is waited for until
    // readyToEnterLevel. Callers must test their reference again afterwards, because the wait ends
    // in the same way for a player who has gone.
    return until(
        [player] { return !player || !gc->multiplayerMode || player->localPlayer || player->readyToEnterLevel; });
}

// The first trait wins: a player who has both gets 1 follower, not 2 or 3. A ghost gets none,
// whatever the traits say.
int ownKindFollowers(const Agent& player) {
    if (player.ghost) {
        return 0;
    }
    if (player.statusEffects->hasTrait("StartWithFollowers")) {
        return 1;
    }
    return player.statusEffects->hasTrait("StartWithFollowers2") ? 2 : 0;
}

// The three grants are independent and add up. On floor 1 a living player with only
// StartWithFollowers2 of the two follower traits, plus Bodyguard and MechTransform, starts three
// routines and gets 2 + 1 + 1 = 4 agents.
void spawnLocalStartingFollowers(LoadLevel& level, Ref<Agent> player) {
    if (const int count = ownKindFollowers(*player); count > 0) {
        level.start(level.SpawnStartingFollowers(player, count, false, false));
    }
    // A bodyguard comes with a new character, not with each floor, so later floors grant one only
    // under the challenge that changes the character every level.
    const bool newCharacter = gc->sessionDataBig->curLevelActual == 1 || gc->hasChallenge("NewCharacterEveryLevel");
    if (player->statusEffects->hasTrait("Bodyguard") && newCharacter) {
        level.start(level.SpawnStartingFollowers(player, 1, true, false));
    }
    if (player->statusEffects->hasSpecialAbility("MechTransform")) {
        level.start(level.SpawnStartingFollowers(player, 1, false, true));
    }
}

// The online counterpart of spawnLocalStartingFollowers: it spawns nothing itself but passes each
// grant on through the player's objectMult.
void requestStartingFollowers(Ref<Agent> player) {
    const int count = ownKindFollowers(*player);
    if (count == 1) {
        player->objectMult->StartWithFollowers();
    } else if (count == 2) {
        player->objectMult->StartWithFollowers2();
    }
    if (player->statusEffects->hasTrait("Bodyguard") && gc->sessionDataBig->curLevelActual == 1) {
        player->objectMult->StartWithFollowersBodyguard();
    }
    if (player->statusEffects->hasSpecialAbility("MechTransform")) {
        player->objectMult->StartWithFollowersMech();
    }
}

// The slot's helmet is looked at before its agent type, so a Gorilla stored with a SlaveHelmet
// comes back as a slave and not as hired protection. Only this helmet branch restores the mutinous
// flag, and the timer starts only when that flag is set.
void reemploy(Ref<Agent> agent, Ref<Agent> employer, int slot) {
    const auto interactions = agent->agentInteractions;
    const auto helmet = gc->sessionData->equippedArmorHead[slot];
    const std::string type = gc->sessionData->agentName[slot];
    if (helmet && helmet->invItemName == "SlaveHelmet") {
        interactions->GetSlave(agent, employer);
        agent->mutinous = gc->sessionData->mutinous[slot];
        if (agent->mutinous) {
            interactions->MutinousTimer(agent);
        }
    } else if (type == "Gorilla") {
        interactions->HireAsProtection(agent, employer);
    } else if (type == "Slave") {
        interactions->GetSlave(agent, employer);
    } else {
        interactions->HireUnofficially(agent, employer);
    }
}

void handOverMech(Agent& mech, const Agent& pilot) {
    mech.SpawnNewMapMarker();
    mech.mechTiedToPlayer = pilot.isPlayer;
    // The list is indexed by player number. A stored 0 counts as no record, as does a number
    // beyond the end of the list, and the mech then keeps the health it spawned with. With 35
    // stored for player 1, that player's mech starts at 35.
    const auto& stored = gc->sessionData->mechHealth;
    if (pilot.isPlayer < stored.size() && stored[pilot.isPlayer] != 0) {
        mech.health = static_cast<float>(stored[pilot.isPlayer]);
    }
}

void hireStartingFollower(Ref<Agent> follower, Ref<Agent> player) {
    follower->agentInteractions->HireUnofficially(follower, player);
    follower->canGoBetweenLevels = true;
    // Pickup sounds are silenced just around the weapon grant and must be switched on again
    // afterwards, or the follower's later pickups would stay silent too.
    follower->inventory->DontPlayPickupSounds(true);
    follower->inventory->AddRandWeapon();
    follower->inventory->DontPlayPickupSounds(false);

    const auto effects = follower->statusEffects;
    if (effects->hasTrait("MoneyAtLevelStart") || effects->hasTrait("MoneyAtLevelStart2")) {
        follower->AddMoneyAtPlayerStart();
    }
    if (effects->hasStatusEffect("Revenue")) {
        follower->AddRevenueAtPlayerStart();
    }
}

}  // namespace

Routine LoadLevel::SpawnEmployedAgentsWait() {
    // The employers have to be in playerAgentList before the slots are matched to them, so nothing
    // spawns until the list has as many entries as the network manager counts players.
    co_await until([] { return gc->playerAgentList.size() == gc->networkManagerB->FindNumPlayers(); });
    SpawnEmployedAgents();
}

void LoadLevel::SpawnEmployedAgents() {
    const auto run = gc->sessionData;
    // The serverPlayer test sits in the loop condition: a client skips all the slots but still
    // goes on to the starting followers below.
    for (int slot = SessionData::kFirstFollowerSlot; gc->serverPlayer && slot < SessionData::kSlotCount; ++slot) {
        if (!run->filled[slot]) {
            continue;
        }
        // Offline this is a player number and must lie in 1 to kMaxPlayers; a slot with any other
        // value spawns nobody. Online the range is not tested, because the number is compared with
        // player colours instead.
        const int number = run->employerNum[slot];
        if (gc->multiplayerMode) {
            start(SpawnEmployedAgentMult(slot));
        } else if (number >= 1 && number <= kMaxPlayers) {
            start(SpawnEmployedAgent(gc->player(number), slot));
        }
    }

    // Followers kept in slots have already been started by now, so they do appear in the home
    // base; only the trait-given ones are left out there.
    if (gc->levelType == "HomeBase") {
        return;
    }
    // Online, each machine asks for its own player alone. Offline, one machine holds all the local
    // players and spawns for each of them.
    if (gc->multiplayerMode) {
        requestStartingFollowers(gc->playerAgent);
        return;
    }
    for (const auto player : gc->playerAgentList) {
        spawnLocalStartingFollowers(*this, player);
    }
}

/// Online, a slot names its employer by colour.
Routine LoadLevel::SpawnEmployedAgentMult(int slot) {
    Ref<Agent> employer;
    // The list is searched at least once, even if loading is already complete, and then once a
    // frame until a match turns up or loading ends. If it ends without a match, employer is still
    // empty, and SpawnEmployedAgent then returns without spawning.
    do {
        for (const auto player : gc->playerAgentList) {
            if (player->playerColor() == gc->sessionData->employerNum[slot]) {
                employer = player;
            }
        }
        co_await nextFrame();
    } while (!gc->loadComplete && !employer);
    start(SpawnEmployedAgent(employer, slot));
}

Routine LoadLevel::SpawnEmployedAgent(Ref<Agent> employer, int slot) {
    co_await playerEnteredLevel(employer);
    if (!employer) {
        co_return;
    }
    const auto agent = gc->spawnerMain->SpawnAgent(spotBeside(employer), employer, gc->sessionData->agentName[slot],
                                                   {.fromPreviousLevel = slot});
    if (!agent) {
        co_return;
    }
    // The slot number stays on the agent as its link to the stored run data.
    agent->npcFromPreviousLevel = slot;
    start(agent->agentHitboxScript->SetupFeaturesLate());
    agent->canGoBetweenLevels = true;
    reemploy(agent, employer, slot);
}

Routine LoadLevel::SpawnStartingFollowers(Ref<Agent> myAgent, int newFollowers, bool bodyguardSpawn, bool mechSpawn) {
    if (gc->levelEditing) {
        co_return;
    }
    co_await playerEnteredLevel(myAgent);
    if (!myAgent) {
        co_return;
    }

    // A bodyguard outranks a mech if both flags are set; with neither, the follower is of the
    // player's own type. The name is read after the wait, when myAgent is known to exist still.
    const std::string type = bodyguardSpawn ? "Musician" : (mechSpawn ? "MechEmpty" : myAgent->agentName());
    for (int i = 0; i < newFollowers; ++i) {
        if (mechSpawn) {
            // The iterator has to be noted before SpawnAgent runs, so that it is the value this
            // spawn starts from.
            gc->poolsScene->mechEmptyNumber = gc->poolsScene->agentIterator;
            logError("机甲在对象池{}", gc->poolsScene->mechEmptyNumber);
        }
        const auto follower =
            gc->spawnerMain->SpawnAgent(spotBeside(myAgent), myAgent, type, {.cameFromAgent = myAgent});
        // A failed spawn costs only that one follower; the loop still tries the rest.
        if (!follower) {
            continue;
        }
        // A mech is handed over with its stored health and is not hired, so it gets no weapon,
        // money or canGoBetweenLevels here.
        if (mechSpawn) {
            handOverMech(*follower, *myAgent);
        } else {
            hireStartingFollower(follower, myAgent);
        }
        if (bodyguardSpawn) {
            follower->oma->setBodyGuarded(true);
            follower->wontFlee = true;
            follower->SpawnNewMapMarker();
        }
    }
}

}  // namespace gorvanth
