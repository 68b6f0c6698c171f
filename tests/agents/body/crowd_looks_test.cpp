// One person of every type, standing in a crowd: each body is dressed with its own parts, pictures and colours.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/catalogue/agent_types.h"
#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// People per row of the crowd; it is both the divisor for the row and the modulus for the column.
constexpr int kColumns = 10;

/// The layer shows a picture of its collection, not the blank nor the missing-picture marker.
bool showsPicture(const Ref<SpriteRenderer>& layer) {
    // The layer is tested first, so an empty reference gives false before anything is read through
    // it. A name alone is not enough: it must also be found in the layer's own collection.
    return layer && layer->sprite() && layer->spriteName() != "Clear" && layer->collection() &&
           layer->collection()->find(layer->spriteName());
}

TEST_F(GameTest, EveryTypeInACrowdIsDressedWithItsBodyHeadAndColours) {
    const Ref<Agent> player = startInArena("Soldier");
    List<Ref<Agent>> crowd;
    for (const AgentType& type : agentTypes()) {
        if (type.name == "ObjectAgent") {
            continue;
        }
        // The index comes from the crowd's size, not from the type's place in the catalogue, so a
        // skipped type leaves no gap in the grid.
        const int index = crowd.size();
        // Offsets are in tiles from the player, 1.2 apart. Index 0 stands at (-6, 2); index 13 is
        // column 3 of row 1, at (-2.4, 0.8). The row relies on integer division before the cast.
        const Vec2 offset(1.2F * static_cast<float>(index % kColumns) - 6,
                          2 - 1.2F * static_cast<float>(index / kColumns));
        const Vec2 spot = player->tr->position().xy() + offset * kTileSize;
        const Ref<Agent> agent = spawnAgent(std::string(type.name), spot);
        ASSERT_TRUE(agent) << type.name;
        agent->SetBrainActive(false);
        crowd.add(agent);
    }
    // Bodies get half a second to set themselves up, since their looks are read only after the
    // whole crowd stands.
    runFor(0.5s);
    for (const Ref<Agent>& agent : crowd) {
        const Ref<AgentHitbox> body = agent->agentHitboxScript;
        const std::string& name = agent->agentName();
        EXPECT_TRUE(body->didSetup) << name;
        EXPECT_TRUE(showsPicture(body->body)) << name << ": " << body->body->spriteName();
        EXPECT_TRUE(showsPicture(body->head)) << name << ": " << body->head->spriteName();
        EXPECT_TRUE(showsPicture(body->arm1) && showsPicture(body->leg1)) << name;
        // A layer can hold the right picture and still be unseen, so its alpha is checked apart
        // from its name.
        EXPECT_GT(body->body->color.a, 0) << name;
        EXPECT_GT(body->leg1->color.a, 0) << name;
    }
}

TEST_F(GameTest, EveryTypeLyingArrestedOrDancingIsDrawnWholeInItsPose) {
    startInArena("Soldier");
    const struct {
        // The setters share one signature, so a pointer to member lets one loop switch each pose
        // on and off.
        void (Agent::*set)(bool);
        const char* pose;
    } poses[] = {{&Agent::setDead, "lying"}, {&Agent::setArrested, "arrested"}, {&Agent::setDancing, "dancing"}};
    for (const AgentType& type : agentTypes()) {
        if (type.name == "ObjectAgent") {
            continue;
        }
        const Ref<Agent> agent = spawnAgent(std::string(type.name), at(3, 3));
        agent->SetBrainActive(false);
        runFrames(2);
        const Ref<AgentHitbox> body = agent->agentHitboxScript;
        for (const auto& [set, pose] : poses) {
            ((*agent).*set)(true);
            // Called directly, so the pose's pictures can be read at once without running a frame.
            body->SetWBSprites();
            for (const Ref<SpriteRenderer>& layer : {body->bodyWB, body->headWB, body->arm1WB, body->leg1WB}) {
                EXPECT_TRUE(showsPicture(layer)) << type.name << " " << pose << ": " << layer->spriteName();
            }
            // Eyes may be blank in a pose, which showsPicture alone would reject.
            EXPECT_TRUE(body->eyesWB->spriteName() == "Clear" || showsPicture(body->eyesWB))
                << type.name << " " << pose << ": " << body->eyesWB->spriteName();
            ((*agent).*set)(false);
        }
        // Each type is spawned on the same spot, so the last one goes before the next arrives.
        agent->DestroyMe(true);
    }
}

TEST_F(GameTest, ASkinnedDancerWithoutHeadArmourWearsTheJudgesWigInEitherEdition) {
    startInArena("Soldier");
    const struct {
        const char* type;
        bool chinese;
        const char* headPiece;
    } rows[] = {
        {"Hobo", false, "JudgeS"},
        {"Hobo", true, "JudgeS"},
    };
    for (const auto& row : rows) {
        // Set before the spawn, so the person is created under the edition being tested.
        gc->chineseVersion = row.chinese;
        const Ref<Agent> agent = spawnAgent(row.type, at(3, 3));
        agent->SetBrainActive(false);
        runFrames(2);
        const Ref<AgentHitbox> body = agent->agentHitboxScript;
        // The wig is expected only on a bare head. A missing item and an empty one both count as
        // no armour, for the worn and the default piece alike.
        ASSERT_TRUE(!agent->inventory->equippedArmorHead || agent->inventory->equippedArmorHead->IsEmpty()) << row.type;
        ASSERT_TRUE(!agent->inventory->defaultArmorHead || agent->inventory->defaultArmorHead->IsEmpty()) << row.type;
        // Skin and dance must both be in place before the redraw, because the head piece is read
        // straight after it.
        agent->setAgentSkinName("Plain");
        agent->setDancing(true);
        body->SetWBSprites();
        EXPECT_EQ(body->headPieceWB->spriteName(), row.headPiece) << row.type << (row.chinese ? " chinese" : "");
        agent->DestroyMe(true);
    }
}

}  // namespace
}  // namespace gorvanth
