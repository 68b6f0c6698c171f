// The courier's round: a receiver takes the package and pays, the clock is topped up by the walk to the next stop, and
// a package broken on the way earns nothing.
#include <string>

#include "agents/agent.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "hud/quests/quest_marker.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "quests/quests.h"
#include "world/objects/machines/atm_machine.h"

namespace gorvanth {
namespace {

/// Seconds of clock bought by each unit of walk, for a sound and a broken package.
constexpr float kTimePerDistance = 0.425F;
// Lower than the sound rate, so the same walk buys less time. Before any delivery is counted, 100
// units give 27 seconds instead of 42, ahead of the first leg limits.
constexpr float kTimePerDistanceBroken = 0.275F;
constexpr float kMoreTimeFactor = 1.3F;
constexpr int kFirstLegShortest = 10;
constexpr int kFirstLegLongest = 30;
constexpr std::string_view kCourierQuestTitle = "videz";

// Returns the first match in the object list, or an empty reference when the level has none, which
// callers must test for.
Ref<ATMMachine> cashMachine() {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object && object->objectName() == "ATMMachine") {
            return object.as<ATMMachine>();
        }
    }
    return {};
}

// Both parts are needed: the special ability must be active and the agent must be a "Courier".
bool courierPower(const Ref<Agent>& player) {
    return player->oma && player->oma->superSpecialAbility() && player->agentName() == "Courier";
}

/// Seconds left on the delivery clock, 0 without one.
int timeLeft(const Ref<Agent>& player) {
    for (const Shared<StatusEffect>& effect : player->statusEffects->StatusEffectList) {
        if (effect->statusEffectName == "DeliverPackage") {
            return effect->curTime;
        }
    }
    return 0;
}

// Removes sound and broken packages alike, so the caller has to work out which kind was carried
// before calling this.
void destroyPackages(const Ref<Agent>& player) {
    for (const char* name : {"CourierPackage", "CourierPackageBroken"}) {
        for (const Shared<InvItem>& item : deals::itemsNamed(player, name)) {
            player->inventory->DestroyItem(item);
        }
    }
}

void payForDelivery(const Ref<Agent>& player) {
    // Pay grows by 2 with each earlier delivery: 5 for the first, 11 after three. The trait or the
    // courier's power doubles that to 22, and having both does not double it again.
    int pay = player->deliveriesMade * 2 + 5;
    if (player->statusEffects->hasTrait("MoreMoneyFromDeliveries") || courierPower(player)) {
        pay *= 2;
    }
    const Shared<InvItem> money = makeShared<InvItem>();
    money->invItemName = "Money";
    money->SetupDetails(false);
    money->invItemCount = pay;
    player->inventory->AddItem(money);
}

/// The receiver has had its package and drops out of the courier's list of stops.
void receiverServed(const Ref<Agent>& receiver, const Ref<ATMMachine>& machine) {
    receiver->oma->setHasCourierPackage(false);
    receiver->oma->setPreviouslyHadCourierPackage(true);
    gc->quests->bigQuestObjectList.remove(Ref<PlayfieldObject>(receiver));
    receiver->isBigQuestObject = false;
    receiver->objectMult->NetworkbigQuestTarget1("x");
    machine->setReadyForDelivery(true);
    if (receiver->nonQuestObjectMarker) {
        receiver->nonQuestObjectMarker->DestroyMe();
    }
    receiver->MinimapDisplay();
    // In multiplayer the marker change is also sent out by RPC, naming the receiver by its net ID.
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->RpcRecreateQuestMarker(receiver->objectNetID);
    }
}

void addCourierPoint(const Ref<Agent>& receiver, const Ref<Agent>& player) {
    const int level = gc->sessionDataBig->curLevel;
    if (gc->multiplayerMode) {
        receiver->objectMult->CmdHandleAddQuest("Courier", level, 1, std::string(kCourierQuestTitle));
    } else {
        SkinQuests::Instance()->AddSkinQuestPoint("Courier", level, 1, std::string(kCourierQuestTitle), 0);
    }
}

void givePackage(const Ref<Agent>& player) {
    const Shared<InvItem> package = makeShared<InvItem>();
    package->invItemName = "CourierPackage";
    package->ItemSetup(true);
    package->invItemCount = 1;
    // The flag silences the pickup sound for this one item. It must be switched back afterwards,
    // or later pickups would stay silent too.
    player->inventory->DontPlayPickupSounds(true);
    player->inventory->AddItemOrDrop(package);
    player->inventory->DontPlayPickupSounds(false);
}

}  // namespace

// Settles a delivery in two halves. The local player's side handles sound, pay and inventory; the
// server's side handles the receiver, the quest points and the path to the machine. A hosting
// player runs both, while a client does the first and sends the rest as an ObjectAction.
void AgentInteractions::GetCourierPackage(Ref<Agent> agent, Ref<Agent> interactingAgent, int effectTime,
                                          bool mustBeBroken) {
    const Ref<Agent> receiver = agent;
    const Ref<Agent> player = interactingAgent;
    // The inventory is consulted only for the local player. For a remote one the caller's
    // mustBeBroken decides, which is why the client picks a different action name for a broken
    // package.
    const bool broken = mustBeBroken || (player->inventory->HasItem("CourierPackageBroken") && player->localPlayer);
    if (player->localPlayer) {
        if (!broken) {
            gc->audioHandler->Play(player, "DeliverPackage");
            // Paid before deliveriesMade goes up, so the first delivery earns the base amount.
            payForDelivery(player);
        } else {
            gc->audioHandler->Play(player, "Fail");
            receiver->SayDialogue("DeliveryFail2");
        }
        player->courierPackageDamage = 0;
        destroyPackages(player);
    }
    if (gc->serverPlayer) {
        const Ref<ATMMachine> machine = cashMachine();
        if (machine) {
            // Zero means that no time was handed in, so the clock is read here. A nonzero value,
            // such as one measured by a client, is kept.
            if (effectTime == 0) {
                effectTime = timeLeft(player);
            }
            if (!broken) {
                gc->quests->AddBigQuestPoints(player, "DeliverPackage");
            }
            // Raised before the path search starts, so time worked out for the next leg already
            // counts this delivery.
            player->deliveriesMade++;
            logInfo("GetCourierPackage EffectTime: {}", effectTime);
            receiver->pathfindingAI->FindPathDist(machine->tr->position(), player, "AtDeliveryAgent", effectTime,
                                                  broken);
            receiverServed(receiver, machine);
        }
    } else {
        const int left = timeLeft(player);
        player->deliveriesMade++;
        player->objectMult->ObjectAction(receiver->objectNetID,
                                         broken ? "GetCourierPackageBroken" : "GetCourierPackage",
                                         {.extraFloat = static_cast<float>(left)});
    }
    // Reached from both the server and the client branch; a broken package earns no point.
    if (!broken) {
        addCourierPoint(receiver, player);
    }
}

// Turns the measured walk into clock time, restarts the delivery effect with it, and hands out the
// next package. Leftover seconds carry over, so a quick delivery helps the next leg.
void AgentInteractions::FoundCourierPackageDistance(float myDist, Ref<Agent> myDeliveryAgent, bool atATM,
                                                    int effectTime, bool brokenPackage) {
    const Ref<Agent> player = myDeliveryAgent;
    const int made = player->deliveriesMade;
    const float perDistance = brokenPackage ? kTimePerDistanceBroken : kTimePerDistance;
    // Each delivery made shrinks the allowance. For 100 units and two deliveries, 42.5 is divided
    // by 2 and cut to 21; a broken package gives 13.
    int extra = static_cast<int>(perDistance * myDist * 1.0F / (static_cast<float>(made) * 0.5F + 1.0F));
    if (player->statusEffects->hasTrait("MoreTimeForDeliveries") || courierPower(player)) {
        // Works on the already truncated seconds and truncates again, so 21 becomes 27.
        extra = static_cast<int>(static_cast<float>(extra) * kMoreTimeFactor);
    }
    // Applies only while no delivery has been counted. A short walk worth 8 seconds is raised to
    // 10, and a long one worth 42 is held to 30, even after the bonus.
    if (made == 0) {
        extra = clamp(extra, kFirstLegShortest, kFirstLegLongest);
    }
    gc->spawnerMain->SpawnStatusText(player, "SkillPointsUp", std::to_string(extra),
                                     {.extraText1 = "AddMoreTime", .extraText2 = ""});
    logInfo("FoundCourierPackageDistance: {} - {} - {} - {}", myDist, made, extra, effectTime);
    player->statusEffects->AddStatusEffect(
        "DeliverPackage", {.showText = false, .dontPrevent = true, .specificTime = effectTime + extra});
    // At the machine the package is given at once, with no new marker. Otherwise the machine must
    // still stand before the package and its marker are provided.
    if (atATM) {
        givePackage(player);
        return;
    }
    const Ref<ATMMachine> machine = cashMachine();
    if (!machine || machine->destroyed()) {
        return;
    }
    givePackage(player);
    machine->SpawnNewMapMarker();
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->RpcCreateBigQuestMarker(machine->objectNetID, "Courier", false);
    }
}

void AgentInteractions::DeliverPackageBroken(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    // Feedback comes before the forwarding test, so a client sees the marker vanish and hears the
    // failure without waiting for the server.
    if (interactingAgent->localPlayer) {
        if (agent->nonQuestObjectMarker) {
            agent->nonQuestObjectMarker->DestroyMe();
        }
        agent->SayDialogue("DeliveryFail2");
        gc->audioHandler->Play(interactingAgent, "Fail");
    }
    if (deals::forwardedToServer(agent, interactingAgent, "DeliverPackageBroken")) {
        return;
    }
    // Ends the delivery clock for every player in the list who has one, not only for the player
    // who brought the package.
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player && player->statusEffects->hasStatusEffect("DeliverPackage")) {
            player->statusEffects->RemoveStatusEffect("DeliverPackage");
        }
    }
}

}  // namespace gorvanth
