// The courier's job at the cash machine: choosing each recipient, handing packages in, and ending the chain.
#include "agents/agent.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "audio/sound_helper.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "hud/quests/quest_marker.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "quests/quests.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/machines/machine_common.h"

namespace gorvanth {
namespace {

constexpr int kDeliveries = 6;
constexpr int kMoreDeliveries = 10;
// Distances a recipient must exceed, tried from the farthest down. A nearer band is tried only if
// the one before found nobody, and the last rejects nothing but an exact overlap.
constexpr float kSearchBands[] = {25, 20, 15, 0};
constexpr int kFirstDeliveryBands = 4;
// Later deliveries stop after the band of 15, so those recipients stand more than 15 from the
// machine.
constexpr int kLaterBands = 3;
constexpr int kBasePay = 5;
constexpr int kPayPerDelivery = 2;

constexpr std::string_view kRecipientChunks[] = {"Apartments", "House",           "OfficeBuilding", "HouseUptown",
                                                 "Cabin",      "MilitaryOutpost", "Farm",           "Cave"};
constexpr std::string_view kRecipientNames[] = {"Shopkeeper", "DrugDealer", "Clerk", "Bartender"};

bool superCourier(Ref<Agent> player) {
    return player->agentName() == "Courier" && player->oma->superSpecialAbility();
}

int deliveryLimit(Ref<Agent> player) {
    // The trait and the super ability lead to the same limit, so having both adds nothing.
    return player->statusEffects->hasTrait("MoreDeliveries") || superCourier(player) ? kMoreDeliveries : kDeliveries;
}

int payFor(Ref<Agent> player) {
    // Counts the deliveries made before this one: the first pays 5 and the fourth 5 + 2 * 3 = 11.
    // The trait or the super ability doubles that to 22, and both together still double it once.
    const int pay = kBasePay + kPayPerDelivery * player->deliveriesMade;
    return player->statusEffects->hasTrait("MoreMoneyFromDeliveries") || superCourier(player) ? pay * 2 : pay;
}

bool holdsPackage(Ref<Agent> agent, bool broken) {
    return agent->inventory->HasItem(broken ? "CourierPackageBroken" : "CourierPackage");
}

bool listed(std::string_view value, std::span<const std::string_view> list) {
    return std::ranges::find(list, value) != list.end();
}

bool candidate(const Agent& agent, Ref<Agent> player, const ATMMachine& atm, float band, bool firstDelivery) {
    // Without a starting chunk the kind is empty and matches no listed chunk, so such an agent can
    // qualify only by name and, below, only with an owner.
    const std::string chunkKind = agent.hasStartingChunkReal ? agent.startingChunkRealDescription() : "";
    if (!(listed(chunkKind, kRecipientChunks) || listed(agent.agentName(), kRecipientNames))) {
        return false;
    }
    if (!agent.hasStartingChunkReal && agent.ownerID == 0) {
        return false;
    }
    if (oneOf(chunkKind, {"DeportationCenter", "ConfiscationCenter"}) || agent.defaultGoalCode == goalType::WanderFar) {
        return false;
    }
    const Vec2 here = agent.tr->position().xy();
    // The distance to the player counts only on the first delivery; the distance to the machine
    // counts on all of them.
    if ((firstDelivery && distance(here, player->tr->position().xy()) <= band) ||
        distance(here, atm.tr->position().xy()) <= band) {
        return false;
    }
    if ((agent.startingChunk() == 0 && agent.ownerID == 0) || agent.oma->modProtectsProperty() == 1 ||
        agent.prisoner != 0 || agent.isBigQuestObject || agent.dead()) {
        return false;
    }
    const relStatus relation = agent.relationships->GetRelCode(player);
    if (relation == relStatus::Annoyed || relation == relStatus::Hostile) {
        return false;
    }
    // An agent marked as an earlier recipient is passed over until EndDelivery clears the mark.
    // Agents tied to a quest are left out as well.
    return !agent.oma->previouslyHadCourierPackage() && !agent.statusEffects->hasTrait("CantSpeakEnglish") &&
           !agent.questGiverQuest && !agent.questEnderQuest && !agent.rescueForQuest && !agent.killForQuest;
}

bool buyingSoundPlays() {
    // Lets the caller skip its refusal sound while a purchase sound still has a helper in the
    // list.
    for (const Ref<SoundHelper>& helper : gc->soundHelperList) {
        if (helper && helper->clipName == "BuyItem") {
            return true;
        }
    }
    return false;
}

void releaseMarker(Ref<PlayfieldObject> thing) {
    if (thing->nonQuestObjectMarker) {
        thing->nonQuestObjectMarker->DestroyMe();
        // Clearing the reference makes a second call for the same thing do nothing.
        thing->nonQuestObjectMarker = {};
    }
}

void addCourierSkinPoint() {
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->CmdHandleAddQuest("Courier", gc->sessionDataBig->curLevel, 1, "videz");
    } else {
        SkinQuests::Instance()->AddSkinQuestPoint("Courier", gc->sessionDataBig->curLevel, 1, "videz", 0);
    }
}

}  // namespace

// Picks a random recipient, or returns null if there is no player, the limit is reached, a package
// is already out or nobody qualifies. On the host the chosen agent is marked as well. A client
// sends a request that does not name its choice, so its result shows that somebody was found, not
// whom the host will pick.
Ref<Agent> ATMMachine::FindDeliveryAgent(Ref<Agent> player, bool doTalk, bool brokenPackage) {
    if (!player) {
        return {};
    }
    if (player->deliveriesMade >= deliveryLimit(player)) {
        player->SayDialogue("DeliveriesDone");
        if (doTalk) {
            gc->audioHandler->Play(player, "CantDo");
        }
        return {};
    }
    List<Ref<Agent>> candidates;
    bool recipientExists = false;
    // On a level with a mayor the search is skipped, and the player hears that nobody needs a
    // delivery.
    if (!gc->loadLevel->LevelContainsMayor()) {
        const bool firstDelivery = player->deliveriesMade == 0;
        const int bands = firstDelivery ? kFirstDeliveryBands : kLaterBands;
        for (int band = 0; band < bands && candidates.empty(); ++band) {
            for (const Ref<Agent>& agent : gc->agentList) {
                // Only one package may be out at a time. A holder found here overrides any
                // candidates gathered before it, and since the first band goes through the list
                // until it meets one, a holder can't be missed.
                if (agent->oma->hasCourierPackage()) {
                    recipientExists = true;
                    break;
                }
                if (candidate(*agent, player, *this, kSearchBands[band], firstDelivery)) {
                    candidates.add(agent);
                }
            }
        }
    }
    if (recipientExists) {
        if (player->localPlayer) {
            gc->audioHandler->Play(player, "CantDo");
            // The wording depends on whether this player has the delivery effect or somebody else
            // is on the job.
            const bool delivering = player->statusEffects->hasStatusEffect("DeliverPackage");
            player->SayDialogue(delivering ? "SomeoneHasPackage" : "OtherPlayerDelivering");
        }
        return {};
    }
    if (candidates.empty()) {
        if (!buyingSoundPlays()) {
            gc->audioHandler->Play(player, "CantDo");
        }
        player->SayDialogue("NoDeliveryNoAgentsNeed");
        return {};
    }
    const Ref<Agent> chosen = candidates[rng::range(0, candidates.size())];
    if (gc->serverPlayer) {
        logInfo("Chose Delivery Agent: {}", chosen->agentName());
        chosen->oma->setHasCourierPackage(true);
        chosen->SpawnNewMapMarker();
        player->objectMult->NetworkbigQuestTarget1("x");
        if (gc->multiplayerMode) {
            gc->playerAgent->objectMult->RpcCreateBigQuestMarker(chosen->objectNetID, "Courier", false);
        }
        if (chosen->agentInteractions) {
            chosen->agentInteractions->BecomeFriendlyWithAlliesAllInChunk(chosen, player);
        }
    } else {
        machines::askHost(*this, gc->playerAgent, brokenPackage ? "FindDeliveryAgentBroken" : "FindDeliveryAgent");
    }
    if (player->localPlayer && !brokenPackage) {
        gc->audioHandler->Play(player, "UseDeliveryApp");
    }
    return chosen;
}

// Settles one delivery and tries to start the next. A caller that already knows the outcome passes
// knowResult, so the delivery counts even if the package is not in the inventory. The player's own
// game pays the money, while the host clears the delivery effects and sends the next recipient on.
void ATMMachine::DeliverPackage(Ref<Agent> causerAgent, bool knowResult, bool resultSuccess, int effectTime) {
    if (!causerAgent) {
        return;
    }
    // Either a broken package in the inventory or a reported failure makes the delivery a failed
    // one, which earns no money.
    const bool broken = holdsPackage(causerAgent, true) || (knowResult && !resultSuccess);
    const bool holding = holdsPackage(causerAgent, false) || holdsPackage(causerAgent, true);
    const Ref<Agent> user = interactingAgent ? interactingAgent : causerAgent;
    if (holding || knowResult) {
        const int limit = deliveryLimit(causerAgent);
        if (causerAgent->localPlayer) {
            releaseMarker(this);
            if (!broken) {
                causerAgent->inventory->AddItemOrDrop("Money", payFor(causerAgent));
            }
            causerAgent->courierPackageDamage = 0;
        }
        // Must follow the payment, which counts earlier deliveries, and precede FindDeliveryAgent,
        // which checks the limit. With a limit of 6, the sixth delivery raises the count from 5 to
        // 6, no new recipient is returned and the chain ends. Failed deliveries count too.
        causerAgent->deliveriesMade += 1;
        if (!gc->serverPlayer) {
            // The client reads the time from its own effect and sends it along in extraFloat, so
            // the host can go on from that value.
            for (const Shared<StatusEffect>& effect : causerAgent->statusEffects->StatusEffectList) {
                if (effect->statusEffectName == "DeliverPackage") {
                    effectTime = effect->curTime;
                }
            }
            machines::askHost(*this, causerAgent, broken ? "DeliverPackageSuccessBroken" : "DeliverPackageSuccess",
                              {.extraFloat = static_cast<float>(effectTime)});
            // The search runs before the limit is compared, so at the limit the player still hears
            // its "DeliveriesDone" line.
            const bool goesOn = FindDeliveryAgent(causerAgent, false, broken) && causerAgent->deliveriesMade < limit;
            if (goesOn) {
                gc->audioHandler->Play(user, broken ? "Fail" : "DeliverPackage");
                if (broken) {
                    return;
                }
            } else {
                causerAgent->SayDialogue(broken ? "DeliveryFail" : "DeliverySuccess");
                gc->audioHandler->Play(user, broken ? "Fail" : "DeliverPackage");
                machines::askHost(*this, gc->playerAgent, "EndDelivery");
                if (broken) {
                    return;
                }
            }
        } else {
            Ref<Agent> timedPlayer;
            // Ends the delivery effect for every player who has it, not just the one who
            // delivered. The last such player is remembered for the path request below.
            for (const Ref<Agent>& player : gc->playerAgentList) {
                if (!player->statusEffects->hasStatusEffect("DeliverPackage")) {
                    continue;
                }
                timedPlayer = player;
                for (const Shared<StatusEffect>& effect : player->statusEffects->StatusEffectList) {
                    // A time that came with the call wins; only a zero is filled in from the
                    // effect.
                    if (effectTime == 0 && effect->statusEffectName == "DeliverPackage") {
                        effectTime = effect->curTime;
                    }
                }
                // Comes after the loop over the effect list, because removing an entry during that
                // loop would change the list being walked.
                player->statusEffects->RemoveStatusEffect("DeliverPackage", {.showText = false});
            }
            if (!broken) {
                gc->quests->AddBigQuestPoints(causerAgent, "DeliverPackage");
            }
            const Ref<Agent> next = FindDeliveryAgent(causerAgent, false, broken);
            if (next && causerAgent->deliveriesMade < limit) {
                if (next->pathfindingAI) {
                    // The effect itself is gone by now, so its time is passed on with the request.
                    // If no player had the effect, the delivering agent takes that place.
                    next->pathfindingAI->FindPathDist(tr->position(), timedPlayer ? timedPlayer : causerAgent, "AtATM",
                                                      effectTime, broken);
                }
                if (user->localPlayer) {
                    gc->audioHandler->Play(user, broken ? "Fail" : "DeliverPackage");
                    if (broken) {
                        return;
                    }
                }
            } else {
                if (user->localPlayer) {
                    causerAgent->SayDialogue(broken ? "DeliveryFail" : "DeliverySuccess");
                    gc->audioHandler->Play(user, broken ? "Fail" : "DeliverPackage");
                }
                // Passing true clears the marks of earlier recipients even when no agent holds a
                // package any more.
                EndDelivery(true);
            }
        }
    }
    if (!broken) {
        addCourierSkinPoint();
    }
}

// Takes the delivery state off the machine and off every agent who still holds a package. It can
// be called when no delivery is running; then only the machine's own state and its map display are
// refreshed.
void ATMMachine::EndDelivery(bool reallyEnded) {
    isBigQuestObject = false;
    setReadyForDelivery(false);
    gc->quests->bigQuestObjectList.remove(Ref<PlayfieldObject>(this));
    releaseMarker(this);
    bool real = reallyEnded;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (!agent->oma->hasCourierPackage()) {
            continue;
        }
        // Finding a package holder proves that a delivery was under way, whatever the caller
        // passed.
        real = true;
        agent->oma->setHasCourierPackage(false);
        agent->oma->setPreviouslyHadCourierPackage(false);
        gc->quests->bigQuestObjectList.remove(Ref<PlayfieldObject>(agent));
        agent->isBigQuestObject = false;
        agent->objectMult->NetworkbigQuestTarget1("x");
        releaseMarker(agent);
        if (agent->questObjectMarker) {
            agent->questObjectMarker->DestroyMe();
        }
        // Redrawn after the flags and markers are cleared, so the map reflects the agent's new
        // state.
        agent->MinimapDisplay();
        if (gc->multiplayerMode) {
            gc->playerAgent->objectMult->RpcRecreateQuestMarker(agent->objectNetID);
        }
    }
    // Earlier recipients become eligible again only when a chain has really ended. Clearing the
    // marks at other times would let the same agent be picked twice in one chain.
    if (real) {
        for (const Ref<Agent>& agent : gc->agentList) {
            agent->oma->setPreviouslyHadCourierPackage(false);
        }
    }
    MinimapDisplay();
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->RpcRecreateQuestMarker(objectNetID);
    }
}

}  // namespace gorvanth
