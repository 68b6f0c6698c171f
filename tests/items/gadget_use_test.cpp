// Gadgets whose use reaches beyond the user, used from the inventory in the running game.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "weapons/fire.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, PouredOilCatchesFromALighterThatIsKeptAndADryFloorRefusesIt) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> lighter = give(player, "CigaretteLighter");
    lighter->UseItem();
    runFrames(2);
    EXPECT_TRUE(gc->firesList.empty());
    EXPECT_TRUE(player->inventory->HasItem("CigaretteLighter"));

    const Shared<InvItem> can = give(player, "OilContainer", 50);
    can->UseItem();
    runFrames(2);
    EXPECT_EQ(can->invItemCount, 49);
    const Vec2 oil = player->tr->position();
    EXPECT_TRUE(gc->tileInfo->GetTileData(oil)->spillOil);
    // The lighter reaches the floor a little way off, not the spot it is held over.
    place(player, oil + Vec2(0, 0.96f));

    lighter->UseItem();
    runFrames(2);
    EXPECT_FALSE(gc->firesList.empty());
    EXPECT_TRUE(player->inventory->HasItem("CigaretteLighter"));
}

TEST_F(GameTest, ABodyVanisherTakesOnlyABodyWithinReach) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> vanisher = give(player, "BodyVanisher", 2);
    const Ref<Agent> far = spawnAgent("Thief", at(2));
    // A small last blow leaves a whole body rather than bursting it.
    far->health = 5;
    far->statusEffects->ChangeHealth(-5);
    runFrames(2);
    ASSERT_TRUE(far->dead());
    vanisher->UseItem();
    runFrames(2);
    EXPECT_EQ(vanisher->invItemCount, 2);
    EXPECT_FALSE(far->bodyVanished);

    place(far, Vec2(player->tr->position()) + Vec2(0.3f, 0));
    vanisher->UseItem();
    runFrames(2);
    EXPECT_EQ(vanisher->invItemCount, 1);
    EXPECT_TRUE(far->bodyVanished);
    EXPECT_TRUE(far->disappeared());
}

TEST_F(GameTest, AFriendPhoneCallsTwoOfTheUsersOwnKind) {
    const Ref<Agent> player = startInArena("Soldier");
    const auto soldiers = [] {
        return gc->agentList.count([](const Ref<Agent>& agent) { return agent->agentName() == "Soldier"; });
    };
    const int before = soldiers();
    const Shared<InvItem> phone = give(player, "FriendPhone", 2);
    phone->UseItem();
    runFrames(5);
    EXPECT_EQ(phone->invItemCount, 1);
    EXPECT_EQ(soldiers(), before + 2);
}

TEST_F(GameTest, ABlindenizerBlindsEveryoneButThePlayers) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> near = spawnAgent("Thief", at(3));
    const Ref<Agent> far = spawnAgent("Cop", at(-12, 10));
    const Shared<InvItem> blindenizer = give(player, "Blindenizer", 2);
    blindenizer->UseItem();
    runFrames(2);
    EXPECT_EQ(blindenizer->invItemCount, 1);
    EXPECT_TRUE(near->statusEffects->hasStatusEffect("BadVision"));
    EXPECT_TRUE(far->statusEffects->hasStatusEffect("BadVision"));
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("BadVision"));

    give(player, "HearingBlocker")->UseItem();
    runFrames(2);
    EXPECT_TRUE(far->statusEffects->hasStatusEffect("HearingBlocked"));
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("HearingBlocked"));
    EXPECT_FALSE(player->inventory->HasItem("HearingBlocker"));
}

TEST_F(GameTest, AWallBypasserStepsAheadOnlyOntoFreeFloor) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> bypasser = give(player, "WallBypasser", 3);
    player->agentHelperTr->setLocalPosition({1.28f, 0, 0});
    const Vec2 ahead = player->agentHelperTr->position();
    bypasser->UseItem();
    runFrames(2);
    EXPECT_EQ(bypasser->invItemCount, 2);
    EXPECT_LT(distance(player->tr->position(), ahead), 0.05f);

    // Something standing where it would land keeps the user where it is, and the item too.
    player->agentHelperTr->setLocalPosition({1.28f, 0, 0});
    const Vec2 blocked = player->agentHelperTr->position();
    spawnObject("Table", blocked);
    const Vec2 before = player->tr->position();
    bypasser->UseItem();
    runFrames(2);
    EXPECT_EQ(bypasser->invItemCount, 2);
    EXPECT_LT(distance(player->tr->position(), before), 0.05f);
}

}  // namespace
}  // namespace gorvanth
