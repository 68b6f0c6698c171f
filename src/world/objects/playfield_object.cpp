// The life cycle of every thing on the playfield: its identity, its links, and the reset that lets a pool hand it
// out again. Also what the base does in the virtual operations that the kinds mostly override.
#include "world/objects/playfield_object.h"

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "agents/agent.h"
#include "agents/interactions/playfield_object_interactions.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "level/load_level.h"
#include "net/network_component.h"
#include "net/network_identity.h"
#include "net/network_transform.h"
#include "net/network_transform_mod.h"
#include "net/network_visibility.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_extra.h"
#include "net/object_mult_extra_vars.h"
#include "net/object_mult_fire.h"
#include "net/object_mult_gas.h"
#include "net/object_mult_generic.h"
#include "net/object_mult_hole.h"
#include "net/object_mult_item.h"
#include "net/object_mult_object.h"
#include "net/object_mult_playfield.h"
#include "net/object_mult_reliable_fragmented.h"
#include "net/object_mult_unreliable.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

/// One of the links that a thing keeps to the components of its node: which class it takes, and how it takes one.
struct Link {
    // True for the row's class and for classes derived from it.
    bool (*is)(Component* component);
    // Must be called only with a component that `is` accepts, because the cast inside is
    // unchecked.
    void (*take)(PlayfieldObject& thing, Component* component);
};

/// Takes the component unless the link has one already, so that each link is the first of its class, as `get` finds.
template <class T, Ref<T> PlayfieldObject::* link>
constexpr Link linkTo() {
    // The link is a template argument, so neither lambda captures anything. That lets both turn
    // into plain function pointers and the whole table be constexpr.
    return {[](Component* component) { return dynamic_cast<T*>(component) != nullptr; },
            [](PlayfieldObject& thing, Component* component) {
                // With two components of one class on a node, the earlier one in the node's list
                // stays linked and the later one is ignored.
                if (!(thing.*link)) {
                    thing.*link = static_cast<T*>(component);
                }
            }};
}

// A row's position is its bit number in linksOf, so rows may be reordered freely but the masks
// must never outlive a run. A new row also needs its field emptied at the top of
// findNetworkComponents.
constexpr std::array kLinks = {
    linkTo<NetworkTransform, &PlayfieldObject::networkTransform>(),
    linkTo<NetworkTransformMod, &PlayfieldObject::networkTransformMod>(),
    linkTo<NetworkVisibility, &PlayfieldObject::networkVisibility>(),
    linkTo<NetworkIdentity, &PlayfieldObject::networkIdentity>(),
    linkTo<ObjectMult, &PlayfieldObject::objectMult>(),
    linkTo<ObjectMultExtra, &PlayfieldObject::objectMultExtra>(),
    linkTo<ObjectMultExtraVars, &PlayfieldObject::objectMultExtraVars>(),
    linkTo<ObjectMultUnreliable, &PlayfieldObject::objectMultUnreliable>(),
    linkTo<ObjectMultReliableFragmented, &PlayfieldObject::objectMultReliableFragmented>(),
    linkTo<ObjectMultPlayfield, &PlayfieldObject::objectMultPlayfield>(),
    linkTo<ObjectMultAgent, &PlayfieldObject::objectMultAgent>(),
    linkTo<ObjectMultObject, &PlayfieldObject::ora>(),
    linkTo<ObjectMultItem, &PlayfieldObject::oia>(),
    linkTo<ObjectMultFire, &PlayfieldObject::ofa>(),
    linkTo<ObjectMultGas, &PlayfieldObject::osa>(),
    linkTo<ObjectMultHole, &PlayfieldObject::oha>(),
    linkTo<ObjectMultGeneric, &PlayfieldObject::oga>(),
};
// Rows may use bits 0 to 30; bit 31 is taken by kClassKnown, so 31 rows is the limit.
static_assert(kLinks.size() < 32);

// Tells a class that fills no link from one not yet tested. Without it both would be stored as 0,
// and the common linkless classes would be tested again for each component.
constexpr std::uint32_t kClassKnown = 1U << 31;

/// Which links a component fills: a bit for each row of kLinks. Found once for each class of component, as the scene's
/// own verdicts by class are, and kept by its number with the top bit set once known; a class is what it is for good.
std::uint32_t linksOf(Component* component) {
    static std::vector<std::uint32_t> linksByClass;
    const auto index = static_cast<std::size_t>(detail::componentClass(*component));
    // Class numbers can turn up in any order. If class 9 comes first, the table grows to 10
    // entries, and the new ones are 0, meaning not yet tested.
    if (index >= linksByClass.size()) {
        linksByClass.resize(index + 1);
    }
    std::uint32_t& links = linksByClass[index];
    if (links == 0) {
        links = kClassKnown;
        for (std::size_t row = 0; row < kLinks.size(); ++row) {
            // A component can set more than one bit if its class derives from the classes of
            // several rows.
            links |= kLinks[row].is(component) ? 1U << row : 0;
        }
    }
    // The marker has to go before the mask is returned: the caller turns each set bit into a row,
    // and bit 31 would index past the end of kLinks.
    return links & ~kClassKnown;
}

/// Each link is the first component of its class on the node, as `get` would find it, in one pass over the node's
/// components. Every thing that is made does this for each of its components, and most of them fill no link.
void findNetworkComponents(PlayfieldObject& thing) {
    // A row never replaces a link that is already filled, so all of them are emptied first. A
    // field left out here would keep its old component if the search ran again.
    thing.objectMult = {};
    thing.objectMultExtra = {};
    thing.objectMultExtraVars = {};
    thing.objectMultUnreliable = {};
    thing.objectMultReliableFragmented = {};
    thing.objectMultPlayfield = {};
    thing.objectMultAgent = {};
    thing.networkTransform = {};
    thing.networkTransformMod = {};
    thing.networkVisibility = {};
    thing.networkIdentity = {};
    thing.ora = {};
    thing.oia = {};
    thing.ofa = {};
    thing.osa = {};
    thing.oha = {};
    thing.oga = {};
    for (Component* component : thing.node()->rawComponents()) {
        // Visits the set bits from the lowest up, as `links & (links - 1)` drops the lowest one. A
        // mask of binary 10010 gives row 1, becomes 10000, gives row 4, then becomes 0 and ends
        // the loop.
        for (std::uint32_t links = linksOf(component); links != 0; links &= links - 1) {
            kLinks[std::countr_zero(links)].take(thing, component);
        }
    }
    // A second name for the agent link. It is copied after the pass, when the link has its final
    // value, and is empty if no such component was found.
    thing.oma = thing.objectMultAgent;
}

// Stops the build if one of these classes no longer derives from NetworkComponent. The transform,
// visibility and identity classes of kLinks are not covered.
static_assert(
    std::is_base_of_v<NetworkComponent, ObjectMultReliableFragmented> &&
    std::is_base_of_v<NetworkComponent, ObjectMultUnreliable> &&
    std::is_base_of_v<NetworkComponent, ObjectMultPlayfield> && std::is_base_of_v<NetworkComponent, ObjectMult> &&
    std::is_base_of_v<NetworkComponent, ObjectMultExtra> && std::is_base_of_v<NetworkComponent, ObjectMultExtraVars> &&
    std::is_base_of_v<NetworkComponent, ObjectMultAgent> && std::is_base_of_v<NetworkComponent, ObjectMultObject> &&
    std::is_base_of_v<NetworkComponent, ObjectMultItem> && std::is_base_of_v<NetworkComponent, ObjectMultFire> &&
    std::is_base_of_v<NetworkComponent, ObjectMultGas> && std::is_base_of_v<NetworkComponent, ObjectMultHole> &&
    std::is_base_of_v<NetworkComponent, ObjectMultGeneric>);

/// The reserved agents and the first objects of a streamed world have ids but stay out of the registry.
bool joinsRegistry(const PlayfieldObject& thing) {
    // "DummyAgent" has to match the whole name, while "BackupAgent" may stand anywhere in it, so
    // numbered or suffixed copies are kept out as well.
    const std::string& name = thing.node()->name;
    return name != "DummyAgent" && name.find("BackupAgent") == std::string::npos &&
           !gc->loadLevel->settingUpInitialStreamingObjects;
}

/// A client's player sees a newly made thing highlighted as it should be.
void refreshPlayerGlow() {
    // Does nothing on the server, before loading is complete or while there is no player agent. It
    // only marks the glow as dirty and does not redraw it here.
    if (!gc->serverPlayer && gc->loadComplete && gc->playerAgent) {
        gc->playerAgent->glowDirty = true;
    }
}

/// The sprite is on the first child; an agent's one level deeper, and a world object's may be.
void findSprite(PlayfieldObject& thing) {
    const Ref<Node> node = thing.node();
    // A node without children leaves sprTr, spr and objectSprite as they were.
    if (node->childCount() == 0) {
        return;
    }
    const Ref<Node> first = node->childAt(0);
    thing.sprTr = first;
    thing.spr = first->get<SpriteRenderer>();
    thing.objectSprite = first->get<ObjectSprite>();
    // Only the first child of the first child is considered; later siblings are not searched.
    const Ref<Node> deeper = first->childCount() > 0 ? first->childAt(0) : Ref<Node>();
    if (!deeper) {
        return;
    }
    // A world object looks deeper only when its first child has no renderer. Only spr moves then:
    // sprTr and objectSprite stay with the first child.
    if (node->tag == "ObjectReal" && !thing.spr) {
        thing.spr = deeper->get<SpriteRenderer>();
    } else if (node->tag == "Agent") {
        // For an agent all three move together, even if the first child has a renderer of its own.
        thing.sprTr = deeper;
        thing.spr = deeper->get<SpriteRenderer>();
        thing.objectSprite = deeper->get<ObjectSprite>();
    }
}

// Calls the setter only when the value differs, so resetting a thing that already has its defaults
// writes nothing. The getter and setter must agree on T exactly. The string values do not, being
// read by const reference and set by value, so they are checked by hand in revertReplicatedValues.
template <class T>
void writeIfChanged(PlayfieldObject& thing, T (PlayfieldObject::*read)() const, void (PlayfieldObject::*write)(T),
                    T value) {
    if ((thing.*read)() != value) {
        (thing.*write)(value);
    }
}

void revertReplicatedValues(PlayfieldObject& thing) {
    if (!thing.objectName().empty()) {
        thing.setObjectName("");
    }
    // functional and interactable go back to true; the other flags here go back to false.
    writeIfChanged(thing, &PlayfieldObject::functional, &PlayfieldObject::setFunctional, true);
    writeIfChanged(thing, &PlayfieldObject::hackable, &PlayfieldObject::setHackable, false);
    writeIfChanged(thing, &PlayfieldObject::interactable, &PlayfieldObject::setInteractable, true);
    writeIfChanged(thing, &PlayfieldObject::startingChunk, &PlayfieldObject::setStartingChunk, 0);
    if (!thing.startingChunkRealDescription().empty()) {
        thing.setStartingChunkRealDescription("");
    }
    writeIfChanged(thing, &PlayfieldObject::startingSector, &PlayfieldObject::setStartingSector, 0);
    writeIfChanged(thing, &PlayfieldObject::startingPosition, &PlayfieldObject::setStartingPosition, Vec2());
    writeIfChanged(thing, &PlayfieldObject::hazardDamage, &PlayfieldObject::setHazardDamage, 0);
    writeIfChanged(thing, &PlayfieldObject::someoneInteracting, &PlayfieldObject::setSomeoneInteracting, false);
    writeIfChanged(thing, &PlayfieldObject::noHighlighting, &PlayfieldObject::setNoHighlighting, false);
}

void revertInteraction(PlayfieldObject& thing) {
    // The three lists are matched by position, so they are emptied together; clearing only one
    // would pair old prices or extras with new buttons.
    thing.buttons.clear();
    thing.buttonsExtra.clear();
    thing.buttonPrices.clear();
    thing.buttonsBeforePush = 0;
    thing.buttonsHaveTooltips = false;
    thing.interactingAgent = {};
    thing.hasInteracted = false;
    thing.immediateInteractions = false;
    thing.justInteractedImmediate = false;
    // The one flag in this group whose default is true.
    thing.mouseable = true;
    thing.simpleObject = false;
    thing.tempNoInteractions = false;
    thing.counterAgent = {};
    thing.commander = {};
    thing.noMoreObjectActions = false;
    thing.hackingToolUsed = false;
    thing.hiredHackerHacking = false;
    thing.playerInvDatabase = {};
    thing.hasSpecialInvDatabase = false;
    thing.chestReal = false;
    thing.description.clear();
}

void revertOperating(PlayfieldObject& thing) {
    thing.operatingAgent = {};
    // Gives up this thing's share of the item, so a pooled thing does not keep it alive.
    thing.operatingItem = {};
    thing.operatingBarType.clear();
    thing.firstTicks = 0;
    thing.justFinishedOperating = false;
    thing.justStoppedOperating = false;
    thing.serverSaysStopOperating = false;
}

// Resets links and their flags only. No call here stops a sound or removes a text, marker or
// effect, so that has to be done separately.
void revertShownThings(PlayfieldObject& thing) {
    thing.talkText = {};
    thing.hasTalkText = false;
    thing.hasStatusText = 0;
    thing.stateIndicator = {};
    thing.objectInfo = {};
    thing.showingObjectInfo = false;
    thing.particleEffect = {};
    thing.particleEffectGetsDeattached = false;
    thing.particleEffectAttached = false;
    thing.audioSource = {};
    thing.soundHelper = {};
    thing.audioObject = {};
    thing.dontPlayMultAudio = false;
    thing.lightRealSpecial = {};
    thing.lightTemp = {};
    thing.lightAlpha = 0;
}

void revertFire(PlayfieldObject& thing) {
    thing.fire = {};
    thing.destroyedByFire = {};
    // The link and its flag are reset as a pair, so that the flag never claims a fire that is no
    // longer linked.
    thing.objectAgentFire = {};
    thing.hasObjectAgentFire = false;
    thing.hasWallFire = false;
    thing.burnt = false;
}

void revertMissions(PlayfieldObject& thing) {
    thing.questObjectMarker = {};
    thing.nonQuestObjectMarker = {};
    thing.homeBaseMarker = {};
    thing.isQuestObject = false;
    thing.isBigQuestObject = false;
    thing.bigQuestType.clear();
    thing.noBigQuestMarker = false;
    thing.showBigQuestMarker = false;
    thing.bigQuestMarkerAlwaysSeen = false;
    thing.bigQuestMarkerMustBeDiscovered = false;
    thing.spawnedBigQuestMarkerRecently = false;
    thing.questTrigger = 0;
    thing.hasOptionalQuest = false;
    thing.important = false;
    thing.spawnChanceSpecial = false;
    thing.dontSpawn = false;
    thing.makeObjectsHaveColliders = false;
}

void revertSightAndPlace(PlayfieldObject& thing) {
    thing.danger = {};
    thing.hasDanger = false;
    thing.dangerWasEnabled = false;
    thing.dontDestroyOnLevelEnd = false;
    thing.knockedByObject = {};
    thing.originalLocation = {};
    thing.observeDistance = 0;
    thing.curPosition = {};
    // Sets the entries for all four players to false.
    thing.visibleToMultPlayer = {};
    // The neutral value is 1 because the number divides a range: a range of 12 stays 12, while 0
    // would make the division meaningless.
    thing.hardToSeeFromDistance = 1;
    thing.veskVisionInvisible = false;
    thing.veskVisionUseFar = false;
    thing.veskVisionSeen = false;
    thing.onCamera = false;
    thing.blocksView = false;
}

void revertHits(PlayfieldObject& thing) {
    thing.bulletsCanPass = false;
    thing.meleeCanPass = false;
    thing.tempNoMeleeHits = false;
    thing.hazardType.clear();
    thing.bulletType = bulletStatus::None;
    // The amounts collected for the end of the frame are dropped along with the object, bullet and
    // rotation that go with them, so no hit from the previous use lands on the next one.
    thing.damagedAmount = 0;
    thing.tickEndDamage = 0;
    thing.damageThisTick = 0;
    thing.tickEndDamageFromClient = false;
    thing.tickEndObject = {};
    thing.tickEndBullet = {};
    thing.tickEndRotation = 0;
    thing.shotgunHitsThisTick = false;
    thing.recentlyKnockedBack = 0;
    // Unlike a new thing, a reused one has no blood and shakes from its end-of-frame damage until it allows them.
    thing.tickEndShakes = false;
    thing.nonLethal = false;
    thing.noAngerOnHit = false;
    thing.spawnedExplosion = false;
}

void revertRest(PlayfieldObject& thing) {
    thing.fakeActive = false;
    thing.removingObjectRealLate = false;
    // Matches the initial value in the class; 0 would not.
    thing.timer = -1;
    thing.extraVar = 0;
    thing.extraVarString.clear();
    thing.extraVarString2.clear();
    thing.extraVarString3.clear();
    thing.extraVarString4.clear();
    // This differs from a newly made thing, whose countdown starts at 0.
    thing.timeCountdownClock = -1;
}

}  // namespace

// Constructor and destructor are defined here because the header relies on forward declarations
// for types such as PlayfieldObjectInteractions, which is complete in this file.
PlayfieldObject::PlayfieldObject() = default;

PlayfieldObject::~PlayfieldObject() = default;

std::string PlayfieldObject::realName() const {
    // The type string decides which link is followed, and the link is not checked. Whoever sets
    // playfieldObjectType to "ObjectReal" or "Agent" must therefore set the matching link before a
    // name is asked for.
    if (playfieldObjectType == "ObjectReal") {
        return playfieldObjectReal->objectRealRealName;
    }
    if (playfieldObjectType == "Agent") {
        return playfieldObjectAgent->agentRealName;
    }
    return {};
}

// Runs in a fixed order: the links are found first because the offline step needs the transforms,
// and the UID is taken before the thing is registered under it.
void PlayfieldObject::onCreate() {
    didAwake = true;
    gr = gc->gameResources;
    findNetworkComponents(*this);
    if (!gc->multiplayerMode) {
        // Offline there is nothing to synchronise, so both transform components are switched off.
        // Either may be missing from the template and is then skipped.
        for (const Ref<Component> sync : {Ref<Component>(networkTransform), Ref<Component>(networkTransformMod)}) {
            if (sync) {
                sync->setEnabled(false);
            }
        }
    }
    importantToClient = true;
    // A link that is already set is kept; only an empty one is taken from the game controller. The
    // same goes for worldSpaceGUI.
    if (!mainGUI) {
        mainGUI = gc->mainGUI;
    }
    if (!worldSpaceGUI) {
        worldSpaceGUI = gc->worldSpaceGUI;
    }

    // The number is used up even if the thing stays out of the registry. With the counter at 7,
    // this thing gets 7 and the next gets 8, whether or not this one is registered.
    UID = gc->UIDCount++;
    if (joinsRegistry(*this)) {
        gc->playfieldObjectDic.set(UID, this);
    }
    go = node();
    tr = node();
    rb = get<RigidBody>();
    objectInfo = {};
    visibleToMultPlayer = {};
    refreshPlayerGlow();

    // Every object of a floor makes one, and drops it on the main thread as the floor is torn down.
    playfieldObjectInteractions = makeSharedInBlocks<PlayfieldObjectInteractions>();
    defaultColor = Color::white();
    // Needs the children to be in place, as it reads them straight away.
    findSprite(*this);
    graphUpdateScene = get<PathArea>();
}

// Puts play state back to its defaults for the next use. UID, the kind flags and the node links
// are left alone, so a reused thing keeps its identity. A new field that changes during play needs
// a line in one of the revert helpers, or its value carries over to the next use.
void PlayfieldObject::RevertAllVars() {
    curChunk = 0;
    startingChunkReal = {};
    hasStartingChunkReal = false;
    streamingChunkObjectID = 0;
    chunkFunctionType.clear();
    scenarioChoice.clear();
    // An empty link is looked up once more, because the component is reset as well near the end.
    if (!objectMultPlayfield) {
        objectMultPlayfield = get<ObjectMultPlayfield>();
    }
    revertReplicatedValues(*this);
    revertInteraction(*this);
    revertOperating(*this);
    revertShownThings(*this);
    revertFire(*this);
    revertMissions(*this);
    revertSightAndPlace(*this);
    revertHits(*this);
    revertRest(*this);
    // Optional, since a template may lack this component; the thing's own fields are reset either
    // way.
    if (objectMultPlayfield) {
        objectMultPlayfield->RevertAllVars();
    }
    exitingRange = false;
}

// Gives a reused thing the same glow refresh that onCreate gives a new one, and makes sure it is
// functional.
void PlayfieldObject::RecycleAwake() {
    setFunctional(true);
    refreshPlayerGlow();
}

// Only records the state; the node itself is not switched on or off here. FakeSetInactive works
// the same way.
void PlayfieldObject::FakeSetActive() {
    fakeActive = true;
}

void PlayfieldObject::FakeSetInactive() {
    fakeActive = false;
}

// The base ignores which pass it is and always answers false, so a kind that wants to stay has to
// override this.
bool PlayfieldObject::StreamingDontDisappear(bool) {
    return false;
}

void PlayfieldObject::InteractImmediate(Ref<Agent>) {}

// Forwards to the two-argument form, which is virtual. A kind that overrides only that form
// therefore receives both kinds of call, with fromClient false for this one.
void PlayfieldObject::Damage(Ref<PlayfieldObject> damagerObject) {
    Damage(damagerObject, false);
}

void PlayfieldObject::Damage(Ref<PlayfieldObject>, bool) {}

void PlayfieldObject::EnteredButton(std::string) {}

// False means that the item was not used; the base looks at none of the arguments.
bool PlayfieldObject::UseItemOnObject(Shared<InvItem>, int, std::string, std::string) {
    return false;
}

bool PlayfieldObject::playerHasUsableItem(const Shared<InvItem>&) {
    return false;
}

void PlayfieldObject::ObjectAction(std::string, std::string, float, Ref<Agent>, Ref<PlayfieldObject>) {}

// Breaking has no effect in the base. It is separate from the bool overload, which takes a thing
// out of play.
void PlayfieldObject::DestroyMe(Ref<PlayfieldObject>) {}

// Left empty so that kinds with nothing to do at zero need no override.
void PlayfieldObject::countdownReachedZero() {}

}  // namespace gorvanth
