// Owners who see or hear somebody meddle with their property, in the running game.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/ai/noise_crime.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

constexpr int kOwner = 7;

TEST_F(GameTest, AnOwnerWhoSeesTheHarmStrikesAndOneWhoHearsItFilesAReport) {
    const Ref<Agent> player = startInArena("Soldier");
    struct Shop {
        Ref<Agent> owner;
        Ref<Item> goods;
    };
    const auto openShop = [&](Vec2 owner, Vec2 goods) {
        const Shop shop{spawnAgent("Shopkeeper", owner), spawnItem("Banana", goods)};
        shop.owner->ownerID = kOwner;
        shop.goods->startingOwner = kOwner;
        shop.goods->setStartingChunk(shop.owner->startingChunk());
        return shop;
    };
    const Shop seen = openShop(at(2), at(1));
    seen.owner->movement->RotateToObject(Ref<PlayfieldObject>(player));
    seen.owner->startingAngle = 180;  // its post faces the player, west of it
    runFor(0.3s);
    gc->OwnCheck(player, seen.goods->node(), "Normal", 1);
    EXPECT_EQ(seen.owner->relationships->GetRelationship(player)->relStrikes, 1);

    const Shop heard = openShop(at(-2, 6), at(0, 1));
    heard.owner->movement->RotateToPosition(Vec3(at(-6, 6), 0));
    const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(Vec3(at(0, 1), 0), 1, {}, "Normal");
    ASSERT_TRUE(noise);
    noise->noiseDistance = 10;
    noise->timeTotal = 0;
    gc->OwnCheck(player, heard.goods->node(), "Normal", 1);
    EXPECT_EQ(heard.owner->relationships->GetRelationship(player)->relStrikes, 0) << "it only heard it";
    ASSERT_TRUE(noise->noiseCrimes.any([&](const Shared<NoiseCrime>& report) {
        return report->victim == heard.owner && report->criminal == player && report->strikes == 1;
    }));
}

}  // namespace
}  // namespace gorvanth
