// Picking a world item up: the add to the agent's inventory, the full response, the failsafe list of another peer's
// player, theft and treasure, and the owners' check.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/body/state_indicator.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "camera/particle_effect.h"
#include "core/coroutine_runner_singleton.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "items/item_hitbox_stay.h"
#include "items/new_item_mark.h"
#include "level/spawner_main.h"
#include "net/network_identity.h"
#include "net/network_transform.h"
#include "net/object_mult.h"
#include "net/object_mult_item.h"
#include "progression/skill_points.h"
#include "progression/stats.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "weapons/fire.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr int kCashMachineMoney = 888;

}  // namespace

void Item::Interact(Ref<Agent> agent) {
    if (!node()->activeInHierarchy()) {
        return;
    }
    // The base class reacts to the interaction first, even when the tests below then refuse the
    // pickup.
    PlayfieldObject::Interact(agent);
    if (cantPickUp() || !invItem || invItem->itemType == "NonItem" || airborne()) {
        return;
    }
    // Held by its own reference, so the record stays usable for the sound and the tool bar after
    // DestroyMe has taken the world item away.
    const Shared<InvItem> record = invItem;
    const Ref<InvDatabase> inventory = agent->inventory;
    const bool remote = agent->isPlayer != 0 && !agent->localPlayer;
    const bool added = inventory->AddItemAtEmptySlot(record, true, false);
    // A full inventory counts as a failure except for another peer's player on the server, where
    // the pickup carries on as if the add had worked. A failed add on a client for such a player
    // goes to the failsafe list below.
    const bool failed = !added && !(gc->serverPlayer && remote);
    logInfo("Attempted Add Item: {} - {} - {}", record->invItemName, failed, inventory->HasItem(record->invItemName));
    // Local players and non-player agents end here. The item stays in the world, and clearing the
    // interaction leaves it free to be used again.
    if (failed && !remote) {
        inventory->PlayerFullResponse(agent);
        interactingAgent = {};
        setSomeoneInteracting(false);
        return;
    }
    if (failed) {
        logError("Added item to failsafe list: {}", record->invItemName);
        inventory->failsafeItemList.add(record);
        if (agent->objectMult) {
            agent->objectMult->AddItem(record, 0);
        }
    }
    record->agent = agent;
    record->database = inventory;
    if (gc->serverPlayer) {
        record->ShowPickingUpText(agent);
    }
    if (agent->localPlayer && agent->isPlayer >= 1) {
        // isPlayer counts from 1 and the array from 0, so player 1 clears entry 0.
        gc->playerControl->pressedInteractTime[agent->isPlayer - 1] = 0;
    }
    creditTaking(agent, record);
    pickingUp = true;
    const bool cashMachineMoney = startingOwner == kCashMachineMoney;
    // An item without a starting owner is nobody's loss. AboveTheLaw excuses only the items marked
    // with kCashMachineMoney, while NoStealPenalty excuses them all.
    if (startingOwner != 0 && (!cashMachineMoney || !agent->statusEffects->hasStatusEffect("AboveTheLaw")) &&
        !agent->statusEffects->hasTrait("NoStealPenalty")) {
        gc->OwnCheck(agent, node(), "Normal", 0);
    }
    // Comes after the owners' check, which still needs this item's node.
    DestroyMe(true);
    inventory->PlayPickupSound(agent, record);
    if (gc->phoneVersion && record->ShouldAutoToolBar()) {
        inventory->FakeCheckToolBar(record->invItemName);
    }
}

void Item::creditTaking(const Ref<Agent>& agent, const Shared<InvItem>& record) {
    // Taking it is no theft for this agent, so both marks are wiped and a later pickup of the same
    // record by anyone earns nothing.
    if (!record->CanSteal(agent)) {
        record->stealable = false;
        record->treasureVal = 0;
        return;
    }
    // A value of 5 gives 5 FindTreasure points and then drops to 1. With 1, neither branch applies
    // on the next pickup, so a treasure pays once. Quest items give no points but still count in
    // the statistic.
    if (record->treasureVal >= 2) {
        if (!record->questItem && agent->skillPoints) {
            agent->skillPoints->AddPoints("FindTreasure", record->treasureVal);
            agent->skillPoints->RemoveTreasureVal(record->treasureVal);
        }
        record->treasureVal = 1;
        record->stealable = false;
        gc->stats->AddToStat(agent, "StoleItems", 1);
    } else if (record->treasureVal == 0 && record->stealable) {
        // Cleared at the first theft, so dropping the item and taking it again is not rewarded.
        record->stealable = false;
        if (!record->questItem && agent->skillPoints) {
            agent->skillPoints->AddPoints(record->StealFromInnocent(agent) ? "StealPointsNegative" : "StealPoints", 1);
        }
        gc->stats->AddToStat(agent, "StoleItems", 1);
    }
}

void Item::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                        Ref<PlayfieldObject> extraObject) {
    PlayfieldObject::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (myAction == "FireworksFire") {
        // Unpacks what FireworksFire sent from the server: the angle as text, the bullet number as
        // a float and the owner as the extra object. Text that is not a number gives angle 0.
        const float rotation = parseFloat(extraString).value_or(0);
        FireworksFire(toInt(extraFloat), rotation, extraObject.as<Agent>());
    }
}

}  // namespace gorvanth
