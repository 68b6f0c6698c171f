// What an agent is made of. The first three children, and the body, are found by index.
#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger_detector.h"
#include "agents/ai/goal_details.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_mouse_box.h"
#include "agents/body/body_layout.h"
#include "agents/body/body_template.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/paths/seeker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "net/multiplayer.h"
#include "net/network_identity.h"
#include "net/network_transform.h"
#include "net/network_visibility2.h"
#include "net/network_visibility_player.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_reliable_fragmented.h"
#include "net/object_mult_unreliable.h"
#include "net/sync_var_limit_workaround.h"
#include "progression/skill_points.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

constexpr float kRadius = 0.24F;
constexpr float kMass = 0.5F;
constexpr float kDrag = 10;
constexpr int kBeamCount = 4;

constexpr PhysicsMaterial kPlain{};
constexpr PhysicsMaterial kKnockedBack{.bounciness = 0.5F};
constexpr PhysicsMaterial kOnSkates{.bounciness = 0.25F};

Ref<Movement> addMovement(Ref<Node> root) {
    const Ref<Movement> movement = root->add<Movement>();
    movement->normalPhysics = &kPlain;
    movement->bouncyPhysics = &kKnockedBack;
    movement->bouncyLightPhysics = &kOnSkates;
    movement->myLayerMask = Mask::SightTargets;
    movement->myLayerMaskItemsCanPass = Mask::ItemsCanPass;
    movement->myLayerMaskEfficient = Mask::Sight;
    movement->myLayerMaskAllObjects = Mask::AllObjects;
    movement->myLayerMaskAllObjectsAndDoors = Mask::AllObjectsAndDoors;
    movement->myLayerMaskGlassWall = Mask::GlassWall;
    return movement;
}

/// The agent comes first, so that its links are in place when the other components are created. The components of
/// the root are handed to it as they are made, which spares its creation a search of the root's score of components
/// for each.
void addComponents(Ref<Node> root) {
    root->tag = "Agent";
    root->setLayer(Layer::Agent);
    const Ref<Agent> agent = root->add<Agent>();
    root->add<ObjectMultAgent>();
    root->add<ObjectMultUnreliable>();
    root->add<ObjectMultReliableFragmented>();
    // Every agent is built on a client from the one pooled template.
    root->add<NetworkIdentity>()->assetId = "Agent";
    root->add<NetworkTransform>();
    agent->networkVisibility2 = root->add<NetworkVisibility2>();

    agent->rigidBody2D = addDynamicBody(root, kMass, kDrag);
    agent->agentCollider = addSolidCircle(root, kRadius);
    agent->myCollider2D = agent->agentCollider;
    agent->movement = addMovement(root);

    agent->statusEffects = root->add<StatusEffects>();
    agent->inventory = root->add<InvDatabase>();
    agent->relationships = root->add<Relationships>();
    agent->skillPoints = root->add<SkillPoints>();
    agent->combat = root->add<Combat>();
    agent->pathSeeker = root->add<Seeker>();
    agent->brain = root->add<Brain>();
    agent->brainUpdate = root->add<BrainUpdate>();
    agent->goalDetails = root->add<GoalDetails>();
    agent->pathfindingAI = root->add<PathfindingAI>();

    const Ref<AgentSecurityBeams> beams = root->add<AgentSecurityBeams>();
    beams->myLayerMask = Mask::BeamStops;
    beams->myLayerMaskEfficient = Mask::Sight;
    beams->setEnabled(false);
    agent->agentSecurityBeams = beams;

    // Last of the network components: the older session's commands, and the lists that carry fields beyond a
    // component's own limit, which look through the components made before them.
    root->add<Multiplayer>();
    root->add<SyncVarLimitWorkaround>();
}

Ref<Node> addChildOn(int layer, Ref<Node> parent, std::string name) {
    const Ref<Node> child = parent->addChild(std::move(name));
    child->setLayer(layer);
    return child;
}

void addSpriteContainer(Ref<Node> root) {
    const Ref<Node> container = addChildOn(Layer::Default, root, "AgentSpriteContainer");
    container->setLocalPosition({0, 0.08, -2});
    const Ref<Node> body = container->addChild("AgentSprite");
    buildBody(body);

    const Ref<Node> depthMask = container->addChild("DepthMask", {0, BodyLayout::kWaterMaskY});
    const Ref<WaterMask> water = depthMask->add<WaterMask>();
    water->target = body;
    water->height = 0.64F;
    depthMask->setActive(false);

    const Ref<Node> marker = container->addChild("PlayerIdentifier", {0, -0.3, 2 * BodyLayout::kShadowDepth});
    const Ref<SpriteRenderer> ring = marker->add<SpriteRenderer>();
    ring->setSprite("Agents", "Clear");
    ring->mode = RenderMode::Unlit;
}

void addInteractionRange(Ref<Node> root) {
    const Ref<Node> range = addChildOn(Layer::Sensor, root, "InteractionHelper");
    addBoxTrigger(range, {0.98, 0.98});
    range->add<InteractionHelper>();
}

void addItemCollider(Ref<Node> root) {
    const Ref<Node> box = addChildOn(Layer::ItemBlocker, root, "AgentItemCollider");
    box->tag = "AgentItemCollider";
    addKinematicBody(box);
    addSolidBox(box, {0.44, 0.56}, {0, 0.04});
}

void addDangerDetector(Ref<Node> root) {
    const Ref<Node> detector = addChildOn(Layer::DangerDetector, root, "DangerDetector");
    detector->tag = "DangerDetector";
    addCircleTrigger(detector, 0.32F);
    detector->add<DangerDetector>();
}

/// Both start disarmed.
void addWallDetectors(Ref<Node> root) {
    const Ref<Node> larger = addChildOn(Layer::WallDetector, root, "WallDestroyDetector");
    addKinematicBody(larger)->setSimulated(false);
    addCircleTrigger(larger, 0.96F)->setEnabled(false);
    larger->add<WallDestroyDetector>()->myLayerMask = Mask::Cover;

    const Ref<Node> smaller = addChildOn(Layer::WallDetector, root, "WallDestroyDetector2");
    addKinematicBody(smaller);
    addCircleTrigger(smaller, 0.32F)->setEnabled(false);
    smaller->add<WallDestroyDetector2>();
}

Ref<Node> addMouseBox(Ref<Node> parent, std::string name, Vec2 size, Vec2 offset) {
    const Ref<Node> box = parent->addChild(std::move(name));
    addKinematicBody(box);
    addBoxTrigger(box, size, offset);
    box->add<AgentMouseBox>();
    return box;
}

void addMouseBoxes(Ref<Node> root) {
    const Ref<Node> boxes = addChildOn(Layer::Marker, root, "MouseBox");
    addMouseBox(boxes, "MouseBoxNormal", {0.56, 0.88}, {0, 0.06});
    addMouseBox(boxes, "MouseBoxDead", {0.88, 0.52}, {0, -0.12})->setActive(false);
}

void addSecurityBeams(Ref<Node> root) {
    const Ref<Node> beams = addChildOn(Layer::Default, root, "AgentSecurityBeams");
    for (int index = 0; index < kBeamCount; ++index) {
        const Ref<Node> beam = beams->addChild("Beam" + std::to_string(index));
        beam->add<Movement>();
        beam->addChild("BeamDirHelper", {0, 1});
    }
    beams->setActive(false);
}

/// The parts that lie deep in the body are handed to the agent here, where they are known, so that its creation need
/// not search a tree of a hundred nodes for each.
void keepDeepParts(Ref<Node> root) {
    const Ref<Agent> agent = root->get<Agent>();
    const Ref<Node> body = root->childAt(0)->childAt(0);
    agent->melee = body->find("MeleeContainer/MeleeContainer2/Melee")->get<Melee>();
    agent->gun = body->find("GunContainer/GunContainer2/Gun")->get<Gun>();
    agent->wallDestroyDetector = root->find("WallDestroyDetector")->get<WallDestroyDetector>();
}

void buildAgent(Ref<Node> root) {
    addComponents(root);
    addSpriteContainer(root);
    addInteractionRange(root);
    addItemCollider(root);
    addDangerDetector(root);
    addWallDetectors(root);
    addMouseBoxes(root);
    addChildOn(Layer::Default, root, "AgentHelper");
    addSecurityBeams(root);
    keepDeepParts(root);
}

void buildPlayer(Ref<Node> root) {
    buildAgent(root);
    root->add<NetworkVisibilityPlayer>();
    // A client builds its copy of a player with the player's own parts.
    root->get<NetworkIdentity>()->assetId = "AgentPlayer";
}

/// It stands inside the object that it acts for, so nothing may push it out.
void buildObjectAgent(Ref<Node> root) {
    addComponents(root);
    root->get<RigidBody>()->setKinematic(true);
    root->get<CircleCollider>()->setEnabled(false);
}

void buildRobotLight(Ref<Node> root) {
    addCarriedLight(root, 2.4F, Color::bytes(255, 48, 32, 170));
}

const Template kAgent("Agent", buildAgent);
const Template kPlayer("AgentPlayer", buildPlayer);
const Template kObjectAgent("ObjectAgent", buildObjectAgent);
const Template kRobotLight("LightRobot", buildRobotLight);

}  // namespace
}  // namespace gorvanth
