// The body of an agent. Its components find many of these nodes by index, so the order of children must not change.
#include "agents/body/body_template.h"

#include "agents/body/agent_collider_box.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_clips.h"
#include "agents/body/body_layout.h"
#include "agents/body/whole_body.h"
#include "camera/light_real.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

using namespace BodyLayout;

// One step between the layers of a face: eyes at one, facial hair at two and hair at three,
// counted from the head. Being negative, each step comes nearer the camera. The steps are tiny so
// that the whole head stays well behind a front hand.
constexpr float kFaceLayerDepth = -0.000003F;

/// The pictures that a new body starts with. Sprites live for the whole run, so each is looked up once rather than
/// for every one of the thirty-five pictures of every body.
struct FirstPictures {
    const Sprite* clearHair = Sprites::get("Hair", "Clear");
    const Sprite* clearFacialHair = Sprites::get("FacialHair", "Clear");
    const Sprite* clearHeadPiece = Sprites::get("HeadPieces", "Clear");
    const Sprite* clearItem = Sprites::get("Items", "Clear");
    const Sprite* eyes = Sprites::get("Agents", "EyesS");
    const Sprite* head = Sprites::get("Agents", "HeadS");
    const Sprite* torso = Sprites::get("Bodies", "GenericS");
    const Sprite* arm = Sprites::get("Agents", "Arm");
    const Sprite* leg = Sprites::get("Agents", "Leg");
    const Sprite* footwear = Sprites::get("Agents", "Footwear");
    const Sprite* shadow = Sprites::get("Agents", "Shadow14");
};

// The pictures are looked up on the first call, so the sprite collections must be ready before the
// first body is built.
const FirstPictures& firstPictures() {
    static const FirstPictures pictures;
    return pictures;
}

// Makes a child node with a renderer and nothing else. Callers that need the additive twin use
// addLayer or addHand instead.
Ref<SpriteRenderer> addSprite(Ref<Node> parent, std::string name, const Sprite* sprite, Vec3 position = {}) {
    const Ref<SpriteRenderer> renderer = parent->addChild(std::move(name), position)->add<SpriteRenderer>();
    renderer->setSprite(sprite);
    return renderer;
}

/// The twin is made after its sprite and at the same depth, which draws it directly on top.
void addTwin(Ref<SpriteRenderer> sprite) {
    // The name is the sprite's own plus "H", so "Eyes" gets "EyesH". As a child without an offset,
    // the twin follows its sprite through every clip. It starts both transparent and disabled, so
    // it adds nothing to the picture until its colour and its switch are set.
    const Ref<Node> node = sprite->node()->addChild(sprite->node()->name + "H");
    node->setLayer(Layer::Default);
    const Ref<SpriteRenderer> twin = node->add<SpriteRenderer>();
    twin->setSprite(sprite->sprite());
    twin->mode = RenderMode::Additive;
    twin->color = Color::clear();
    twin->setEnabled(false);
}

// The twin becomes child 0 of the new node, so whatever a caller adds below a layer comes after
// it: footwear is child 1 of its leg.
Ref<SpriteRenderer> addLayer(Ref<Node> parent, std::string name, const Sprite* sprite, Vec3 position = {}) {
    const Ref<SpriteRenderer> layer = addSprite(parent, std::move(name), sprite, position);
    addTwin(layer);
    return layer;
}

/// A hand, with the item that it holds as its first child unless that has no name.
Ref<SpriteRenderer> addHand(Ref<Node> parent, std::string name, std::string itemName, Vec3 position) {
    const Ref<SpriteRenderer> hand = addSprite(parent, std::move(name), firstPictures().arm, position);
    // The item has to be added before the hand's own twin to be child 0. A hand without an item
    // has its twin there instead. Just the item's renderer is switched off, and its node stays
    // active.
    if (!itemName.empty()) {
        addLayer(hand->node(), std::move(itemName), firstPictures().clearItem)->setEnabled(false);
    }
    addTwin(hand);
    return hand;
}

void addHead(Ref<Node> figure) {
    const FirstPictures& pictures = firstPictures();
    // The group carries the height and depth of the head, so the layers below are placed relative
    // to it and move together when the head's clip changes its y.
    const Ref<Node> group = figure->addChild("HeadGroup", {0, kHeadY, kHeadDepth});
    addLayer(group, "Hair", pictures.clearHair, {0, 0, 3 * kFaceLayerDepth});
    addLayer(group, "FacialHair", pictures.clearFacialHair, {0, 0, 2 * kFaceLayerDepth});
    // Starts just in front of the hair, at -0.000009 - 0.000002 = -0.000011 from the head, which
    // is the place that layerHeadPiece gives a piece worn over hair.
    addLayer(group, "HeadPiece", pictures.clearHeadPiece, {0, kHeadPieceY, 3 * kFaceLayerDepth + kOverHairDepth});
    addLayer(group, "Eyes", pictures.eyes, {0, 0, kFaceLayerDepth});
    addLayer(group, "Head", pictures.head)->color = AgentHitbox::initialColor;
}

void addLeg(Ref<Node> legs, const std::string& number, float x) {
    const Ref<Node> leg = addLayer(legs, "Leg" + number, firstPictures().leg, {x, kLegY, kLegDepth})->node();
    // Footwear hangs from the leg and so is lifted and swung with it. Here the node itself is
    // inactive, which takes the twin out along with the sprite.
    addLayer(leg, "Footwear" + number, firstPictures().footwear, {0, -kPixel, kFaceLayerDepth})
        ->node()
        ->setActive(false);
}

/// The four groups, facing south. Only the animated figure holds something in its second hand.
void addFigure(Ref<Node> figure, std::string secondItem) {
    // The clips find their targets by the names given here, such as "Arm1" below the arms or
    // "WholeBodyContainer/Legs/Leg1". A renamed node would no longer be moved by them.
    addHead(figure);
    addLayer(figure, "Body", firstPictures().torso, {0, kTorsoY});

    const Ref<Node> arms = figure->addChild("Arms");
    // Both hands start in front of the torso, the first on the left of the picture, as in the
    // stance for "S".
    addHand(arms, "Arm1", "HeldItem", {-kHandX, kHandY, kFrontHandDepth});
    addHand(arms, "Arm2", std::move(secondItem), {kHandX, kHandY, kFrontHandDepth});

    const Ref<Node> legs = figure->addChild("Legs");
    addLeg(legs, "1", -kLegX);
    addLeg(legs, "2", kLegX);
}

void addAnimatedFigure(Ref<Node> body) {
    // Each group has an Animator of its own, so legs can walk while the arms operate something.
    // The paths in the clips start at the group, which is why they say "Arm1" and not "Arms/Arm1".
    addFigure(body, "HeldItem2");
    body->find("HeadGroup")->add<Animator>()->setClips(BodyClips::head());
    body->find("Body")->add<Animator>()->setClips(BodyClips::torso());
    body->find("Arms")->add<Animator>()->setClips(BodyClips::arms());
    body->find("Legs")->add<Animator>()->setClips(BodyClips::legs());

    // The lamp hangs from the item of the second hand and moves with it. That item exists because
    // addFigure was given a name for it; the rigid figure has none.
    const Ref<Node> lamp = body->find("Arms/Arm2/HeldItem2")->addChild("LampLight", {0, 0.25});
    lamp->setLayer(Layer::Default);
    const Ref<Light> glow = lamp->add<Light>();
    glow->radius = 2;
    glow->color = Color::bytes(255, 226, 150, 140);
    lamp->setActive(false);
}

void addRigidFigure(Ref<Node> body) {
    // The Animator sits one level above the figure, because the clips address "WholeBodyContainer"
    // as a child and turn, shift and shrink it as one piece.
    const Ref<Node> root = body->addChild("WholeBody");
    addFigure(root->addChild("WholeBodyContainer"), "");
    root->add<WholeBody>();
    root->add<Animator>()->setClips(BodyClips::wholeBody());
}

Ref<Node> addContactBox(Ref<Node> parent, std::string name, Vec2 size, Vec2 offset) {
    const Ref<Node> box = parent->addChild(std::move(name));
    box->tag = "AgentSprite";
    addKinematicBody(box);
    addBoxTrigger(box, size, offset);
    box->add<AgentColliderBox>();
    return box;
}

// The upright box is 0.44 wide and 0.68 high. The other is wide and low for a figure on the
// ground, centred at -0.12, the height at which the lying clips put the body. They start with the
// upright one active and the other inactive.
void addContactBoxes(Ref<Node> body) {
    const Ref<Node> boxes = body->addChild("AgentHitboxColliders");
    addContactBox(boxes, "AgentColliderNormal", {0.44, 0.68}, {0, 0.02});
    addContactBox(boxes, "AgentColliderDead", {0.72, 0.4}, {0, -0.12})->setActive(false);
}

/// The body supplies a rig's sprites; the weapons add their own components, clips and hit boxes.
void completeRig(Ref<Node> container, std::string_view rigName) {
    // Without a template of that name the rig keeps its bare sprites and nothing is added.
    if (const Template* rig = Template::find(rigName)) {
        rig->buildInto(container);
    }
}

// The hands start with their renderers off. The template is built in last, when the container
// already holds the nodes that its components work with. Only the first hand has a child for an
// item, and this one serves as the hit box, hence its move to the hazard layer.
void addMeleeRig(Ref<Node> body) {
    const Ref<Node> container = body->addChild("MeleeContainer", {0, kHandY, kFrontHandDepth});
    container->addChild("MeleeHelper");
    const Ref<Node> melee = container->addChild("MeleeContainer2")->addChild("Melee");
    addHand(melee, "MeleeArm1", "MeleeHitbox", {})->setEnabled(false);
    addHand(melee, "MeleeArm2", "", {})->setEnabled(false);
    melee->find("MeleeArm1/MeleeHitbox")->setLayer(Layer::Hazard);
    completeRig(container, "AgentMeleeRig");
}

// The gun's sprite is child 0 and the two hands follow. Neither hand holds an item of its own,
// since the gun is drawn by that separate layer.
void addGunRig(Ref<Node> body) {
    const Ref<Node> container = body->addChild("GunContainer", {0, kHandY, kFrontHandDepth});
    const Ref<Node> gun = container->addChild("GunContainer2")->addChild("Gun");
    addLayer(gun, "GunSprite", firstPictures().clearItem)->setEnabled(false);
    addHand(gun, "GunArm1", "", {})->setEnabled(false);
    addHand(gun, "GunArm2", "", {})->setEnabled(false);
    completeRig(container, "AgentGunRig");
}

// The small light is on from the start. The wide one, with radius 6 and shadows, waits on an
// inactive node.
void addLights(Ref<Node> body) {
    addCarriedLight(body->addChild("LightRealAgent"), 0.5F, Color::bytes(255, 255, 255, 96));

    const Ref<Node> vision = body->addChild("VeskLight");
    addCarriedLight(vision, 6, Color::white().withAlpha(0.25F))->castsShadows = true;
    vision->setActive(false);
}

}  // namespace

Ref<Light> addCarriedLight(Ref<Node> node, float radius, Color color) {
    node->setLayer(Layer::Default);
    const Ref<Light> light = node->add<Light>();
    light->radius = radius;
    light->color = color;
    node->add<LightReal>();
    return light;
}

// The order of these calls fixes the indices of the direct children: the four groups of the
// animated figure take 0 to 3, "WholeBody" 4, "Shadow" 5, "AttachmentImage" 6, then the contact
// boxes, the melee rig, the gun rig and the two lights. Add new nodes after the last one. "Shadow"
// must stay a direct child, because the motion clips name it without a path.
void buildBody(Ref<Node> body) {
    body->tag = "AgentSprite";
    body->setLayer(Layer::AgentHitbox);
    body->add<AgentHitbox>();
    body->add<ObjectSprite>();
    body->add<Animator>()->setClips(BodyClips::motion());

    addAnimatedFigure(body);
    addRigidFigure(body);
    addSprite(body, "Shadow", firstPictures().shadow, {0, kShadowY, kShadowDepth});
    addSprite(body, "AttachmentImage", firstPictures().clearItem, {0, 0, kFrontHandDepth})->node()->setActive(false);
    addContactBoxes(body);
    addMeleeRig(body);
    addGunRig(body);
    addLights(body);
}

}  // namespace gorvanth
