// The two steps by which a client's rebuilt floor joins play: ready for the world's objects, then the player's fade-in,
// after which every other peer makes that player appear. Also the server's word that the level change has begun, and
// the spectator cameras that move on when a player leaves by the exit.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/exit_point.h"
#include "level/level_transition.h"
#include "level/spawner_main.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

constexpr float kJustSpawnedTime = 1.0f;  ///< seconds
constexpr float kReadyForObjectsLate = 10.0f;
constexpr int kContentSlots = 10;

void startBigQuestMarker(Ref<PlayfieldObject> object) {
    if (object) {
        object->start(object->SpawnBigQuestMapMarker(true), "SpawnBigQuestMapMarker");
    }
}

/// Every thing of the floor shows its run-objective marker to a newcomer too.
void spawnBigQuestMarkersForNewPlayer() {
    for (const Ref<Agent> agent : gc->agentList) {
        startBigQuestMarker(agent);
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        startBigQuestMarker(object);
    }
    for (const Ref<Item> item : gc->itemList) {
        startBigQuestMarker(item);
    }
}

}  // namespace

void ObjectMult::OnCmdReadyForObjects() {
    agent->readyForObjects = true;
    TargetReadyForObjects(networkIdentity->connectionToClient);
}

void ObjectMult::OnTargetReadyForObjects(Shared<NetworkConnection> connection) {
    logInfo("TargetReadyForObjects");
    gotReadyForObjects = true;
}

Routine ObjectMult::ReadyForObjects2() {
    co_await seconds(kReadyForObjectsLate);
    agent->readyForObjects = true;
}

void ObjectMult::OnCmdPlayerReady(float myHealth, bool myGhost) {
    if (!gotPlayerReady) {
        gotPlayerReady = true;
        spawnBigQuestMarkersForNewPlayer();
        agent->health = myHealth;
        if (myGhost) {
            agent->statusEffects->RestartRespawnAsGhost();
            // A ghost carries nothing of what it could drop, on its own game too, whether it spilled its things here
            // as it died or came in as a ghost and had none; what this copy was given as its character is not its.
            agent->inventory->ClearInventory(false);
        } else {
            agent->statusEffects->StopRespawnAsGhost();
            agent->ghost = false;
            agent->objectSprite->agentColorDirty = true;
        }
        RpcPlayerReady();
        // Everyone's copies of the players take what this server's copies hold and their maximum health: the
        // newcomer's of everyone, and the others' of the newcomer's player, which this server's copy has from that
        // player's own peer. A newcomer set its copies up from its own records of the run, which may be old.
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && player->objectMult) {
                player->objectMult->SendPlayerInventory();
                player->objectMult->RpcChangeHealthMax(toInt(player->healthMax));
            }
        }
    }
    TargetPlayerReady(networkIdentity->connectionToClient);
}

void ObjectMult::OnTargetPlayerReady(Shared<NetworkConnection> connection) {
    logInfo("TargetPlayerReady");
    gotPlayerReady = true;
}

void ObjectMult::OnRpcPlayerReady() {
    if (agent != gc->playerAgent) {
        start(PlayerReadyWait(), "PlayerReadyWait");
    }
}

Routine ObjectMult::PlayerReadyWait() {
    while (!gc->loadCompleteEarly) {
        co_await nextFrame();
    }
    agent->SetInvisible(false);
    agent->statusEffects->Reappear();
    AgentHitbox& hitbox = *agent->agentHitboxScript;
    hitbox.didSetup = false;
    hitbox.Start2();
    hitbox.prevDir = "";
    const Vec3 at = agent->node()->position();
    gc->spawnerMain->SpawnParticleEffect("Spawn", at, 0);
    gc->audioHandler->Play(agent, "Spawn");
    agent->SetBrainActive(true);
    agent->AgentOnCamera();
    agent->AgentLateUpdate();
    oma->setNotReadyToEnterLevel(false);
    agent->readyToEnterLevel = true;
    hitbox.SetCantShowHairUnderHeadPiece();
    hitbox.MustRefresh();
    agent->objectSprite->agentColorDirty = true;
    agent->objectSprite->SetRenderer("Off");
    LoadEquippedWeaponContent();
    agent->justSpawnedMult = true;
    co_await seconds(kJustSpawnedTime);
    agent->justSpawnedMult = false;
}

/// The server sends a player's equipped weapon again with what is loaded into it.
void ObjectMult::LoadEquippedWeaponContent() {
    if (!gc->serverPlayer || !gc->playerAgentList.contains(agent)) {
        return;
    }
    const Shared<InvItem> weapon = agent->inventory->equippedWeapon;
    if (!weapon || weapon->contents.empty()) {
        return;
    }
    List<std::optional<std::string>> slots;
    for (int index = 0; index < kContentSlots; ++index) {
        slots.add(index < weapon->contents.size() ? std::optional<std::string>(weapon->contents[index])
                                                  : std::optional<std::string>());
    }
    RpcEquipItemWithContent(weapon->invItemName, slots, false);
}

void ObjectMult::OnRpcLevelTransition() {
    if (gc->serverPlayer) {
        return;
    }
    logInfo("RpcLevelTransition");
    gc->levelTransition->ChangeLevel();
}

void ObjectMult::SwitchCameraAtExit() {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcSwitchCameraAtExit();
    } else {
        CmdSwitchCameraAtExit();
    }
}

void ObjectMult::OnCmdSwitchCameraAtExit() {
    RpcSwitchCameraAtExit();
}

void ObjectMult::OnRpcSwitchCameraAtExit() {
    if (gc->cameraScript && gc->cameraScript->playerAgent == agent && gc->exitPoint) {
        gc->exitPoint->SwitchCameraMult(gc->playerAgent);
    }
}

void ObjectMult::OnCmdSwitchCameraForNetworkVisibility(int myPlayerColor) {
    logInfo("COMMAND SWITCH");
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->playerColor() == myPlayerColor) {
            oma->netAgent = player;
            logInfo("SWITCH: {}", describe(player));
        }
    }
}

void ObjectMult::OnRpcRealAwake() {
    logInfo("RpcRealAwake");
    const Ref<Agent> local = gc->playerAgent;
    if (local && !local->setupStats) {
        local->StartReal();
        gc->RealAwake();
        gc->AwakenObjects();
    }
}

}  // namespace gorvanth
