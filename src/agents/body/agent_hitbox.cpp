// The body's life cycle: finding its sprites, the set-up chain, and the reset for reuse.
#include "agents/body/agent_hitbox.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "agents/agent.h"
#include "agents/body/agent_mouse_box.h"
#include "agents/body/body_layout.h"
#include "agents/body/body_names.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

using Body = AgentHitbox;

/// A sprite of the body. Its highlight twin is the child of the same name with an "H".
struct BodyLayer {
    Ref<SpriteRenderer> Body::* sprite;
    Ref<SpriteRenderer> Body::* twin;
    const char* path;
};

/// `ObjectSprite` knows the layers by their places in this table.
constexpr BodyLayer kLayers[] = {
    {&Body::hair, &Body::hairH, "HeadGroup/Hair"},
    {&Body::facialHair, &Body::facialHairH, "HeadGroup/FacialHair"},
    {&Body::headPiece, &Body::headPieceH, "HeadGroup/HeadPiece"},
    {&Body::eyes, &Body::eyesH, "HeadGroup/Eyes"},
    {&Body::head, &Body::headH, "HeadGroup/Head"},
    {&Body::body, &Body::bodyH, "Body"},
    {&Body::arm1, &Body::arm1H, "Arms/Arm1"},
    {&Body::arm2, &Body::arm2H, "Arms/Arm2"},
    {&Body::heldItem, &Body::heldItemH, "Arms/Arm1/HeldItem"},
    {&Body::heldItem2, &Body::heldItem2H, "Arms/Arm2/HeldItem2"},
    {&Body::leg1, &Body::leg1H, "Legs/Leg1"},
    {&Body::leg2, &Body::leg2H, "Legs/Leg2"},
    {&Body::footwear1, &Body::footwear1H, "Legs/Leg1/Footwear1"},
    {&Body::footwear2, &Body::footwear2H, "Legs/Leg2/Footwear2"},
    {&Body::hairWB, &Body::hairWBH, "WholeBody/WholeBodyContainer/HeadGroup/Hair"},
    {&Body::facialHairWB, &Body::facialHairWBH, "WholeBody/WholeBodyContainer/HeadGroup/FacialHair"},
    {&Body::headPieceWB, &Body::headPieceWBH, "WholeBody/WholeBodyContainer/HeadGroup/HeadPiece"},
    {&Body::eyesWB, &Body::eyesWBH, "WholeBody/WholeBodyContainer/HeadGroup/Eyes"},
    {&Body::headWB, &Body::headWBH, "WholeBody/WholeBodyContainer/HeadGroup/Head"},
    {&Body::bodyWB, &Body::bodyWBH, "WholeBody/WholeBodyContainer/Body"},
    {&Body::arm1WB, &Body::arm1WBH, "WholeBody/WholeBodyContainer/Arms/Arm1"},
    {&Body::arm2WB, &Body::arm2WBH, "WholeBody/WholeBodyContainer/Arms/Arm2"},
    {&Body::leg1WB, &Body::leg1WBH, "WholeBody/WholeBodyContainer/Legs/Leg1"},
    {&Body::leg2WB, &Body::leg2WBH, "WholeBody/WholeBodyContainer/Legs/Leg2"},
    {&Body::footwear1WB, &Body::footwear1WBH, "WholeBody/WholeBodyContainer/Legs/Leg1/Footwear1"},
    {&Body::footwear2WB, &Body::footwear2WBH, "WholeBody/WholeBodyContainer/Legs/Leg2/Footwear2"},
    {&Body::meleeArm1, &Body::meleeArm1H, "MeleeContainer/MeleeContainer2/Melee/MeleeArm1"},
    {&Body::meleeArm2, &Body::meleeArm2H, "MeleeContainer/MeleeContainer2/Melee/MeleeArm2"},
    {&Body::gunArm1, &Body::gunArm1H, "GunContainer/GunContainer2/Gun/GunArm1"},
    {&Body::gunArm2, &Body::gunArm2H, "GunContainer/GunContainer2/Gun/GunArm2"},
    {&Body::meleeWeapon, &Body::meleeWeaponH, "MeleeContainer/MeleeContainer2/Melee/MeleeArm1/MeleeHitbox"},
    {&Body::gunWeapon, &Body::gunWeaponH, "GunContainer/GunContainer2/Gun/GunSprite"},
    {&Body::heldItemWB, &Body::heldItemWBH, "WholeBody/WholeBodyContainer/Arms/Arm1/HeldItem"},
};

/// The child named as the sprite with an "H". The name is matched in place, since every body looks up 33 of them.
Ref<Node> twinOf(const Node& sprite) {
    const std::string& name = sprite.name;
    for (Node* child : sprite.rawChildren()) {
        if (child->name.size() == name.size() + 1 && child->name.back() == 'H' && child->name.starts_with(name)) {
            return child;
        }
    }
    return {};
}

/// Finds the layers of one body in table order. Layers of one parent follow one another, so the parent found for the
/// first serves the rest. The node is the one that a search of the whole path finds: that search stops in the first
/// parent that holds the layer, and where the first parent lacks it, the whole path is searched after all.
class LayerFinder {
public:
    explicit LayerFinder(const Node& body) : body_(body) {}

    Ref<Node> find(std::string_view path) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos) {
            return body_.find(path);
        }
        const std::string_view parentPath = path.substr(0, slash);
        if (parentPath != parentPath_) {
            parentPath_ = parentPath;
            parent_ = body_.find(parentPath);
        }
        if (parent_) {
            if (const Ref<Node> found = parent_->find(path.substr(slash + 1))) {
                return found;
            }
        }
        return body_.find(path);
    }

private:
    const Node& body_;
    std::string_view parentPath_;
    Ref<Node> parent_;
};

/// One step from a node to its child: the child's index, and its name, a piece of the layer's path.
struct LayerStep {
    int index = 0;
    std::string_view name;
};

/// Where a layer and its twin stand in a body: the steps from the body down to the layer, then the twin's index among
/// the layer's children.
struct LayerPlace {
    std::vector<LayerStep> steps;
    int twin = 0;
};

constexpr int kLayerCount = static_cast<int>(std::size(kLayers));
using LayerPlaces = Array<LayerPlace, kLayerCount>;

int indexAmongSiblings(const Node& node) {
    const NodeList& siblings = node.parent()->rawChildren();
    return static_cast<int>(std::ranges::find(siblings, &node) - siblings.begin());
}

/// The layer was found by its path, one child for each piece of it.
LayerPlace placeOf(const Node& body, const Node& layer, const Node& twin, std::string_view path) {
    LayerPlace place{.twin = indexAmongSiblings(twin)};
    for (const Node* node = &layer; node != &body; node = node->parent().get()) {
        const std::size_t slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
        place.steps.insert(place.steps.begin(), {.index = indexAmongSiblings(*node), .name = name});
    }
    return place;
}

/// The layer at that place, when every node on the way bears the name that the path gives it; otherwise null.
const Node* layerAt(const Node& body, const LayerPlace& place) {
    const Node* node = &body;
    for (const LayerStep& step : place.steps) {
        if (step.index >= node->childCount() || node->rawChildren()[step.index]->name != step.name) {
            return nullptr;
        }
        node = node->rawChildren()[step.index];
    }
    return node;
}

const Node* twinAt(const Node& layer, int index) {
    if (index >= layer.childCount()) {
        return nullptr;
    }
    const Node* twin = layer.rawChildren()[index];
    const std::string& name = layer.name;
    const bool named = twin->name.size() == name.size() + 1 && twin->name.back() == 'H' && twin->name.starts_with(name);
    return named ? twin : nullptr;
}

/// Every body is built by one template, so the layers stand in the same places in all of them. The first body is
/// searched by name and the places are kept; later bodies are read at those places, after a check of the names on the
/// way, which a body of another shape fails and is then searched as the first was.
bool findSpritesAtKnownPlaces(Body& body, const LayerPlaces& places) {
    Array<const Node*, kLayerCount> layers;
    Array<const Node*, kLayerCount> twins;
    for (int index = 0; index < kLayerCount; ++index) {
        layers[index] = layerAt(*body.go, places[index]);
        twins[index] = layers[index] != nullptr ? twinAt(*layers[index], places[index].twin) : nullptr;
        if (twins[index] == nullptr) {
            return false;
        }
    }
    for (int index = 0; index < kLayerCount; ++index) {
        body.*kLayers[index].sprite = layers[index]->get<SpriteRenderer>();
        body.*kLayers[index].twin = twins[index]->get<SpriteRenderer>();
    }
    return true;
}

void searchSprites(Body& body, std::optional<LayerPlaces>& places) {
    LayerFinder finder(*body.go);
    LayerPlaces found;
    for (int index = 0; index < kLayerCount; ++index) {
        const BodyLayer& layer = kLayers[index];
        const Ref<Node> node = finder.find(layer.path);
        const Ref<Node> twin = twinOf(*node);
        body.*layer.sprite = node->get<SpriteRenderer>();
        body.*layer.twin = twin->get<SpriteRenderer>();
        found[index] = placeOf(*body.go, *node, *twin, layer.path);
    }
    places = std::move(found);
}

void findSprites(Body& body) {
    static std::optional<LayerPlaces> places;
    if (!places || !findSpritesAtKnownPlaces(body, *places)) {
        searchSprites(body, places);
    }
    body.shadow = body.go->find("Shadow")->get<SpriteRenderer>();
    body.attachmentImage = body.go->find("AttachmentImage")->get<SpriteRenderer>();
    body.heldItemRenderer = body.heldItem;
    body.heldItem2Renderer = body.heldItem2;
    body.heldItemWBRenderer = body.heldItemWB;
}

void findNodes(Body& body) {
    body.wholeBodyGo = body.go->find("WholeBody");
    body.wholeBodyContainer = body.wholeBodyGo->find("WholeBodyContainer");
    body.armsTr = body.go->find("Arms");
    body.legsTr = body.go->find("Legs");
    body.hairTR = body.hair->node();
    body.hairWBTR = body.hairWB->node();
    body.headPieceTr = body.headPiece->node();
    body.headPieceWBTr = body.headPieceWB->node();
    body.heldItemTR = body.heldItem->node();
    body.heldItem2TR = body.heldItem2->node();
    body.eyesWBGO = body.eyesWB->node();
    body.shadowGO = body.shadow->node();
    body.shadowTr = body.shadowGO;

    body.headAnim = body.go->find("HeadGroup")->get<Animator>();
    body.bodyAnim = body.body->get<Animator>();
    body.armsAnim = body.armsTr->get<Animator>();
    body.legsAnim = body.legsTr->get<Animator>();
    body.wholeBodyAnim = body.wholeBodyGo->get<Animator>();
}

void showMouseBox(Agent& agent, bool dead) {
    if (!gc->consoleVersion) {
        agent.agentMouseBoxNormal->node()->setActive(!dead);
        agent.agentMouseBoxDead->node()->setActive(dead);
    }
}

/// The reserved agents, the players and their followers are given their looks by others.
bool drawsOwnLooks(const Agent& agent) {
    const std::string& name = agent.node()->name;
    const bool reserved = name == "DummyAgent" || contains(name, "BackupAgent") || contains(name, "Playerr");
    return (!reserved && agent.npcFromPreviousLevel == 0) || (gc->multiplayerMode && !agent.localPlayer);
}

void forgetLooks(Body& body) {
    body.hairType.clear();
    body.headPieceType.clear();
    body.skinColorChoice.clear();
    body.facialHairType = "None";
    body.canHaveFacialHair = false;
    body.cantShowHairUnderHeadPiece = false;
    body.notHairStyle2 = false;
    body.hasSetup = false;
    body.didSetup = false;
    body.headPiecePosY = BodyLayout::kHeadPieceY;
    body.bodyColor = Body::white;
}

void resetAnimation(Body& body) {
    body.curPlayerDir.clear();
    body.prevDir = "None";
    body.eyesClear = false;
    body.facialHairClear = false;
    body.headpieceClear = false;
    body.hairClear = false;
    body.mustRefresh = false;
    body.gotRollerSkating = false;
    body.rollerSkating = false;
    body.wholeBodyMode = 0;
    body.wholeBodyGo->setLocalScale({1, 1, 1});
    body.heldItemWB->node()->setLocalScale({1, 1, 1});

    // A body that is reused after lying dead still has its animated layers switched off.
    for (const Ref<Animator> animator : {body.headAnim, body.bodyAnim, body.armsAnim, body.legsAnim}) {
        animator->node()->setActive(true);
        animator->setEnabled(true);
        animator->speed = 1;
    }
    body.bodyH->node()->setActive(true);
}

}  // namespace

AgentHitbox::AgentHitbox() = default;

AgentHitbox::~AgentHitbox() = default;

void AgentHitbox::onCreate() {
    go = node();
    agent = go->parent()->parent()->get<Agent>();
    objectSprite = get<ObjectSprite>();
    rnd = gc->rnd;
    findSprites(*this);
    findNodes(*this);
    if (BodyNames::wearsSkin(*agent)) {
        legsColor = white;
    }
}

void AgentHitbox::onStart() {
    Start2();
}

void AgentHitbox::RevertAllVars() {
    for (const Ref<Node> part : {go, shadowGO, eyes->node(), head->node(), headPieceTr}) {
        part->setActive(true);
    }
    for (const Ref<SpriteRenderer> footwear : {footwear1, footwear2, footwear1WB, footwear2WB}) {
        footwear->node()->setActive(false);
    }
    showMouseBox(*agent, false);
    shadow->setEnabled(true);
    forgetLooks(*this);
    resetAnimation(*this);
    dontHitItems = true;
    ChangeHitBox("Normal");
    touchRecentlyHitAgents.clear();
}

void AgentHitbox::ChangeHitBox(std::string myHitboxType) {
    if (hitBoxType == myHitboxType) {
        return;
    }
    if (oneOf(myHitboxType, {"Normal", "Dead"})) {
        const bool dead = myHitboxType == "Dead";
        agent->agentColliderNormalGo->setActive(!dead);
        agent->agentColliderDeadGo->setActive(dead);
        showMouseBox(*agent, dead);
    }
    hitBoxType = std::move(myHitboxType);
}

// The set-up's routines run on the controller, so that they go on while the agent is inactive. The controller
// outlives the body, so each of them ends at its next wake once the body has been destroyed, before it reads it.
void AgentHitbox::Start2() {
    if (!didSetup && agent->node()->activeSelf()) {
        gc->start(StartSetup());
    }
}

Routine AgentHitbox::StartSetup() {
    const Ref<AgentHitbox> self = this;
    while (!gc->rnd->loadedRandomness || (!agent->setupStats && !gc->loadComplete)) {
        co_await nextFrame();
        if (!self) {
            co_return;
        }
    }
    if (!didSetup) {
        StartSetup2();
    }
}

void AgentHitbox::StartSetup2() {
    const bool playsWithoutCharacter = gc->debugMode && !gc->fourPlayerMode;
    if (agent->agentName().empty() || (agent->agentName() == "Playerr" && !playsWithoutCharacter)) {
        return;
    }
    didSetup = true;
    ClearBodyStrings();
    if (drawsOwnLooks(*agent)) {
        SetupFeatures();
    } else {
        gc->start(SetupStringsLate());
    }
    if (!gc->serverPlayer && agent->oma->hidden()) {
        shadow->setEnabled(false);
    }
    SetupBodyStrings();
    gc->start(SpawnMaterialsLate());
    SetWBSprites();
}

Routine AgentHitbox::SpawnMaterialsLate() {
    const Ref<AgentHitbox> self = this;
    co_await until([] { return gc->loadComplete; });
    if (!self) {
        co_return;
    }
    if (!std::exchange(didSpawnMaterials, true)) {
        for (const BodyLayer& layer : kLayers) {
            agentSpriteList.add(this->*layer.sprite);
            agentSpriteListH.add(this->*layer.twin);
            agentSpriteGoList.add((this->*layer.sprite)->node());
            agentSpriteGoListH.add((this->*layer.twin)->node());
        }
        // Tints go through these lists, so none that was asked for during loading has arrived.
        objectSprite->agentColorDirty = true;
        MustRefresh();
    }
    co_await nextFrame();
    if (!self) {
        co_return;
    }

    if (agent->objectAgent) {
        for (const Ref<Node> part : {go, agent->agentMouseBoxTr, shadowGO}) {
            if (part) {
                part->setActive(false);
            }
        }
    }
    if (agent->hologram) {
        for (const Ref<SpriteRenderer> layer : {eyes, head, headPiece, facialHair}) {
            layer->node()->setActive(false);
        }
    }
}

}  // namespace gorvanth
