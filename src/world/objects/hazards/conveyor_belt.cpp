// The conveyor belt: what rides it, how hard it pushes, its running frames, and the power cut that stops it.
#include "world/objects/hazards/conveyor_belt.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "items/item.h"
#include "net/object_mult_generic.h"
#include "world/objects/hazards/hazard_common.h"

namespace gorvanth {
namespace {

// Registers the belt's template and runs its behaviour. onStart turns the spawner's direction and
// tile images into a push force and one flat list of frame renderers, so both must be set before
// it runs. The trigger callbacks keep the rider lists on entry and exit, and add the force while
// something overlaps. onFixedUpdate steps the frames, and TurnOff clears the functional flag that
// pushing and animation both test first.
constexpr float kBeltSpeed = 4;
/// The shove that an item gets as it leaves the belt, in units of the belt's speed.
constexpr float kExitShove = 24;
// The timer must pass this value and then restarts from 0, so the overshoot is dropped. With a
// fixed step of 0.02 s a frame lasts 0.06 s.
constexpr float kFrameSeconds = 0.05f;
// Where the frames for E and W begin in the sprite collection: tiles 0 to 7 serve N and S, tiles 8
// to 15 serve E and W.
constexpr int kSidewaysFrames = 8;

/// A run of belt: the trigger box that the spawner sizes to the run, and the no-walk zone at its far end that the
/// spawner fences off or switches off.
void buildConveyorBelt(Ref<Node> root) {
    root->tag = "ConveyorBelt";
    root->setLayer(Layer::Terrain);
    addBoxTrigger(root, {kTileSize, kTileSize});
    const Ref<Node> zone = root->addChild("BeltNoWalkZone");
    zone->setLayer(Layer::NoWalkZone);
    addSolidBox(zone, {kTileSize, kTileSize});
    zone->add<PathArea>()->blocking = PathBlocking::Always;
    root->add<ObjectMultGeneric>();
    root->add<ConveyorBelt>();
}

const Template kConveyorBelt("ConveyorBelt", buildConveyorBelt);

// In multiplayer the host marks the agents whose isPlayer is 0, and a peer marks its own local
// player. In single player everyone is marked.
bool mayMark(Ref<Agent> agent) {
    return !gc->multiplayerMode || (gc->serverPlayer && agent->isPlayer == 0) || agent->localPlayer;
}

// True while no other registered belt shares the chunk. onStart uses it to give a chunk one source
// of ambient sound, however many belts lie in it.
bool firstOfItsChunk(const ConveyorBelt& belt) {
    return !gc->conveyorBeltList.any([&](const Ref<ConveyorBelt>& other) {
        return other && other != &belt && other->startingChunk() == belt.startingChunk();
    });
}

}  // namespace

void ConveyorBelt::onStart() {
    const bool first = firstOfItsChunk(*this);
    gc->conveyorBeltList.add(this);
    setObjectName("ConveyorBelt");
    beltSpeed = kBeltSpeed;
    setFunctional(true);
    conveyorBeltSprites = Sprites::collection("ConveyorBelt");
    conveyorBeltMallSprites = Sprites::collection("ConveyorBeltMall");
    const bool mall = startingChunkRealDescription() == "Mall";
    const SpriteCollection* sprites = conveyorBeltSprites;
    if (first) {
        ambientAudio = mall ? "EscalatorAmbience" : "ConveyorBelt";
        specialCaseAmbient = true;
        start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
        if (mall) {
            sprites = conveyorBeltMallSprites;
        }
    }
    moveDir = hazards::stepOf(direction);
    reverseDir = direction == "S" || direction == "E";
    myForce = moveDir * beltSpeed;
    const int firstSprite = direction == "E" || direction == "W" ? kSidewaysFrames : 0;
    // The list is flat, eight entries to a tile: frame 3 of tile 2 is entry 2 * 8 + 3 = 19.
    // onFixedUpdate relies on this order, so each image needs its eight frame children.
    for (const Ref<Node>& image : imageList) {
        for (int frame = 0; frame < kFrames; ++frame) {
            const Ref<SpriteRenderer> renderer = image->childAt(frame)->get<SpriteRenderer>();
            meshRendererList.add(renderer);
            renderer->setSprite(sprites->tile(firstSprite + frame));
        }
    }
}

// Riders

void ConveyorBelt::onTriggerEnter(Ref<Collider> other) {
    EnterRange(other->node());
}

void ConveyorBelt::onTriggerExit(Ref<Collider> other) {
    ExitRange(other->node());
}

void ConveyorBelt::EnterRange(Ref<Node> obj) {
    // Contacts made while the level is still loading are ignored.
    if (!gc->loadComplete) {
        return;
    }
    if (obj->tag == "Item") {
        const Ref<Item> item = obj->get<Item>();
        if (item && hazards::decidesHere()) {
            item->overHole = true;
            itemsOnBelt.addOnce(item);
        }
    } else if (obj->tag == "Agent") {
        const Ref<Agent> agent = obj->get<Agent>();
        if (agent && mayMark(agent)) {
            agent->SetOverHole(true);
            agentsOnBelt.addOnce(agent);
        }
    }
}

void ConveyorBelt::ExitRange(Ref<Node> obj) {
    if (obj->tag == "Item") {
        const Ref<Item> item = obj->get<Item>();
        if (!item) {
            return;
        }
        itemsOnBelt.remove(item);
        item->overHole = false;
        if (hazards::decidesHere() && item->rb) {
            // With a belt speed of 4 this is a force of 96, against the 4 that ItemMove adds per
            // contact step.
            item->rb->addForce(hazards::stepOf(direction) * (beltSpeed * kExitShove));
        }
    } else if (obj->tag == "Agent") {
        const Ref<Agent> agent = obj->get<Agent>();
        if (!agent) {
            return;
        }
        agentsOnBelt.remove(agent);
        agent->SetOverHole(false);
        // Undoes the temporary run that AgentMove switches on for as long as the contact lasts.
        agent->SetTempRun(false, 0);
    }
}

// Pushing, on every peer, for whatever overlaps the belt here

void ConveyorBelt::onTriggerStay(Ref<Collider> other) {
    if (!functional()) {
        return;
    }
    const Ref<Node> obj = other->node();
    if (obj->tag == "Item") {
        if (const Ref<Item> item = obj->get<Item>()) {
            ItemMove(item);
        }
    } else if (obj->tag == "Agent") {
        if (const Ref<Agent> agent = obj->get<Agent>()) {
            AgentMove(agent);
        }
    }
}

void ConveyorBelt::ItemMove(Ref<Item> item) {
    if (item->rb) {
        item->rb->addForce(myForce);
    }
}

void ConveyorBelt::AgentMove(Ref<Agent> agent) {
    if (agent->rb) {
        agent->rb->addForce(myForce);
    }
    agent->SetTempRun(true, 0);
}

// Exactly one of each tile's eight frames shows.
void ConveyorBelt::onFixedUpdate() {
    if (!functional()) {
        return;
    }
    animTimer += Time::deltaTime();
    if (animTimer <= kFrameSeconds) {
        return;
    }
    animTimer = 0;
    // Forwards, myFrame 3 shows frame 3 and hides 2, and myFrame 0 shows 0 and hides 7. In
    // reverse, myFrame 3 shows 4 and hides 5, and myFrame 0 shows 7 and hides 0.
    const int shown = reverseDir ? kFrames - 1 - myFrame : myFrame;
    const int previous =
        reverseDir ? (myFrame == 0 ? 0 : kFrames - myFrame) : (myFrame == 0 ? kFrames - 1 : myFrame - 1);
    for (int image = 0; image * kFrames < meshRendererList.size(); ++image) {
        meshRendererList[image * kFrames + previous]->setEnabled(false);
        meshRendererList[image * kFrames + shown]->setEnabled(true);
    }
    myFrame = (myFrame + 1) % kFrames;
}

// Clearing the functional flag ends both the push and the animation, which stays on its current
// frame. The danger and the no-walk zone are optional, hence the tests.
void ConveyorBelt::TurnOff() {
    setFunctional(false);
    if (danger) {
        danger->DestroyMe(true);
    }
    if (noWalkZone) {
        noWalkZone->setEnabled(false);
    }
}

void FactoryItem::onCreate() {
    tr = node();
    // Points at the controller's own list, not a copy, so belts added later are seen through it
    // too.
    conveyorBeltList = &gc->conveyorBeltList;
    item = get<Item>();
    gc->factoryItemList.add(item);
}

}  // namespace gorvanth
