// The rules of the network hub that an offline game runs too, where this instance counts as the server.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "platform/device_id.h"
#include "progression/skill_points.h"

namespace gorvanth {
namespace {

// The count starts at zero, so shakedowns 0, 1 and 2 bring the full price and number 3 is the
// first at half.
constexpr int kFullPriceShakedowns = 3;  // in one level
constexpr float kMechSearchRange = 9999.0f;
// Compared letter for letter with node names in SkinChange and DeviceIDChange, so the doubled r
// has to stay as long as the nodes carry it.
constexpr std::string_view kLocalPlayerObject = "Playerr";

// Books a signed change of money for a player and awards the matching kind of points. The shaker
// must have an isPlayer of at least 1, because the revenue entries count from zero: player 2 books
// into entry 1. The text is refreshed last, after both the revenue and the points have changed.
void bookShakedownRevenue(Ref<Agent> shaker, int change, std::string pointsType) {
    gc->sessionData->revenueAmount[shaker->isPlayer - 1] += change;
    shaker->skillPoints->AddPoints(std::move(pointsType));
    shaker->statusEffects->myStatusEffectDisplay->RefreshStatusEffectText();
}

// Scans every agent and keeps the closest one flagged as an empty mech. The comparison is strict,
// so of two at the same distance the earlier in the list wins, and one at exactly the search range
// or beyond is passed over. With no match the returned reference is empty, which the caller has to
// test.
Ref<Agent> nearestEmptyMech(Vec2 position) {
    Ref<Agent> nearest;
    float nearestDistance = kMechSearchRange;
    for (const auto candidate : gc->agentList) {
        if (!candidate->mechEmpty) {
            continue;
        }
        const float candidateDistance = distance(candidate->tr->position(), position);
        if (candidateDistance < nearestDistance) {
            nearest = candidate;
            nearestDistance = candidateDistance;
        }
    }
    return nearest;
}

}  // namespace

// Prices a shakedown by how many came before it. An ordinary agent gets 10 for numbers 0 to 2 and
// 5 from number 3 on; one with the Shakedowner2 trait, or a Mafia agent with the super special
// ability, gets 20 and then 10.
int ObjectMult::FindShakedownAmount(int shookDownNum) const {
    const bool expert =
        agent->statusEffects->hasTrait("Shakedowner2") || (agentName() == "Mafia" && oma->superSpecialAbility());
    const int fullAmount = expert ? 20 : 10;
    return shookDownNum < kFullPriceShakedowns ? fullAmount : fullAmount / 2;
}

// Does two separate jobs: the server notes the amount on the agent who was shaken down, and the
// machine where the shaker is the local player books the money. If the shaker is played elsewhere,
// an online server passes the booking on by call, naming the other agent by network id. A client
// where the shaker is not local does nothing, so the money is not booked twice.
void ObjectMult::AddShakedownPerson(Ref<Agent> shookDownAgent, int shakedownAmount, bool playSound) {
    if (gc->serverPlayer) {
        shookDownAgent->shakedownAmount = shakedownAmount;
    }
    if (agent->localPlayer) {
        bookShakedownRevenue(agent, shakedownAmount, "ShakedownPoints");
        if (playSound) {
            // Started as a routine so that the delay before the sound does not hold up the
            // booking.
            start(AddShakedownPerson2());
        }
    } else if (gc->serverPlayer && gc->multiplayerMode) {
        RpcAddShakedownPerson(shookDownAgent->objectNetID, shakedownAmount, playSound);
    }
}

Routine ObjectMult::AddShakedownPerson2() {
    co_await seconds(0.1f);
    gc->audioHandler->Play(agent, "Success");
}

// Takes back what AddShakedownPerson booked, along the same split between local player and server.
// The amount is passed as a positive number and negated here, so 10 lowers the revenue by 10. The
// amount noted on the other agent stays as it is.
void ObjectMult::RemoveShakedownPerson(Ref<Agent> shookDownAgent, int shakedownAmount) {
    if (agent->localPlayer) {
        bookShakedownRevenue(agent, -shakedownAmount, "ShakedownFailPoints");
    } else if (gc->serverPlayer && gc->multiplayerMode) {
        RpcRemoveShakedownPerson(shookDownAgent->objectNetID, shakedownAmount);
    }
}

// Picks who speaks the line: a client asks the server, the server sends the need on if this agent
// is played elsewhere, and otherwise the bodyguarded agent speaks here. The order of the tests
// matters, since the last two branches are reached only on the server with a local player.
void ObjectMult::BodyguardedDialogue(Ref<Agent> bodyguardedAgent) {
    const std::string need = bodyguardedAgent->bodyguardedNeed;
    if (!gc->serverPlayer) {
        CmdBodyguardedDialogue();
    } else if (!agent->localPlayer) {
        RpcBodyguardedDialogue(need);
    } else if (bodyguardedAgent->bodyguardedFilledNeed || need.empty()) {
        // A need that is filled or empty gets the general line; an empty one would otherwise leave
        // the bare prefix BodyguardedNeed as the dialogue name.
        bodyguardedAgent->SayDialogue("InteractB");
    } else {
        bodyguardedAgent->SayDialogue("BodyguardedNeed" + need);
    }
}

// Removes the empty mech nearest to this agent. Only the server does the work; a client sends the
// request and returns before touching anything. No mech is passed in, so with several empty ones
// about, the agent's position at the time of the call decides which goes.
void ObjectMult::MechDisappear() {
    if (!gc->serverPlayer) {
        CmdMechDisappear();
        return;
    }
    const auto mech = nearestEmptyMech(agent->tr->position());
    if (!mech) {
        return;
    }
    // The effect takes its position from the mech before the calls that make it disappear.
    gc->spawnerMain->SpawnParticleEffect("Spawn", mech->tr->position());
    mech->agentCollider->setEnabled(false);
    mech->statusEffects->Disappear();
    mech->objectMult->Disappear();
    mech->fakeDead = true;
}

// Records the agent's skin name under its Steam id, then redraws the body. A daily run skips the
// recording but still redraws. Offline or on the server the name goes straight into the session
// data; a client sends it to the server instead, and only for the local player's object or the
// DummyAgent, so that other agents' skins are not reported from here.
void ObjectMult::SkinChange() {
    if (!gc->sessionDataBig->dailyRun) {
        const std::string userId = std::to_string(agent->steamID);
        if (!gc->multiplayerMode || gc->serverPlayer) {
            gc->sessionData->skinNameDic.set(userId, agentSkinName());
        } else if (oneOf(node()->name, {kLocalPlayerObject, "DummyAgent"})) {
            // The command goes out through the hub of the player's own agent, even when the skin
            // belongs to the DummyAgent, which is why the user id travels with the name.
            gc->playerAgent->objectMult->CmdSkin(agentSkinName(), userId);
        }
    }
    agent->agentHitboxScript->SetWBSprites();
    agent->agentHitboxScript->SetupBodyStrings();
}

// Reports the device id to the server. The server itself sends nothing, nor does a client for any
// object but its local player's, and a platform that gives an empty identifier also stays silent.
void ObjectMult::DeviceIDChange() {
    if (!gc->serverPlayer && node()->name == kLocalPlayerObject && !deviceUniqueIdentifier().empty()) {
        CmdDeviceID(agentDivceID());
    }
}

// Writes a relation code into the lane of player 2, 3 or 4; any other number, 1 included, is
// ignored. SetRel relies on this lane when the agent has no network id yet. The flag is raised
// with every write, so even code 0, which stands for Aligned, leaves a mark that a relation was
// set.
void ObjectMult::SetRelPlayer(int myPlayerNum, int myRel) {
    if (myPlayerNum == 2) {
        oma->setRelPlayer2(myRel);
        didSetRelPlayer2 = true;
    } else if (myPlayerNum == 3) {
        oma->setRelPlayer3(myRel);
        didSetRelPlayer3 = true;
    } else if (myPlayerNum == 4) {
        oma->setRelPlayer4(myRel);
        didSetRelPlayer4 = true;
    }
}

// Turns a relation code back into its name, the reverse of relationCodeOf in the relations source.
// Code 6 gives Hateful, while 7 or -1 lies outside the list and gives Neutral. The fallbacks
// differ by direction: an unknown name is encoded as 0, which reads back as Aligned.
std::string ObjectMult::GetRelFromInt(int relType) {
    // The order has to match kRelationCodes entry for entry, because only the index travels;
    // swapping two names in one list alone would make the receiver read a different relation.
    static const List<std::string> kRelations{"Aligned", "Loyal",   "Friendly", "Submissive",
                                              "Neutral", "Annoyed", "Hateful"};
    return relType >= 0 && relType < kRelations.size() ? kRelations[relType] : "Neutral";
}

}  // namespace gorvanth
