// What some big quests need chosen or put in place on each floor: a kind of item or person to deal with, the agent a
// guard protects, and the assassin's target with its bodyguards. Each choice is checked again every few frames and made
// anew once its target is gone.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/paths/path_area.h"
#include "hud/quests/quest_marker.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/population/scatter.h"
#include "level/spawner_main.h"
#include "level/starting_point.h"
#include "net/object_mult_agent.h"
#include "quests/big_quest_rules.h"
#include "quests/quests.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Chooses and maintains what certain big quests aim at on a floor. runTargetRule sends a player to
// the rule for its quest. Most rules wait for loadCompleteEarly, collect candidate names in a
// Seen, draw one with tieredDraw and publish it through objectMult, while oma holds the total: 1
// for a goal that can be met, kUnreachable for a lost one. The flag setUpBigQuestDetails stops a
// second draw; clearing it asks for a new one. The guard and assassin rules instead mark a
// particular agent, and share state in Quests between players.
constexpr int kShortPeriod = 10;
constexpr int kShopPeriod = 30;
constexpr int kDraws = 100;
// Used as a total that a single-target count of 1 does not meet, which is how a lost goal is
// recorded.
constexpr int kUnreachable = 255;
// Shown as the temporary total while a guard target exists but no sequence number is set.
constexpr int kGuardNoSequence = 99;
// Once this is in the real total, the guard rule copies it over the temporary total at the end of
// its run.
constexpr int kGuardFailed = 88;
// Fills the list of tried chunks when it would otherwise be empty.
constexpr int kNoChunkTried = 9999;
constexpr int kAnyNumber = 1 << 30;
constexpr int kAssassinSpotTries = 300;
constexpr float kAssassinAway = 10;
constexpr float kCrateRadius = 2;
constexpr float kCrateAway = 5;
constexpr float kCrateWallAway = 2;
constexpr float kWallProbe = 0.64F;

/// Inclusive bounds on how often a name was seen, for each tier of a draw.
struct Tier {
    int least;
    int most = kAnyNumber;
};

// Tiers run from strict to loose: at least 3 seen, then at least 2, then at least 1. The last tier
// takes any name that was seen, so the draw still succeeds on a floor of single agents.
constexpr Tier kAbove2[] = {{3}, {2}, {1}};
constexpr Tier kAbove3[] = {{4}, {2}, {1}};

/// Names in the order first seen, with how often each was seen.
struct Seen {
    // The three lists run in parallel: one index refers to the same name in all of them, so they
    // must grow together.
    List<std::string> names;
    List<int> counts;
    List<bool> marked;  ///< the first one seen of the name may be challenged to a fight

    void add(const std::string& name, bool mark = false) {
        const int index = names.indexOf(name);
        if (index >= 0) {
            // A repeat raises the count but leaves the mark as the first one set it.
            ++counts[index];
            return;
        }
        names.add(name);
        counts.add(1);
        marked.add(mark);
    }
};

/// Draws names into a target until one is seen often enough; the last drawn stays in the target even so.
bool tieredDraw(const Seen& seen, ObjectMult& words, bool second, const Tier (&tiers)[3],
                const std::string& differentFrom = {}) {
    // Leaves the target untouched and avoids drawing an index from an empty list.
    if (seen.names.empty()) {
        return false;
    }
    // Names are drawn evenly, whatever their counts. With counts of 10, 3 and 1 under kAbove2, the
    // first tier accepts either of the first two names and rejects the third; the looser tiers
    // matter only if all 100 draws miss.
    for (const Tier& tier : tiers) {
        for (int draw = 0; draw < kDraws; ++draw) {
            const int index = rng::range(0, seen.names.size());
            const std::string& name = seen.names[index];
            // The target is written before the name is tested, so a rejected draw is overwritten
            // by the next one and the final rejected draw remains.
            if (second) {
                words.NetworkbigQuestTarget2(name);
            } else {
                words.NetworkbigQuestTarget1(name);
            }
            const int count = seen.counts[index];
            // An excluded name can make every tier fail. If it is the only name seen, all 300
            // draws are refused and the result is false.
            if (count >= tier.least && count <= tier.most && (differentFrom.empty() || name != differentFrom)) {
                return true;
            }
        }
    }
    return false;
}

/// Advances the player's timer and answers true on the frame on which its check runs.
bool timerFires(Quests& quests, int position, int period) {
    // Works on the stored counter by reference. With a period of 10, nine calls answer false and
    // the tenth answers true and starts again from 0. A second call in the same frame would make
    // the check run twice as often.
    int& timer = quests.bigQuestUpdateTimer[position];
    if (++timer < period) {
        return false;
    }
    timer = 0;
    return true;
}

void requirementsChanged(Agent& player) {
    gc->spawnerMain->SpawnStatusText(Ref<Agent>(&player), "ItemPickupSlow", "BigQuestRequirementsChanged",
                                     {.textDB = "Interface"});
}

int count(const Agent& player) {
    return player.objectMult->bigQuestObjectCount();
}

int total(const Agent& player) {
    return player.oma->bigQuestObjectCountTotal();
}

void setTotal(Agent& player, int value) {
    player.oma->setBigQuestObjectCountTotal(value);
}

/// The total when nothing could be chosen: the goal is lost only once the whole floor has loaded.
int notFoundTotal() {
    // While the floor is still loading, the 0 also keeps rechecks that demand a nonzero total from
    // treating the choice as lost.
    return gc->loadCompleteReally ? kUnreachable : 0;
}

bool relationTurned(Agent& agent, Agent& player) {
    // Reads the agent's feeling towards the player, not the player's towards the agent.
    const relStatus relation = agent.relationships->GetRelCode(Ref<Agent>(&player));
    return relation == relStatus::Annoyed || relation == relStatus::Hostile;
}

/// The agents named so that pass the quest's tests, and the players who wear that shape.
int recheckCount(const std::string& type, const std::function<bool(const Agent&)>& passes) {
    int n = 0;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->agentName() != type) {
            continue;
        }
        n += passes(*agent) ? 1 : 0;
    }
    for (const Ref<Agent>& player : gc->playerAgentList) {
        // The quests' tests refuse players through ordinaryNpc, so a possessing player is counted
        // separately. A target whose shape is worn this way is therefore not reported as gone.
        n += player->agentName() == type && player->possessing ? 1 : 0;
    }
    return n;
}

bool ordinaryNpc(const Agent& agent) {
    // The common base of the quest tests below. It lets through an agent that is marked dead only
    // while teleporting.
    return agent.isPlayer == 0 && bigquest::aliveEnough(agent) && !agent.objectAgent && !agent.ghost;
}

bool notAssassinOrCustom(const Agent& agent) {
    return !oneOf(agent.agentName(), {"Assassin", "Custom"});
}

bool noQuestRole(const Agent& agent) {
    return !agent.questEnderQuest && !agent.questGiverQuest && !agent.rescueForQuest;
}

// Shopkeeper: an item to sell

bool sellableKind(const InvItem& item) {
    // The type list decides first; quest items are then refused, and so is the rocket launcher
    // under the challenge of that name.
    return oneOf(item.itemType, {"Food", "Consumable", "Wearable", "Tool", "Combine", "WeaponMelee", "WeaponProjectile",
                                 "WeaponThrown"}) &&
           !item.questItem && !(gc->challenges->contains("RocketLaunchers") && item.invItemName == "RocketLauncher");
}

void gatherSellable(Seen& seen) {
    for (const Ref<Agent>& agent : gc->agentList) {
        if (!ordinaryNpc(*agent) || agent->QuestInvolvementFull()) {
            continue;
        }
        // Each inventory entry adds one sighting, whatever quantity it holds. Carried items must
        // also be able to spill, a condition not asked of chest contents below.
        for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
            if (item && !item->IsEmpty() && sellableKind(*item) && item->doSpill &&
                !oneOf(item->invItemName, {"Key", "KeyCard", "SafeCombination", "SlaveHelmet", "Syringe"})) {
                seen.add(item->invItemName);
            }
        }
    }
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->destroyed() || !object->chestReal || !object->objectInvDatabase) {
            continue;
        }
        for (const Shared<InvItem>& item : object->objectInvDatabase->InvItemList) {
            if (item && !item->IsEmpty() && sellableKind(*item) &&
                !oneOf(item->invItemName, {"Key", "KeyCard", "SafeCombination"})) {
                seen.add(item->invItemName);
            }
        }
    }
}

bool holds(const Ref<InvDatabase>& database, const std::string& name) {
    return database &&
           database->InvItemList.any([&](Shared<InvItem> item) { return item && item->invItemName == name; });
}

bool itemStillExists(const std::string& name) {
    // This search is wider than gatherSellable: it also covers loose items, special inventories
    // and what players carry. A wanted item therefore still exists after it has changed hands. The
    // cheaper list of loose items is tried first.
    if (gc->itemList.any([&](Ref<Item> item) { return item->invItem && item->invItem->invItemName == name; })) {
        return true;
    }
    if (gc->objectRealList.any([&](Ref<ObjectReal> object) {
            return !object->destroyed() && object->chestReal && holds(object->objectInvDatabase, name);
        })) {
        return true;
    }
    return gc->agentList.any([&](Ref<Agent> agent) {
        return bigquest::aliveEnough(*agent) && !agent->objectAgent && !agent->ghost &&
               (holds(agent->inventory, name) || holds(agent->specialInvDatabase, name));
    });
}

void shopkeeper(Quests& quests, Agent& player, int position) {
    // Chooses once, as soon as early loading is complete. Unlike the rules that draw again, this
    // one keeps its item for the whole floor.
    if (!player.setUpBigQuestDetails && gc->loadCompleteEarly) {
        player.setUpBigQuestDetails = true;
        Seen seen;
        gatherSellable(seen);
        setTotal(player, tieredDraw(seen, *player.objectMult, false, kAbove3) ? 1 : kUnreachable);
    }
    // The timer comes first in the condition so that it advances on every call, and the search
    // through all inventories runs on one call in thirty. An item that vanishes while the count is
    // 0 and the total is nonzero makes the goal unreachable.
    if (timerFires(quests, position, kShopPeriod) && !itemStillExists(player.objectMult->bigQuestTarget1()) &&
        total(player) != 0 && count(player) == 0) {
        setTotal(player, kUnreachable);
    }
}

// Cannibal: a kind of person to eat

bool edible(const Agent& agent) {
    // Leaves out agents that cannot be eaten and those whose quest involvement is full, so that
    // the two goals do not compete for one agent.
    return ordinaryNpc(agent) && !agent.zombified && !agent.originalWerewolf && !agent.inhuman &&
           !agent.cantCannibalize && !agent.oma->secretWerewolf() && !agent.oma->hidden() &&
           !oneOf(agent.agentName(), {"Slave", "Assassin", "Custom"}) && !agent.QuestInvolvementFull();
}

void cannibal(Quests& quests, Agent& player, int position) {
    if (!player.setUpBigQuestDetails && gc->loadCompleteEarly) {
        player.setUpBigQuestDetails = true;
        // On a Zombies floor nothing is drawn. The total of 0 lets CheckIfBigQuestFinishedElevator
        // answer true for this quest, and also stops the loss check further down from turning it
        // into a failure.
        if (gc->levelFeeling == "Zombies") {
            player.objectMult->NetworkbigQuestTarget1("x");
            player.objectMult->NetworkbigQuestObjectCount(0);
            setTotal(player, 0);
        } else {
            Seen seen;
            for (const Ref<Agent>& agent : gc->agentList) {
                if (edible(*agent)) {
                    seen.add(agent->agentName());
                }
            }
            // The upper bounds pass over very common kinds at first. A kind seen 14 times misses 3
            // to 12 but fits 2 to 16; one seen 20 times can be accepted only by the last tier.
            constexpr Tier kRanges[] = {{3, 12}, {2, 16}, {1}};
            setTotal(player, tieredDraw(seen, *player.objectMult, false, kRanges) ? 1 : kUnreachable);
        }
    }
    if (!timerFires(quests, position, kShortPeriod)) {
        return;
    }
    const std::string& target = player.objectMult->bigQuestTarget1();
    // Death is not tested here, so a body that has not disappeared keeps the goal open. Being
    // zombified ends it.
    const bool left = gc->agentList.any([&](Ref<Agent> agent) {
        return agent->agentName() == target && agent->isPlayer == 0 && !agent->disappeared() && !agent->zombified &&
               !agent->objectAgent && !agent->ghost;
    });
    // The kind is not replaced when its last member is gone: an unmet goal with a nonzero total
    // simply becomes unreachable.
    if (!left && total(player) != 0 && count(player) == 0) {
        setTotal(player, kUnreachable);
    }
}

// ShapeShifter: a shape to wear and a kind of person to neutralize in it

bool wearable(const Agent& agent, bool involvementTest) {
    // With the involvement test, agents whose involvement is full are refused. Without it, only
    // quest enders, quest givers and agents to be rescued are. The first form is used for the
    // shape to wear, the second for the victim.
    return ordinaryNpc(agent) && !agent.inhuman && !agent.hologram && !agent.preventsMindControl &&
           !agent.shapeShifter && !agent.oma->hidden() && notAssassinOrCustom(agent) &&
           (involvementTest ? !agent.QuestInvolvementFull() : noQuestRole(agent));
}

void shapeShifter(Quests& quests, Agent& player, int position) {
    bool changed = false;
    ObjectMult& words = *player.objectMult;
    // The timer must stay first in this chain: it then advances even before set-up, and the costly
    // counts run only when it fires on an unfinished quest.
    if (timerFires(quests, position, kShortPeriod) && player.setUpBigQuestDetails && gc->loadCompleteEarly &&
        !quests.CheckIfBigQuestCompleteFloor(Ref<Agent>(&player))) {
        const int t1 = recheckCount(words.bigQuestTarget1(), [](const Agent& a) { return wearable(a, true); });
        const int t2 =
            recheckCount(words.bigQuestTarget2(), [](const Agent& a) { return !a.dead() && wearable(a, false); });
        // With both kinds gone the quest is given up. The set-up flag stays true, so the code
        // below does not draw again.
        if (t1 == 0 && t2 == 0) {
            words.NetworkbigQuestTarget1("");
            words.NetworkbigQuestTarget2("");
            setTotal(player, kUnreachable);
        } else if ((t1 == 0 || t2 == 0) && total(player) != 0) {
            // Losing just one kind discards both words. Clearing the flag lets this same call go
            // on to a fresh pair below.
            player.setUpBigQuestDetails = false;
            words.NetworkbigQuestTarget1("");
            words.NetworkbigQuestTarget2("");
            setTotal(player, kUnreachable);
            changed = true;
        }
    }
    if (player.setUpBigQuestDetails || !gc->loadCompleteEarly) {
        return;
    }
    player.setUpBigQuestDetails = true;
    Seen shapes;
    Seen victims;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (wearable(*agent, true)) {
            shapes.add(agent->agentName());
        }
        if (wearable(*agent, false)) {
            victims.add(agent->agentName());
        }
    }
    // Seeding comes right before the two draws, and their order matters: the second continues the
    // sequence where the first stopped.
    bigquest::reseed(player);
    const bool first = tieredDraw(shapes, words, false, kAbove2);
    // The shape just drawn is excluded, so a successful pair consists of two different kinds.
    const bool second = tieredDraw(victims, words, true, kAbove2, words.bigQuestTarget1());
    // Both draws must succeed for a total of 1. If only one kind lives on the floor, the second
    // draw fails, and the total is 0 during loading or 255 afterwards.
    setTotal(player, first && second ? 1 : notFoundTotal());
    // The message is for a replacement pair only; the first choice of the floor stays silent, as
    // does a redraw that ends without two different names.
    if (changed && !words.bigQuestTarget1().empty() && !words.bigQuestTarget2().empty() &&
        words.bigQuestTarget1() != words.bigQuestTarget2()) {
        requirementsChanged(player);
    }
}

// Slavemaster: a kind of person to enslave and bring out

bool enslavable(const Agent& agent) {
    return ordinaryNpc(agent) && !agent.inhuman && !agent.oma->hidden() && notAssassinOrCustom(agent) &&
           !agent.QuestInvolvementFull();
}

/// Whether the target is still on the floor; clears the choice when it is not, and says so.
bool targetGone(Quests& quests, Agent& player, bool (*passes)(const Agent&), bool needsNoCount) {
    // Before set-up there is no choice to lose, and a finished quest must not have its target
    // taken away.
    if (!player.setUpBigQuestDetails || !gc->loadCompleteEarly ||
        quests.CheckIfBigQuestCompleteFloor(Ref<Agent>(&player))) {
        return false;
    }
    const int n = recheckCount(player.objectMult->bigQuestTarget1(), passes);
    // The slavemaster asks whether the count is still 0, while the scientist and the wrestler ask
    // whether a nonzero total exists.
    const bool lost = needsNoCount ? count(player) == 0 : total(player) != 0;
    if (n != 0 || !lost) {
        return false;
    }
    // The callers test this flag after the call, so clearing it here makes them choose again in
    // the same run. The unreachable total stands until that choice replaces it. True is returned
    // when the target was lost.
    player.setUpBigQuestDetails = false;
    player.objectMult->NetworkbigQuestTarget1("");
    setTotal(player, kUnreachable);
    return true;
}

bool nearEnd(const Agent& slave) {
    const Vec2 at = slave.tr->position().xy();
    const float reach = LoadLevel::halfChunkSize;
    // Within half a chunk of either point is enough. A point that does not exist counts as not
    // near.
    return (gc->startingPoint && distance(at, gc->startingPoint->tr->position().xy()) <= reach) ||
           (gc->exitPoint && distance(at, gc->exitPoint->tr->position().xy()) <= reach);
}

/// A slave of the wanted kind brought to the start or the exit of the floor walks out of it.
void sendSlaveOut(Agent& player) {
    const Ref<Agent> self(&player);
    List<Ref<Agent>> slaves;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->slaveOwners.contains(self) && agent->agentName() == player.objectMult->bigQuestTarget1()) {
            slaves.add(agent);
        }
    }
    // Once something has been counted, no further slave is sent out on behalf of this quest.
    if (slaves.empty() || count(player) != 0) {
        return;
    }
    if (slaves.any([](Ref<Agent> slave) { return !slave->wantsToExit && nearEnd(*slave); })) {
        slaves[0]->wantsToExit = true;
        slaves[0]->slaveWantsToExit = true;
    }
}

void slavemaster(Quests& quests, Agent& player, int position) {
    bool changed = false;
    if (timerFires(quests, position, kShortPeriod)) {
        // Checked before the set-up test below, since a lost target clears the flag that the test
        // reads.
        changed = targetGone(quests, player, enslavable, true);
        sendSlaveOut(player);
    }
    if (player.setUpBigQuestDetails || !gc->loadCompleteEarly) {
        return;
    }
    player.setUpBigQuestDetails = true;
    Seen seen;
    for (const Ref<Agent>& agent : gc->agentList) {
        // These extra conditions apply to a new choice but not to the recheck in targetGone.
        // Someone of the wanted kind who has since been enslaved therefore still counts as
        // present, and the target does not change under the player.
        if (enslavable(*agent) && !agent->zombified && agent->slaveOwners.empty() && agent->agentName() != "Slave") {
            seen.add(agent->agentName());
        }
    }
    bigquest::reseed(player);
    // Gives a total of 1 for the one person to deliver. As any seen name passes the last tier, 255
    // here means that nobody on the floor was suitable.
    setTotal(player, tieredDraw(seen, *player.objectMult, false, kAbove2) ? 1 : kUnreachable);
    if (changed && !player.objectMult->bigQuestTarget1().empty()) {
        requirementsChanged(player);
    }
}

// Scientist: a kind of person to research, and the crate of supplies for it

bool nearWater(Vec2 spot) {
    return nearWaterOrBridge(spot);
}

bool tileOwned(Vec2 spot) {
    // A missing tile and an owner of 0 both count as unowned.
    const Shared<TileData> tile = gc->tileInfo->GetTileData(spot);
    return tile && tile->owner != 0;
}

bool wallAt(Vec2 spot) {
    return physics::overlapPoint(spot).any([](Ref<Collider> collider) { return collider->node()->tag == "Wall"; });
}

bool spriteWithin(Vec2 spot, float reach) {
    for (const Ref<Collider>& collider : physics::overlapCircle(spot, reach)) {
        if (collider->node()->tag == "ObjectRealSprite") {
            return true;
        }
    }
    return false;
}

// The order is up, right, down, left, and facingFromWalls relies on it by index.
const Vec2 kProbes[] = {{0, kWallProbe}, {kWallProbe, 0}, {0, -kWallProbe}, {-kWallProbe, 0}};

/// A spot beside a wall of a building, with room in front of it: owned ground on one side and a wall on one side.
bool unfitBesideWall(Vec2 spot) {
    // Answers true for a spot to be refused, as the rejects field of Scatter expects. The owned
    // side and the wall may lie in different directions; one of each among the four probes is
    // enough.
    bool besideOwned = false;
    bool besideWall = false;
    for (const Vec2 probe : kProbes) {
        besideOwned = besideOwned || tileOwned(spot + probe);
        besideWall = besideWall || wallAt(spot + probe);
    }
    return !besideOwned || !besideWall || spriteWithin(spot, kWallProbe) || gc->tileInfo->DestroyIfBetweenWalls(spot);
}

std::string facingFromWalls(Vec2 spot) {
    // The crate faces away from the owned side: owned ground above gives "S". The first match
    // wins, so ground owned both above and to the right also gives "S". With no owned side the
    // result is empty, and the caller leaves the direction alone.
    if (tileOwned(spot + kProbes[0])) {
        return "S";
    }
    if (tileOwned(spot + kProbes[2])) {
        return "N";
    }
    if (tileOwned(spot + kProbes[1])) {
        return "W";
    }
    if (tileOwned(spot + kProbes[3])) {
        return "E";
    }
    return {};
}

void placeSupplyCrate(Agent& player) {
    const Scatter open{.radius = kCrateRadius, .rejects = nearWater, .awayFromPlayer = kCrateAway};
    // Up to three searches follow, each tried only when the one before found nothing: open ground,
    // then beside a building's wall, then dry ground without a chosen radius.
    Vec2 spot = open.find();
    bool byWall = false;
    if (spot == kNowhere) {
        byWall = true;
        spot =
            Scatter{
                .radius = kWallProbe, .nearWall = true, .rejects = unfitBesideWall, .awayFromPlayer = kCrateWallAway}
                .find();
        if (spot == kNowhere) {
            spot = Scatter{.rejects = nearWater, .awayFromPlayer = kCrateAway}.find();
        }
    }
    // The floor goes without a crate if even the last search fails.
    if (spot == kNowhere) {
        return;
    }
    const Ref<ObjectReal> object = gc->spawnerMain->spawnObjectReal(spot, {}, "Crate");
    const Ref<Crate> crate = object.as<Crate>();
    if (!crate) {
        return;
    }
    // Turning and shifting are tried only after the open search has failed.
    if (byWall) {
        const std::string facing = facingFromWalls(spot);
        if (!facing.empty()) {
            crate->setDirection(facing);
            crate->ShiftTowardWalls(facing);
        }
    }
    crate->setSupplyCrate("Scientist");
    crate->scientistForBigQuest = Ref<Agent>(&player);
    crate->AddSuppliesLate();
    if (crate->graphUpdateScene) {
        crate->graphUpdateScene->apply();
    }
    // The appearance is shown and heard only when the crate arrives on a floor that has finished
    // loading; during loading it is placed quietly.
    if (gc->loadCompleteReally) {
        gc->spawnerMain->SpawnParticleEffect("Spawn", crate->tr->position());
        gc->audioHandler->Play(object, "Spawn");
    }
}

bool researchable(const Agent& agent) {
    return ordinaryNpc(agent) && !agent.preventStatusEffects && !agent.inhuman && !agent.oma->hidden() &&
           notAssassinOrCustom(agent) && !agent.QuestInvolvementFull();
}

/// A kind that someone may be challenged to fight is taken first; otherwise the usual tiered draw.
int chooseMarkedOrDraw(const Seen& seen, Agent& player) {
    List<std::string> marked;
    for (int i = 0; i < seen.names.size(); ++i) {
        if (seen.marked[i]) {
            marked.add(seen.names[i]);
        }
    }
    if (!marked.empty()) {
        // A marked kind is drawn evenly among the marked ones, without regard to how often it was
        // seen. If one marked kind was seen once and an unmarked kind eight times, the marked one
        // is taken.
        player.objectMult->NetworkbigQuestTarget1(marked[rng::range(0, marked.size())]);
        return 1;
    }
    return tieredDraw(seen, *player.objectMult, false, kAbove2) ? 1 : notFoundTotal();
}

void scientist(Quests& quests, Agent& player, int position) {
    bool changed = false;
    if (timerFires(quests, position, kShortPeriod)) {
        changed = targetGone(quests, player, enslavable, false);
    }
    // On a floor with the mayor the rule stops before any crate or target. Setting the flag marks
    // the set-up as done.
    if (gc->loadLevel->LevelContainsMayor()) {
        player.setUpBigQuestDetails = true;
        return;
    }
    if (player.setUpBigQuestDetails || !gc->loadCompleteEarly) {
        return;
    }
    // The seed is set before the crate is placed, because the search for a spot and the choice of
    // a target follow it in this order.
    bigquest::reseed(player);
    // A lost target leads back here, but the crate belongs to the first set-up. Without this test
    // each replacement target would bring another one.
    if (!changed) {
        placeSupplyCrate(player);
    }
    player.setUpBigQuestDetails = true;
    Seen seen;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (researchable(*agent)) {
            seen.add(agent->agentName(), agent->canChallengeToFight);
        }
    }
    setTotal(player, chooseMarkedOrDraw(seen, player));
    if (changed && !player.objectMult->bigQuestTarget1().empty()) {
        requirementsChanged(player);
    }
}

// Wrestler: a kind of person to beat in a fight

bool stillFightable(const Agent& agent) {
    // Much looser than fightable below. A target that changes weapon or becomes a prisoner after
    // being chosen is still accepted, so the choice does not flicker with an agent's momentary
    // state.
    return ordinaryNpc(agent) && !agent.inhuman && !agent.oma->rioter() && !agent.QuestInvolvementFull();
}

bool fightable(const Agent& agent) {
    // An agent without an inventory yields an empty weapon, which the condition below refuses
    // before reading the weapon's code.
    const Shared<InvItem> weapon = agent.inventory ? agent.inventory->equippedWeapon : Shared<InvItem>();
    return ordinaryNpc(agent) && !agent.cantChallengeToFight && agent.oma->modProtectsProperty() == 0 && weapon &&
           weapon->weaponCode == weaponType::WeaponMelee && agent.prisoner == 0 && !agent.oma->rioter() &&
           !(agent.enforcer && gc->levelFeeling == "Lockdown") &&
           !(agent.startingChunk() == 0 && gc->levelFeeling == "Zombies") && agent.slaveOwners.empty() &&
           !agent.oma->hidden() && notAssassinOrCustom(agent) && !agent.QuestInvolvementFull();
}

void wrestler(Quests& quests, Agent& player, int position) {
    bool changed = false;
    if (timerFires(quests, position, kShortPeriod)) {
        // Must come before the flag is read: a lost kind clears it, and the new draw then follows
        // in the same call.
        changed = targetGone(quests, player, stillFightable, false);
    }
    if (player.setUpBigQuestDetails || !gc->loadCompleteEarly) {
        return;
    }
    player.setUpBigQuestDetails = true;
    Seen seen;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (fightable(*agent)) {
            seen.add(agent->agentName(), agent->canChallengeToFight);
        }
    }
    bigquest::reseed(player);
    // Kinds whose first seen agent may already be challenged take precedence over the tiers.
    setTotal(player, chooseMarkedOrDraw(seen, player));
    if (changed && !player.objectMult->bigQuestTarget1().empty()) {
        requirementsChanged(player);
    }
}

// Guard: the agent to protect from an attack

bool replacementCandidate(const Agent& agent, const Agent& failed, Agent& player, const List<int>& tried) {
    // A replacement must come from another chunk than the failed target, and from none tried
    // before. After a failure in chunk 7, everyone who started there is out. Chunk 0 is exempt
    // from the first condition, and replaceGuardTarget does not add it to the tried list.
    return agent.isPlayer == 0 && !agent.dead() && !agent.objectAgent && !agent.ghost && !agent.inhuman &&
           !agent.beast && !agent.zombified && !agent.arsonist && !agent.oma->rioter() && !agent.oma->hidden() &&
           !agent.oma->guardTarget() && !agent.oma->secretWerewolf() &&
           !oneOf(agent.agentName(), {"Assassin", "Custom", "Cannibal", "Guard", "Guard2", "Bouncer"}) &&
           agent.hasStartingChunkReal && agent.ownerID != 0 &&
           (agent.startingChunk() != failed.startingChunk() || agent.startingChunk() == 0) &&
           agent.oma->modProtectsProperty() == 0 && !agent.QuestInvolvementFull() &&
           !relationTurned(const_cast<Agent&>(agent), player) && !tried.contains(agent.startingChunk());
}

void forEachGuard(const std::function<void(Agent&)>& act) {
    for (const Ref<Agent>& other : gc->playerAgentList) {
        if (other->bigQuest == "Guard") {
            act(*other);
        }
    }
}

void replaceGuardTarget(Quests& quests, Agent& player, Agent& failed) {
    // Remembered in Quests, so later replacements on the floor also avoid this chunk.
    if (failed.startingChunk() != 0) {
        quests.triedBigQuestChunks.add(failed.startingChunk());
    }
    if (quests.triedBigQuestChunks.empty()) {
        quests.triedBigQuestChunks.add(kNoChunkTried);
    }
    // The old target loses its role before the search. Otherwise the guard rule would find it
    // again on the next run and replace it once more.
    failed.oma->setGuardTarget(false);
    if (failed.nonQuestObjectMarker) {
        destroy(failed.nonQuestObjectMarker);
    }
    // Other machines drew their own marker, so they are told by network id to remove it.
    if (gc->multiplayerMode && gc->playerAgent) {
        gc->playerAgent->objectMult->RpcDestroyQuestMarker(failed.objectNetID);
    }
    // On these floors the old target is dropped without a successor.
    const bool forbidden = gc->loadLevel->LevelContainsMayor() || oneOf(gc->levelFeeling, {"Lockdown", "Ooze"}) ||
                           (gc->levelFeeling == "WarZone" && gc->levelTheme == 2);
    if (!forbidden) {
        List<Ref<Agent>> candidates;
        List<int> chunks;
        for (const Ref<Agent>& agent : gc->agentList) {
            if (replacementCandidate(*agent, failed, player, quests.triedBigQuestChunks)) {
                candidates.add(agent);
                if (!chunks.contains(agent->startingChunk())) {
                    chunks.add(agent->startingChunk());
                }
            }
        }
        // Counts distinct chunks, not agents: five candidates in two chunks give 2. While
        // guardTargetCheck is set, at least three chunks are required, or two when levelTheme is
        // 2. An n of 0 also means that there are no candidates, so the draw below has something to
        // draw from.
        const int n = chunks.size();
        const bool tooFew = n == 0 || (quests.guardTargetCheck && n < (gc->levelTheme == 2 ? 2 : 3));
        if (tooFew) {
            // Failure is announced only after loading and outside guardTargetCheck; otherwise too
            // few chunks simply leave the guards without a new target.
            if (gc->loadCompleteReally && !quests.guardTargetCheck) {
                logInfo("Guard Target Fail");
                forEachGuard([&](Agent& guard) {
                    requirementsChanged(guard);
                    guard.objectMult->NetworkbigQuestTarget1("");
                    if (total(player) >= 1) {
                        player.bigQuestObjectCountTotalTemp = kGuardFailed;
                        setTotal(player, kGuardFailed);
                    }
                });
            }
        } else {
            bigquest::reseed(player);
            // Drawn among agents, so a chunk with more candidates is more likely to supply the
            // target.
            const Ref<Agent> chosen = candidates[rng::range(0, candidates.size())];
            chosen->oma->setGuardTarget(true);
            player.objectMult->NetworkbigQuestTarget1("x");
            chosen->isBigQuestObject = true;
            chosen->bigQuestType = player.bigQuest;
            // Handles the marker on this machine; the remote call further down does the same for
            // the others.
            if (bigquest::anyLocalPlayerWith("Guard")) {
                chosen->showBigQuestMarker = true;
                chosen->bigQuestMarkerAlwaysSeen = true;
                chosen->SpawnNewMapMarker();
            }
            chosen->agentInteractions->BecomeFriendlyWithAlliesAllInChunk(chosen, Ref<Agent>(&player));
            if (gc->multiplayerMode && gc->playerAgent) {
                logInfo("MULT");
                gc->playerAgent->objectMult->RpcCreateBigQuestMarker(chosen->objectNetID, "Guard", false);
            }
            forEachGuard([](Agent& guard) { requirementsChanged(guard); });
            logInfo("Guard Target: {}", chosen->debugName());
        }
    }
    logInfo("Set Guard Target");
}

void guard(Quests& quests, Agent& player, int /*position*/) {
    // Looked up once before the loop, so that a target is not exchanged while an attack is under
    // way, even if it dies or turns against the player.
    const bool attackRunning = gc->agentList.any([](Ref<Agent> agent) { return agent->guardTargetKill; });
    bool found = false;
    bool stopped = false;
    // A replacement chosen further along the list carries the target flag by the time the loop
    // reaches it, and is then tested in the same pass.
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        if (agent->oma->guardTarget()) {
            if ((agent->dead() || relationTurned(*agent, player)) && !attackRunning) {
                replaceGuardTarget(quests, player, *agent);
            }
            found = true;
        } else if (agent->guardTargetKill) {
            // An attacker ends the scan. The running sequence number becomes the temporary total,
            // and a number of 0 leaves the earlier value in place.
            if (quests.numGuardSequence != 0) {
                player.bigQuestObjectCountTotalTemp = quests.numGuardSequence;
            }
            stopped = true;
            break;
        }
    }
    if (!stopped) {
        // A target without a sequence shows 0 of 99. In the other case the sequence number is
        // copied, including 0 when there is no target at all.
        if (found && quests.numGuardSequence == 0) {
            player.bigQuestObjectCountTemp = 0;
            player.bigQuestObjectCountTotalTemp = kGuardNoSequence;
        } else {
            player.bigQuestObjectCountTotalTemp = quests.numGuardSequence;
        }
    }
    // Comes last so that a recorded failure overrides whatever the scan wrote.
    if (total(player) == kGuardFailed) {
        player.bigQuestObjectCountTotalTemp = kGuardFailed;
    }
}

// Assassin: a target with bodyguards

Ref<Agent> spawnInGang(Vec2 spot, std::string type) {
    const Ref<Agent> agent = placeAgent(spot, std::move(type));
    if (agent) {
        agent->SetDefaultGoal("WanderFar");
    }
    return agent;
}

void spawnBodyguards(const Ref<Agent>& target) {
    Vec2 spot;
    for (int attempt = 0; attempt < kAssassinSpotTries && spot == kNowhere; ++attempt) {
        spot = gc->tileInfo->FindLocationNearLocation(target->tr->position().xy(), {}, 0.32F, 1.28F,
                                                      {.accountForObstacles = true, .notInside = true});
    }
    if (spot == kNowhere) {
        return;
    }
    // Raising the shared counter gives this gang a number of its own, which the target takes
    // before the bodyguards join it.
    Agent::gangCount += 1;
    target->gang = Agent::gangCount;
    target->modLeashes = 0;
    const int guards = gc->Choose(3, 4);
    const int endless = gc->sessionDataBig->curLevelEndless;
    // The stronger selection starts earlier in a quick game: endless floor 8 counts as late there,
    // but not in a normal game, where it begins at floor 10.
    const bool late = bigquest::quickGame() ? endless > 6 : endless > 9;
    // Chosen once, outside the loop, so all bodyguards of a target are of one type. Guard2 can
    // appear only on late floors.
    const std::string type = late ? gc->Choose("Guard", "Guard2", "Mafia", "Athlete", "Cop")
                                  : gc->Choose("Guard", "Mafia", "Athlete", "Cop");
    for (int i = 0; i < guards; ++i) {
        const Ref<Agent> bodyguard = spawnInGang(spot, type);
        // A failed placement costs one bodyguard and leaves the rest of the gang unaffected.
        if (!bodyguard) {
            continue;
        }
        bodyguard->modLeashes = 0;
        bodyguard->modVigilant = 0;
        // Walking at the target's own top speed lets the group keep pace with it.
        bodyguard->specialWalkSpeed = target->speedMax;
        bodyguard->noRandomPeopleAligned = true;
        bodyguard->oma->setMustBeGuilty(true);
        joinGang(bodyguard, target->gang, true);
    }
}

void assassin(Quests& quests, Agent& /*player*/, int /*position*/) {
    // Runs only in the window between early and final loading. The flag belongs to Quests rather
    // than to a player, so several assassins share one target.
    if (!gc->loadCompleteEarly || gc->loadCompleteReally || quests.createdAssassinTargets) {
        return;
    }
    // Set before the conditions and searches below, so a floor that is skipped or has no room is
    // not tried again.
    quests.createdAssassinTargets = true;
    if (oneOf(gc->levelFeeling, {"Riot", "HarmAtIntervals", "Lockdown", "WarZone"}) ||
        gc->loadLevel->LevelContainsMayor()) {
        return;
    }
    logInfo("Loading Big Quest Assassin Gang");
    // Seeds from the first assassin in the player list, not from the calling player, so the result
    // does not depend on whose turn triggers it.
    bigquest::reseed(*gc->playerAgentList.find([](Ref<Agent> p) { return p->bigQuest == "Assassin"; }));
    const Vec2 spot = Scatter{.radius = 0.32F, .awayFromPlayer = kAssassinAway, .tries = kAssassinSpotTries}.find();
    if (spot == kNowhere) {
        return;
    }
    const Ref<Agent> target = spawnInGang(spot, gc->Choose("Musician", "DrugDealer", "Athlete", "Businessman",
                                                           "Comedian", "Mafia", "UpperCruster", "Wrestler"));
    if (!target) {
        return;
    }
    target->oma->setAssassinTarget(true);
    target->noRandomPeopleAligned = true;
    // Keeps the target from being listed twice.
    if (!quests.bigQuestObjectList.contains(Ref<PlayfieldObject>(target))) {
        quests.bigQuestObjectList.add(Ref<PlayfieldObject>(target));
    }
    target->isBigQuestObject = true;
    target->bigQuestType = "Assassin";
    target->showBigQuestMarker = true;
    target->bigQuestMarkerAlwaysSeen = true;
    target->mustSpillMoney = true;
    target->SpawnNewMapMarker();
    // Left to the end because the bodyguards take their position, speed and gang from the finished
    // target.
    spawnBodyguards(target);
}

using TargetRule = void (*)(Quests&, Agent&, int);

struct TargetRuleRow {
    std::string_view bigQuest;
    TargetRule rule;
};

// Quest names are matched exactly, and each appears once. A new rule needs a row here to be run.
const TargetRuleRow kTargetRules[] = {
    {"Shopkeeper", shopkeeper},
    {"Cannibal", cannibal},
    {"ShapeShifter", shapeShifter},
    {"Slavemaster", slavemaster},
    {"Scientist", scientist},
    {"Wrestler", wrestler},
    {"Guard", guard},
    {"Assassin", assassin},
};

}  // namespace

// Runs at most one rule, and does nothing for a quest without a row. The position selects the
// player's own timer, so it must stay the same for a player between calls.
void bigquest::runTargetRule(Quests& quests, Agent& player, int position) {
    for (const TargetRuleRow& row : kTargetRules) {
        if (row.bigQuest == player.bigQuest) {
            row.rule(quests, player, position);
            return;
        }
    }
}

}  // namespace gorvanth
