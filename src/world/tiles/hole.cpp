/*
 * Drives a pit from its appearance to the moment something drops into it. The trigger callbacks
 * pass what touches the box to EnterRange, both on first contact and on every stay, so an agent or
 * item that is not taken at once is tested again until it falls or leaves through ExitRange.
 * Appearing is a routine: onStart or ObjectAction starts it, and it shapes the shaft, registers
 * the danger, refreshes the path graph and stores the type in the network component. For an agent,
 * EnterRange decides first, then fallIn changes its state, pullIn moves it and AgentFell is
 * started last. OverHoleProtector only keeps the over-hole mark on agents and drops no one.
 */
#include "world/tiles/hole.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/goal.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/paths/path_area.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_hole.h"
#include "progression/unlocks.h"
#include "weapons/fire.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/tiles/over_hole_protector.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

/// How long a newly opened hole takes anyone who walks in, and how long a manhole's trigger waits.
constexpr float kJustOpenedTime = 0.1F;
/// What the push-back leaves free at the edges of the box, and how far in a falling agent is pulled.
constexpr float kEdgeBand = 0.08F;
constexpr float kPullBand = 0.16F;
// A bouncy agent at this speed or faster passes over; a slower one falls like the rest.
constexpr float kBouncyPassSpeed = Consts::holeFallSpeed;

// fallIn fades each of these by name without asking which is playing, so a new weapon with a
// looping sound needs its names here or its loop is not faded when its holder falls.
constexpr const char* kLoopingWeaponSounds[] = {
    "FlamethrowerFire", "FlamethrowerLoop", "GhostGibberFire",      "GhostGibberLoop",
    "LeafBlowerFire",   "LeafBlowerLoop",   "FireExtinguisherFire", "FireExtinguisherLoop",
    "WaterCannonFire",  "WaterCannonLoop",  "ResearchGunFire",      "ResearchGunLoop",
};

/// A pit: a trigger box that who falls in is told about, the ground it takes from the path graph and, for a shaft,
/// its picture.
void buildHole(Ref<Node> root, bool networked) {
    root->tag = "Hole";
    root->setLayer(Layer::Terrain);
    const Ref<BoxCollider> box = root->add<BoxCollider>();
    // As a trigger the box reports contacts without blocking, which is what lets agents and items
    // get far enough in to fall.
    box->setTrigger(true);
    box->setSize({kTileSize, kTileSize});
    root->add<PathArea>();
    const Ref<Node> zone = root->addChild("HoleNoWalkZone");
    zone->setLayer(Layer::NoWalkZone);
    // Two tiles each way is the size for an open pit; ObjectHoleAppear2 shrinks this zone for a
    // well or manhole.
    zone->add<BoxCollider>()->setSize({2 * kTileSize, 2 * kTileSize});
    zone->add<PathArea>()->blocking = PathBlocking::Always;
    const Ref<SpriteRenderer> picture = zone->add<SpriteRenderer>();
    picture->setSprite("Objects", "Clear");
    // Stays off for a plain hole. ObjectHoleAppear2 turns it on once a shaft has its sprite.
    picture->setEnabled(false);
    if (networked) {
        root->add<NetworkIdentity>()->assetId = "HoleNetwork";
    }
    root->add<ObjectMultHole>();
    // Added last, so that the box, the zone child and the ObjectMultHole which Hole::onCreate
    // looks up are already on the node.
    root->add<Hole>();
}

const Template kHoleTemplate("Hole", [](Ref<Node> root) { buildHole(root, false); });
// Differs from the plain template only by its NetworkIdentity, from which onStart takes
// objectNetID in multiplayer.
const Template kHoleNetworkTemplate("HoleNetwork", [](Ref<Node> root) { buildHole(root, true); });

bool containsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

Ref<SpriteRenderer> pitPicture(const Hole& hole) {
    return hole.noWalkZone ? hole.noWalkZone->get<SpriteRenderer>() : Ref<SpriteRenderer>();
}

/// Whether a non-player agent keeps its feet at the edge.
bool keepsItsFeet(const Agent& agent, const Hole& hole) {
    // Players are never held back, and for the short time after opening nobody is, so those
    // standing where a hole opens drop in.
    if (agent.isPlayer != 0 || hole.holeJustOpened) {
        return false;
    }
    const bool mindControlled = agent.oma && agent.oma->mindControlled();
    const bool paralyzed = agent.statusEffects && agent.statusEffects->hasStatusEffect("Paralyzed");
    // Any one of these states is enough to lose the footing; an agent has to be free of them all
    // to be pushed back.
    return !agent.bouncy && !agent.dead() && !agent.frozen && !agent.dizzy && !mindControlled && !paralyzed &&
           !agent.electrocuted;
}

// Undoes the last tick's movement on one axis instead of bouncing the agent off. Above or below
// the centre and inside the column, y goes back to its previous value; left or right and inside
// the row, x does. For a shaft box of 0.32 by 0.16 the column reaches 0.08 to either side of the
// centre while the row shrinks to nothing, so there only y is restored.
void pushBack(Agent& agent, const Hole& hole) {
    const Vec3 p = agent.node()->position();
    const Vec2 size = hole.boxCollider->size();
    const Vec2 h = hole.holePos.xy();
    const bool inColumn = p.x > h.x - size.x / 2 + kEdgeBand && p.x < h.x + size.x / 2 - kEdgeBand;
    const bool inRow = p.y > h.y - size.y / 2 + kEdgeBand && p.y < h.y + size.y / 2 - kEdgeBand;
    const Vec3 previous = agent.previousPositionTick;
    if (p.y > h.y && inColumn) {
        agent.node()->setPosition({p.x, previous.y, p.z});
    }
    if (p.y < h.y && inColumn) {
        agent.node()->setPosition({p.x, previous.y, p.z});
    }
    if (p.x > h.x && inRow) {
        agent.node()->setPosition({previous.x, p.y, p.z});
    }
    if (p.x < h.x && inRow) {
        agent.node()->setPosition({previous.x, p.y, p.z});
    }
}

// Without a sprite transform the scale counts as 1, the normal size. A scale above 1 keeps an
// agent out of small holes and makes the pull in pullIn stronger.
float spriteScale(const Agent& agent) {
    return agent.agentSpriteTransform ? agent.agentSpriteTransform->localScale().x : 1;
}

// Something without a rigid body counts as standing still.
float speedOf(const PlayfieldObject& thing) {
    return thing.rb ? thing.rb->velocity().length() : 0;
}

void hideLocalPlayerPanels(Agent& agent) {
    if (agent.mainGUI) {
        agent.mainGUI->HideEverything();
        if (agent.mainGUI->invInterface) {
            agent.mainGUI->invInterface->HideTarget();
            agent.mainGUI->invInterface->HideDraggedItem();
        }
    }
    if (agent.worldSpaceGUI) {
        agent.worldSpaceGUI->HideEverything();
    }
}

// Halts path following and the brain before a fall, so that the old goal does not go on steering
// the agent.
void stopThinking(Agent& agent) {
    agent.pathing = 0;
    if (agent.movement) {
        agent.movement->PathStop();
    }
    agent.SetBrainActive(false);
    if (agent.brainUpdate) {
        agent.brainUpdate->slowAIWait = 0;
    }
    if (agent.brain && !agent.brain->Goals.empty()) {
        // Held by its own Shared so that the goal outlives its removal from the list: subgoals go
        // first, then the goal is terminated, and only then is the list cleared, and that only
        // where serverPlayer is true.
        const Shared<Goal> goal = agent.brain->Goals[0];
        agent.brain->RemoveAllSubgoals(goal);
        goal->Terminate();
        if (gc->serverPlayer) {
            agent.brain->Goals.clear();
        }
    }
    agent.inCombat = false;
    agent.inFleeCombat = false;
}

// Puts the agent into its fallen state without moving it. The fell-in-hole mark is set early and
// makes later stay callbacks in EnterRange return, so the sound, the count and the rest happen
// once per fall.
void fallIn(Agent& agent, Hole& hole) {
    hole.agentsInHole++;
    gc->audioHandler->Play(&agent, "FallInHole");
    logInfo("Fell In Hole: {}", describe(&agent));
    agent.Say("");
    agent.setFellInHole(true);
    agent.fellInHoleLocal = true;
    // Read before the justDied and fakeDead flags are set further down, so it records whether the
    // agent was already dead when it reached the hole.
    if (agent.dead()) {
        agent.fellInHoleWhileDead = true;
    }
    agent.UnTrip();
    agent.UnJump();
    if (agent.localPlayer) {
        // isPlayer is 0 for non-players and counts from 1, while this call takes an index from 0:
        // player 1 passes 0, player 2 passes 1.
        gc->playerControl->SetCantPressGameplayButtons("FellInHole", 0, agent.isPlayer - 1);
        if (agent.mainGUI && agent.mainGUI->invInterface) {
            agent.mainGUI->invInterface->HideTarget();
        }
    }
    if (agent.agentHitboxScript) {
        agent.agentHitboxScript->wholeBodyMode = 0;
    }
    agent.movement->SetPhysics("Normal");
    if (agent.agentCollider) {
        agent.agentCollider->setEnabled(false);
    }
    agent.statusEffects->Disappear();
    // A kinematic body does not respond to forces, so it is made dynamic before pullIn adds its
    // push.
    if (agent.rigidBody2D) {
        agent.rigidBody2D->setKinematic(false);
    }
    if (agent.localPlayer && agent.mainGUI && agent.mainGUI->invInterface) {
        agent.mainGUI->invInterface->PutDraggedItemBack();
    }
    gc->spawnerMain->SpawnStateIndicator(&agent, "NoAnim");
    if (agent.isPlayer != 0 && (gc->localCoop() || gc->multiplayerMode) && agent.playerIdentifier) {
        agent.playerIdentifier->setActive(false);
    }
    agent.justDied = agent.justDied2 = true;
    agent.statusEffects->start(agent.statusEffects->JustDiedChange(), "JustDiedChange");
    if (agent.gun) {
        if (agent.gun->gunContainer2Tr) {
            agent.gun->gunContainer2Tr->setLocalPosition({});
        }
        if (agent.gun->visibleGun) {
            agent.gun->HideGun();
        }
    }
    agent.statusEffects->ExitBox(false);
    agent.statusEffects->RemoveInvisibleLimited();
    if (agent.melee && agent.melee->meleeHitbox) {
        agent.melee->meleeHitbox->SetDisabled();
    }
    // From here shots and blows go through the falling agent; the flags are in place before the
    // hitbox is asked to refresh.
    agent.bulletsCanPass = agent.meleeCanPass = agent.fakeDead = true;
    if (agent.agentHitboxScript) {
        agent.agentHitboxScript->MustRefresh();
    }
    if (agent.agentSpriteTransform) {
        agent.agentSpriteTransform->setActive(true);
    }
    if (agent.relationships) {
        agent.relationships->StopAgentsUnderMindControl();
        agent.relationships->StopMindControl();
    }
    if (agent.fire) {
        agent.fire->DestroyMe(false);
    }
    if (agent.objectMult) {
        agent.objectMult->FellInHole();
    }
    for (const char* sound : kLoopingWeaponSounds) {
        gc->audioHandler->Fade(&agent, sound);
    }
}

// Moves a fallen agent inward. A shaft is too small for a push, so the agent is set 0.28 below the
// centre and stopped. In an open pit a force acts only within 0.16 of an edge, and the first
// matching edge wins, with top and bottom tested before the sides: in the top right corner the
// force is (0, -250) with no sideways part.
void pullIn(Agent& agent, const Hole& hole) {
    const Vec2 p = agent.node()->position().xy();
    const Vec2 h = hole.holePos.xy();
    if (hole.smallHole) {
        constexpr float kShaftDrop = 0.28F;
        agent.node()->setPositionXY({h.x, h.y - kShaftDrop});
        if (agent.rigidBody2D) {
            agent.rigidBody2D->setVelocity({});
        }
        return;
    }
    const Vec2 size = hole.boxCollider->size();
    Vec2 force;
    if (p.y > h.y + (size.y / 2 - kPullBand)) {
        force = {0, -250};
    } else if (p.y < h.y - (size.y / 2 - kPullBand)) {
        force = {0, 20};
    } else if (p.x > h.x + (size.x / 2 - kPullBand)) {
        force = {-50, 0};
    } else if (p.x < h.x - (size.x / 2 - kPullBand)) {
        force = {50, 0};
    }
    // No force means the agent is already clear of the edges and can stay where it is. Otherwise
    // the force grows with the sprite: at scale 2 the pull from the right edge is -100 instead of
    // -50.
    if (force != Vec2() && agent.rigidBody2D) {
        agent.rigidBody2D->addForce(force * spriteScale(agent));
    }
}

}  // namespace

void Hole::onCreate() {
    PlayfieldObject::onCreate();
    isHole = true;
    holePos = node()->position();
    boxCollider = get<BoxCollider>();
    objectMultHole = get<ObjectMultHole>();
    if (const Ref<Node> zone = node()->find("HoleNoWalkZone")) {
        noWalkZone = zone->get<BoxCollider>();
    }
    // Holes at the level edge are known only by their node name. They outlive the level and stay
    // out of gc->holeList, and EnterRange reads the same flag to grant the edge unlock, so
    // renaming such a node changes all three.
    if (containsText(node()->name, "EdgeCollider")) {
        dontDestroyOnLevelEnd = true;
    } else {
        gc->holeList.add(this);
    }
}

void Hole::onStart() {
    originalLocation = node()->position();
    curPosition = originalLocation.xy();
    tileInfo = gc->tileInfo;
    // Only the holes that travel have a network identity; the others keep no id.
    if (const Ref<NetworkIdentity> identity = get<NetworkIdentity>(); gc->multiplayerMode && identity) {
        objectNetID = identity->netId;
    }
    guarded("", [&] {
        // The null test has to come first because objectHoleType() reads through objectMultHole. A
        // type already stored at start means the hole is to take its shaft form now, without
        // waiting for an ObjectAction.
        if (objectMultHole && !objectHoleType().empty()) {
            start(ObjectHoleAppear2(objectHoleType()), "ObjectHoleAppear2");
        }
    });
    // Taken again in case the node was moved after onCreate; pushBack and pullIn measure from this
    // point.
    holePos = node()->position();
}

const std::string& Hole::objectHoleType() const {
    return objectMultHole->objectHoleType();
}

// The type lives in the network component alone, so both accessors need objectMultHole to be set.
void Hole::setObjectHoleType(std::string value) {
    objectMultHole->NetworkobjectHoleType(std::move(value));
}

void Hole::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                        Ref<PlayfieldObject> extraObject) {
    PlayfieldObject::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // The base call has run by now and the flag is cleared at the end, so a set flag holds back
    // one action and not the next.
    if (!noMoreObjectActions) {
        if (myAction == "ObjectHoleAppearWell") {
            ObjectHoleAppear("Well");
        } else if (myAction == "ObjectHoleAppearManhole") {
            ObjectHoleAppear("Manhole");
        }
    }
    noMoreObjectActions = false;
}

void Hole::ObjectHoleAppear(std::string holeType) {
    start(ObjectHoleAppear2(std::move(holeType)), "ObjectHoleAppear2");
}

// Turns the node into a working hole. A type other than "Well" or "Manhole" skips the shaft set-up
// but still gets the danger, the path update and the just-opened time.
Routine Hole::ObjectHoleAppear2(std::string holeType) {
    // A client may get here while its level is still loading, so it waits; the server goes
    // straight on.
    if (!gc->serverPlayer) {
        while (!gc->loadCompleteEarly) {
            co_await nextFrame();
        }
    }
    node()->setActive(true);
    const bool well = holeType == "Well";
    const bool manhole = holeType == "Manhole";
    if (well || manhole) {
        std::string sprite = well ? "WellHole" : "ManholeHole";
        constexpr int kDugThemes = 5;
        if (manhole && gc->levelFeeling == "WarZone") {
            // Themes count from 0 and sprite names from 1: theme 2 gives "HoleDug3". From theme 5
            // on the name is empty and the picture keeps the sprite it has.
            sprite = gc->levelTheme < kDugThemes ? fmt::format("HoleDug{}", gc->levelTheme + 1) : "";
        }
        const Ref<SpriteRenderer> picture = pitPicture(*this);
        if (picture && !sprite.empty()) {
            picture->setSprite("Objects", sprite);
        }
        // From now on pullIn places agents instead of pushing them, and agents with a sprite scale
        // above 1 no longer fit.
        smallHole = true;
        constexpr float kShaftZone = 1.12F;
        noWalkZone->setSize({kShaftZone, kShaftZone});
        if (picture) {
            picture->setEnabled(true);
        }
        noWalkZone->node()->setLocalPosition({0, 0, 1});
        boxCollider->setOffset(well ? Vec2(0, -0.08F) : Vec2());
        boxCollider->setSize({0.32F, 0.16F});
        if (manhole) {
            // With the collider off no contact is reported, so a manhole takes nobody for 0.1
            // seconds. The just-opened time starts only after this wait, and in it even agents
            // that would keep their feet fall.
            boxCollider->setEnabled(false);
            co_await seconds(kJustOpenedTime);
            boxCollider->setEnabled(true);
        }
    }
    if (const Ref<Danger> spawned = gc->spawnerMain->SpawnDanger(this, "Hole", "HoleSize")) {
        spawned->playfieldObject = this;
        spawned->dangerType = "Hole";
        spawned->dangerTypeCode = dangerStatus::Hole;
        spawned->dangerSize = "HoleSize";
        spawned->dangerSizeCode = dangerSizeType::HoleSize;
    }
    // The areas are applied after the sizes are final, since the ground they mark follows from
    // them.
    if (noWalkZone) {
        if (const Ref<PathArea> zonePaths = noWalkZone->get<PathArea>()) {
            zonePaths->modifyTag = true;
            zonePaths->apply();
        }
    }
    start(HoleJustOpened(), "HoleJustOpened");
    if (const Ref<PathArea> own = get<PathArea>()) {
        own->apply();
    }
    // Comes after both areas are applied, so that agents asked for a new path find the hole on the
    // graph.
    ChangePathing();
    // Once stored, the type makes any instance that finds it in onStart run this same appearance.
    setObjectHoleType(holeType);
}

// While the flag is up keepsItsFeet answers false, which is how a hole opening under a non-player
// takes it.
Routine Hole::HoleJustOpened() {
    holeJustOpened = true;
    co_await seconds(kJustOpenedTime);
    holeJustOpened = false;
}

void Hole::ChangePathing() {
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> agent = gc->agentList[i];
        // Only agents on their way somewhere are asked for a new path; the flag is just set here
        // and nothing is computed.
        if (agent && agent->pathing == 1 && agent->pathfindingAI) {
            agent->pathfindingAI->rePath = true;
        }
    }
}

void Hole::EnterRange(Ref<Node> myObject) {
    // Contacts during loading are dropped; the stay callback brings them back once loading is
    // complete.
    if (!gc->loadComplete || !myObject) {
        return;
    }
    if (myObject->tag == "Item") {
        const Ref<Item> item = myObject->get<Item>();
        // In multiplayer only the server decides about items; in single player the local game
        // does.
        if (!item || !(gc->serverPlayer || !gc->multiplayerMode)) {
            return;
        }
        // Marked even when the item is too fast to fall, and cleared by ExitRange if it gets
        // across.
        item->overHole = true;
        if (item->fellInHole) {
            return;
        }
        constexpr float kObjectItemFallSpeed = Consts::holeFallSpeed;
        constexpr float kItemFallSpeed = 4;
        // An item without an object falls at speed 4 or less. At 6 it slides on, and a later stay
        // callback takes it if it has slowed down by then.
        if (speedOf(*item) <= (item->hasItemObject ? kObjectItemFallSpeed : kItemFallSpeed)) {
            item->FallInHole(this);
        }
        return;
    }
    if (myObject->tag != "Agent") {
        return;
    }
    const Ref<Agent> found = myObject->get<Agent>();
    if (!found) {
        return;
    }
    Agent& agent = *found;
    // Each agent is judged on one machine: non-players on the server, a player on its own. For a
    // remote player the server therefore returns here.
    const bool decides = !gc->multiplayerMode || (gc->serverPlayer && agent.isPlayer == 0) || agent.localPlayer;
    if (!decides) {
        return;
    }
    // Has to come before SetOverHole, so that an agent kept at the edge is not marked as over the
    // hole.
    if (keepsItsFeet(agent, *this)) {
        pushBack(agent, *this);
        return;
    }
    agent.SetOverHole(true);
    const bool passesOver = speedOf(agent) >= kBouncyPassSpeed && agent.bouncy;
    if (passesOver || agent.ghost || agent.FellInHole() || agent.jumped || (spriteScale(agent) > 1 && smallHole)) {
        return;
    }
    if (agent.localPlayer) {
        hideLocalPlayerPanels(agent);
    }
    // Applies to living non-players and to players who have lost control of themselves; a player
    // in control has no thinking to stop.
    if ((!agent.dead() && agent.isPlayer == 0) || (agent.isPlayer != 0 && agent.outOfControl)) {
        stopThinking(agent);
    }
    // Removed only now, because keepsItsFeet above reads the frozen, dizzy and electrocuted states
    // to let the agent fall at all.
    for (const char* effect : {"Frozen", "Dizzy", "DizzyB", "Electrocuted"}) {
        agent.statusEffects->RemoveStatusEffect(effect);
    }
    fallIn(agent, *this);
    pullIn(agent, *this);
    if (agent.localPlayer && dontDestroyOnLevelEnd) {
        gc->unlocks->DoUnlock("FallOffLevelEdge", "Extra");
    }
    agent.start(agent.AgentFell(this, trapDoor), "AgentFell");
}

void Hole::ExitRange(Ref<Node> myObject) {
    if (!myObject) {
        return;
    }
    if (myObject->tag == "Agent") {
        const Ref<Agent> agent = myObject->get<Agent>();
        // An agent that has fallen keeps its over-hole mark, even if its contact with the box
        // ends.
        if (agent && !agent->FellInHole()) {
            agent->SetOverHole(false);
            const Shared<TileData> tile = gc->tileInfo->GetTileData(agent->node()->position().xy());
            // Pushes and jumps can carry an agent to another tile, so its prison is read afresh:
            // on a closed prison tile numbered 3 it becomes 3, on an opened one 0.
            agent->prisoner = tile->prisonOpened ? 0 : tile->prison;
        }
    } else if (myObject->tag == "Item") {
        const Ref<Item> item = myObject->get<Item>();
        if (item && !item->fellInHole) {
            item->overHole = false;
        }
    }
}

void Hole::onTriggerEnter(Ref<Collider> other) {
    EnterRange(other->node());
}

// Repeats the test during contact, which catches agents that lose their footing at the edge and
// items that slow down above the hole.
void Hole::onTriggerStay(Ref<Collider> other) {
    EnterRange(other->node());
}

void Hole::onTriggerExit(Ref<Collider> other) {
    ExitRange(other->node());
}

// Only marks the agent; unlike Hole::EnterRange it neither asks which machine decides nor starts a
// fall.
void OverHoleProtector::EnterRange(Ref<Node> myObject) {
    if (!gc->loadComplete || !myObject || myObject->tag != "Agent") {
        return;
    }
    if (const Ref<Agent> agent = myObject->get<Agent>()) {
        agent->SetOverHole(true);
    }
}

void OverHoleProtector::ExitRange(Ref<Node> myObject) {
    if (!myObject || myObject->tag != "Agent") {
        return;
    }
    const Ref<Agent> agent = myObject->get<Agent>();
    if (agent && !agent->FellInHole()) {
        agent->SetOverHole(false);
    }
}

void OverHoleProtector::onTriggerEnter(Ref<Collider> other) {
    EnterRange(other->node());
}

// Sets the mark again during contact, so a Hole's ExitRange that clears it does not leave an agent
// unmarked while it is still on the protector.
void OverHoleProtector::onTriggerStay(Ref<Collider> other) {
    EnterRange(other->node());
}

void OverHoleProtector::onTriggerExit(Ref<Collider> other) {
    ExitRange(other->node());
}

}  // namespace gorvanth
