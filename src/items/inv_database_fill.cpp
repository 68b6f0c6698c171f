// Filling an agent when a level is populated: the keys and combinations of what it owns, a badge, a weapon, extra
// items and pocket money; and the swap of forbidden weapons under the weapon challenges. Every filling reseeds the
// shared generator, so contents depend only on the level.
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "items/inv_item_light.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "save/save_game.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/furniture/door.h"
#include "world/objects/machines/safe.h"
#include "world/objects/named_objects.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Caps the redraws in AddRandItem. An inventory that already holds everything its list can offer
// would otherwise keep the loop from ending.
constexpr int kMostItemDraws = 100;
// An agent with this ownerID passes the owner comparison in KeyHolder::owns for every door and
// safe of its chunk, whoever owns them.
constexpr int kSpecialOwner = 99;

/// The guns and melee weapons that the no-guns and no-melee challenges replace.
const Map<std::string, std::string> kGunSwaps{
    {"Pistol", "BaseballBat"},
    {"Revolver", "Sword"},
    {"MachineGun", "Sword"},
    {"Shotgun", "Sword"},
    {"SniperRifle", "Knife"},
    {"Taser", "Knife"},
    {"TranquilizerGun", "Knife"},
    {"BFG", "Knife"},
    {"GuidedMissileLauncher", "Knife"},
    {"RocketLauncher", "Sledgehammer"},
    {"Flamethrower", "Sledgehammer"},
    {"LeafBlower", "Sledgehammer"},
    {"FreezeRay", "Sword"},
    {"LaserGun", "Sword"},
    {"ShrinkRay", "Sword"},
    {"FireExtinguisher", "Sword"},
    {"GhostBlaster", "Sword"},
};

// Consulted only while no-melee is on without no-guns. The two tables are not inverses: a Revolver
// becomes a Sword under no-guns, but a Sword becomes a Shotgun here. A swap is a single step, so
// its result is not looked up again.
const Map<std::string, std::string> kMeleeSwaps{
    {"Knife", "Pistol"},
    {"BaseballBat", "Pistol"},
    {"Crowbar", "Pistol"},
    {"Wrench", "Pistol"},
    {"Shovel", "Pistol"},
    {"PoliceBaton", "Pistol"},
    {"Handcuffs", "Pistol"},
    {"ChloroformHankie", "Pistol"},
    {"Sword", "Shotgun"},
    {"Axe", "Shotgun"},
    {"PlasmaSword", "Shotgun"},
    {"FlamingSword", "Shotgun"},
    {"Sledgehammer", "MachineGun"},
    {"Chainsaw", "MachineGun"},
};

/// The money bands that a "MoneyTier" list draws: the lowest and highest amount of each.
struct MoneyBand {
    // Must match the name drawn in FindMoneyAmt letter for letter, since a band without a matching
    // row is worth nothing.
    const char* name;
    int low;
    // Inclusive, so the draw in FindMoneyAmt passes high + 1 to rng::range.
    int high;
};

// "MoneyAmt0" has no row here, and that is how a draw of no money comes out as 0.
constexpr MoneyBand kMoneyBands[] = {
    {"MoneyAmt1", 1, 5}, {"MoneyAmt2", 6, 10}, {"MoneyAmt3", 11, 25}, {"MoneyAmt4", 26, 40}, {"MoneyAmt5", 41, 60},
};

// The record never enters an inventory. It exists so that SwapWeaponTypes can read the type and
// categories behind a name before anything is added.
Shared<InvItem> probe(const std::string& name) {
    const Shared<InvItem> record = makeShared<InvItem>();
    record->invItemName = name;
    record->SetupDetails(false);
    return record;
}

// "None" counts as a preset. An agent with "None" in one slot and nothing in the others therefore
// gets no random filling, and FillAgent then skips the "None" itself.
bool isPreset(const std::string& value) {
    return !value.empty() && value != "Randomized";
}

// guardMayHoldKey asks this of the agent and of the others around it, so two guards never block
// each other from a key.
bool isGuard(std::string_view type) {
    return type == "Guard" || type == "Guard2" || type == "Bouncer";
}

}  // namespace

// Returns the name to use instead, the same name if nothing applies, or an empty string when the
// item is to be withheld. Callers have to expect that empty string: AddRandWeapon treats it as no
// weapon and AddRandItem draws again.
std::string InvDatabase::SwapWeaponTypes(std::string originalItem) {
    const bool noGuns = hasChallenge("NoGuns");
    const bool noMelee = hasChallenge("NoMelee");
    if (!noGuns && !noMelee) {
        return originalItem;
    }
    // Both tests need an agent, so nothing that goes into a container without one is exempt.
    const auto exempt = [&](const Shared<InvItem>& record) {
        if (agent && record->CharacterExclusiveSpecificCharacter(agent)) {
            return true;
        }
        return agent && agent->isDummy && agent->agentName() == "Custom";
    };
    // With both challenges on neither table is used, as each would hand out a weapon of the kind
    // the other forbids. Weapons and their accessories are withheld instead.
    if (noGuns && noMelee) {
        const Shared<InvItem> record = probe(originalItem);
        if (exempt(record)) {
            return originalItem;
        }
        const bool weaponLike = record->itemType == "WeaponProjectile" || record->itemType == "WeaponMelee" ||
                                categoriesHold(record, "GunAccessory") || categoriesHold(record, "MeleeAccessory");
        if (weaponLike && originalItem != "StealingGlove" && !categoriesHold(record, "NotRealWeapons") &&
            originalItem != "WaterPistol") {
            return originalItem == "WaterCannon" ? originalItem : std::string();
        }
        return originalItem;
    }
    if (noGuns) {
        const Shared<InvItem> record = probe(originalItem);
        if (exempt(record)) {
            return originalItem;
        }
        // The table is asked before the category, so a listed gun is replaced even if it also
        // counts as an accessory. Accessories have no replacement and are dropped, except
        // BombMaker.
        if (const std::string* swap = kGunSwaps.find(originalItem)) {
            return *swap;
        }
        if (categoriesHold(record, "GunAccessory") && originalItem != "BombMaker") {
            return {};
        }
        return originalItem;
    }
    // A listed weapon is settled by name alone. Only the rest need a record, to find out whether
    // they are melee accessories to withhold.
    if (const std::string* swap = kMeleeSwaps.find(originalItem)) {
        return *swap;
    }
    return categoriesHold(probe(originalItem), "MeleeAccessory") ? std::string() : originalItem;
}

// Agents

void InvDatabase::FillAgent() {
    if (filledChestStreaming || gc->levelType == "HomeBase" || !agent) {
        return;
    }
    // Has to come before every draw below. Adding, removing or reordering a draw after it changes
    // what all later draws of this filling give.
    seedFilling(gc->streamingWorld ? agent->streamingChunkObjectID : agent->agentID);
    int given = 0;
    // True while the level is still loading or, in a streaming world, while the controller does
    // not yet report the agent's starting chunk as loaded. An agent filled later gets no keys from
    // here.
    const bool buildingLevel = !gc->loadComplete || (gc->streamingWorld && gc->streamingWorldController &&
                                                     !gc->streamingWorldController->StreamingLoaded(
                                                         agent->startingChunk(), agent->startingChunkReal));
    if (agent->ownerID >= 1 && agent->prisoner == 0 && buildingLevel) {
        given += handOutKeys();
    }
    // The badge counts toward the items given, as keys do, and so leaves less room for random
    // items and money in fillRandomly.
    if (agent->agentName() == "Clerk" && agent->startingChunkRealDescription() == "MayorOffice") {
        AddItem("MayorBadge", 1);
        if (agent->oma) {
            agent->oma->setHasMayorBadge(true);
        }
        ++given;
    }
    // Zero means yes for both numbers. Setting third to 1 rules out the second random item for
    // agents with the lower chance, robots aside. Both are settled before the presets are looked
    // at, so the draws made up to that point are the same with or without presets.
    int second = 0;
    int third = 0;
    if (agent->lowerItemChance) {
        second = drawNumber("AgentSecondItemChanceLower");
        third = 1;
    } else {
        second = drawNumber("AgentSecondItemChance");
        third = drawNumber("AgentThirdItemChance");
    }
    const std::string presets[] = {agent->extraVarString, agent->extraVarString2, agent->extraVarString3};
    // A single preset in any slot replaces the whole random filling: weapon, items, money and head
    // piece.
    if (!isPreset(presets[0]) && !isPreset(presets[1]) && !isPreset(presets[2])) {
        fillRandomly(given, second, third);
        return;
    }
    for (const std::string& preset : presets) {
        if (isPreset(preset) && preset != "None") {
            AddItemReal(SwapWeaponTypes(preset));
        }
    }
}

// The count starts at given + 1, for the weapon, whether or not AddRandWeapon produced one. With
// given 0 and both chances 0, item "1" raises it to 2 and item "2" to 3, which leaves no room for
// money. With given 2 it starts at 3, so most agents get neither items nor money.
void InvDatabase::fillRandomly(int given, int second, int third) {
    const std::string type = agent->agentName();
    AddRandWeapon();
    int count = given + 1;
    // Ghosts and robots ignore the count here. A ghost is sure of a draw for item "1", while a
    // robot goes on through items "2" and "3".
    if ((count <= 2 && second == 0) || type == "Ghost" || type == "Robot") {
        AddRandItem("1");
        count = given + 2;
        if ((count <= 2 && third == 0) || type == "Robot") {
            AddRandItem("2");
            count = given + 3;
            if (type == "Robot") {
                AddRandItem("3");
                count += 1;
            }
        }
    }
    // Drawn before the test, so the generator advances equally whether or not the money is handed
    // over. Robots never get it, and ghosts take this branch whatever their count.
    const int money = FindMoneyAmt(false);
    if ((count <= 2 && money != 0 && type != "Robot") || type == "Ghost") {
        AddItem("Money", money);
    }
    if (!startingHeadPiece.empty()) {
        AddStartingHeadPiece(startingHeadPiece);
    }
}

namespace {

/// Whose keys an agent holds: what ownership asks of the agent, read once for a walk over every object of the level.
struct KeyHolder {
    // 0 compares chunks and owners, 2 compares sectors, and with any other value the holder owns
    // nothing and no keys are handed out.
    int levelShape = 0;
    int chunk = 0;
    int sector = 0;
    int ownerID = 0;
    // A clerk who starts in a hotel holds for the whole chunk, whoever owns the single doors and
    // safes.
    bool hotelClerk = false;

    explicit KeyHolder(const Agent& agent)
        : levelShape(gc->levelShape),
          chunk(agent.startingChunk()),
          sector(agent.startingSector()),
          ownerID(agent.ownerID),
          hotelClerk(agent.agentName() == "Clerk" && agent.startingChunkRealDescription() == "Hotel") {}

    bool owns(const ObjectReal& object) const {
        if (levelShape == 0) {
            // Cheapest first: every agent asks this of every object as keys are handed out.
            return object.startingChunk() == chunk &&
                   (object.owner() == ownerID || ownerID == kSpecialOwner || hotelClerk);
        }
        // Only the sector counts in this layout; the owner and the hotel clerk's privilege play no
        // part.
        if (levelShape == 2) {
            return object.startingSector() == sector;
        }
        return false;
    }
};

/// Keys and combinations are for doors and safes alone, and every agent that may hold one asks for them.
NamedObjects doorsAndSafes({"Door", "Safe"});

}  // namespace

// Answers for a single object and builds a new KeyHolder each time. A walk over many objects
// should build one and reuse it, as handOutKeys does. Both the agent and the object must be set.
bool InvDatabase::ownsObject(const Ref<ObjectReal>& object) const {
    return KeyHolder(*agent).owns(*object);
}

/// A guard gets the key only when nobody else of its owner there could hold it.
bool InvDatabase::guardMayHoldKey(bool bySector, bool roleOnly) const {
    // Anyone who is not a guard passes at once, so the search through the agents is paid for by
    // guards alone.
    if (!isGuard(agent->agentName())) {
        return true;
    }
    for (const Ref<Agent>& other : gc->agentList) {
        // Only agents of the same owner compete for the key. For example, with both flags false, a
        // guard of owner 2 in chunk 4 is refused if a shopkeeper of owner 2 starts in chunk 4, is
        // no prisoner and has no objectAgent set.
        if (other == agent || other->ownerID != agent->ownerID || isGuard(other->agentName())) {
            continue;
        }
        // Prisoners are left out of the open layout's test only: in sectors, whoever has the key role counts.
        if (!roleOnly && other->prisoner != 0) {
            continue;
        }
        const bool sameArea = bySector ? other->startingSector() == agent->startingSector()
                                       : other->startingChunk() == agent->startingChunk();
        if (!sameArea) {
            continue;
        }
        // With roleOnly the other agent must also have the "Key" function to block the guard;
        // without it, mere presence in the area is enough.
        if (roleOnly) {
            if (other->chunkFunctionType == "Key" && !other->objectAgent) {
                return false;
            }
        } else if (!other->objectAgent) {
            return false;
        }
    }
    return true;
}

// Hands out at most one key and one combination, so the result is 0, 1 or 2, and FillAgent counts
// it against the random items. The first matching door or safe creates the item; later ones are
// only marked through distributedKey as belonging to this agent. That mark also stops the next
// agent from starting a second key at the same door.
int InvDatabase::handOutKeys() {
    int given = 0;
    bool keyGiven = false;
    bool combinationGiven = false;
    const KeyHolder holder(*agent);
    const bool hotelClerk = holder.hotelClerk;
    for (const Ref<ObjectReal>& object : List(doorsAndSafes.now())) {
        if (!object || !holder.owns(*object)) {
            continue;
        }
        const std::string& kind = object->objectName();
        if (kind == "Door") {
            const Ref<Door> door = object.as<Door>();
            if (!door) {
                continue;
            }
            // In the chunk layout only doors with a prisonObject of 1 or more matter, except to
            // the hotel clerk, who takes any door. Those with a detonator, or with extraVar 10,
            // are passed over.
            if (gc->levelShape == 0 && (object->prisonObject() >= 1 || hotelClerk)) {
                if (door->hasDetonator() || object->extraVar == 10) {
                    continue;
                }
                if (keyGiven) {
                    door->distributedKey = agent;
                } else if (!door->distributedKey && door->locked() && guardMayHoldKey(false, false)) {
                    giveKey(object, "Key", true);
                    door->distributedKey = agent;
                    keyGiven = true;
                    // In the sector layout the agent itself must have the "Key" function, and a
                    // guard gives way only to others with that function.
                    ++given;
                }
            } else if (gc->levelShape == 2 && object->prisonObject() == 0) {
                if (keyGiven) {
                    door->distributedKey = agent;
                } else if (!door->distributedKey && door->locked() && agent->chunkFunctionType == "Key" &&
                           guardMayHoldKey(true, true)) {
                    giveKey(object, "Key", true);
                    door->distributedKey = agent;
                    keyGiven = true;
                    ++given;
                }
            }
        } else if (kind == "Safe") {
            const Ref<Safe> safe = object.as<Safe>();
            if (!safe) {
                continue;
            }
            // Safes are asked neither for a lock nor for a role, and the combination is tracked
            // apart from the key, so one agent can end up with both.
            if (combinationGiven) {
                safe->distributedKey = agent;
            } else if (!safe->distributedKey && guardMayHoldKey(false, false)) {
                giveKey(object, "SafeCombination", false);
                safe->distributedKey = agent;
                combinationGiven = true;
                ++given;
            }
        }
    }
    if (keyGiven || combinationGiven) {
        agent->wontFlee = true;
    }
    return given;
}

// Writes the origin of the given object into the item. handOutKeys calls this once for each kind,
// so the record names the chunk and sector of the first door or safe, not of those marked later.
void InvDatabase::giveKey(const Ref<ObjectReal>& object, std::string name, bool door) {
    const Shared<InvItem> key = AddItem(name, 1);
    if (!key) {
        return;
    }
    key->specificChunk = object->startingChunk();
    key->specificSector = object->startingSector();
    key->chunks.add(object->startingChunk());
    key->sectors.add(object->startingSector());
    std::string place = object->startingChunkRealDescription();
    // Only door keys are renamed; a combination from a "Generic" place keeps that word in its
    // contents.
    if (door && place == "Generic") {
        place = "GuardPost";
    }
    key->contents.add(place);
    // The flags on oma are set only after the item was really added, because a failed AddItem
    // returns above.
    if (agent->oma) {
        if (door) {
            agent->oma->setHasKey(true);
        } else {
            agent->oma->setHasSafeCombination(true);
        }
    }
}

// Returns the record of the last draw, not of the best one. If a Cop2 gets a weapon from the first
// draw and "Empty" from the second, the first weapon stays in the inventory but the result is
// null.
Shared<InvItem> InvDatabase::AddRandWeapon() {
    if (gc->levelType == "Tutorial" || !agent) {
        return {};
    }
    const std::string type = agent->agentName();
    const int difficulty = gc->FindScenarioDifficulty(agent);
    const int draws = type == "Cop2" || type == "Firefighter" ? 2 : 1;
    Shared<InvItem> last;
    for (int draw = 1; draw <= draws; ++draw) {
        std::string name;
        // The second draw, made for Cop2 and Firefighter only, uses the list ending in "Weapon1"
        // and ignores difficulty and special roles. For the first draw the earliest matching role
        // wins, so a war zone agent who is also a bounty hunter uses the war zone list. Without a
        // role, a Thief at difficulty 2 draws from "ThiefWeapon2".
        if (draw == 2) {
            name = gc->rnd->RandomSelect(type + "Weapon1", "AgentWeapons");
        } else if (agent->warZoneAgent) {
            name = agent->butlerBot ? "Empty" : gc->rnd->RandomSelect(type + "WeaponWarZone", "AgentWeapons");
        } else if (agent->bountyHunter) {
            name = gc->rnd->RandomSelect(fmt::format("BountyHunterWeapon{}", difficulty), "AgentWeapons");
        } else if (agent->guardSequence) {
            name = gc->rnd->RandomSelect(fmt::format("InvaderWeapon{}", difficulty), "AgentWeapons");
        } else if (agent->mechPilotTarget) {
            name = gc->rnd->RandomSelect(fmt::format("MechPilotTargetWeapon{}", difficulty), "AgentWeapons");
        } else if (type == "Custom") {
            name = "Empty";
        } else {
            name = gc->rnd->RandomSelect(fmt::format("{}Weapon{}", type, difficulty), "AgentWeapons", "Empty");
        }
        name = SwapWeaponTypes(name);
        // Comes after the swap and overrides it. Since the name is replaced even when it is
        // "Empty", agents who drew nothing get a launcher too.
        if (hasChallenge("RocketLaunchers") && type != "Robot" && type != "ButlerBot" && !agent->arenaBattler) {
            name = "RocketLauncher";
        }
        if (name == "Empty" || name.empty()) {
            last = {};
            continue;
        }
        last = AddItem(name, 1);
        if (!last) {
            continue;
        }
        armWithCount(last);
        if (agent->warZoneAgent) {
            last->cantDropNPC = true;
        }
    }
    return last;
}

// Replaces the count of 1 that AddItem was given. Only an inventory on a node tagged "Agent" gets
// worn melee weapons and partly filled guns; elsewhere the weapon keeps its initCount.
void InvDatabase::armWithCount(const Shared<InvItem>& weapon) {
    const bool ownInventory = node()->tag == "Agent";
    if (weapon->itemType == "WeaponMelee" && ownInventory) {
        const bool endless = hasChallenge("InfiniteMeleeDurability") || hasChallenge("InfiniteAmmoNormalWeapons");
        weapon->invItemCount = endless ? 100 : drawNumber("AgentMeleeDurability");
    } else if (weapon->itemType == "WeaponProjectile" && ownInventory) {
        // Drawn before the challenges are checked, so endless ammunition does not shift later
        // draws. The number is in tenths of initCountAI: a 5 with an initCountAI of 20 gives 5 /
        // 10 * 20 = 10 rounds.
        const int tenths = drawNumber("AgentProjectileBullets");
        const bool standard =
            !categoriesHold(weapon, "NonStandardWeapons") && !categoriesHold(weapon, "NonStandardWeapons2");
        // These cases use the full initCount, not a share of initCountAI. The normal-weapons
        // challenge leaves out both non-standard categories.
        if (hasChallenge("InfiniteAmmo") || (hasChallenge("InfiniteAmmoNormalWeapons") && standard) ||
            agent->warZoneAgent) {
            weapon->invItemCount = weapon->initCount;
        } else {
            weapon->invItemCount = toInt(static_cast<float>(tenths) / 10.0f * static_cast<float>(weapon->initCountAI));
        }
    } else {
        weapon->invItemCount = weapon->initCount;
    }
}

// Draws until a name is acceptable, then adds it through AddItemReal, which sets the count.
// Returns null when nothing was found or added, and fillChestContents relies on that to decide
// whether to try a further item.
Shared<InvItem> InvDatabase::AddRandItem(std::string itemNum) {
    const std::string list = randomListName(itemNum);
    std::string name = "Empty";
    // The last draw is made, and taken from the list's bag, but never kept.
    for (int draw = 1; draw <= kMostItemDraws; ++draw) {
        // The swap comes before the checks, so a withheld weapon shows up as an empty name and
        // costs one more draw instead of leaving a gap.
        const std::string drawn = SwapWeaponTypes(gc->rnd->RandomSelect(list, "Items", "Empty"));
        if (draw == kMostItemDraws || drawn.empty() || drawn == "FreeItemVoucher") {
            continue;
        }
        // An item already held blocks the same name, unless its record allows repeats through
        // canRepeatInShop.
        const bool repeats = InvItemList.any(
            [&](const Shared<InvItem>& held) { return isNamed(held, drawn) && !held->canRepeatInShop; });
        if (!repeats) {
            name = drawn;
            break;
        }
    }
    if (name == "Empty" || name.empty()) {
        return {};
    }
    return AddItemReal(name);
}

// The agent takes precedence over the object. A normal inventory appends the number, so a plain
// refrigerator's first item comes from "Refrigerator1"; a special one ignores it, giving
// "ShopkeeperSpecialInv". With neither agent nor object the name is empty.
std::string InvDatabase::randomListName(const std::string& itemNum) const {
    if (!isSpecialInventory && agent) {
        return agent->agentName() + itemNum;
    }
    if (!isSpecialInventory && objectReal) {
        if (objectReal->objectName() == "Refrigerator") {
            // The first agent in list order that has an owner, starts in the same chunk and is one
            // of the three types decides. With a Vampire the list for item 1 becomes
            // "RefrigeratorVampire1".
            for (const Ref<Agent>& other : gc->agentList) {
                if (other->ownerID == 0 || other->startingChunk() != objectReal->startingChunk()) {
                    continue;
                }
                const std::string type = other->agentName();
                if (type == "Cannibal" || type == "Vampire" || type == "Gorilla") {
                    return "Refrigerator" + type + itemNum;
                }
            }
        }
        return objectReal->objectName() + itemNum;
    }
    if (isSpecialInventory && agent) {
        if (hasChallenge("MoneyRewards") && agent->agentName() == "Shopkeeper") {
            return "ShopkeeperMoneyRewardsSpecialInv";
        }
        return agent->agentName() + "SpecialInv";
    }
    if (isSpecialInventory && objectReal) {
        return objectReal->objectName() + "SpecialInv";
    }
    return {};
}

// Adds one piece and then corrects the count by kind. "Money" gets a drawn amount here, so a
// preset or a list may name it like any other item.
Shared<InvItem> InvDatabase::AddItemReal(std::string randItem) {
    const Shared<InvItem> record = AddItem(randItem, 1);
    if (!record) {
        return record;
    }
    if (randItem == "Money") {
        record->invItemCount = FindMoneyAmt(false);
    } else if (record->itemType == "WeaponMelee" && node()->tag == "Agent") {
        const bool endless = hasChallenge("InfiniteMeleeDurability") || hasChallenge("InfiniteAmmoNormalWeapons");
        record->invItemCount = endless ? 100 : drawNumber("AgentMeleeDurability");
    } else if (record->itemType == "WeaponMelee" && isSpecialInventory && agent) {
        record->invItemCount = 200;
    } else {
        record->invItemCount = record->initCount;
    }
    return record;
}

// Picks a band from the tier's list, an amount within the band, then scales it. A special
// inventory leaves the tier empty and draws from plain "MoneyTier".
int InvDatabase::FindMoneyAmt(bool afterQuestAssigned) {
    std::string tier;
    if (!isSpecialInventory && agent) {
        tier = std::to_string(agent->moneyTier);
    } else if (!isSpecialInventory && objectReal) {
        tier = std::to_string(objectReal->chestMoneyTier);
    }
    std::string band = gc->rnd->RandomSelect("MoneyTier" + tier, "Items", "MoneyAmt0");
    // The chance is rolled only for agents with lowerItemChance, who lose half of their money
    // draws this way.
    if (agent && agent->lowerItemChance && gc->percentChance(50)) {
        band = "MoneyAmt0";
    }
    int amount = 0;
    for (const MoneyBand& row : kMoneyBands) {
        if (band == row.name) {
            amount = rng::range(row.low, row.high + 1);
        }
    }
    // Money placed once a quest is assigned is cut to about two thirds: 30 becomes 19.9998 before
    // conversion. The cut comes before the scaling for players.
    if (afterQuestAssigned) {
        amount = toInt(static_cast<float>(amount) * 0.66666f);
    }
    return MoneyAdjustForPlayers(amount);
}

// An amount of 10 stays 10 for one player and becomes 15, 18 or 20 for two, three or four. Any
// other number of players falls back to a factor of 1.
int InvDatabase::MoneyAdjustForPlayers(int moneyAmt) const {
    const int players = gc->playerAgentList.size();
    const float factor = players == 2 ? 1.5f : players == 3 ? 1.8f : players == 4 ? 2.0f : 1.0f;
    return toInt(static_cast<float>(moneyAmt) * factor);
}

}  // namespace gorvanth
