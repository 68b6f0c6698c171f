// What a bump does besides squashing and shocking: it gives camouflage away, lifts a box off someone who is hated,
// and a charge throws its target aside; a corpse that flies knocks the items in its way.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Makes one body touch another by calling HitAgent directly, then checks what the touch did to
// status effects, box, health and speed. The actor's body handles the contact and the other's
// normal collider node is what it is given, so the order of the arguments to bump decides whose
// reaction is tested. Brains are switched off by still(), which leaves the contact as the cause of
// what changes.
class BodyContactTest : public GameTest {
protected:
    Ref<Agent> player = startInArena();
    Ref<AgentHitbox> body = player->agentHitboxScript;

    Ref<Agent> still(std::string type, float east) {
        const Ref<Agent> agent = spawnAgent(std::move(type), at(east));
        agent->SetBrainActive(false);
        return agent;
    }

    static void bump(const Ref<Agent>& actor, const Ref<Agent>& other) {
        actor->agentHitboxScript->HitAgent(other->agentColliderNormalGo, false);
    }
};

TEST_F(BodyContactTest, CamouflageHoldsAgainstAFriendButAStrangerSeesThroughIt) {
    const Ref<Agent> friendly = still("Thief", 2);
    const Ref<Agent> stranger = still("Thief", -2);
    player->relationships->SetRel(friendly, "Friendly");
    player->statusEffects->StartInvisibleLimited();
    ASSERT_TRUE(player->statusEffects->hasStatusEffect("InvisibleLimited"));

    bump(player, friendly);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("InvisibleLimited"));
    // Neutral is already enough to break the camouflage; the stranger need not be hostile.
    ASSERT_EQ(player->relationships->GetRel(stranger), "Neutral");
    bump(player, stranger);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("InvisibleLimited"));
}

TEST_F(BodyContactTest, OnlySomeoneWhoDislikesTheHiderLiftsTheBox) {
    const Ref<Agent> friendly = still("Thief", 2);
    const Ref<Agent> foe = still("Thief", -2);
    // The relation is set on the one who bumps, towards the hider, the reverse of the camouflage
    // test, where the hider does the bumping.
    friendly->relationships->SetRel(player, "Friendly");
    foe->relationships->SetRel(player, "Annoyed");
    player->statusEffects->EnterBox();
    runFor(0.1s);
    ASSERT_TRUE(player->underBox);

    bump(friendly, player);
    runFor(0.1s);
    EXPECT_TRUE(player->underBox);
    bump(foe, player);
    runFor(0.1s);
    EXPECT_FALSE(player->underBox);
}

TEST_F(BodyContactTest, AChargeHurtsOnceInHalfASecondButThrowsItsTargetEveryTime) {
    const Ref<Agent> target = still("Thief", 2);
    target->health = 1000;
    player->chargingForward = true;
    const auto charge = [&] {
        // The target is stopped before each charge, so any speed it has afterwards comes from this
        // throw and not from the last one.
        target->rb->setVelocity({});
        player->rb->setVelocity({5, 0});
        bump(player, target);
    };
    charge();
    const float afterFirst = target->health;
    EXPECT_LT(afterFirst, 1000);
    EXPECT_GT(target->rb->speed(), 0);
    // Still inside the half second in which a second charge does no damage.
    runFor(0.2s);
    charge();
    EXPECT_EQ(target->health, afterFirst);
    EXPECT_GT(target->rb->speed(), 0) << "the throw does not wait for the hurt";
}

TEST_F(BodyContactTest, AFlyingCorpseKnocksEachItemOnceAndASlidingOneNone) {
    const Ref<Agent> corpse = still("Thief", 2);
    corpse->setDead(true);
    const Ref<AgentHitbox> corpseBody = corpse->agentHitboxScript;
    corpseBody->dontHitItems = false;

    // Speed 4 knocks nothing and 6 does, so the limit lies between them.
    const struct {
        float speed;
        bool knocks;
    } rows[] = {{4, false}, {6, true}};
    for (const auto& row : rows) {
        const Ref<Item> item = spawnItem("Beer", at(4));
        ASSERT_TRUE(item);
        const Ref<Node> image = item->node()->find("ItemImage");
        for (int touch = 0; touch < 2; ++touch) {
            // Both speeds are set afresh for each touch, because the first knock leaves the item
            // moving.
            item->rb->setVelocity({});
            corpse->rb->setVelocity({row.speed, 0});
            corpseBody->HitAgent(image, false);
            const bool moved = item->rb->speed() > 0;
            EXPECT_EQ(moved, row.knocks && touch == 0) << row.speed << " touch " << touch;
        }
        // A knocked item is remembered in objectList, which is why its second touch does nothing;
        // one touched too slowly is not entered.
        EXPECT_EQ(corpseBody->objectList.contains(image), row.knocks) << row.speed;
    }
}

}  // namespace
}  // namespace gorvanth
