// How much an item heals, healing shared with followers, what putting armour on and off does, and filling the water
// pistol.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item_functions.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

/// Followers share a healing item only this close to their employer, in world units: sixteen tiles.
constexpr float kFollowerHealRange = Consts::partyBenefitDistance;

// One matching category is enough, and an item in two of them still gets a single cut per
// challenge.
bool healsAsFoodOrDrink(const InvItem& item) {
    return item.Categories.contains("Health") || item.Categories.contains("Food") ||
           item.Categories.contains("Alcohol");
}

using StatSetter = void (Agent::*)(int value, bool doOnline);

// Pointers to members let one loop read the item's field, read the wearer's running total and call
// the matching setter.
struct WornModifier {
    int ItemFields::* itemMod;
    int Agent::* statMod;
    StatSetter set;
};

// Putting on and taking off both walk this table, so a stat listed here is added and taken back by
// the same amount.
constexpr WornModifier kWornModifiers[] = {
    {&ItemFields::speedMod, &Agent::speedStatMod, &Agent::SetSpeed},
    {&ItemFields::enduranceMod, &Agent::enduranceStatMod, &Agent::SetEndurance},
    {&ItemFields::accuracyMod, &Agent::accuracyStatMod, &Agent::SetAccuracy},
    {&ItemFields::strengthMod, &Agent::strengthStatMod, &Agent::SetStrength},
};

/// Only raises count: a modifier of zero or less changes nothing, on and off.
void applyModifiers(const InvItem& item, Agent& wearer, int sign) {
    for (const WornModifier& modifier : kWornModifiers) {
        // The setter receives the new total, not the difference. With a stat modifier of 1 and an
        // item modifier of 2, putting on passes 3; taking off at 3 passes 1.
        const int amount = item.*modifier.itemMod;
        if (amount > 0) {
            (wearer.*modifier.set)(wearer.*modifier.statMod + sign * amount, false);
        }
    }
}

/// The slave helmet goes off when taken from a slave: it kills the wearer, and the owner takes the blame.
void explodeSlaveHelmet(Shared<InvItem> helmet, Ref<Agent> wearer) {
    // Read while the owner list is still filled, because ClearSlaveOwners runs near the end. A
    // wearer without owners gives an empty reference, which the tests below treat as nobody to
    // blame.
    const Ref<Agent> firstOwner = wearer->slaveOwners.empty() ? Ref<Agent>() : wearer->slaveOwners.first();
    wearer->DestroySlaveHelmetRemote(helmet->tiedToItemCode);
    wearer->inventory->DestroyItem(helmet);
    logInfo(fmt::format("Slave Helmet Explosion 2: {}{}", describe(wearer),
                        firstOwner ? " - " + describe(firstOwner) : std::string()));

    // The flag drops the blame, yet the first owner is still named in the log and passed as
    // realSource when the wearer was already dead.
    const Ref<Agent> blamed = wearer->destroySlaveHelmetNoCauser ? Ref<Agent>() : firstOwner;
    // Kept before the health change below, which can alter what dead() answers.
    const bool wasDead = wearer->dead();
    Ref<Agent> source = blamed;
    // A wearer who was already dead and last hit by someone else gives the explosion no source.
    // This must be tested before lastHitByAgent is overwritten below.
    if (wasDead && blamed && !(wearer->lastHitByAgent == blamed)) {
        source = {};
    }
    // Set before the health change, so that code reacting to the death finds the blamed owner
    // already in place.
    if (blamed) {
        wearer->lastHitByAgent = blamed;
        wearer->justHitByAgent2 = blamed;
        wearer->deathKiller = blamed->agentName();
    }
    const bool big =
        blamed && (blamed->statusEffects->hasTrait("BiggerSlaveHelmetExplosions") ||
                   (blamed->agentName() == "Slavemaster" && blamed->oma && blamed->oma->superSpecialAbility()));
    const std::string type = big ? "Big" : "Normal";
    wearer->zombieWhenDead = false;
    if (wasDead) {
        gc->spawnerMain->SpawnExplosion(source, wearer->tr->position(), type,
                                        {.immediateHit = big, .mustSpawnOnClients = true, .realSource = firstOwner});
    } else {
        // Takes off exactly what is left: at 30 health the change is -30.
        wearer->statusEffects->ChangeHealth(-wearer->health);
        gc->spawnerMain->SpawnExplosion(source, wearer->tr->position(), type,
                                        {.immediateHit = true, .mustSpawnOnClients = true});
        // An invincible wearer may outlive the blast, so relations are settled instead. The wearer
        // comes to hate a player owner; any other owner hates the wearer, who turns neutral
        // towards that owner. FreeSlave waits until the loop over the owners has ended.
        if (wearer->statusEffects->hasTrait("Invincible")) {
            for (const Ref<Agent> owner : wearer->slaveOwners) {
                if (owner->isPlayer != 0) {
                    wearer->relationships->SetRel(owner, "Hateful");
                    wearer->relationships->SetRelHate(owner, Consts::defaultHate);
                } else {
                    gc->spawnerMain->SpawnDanger(owner, "Targeted", "Huge", wearer);
                    owner->relationships->SetRel(wearer, "Hateful");
                    owner->relationships->SetRelHate(wearer, Consts::defaultHate);
                    wearer->relationships->SetRel(owner, "Neutral");
                }
            }
            wearer->agentInteractions->FreeSlave(wearer);
        }
    }
    if (wearer->isPlayer != 0 && wearer->localPlayer) {
        wearer->mainGUI->HideInventory();
    }
    wearer->ClearSlaveOwners();
    if (gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->ChangeSlaveOwners(wearer);
    }
}

}  // namespace

// Works in float and truncates once at the end, so fractions survive between steps. A food worth
// 10 with a MiniFridge and both challenges goes 12, 6, 2.4 and returns 2.
int ItemFunctions::DetermineHealthChange(Shared<InvItem> item, Ref<Agent> agent) {
    float health = static_cast<float>(item->healthChange);
    if (item->invItemName == "Banana") {
        // The stronger trait is tested first and the two do not multiply: an agent with both gets
        // 4 times the amount, not 8.
        if (agent->statusEffects->hasTrait("BananaLover2")) {
            health *= 4;
        } else if (agent->statusEffects->hasTrait("BananaLover")) {
            health *= 2;
        }
    }
    if (item->Categories.contains("Food") && agent->inventory->HasItem("MiniFridge")) {
        health *= 1.2f;
    }
    if (gc->hasChallenge("LowHealth") && healsAsFoodOrDrink(*item)) {
        health *= 0.5f;
    }
    // Stacks with the LowHealth cut: 20 becomes 10 and then 4.
    if (gc->hasChallenge("DoctorsMoreImportant") && healsAsFoodOrDrink(*item)) {
        health /= 2.5f;
    }
    return static_cast<int>(health);
}

void ItemFunctions::GiveFollowersHealth(Ref<Agent> agent, int healthNum) {
    // Anywhere but on the server the request is handed over and nothing is healed here, so
    // followers are not healed twice.
    if (!gc->serverPlayer) {
        agent->objectMult->CmdGiveFollowersHealth(healthNum);
        return;
    }
    const bool fullShare = agent->statusEffects->hasTrait("HealthItemsGiveFollowersExtraHealth2");
    for (const Ref<Agent> follower : gc->agentList) {
        if (follower && follower->employer == agent && !follower->dead() &&
            distance(follower->tr->position(), agent->tr->position()) < kFollowerHealRange) {
            // The half share is an integer division: 15 gives each follower 7, and 1 gives 0.
            follower->statusEffects->ChangeHealth(static_cast<float>(fullShare ? healthNum : healthNum / 2));
        }
    }
}

void ItemFunctions::EquipArmor(Shared<InvItem> item, Ref<Agent> agent) {
    // The contents of a piece of armour are names of status effects, and UnequipArmor reads the
    // same list to take them off.
    for (const std::string& effect : item->contents) {
        agent->statusEffects->AddStatusEffect(effect, {.showText = false, .dontPrevent = true});
    }
    applyModifiers(*item, *agent, 1);
}

void ItemFunctions::UnequipArmor(Shared<InvItem> item, Ref<Agent> agent) {
    // After the explosion the method carries on, so the helmet's effects and modifiers are still
    // removed. The item parameter keeps the helmet alive although it has been destroyed in the
    // inventory.
    if (item->invItemName == "SlaveHelmet" && !agent->slaveOwners.empty() && !agent->wasPossessing) {
        explodeSlaveHelmet(item, agent);
    }
    const Ref<InvDatabase> inventory = agent->inventory;
    // Body armour is compared with the head piece and the head piece with body armour; anything
    // else has no counterpart and loses all its effects.
    const Shared<InvItem> otherPiece = item->isArmor       ? inventory->equippedArmorHead
                                       : item->isArmorHead ? inventory->equippedArmor
                                                           : Shared<InvItem>();
    for (const std::string& effect : item->contents) {
        // An effect that the other worn piece also gives must stay. If both list the same effect,
        // taking one off leaves it in place until the second goes.
        if (otherPiece && otherPiece != item && otherPiece->contents.contains(effect)) {
            continue;
        }
        agent->statusEffects->RemoveStatusEffect(effect, {.showText = false});
    }
    // No check against the other piece is needed here, because each piece added its own amount to
    // the totals.
    applyModifiers(*item, *agent, -1);
}

void ItemFunctions::AddToWaterPistol(Shared<InvItem> myItem, Ref<Agent> agent, std::string myStatusEffect,
                                     bool identifiedContents, bool filledExternally) {
    myItem->contents.add(myStatusEffect);
    myItem->identifiedContents = identifiedContents;
    myItem->isWeapon = true;
    myItem->itemType = "WeaponProjectile";
    // The count is set, not added to: a pistol with 2 shots left goes to 5, not 7.
    myItem->invItemCount = 5;
    if (filledExternally) {
        gc->spawnerMain->SpawnStatusText(agent, "ItemPickup", myStatusEffect,
                                         {.textDB = "WaterPistol", .extraText1 = "ItemPickUpCocktailIdentified"});
        agent->mainGUI->invInterface->DirtySlots();
    }
}

}  // namespace gorvanth
