// Health and maximum health of an agent, as the network hub passes them on after the status effects applied them.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/bullet.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

// The flag byte of a health command
constexpr std::uint8_t kPlainHit = 0;
constexpr std::uint8_t kStealthKill = 1;  // the local player's weapon had just backstabbed or sleep-killed
constexpr std::uint8_t kRubberHit = 2;

std::uint8_t stealthFlag() {
    if (gc->serverPlayer || !gc->playerAgent || !gc->playerAgent->melee) {
        return kPlainHit;
    }
    const auto melee = gc->playerAgent->melee;
    return melee->successfullyBackstabbed || melee->successfullySleepKilled ? kStealthKill : kPlainHit;
}

std::string damagerName(Ref<PlayfieldObject> damagerObject, std::uint8_t& flag) {
    if (!damagerObject) {
        return "";
    }
    std::string name =
        damagerObject->bulletType == bulletStatus::ZombieSpit ? "ZombieSpit" : damagerObject->objectName();
    if (damagerObject->isBullet) {
        if (const auto bullet = damagerObject.as<Bullet>(); bullet && bullet->rubber) {
            flag = kRubberHit;
        }
    }
    return name;
}

}  // namespace

void ObjectMult::ChangeHealth(float healthNum, Ref<PlayfieldObject> damagerObject, std::uint32_t cameFromClient,
                              float finalHealthNum) {
    if (!gc->multiplayerMode) {
        return;
    }
    std::uint8_t flag = stealthFlag();
    const std::string name = damagerName(damagerObject, flag);
    const int asked = toInt(healthNum);
    const int applied = toInt(finalHealthNum);
    if (!gc->serverPlayer && cameFromClient != 0 && isLocalPlayer()) {
        CmdChangeHealth(asked, name, applied, flag);
        return;
    }
    if (gc->serverPlayer) {
        RpcChangeHealth(agent->healthMax);
        return;
    }
    if (agent->isPlayer != 0) {
        return;
    }
    const std::uint32_t hitterID = agent->justHitByAgent2 ? agent->justHitByAgent2->objectNetID : 0;
    gc->playerAgent->objectMult->CmdChangeHealthNPC(agent->objectNetID, asked, name, applied, flag, hitterID,
                                                    agent->deathMethod);
}

void ObjectMult::ChangeHealthMax() {
    if (!gc->multiplayerMode || agent->isDummy) {
        return;
    }
    const int healthMax = toInt(agent->healthMax);
    oma->setHealthMax(healthMax);
    if (gc->serverPlayer) {
        // One that the network has not spawned yet, as a person set up as it comes during play, is on no client:
        // the packed word above goes out with its spawn.
        if ((agent->localPlayer || gc->loadComplete) && netId() != 0) {
            RpcChangeHealthMax(healthMax);
        }
    } else if (isLocalPlayer()) {
        CmdChangeHealthMax(healthMax);
    }
}

}  // namespace gorvanth
