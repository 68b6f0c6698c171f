/*
 * Copies an agent and its belongings into one slot of the session data, from which the retrieve
 * methods later fill a new agent. Store picks the agent and runs a SlotWriter over it. For a
 * player slot it first saves the seeds and the run's totals and then calls itself for the
 * followers, which go to slots of their own. Passing effects are removed before the lists are
 * copied. At the end of a level the items are also cut loose from the level, and those that must
 * stay behind are blanked in the stored list.
 */
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "core/session_fields.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "menus/characters/save_character_data.h"
#include "menus/screens/end_stats.h"
#include "net/network_manager_b.h"
#include "net/object_mult_agent.h"
#include "progression/stats.h"
#include "quests/quests.h"

namespace gorvanth {

namespace {

using namespace session;

// Ends the removal loop even if an effect stays in the list after it was removed.
constexpr int kMostEffectsRemoved = 50;

void addLevelStats(EndStats& total, const Stats& level, int player) {
    total.killed += level.killed[player];
    total.knockedOut += level.knockedOut[player];
    total.indirectlyKilled += level.indirectlyKilled[player];
    total.innocentsKilled += level.innocentsKilled[player];
    total.angered += level.angered[player];
    total.damageTaken += level.damageTaken[player];
    total.timeTaken += level.timeTaken[player];
    total.destruction += level.destruction[player];
    total.stoleItems += level.stoleItems[player];
    total.treasuresFound += level.treasuresFound[player];
    total.moneyFound += level.moneyFound[player];
    total.moneySpent += level.moneySpent[player];
    total.itemsUsed += level.itemsUsed[player];
    total.skinName += level.skinName[player];
    // These two flags stay true once a floor has set them, whereas the numbers above are summed.
    total.gunsUsed = total.gunsUsed || level.gunsUsed[player];
    total.meleeUsed = total.meleeUsed || level.meleeUsed[player];
}

// Decides whether a follower goes on with its player. One marked bodyGuarded comes along even at
// zero health, but not when characters change with the floor. Others must be alive and active, and
// need either their own permission or the player's trait. A faked death counts as alive as long as
// health is above zero.
bool comesAlong(Ref<Agent> follower, Ref<Agent> player) {
    if (follower->employer != player) {
        return false;
    }
    if (follower->oma->bodyGuarded()) {
        return !gc->hasChallenge(kNewCharacterChallenge);
    }
    const bool dead = (follower->dead() && !follower->fakeDead) || follower->health <= 0;
    return follower != player && !dead && follower->node()->activeSelf() &&
           (follower->canGoBetweenLevels || player->statusEffects->hasTrait("AgentsFollowToNextLevel"));
}

// The records outlive the level, so their links to it are cleared. attachItems later supplies a
// new agent, database and interface.
void detachFromLevel(InvItem& item) {
    item.database = nullptr;
    item.invInterface = nullptr;
    item.agent = nullptr;
    item.objectReal = nullptr;
}

/// Copies one agent into one slot.
struct SlotWriter {
    SessionData& data;
    int slot;
    Ref<Agent> agent;
    bool isLevelEnd;

    void storeRun() const {
        addLevelStats(*data.endStats[slot], *gc->stats, slot);
        // The run's time is added for the first slot alone. If two players each added a total of
        // 300, the run would gain 600.
        if (slot == 1) {
            data.timeTakenTotal += gc->stats->timeTakenTotal;
        }
        data.syringesIdentified = gc->syringesIdentified;
        data.syringeReferences = gc->syringeReferences;
        data.syringeColorsAvailable = gc->syringeColorsAvailable;
        data.questItemsGiven = gc->quests->questItemsGiven;
        data.randomListTable = gc->rnd->randomListTable;
        data.randomListTableStatic = gc->rnd->randomListTableStatic;
    }

    void storeFollowers() const {
        // Each player has a block of follower slots after the player slots. Slot 3 has two earlier
        // players, so its block starts at kFirstFollowerSlot plus twice kFollowersPerPlayer; slot
        // 1 starts at kFirstFollowerSlot itself.
        const int earlierPlayers = slot >= 2 && slot <= 4 ? slot - 1 : 0;
        const int firstSlot = SessionData::kFirstFollowerSlot + earlierPlayers * SessionData::kFollowersPerPlayer;
        int taken = 0;
        for (const Ref<Agent> follower : gc->agentList) {
            if (taken == SessionData::kFollowersPerPlayer) {
                break;
            }
            if (!comesAlong(follower, agent)) {
                continue;
            }
            // Stored with zero health, this follower would come back dead, so it is raised to 1
            // before it is copied.
            if (follower->oma->bodyGuarded() && follower->health <= 0) {
                follower->health = 1;
            }
            follower->canGoBetweenLevels = true;
            // The call goes one level deep, because a follower slot is no player slot and looks
            // for no followers. The slot number advances just for those that come along.
            data.Store(firstSlot + taken++, follower, isLevelEnd);
        }
    }

    void removePassingEffects() const {
        // Removing one effect can remove others, so each search starts over.
        for (int removed = 0; removed < kMostEffectsRemoved; ++removed) {
            const Shared<StatusEffect> passing = agent->statusEffects->StatusEffectList.find(
                [](const Shared<StatusEffect>& effect) { return !effect->keepBetweenLevels; });
            if (!passing) {
                return;
            }
            agent->statusEffects->RemoveStatusEffect(passing->statusEffectName, {.showText = false});
        }
    }

    void storeName() const {
        if (!isLevelEnd || !gc->multiplayerMode || !isNewCharacterPlayer(*agent)) {
            data.agentName[slot] = agent->agentName();
            return;
        }
        const ObjectMult& local = *gc->playerAgent->objectMult;
        const Array<std::string, 4> chosen{local.setNewChar1, local.setNewChar2, local.setNewChar3, local.setNewChar4};
        // Colours count from 1 and the array from 0, so the player with colour 2 gets setNewChar2.
        // The colour has to be between 1 and 4 here.
        const int index = agent->playerColor() - 1;
        data.agentName[slot] = chosen[index];
        // The host also records the choice for the network manager and takes the character out of
        // the pool, so that it is not on offer again.
        if (gc->serverPlayer) {
            gc->networkManagerB->nextCharacter[index] = chosen[index];
            data.availableAgentsNewCharacterEveryLevel.remove(chosen[index]);
        }
    }

    void storeState() const {
        store(data, slot, *agent, kNames);
        store(data, slot, *agent, kFlags);
        data.ghost[slot] = agent->ghost;
        data.shirtless[slot] = agent->shirtless;
        data.pantsless[slot] = agent->pantsless;
        data.diminutive[slot] = agent->diminutive;
        data.bodyGuarded[slot] = agent->oma->bodyGuarded();
        data.superSpecialAbility[slot] = agent->oma->superSpecialAbility();
        data.hardToSeeFromDistance[slot] = agent->hardToSeeFromDistance;
        data.timeSinceLastTookDrugs[slot] = agent->timeSinceLastTookDrugs;

        // A player who is down is stored as a ghost with zero health, by the host or by the
        // player's own peer. The agent's own health is changed too, and this must come before
        // health is copied below, or a dead player with 30 left would be stored with 30.
        const bool down = agent->dead() || agent->ghost || agent->health <= 0;
        if (down && (agent->isPlayer > 0 || agent->playerColor() != 0) && (gc->serverPlayer || agent->localPlayer)) {
            logInfo("SessionData Ghost: {} - {} - {} - {} - {}", describe(agent), agent->playerColor(), agent->dead(),
                    agent->ghost, agent->health);
            data.ghost[slot] = true;
            agent->health = 0;
        }

        data.health[slot] = agent->health;
        data.healthMax[slot] = agent->healthMax;
        store(data, slot, *agent, kStats);
        store(data, slot, *agent, kDeathRecord);
        // Holds the name the agent has now, while agentName may already hold the next character's.
        // swapCharacterItems needs the old one to find the items to take away.
        data.previousAgentName[slot] = agent->agentName();
    }

    void storeProgress() const {
        if (const Shared<InvItem> ability = agent->inventory->equippedSpecialAbility) {
            data.specialAbilityCount[slot] = ability->invItemCount;
        }
        data.bigQuest[slot] = agent->bigQuest;
        data.skinQuests[slot] = agent->skinQuest;
        data.setInitialCategories[slot] = agent->setInitialCategories;
        store(data, slot, *agent, kCategories);
        if (const Ref<Agent> employer = agent->employer) {
            data.employerNum[slot] = gc->multiplayerMode ? employer->playerColor() : employer->isPlayer;
        }
        data.statusEffectList[slot] = agent->statusEffects->StatusEffectList;
        data.traitList[slot] = agent->statusEffects->TraitList;
    }

    void storeBelongings() const {
        const InvDatabase& inventory = *agent->inventory;
        // Before the end of a level the agent plays on with these same records, so their links
        // have to stay.
        if (isLevelEnd) {
            for (const Shared<InvItem>& item : inventory.InvItemList) {
                detachFromLevel(*item);
            }
            if (data.defaultArmorHead[slot]) {
                detachFromLevel(*data.defaultArmorHead[slot]);
            }
        }
        data.invItemList[slot] = inventory.InvItemList;
        data.equippedWeapon[slot] = inventory.equippedWeapon;
        data.equippedSpecialAbility[slot] = inventory.equippedSpecialAbility;
        data.equippedArmor[slot] = inventory.equippedArmor;
        data.equippedArmorHead[slot] = inventory.equippedArmorHead;
        data.defaultArmorHead[slot] = inventory.defaultArmorHead;
    }

    void storeLooks() const {
        store(data, slot, *agent->agentHitboxScript, kColors);
        store(data, slot, *agent->agentHitboxScript, kLooks);
        store(data, slot, *agent->agentHitboxScript, kLookFlags);
        // For a Custom character the body type and these two colours come from its own data and
        // replace what was copied from the hitbox script just before. That data must be present.
        if (agent->agentName() == "Custom") {
            data.bodyType[slot] = agent->customCharacterData->bodyType;
            data.bodyColorName[slot] = agent->customCharacterData->bodyColorName;
            data.legsColorName[slot] = agent->customCharacterData->legsColorName;
        }
        data.customCharacterData[slot] = agent->customCharacterData;
    }

    // Works on the stored list, so storeBelongings has to come first. A blank record takes the
    // place of an item that stays behind, which keeps the other items at their positions; the
    // retrieval passes over records without a name.
    void leaveLevelItemsBehind() const {
        List<Shared<InvItem>>& items = *data.invItemList[slot];
        for (int index = 0; index < items.size(); ++index) {
            if (items[index]->destroyAtLevelEnd || items[index]->questItem) {
                agent->inventory->DestroyItem(items[index]);
                items[index] = makeShared<InvItem>();
            }
        }
    }
};

}  // namespace

void SessionData::Store(int playerNum, Ref<Agent> npcAgent, bool isLevelEnd) {
    const bool isPlayerSlot = playerNum < kFirstFollowerSlot;
    // A leaving client stores its own player, whatever its colour. Its followers still go to their own slots.
    const bool clientLeaves = isPlayerSlot && !gc->serverPlayer && gc->loadLevel->quittingToMainMenu;
    const Ref<Agent> agent = clientLeaves ? gc->playerAgent : agentOfSlot(playerNum, npcAgent);
    // gotData is raised here too, so it tells that a store was tried and not that it succeeded. A
    // player slot also needs its endStats, which the level's numbers are added to.
    if (!agent || (isPlayerSlot && !endStats[playerNum])) {
        logError("Couldn't store data for player {}", playerNum);
        gotData = true;
        return;
    }

    const SlotWriter writer{*this, playerNum, agent, isLevelEnd};
    if (isPlayerSlot) {
        logInfo("Store MyAgent: {} - {}", describe(agent), playerNum);
        gotData = true;
        randomSeedLetter = gc->loadLevel->randomSeedLetter;
        randomSeedNum = gc->loadLevel->randomSeedNum;
        guarded("Store Error 1", [&] { writer.storeRun(); });
        guarded("Error storing agent employees: ", agent, [&] { writer.storeFollowers(); });
    }
    // Has to precede storeProgress, which copies the list of status effects into the slot.
    guarded("Error in Store RemoveStatusEffects", [&] { writer.removePassingEffects(); });
    filled[playerNum] = true;
    guarded("Error in Store NewCharacterEveryLevel", [&] { writer.storeName(); });
    guarded("Store Error 2", [&] { writer.storeState(); });
    guarded("Store Error 3", [&] {
        writer.storeProgress();
        writer.storeBelongings();
        writer.storeLooks();
        if (isLevelEnd) {
            writer.leaveLevelItemsBehind();
        }
    });
}

}  // namespace gorvanth
