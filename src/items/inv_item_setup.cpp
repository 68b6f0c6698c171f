// Filling a record from the catalogue by its name, and returning it to blank.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/inv_item_catalogue.h"
#include "items/syringe_reference.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

/// Network ids that a client makes up for its own records lie in this range.
constexpr int kClientNetIdMin = 10000;
constexpr int kClientNetIdEnd = 100000;

using FlagField = bool ItemFields::*;

// Ties one bit of a row to the field it writes. The value is false for the bits that switch off a
// field which starts on.
struct FlagSwitch {
    ItemFlags flag;
    FlagField field;
    bool value = true;
};

// The only link between the bits and the fields: a flag without a line here can be set in a row
// and still changes nothing.
constexpr FlagSwitch kFlagSwitches[] = {
    {item_flags::stackable, &ItemFields::stackable},
    {item_flags::stackableContents, &ItemFields::stackableContents},
    {item_flags::canRepeatInShop, &ItemFields::canRepeatInShop},
    {item_flags::nonStackableInShop, &ItemFields::nonStackableInShop},
    {item_flags::specialDamage, &ItemFields::specialDamage},
    {item_flags::incendiaryDamage, &ItemFields::incendiaryDamage},
    {item_flags::throwExtraDist, &ItemFields::throwExtraDist},
    {item_flags::meleeNoHit, &ItemFields::meleeNoHit},
    {item_flags::nonLethal, &ItemFields::nonLethal},
    {item_flags::rapidFire, &ItemFields::rapidFire},
    {item_flags::shortRangeProjectile, &ItemFields::shortRangeProjectile},
    {item_flags::longerRapidFire, &ItemFields::longerRapidFire},
    {item_flags::noRefills, &ItemFields::noRefills},
    {item_flags::cantStoreInATMMachine, &ItemFields::cantStoreInATMMachine},
    {item_flags::goesInToolbar, &ItemFields::goesInToolbar},
    {item_flags::cantBeCloned, &ItemFields::cantBeCloned},
    {item_flags::dontAutomaticallySelect, &ItemFields::dontAutomaticallySelect},
    {item_flags::thiefCantSteal, &ItemFields::thiefCantSteal},
    {item_flags::dontSelectNPC, &ItemFields::dontSelectNPC},
    {item_flags::isWeapon, &ItemFields::isWeapon},
    {item_flags::isArmor, &ItemFields::isArmor},
    {item_flags::isArmorHead, &ItemFields::isArmorHead},
    {item_flags::questItem, &ItemFields::questItem},
    {item_flags::questItemCanBuy, &ItemFields::questItemCanBuy},
    {item_flags::permanentHeadPiece, &ItemFields::permanentHeadPiece},
    {item_flags::cantShowHair, &ItemFields::cantShowHair},
    {item_flags::cantShowHairAtAll, &ItemFields::cantShowHairAtAll},
    {item_flags::destroyAtLevelEnd, &ItemFields::destroyAtLevelEnd},
    {item_flags::specialMeleeTexture, &ItemFields::specialMeleeTexture},
    {item_flags::noSoundOnAgentHit, &ItemFields::noSoundOnAgentHit},
    {item_flags::weaponToBeLoaded, &ItemFields::weaponToBeLoaded},
    {item_flags::reactOnTouch, &ItemFields::reactOnTouch},
    {item_flags::noShadow, &ItemFields::noShadow},
    {item_flags::canCatchFire, &ItemFields::canCatchFire},
    {item_flags::hasCharges, &ItemFields::hasCharges},
    {item_flags::canBeUsedOnDoor, &ItemFields::canBeUsedOnDoor},
    {item_flags::canBeUsedOnWindow, &ItemFields::canBeUsedOnWindow},
    {item_flags::canBeUsedOnSafe, &ItemFields::canBeUsedOnSafe},
    {item_flags::canBeUsedOnComputer, &ItemFields::canBeUsedOnComputer},
    {item_flags::isKey, &ItemFields::isKey},
    {item_flags::isSafeCombination, &ItemFields::isSafeCombination},
    {item_flags::notInLoadoutMachine, &ItemFields::notInLoadoutMachine},
    {item_flags::noCountText, &ItemFields::noCountText},
    {item_flags::doesNoDamage, &ItemFields::doesNoDamage},
    {item_flags::cantDrop, &ItemFields::cantDrop},
    {item_flags::characterExclusive, &ItemFields::characterExclusive},
    {item_flags::equipped, &ItemFields::equipped},
    {item_flags::dontFlash, &ItemFields::dontFlash},
    {item_flags::noSpill, &ItemFields::doSpill, false},
    {item_flags::noStartingOwner, &ItemFields::canHaveStartingOwner, false},
};

// The rows point into the catalogue tables and copy nothing, so the tables must live as long as
// the index. The separate list of names keeps the order of the tables.
struct CatalogueIndex {
    Map<std::string, CatalogueRow> rows;
    List<std::string> names;
};

const CatalogueIndex& catalogueIndex() {
    // Built on the first call and kept, so later lookups share one index.
    static const CatalogueIndex index = [] {
        CatalogueIndex built;
        // Each span is copied, but its elements are not, so the addresses taken below point at the
        // tables themselves and stay valid after the loop.
        for (const auto groups : {weaponGroups(), wornAndConsumedGroups(), toolAndOtherGroups()}) {
            for (const ItemGroup& group : groups) {
                for (const ItemEntry& entry : group.entries) {
                    std::string name(entry.name);
                    // Two rows of one name stop the build with an error, since otherwise one of
                    // them would be hidden without notice.
                    if (!built.rows.add(name, {&group, &entry})) {
                        fail(fmt::format("the item catalogue has two entries for \"{}\"", name));
                    }
                    // Moved only now, because the map entry and the error text above need the name
                    // first.
                    built.names.add(std::move(name));
                }
            }
        }
        return built;
    }();
    return index;
}

// The third argument is the value that means not given, so a row cannot ask for exactly that
// value: a count of 1 in a row leaves initCount as it was.
void setIfGiven(int& field, int value, int unset) {
    if (value != unset) {
        field = value;
    }
}

void setIfGiven(std::string& field, std::string_view value) {
    if (!value.empty()) {
        field.assign(value);
    }
}

/// Writes the values that the row names; the rest keep what they had.
void applyEntry(InvItem& item, const ItemGroup& group, const ItemEntry& entry) {
    // Three cases: no icon name loads the sprite of the item's own name, kNoIcon loads none, and
    // any other name is loaded in its place.
    if (entry.icon.empty()) {
        item.LoadItemSprite(item.invItemName);
    } else if (entry.icon != kNoIcon) {
        item.LoadItemSprite(std::string(entry.icon));
    }
    // The row's own type wins over the type of its group.
    if (!entry.type.empty()) {
        item.itemType.assign(entry.type);
    } else {
        setIfGiven(item.itemType, group.type);
    }
    if (group.weapon != weaponType::None) {
        item.weaponCode = group.weapon;
    }
    // Room for all of them at once: growing the list a name at a time moved the names already in it.
    item.Categories.items().reserve(item.Categories.items().size() + entry.categories.size());
    for (const std::string_view category : entry.categories) {
        item.Categories.add(std::string(category));
    }
    setIfGiven(item.itemValue, entry.value, 0);
    setIfGiven(item.initCount, entry.count, 1);
    setIfGiven(item.initCountAI, entry.countAI, 1);
    setIfGiven(item.maxAmmo, entry.max, ItemEntry::kByRule);
    setIfGiven(item.rewardCount, entry.reward, ItemEntry::kByRule);
    setIfGiven(item.lowCountThreshold, entry.low, ItemEntry::kByRule);
    // A rank of 0 counts as not given. When only rank is given, the closing rules copy it to
    // hierarchy2.
    if (entry.rank != 0) {
        item.hierarchy = entry.rank;
    }
    if (entry.rank2 != 0) {
        item.hierarchy2 = entry.rank2;
    }
    setIfGiven(item.gunKnockback, entry.knockback, 0);
    setIfGiven(item.shadowOffset, entry.shadow, 0);
    setIfGiven(item.meleeDamage, entry.meleeDamage, 0);
    setIfGiven(item.throwDistance, entry.throwDistance, 0);
    setIfGiven(item.throwDamage, entry.throwDamage, 0);
    setIfGiven(item.touchDamage, entry.touchDamage, 0);
    setIfGiven(item.otherDamage, entry.otherDamage, 0);
    setIfGiven(item.healthChange, entry.healthChange, 0);
    setIfGiven(item.statusEffect, entry.statusEffect);
    setIfGiven(item.hitSoundType, entry.hitSound);
    setIfGiven(item.armorDepletionType, entry.wearsBy);
    for (const std::string_view effect : entry.contents) {
        // Added once only, so setting up a record again does not list the same effect twice.
        item.contents.addOnce(std::string(effect));
    }
    setIfGiven(item.speedMod, entry.speedMod, 0);
    setIfGiven(item.chanceToWear, entry.chanceToWear, 100);
    setIfGiven(item.rechargeAmount, entry.rechargeAmount, 0);
    setIfGiven(item.rechargeAmountInverse, entry.rechargeAmountInverse, 0);
    setIfGiven(item.cantDropSpecificCharacter, entry.cantDropCharacter);
    setIfGiven(item.characterExclusiveSpecificCharacter, entry.exclusiveCharacter);
    // The row's own flags go on last and win over its unset. With group bits 101, unset 001 and
    // flags 010, the result is 110.
    const ItemFlags flags = (group.flags & ~entry.unset) | entry.flags;
    for (const FlagSwitch& flagSwitch : kFlagSwitches) {
        if ((flags & flagSwitch.flag) != 0) {
            // Only bits that are on write a field; a bit that is off leaves the field as it was,
            // not false.
            item.*flagSwitch.field = flagSwitch.value;
        }
    }
}

// Entries that draw at random or depend on the run. Their draws come in this order, always.

void setUpSyringe(InvItem& item, bool notNew) {
    // A new syringe draws its effect here. With notNew the contents it came with are kept and
    // nothing is drawn.
    if (!notNew) {
        // The fallback is drawn before the selection is asked, whether or not it is needed.
        // Drawing it only on demand would shift the random draws that follow.
        const std::string fallback = gc->Choose("Poisoned", "RegenerateHealth", "Slow", "Fast", "Strength", "Weak",
                                                "Acid", "Invincible", "Invisible", "Confused");
        item.contents.add(gc->rnd->RandomSelect("SyringeContents", "StatusEffects", fallback));
    }
    for (const Shared<SyringeReference> reference : gc->syringeReferences) {
        // A syringe made as a copy must have brought its contents along; one without has no colour yet.
        if (!item.contents.empty() && reference->myEffect == item.contents.first()) {
            // Replaces the icon that the row has loaded with the colour this run gives to the
            // first effect. Without a match the earlier icon stays.
            item.LoadItemSprite("Syringe" + reference->myColor);
        }
    }
}

void setUpCocktail(InvItem& item, bool notNew) {
    // Draws like the syringe, with the fallback first, but has no colour to look up afterwards.
    if (!notNew) {
        const std::string fallback = gc->Choose("RegenerateHealth", "Fast", "Strength", "Invincible", "Invisible",
                                                "Giant", "Resurrection", "AlwaysCrit", "Accurate");
        item.contents.add(gc->rnd->RandomSelect("CocktailContents", "StatusEffects", fallback));
    }
}

void setUpFactoryObject(InvItem& item, bool /*notNew*/) {
    // Drawn on every set-up, even with notNew, so setting up the same record again may change its
    // picture.
    item.LoadItemSprite(gc->Choose("Giblet1", "Giblet2", "Giblet3", "Giblet4", "Giblet5"));
}

void setUpRocketLauncher(InvItem& item, bool /*notNew*/) {
    // Overwrites the value from the row. The closing rules come later, so if their halving applies
    // too, 20 becomes 10.
    item.itemValue = gc->hasChallenge("RocketLaunchers") ? 20 : 140;
}

using SpecialEntry = void (*)(InvItem& item, bool notNew);

// A name found here goes through its function after its row has been applied; other names are
// complete with the row and the closing rules.
const Map<std::string, SpecialEntry>& specialEntries() {
    static const Map<std::string, SpecialEntry> entries = {
        {"Syringe", setUpSyringe},
        {"Cocktail", setUpCocktail},
        {"FactoryObject", setUpFactoryObject},
        {"RocketLauncher", setUpRocketLauncher},
    };
    return entries;
}

void assignNetId(InvItem& item) {
    // A record that already has an id keeps it, so setting it up again does not change how the
    // network knows it.
    if (item.itemNetID != 0) {
        return;
    }
    // The server counts its ids up one by one, while a client cannot know that counter and draws
    // from a range of its own.
    if (gc->serverPlayer) {
        item.itemNetID = InvItem::totalInvItems++;
    } else {
        item.itemNetID = rng::range(kClientNetIdMin, kClientNetIdEnd);
    }
}

bool halvedByAmmoChallenge(const InvItem& item) {
    // Only projectile weapons lose value. The first challenge halves those in neither non-standard
    // category, the second halves all but the water pistol.
    if (item.weaponCode != weaponType::WeaponProjectile) {
        return false;
    }
    const bool standardWeapon =
        !item.Categories.contains("NonStandardWeapons") && !item.Categories.contains("NonStandardWeapons2");
    return (gc->hasChallenge("InfiniteAmmoNormalWeapons") && standardWeapon) ||
           (gc->hasChallenge("InfiniteAmmo") && item.invItemName != "WaterPistol");
}

void applyClosingRules(InvItem& item) {
    if (halvedByAmmoChallenge(item)) {
        // The fraction is cut off, so 15 becomes 7. A value given by the row is written anew on
        // each set-up before this, so repeated set-ups do not halve it again.
        item.itemValue = static_cast<int>(static_cast<float>(item.itemValue) * 0.5f);
    }
    if (item.hierarchy2 == 0) {
        item.hierarchy2 = item.hierarchy;
    }
    // Zero stands for not set here. This must come before the low-count mark, which is worked out
    // from maxAmmo: a projectile weapon with an initCount of 20 and no maximum gets 20, and then a
    // mark of 5.
    if (item.maxAmmo == 0) {
        item.maxAmmo = item.initCount;
    }
    if (item.rewardCount == 0) {
        item.rewardCount = item.initCount;
    }
    // A mark that is already set is kept; the rule only fills in a missing one.
    if (item.lowCountThreshold == 0) {
        item.lowCountThreshold =
            lowCountByRule(item.itemType, item.invItemName, item.maxAmmo, item.isArmor || item.isArmorHead);
    }
}

}  // namespace

CatalogueRow findCatalogueRow(std::string_view itemName) {
    // An unknown name gives a row with both pointers null, which callers must test before reading
    // it.
    return catalogueIndex().rows.getOr(itemName);
}

const List<std::string>& catalogueItemNames() {
    return catalogueIndex().names;
}

int lowCountByRule(std::string_view itemType, std::string_view itemName, int maxAmmo, bool armor) {
    // A later rule overrides an earlier one.
    int low = 0;
    if (itemType == "WeaponProjectile" || itemName == "WaterPistol") {
        // Up to 11 the mark is a flat 3, above that a quarter rounded down: 12 gives 3 and 30
        // gives 7.
        low = maxAmmo <= 11 ? 3 : maxAmmo / 4;
    }
    if (itemType == "WeaponMelee") {
        low = 25;
    }
    if (itemType == "WeaponThrown") {
        low = 5;
    }
    // Comes last, so armor gets 25 whatever its type has given before.
    if (armor) {
        low = 25;
    }
    return low;
}

Shared<InvItem> InvItem::Create(std::string itemName, int itemCount) {
    const Shared<InvItem> item = makeShared<InvItem>();
    // The name must be set before the set-up, which finds the texts, the row and the special
    // function by it.
    item->invItemName = std::move(itemName);
    // Passing false makes this a new item, so a syringe or cocktail draws its contents here. No
    // owner is linked; that is left to the caller.
    item->SetupDetails(false);
    item->invItemCount = itemCount;
    return item;
}

void InvItem::ItemSetup(bool notNew) {
    // An agent goes before an object as the source of the inventory link. With neither, the link
    // stays as it was.
    if (agent) {
        database = agent->inventory;
    } else if (objectReal) {
        database = objectReal->objectInvDatabase;
    }
    SetupDetails(notNew);
}

void InvItem::SetupDetails(bool notNew) {
    invItemRealName = gc->nameDB->GetName(invItemName, "Item");
    invItemDescription = gc->nameDB->GetName(invItemName, "Description");
    // Assigned before the row is looked up, so a name that the catalogue does not know gets an id
    // too.
    assignNetId(*this);
    const CatalogueRow row = findCatalogueRow(invItemName);
    if (row.entry) {
        applyEntry(*this, *row.group, *row.entry);
        // Comes after the row, so that what the function writes, such as a price or an icon,
        // replaces the row's value.
        if (const SpecialEntry* special = specialEntries().find(invItemName)) {
            (*special)(*this, notNew);
        }
    }
    // Runs last, even without a row, because it fills in whatever the steps before have left at
    // zero.
    applyClosingRules(*this);
}

void InvItem::LoadItemSprite(std::string myName) {
    if (const Ref<GameResources> resources = gc->gameResources) {
        // An unknown sprite name, or resources that are not there, leave the icon as it was. The
        // name is recorded below in either case.
        if (const Sprite* const* icon = resources->itemDic.find(myName)) {
            itemIcon = *icon;
        }
    }
    // Moved only here, after the lookup above has used it.
    spriteName = std::move(myName);
}

void InvItem::RevertInvItem() {
    // The lists are members, so whoever reads them through this record sees them emptied.
    static_cast<ItemFields&>(*this) = ItemFields{};
    // The assignment above covers only the plain fields, so the links of the record itself are
    // cleared one by one. The database link keeps its value.
    agent = {};
    objectReal = {};
    particleSystem = {};
    invInterface = {};
    itemIcon = nullptr;
}

}  // namespace gorvanth
