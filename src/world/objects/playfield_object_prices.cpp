// Prices, payment and luck. Every price runs in 32-bit floats and is truncated at the end.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/screens/end_stats.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "world/objects/machines/ammo_dispenser.h"
#include "world/objects/machines/capsule_machine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

// Prices that are paid with an item instead of money.
constexpr int kPayWithVoucher = 6666;
// moneySuccess compares the amount with these values before it looks at money, so they must reach
// it unchanged.
constexpr int kPayWithPopcorn = 6667;
constexpr int kPayWithBanana = 6789;

constexpr int kHighestPriceLevel = 15;

// Keeps the level within 1 to 15: 0 becomes 1 and 20 becomes 15. The factors below subtract 1, so
// level 1 leaves a price as it is.
int priceLevel(int level) {
    return std::clamp(level, 1, kHighestPriceLevel);
}

/// What goods cost rises by 7.5 % a level.
float goodsFactor(int level) {
    // Level 5 gives 1.3 and the highest level, 15, gives 2.05.
    return 1 + 0.075F * static_cast<float>(level - 1);
}

/// Services rise by 5 % a level.
float servicesFactor(int level) {
    // Level 5 gives 1.2 and level 15 gives 1.7.
    return 1 + 0.05F * static_cast<float>(level - 1);
}

bool hasTrait(Ref<Agent> agent, std::string_view trait) {
    return agent->statusEffects->hasTrait(trait);
}

bool superSpecial(Ref<Agent> agent) {
    return agent->oma->superSpecialAbility();
}

// An empty handle gives false, so callers may pass the agent of a thing that is not an agent.
bool isType(Ref<Agent> agent, std::string_view type) {
    return agent && agent->agentName() == type;
}

/// Where a deal has come from so far.
struct Deal {
    PlayfieldObject& seller;
    Ref<Agent> buyer;
    // Starts as the amount the caller gave. chooseBase replaces or scales it, and an amount with
    // no matching rule stays as given.
    float cost;
    int level;
    // Cleared for deals whose sum must stay exact: neither the relationship nor the challenges
    // touch them.
    bool modifiersApply = true;
    bool hireDiscount = false;
};

// One trait at most applies, and the order decides which: the 0.3 rules come before the weaker
// ones. A price of 100 becomes 30, 65, 40 for a GoodTrader with the super special ability, or 125
// for a BadTrader.
void applyTraderRule(Deal& deal) {
    const Ref<Agent> seller = deal.seller.playfieldObjectAgent;
    const bool thiefSeller = isType(seller, "Thief");
    if (hasTrait(deal.buyer, "HonorAmongThieves2") && thiefSeller) {
        deal.cost *= 0.3F;
    } else if (hasTrait(deal.buyer, "GoodTrader2")) {
        deal.cost *= 0.3F;
    } else if (hasTrait(deal.buyer, "HonorAmongThieves") && thiefSeller) {
        deal.cost *= 0.65F;
    } else if (hasTrait(deal.buyer, "GoodTrader")) {
        deal.cost *= superSpecial(deal.buyer) ? 0.4F : 0.65F;
    } else if (hasTrait(deal.buyer, "BadTrader")) {
        deal.cost *= 1.25F;
    }
    // Comes on top of the trait: 100 for a GoodTrader is first 65 and then 162.5.
    if (isType(seller, "Clerk") && deal.seller.startingChunkRealDescription() == "MovieTheater") {
        deal.cost *= 2.5F;
    }
}

// Ten times the amount, then one trader trait: 3 becomes 30, and 19.5 for a GoodTrader. The
// seller's type plays no part, unlike in applyTraderRule.
void buyRound(Deal& deal) {
    deal.cost *= 10;
    if (hasTrait(deal.buyer, "GoodTrader2")) {
        deal.cost *= 0.3F;
    } else if (hasTrait(deal.buyer, "GoodTrader")) {
        deal.cost *= superSpecial(deal.buyer) ? 0.4F : 0.65F;
    } else if (hasTrait(deal.buyer, "BadTrader")) {
        deal.cost *= 1.25F;
    }
}

// The two machine kinds keep their hacked state in different forms, a truth value and a number.
// Anything else counts as not hacked.
bool machineHacked(const PlayfieldObject& thing) {
    if (const auto capsules = thing.node()->get<CapsuleMachine>()) {
        return capsules->hacked();
    }
    if (const auto dispenser = thing.node()->get<AmmoDispenser>()) {
        return dispenser->hacked() != 0;
    }
    return false;
}

/// The base amounts whose rule only needs the level, the difficulty and the amount given.
std::optional<float> simpleBase(std::string_view type, float level, float difficulty) {
    // Runs from 30 at level 1 to 58 at level 15. The level is already in the formula, so
    // chooseBase adds no goods or services factor to these amounts.
    if (oneOf(type, {"SlavePurchase", "CloneMachineAgent", "GangbangerHire", "SoldierHire"})) {
        return 2 * level + 28;
    }
    if (oneOf(type, {"HoboAssist", "ThiefAssist", "HackerAssist"})) {
        return 2 * level + 18;
    }
    if (oneOf(type, {"Mug", "BribeDeportation"})) {
        return 5 * level + 50;
    }
    if (type == "BribeCops") {
        return 5 * level + 40;
    }
    // The steepest of the level rules: 35 at level 1, 385 at level 15.
    if (oneOf(type, {"PayCops1", "PayCops2"})) {
        return 25 * level + 10;
    }
    // This and the next two rules follow the scenario difficulty instead of the level, so the
    // level cap has no effect on them.
    if (type == "Bribe") {
        return 15 * difficulty + 10;
    }
    if (type == "BribeQuest") {
        return 15 * difficulty + 40;
    }
    if (type == "QuestSlavePurchase") {
        return 30 * difficulty + 20;
    }
    if (type == "ElectionBribe") {
        return 500;
    }
    if (oneOf(type, {"BribeMayorBadge", "BribeMayorElevator"})) {
        return 300;
    }
    if (type == "BecomeUpperCruster") {
        return 600;
    }
    if (oneOf(type, {"PlayBadMusic", "PlayMayorEvidence"})) {
        return 70;
    }
    // An empty result, unlike 0, tells chooseBase to go on to its other rules.
    return std::nullopt;
}

/// Goods: the amounts that rise with the goods factor.
std::optional<float> goodsBase(Deal& deal, std::string_view type) {
    // Copied first because some branches below change deal.cost while they work. The result is
    // returned without the goods factor, which chooseBase multiplies in.
    const float amount = deal.cost;
    if (oneOf(type, {"BribeDeportationItem", "ATMMachine", "BribeItem", "MugItem"})) {
        return amount;
    }
    if (type == "FundResearch") {
        return 50;
    }
    if (oneOf(type, {"BuyKey", "BuySafeCombination", "BuyKeyAndSafeCombination"})) {
        return 40;
    }
    if (type == "CloneMachineItem") {
        return amount * 1.25F;
    }
    if (type == "LoadoutMachine") {
        // Free for a Soldier with the super special ability; 0 also stays 0 through all later
        // factors.
        return isType(deal.buyer, "Soldier") && superSpecial(deal.buyer) ? 0 : amount * 0.75F;
    }
    if (type == "AmmoDispenser") {
        const bool free = (isType(deal.buyer, "Soldier") || isType(deal.buyer, "Doctor")) && superSpecial(deal.buyer);
        // A hacked dispenser takes another quarter off, as 0.5625 is 0.75 times 0.75. An amount of
        // 80 costs 60, or 45 when hacked, before the goods factor.
        return free ? 0 : amount * (machineHacked(deal.seller) ? 0.5625F : 0.75F);
    }
    if (type == "BuyRound") {
        buyRound(deal);
        return deal.cost;
    }
    if (oneOf(type, {"AgentItemSale", "ArtOfTheDealSale"})) {
        const float factor = type == "AgentItemSale" ? 1.0F : 2.0F;
        // With a voucher the price is 0, and the trader rule that follows can only multiply it, so
        // it stays 0. Without one, ArtOfTheDealSale starts from twice the amount.
        deal.cost = deal.buyer->usingVoucher ? 0 : amount * factor;
        applyTraderRule(deal);
        return deal.cost;
    }
    // No rule matched: chooseBase then leaves the given amount alone, without the goods factor,
    // though later modifiers still apply.
    return std::nullopt;
}

// Tries the rules in turn and lets the first match decide: simple formulas, then the special
// cases, then goods. The level factor is applied here and differs by group, so a type moved
// between groups also changes how it rises.
void chooseBase(Deal& deal, std::string_view type) {
    const float level = static_cast<float>(deal.level);
    const float difficulty = static_cast<float>(gc->FindScenarioDifficulty(&deal.seller));
    if (const auto simple = simpleBase(type, level, difficulty)) {
        deal.cost = *simple;
        // Just these five hires get the job discount later. SlavePurchase and CloneMachineAgent
        // share a formula with two of them but not the discount.
        deal.hireDiscount = oneOf(type, {"HoboAssist", "ThiefAssist", "HackerAssist", "GangbangerHire", "SoldierHire"});
    } else if (type == "Heal") {
        // Level 1 costs 59, or 33 under the challenge; level 15 costs 115 or 75.
        deal.cost = gc->challenges->contains("DoctorsMoreImportant") ? 3 * level + 30 : 4 * level + 55;
    } else if (type == "IdentifySyringe") {
        deal.cost = 20 * servicesFactor(deal.level);
    } else if (type == "Revive") {
        deal.cost = 60 * servicesFactor(deal.level);
    } else if (type == "CapsuleMachine") {
        // At level 5 this is 60, or 42 when the machine is hacked.
        deal.cost = (machineHacked(deal.seller) ? 35.0F : 50.0F) * servicesFactor(deal.level);
    } else if (type == "BombMaker") {
        const Ref<Agent> maker = deal.seller.playfieldObjectAgent;
        const bool cheaper = maker && (hasTrait(maker, "LowerCostRemoteBombs") ||
                                       (isType(maker, "Demolitionist") && superSpecial(maker)));
        deal.cost *= cheaper ? 8.0F : 5.0F;
    } else if (oneOf(type, {"Investment", "Investment2", "Investment3"})) {
        // The type picks a stake of 50, 100 or 200, and FindStockMoney turns it into the price.
        const int stake = type == "Investment" ? 50 : (type == "Investment2" ? 100 : 200);
        deal.cost = static_cast<float>(gc->FindStockMoney(stake));
        deal.modifiersApply = false;
    } else if (type == "PutMoneyTowardHome") {
        deal.cost = 50;
        deal.modifiersApply = false;
    } else if (const auto goods = goodsBase(deal, type)) {
        // An item sale of 100 at level 5 becomes 130, after any trader rule has been worked in.
        deal.cost = *goods * goodsFactor(deal.level);
    }
}

// Factors run from 0.9 down to 0.6; a relation not listed here leaves the price unchanged.
float relationshipFactor(const std::string& relation) {
    if (relation == "Friendly") {
        return 0.9F;
    }
    if (relation == "Loyal") {
        return 0.8F;
    }
    if (relation == "Aligned") {
        return 0.7F;
    }
    if (relation == "Submissive") {
        return 0.6F;
    }
    return 1;
}

// Expects an agent as seller and a buyer that is set; determineMoneyCost checks both before
// calling.
void applySellerModifiers(Deal& deal, std::string_view type) {
    const Ref<Agent> buyer = deal.buyer;
    // The two item sales are left out because they already went through applyTraderRule.
    if (isType(buyer, "Shopkeeper") && superSpecial(buyer) && !oneOf(type, {"AgentItemSale", "ArtOfTheDealSale"})) {
        deal.cost *= 0.6F;
    }
    if (deal.hireDiscount) {
        if (hasTrait(buyer, "LowCostJobs")) {
            deal.cost *= 0.65F;
        } else if (hasTrait(buyer, "LowCostJobs2")) {
            deal.cost *= 0.3F;
        }
    }
    const Ref<Agent> seller = deal.seller.playfieldObjectAgent;
    // The relation is the seller's towards the buyer, and it counts just for sellers that are not
    // players.
    if (deal.modifiersApply && seller->isPlayer == 0) {
        deal.cost *= relationshipFactor(seller->relationships->GetRel(buyer));
    }
}

// True when invItemCount is a plain quantity. For guns, melee weapons, armour and items with
// charges the count stands for ammo or wear, and multiplying by it again would count it twice.
bool plainItem(const InvItem& item) {
    const bool weaponLike = item.isWeapon && item.itemType != "WeaponThrown";
    return !item.isArmor && !item.isArmorHead && !item.hasCharges && !weaponLike && item.invItemName != "WaterPistol";
}

bool isGunOrMelee(const InvItem& item) {
    return oneOf(item.itemType, {"WeaponProjectile", "WeaponMelee"});
}

// An empty agent is never on the quest, so callers need no check of their own.
bool isBigQuestTarget(Ref<Agent> agent, const InvItem& item) {
    return agent && agent->bigQuest == "Shopkeeper" && agent->objectMult->bigQuestTarget1() == item.invItemName;
}

// Converts before dividing; whole-number division would turn 5 of 20 into 0 instead of 0.25.
float ratio(int count, int whole) {
    return static_cast<float>(count) / static_cast<float>(whole);
}

// How far along each luck type a lucky or unlucky player moves.
struct LuckRow {
    // Points added while the clover is carried, whether or not a lucky or unlucky effect is
    // running.
    float clover;
    // Given as a positive loss, since DetermineLuck subtracts it. The negative DestroyGravestone
    // row therefore works the other way round: being unlucky raises that value and being lucky
    // lowers it.
    float unluckyFlat;
    float luckyFlat;
    // Points for each 60 seconds left of the effect, so the influence fades as it runs out.
    float unluckyPerTime;
    float luckyPerTime;
};

const Map<std::string, LuckRow>& luckTable() {
    // Built on the first call and kept from then on. Types that share a row are written together
    // above and spread here into one entry each, so a lookup needs just the type.
    static const Map<std::string, LuckRow> table = [] {
        Map<std::string, LuckRow> rows;
        const std::pair<List<std::string>, LuckRow> entries[] = {
            {{"DestroyGravestone"}, {-5, -10, -10, -10, -10}},
            {{"FreeShopItem"}, {10, 10, 20, 15, 50}},
            {{"FreeShopItem2"}, {10, 20, 25, 30, 25}},
            {{"Joke"}, {10, 10, 20, 20, 40}},
            {{"TurnTables", "DoorDetonator", "Hack", "SecurityCam"}, {10, 10, 10, 20, 40}},
            {{"FindThreat", "FindAskPercentage"}, {8, 10, 20, 20, 40}},
            {{"FindAskMayorHatPercentage"}, {8, 10, 10, 20, 20}},
            {{"SlotMachine"}, {8, 11, 11, 16, 16}},
            {{"ThiefToolsMayNotSubtract"}, {10, 15, 20, 25, 40}},
            {{"GunAim"}, {5, 15, 25, 25, 25}},
            {{"CritChance"}, {3, 2, 7, 2, 20}},
            {{"ChanceToKnockWeapons"}, {5, 7, 15, 7, 20}},
            {{"ChanceAttacksDoZeroDamage"}, {4, 4, 10, 4, 15}},
            {{"ChanceToSlowEnemies"}, {4, 4, 8, 4, 12}},
            {{"AttacksDamageAttacker"}, {10, 10, 20, 10, 30}},
        };
        for (const auto& [types, row] : entries) {
            for (const std::string type : types) {
                rows.set(type, row);
            }
        }
        return rows;
    }();
    return table;
}

/// Seconds left of the effect, or 0 when it is not there.
float timeLeft(Ref<Agent> agent, std::string_view effectName) {
    // Returns at the first effect of that name; further ones do not add up.
    for (const Shared<StatusEffect> effect : agent->statusEffects->StatusEffectList) {
        if (effect->statusEffectName == effectName) {
            return static_cast<float>(effect->curTime);
        }
    }
    return 0;
}

// Takes exactly one piece. A missing item gives false without a word from the agent, while
// payWithBananas says what is lacking.
bool payWithItem(Ref<Agent> agent, std::string_view itemName) {
    const Shared<InvItem> item = agent->inventory->FindItem(itemName);
    if (!item) {
        return false;
    }
    agent->inventory->SubtractFromItemCount(item, 1);
    return true;
}

bool payWithBananas(Ref<Agent> agent) {
    const Shared<InvItem> banana = agent->inventory->InvItemList.find(
        [](const Shared<InvItem>& item) { return item && item->invItemName == "Banana"; });
    // An entry with a count of 0 may still be in the list, so finding it is not enough.
    if (!banana || banana->invItemCount <= 0) {
        agent->SayDialogue("NeedBananas");
        return false;
    }
    agent->inventory->SubtractFromItemCount(banana, 1);
    return true;
}

const char* paymentSound(std::string_view objectName) {
    if (objectName == "Well") {
        return "ThrowMoneyInWell";
    }
    return objectName == "ATMMachine" ? "ATMDeposit" : "BuyItem";
}

}  // namespace

// For types that set their own price. Those that scale the given amount come out as 0 here.
int PlayfieldObject::determineMoneyCost(std::string_view transactionType) {
    return determineMoneyCost(0, transactionType);
}

// The shared pipeline: base price, then the seller's modifiers if an agent sells, then the
// challenges, then truncation. Heal at level 1 starts at 59, a Friendly seller makes it 53.1,
// HighCost makes it 74.34, and 74 is charged. Rounding happens just at the end, so the steps do
// not lose fractions between them.
int PlayfieldObject::determineMoneyCost(int moneyAmt, std::string_view transactionType) {
    Deal deal{.seller = *this,
              .buyer = interactingAgent,
              .cost = static_cast<float>(moneyAmt),
              .level = priceLevel(gc->sessionDataBig->curLevelEndless)};
    chooseBase(deal, transactionType);
    if (playfieldObjectType == "Agent" && interactingAgent) {
        applySellerModifiers(deal, transactionType);
    }
    if (deal.modifiersApply) {
        // Both challenges may be active, which gives 1.4 times 0.8, or 1.12 in all.
        if (gc->challenges->contains("HighCost")) {
            deal.cost *= 1.4F;
        }
        if (gc->challenges->contains("QuickGame")) {
            deal.cost *= 0.8F;
        }
    }
    return toInt(deal.cost);
}

// Works out what this particular item is worth from its condition and count, then hands that on as
// the amount for the pipeline above.
int PlayfieldObject::determineMoneyCost(Shared<InvItem> myItem, int moneyAmt, std::string_view transactionType) {
    const float amount = static_cast<float>(moneyAmt);
    float value = MoneyCostDurabilityAmmo(myItem, moneyAmt, amount, transactionType);
    const float count = static_cast<float>(myItem->invItemCount);
    if (myItem->itemType == "WeaponThrown" && transactionType == "LoadoutMachine") {
        value *= count;
    }
    if (transactionType == "ATMMachine" && plainItem(*myItem)) {
        value *= count;
    }
    // Halved before the pipeline, which doubles the amount for this kind of sale, so a quest
    // target starts at its single value.
    if (transactionType == "ArtOfTheDealSale" && isBigQuestTarget(interactingAgent, *myItem)) {
        value *= 0.5F;
    }
    // The value is cut to a whole number here and the final price is cut again, so 45.5 enters the
    // pipeline as 45.
    return determineMoneyCost(toInt(value), transactionType);
}

// What the player gets for an item. It shares the condition rule with buying but has its own
// factors, and takes its level from curLevel where the buying price uses curLevelEndless.
int PlayfieldObject::determineMoneyCostSelling(Shared<InvItem> myItem, int moneyAmt, std::string_view transactionType) {
    float value = MoneyCostDurabilityAmmo(myItem, moneyAmt, static_cast<float>(moneyAmt), transactionType);
    const int level = priceLevel(gc->sessionDataBig->curLevel);
    // A value of 90 becomes 225 for the quest target, 22.5 for a gun or melee weapon and 30 for
    // the rest. The quest is looked up on this object's own agent, not on the interacting one.
    if (transactionType == "PortableSellOMatic") {
        if (isBigQuestTarget(playfieldObjectAgent, *myItem)) {
            value *= 2.5F;
        } else if (isGunOrMelee(*myItem)) {
            value *= 0.25F;
        } else {
            value /= 3;
        }
    } else if (transactionType == "PawnShopMachine") {
        value = isGunOrMelee(*myItem) ? value * 0.25F : value / 2.5F;
    } else if (transactionType == "ATMMachine") {
        value *= 0.5F;
        // Plain items are sold as a whole stack: a value of 20 with a count of 3 gives 30 after
        // halving.
        if (plainItem(*myItem)) {
            value *= static_cast<float>(myItem->invItemCount);
        }
    } else if (playfieldObjectType != "Agent") {
        // Returns early, so other objects pay the bare value without trader traits or the rise by
        // level.
        return toInt(value);
    } else if (hasTrait(interactingAgent, "GoodTrader")) {
        // Above 1, the reverse of the buying rule, because here a higher value favours the trader.
        value *= superSpecial(interactingAgent) ? 1.6F : 1.3F;
    } else if (hasTrait(interactingAgent, "BadTrader")) {
        value *= 0.75F;
    }
    // Rises by 10 % a level, faster than goods do: 1.4 at level 5 and 2.4 at level 15.
    return toInt(value * (1 + 0.1F * static_cast<float>(level - 1)));
}

// Scales the amount by what is left of the item, but not below a tenth of it, and adds 30 for each
// entry in contents where weapons are concerned. A gun worth 200 with 5 of 20 rounds gives 50;
// with 1 of 20 the floor lifts 10 to 20. Two entries in contents then add 60.
float PlayfieldObject::MoneyCostDurabilityAmmo(Shared<InvItem> myItem, int moneyAmt, float moneyAmtFloat,
                                               std::string_view transactionType) {
    if (objectName() == "AmmoDispenser" && transactionType != "PortableSellOMatic") {
        return moneyAmtFloat;
    }
    const InvItem& item = *myItem;
    const float floor = 0.1F * static_cast<float>(moneyAmt);
    const float mods = 30 * static_cast<float>(item.contents.size());
    // Guns that recharge skip this branch, so their current ammo does not lower the price here.
    if (item.itemType == "WeaponProjectile" && item.rechargeAmount == 0 && item.rechargeAmountInverse == 0) {
        return std::max(floor, ratio(item.invItemCount, item.maxAmmo) * moneyAmtFloat) + mods;
    }
    if (item.itemType == "WeaponMelee") {
        // A count above initCount is cut back for these three types. With 150 of 100 and an amount
        // of 80 they give 80, while other types give 120.
        const bool capped = oneOf(transactionType, {"AgentItemSale", "ArtOfTheDealSale", "LoadoutMachine"});
        const int count = capped ? std::min(item.invItemCount, item.initCount) : item.invItemCount;
        return std::max(floor, ratio(count, item.initCount) * moneyAmtFloat) + mods;
    }
    if (item.isArmor || item.isArmorHead) {
        // The first entry in contents adds nothing and the total extra stops at 100: one entry
        // gives 0, three give 60 and five give 100.
        return std::max(floor, ratio(item.invItemCount, item.initCount) * moneyAmtFloat) +
               std::clamp(mods - 30, 0.0F, 100.0F);
    }
    if (item.hasCharges) {
        // The amount is per charge, so 10 with 4 charges gives 40. With no charges left, the floor
        // still gives 1.
        return std::max(floor, static_cast<float>(moneyAmt * item.invItemCount));
    }
    return moneyAmtFloat;
}

// Takes the payment and returns true, or returns false with nothing taken. The item prices come
// first and return at once, so they touch neither money, sound nor statistics.
bool PlayfieldObject::moneySuccess(int moneyAmt, bool countTowardStats) {
    const Ref<Agent> agent = interactingAgent;
    if (moneyAmt == kPayWithVoucher) {
        return payWithItem(agent, "HiringVoucher");
    }
    if (moneyAmt == kPayWithPopcorn) {
        if (!payWithItem(agent, "BoyPopcornS")) {
            return false;
        }
        // Paying this way also restores full health, but not when the item was missing.
        agent->health = agent->healthMax;
        return true;
    }
    if (moneyAmt == kPayWithBanana) {
        return payWithBananas(agent);
    }
    const Shared<InvItem> money = agent->inventory->money;
    // Money is itself an item whose count is the balance. Having exactly the price is enough, and
    // the check before the subtraction keeps the balance from going below zero.
    if (money->invItemCount < moneyAmt) {
        agent->SayDialogue("NeedCash");
        gc->audioHandler->Play(agent, "CantDo");
        return false;
    }
    gc->audioHandler->Play(mainGUI->agent, paymentSound(objectName()));
    money->invItemCount -= moneyAmt;
    // The unlock progress grows by the sum spent even when the agent is not a player; the end
    // statistics need a player number.
    if (countTowardStats) {
        if (agent->isPlayer >= 1) {
            gc->sessionData->endStats[agent->isPlayer]->moneySpent += moneyAmt;
        }
        gc->unlocks->DoUnlockProgress("Shopkeeper", "Agent", moneyAmt);
    }
    return true;
}

/// `cancelStatusEffects` changes nothing.
int PlayfieldObject::DetermineLuck(int originalLuck, std::string_view luckType, bool) {
    const Ref<Agent> agent = playfieldObjectAgent;
    // Others get the original value back as it is, without the limits applied at the end.
    if (!agent || agent->isPlayer == 0) {
        return originalLuck;
    }
    // An unknown type gets a row of zeros, so its value is just clamped.
    const LuckRow row = luckTable().getOr(luckType, LuckRow{});
    float luck = static_cast<float>(originalLuck);
    // Being lucky takes precedence if both flags are set. FreeShopItem at 20 with 30 s left gains
    // 25 for the time and 20 flat, which makes 65; the clover would make it 75.
    if (agent->feelingLucky) {
        luck += row.luckyPerTime * timeLeft(agent, "FeelingLucky") / 60;
        luck += row.luckyFlat;
    } else if (agent->feelingUnlucky) {
        // Dividing by -60 turns the time share into a loss. FreeShopItem at 20 with 30 s left
        // loses 7.5 and then 10, and the remaining 2.5 is returned as 2.
        luck += row.unluckyPerTime * timeLeft(agent, "FeelingUnlucky") / -60;
        luck -= row.unluckyFlat;
    }
    if (agent->inventory->HasItem("FourLeafClover")) {
        luck += row.clover;
    }
    // Clamped after all additions, so a surplus from one source can still make up for a loss from
    // another.
    return toInt(std::clamp(luck, 0.0F, 100.0F));
}

}  // namespace gorvanth
