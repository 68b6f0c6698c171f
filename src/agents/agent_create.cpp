// An agent's creation and reuse: it finds the parts of its template and joins the controller's lists.
#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal_details.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/agent_mouse_box.h"
#include "agents/body/whole_body.h"
#include "agents/combat.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/paths/seeker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "items/inv_database.h"
#include "net/network_visibility2.h"
#include "progression/skill_points.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_colliders.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {

namespace {

// The list is allocated at the first call and never freed, so an agent destroyed late in shutdown
// can still take itself out of it.
List<Ref<Agent>>& madeAgents() {
    static auto* const agents = new List<Ref<Agent>>;
    return *agents;
}

// A case-sensitive match anywhere in the node's name: "ObjectAgent (2)" counts as "ObjectAgent".
bool named(const Agent& agent, std::string_view part) {
    return agent.node()->name.find(part) != std::string::npos;
}

/// The dummy stands for the controller; backups wait outside the level; everyone else gets the next id.
void joinController(Agent& agent) {
    const std::string& name = agent.node()->name;
    // Unlike the backups, the dummy must match by its whole name. It joins neither list and its
    // agentID is left as it stands.
    if (name == "DummyAgent") {
        gc->dummyAgent = &agent;
        agent.isDummy = true;
    } else if (named(agent, "BackupAgent")) {
        // A backup is filed under the agentID it already carries and takes none from the counter.
        // It stays out of agentList, so loops over that list don't meet it.
        gc->agentDicWithBackups.set(agent.agentID, &agent);
        gc->agentListWithBackups.add(&agent);
    } else {
        // The counter is read before it goes up: at 7, this agent becomes 7 and the next one 8.
        agent.agentID = gc->agentCount++;
        gc->agentList.add(&agent);
        gc->agentListWithBackups.add(&agent);
    }
}

/// A reused agent is listed again, unless the controller lists it still: a guest's copy made new in a pooled
/// agent's place was listed as it was made, and listed twice it would live its every frame twice over. It keeps the
/// id it was listed under.
void rejoinController(Agent& agent) {
    // An agent missing from agentList is treated like a new one, so an ordinary agent takes a
    // fresh id here.
    if (!gc->agentList.contains(&agent)) {
        joinController(agent);
    }
}

// Asked both at creation and at reuse, so a pooled agent follows a lighting setting that has
// changed since it was made.
bool lightingHasLights() {
    return oneOf(gc->lightingType, {"Full", "Med"});
}

/// The agent's template hands over the components of its root as it makes them; an agent built otherwise looks for
/// them on its node.
template <class T>
void lookUpUnlessHanded(const Agent& agent, Ref<T>& part) {
    // T follows from the field passed in, so callers name no component. A part that is already set
    // is left alone.
    if (!part) {
        part = agent.get<T>();
    }
}

// Gives an empty Ref when the node, the path or the component is missing. Parts looked up this way
// are optional, and whoever uses them must test them first.
template <class T>
Ref<T> componentAt(Ref<Node> node, std::string_view path) {
    const Ref<Node> found = node ? node->find(path) : Ref<Node>();
    return found ? found->get<T>() : Ref<T>();
}

// Relies on the order of children in the template: the root's first child is the sprite container,
// its first child is the body, and the body's first child is the head. Reordering them would hand
// out the wrong nodes without any error here.
void findBody(Agent& agent) {
    const Ref<Node> root = agent.node();
    agent.agentSpriteContainer = root->childAt(0);
    const Ref<Node> body = agent.agentSpriteContainer->childAt(0);
    agent.agentHitboxScript = body->get<AgentHitbox>();
    agent.agentHitboxGo = body;
    agent.agentSpriteTransform = body;
    agent.agentSpriteAnimator = body->get<Animator>();
    agent.agentHeadTransform = body->childAt(0);
    const Ref<Node> figure = body->find("WholeBody/WholeBodyContainer");
    // A body without this figure, or with an empty one, leaves the field empty.
    agent.agentHeadTransformWB = figure && figure->childCount() > 0 ? figure->childAt(0) : Ref<Node>();
    agent.wholeBody = componentAt<WholeBody>(body, "WholeBody");
    agent.veskLight = componentAt<Light>(body, "VeskLight");

    // These two collider nodes are used as soon as they are found, with no test, so a body must
    // carry both under exactly these paths.
    agent.agentColliderNormalGo = body->find("AgentHitboxColliders/AgentColliderNormal");
    agent.agentColliderNormal = agent.agentColliderNormalGo->get<BoxCollider>();
    agent.agentColliderNormalRb = agent.agentColliderNormalGo->get<RigidBody>();
    agent.agentColliderDeadGo = body->find("AgentHitboxColliders/AgentColliderDead");
    agent.agentColliderDead = agent.agentColliderDeadGo->get<BoxCollider>();
    agent.agentColliderDeadRb = agent.agentColliderDeadGo->get<RigidBody>();
}

// Must run after findBody, because the depth mask and the player identifier are searched for under
// the sprite container that findBody sets.
void findSenses(Agent& agent) {
    const Ref<Node> root = agent.node();
    agent.dangerDetector = componentAt<CircleCollider>(root, "DangerDetector");
    agent.wallDestroyDetectorCollider = componentAt<CircleCollider>(root, "WallDestroyDetector");
    if (!agent.wallDestroyDetector) {
        // Inactive children are searched too, so a detector that is switched off at creation is
        // still found.
        agent.wallDestroyDetector = root->getInChildren<WallDestroyDetector>(Inactive::Include);
    }

    // If the root has no MouseBox, the four look-ups below get an empty node and leave their
    // fields empty.
    agent.agentMouseBoxTr = root->find("MouseBox");
    agent.agentMouseBoxNormal = componentAt<AgentMouseBox>(agent.agentMouseBoxTr, "MouseBoxNormal");
    agent.agentMouseBoxNormalRb = componentAt<RigidBody>(agent.agentMouseBoxTr, "MouseBoxNormal");
    agent.agentMouseBoxDead = componentAt<AgentMouseBox>(agent.agentMouseBoxTr, "MouseBoxDead");
    agent.agentMouseBoxDeadRb = componentAt<RigidBody>(agent.agentMouseBoxTr, "MouseBoxDead");

    // The root's second and third children are taken by position, not by name, so their places in
    // the template are fixed.
    agent.interactionHelper = root->childAt(1)->get<InteractionHelper>();
    agent.agentItemColliderTr = root->childAt(2);
    agent.agentItemCollider = agent.agentItemColliderTr->get<BoxCollider>();
    agent.agentItemColliderRb = agent.agentItemColliderTr->get<RigidBody>();
    agent.depthMask = agent.agentSpriteContainer->find("DepthMask");
    agent.agentHelperTr = root->find("AgentHelper");
    agent.playerIdentifier = agent.agentSpriteContainer->find("PlayerIdentifier");
    agent.playerIdentifierTr = agent.playerIdentifier;
}

void takeBodyParts(Agent& agent) {
    findBody(agent);
    findSenses(agent);
    if (agent.wholeBody) {
        agent.wholeBody->agent = &agent;
    }
    // Runs as a routine, so creation doesn't wait for the level. It needs the animator that
    // findBody has just set.
    agent.start(agent.TurnOffAnimatorLate(), "TurnOffAnimatorLate");
}

// Runs for object agents as well, unlike takeBodyParts.
void takeMindAndHands(Agent& agent) {
    lookUpUnlessHanded(agent, agent.brain);
    lookUpUnlessHanded(agent, agent.brainUpdate);
    lookUpUnlessHanded(agent, agent.combat);
    lookUpUnlessHanded(agent, agent.goalDetails);
    lookUpUnlessHanded(agent, agent.pathfindingAI);
    // The agent's template hands over the weapons; an agent built otherwise looks for them.
    if (!agent.gun) {
        // The search goes through the children, inactive ones included, where lookUpUnlessHanded
        // asks only the agent itself.
        agent.gun = agent.node()->getInChildren<Gun>(Inactive::Include);
    }
    if (!agent.melee) {
        agent.melee = agent.node()->getInChildren<Melee>(Inactive::Include);
    }
    lookUpUnlessHanded(agent, agent.rigidBody2D);
    lookUpUnlessHanded(agent, agent.pathSeeker);
    agent.rotationThreshold = 1;
    agent.lerpRateRot = 15;
}

}  // namespace

// Agents enter this list as they are constructed, before their name is looked at, so it also holds
// the dummy and the backups.
Agent::Agent() {
    madeAgents().add(this);
}

// Pairs with the constructor, so the list keeps no entry for an agent that is gone.
Agent::~Agent() {
    madeAgents().remove(this);
}

// Returns the list itself, not a copy: making or destroying an agent inside a loop over it changes
// the list under that loop.
const List<Ref<Agent>>& Agent::everyAgent() {
    return madeAgents();
}

// The base class comes first, then the controller's lists, then the parts. Parts handed over by
// the template are kept throughout.
void Agent::onCreate() {
    PlayfieldObject::onCreate();
    joinController(*this);
    // The name can only add the mark, never remove one set earlier. It has to be settled before
    // the body look-up below is decided.
    objectAgent = objectAgent || named(*this, "ObjectAgent");

    isAgent = true;
    lookUpUnlessHanded(*this, relationships);
    hearingRange = 100;
    LOSRange = 13.44F;
    LOSCone = 96;
    lookUpUnlessHanded(*this, statusEffects);
    lookUpUnlessHanded(*this, inventory);
    // A second name for the same inventory, so it must follow the look-up.
    agentInvDatabase = inventory;
    lookUpUnlessHanded(*this, movement);
    lookUpUnlessHanded(*this, skillPoints);
    lookUpUnlessHanded(*this, agentCollider);
    lookUpUnlessHanded(*this, myCollider2D);
    agentInteractions = makeShared<AgentInteractions>();
    lookUpUnlessHanded(*this, networkVisibility2);
    lookUpUnlessHanded(*this, agentSecurityBeams);
    setInteractable(true);
    setFunctional(true);
    wasOnCamera = true;

    // An object agent gets none of the body fields from here, which is why RecycleAwake leaves its
    // hitbox and melee colliders alone.
    if (!objectAgent) {
        takeBodyParts(*this);
    }
    playfieldObjectAgent = this;
    playfieldObjectType = "Agent";
    // "Med" sets both this flag and hasLight; "None" sets only this one, and "Full" only hasLight.
    lightingTypeMedNon = oneOf(gc->lightingType, {"Med", "None"});
    takeMindAndHands(*this);
    hasLight = lightingHasLights();
}

// Resets what a former life may have changed. The parts found by onCreate are kept and not looked
// up again.
void Agent::RecycleAwake() {
    PlayfieldObject::RecycleAwake();
    rejoinController(*this);
    wasOnCamera = true;
    if (named(*this, "ObjectAgent")) {
        objectAgent = true;
    } else if (!objectAgent) {
        agentHitboxScript->shadowGO->setActive(true);
        if (veskVisionInvisible) {
            veskVisionInvisible = false;
            objectSprite->agentColorDirty = true;
            objectSprite->SetRenderer("Off");
        }
        // Colliders left on from the agent's last use would otherwise still be on in its new life.
        melee->meleeColliders->node()->setActive(false);
        hasLight = lightingHasLights();
        start(TurnOffAnimatorLate(), "TurnOffAnimatorLate");
    }
    try {
        // When no tile comes back, curTileData also keeps its old value.
        if (const Shared<TileData> tile = gc->tileInfo->GetTileData(node()->position())) {
            curTileData = tile;
        }
    } catch (const std::exception&) {
        // Placed where no tile is loaded yet: the agent keeps the tile it knew until its next look-up.
    }
}

/// The body's animator wakes for its first pose and sleeps until the level has loaded.
Routine Agent::TurnOffAnimatorLate() {
    // On reuse after loading, the condition already holds. The animator is read only after the
    // wait, so this may be started only for agents whose body has been found.
    co_await until([] { return gc->loadComplete; });
    agentSpriteAnimator->setEnabled(false);
}

}  // namespace gorvanth
