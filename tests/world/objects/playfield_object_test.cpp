// The base of every thing on the playfield, in the running game: ids, the damage formula, pellets and interaction.
#include <vector>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_transform.h"
#include "net/network_transform_mod.h"
#include "net/network_visibility.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_extra.h"
#include "net/object_mult_extra_vars.h"
#include "net/object_mult_fire.h"
#include "net/object_mult_gas.h"
#include "net/object_mult_generic.h"
#include "net/object_mult_hole.h"
#include "net/object_mult_item.h"
#include "net/object_mult_object.h"
#include "net/object_mult_playfield.h"
#include "net/object_mult_reliable_fragmented.h"
#include "net/object_mult_unreliable.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "weapons/bullet.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"
#include "world/objects/operating_bar.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Adds two helpers to the running game: one turns the arena into a hosted online game, the other
// fires a shotgun pellet with a chosen damage.
class PlayfieldObjectTest : public GameTest {
protected:
    /// An online game hosted here, whose players 2 and 3 are verified guests playing on other devices.
    void hostWithTwoGuests() {
        startInArena("Soldier", {.players = 3});
        ASSERT_EQ(gc->playerAgentList.size(), 3);
        // The arena is played offline and has no network manager of its own. The guests sit in their slots.
        gc->multiplayerMode = true;
        // The manager has to be made before it can be looked up by its node name on the next line.
        gc->InstantiateNetworkManager();
        gc->networkManagerB = findNode("NetworkManager")->get<NetworkManagerB>();
        // Slot 0 is the host's own player, so the guests are 1 and 2. Clearing localPlayer makes
        // each count as played elsewhere, and the same index is used for its slot in the manager's
        // agent list and for the colour it takes up.
        for (int guest = 1; guest <= 2; ++guest) {
            const Ref<Agent> agent = gc->playerAgentList[guest];
            agent->localPlayer = false;
            agent->verifiedAgent = true;
            agent->setPlayerUniqueID(fmt::format("Guest#{}", guest));
            agent->setPlayerColor(guest + 1);
            gc->networkManagerB->agentListSolid[guest] = agent;
            gc->networkManagerB->colorsAvailable[guest] = false;
        }
    }

    Ref<Bullet> pellet(Ref<Agent> shooter, int damage) {
        const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet(at(3), bulletStatus::Shotgun, shooter);
        // The damage is set after the spawn, so it replaces whatever the bullet was given there.
        bullet->damage = damage;
        return bullet;
    }
};

TEST_F(PlayfieldObjectTest, EveryThingGetsTheNextIdAndOnlyTheLevelsAgentsAreRegistered) {
    startInArena("Soldier");
    // UIDCount holds the id that the next thing will receive, so it is read before anything is
    // spawned.
    const int next = gc->UIDCount;
    const Ref<Agent> first = spawnAgent("Thief", at(4));
    const Ref<Agent> second = spawnAgent("Thief", at(-4));
    EXPECT_EQ(first->UID, next);
    // The second id only has to be greater, not the very next number.
    EXPECT_GT(second->UID, first->UID);
    EXPECT_GE(first->agentID, 32);
    EXPECT_EQ(gc->playfieldObjectDic.getOr(first->UID), Ref<PlayfieldObject>(first));
    // The dummy and backup agents exist in the game controller too, but they are not part of the
    // level and must not be found by id.
    EXPECT_FALSE(gc->playfieldObjectDic.contains(gc->dummyAgent->UID));
    EXPECT_FALSE(gc->playfieldObjectDic.contains(gc->backupAgent1->UID));
    EXPECT_EQ(first->realName(), first->agentRealName);
}

TEST_F(PlayfieldObjectTest, EachNetworkLinkIsTheFirstComponentOfItsClassOnTheThing) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Item> item = spawnItem("Banana", at(2));
    ASSERT_TRUE(item);
    // The five things differ in class, so they carry different sets of links.
    for (const Ref<PlayfieldObject> thing :
         {Ref<PlayfieldObject>(player), Ref<PlayfieldObject>(spawnAgent("Cop", at(3))),
          Ref<PlayfieldObject>(spawnObject("Door", at(4))), Ref<PlayfieldObject>(spawnObject("FireHydrant", at(5))),
          Ref<PlayfieldObject>(item)}) {
        ASSERT_TRUE(thing);
        SCOPED_TRACE(thing->node()->name);
        const Node& node = *thing->node();
        // Each field is compared with a fresh lookup on the node. A link that the thing does not
        // carry must be empty on both sides, so the comparisons hold for absent components as
        // well.
        EXPECT_TRUE(thing->objectMult == node.get<ObjectMult>());
        EXPECT_TRUE(thing->objectMultExtra == node.get<ObjectMultExtra>());
        EXPECT_TRUE(thing->objectMultExtraVars == node.get<ObjectMultExtraVars>());
        EXPECT_TRUE(thing->objectMultUnreliable == node.get<ObjectMultUnreliable>());
        EXPECT_TRUE(thing->objectMultReliableFragmented == node.get<ObjectMultReliableFragmented>());
        EXPECT_TRUE(thing->objectMultPlayfield == node.get<ObjectMultPlayfield>());
        EXPECT_TRUE(thing->objectMultAgent == node.get<ObjectMultAgent>());
        // oma is a second field for the same component as objectMultAgent, so both must match the
        // one lookup.
        EXPECT_TRUE(thing->oma == node.get<ObjectMultAgent>());
        EXPECT_TRUE(thing->networkTransform == node.get<NetworkTransform>());
        EXPECT_TRUE(thing->networkTransformMod == node.get<NetworkTransformMod>());
        EXPECT_TRUE(thing->networkVisibility == node.get<NetworkVisibility>());
        EXPECT_TRUE(thing->networkIdentity == node.get<NetworkIdentity>());
        EXPECT_TRUE(thing->ora == node.get<ObjectMultObject>());
        EXPECT_TRUE(thing->oia == node.get<ObjectMultItem>());
        EXPECT_TRUE(thing->ofa == node.get<ObjectMultFire>());
        EXPECT_TRUE(thing->osa == node.get<ObjectMultGas>());
        EXPECT_TRUE(thing->oha == node.get<ObjectMultHole>());
        EXPECT_TRUE(thing->oga == node.get<ObjectMultGeneric>());
        // Every thing is known to the network by at least its identity and one link of its own kind.
        EXPECT_TRUE(thing->networkIdentity);
        EXPECT_TRUE(thing->objectMultPlayfield);
    }
}

TEST_F(PlayfieldObjectTest, FivePelletsInOneFrameAreOneHitOfTheirSumWithOneKnockBack) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Worker", at(2));
    const Ref<Agent> twin = spawnAgent("Worker", at(-2, 4));
    // With their brains off neither agent walks, so any velocity measured below comes from a
    // knock.
    for (const Ref<Agent>& agent : {target, twin}) {
        agent->SetBrainActive(false);
    }
    runFrames(2);
    // An aim that leaves each pellet at what it carries, and no critical hits.
    player->accuracyStatMod = 2;
    player->critChance = 0;
    const float before = target->health;
    Ref<Bullet> last;
    for (int shot = 0; shot < 5; ++shot) {
        // The last pellet is kept because its rotation gives the direction of the comparison knock
        // below.
        last = pellet(player, 4);
        last->moreAccuracy = 0;
        // A pellet does not return its damage. It returns the deferred marker and adds its 4 to
        // tickEndDamage, which reaches 20 after five.
        EXPECT_EQ(target->FindDamage(last), kDeferredDamage);
    }
    EXPECT_EQ(target->tickEndDamage, 20);
    EXPECT_FLOAT_EQ(target->health, before) << "nothing is applied while the frame runs";
    EXPECT_EQ(target->movement->rb->velocity().length(), 0);
    // The end of this frame applies the collected total to the health and clears it, so the next
    // frame starts from 0.
    runFrames(1);
    EXPECT_EQ(target->tickEndDamage, 0);
    EXPECT_FLOAT_EQ(target->health, before - 20);

    // The knock comes after the frame, at ten times the total: as strong as one such knock given to the twin at rest.
    twin->movement->KnockBackBullet(last->tr->rotation(), 200, false, last);
    const float once = twin->movement->rb->velocity().length();
    ASSERT_GT(once, 0);
    EXPECT_NEAR(target->movement->rb->velocity().length(), once, once * 0.05F);
}

TEST_F(PlayfieldObjectTest, AHitOfNothingStillHurtsButAHarmlessThrowDoesNot) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Thief", at(2));
    const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet(at(3), bulletStatus::Normal, player);
    bullet->damage = 0;
    // A bullet that carries 0 is raised to 1, and below one that carries 1000 is held to 200.
    EXPECT_EQ(target->FindDamageTestOnly(bullet), 1);
    bullet->damage = 1000;
    EXPECT_EQ(target->FindDamageTestOnly(bullet), 200);

    const Ref<Item> thrown = spawnItem("Wrench", at(3));
    // All three damage values are cleared, so that nothing but the throwDamage set further down
    // can make the result differ from 0.
    thrown->invItem->throwDamage = 0;
    thrown->invItem->touchDamage = 0;
    thrown->invItem->otherDamage = 0;
    EXPECT_EQ(target->FindDamageTestOnly(thrown), 0);
    thrown->invItem->throwDamage = 1;
    EXPECT_EQ(target->FindDamageTestOnly(thrown), 1);
}

TEST_F(PlayfieldObjectTest, ATouchHurtsByTheAttackersStateAndTheTargetsDefences) {
    startInArena("Soldier");
    // The first row gives the plain touch of 30 that the others change: a half is 15, a third is
    // 10, half as much again is 45 and double is 60. A shrunk target takes 200 whatever the plain
    // touch would be.
    const struct {
        const char* targetTrait;
        bool frozen;
        bool shrunk;
        int damage;
    } cases[] = {
        {"", false, false, 30},
        {"ResistDamageLarge", false, false, 15},
        {"NumbToPain", false, false, 10},
        {"Diminutive", false, false, 45},
        {"", true, false, 60},
        {"", false, true, 200},
    };
    const Ref<Agent> attacker = spawnAgent("Thief", at(-2));
    for (const auto& [targetTrait, frozen, shrunk, damage] : cases) {
        // Each case gets a new target, so a trait or state from one row cannot carry over into the
        // next.
        const Ref<Agent> target = spawnAgent("Thief", at(2));
        if (*targetTrait != 0) {
            target->statusEffects->AddTrait(targetTrait);
        }
        // Both states are set on the one being touched, not on the attacker.
        target->frozen = frozen;
        target->shrunk = shrunk;
        EXPECT_EQ(target->FindDamageTestOnly(attacker), damage) << targetTrait << frozen << shrunk;
        target->DestroyMe(true);
    }
}

TEST_F(PlayfieldObjectTest, UpToThreeFollowersNearTheTargetStrengthenTheirLeaderOrShieldIt) {
    startInArena("Soldier");
    const Ref<Agent> leader = spawnAgent("Thief", at(-2));
    const Ref<Agent> target = spawnAgent("Thief", at(2));
    List<Ref<Agent>> followers;
    for (int i = 0; i < 4; ++i) {
        // All four stand in a row from two to five units from the target, near enough to count.
        followers.add(spawnAgent("Thief", at(2, 2 + static_cast<float>(i))));
    }
    // Moves the whole group to another employer. The reference and the flag are set together, as
    // an agent keeps both.
    const auto followAll = [&](Ref<Agent> whom) {
        for (const Ref<Agent>& follower : followers) {
            follower->employer = whom;
            follower->hasEmployer = true;
        }
    };
    followAll(leader);
    // Each follower that counts adds 12, which is 40 % of 30: three make 66, and the fourth makes
    // 78 once the limit is lifted.
    leader->statusEffects->AddTrait("MoreFollowersCauseMoreDamage2");
    EXPECT_EQ(target->FindDamageTestOnly(leader), 66) << "a shove of 30 and 40 % of it for each of three";
    gc->challenges->add("NoLimits");
    EXPECT_EQ(target->FindDamageTestOnly(leader), 78) << "the fourth counts too";
    // The limit of three has to be back before the shielding part, which counts three followers of
    // the four.
    gc->challenges->remove("NoLimits");
    leader->statusEffects->RemoveTrait("MoreFollowersCauseMoreDamage2");

    followAll(target);
    target->statusEffects->AddTrait("MoreFollowersLessDamageToPlayer2");
    // Dividing by 1.4 three times is dividing by 2.744, which gives 10.9 and is cut to 10.
    EXPECT_EQ(target->FindDamageTestOnly(leader), 10) << "30 divided by 1.4 three times";
    // Moving two far away leaves two that count: 30 divided by 1.96 is 15.3, cut to 15.
    place(followers[0], at(-14, -14));
    place(followers[1], at(-14, -13));
    EXPECT_EQ(target->FindDamageTestOnly(leader), 15) << "two are near enough";
}

TEST_F(PlayfieldObjectTest, ABackstabberHitsTwiceAsHardFromBehindButNotToTheFaceNorWithAWallAtTheBack) {
    startInArena("Soldier");
    // The attacker stands to the left of the target and a little above it, which leaves the tile
    // straight behind the target free for the wall built later.
    const Ref<Agent> attacker = spawnAgent("Thief", at(-1, 1));
    const Ref<Agent> target = spawnAgent("Worker", at(0));
    for (const Ref<Agent>& agent : {attacker, target}) {
        agent->SetBrainActive(false);
    }
    attacker->melee->invItem = give(attacker, "Crowbar");
    // Turned by 180 degrees the target faces left, towards the attacker. At 0 it faces right and
    // has its back to it.
    target->tr->setRotation(180);
    // The plain hit is measured before the trait is added, so later results can be compared with
    // it.
    const int plain = target->FindDamageTestOnly(attacker->melee);
    attacker->statusEffects->AddTrait("Backstabber");
    EXPECT_EQ(target->FindDamageTestOnly(attacker->melee), plain) << "it sees the attacker coming";
    target->tr->setRotation(0);
    runFrames(1);
    // Twice the untruncated amount, which may round up past twice the truncated one.
    const int fromBehind = target->FindDamageTestOnly(attacker->melee);
    EXPECT_GE(fromBehind, 2 * plain) << "its back is turned";
    // An exact 10.6, for example, is cut to 10 when plain, but doubles to 21.2 and is cut to 21,
    // one more than twice 10.
    EXPECT_LE(fromBehind, 2 * plain + 1);

    // The wall goes into the tile directly to the target's left, so its back is still turned to
    // the attacker but is now against a wall.
    gc->tileInfo->BuildWallTileAtPosition(at(-1).x, at(-1).y, wallMaterialType::Normal);
    runFrames(2);
    EXPECT_EQ(target->FindDamageTestOnly(attacker->melee), plain) << "a wall right behind it leaves no room";
}

TEST_F(PlayfieldObjectTest, ASwingWearsTheWeaponItWasMadeWithRatherThanTheOneInHand) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Thief", at(2));
    const Shared<InvItem> inHand = give(player, "Wrench");
    const Shared<InvItem> swung = give(player, "Crowbar");
    // The two weapons are set apart on purpose: the wrench is equipped, while the melee swing
    // holds the crowbar.
    player->inventory->equippedWeapon = inHand;
    player->melee->invItem = swung;
    // The flag marks a swing that has already worn its weapon, so it must be clear for the next
    // hit to cost anything.
    player->melee->depletedDuringThisAttack = false;
    const int handBefore = inHand->invItemCount;
    const int swungBefore = swung->invItemCount;
    EXPECT_GE(target->FindDamage(player->melee), 1);
    EXPECT_EQ(inHand->invItemCount, handBefore);
    // For a melee weapon the item count is what wears down.
    EXPECT_LT(swung->invItemCount, swungBefore);

    // Only counting how hard a swing would land wears nothing.
    player->melee->depletedDuringThisAttack = false;
    const int swungNow = swung->invItemCount;
    target->FindDamageTestOnly(player->melee);
    EXPECT_EQ(swung->invItemCount, swungNow);
}

TEST_F(PlayfieldObjectTest, AShopkeeperKeepsOneStockedExtraInventoryAndAPlayerNeverGetsOne) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(3));
    ASSERT_TRUE(shopkeeper->hasSpecialInvDatabase);
    const Ref<InvDatabase> stock = shopkeeper->specialInvDatabase;
    ASSERT_TRUE(stock);
    EXPECT_TRUE(stock->isSpecialInventory);
    EXPECT_EQ(stock->agent, shopkeeper);
    // Slots may be null or hold an empty item, so only filled ones count as stock.
    EXPECT_GT(stock->InvItemList.count([](const Shared<InvItem>& item) { return item && !item->IsEmpty(); }), 0);
    // Setting up a second time must keep the inventory already there. A new one would leave the
    // shopkeeper with another stock.
    shopkeeper->SetupSpecialInvDatabase();
    EXPECT_EQ(shopkeeper->specialInvDatabase, stock);

    // "Buy" lays that stock out before the player.
    place(player, at(2));
    shopkeeper->Interact(player);
    ASSERT_TRUE(shopkeeper->buttons.contains("Buy")) << join(shopkeeper->buttons, ",");
    shopkeeper->PressedButton("Buy");
    EXPECT_TRUE(player->worldSpaceGUI->openedNPCChest);
    // The chest screen has to show the very same inventory object, so that what is bought leaves
    // the shopkeeper's own stock.
    EXPECT_EQ(player->mainGUI->invInterface->chestDatabase, stock);
    shopkeeper->StopInteraction();

    // For a player the call does nothing: neither the flag nor the inventory is set.
    player->SetupSpecialInvDatabase();
    EXPECT_FALSE(player->hasSpecialInvDatabase);
    EXPECT_FALSE(player->specialInvDatabase);
}

TEST_F(PlayfieldObjectTest, BulletsAndFlamesMeetTheResistancesOfTheirOwnKind) {
    startInArena("Soldier");
    const Ref<Agent> shooter = spawnAgent("Cop", at(-3));
    // An aim that leaves each bullet at what it carries.
    shooter->accuracyStatMod = 2;
    // Each bullet carries 45. One resistance leaves two thirds, 30, and ResistBulletsTrait2 leaves
    // half, 22.5 cut to 22. Two fire resistances multiply: 45 to 30 to 20. FireproofSkin2 brings
    // fire to 0, and that 0 is not raised to 1 as it is for a bullet that carries nothing. Bullet
    // resistance does not count against the ghost blaster, nor fire resistance against a normal
    // bullet.
    const struct {
        std::vector<const char*> traits;
        bulletStatus type;
        int damage;
    } cases[] = {
        {{}, bulletStatus::Normal, 45},
        {{"ResistBullets"}, bulletStatus::Normal, 30},
        {{"ResistBulletsTrait2"}, bulletStatus::Normal, 22},
        {{"ResistBullets"}, bulletStatus::GhostBlaster, 45},
        {{"ResistFire"}, bulletStatus::Normal, 45},
        {{"ResistFire"}, bulletStatus::Fire, 30},
        {{"ResistFire", "FireproofSkin"}, bulletStatus::Fire, 20},
        {{"FireproofSkin2"}, bulletStatus::Fire, 0},
    };
    for (const auto& [traits, type, damage] : cases) {
        // Traits stay on an agent, so each row needs a target of its own, and both it and the
        // bullet are removed before the next row.
        const Ref<Agent> target = spawnAgent("Thief", at(2));
        for (const char* name : traits) {
            target->statusEffects->AddTrait(name);
        }
        const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet(at(3), type, shooter);
        bullet->damage = 45;
        bullet->moreAccuracy = 0;
        EXPECT_EQ(target->FindDamageTestOnly(bullet), damage) << static_cast<int>(type) << " " << traits.size();
        bullet->DestroyMe(false);
        target->DestroyMe(true);
    }
}

TEST_F(PlayfieldObjectTest, AnInteractionWidensTheReachAndItsEndNarrowsIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> other = spawnAgent("Thief", at(1));
    // The playfield object's own part of a talk, without the agent's menu, which may turn the talker away.
    other->PlayfieldObject::Interact(player);
    EXPECT_TRUE(other->someoneInteracting());
    EXPECT_EQ(other->interactingAgent, player);
    // The reach is the collider on the player's interaction helper, not on the one talked to: 1.3
    // units square during the talk and 0.98 after it.
    EXPECT_EQ(player->interactionHelper->boxCollider2D->size(), Vec2(1.3F, 1.3F));
    other->StopInteraction();
    EXPECT_FALSE(other->someoneInteracting());
    EXPECT_FALSE(other->interactingAgent);
    EXPECT_EQ(player->interactionHelper->boxCollider2D->size(), Vec2(0.98F, 0.98F));
}

TEST_F(PlayfieldObjectTest, ADestroyedAgentLeavesTheRegistriesAndGoesBackToItsPool) {
    startInArena("Soldier");
    const Ref<Agent> agent = spawnAgent("Thief", at(3));
    // The id is noted while the agent is still in play, because the registry is searched by it
    // afterwards.
    const int uid = agent->UID;
    agent->DestroyMe(true);
    runFrames(2);
    EXPECT_FALSE(gc->agentList.contains(agent));
    EXPECT_FALSE(gc->agentListWithBackups.contains(agent));
    EXPECT_FALSE(gc->playfieldObjectDic.contains(uid));
    // The node is switched off and not deleted, so the reference still works here.
    EXPECT_FALSE(agent->node()->activeSelf());
}

// On a host, another peer's verified player whose agent simply vanishes is an error worth a line in the log; one
// that goes during a floor change, or in the frame that ends it, is not.
TEST_F(PlayfieldObjectTest, AGuestsAgentVanishingIsReportedOnlyAwayFromAFloorChange) {
    hostWithTwoGuests();
    const struct {
        bool justTransitioned;
        bool reported;
    } cases[] = {{true, false}, {false, true}};
    // Both guests are taken from the list beforehand, so that removing the first cannot change
    // which agent the second case uses.
    const Ref<Agent> guests[] = {gc->playerAgentList[1], gc->playerAgentList[2]};
    int guestNumber = 0;
    for (const auto& [justTransitioned, reported] : cases) {
        // A destroyed guest cannot be used again, so each of the two cases uses up one.
        const Ref<Agent> guest = guests[guestNumber++];
        // The flag stands for the frame that ends a floor change. It is set only around the
        // destruction and cleared before the next case.
        gc->levelJustTransitioned = justTransitioned;
        // Listening starts after the setup, so only errors logged from here on are collected.
        const LoggedErrors logged;
        // The node is destroyed directly, without DestroyMe, which is how an agent simply
        // vanishes.
        destroyNow(guest->node());
        gc->levelJustTransitioned = false;
        EXPECT_EQ(logged.errors.any([](const std::string& line) { return contains(line, "AgentDestory:"); }), reported)
            << justTransitioned;
    }
}

// A guest who leaves in the middle of a bite or an arrest lets the victim go.
TEST_F(PlayfieldObjectTest, AGuestWhoLeavesLetsGoOfWhomeverItWasBitingOrArresting) {
    hostWithTwoGuests();
    const Ref<Agent> biter = gc->playerAgentList[1];
    const Ref<Agent> arrester = gc->playerAgentList[2];
    const Ref<Agent> bitten = spawnAgent("Worker", at(3));
    const Ref<Agent> arrested = spawnAgent("Worker", at(-3));
    // Each hold is recorded on both agents, so both sides are set by hand. Destroying the holder
    // must then clear the victim's side.
    biter->SetBitingAgent(bitten);
    bitten->SetGettingBitByAgent(biter);
    arrester->SetArrestingAgent(arrested);
    arrested->SetGettingArrestedByAgent(arrester);
    destroyNow(biter->node());
    destroyNow(arrester->node());
    EXPECT_FALSE(bitten->hasGettingBitByAgent);
    // Being let go from a bite also leaves the victim dizzy.
    EXPECT_TRUE(bitten->statusEffects->hasStatusEffect("Dizzy"));
    EXPECT_FALSE(arrested->hasGettingArrestedByAgent);
    EXPECT_FALSE(arrested->gettingArrestedByAgent);
}

// What opens a lock must not vanish with its carrier: on the host it is dropped, unless the carrier is a body that its
// possessor is leaving.
TEST_F(PlayfieldObjectTest, AnAgentThatGoesDropsItsKeysUnlessItIsABodyBeingLeft) {
    startInArena("Soldier");
    // Counts the keys among the items in the level. Entries may be null or have no item data, so
    // both are checked before the name is read.
    const auto keysLying = [] {
        return gc->itemList.count([](const Ref<Item>& item) {
            return item && item->invItem && oneOf(item->invItem->invItemName, {"KeyCard", "SafeCombination"});
        });
    };
    for (const bool leftBody : {false, true}) {
        const Ref<Agent> carrier = spawnAgent("Thief", at(leftBody ? -3 : 3));
        give(carrier, "KeyCard");
        give(carrier, "SafeCombination");
        carrier->possessingAndDestroying = leftBody;
        // The first carrier's two keys still lie there in the second round, so only the difference
        // counts: 4 less 2 would be a drop, 2 less 2 is none.
        const int before = keysLying();
        carrier->DestroyMe(true);
        runFrames(2);
        EXPECT_EQ(keysLying() - before, leftBody ? 0 : 2) << leftBody;
    }
}

TEST_F(PlayfieldObjectTest, ABulletHandedOutAgainEndsWithoutAnError) {
    const Ref<Agent> player = startInArena("Soldier");
    int errors = 0;
    // The comparison adds 1 for an error and 0 for other levels. The listener holds a reference to
    // the local count, so it has to be removed before the test ends.
    const int listener = addLogListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    const Ref<Bullet> first = gc->spawnerMain->SpawnBullet(at(3), bulletStatus::Normal, player);
    first->DestroyMe(false);
    runFrames(2);
    const Ref<Bullet> again = gc->spawnerMain->SpawnBullet(at(3), bulletStatus::Normal, player);
    // The rest only means something if the bullet really is the reused one, so the test stops here
    // otherwise.
    ASSERT_EQ(again, first) << "the pool hands the same bullet out again";
    // A reused bullet is not registered under its id, so ending it a second time must cope with
    // finding no entry.
    EXPECT_FALSE(gc->playfieldObjectDic.contains(again->UID));
    again->DestroyMe(false);
    runFrames(2);
    removeLogListener(listener);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(gc->bulletList.contains(again));
}

// Whatever the engine destroys leaves the registries. An item waiting in its pool left them when it was sent there, so
// its end with the scene, as the game closes, is no error.
TEST_F(PlayfieldObjectTest, AnItemTheEngineDestroysLeavesTheListsAndOneInItsPoolEndsQuietly) {
    // A built floor keeps pools of items; the bare arena has none.
    const Vec2 near = startGame({.character = "Soldier"})->node()->position().xy();
    const Ref<Item> pooled = spawnItem("Knife", near + Vec2(0.5f, 0));
    const Ref<Item> lying = spawnItem("Knife", near - Vec2(0.5f, 0));
    // It flashes a moment before it goes.
    pooled->DestroyMe(true);
    runFor(1s);
    ASSERT_TRUE(pooled && !pooled->node()->activeSelf()) << "waiting in its pool";
    // The id is read now because the dictionary is searched by it after the item is gone.
    const int lyingID = lying->itemID;
    ASSERT_EQ(gc->itemDic[lyingID], lying);
    const LoggedErrors logged;
    // The pooled item has already left the lists, so there is nothing to remove and nothing may be
    // logged. The lying one is still listed, and its own end has to take it out.
    destroyNow(pooled->node());
    destroyNow(lying->node());
    EXPECT_TRUE(logged.errors.empty()) << join(logged.errors, "\n");
    EXPECT_FALSE(gc->itemDic.contains(lyingID));
    EXPECT_FALSE(gc->itemList.contains(lying));
}

TEST_F(PlayfieldObjectTest, ABarStartedRightAfterTempNoOperatingDoesNothing) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> other = spawnAgent("Thief", at(1));
    other->TempNoOperating();
    // Operating runs as a coroutine, and the checks right after its start show that it gave up at
    // once, before a bar type was set.
    other->start(other->Operating(player, {}, 2, false, "Arresting"));
    EXPECT_FALSE(player->isOperating());
    EXPECT_TRUE(other->operatingBarType.empty());
    // The block is short: within two frames bars can be started again.
    runFrames(2);
    EXPECT_FALSE(other->tempNoOperating);
}

TEST_F(PlayfieldObjectTest, ABarWhoseOperatorStopsInteractingIsCancelledAndClosed) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> other = spawnAgent("Thief", at(1));
    ASSERT_TRUE(player->operatingBar);
    // Without the block the bar opens at once. The player never began an interaction with the
    // other agent, so the bar finds its operator not interacting and is cancelled within the next
    // frames, long before its 2 seconds are up.
    other->start(other->Operating(player, {}, 2, false, "Tampering"));
    EXPECT_TRUE(player->isOperating());
    EXPECT_EQ(other->operatingAgent, player);
    runFrames(3);
    EXPECT_FALSE(player->isOperating());
    // A cancelled bar must leave its tick count and its just-stopped flag reset, so that the next
    // one starts afresh.
    EXPECT_EQ(other->firstTicks, 0);
    EXPECT_FALSE(other->justStoppedOperating);
    EXPECT_FALSE(player->mainGUI->openedOperatingBar);
}

TEST_F(PlayfieldObjectTest, AHackFromAfarTakesFiveSecondsOrTwoWithAHackingTool) {
    const Ref<Agent> player = startInArena("Soldier");
    for (const auto& [tool, seconds] : {std::pair{"Laptop", 5.0F}, {"HackingTool", 2.0F}}) {
        // The dispenser is three units away, and each tool gets a new one, because a finished hack
        // changes it.
        const Ref<ObjectReal> dispenser = spawnObject("AmmoDispenser", at(0, 3));
        runFrames(3);
        const Shared<InvItem> item = give(player, tool);
        // Using the item on the dispenser is what starts the bar, with no interaction begun
        // beforehand.
        ASSERT_TRUE(item->TargetObject(dispenser, "Combine")) << tool;
        ASSERT_TRUE(player->isOperating()) << tool;
        EXPECT_EQ(dispenser->operatingBarType, "Hacking") << tool;
        const float begun = Time::time();
        // Eight seconds is more than the longer hack needs, so running out of time means that the
        // bar never ended.
        ASSERT_TRUE(runUntil([&] { return !player->isOperating(); }, 8s)) << tool;
        // The bar can only end on a frame, so the measured time may be slightly off the nominal
        // one.
        EXPECT_NEAR(Time::time() - begun, seconds, 0.05F) << tool;
        // The extra button appears only if the hack was completed, which tells a finished bar from
        // a cancelled one.
        EXPECT_TRUE(dispenser->buttons.contains("ReduceAmmoPrices")) << tool;
        dispenser->StopInteraction();
        // The dispenser has to be gone before the next tool's turn, which puts another in the same
        // place.
        dispenser->DestroyMe(true);
        runFrames(2);
    }
}

}  // namespace
}  // namespace gorvanth
