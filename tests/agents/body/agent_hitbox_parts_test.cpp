// The sprites that a new body finds among its nodes: each must be the one at its path, from either figure.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

struct Part {
    Ref<SpriteRenderer> AgentHitbox::* sprite;
    Ref<SpriteRenderer> AgentHitbox::* twin;
    const char* path;
};

// Rows from every parent, in the body's order of finding them, with a parent that comes back after others.
constexpr Part kParts[] = {
    {&AgentHitbox::hair, &AgentHitbox::hairH, "HeadGroup/Hair"},
    {&AgentHitbox::head, &AgentHitbox::headH, "HeadGroup/Head"},
    {&AgentHitbox::body, &AgentHitbox::bodyH, "Body"},
    {&AgentHitbox::arm2, &AgentHitbox::arm2H, "Arms/Arm2"},
    {&AgentHitbox::heldItem, &AgentHitbox::heldItemH, "Arms/Arm1/HeldItem"},
    {&AgentHitbox::heldItem2, &AgentHitbox::heldItem2H, "Arms/Arm2/HeldItem2"},
    {&AgentHitbox::footwear2, &AgentHitbox::footwear2H, "Legs/Leg2/Footwear2"},
    {&AgentHitbox::hairWB, &AgentHitbox::hairWBH, "WholeBody/WholeBodyContainer/HeadGroup/Hair"},
    {&AgentHitbox::eyesWB, &AgentHitbox::eyesWBH, "WholeBody/WholeBodyContainer/HeadGroup/Eyes"},
    {&AgentHitbox::bodyWB, &AgentHitbox::bodyWBH, "WholeBody/WholeBodyContainer/Body"},
    {&AgentHitbox::leg1WB, &AgentHitbox::leg1WBH, "WholeBody/WholeBodyContainer/Legs/Leg1"},
    {&AgentHitbox::footwear1WB, &AgentHitbox::footwear1WBH, "WholeBody/WholeBodyContainer/Legs/Leg1/Footwear1"},
    {&AgentHitbox::meleeArm2, &AgentHitbox::meleeArm2H, "MeleeContainer/MeleeContainer2/Melee/MeleeArm2"},
    {&AgentHitbox::meleeWeapon, &AgentHitbox::meleeWeaponH,
     "MeleeContainer/MeleeContainer2/Melee/MeleeArm1/MeleeHitbox"},
    {&AgentHitbox::gunWeapon, &AgentHitbox::gunWeaponH, "GunContainer/GunContainer2/Gun/GunSprite"},
    {&AgentHitbox::heldItemWB, &AgentHitbox::heldItemWBH, "WholeBody/WholeBodyContainer/Arms/Arm1/HeldItem"},
};

void expectLayersAtTheirPaths(const AgentHitbox& body) {
    for (const Part& part : kParts) {
        SCOPED_TRACE(part.path);
        const Ref<Node> node = body.go->find(part.path);
        ASSERT_TRUE(node);
        ASSERT_TRUE(body.*part.sprite);
        EXPECT_TRUE(body.*part.sprite == node->get<SpriteRenderer>());
        const Ref<Node> twin = node->find(node->name + "H");
        ASSERT_TRUE(twin);
        ASSERT_TRUE(body.*part.twin);
        EXPECT_TRUE(body.*part.twin == twin->get<SpriteRenderer>());
    }
    // Both figures have a head of their own.
    EXPECT_FALSE(body.hair == body.hairWB);
}

// The first body is searched by name; the later ones are read where the first had its layers.
TEST_F(GameTest, EachBodyLayerIsTheSpriteAtItsPathAndItsTwinIsTheChildNamedWithAnH) {
    const Ref<Agent> player = startInArena("Soldier");
    for (const Ref<Agent> agent : {player, spawnAgent("Slum", at(3)), spawnAgent("Cop", at(4))}) {
        SCOPED_TRACE(agent->agentName());
        expectLayersAtTheirPaths(*agent->agentHitboxScript);
    }
}

// A body whose nodes stand elsewhere than in the others is searched again rather than read at the old places.
TEST_F(GameTest, ABodyOfAnotherShapeStillFindsEachLayerAtItsPath) {
    startInArena("Soldier");
    spawnAgent("Slum", at(3));
    const Ref<Node> odd = buildNode("OddAgent", [](Ref<Node> root) {
        Template::named("Agent").buildInto(root);
        const Ref<Node> body = root->childAt(0)->childAt(0);
        // The beard comes before the hair, and each has its twin where the other has one.
        body->find("HeadGroup/FacialHair")->setAsFirstSibling();
    });
    expectLayersAtTheirPaths(*odd->get<Agent>()->agentHitboxScript);
    destroyNow(odd);
}

}  // namespace
}  // namespace gorvanth
