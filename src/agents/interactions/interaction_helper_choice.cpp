// Which one thing in a player's reach the interact key will use, and which of them shows the highlight.
//
// Candidates replace the choice only when strictly nearer, so the one that entered first keeps a tie. The first
// high-priority object or agent replaces earlier low-priority choices at any distance, and once one has been met the
// low-priority ones are passed over. A mission item counts as lying at the player's feet, and an item that does not
// fit into the inventory is chosen only while nothing better is known.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/interactions/interaction_targets.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Doubles as the starting distance and as a penalty: the distance tests are strict, so an entry
// set to 1000 cannot win on distance even against an empty choice.
constexpr float kNoChoice = 1000;

// Both halves must hold: the other agent is under guard and this agent has the trait. A match
// lifts the other out of low priority and keeps it eligible when dead.
bool bodyguardedFor(const Ref<Agent>& other, const Agent& self) {
    return other->oma->bodyGuarded() && self.statusEffects->hasTrait("Bodyguard");
}

// The shader list has one slot per player, counted from 0, so `isPlayer` must be at least 1.
// `EnterDetails` returns early for lower values.
bool alreadyHighlighted(const Ref<ObjectSprite>& look, const Agent& self) {
    return look->curShader[self.isPlayer - 1] == "Normal";
}

/// One pass of the target choice, with the two flags that the pass carries from entry to entry.
struct TargetChoice {
    InteractionHelper& helper;
    Agent& self;
    // Set as soon as a high-priority entry is classified, before its eligibility is tested. Even
    // one that is then turned down shuts out the low-priority entries after it.
    bool prioritySeen = false;
    // Marks that an item without a free slot was accepted for want of something better. While it
    // is set, the next object or agent is examined whatever its distance.
    bool fullItemChosen = false;

    void run() {
        // Each pass starts from nothing, so a choice from an earlier pass survives only if it wins
        // again.
        helper.closestObject = {};
        helper.closestItem = {};
        helper.highestDistanceObject = kNoChoice;
        helper.highestDistanceItem = kNoChoice;
        for (int i = 0; i < helper.TriggerList.size(); i++) {
            const Ref<Node> entry = helper.TriggerList[i];
            if (!entry) {
                continue;
            }
            if (reach::isObjectSprite(entry) || reach::isAgentSprite(entry)) {
                examineObjectOrAgent(entry);
            } else if (reach::isItemImage(entry)) {
                guarded("InteractionHelper Error 5", [&] { examineItem(entry); });
            }
        }
    }

    void examineObjectOrAgent(const Ref<Node>& entry) {
        float dist = distance(self.tr->position().xy(), entry->position().xy());
        bool forced = false;
        const bool objectEntry = reach::isObjectSprite(entry);
        Ref<ObjectReal> object;
        Ref<Agent> other;
        if (objectEntry) {
            // For the entry being interacted with, the object stored at the start of the
            // interaction is used instead of a new lookup.
            object = entry == helper.interactionObject && helper.interactionObjectReal ? helper.interactionObjectReal
                                                                                       : reach::objectOf(entry);
            // `dist` goes in by reference and may come back as `kNoChoice`. If the classification
            // does not succeed, the entry is treated as high priority.
            if (!guarded("InteractionHelper Error 8-x ", entry, [&] { classifyObject(entry, object, forced, dist); })) {
                forced = true;
                prioritySeen = true;
            }
        } else {
            other = reach::agentOf(entry);
            guarded("InteractionHelper Error 2", [&] { classifyAgent(other, forced); });
        }
        // Example: a low-priority object at 0.5 is chosen first. The first high-priority one at
        // 1.2 is forced through and replaces it. A second at 1.0 is not forced but wins because
        // 1.0 < 1.2. A low-priority one at 0.3 passes this test and is then refused as ineligible.
        if (!(dist < helper.highestDistanceObject || forced || fullItemChosen)) {
            return;
        }
        bool eligible = false;
        if (objectEntry) {
            if (!object) {
                eligible = true;
            } else {
                guarded("InteractionHelper Error 3", [&] { eligible = objectEligible(entry, object, dist); });
            }
        } else if (!guarded("InteractionHelper Error 4", [&] { eligible = agentEligible(other); })) {
            return;
        }
        if (eligible) {
            // Stores the possibly adjusted distance, so an entry accepted at `kNoChoice` gives way
            // to the next eligible one that is nearer than 1000.
            helper.highestDistanceObject = dist;
            helper.closestObject = entry;
            if (fullItemChosen) {
                helper.closestItem = {};
            }
            fullItemChosen = false;
        }
    }

    /// Whether an object is examined whatever its distance, and whether it is the first of high priority.
    void classifyObject(const Ref<Node>& entry, const Ref<ObjectReal>& object, bool& forced, float& dist) {
        if (!object) {
            // A sprite without its object counts as a thing of high priority.
            forced = true;
            prioritySeen = true;
            return;
        }
        // Once a high-priority entry has been met, later objects are no longer forced and have to
        // win on distance.
        if (prioritySeen || object->lowInteractionPriority) {
            return;
        }
        // Forces the examination without setting `prioritySeen`, so a later entry can still count
        // as the first of high priority. An object that is not interactable is then refused by
        // `objectEligible`.
        if (!object->interactable() || self.mindControlling) {
            forced = true;
        } else if (reach::isCounterOrBars(object)) {
            if (helper.canInteractCounter(entry)) {
                forced = true;
                prioritySeen = true;
            } else {
                // `forced` stays false and 1000 < 1000 fails, so a counter or bars out of use is
                // passed over unless `fullItemChosen` opens the test.
                dist = kNoChoice;
            }
        } else {
            forced = true;
            prioritySeen = true;
        }
    }

    /// Followers and other players come after everyone else; so do the dead, unless they are a guarded client.
    void classifyAgent(const Ref<Agent>& other, bool& forced) {
        const bool guardedClient = bodyguardedFor(other, self);
        // Ghosts, guarded clients and agents with the `GoHere` job keep high priority even when
        // they are players or followers.
        bool low = (other->isPlayer != 0 || other->employer == Ref<Agent>(&self)) && !other->ghost && !guardedClient &&
                   other->jobCode != jobType::GoHere;
        if (other->dead() && !guardedClient) {
            low = true;
        }
        // The result is kept on the other agent itself, where `agentEligible` reads it. It depends
        // on who is choosing, so it has to be rewritten in each pass before that check.
        other->lowInteractionPriority = low;
        if (!prioritySeen) {
            prioritySeen = !low;
            forced = !low;
        }
    }

    bool objectEligible(const Ref<Node>& entry, const Ref<ObjectReal>& object, float& dist) {
        bool eligible = object->interactable() && !object->fire && !object->tempNoInteractions && !self.oma->hidden();
        const Ref<ObjectSprite> look = entry->get<ObjectSprite>();
        // A thing whose renderer is off is only a stopgap: refused when some object is already
        // chosen, otherwise accepted at distance 1000 so that a nearer one replaces it.
        if (look && look->meshRenderer && !look->meshRenderer->enabled()) {
            if (helper.closestObject) {
                eligible = false;
            }
            dist = kNoChoice;
        }
        if ((object->isDoor || object->isWindow) && object->destroyed()) {
            eligible = false;
        }
        if (prioritySeen && object->lowInteractionPriority) {
            eligible = false;
        }
        if (!eligible) {
            return false;
        }
        // A counter leaves the chosen item in place. Clearing the flag below also stops the caller
        // from dropping that item when it accepts the counter.
        if (fullItemChosen && object->objectName() != "Counter") {
            helper.closestItem = {};
        }
        fullItemChosen = false;
        // The current target needs no line of sight, so an interaction is not lost to a blocked
        // view. Doors and counters are exempt as well.
        const bool needsSight = entry != helper.interactionObject && !oneOf(object->objectName(), {"Door", "Counter"});
        return !needsSight || self.movement->HasLOSObject360(object);
    }

    bool agentEligible(const Ref<Agent>& other) {
        if (other->dead() && !bodyguardedFor(other, self)) {
            return false;
        }
        // Sight is waived for the current interaction partner and for ghosts.
        if (other != helper.interactionAgent && !self.movement->HasLOSObject360(other) && !other->ghost) {
            return false;
        }
        return !(prioritySeen && other->lowInteractionPriority);
    }

    void examineItem(const Ref<Node>& entry) {
        const Ref<Item> item =
            entry == helper.interactionObject && helper.interactionItem ? helper.interactionItem : reach::itemOf(entry);
        // A mission item gets distance 0, which beats every positive distance. A second one fails
        // 0 < 0, so the first to enter keeps the choice.
        const float d = self.inventory->QuestItemCheck(item->itemName())
                            ? 0
                            : distance(self.tr->position().xy(), item->tr->position().xy());
        // Items compete against their own best distance, separate from that of objects and agents.
        if (!(d < helper.highestDistanceItem) || !item->interactable() || item->invItem->itemType == "NonItem") {
            return;
        }
        const bool inSight = item == helper.interactionItem || self.movement->HasLOSItemInteract(item);
        if (self.inventory->hasEmptySlotForItem(item->invItem)) {
            fullItemChosen = false;
        } else if (!prioritySeen && !helper.closestItem) {
            // Reached only when the item has no slot, no high-priority entry has been met and no
            // item is chosen yet. The flag lets a later object or agent take over.
            fullItemChosen = true;
        } else {
            return;
        }
        // An item out of sight leaves both the chosen item and the best distance as they were.
        if (inSight) {
            helper.highestDistanceItem = d;
            helper.closestItem = entry;
        }
    }
};

/// Gives the chosen thing the highlight for this player and takes it from everything else in reach.
struct HighlightSweep {
    InteractionHelper& helper;
    Agent& self;

    void run() {
        for (int i = 0; i < helper.TriggerList.size(); i++) {
            const Ref<Node> entry = helper.TriggerList[i];
            if (!entry) {
                continue;
            }
            // The chosen item comes first: while there is one, `sweepOther` gives no object or
            // agent the highlight.
            if (entry == helper.closestItem) {
                guarded("InteractionHelper Error 6", [&] { highlightItem(entry); });
            } else {
                sweepOther(entry);
            }
        }
    }

    void highlightItem(const Ref<Node>& entry) {
        // During an interaction with an item, that item carries the highlight in place of the
        // entry, and only for a local player.
        if (const Ref<Item> item = helper.interactionItem) {
            if (self.localPlayer && !item->cantPickUp() && !alreadyHighlighted(item->objectSprite, self)) {
                highlight(item->objectSprite);
                helper.highlightedObject = item->node();
            }
            return;
        }
        const Ref<Item> item = reach::itemOf(entry);
        if (item && item->cantPickUp()) {
            return;
        }
        highlight(entry->get<ObjectSprite>());
        helper.highlightedObject = entry;
    }

    void highlight(const Ref<ObjectSprite>& look) const {
        // In a cinematic no highlight is drawn, yet the callers still record `highlightedObject`.
        if (!gc->cinematic) {
            look->SetHighlight("Normal", Ref<Agent>(&self));
        }
    }

    Ref<PlayfieldObject> targetOf(const Ref<Node>& entry) const {
        // While an interaction runs, its target stands in for whichever entry is being swept,
        // tried in the order agent, object, item. Without one, the entry's own thing is used.
        if (helper.interactionObject) {
            if (helper.interactionAgent) {
                return helper.interactionAgent;
            }
            if (helper.interactionObjectReal) {
                return helper.interactionObjectReal;
            }
            if (helper.interactionItem) {
                return helper.interactionItem;
            }
        }
        return reach::thingOf(entry);
    }

    void sweepOther(const Ref<Node>& entry) {
        Ref<PlayfieldObject> target;
        guarded("InteractionHelper Error 8-1 ", entry, [&] { target = targetOf(entry); });
        if (!target) {
            return;
        }
        bool passes = true;
        if (reach::isAgentSprite(entry)) {
            guarded("InteractionHelper Error 7", [&] {
                const Ref<Agent> other = helper.interactionAgent ? helper.interactionAgent : reach::agentOf(entry);
                passes = helper.mayHighlightAgent(other);
            });
        }
        // Whatever does not end in a shown highlight here falls through to the switch-off below,
        // including a chosen entry that `tryHighlight` turns down.
        if (passes && entry == helper.closestObject && !helper.closestItem && tryHighlight(entry, target)) {
            return;
        }
        guarded("InteractionHelper Error 9", [&] {
            if (target->interactable()) {
                target->objectSprite->SetHighlight("Off", Ref<Agent>(&self));
            }
        });
    }

    /// Whether the chosen entry keeps or gets the highlight.
    bool tryHighlight(const Ref<Node>& entry, const Ref<PlayfieldObject>& target) {
        bool counterOk = true;
        guarded("InteractionHelper Error 8-2 ", entry, [&] {
            const Ref<ObjectReal> object = target->playfieldObjectReal;
            counterOk = !reach::isCounterOrBars(object) || helper.canInteractCounter(entry);
        });
        if (!counterOk) {
            return false;
        }
        bool playerOk = true;
        guarded("InteractionHelper Error 8-3 ", entry, [&] {
            const Ref<Agent> other = target->playfieldObjectAgent;
            // With several players in the game, another player's agent does not get the highlight
            // unless it is a ghost.
            const bool severalPlayers = gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
            playerOk = !(severalPlayers && other && other->isPlayer != 0 && !other->ghost);
        });
        if (!playerOk || !self.localPlayer) {
            return false;
        }
        bool shown = false;
        guarded("InteractionHelper Error 8-4 ", entry, [&] {
            // A thing that is already in use, or that has a commander, is not offered to this
            // player.
            if (!target->interactable() || target->tempNoInteractions || target->interactingAgent ||
                target->commander || target->someoneInteracting()) {
                return;
            }
            // Set before the shader check, so a thing already lit counts as shown and the caller
            // does not switch it off.
            shown = true;
            if (!alreadyHighlighted(target->objectSprite, self)) {
                highlight(target->objectSprite);
                helper.highlightedObject = target->node();
            }
        });
        return shown;
    }
};

}  // namespace

void InteractionHelper::EnterDetails(Ref<Collider> other) {
    // The entry is recorded before the checks below, so a dead or frozen player still keeps track
    // of what is in reach. Returning early leaves the last choice and highlight untouched.
    EnterRange(other->node());
    const Agent& self = *agent;
    if (self.isPlayer < 1 || self.dead() || TriggerList.empty() || self.ghost || self.chargingForward || self.frozen ||
        self.disappeared() || self.challengedToFight != 0 || !gc->loadComplete) {
        return;
    }
    // The choice has to be complete before the sweep, which reads `closestItem` and
    // `closestObject` to decide what to light and what to switch off.
    TargetChoice{.helper = *this, .self = *agent}.run();
    HighlightSweep{.helper = *this, .self = *agent}.run();
}

}  // namespace gorvanth
