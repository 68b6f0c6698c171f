// The items of a mission: what a player is handed, what must be fetched, the reward and whether it fits.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "quests/quest_rules.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// The list of fetchable items may run dry in a long run; after this many draws the last one is taken as it is.
constexpr int kFetchDraws = 200;
// Only a bound on the loop in GetRewardItem, which would otherwise spin forever once no item
// passes the tests. A return after the last draw is therefore still possible with an empty name.
constexpr int kRewardDraws = 300;
constexpr int kNuggetReward = 5;
constexpr int kMostNuggetsForReward = 9999998;

// Missions in which the player hands something over at the end. AgentHasSpaceForReward counts the
// place of that item as free.
bool isFetchKind(std::string_view kind) {
    return oneOf(kind, {"Retrieve", "Deliver", "KillAndRetrieve", "RetrieveDontKill", "DestroyAndRetrieve"});
}

// At most one such reward per list: its name enters the list when it is given, and the first test
// then fails until GetRewardItem empties the list.
bool streamRewardPossible(const List<std::string>& given) {
    const SessionDataBig& big = *gc->sessionDataBig;
    return !given.contains("TwitchMystery") && (gc->twitchMode || (big.twitchOn && big.twitchRewards)) &&
           !gc->multiplayerMode;
}

/// Whether the agent would need a free slot for the item.
bool needsSlot(const Ref<Agent>& agent, const Shared<InvItem>& item) {
    // A stackable item that is already carried joins its stack, so it costs no place.
    return !(item->stackable && agent->inventory->HasItem(item->invItemName));
}

// An empty party answers false. Without that test "nobody fails" would hold for no players at all,
// and every restricted item would count as useless.
bool everyPlayer(const List<Ref<Agent>>& players, auto&& test) {
    return !players.empty() && !players.any([&](Ref<Agent> player) { return !test(player); });
}

/// Whether nobody in the party could make use of the item. A room server's own player hides out of play and uses
/// nothing, so its traits count only when it is alone.
bool uselessToEveryone(const InvItem& item) {
    const List<Ref<Agent>> players = RoomServer::PlayersInPlay();
    // A trait counts only if each player in play has it. With one player who has CantUseGuns and
    // another who is harmless, neither flag is set and a gun is still offered.
    const auto trait = [&](const char* name) {
        return everyPlayer(players, [&](const Ref<Agent>& player) { return player->statusEffects->hasTrait(name); });
    };
    const bool cantUseWeapons = trait("CantUseWeapons");
    const bool cantUseWeapons2 = trait("CantUseWeapons2");
    const bool cantUseGuns = trait("CantUseGuns");
    // Both traits are needed on each player, and a single MindControl in the party lifts the
    // verdict for everyone.
    const bool harmless =
        everyPlayer(players,
                    [](const Ref<Agent>& player) {
                        return player->statusEffects->hasTrait("CantAttack") &&
                               player->statusEffects->hasTrait("AttacksOneDamage");
                    }) &&
        !players.any([](Ref<Agent> player) { return player->statusEffects->hasSpecialAbility("MindControl"); });
    const std::string& type = item.itemType;
    const auto category = [&](const char* name) { return item.Categories.contains(std::string(name)); };
    const bool weapon = oneOf(type, {"WeaponProjectile", "WeaponMelee", "WeaponThrown"});
    // NonViolent exempts an item from the CantUseWeapons test only. A NonViolent projectile weapon
    // is still turned down when the party is harmless or has CantUseGuns.
    return (type == "WeaponProjectile" && (harmless || cantUseGuns)) ||
           (weapon && !category("NonViolent") && (harmless || cantUseWeapons)) ||
           (type == "WeaponThrown" && (harmless || cantUseWeapons2)) ||
           (category("Bomb") && (harmless || cantUseWeapons)) ||
           (category("MeleeAccessory") && (harmless || gc->challenges->contains("NoMelee"))) ||
           (category("GunAccessory") && (harmless || gc->challenges->contains("NoGuns")));
}

}  // namespace

/// A name from the fetchable items that no player carries and that this level has not hidden yet.
static std::string drawFetchableItem(const Quests& quests) {
    // The draw only reads the list of names already used. GetQuestRetrieveItem records its choice
    // afterwards, while a PlantItem draw leaves no record there.
    std::string name;
    for (int draw = 0; draw < kFetchDraws; ++draw) {
        name = gc->rnd->RandomSelect("QuestRetrieveItem", "Items");
        if (!quest_rules::anyPlayerHolds(name) && !quests.questRetrieveItemsGiven.contains(name)) {
            break;
        }
    }
    return name;
}

// Kinds other than these two return null and leave startingItem1 as it was, so a caller has to
// expect an empty result.
Shared<InvItem> Quests::GetQuestStartingItems(Shared<Quest> newQuest) {
    Shared<InvItem> item;
    if (newQuest->questType == "GiveStatusEffect") {
        item = InvItem::Create("RagePoison", 1);
    } else if (newQuest->questType == "PlantItem") {
        item = InvItem::Create(drawFetchableItem(*this), 1);
    } else {
        return {};
    }
    newQuest->startingItem1 = item;
    return item;
}

Shared<InvItem> Quests::GetQuestRetrieveItem(Shared<Quest> /*newQuest*/, Ref<PlayfieldObject> targetObject,
                                             std::string specificItem) {
    // A name given by the caller skips the draw and with it the tests for carried and used items,
    // but it is recorded below all the same.
    const std::string name = specificItem.empty() ? drawFetchableItem(*this) : specificItem;
    Shared<InvItem> item = InvItem::Create(name, 1);
    questRetrieveItemsGiven.add(name);
    const std::string& tag = targetObject->node()->tag;
    if (tag == "ObjectReal") {
        const Ref<InvDatabase> chest = targetObject->objectInvDatabase;
        // The mission's item takes the container's first place, and whatever lay there is gone.
        List<Shared<InvItem>>& places = chest->InvItemList;
        // The first place is cleared only when the list has entries and none of them is null. With
        // a null entry or an empty list, nothing is thrown out.
        const bool holdsAbsentPlace = places.any([](const Shared<InvItem>& record) { return !record; });
        if (!holdsAbsentPlace && !places.empty()) {
            // A blank record is put in rather than the entry removed, so the other items keep
            // their positions.
            places[0] = makeShared<InvItem>();
        }
        // When AddItem hands back a record, that one is returned to the caller in place of the one
        // created above. On null the created one stays.
        if (const Shared<InvItem> added = chest->AddItem(item)) {
            item = added;
        }
        // The flag goes to whatever now lies in the first place, not to the returned item, so the
        // order of adding and marking matters.
        if (!places.empty() && places[0]) {
            places[0]->stealable = true;
        }
    } else if (tag == "Agent") {
        const Ref<Agent> agent = quest_rules::agentOf(targetObject);
        if (const Shared<InvItem> added = agent->inventory->AddItem(item)) {
            item = added;
        }
        agent->oma->setHasQuestItem(true);
    }
    return item;
}

std::string Quests::GetQuestStatusEffect(Shared<Quest> /*newQuest*/) {
    return "Enraged";
}

void Quests::GetQuestRewards(Shared<Quest> newQuest) {
    // The sprite is looked up by the reward's name, so the reward must be chosen first. An item
    // without a picture leaves the sprite null.
    newQuest->reward1 = GetLevelExitChallengeItem();
    newQuest->reward1Sprite = gc->gameResources->itemDic.getOr(newQuest->reward1->invItemName, nullptr);
}

// Picks a kind from the two counters and from what was given before, then turns it into an item.
// Outside the case of two tries, Money comes first. Once it is on the list, a call with
// questTriesMain at 3 goes on to TwitchMystery if possible, else to Nugget if allowed, else to an
// item.
Shared<InvItem> Quests::GetLevelExitChallengeItem() {
    const bool moneyGiven = questItemsGiven.contains("Money");
    const bool moneyRewards = gc->challenges->contains("MoneyRewards");
    std::string kind;
    if (questTriesTotal == 2) {
        if (!moneyGiven && questTriesMain == 1) {
            kind = gc->Choose("Item", "Money");
        } else {
            kind = streamRewardPossible(questItemsGiven) ? "TwitchMystery" : "Item";
        }
    } else if (!moneyGiven) {
        kind = "Money";
    } else if (streamRewardPossible(questItemsGiven)) {
        kind = "TwitchMystery";
    } else if (questTriesMain == 3 && gc->unlocks->CanDoUnlocks() &&
               gc->sessionDataBig->nuggets <= kMostNuggetsForReward) {
        kind = "Nugget";
    } else {
        kind = "Item";
    }
    // This comes last so that the challenge overrides each choice above. The repeat test below
    // steps aside for it, or the second Money would turn into a peel.
    if (moneyRewards) {
        kind = "Money";
    }
    // GetRewardItem may empty questItemsGiven, so the repeat test below must read the list afresh
    // and not a value taken earlier.
    std::string name = kind == "Item" ? GetRewardItem(false) : kind;
    if (questItemsGiven.contains(name) && !moneyRewards) {
        name.clear();
    }
    if (name.empty()) {
        // The fallback is not recorded as given, so it can be handed out any number of times.
        const Shared<InvItem> peel = InvItem::Create("BananaPeel", 1);
        peel->invItemCount = peel->rewardCount;
        return peel;
    }
    Shared<InvItem> reward = InvItem::Create(name, 1);
    if (name == "Nugget") {
        reward->invItemCount = kNuggetReward;
    } else if (name == "Money") {
        const int amount = rng::range(30, 70);
        reward->invItemCount = gc->playerAgent->inventory->MoneyAdjustForPlayers(amount);
    } else {
        reward->invItemCount = reward->rewardCount;
    }
    questItemsGiven.add(name);
    return reward;
}

std::string Quests::GetRewardItem(bool secondTry) {
    const SessionDataBig& big = *gc->sessionDataBig;
    const bool anyUnlockCounts =
        gc->customCampaign || gc->wasLevelEditing || big.dailyRun || gc->challenges->contains("SpeedRun2");
    std::string candidate;
    for (int draw = 0;; ++draw) {
        // Each draw is judged here at the start of the next pass, after the tests further down
        // have emptied names that nobody could use.
        if (!candidate.empty() && !questItemsGiven.contains(candidate) &&
            (anyUnlockCounts || gc->unlocks->IsUnlockedAndActive(candidate, "Item"))) {
            break;
        }
        std::string drawn;
        if (!gc->sessionDataBig->newRewardQueue.empty()) {
            drawn = gc->sessionDataBig->newRewardQueue[0];
            // An entry leaves the queue as soon as it is drawn, even if the tests below then
            // reject it.
            gc->sessionDataBig->newRewardQueue.removeAt(0);
        } else {
            drawn = gc->rnd->RandomSelect("DefaultChallenge", "Items");
        }
        // The swap may change the name, so all later tests look at the swapped one.
        candidate = gc->playerAgent->inventory->SwapWeaponTypes(drawn);
        if (!candidate.empty()) {
            if (quest_rules::anyPlayerHolds(candidate)) {
                candidate.clear();
            } else if (uselessToEveryone(*InvItem::Create(candidate, 1))) {
                candidate.clear();
            }
        }
        // The 300th draw (draw is 299) leaves here without passing the test at the top.
        // GetLevelExitChallengeItem therefore checks for repeats itself.
        if (draw + 1 >= kRewardDraws) {
            break;
        }
    }
    // One more round with a cleared list, and secondTry stops the recursion there. Clearing also
    // forgets Money and TwitchMystery, so those may be given again. If the second round fails too,
    // the empty name becomes the BananaPeel.
    if (candidate.empty() && !secondTry) {
        questItemsGiven.clear();
        return GetRewardItem(true);
    }
    return candidate;
}

bool Quests::AgentHasSpaceForReward(Ref<Agent> myAgent, Shared<Quest> myQuest) {
    const Shared<InvItem>& reward1 = myQuest->reward1;
    if (!reward1 || reward1->invItemName == "Nugget") {
        return true;
    }
    // Without an agent the mission's own player is used if still in the list. Otherwise the main
    // player is taken and also written into the mission, so this question can change it.
    if (!myAgent) {
        myAgent = gc->playerAgentList.find([&](Ref<Agent> player) { return player == myQuest->player; });
        if (!myAgent) {
            myAgent = gc->playerAgent;
            myQuest->player = myAgent;
        }
    }
    const InvDatabase& inventory = *myAgent->inventory;
    int free = 0;
    // The item handed over will free its place, unless it sits in tempSlot and fills no regular
    // one. With a full inventory, one new reward then fits (1 <= 1), but two do not (2 <= 1
    // fails).
    if (isFetchKind(myQuest->questType) &&
        !(inventory.tempSlot && inventory.tempSlot->invItemName == myQuest->questTargetName1)) {
        free = 1;
    }
    for (const Shared<InvItem> record : inventory.InvItemList) {
        // A place counts as free when it is null or holds a blank record.
        if (!record || record->invItemName.empty()) {
            free += 1;
        }
    }
    int needed = needsSlot(myAgent, reward1) ? 1 : 0;
    if (myQuest->reward2 && needsSlot(myAgent, myQuest->reward2)) {
        needed += 1;
    }
    return needed <= free;
}

bool Quests::IsChunkDangerous(Ref<PlayfieldObject> myObject) {
    const int owner = gc->tileInfo->GetTileData(myObject->tr->position().xy())->owner;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->startingChunk() != myObject->startingChunk() || !gc->playerAgent) {
            continue;
        }
        const std::string rel = agent->relationships->GetRel(gc->playerAgent);
        const int guards = agent->oma->modProtectsProperty();
        // Agents with mode 0 matter only when Hateful. Modes 1 and 2 matter on an owned tile
        // unless they are friendly, so on a tile with owner 0 even a Hateful one of these is
        // passed over. Other modes never count.
        if ((guards == 0 && rel == "Hateful") ||
            ((guards == 1 || guards == 2) && owner > 0 && !quest_rules::friendlyRel(rel))) {
            return true;
        }
    }
    return false;
}

}  // namespace gorvanth
