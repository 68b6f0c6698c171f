// The marker in the world over a mission's giver, ender or target, or over a thing the map shows: its template, its
// start, what it shows for each state of its mission, where it floats, and what a client checks of it each frame.
#include "hud/quests/quest_marker.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/quests/quest_marker_text.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "items/inv_database.h"
#include "items/item.h"
#include "level/elevator.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

// Lift above the object's centre at sprite scale 1, before placeOver adds its share for larger or
// smaller sprites.
constexpr float kLiftOverObject = 0.85F;
constexpr float kLiftOverAgent = 0.75F;
constexpr float kMarkerDepth = Consts::zQuestMarker;
// Sight radii in world units. StartReal copies one of them into visDistance, which sightPass
// compares with a player's distance.
constexpr float kSightTutorial = 11;
constexpr float kSight = 13.44F;
// Seconds between two tries of ClientWaitToStart to turn the host's ids into local nodes.
constexpr float kIdPollPeriod = 0.1F;
constexpr Vec2 kBigMapIconSize{64, 64};
/// Shares the interface's order with the speech bubbles and bars over people, so that their depths decide: a speaker's
/// bubble and health bar stand in front of its marker, and the marker in front of floating status texts.
constexpr int kMarkerSortingOrder = 0;

/// The marker bobs gently over its object.
const ClipSet kMarkerClips{
    Clip("QuestMarkerBob", 1.2F).loop().smooth().on("Sprite").y({0, 0.08F, 0}),
};

// The picture has to be the root's first child and be named "Sprite": onCreate takes the renderer
// from childAt(0), and the bob clip finds its node by that name. As the clip moves only this
// child, the bob adds to the root position that onLateUpdate writes and the two don't overwrite
// each other.
void buildQuestMarker(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    const Ref<Node> picture = root->addChild("Sprite");
    const Ref<SpriteRenderer> sprite = picture->add<SpriteRenderer>();
    sprite->setSprite("Markers", "Arrow");
    sprite->mode = RenderMode::Unlit;
    sprite->sortingLayer = SortingLayer::Interface;
    sprite->sortingOrder = kMarkerSortingOrder;
    root->add<Animator>()->setClips(kMarkerClips);
    // Added last, because QuestMarker::onCreate looks up the Animator and the picture.
    root->add<QuestMarker>();
}

const Template kQuestMarker("QuestMarker", buildQuestMarker);

/// The id of the node that an id from the host names, or empty; an id of 0 counts as found.
bool findClientLocalObject(std::uint32_t id, Ref<Node>& found) {
    // With id 0 the answer is true but found stays untouched, so a caller must test the node as
    // well as the result. The host sends 0 for a part that has no identity, and waiting for such a
    // part would never end.
    if (id == 0) {
        return true;
    }
    // Before the local player and its playfield link exist nothing can be looked up; false makes
    // the caller try again later.
    if (!gc->playerAgent || !gc->playerAgent->objectMultPlayfield) {
        return false;
    }
    found = gc->playerAgent->objectMultPlayfield->FindClientLocalObject(id);
    return static_cast<bool>(found);
}

/// The node that draws the object: an agent's sprite transform, or an object's sprite.
Ref<Node> spriteNodeOf(const Ref<PlayfieldObject>& object) {
    if (!object) {
        return {};
    }
    // Asked of every marked thing each frame; the kept verdict spares a cast that compares the names of types.
    if (PlayfieldObject* const thing = object.get(); engine::detail::isComponent<Agent>(thing)) {
        // An agent without a sprite transform falls through to the plain object's sprite below.
        if (const Ref<Node>& sprite = static_cast<Agent*>(thing)->agentSpriteTransform) {
            return sprite;
        }
    }
    return object->objectSprite ? object->objectSprite->node() : Ref<Node>();
}

float spriteScale(const Ref<PlayfieldObject>& object) {
    const Ref<Node> sprite = spriteNodeOf(object);
    // Without a sprite the scale counts as 1, which makes the scale term in placeOver zero.
    return sprite ? sprite->localScale().x : 1.0F;
}

// Gives 0 for an empty reference or a component that isn't networked, the value that
// findClientLocalObject treats as nothing to wait for.
std::uint32_t netIdOf(const Ref<Component>& component) {
    const Ref<NetworkComponent> network = component ? component.as<NetworkComponent>() : Ref<NetworkComponent>();
    return network ? network->netId() : 0;
}

}  // namespace

void QuestMarker::onCreate() {
    syncInterval = 0.1F;
    tr = node();
    go = node();
    animator = get<Animator>();
    if (animator) {
        // The bob stays off until onLateUpdate sees the object come on camera. This matches
        // previouslyOnCamera starting as false, so the first change to true switches it on.
        animator->setEnabled(false);
    }
    if (node()->childCount() > 0) {
        mySprite = node()->childAt(0)->get<SpriteRenderer>();
    }
    gc->questMarkerList.add(Ref<QuestMarker>(this));
    curQuestStatusCode = questStatusType::None;
    // Read once here; for markers without a mission it makes sightPass go by the object's
    // veskVisionSeen flag instead of distance.
    hasVeskVision = gc->challenges->contains("VeskVision");
    // -1 stands for no mission. ClientWaitToStart skips its list lookup on that value, and
    // StartReal on the host replaces it when a quest is set.
    NetworkquestNum(-1);
}

void QuestMarker::onStart() {
    start(WaitToStart(), "WaitToStart");
}

// Chooses the way to StartReal. A client's marker that the host controls goes through
// ClientWaitToStart, as its links arrive as ids; other markers wait here until they have a parent.
Routine QuestMarker::WaitToStart() {
    while (!gc->playerAgent) {
        co_await nextFrame();
    }
    if (!gc->serverPlayer && controlledByServer()) {
        start(ClientWaitToStart(), "ClientWaitToStart");
        co_return;
    }
    // StartReal may have run during the wait. A second run would start another CheckIfMapFilled
    // routine beside the first.
    if (reallyStarted) {
        co_return;
    }
    // StartReal takes the marked object from the parent node, so it must not run before there is
    // one.
    while (!node()->parent()) {
        co_await nextFrame();
    }
    // In a streaming world this routine only waits for the marker to leave the nest and then ends
    // without calling StartReal itself. As long as reallyStarted is false, onLateUpdate and
    // QuestUpdate return at once.
    if (gc->streamingWorld) {
        while (node()->parent() && node()->parent()->name == "QuestMarkerNest") {
            co_await nextFrame();
        }
        co_return;
    }
    StartReal();
}

// Rebuilds on a client the links that the host sent as ids: the marked object, both map markers
// and the caption. Each can turn up at a different time, so each has its own found flag and is no
// longer looked up once found. The mission is resolved after them, and StartReal comes last.
Routine QuestMarker::ClientWaitToStart() {
    Ref<Node> object;
    bool foundObject = findClientLocalObject(myObjectID(), object);
    Ref<Node> small;
    Ref<Node> small2;
    Ref<Node> caption;
    bool foundSmall = false;
    bool foundSmall2 = false;
    bool foundCaption = false;
    // Parenting matters beyond placement: StartReal reads myObject again from the parent node.
    // With id 0 there is no object, and the parent stays as it was.
    const auto bind = [&] {
        if (object) {
            myObject = object->get<PlayfieldObject>();
            node()->setParent(object);
        }
    };
    bind();
    while (!(foundObject && foundSmall && foundSmall2 && foundCaption)) {
        if (!foundObject && (foundObject = findClientLocalObject(myObjectID(), object))) {
            bind();
        }
        // The assignment inside the condition keeps the result for later rounds. The final test of
        // the node covers id 0, which counts as found but brings no node.
        if (!foundSmall && (foundSmall = findClientLocalObject(questMarkerSmallID(), small)) && small) {
            questMarkerSmall = small->get<QuestMarkerSmall>();
            smallImage = questMarkerSmall ? questMarkerSmall->myImage : Ref<Image>();
        }
        if (!foundSmall2 && (foundSmall2 = findClientLocalObject(questMarkerSmall2ID(), small2)) && small2) {
            questMarkerSmall2 = small2->get<QuestMarkerSmall>();
            smallImage2 = questMarkerSmall2 ? questMarkerSmall2->myImage : Ref<Image>();
        }
        if (!foundCaption && (foundCaption = findClientLocalObject(questMarkerTextID(), caption)) && caption) {
            questMarkerText = caption->get<QuestMarkerText>();
        }
        // Tested again so that the round that finds the last part goes on at once instead of
        // sleeping another 0.1 s.
        if (!(foundObject && foundSmall && foundSmall2 && foundCaption)) {
            co_await seconds(kIdPollPeriod);
        }
    }
    while (!gc->playerAgent) {
        co_await nextFrame();
    }
    // questNum is an index into the quest list, so it can only be used after all quests have
    // arrived.
    while (!gc->playerAgent->objectMult || !gc->playerAgent->objectMult->gotAllQuests) {
        co_await nextFrame();
    }
    // With -1 or an index past the end, quest stays as it was; while it is empty, QuestUpdate does
    // nothing for this marker.
    if (questNum() != -1 && questNum() < gc->quests->unchangingQuestList.size()) {
        quest = gc->quests->unchangingQuestList[questNum()];
    }
    logInfo("Created QuestMarker: " + node()->name + " (QuestMarker)");
    StartReal();
}

// Adds to the base lift a term that grows with the sprite's scale s and is zero at s = 1, as 1 /
// 1.6 = 0.625. An object at s = 1 gets 0.85; an agent at s = 3.2 gets 0.75 + (2 - 0.625) = 2.125.
// For an agent, x and y come from its sprite's node when it has one, since that can stand apart
// from the parent node. The depth is fixed and ignores the object's own.
Vec3 QuestMarker::placeOver(bool overAgent) const {
    const float s = spriteScale(myObject);
    const float lift = (overAgent ? kLiftOverAgent : kLiftOverObject) + (s / 1.6F - 0.625F);
    Vec3 base = node()->parent() ? node()->parent()->position() : node()->position();
    if (const Ref<Node> sprite = overAgent ? spriteNodeOf(myObject) : Ref<Node>()) {
        base.x = sprite->position().x;
        base.y = sprite->position().y;
    }
    return {base.x, base.y + lift, kMarkerDepth};
}

// Fills in all that the per-frame code relies on: the object, the ids sent to clients, the sprite
// ids, the map pictures and the sight radius. Every path that starts a marker in this file's
// routines ends here.
void QuestMarker::StartReal() {
    reallyStarted = true;
    // Must precede placeOver, which reads the sprite scale from myObject.
    myObject = node()->parent() ? node()->parent()->get<PlayfieldObject>() : Ref<PlayfieldObject>();
    tr->setPosition(placeOver(false));
    // The host publishes the links as numbers, for ClientWaitToStart to resolve on the other side.
    if (gc->multiplayerMode && gc->serverPlayer) {
        objectNetID = netId();
        if (quest) {
            NetworkquestNum(gc->quests->mainQuestList.indexOf(quest));
        }
        if (myObject && myObject->objectNetID != 0) {
            NetworkmyObjectID(myObject->objectNetID);
        } else {
            // 0 tells a client that there is no object to wait for, so its polling can still
            // finish.
            NetworkmyObjectID(0);
            // Every peer makes the home base's people and things for itself, and the network spawns none of them:
            // there a marked thing has no identity to miss.
            if (gc->levelType != "HomeBase") {
                logError("The marked thing has no network identity: " + (myObject ? myObject->objectName() : ""));
            }
        }
        NetworkquestMarkerSmallID(netIdOf(questMarkerSmall));
        NetworkquestMarkerSmall2ID(netIdOf(questMarkerSmall2));
        NetworkquestMarkerTextID(netIdOf(questMarkerText));
    } else if (gc->multiplayerMode && myObject) {
        myObjectIDSaved = myObject->objectNetID;
    }
    if (mySprite) {
        const bool chinese = gc->chineseVersion;
        // Sprite ids belong to the collection of this sprite, hence the lookup by name at start.
        // Only the two markers that have a Chinese variant depend on the language.
        missionMarker = mySprite->spriteIdOf(chinese ? "MissionMarkerChs" : "MissionMarker");
        missionComplete = mySprite->spriteIdOf(chinese ? "MissionCompleteMarkerChs" : "MissionCompleteMarker");
        targetSprite = mySprite->spriteIdOf("Arrow");
        targetSpriteYellow = mySprite->spriteIdOf("ArrowYellow");
        targetSpriteBlue = mySprite->spriteIdOf("ArrowBlue");
        targetSpriteMagenta = mySprite->spriteIdOf("ArrowMagenta");
        targetSpriteOrange = mySprite->spriteIdOf("ArrowOrange");
        targetSpriteGhost = mySprite->spriteIdOf("ArrowGhost");
    }
    // The map pictures are picked by fixed index: 4 to 9 serve mission markers here, while the
    // discovery passes use 11 to 16. Reordering that image list would change the icons without any
    // error.
    const IndexedSprites images = gc->gameResources->minimapImages();
    missionMarkerSmall = images[4];
    missionCompleteSmall = images[5];
    targetSmall = images[6];
    targetSmallYellow = images[7];
    targetSmallBlue = images[8];
    targetSmallMagenta = images[9];
    const std::string parentName = myObject ? myObject->objectName() : std::string();
    nonQuestSprite = nullptr;
    // The floor's own name says nothing about its icon, so the trigger type is the key instead,
    // and only for the two types listed. Other floors keep a null picture.
    if (parentName == "EventTriggerFloor") {
        const Ref<EventTriggerFloor> floor = myObject.as<EventTriggerFloor>();
        const std::string trigger = floor ? floor->triggerType() : std::string();
        if (oneOf(trigger, {"DeportationCenter", "ConfiscationCenter"})) {
            nonQuestSprite = gc->gameResources->objectDic.getOr(trigger, nullptr);
        }
    } else {
        nonQuestSprite = gc->gameResources->objectDic.getOr(parentName, nullptr);
    }
    nonQuestAgentSprite = nullptr;
    nonQuestObjectSprite = nullptr;
    // Markers outside missions start invisible; the passes run from sightPass decide later what to
    // reveal.
    if (nonQuestObject() || nonQuestAgent()) {
        hide();
    }
    // Shown at once without any sighting. onLateUpdate doesn't call QuestUpdate for such a marker,
    // so no mission state repaints it.
    if (!homeBaseMarkerType().empty()) {
        isHomeBaseMarker = true;
        show(targetSpriteYellow, targetSmallYellow, vis);
        if (questMarkerText) {
            questMarkerText->setTextColor(orangeish);
        }
    }
    // Has to be set before the sight routine starts: with the initial 0 no distance would count as
    // within sight.
    visDistance = gc->levelType == "Tutorial" ? kSightTutorial : kSight;
    start(CheckIfMapFilled(), "CheckIfMapFilled");
}

// Paints the world sprite and both map icons alike and marks the group as visible. Callers that
// pass a half-transparent colour correct colorVis and colorInvis afterwards, so those lines must
// stay behind the call.
void QuestMarker::show(int worldSprite, const Sprite* mapSprite, Color color) {
    if (mySprite) {
        mySprite->setSpriteId(worldSprite);
        mySprite->color = color;
    }
    for (const Ref<Image> image : {smallImage, smallImage2}) {
        if (image) {
            image->sprite = mapSprite;
            image->color = color;
        }
    }
    colorVis = true;
    colorInvis = false;
}

// Only the alpha changes: the sprites stay assigned, and the caption vanishes through its canvas
// group. The marker itself lives on and can be shown again.
void QuestMarker::hide() {
    if (mySprite) {
        mySprite->color = invis;
    }
    for (const Ref<Image> image : {smallImage, smallImage2}) {
        if (image) {
            image->color = invis;
        }
    }
    colorVis = false;
    colorInvis = true;
    if (questMarkerText && questMarkerText->canvasGroup) {
        questMarkerText->canvasGroup->alpha = 0;
    }
}

// Chooses the look from the mission's status, its kind and this marker's role. The order of the
// branches matters: an ender of a "Deliver" or "Escort" mission, for example, must be caught
// before the general accepted case, which would only show it faded.
void QuestMarker::QuestUpdate() {
    if (!reallyStarted || !quest) {
        return;
    }
    // Taken once, so that the branches, record and tail all work with the same status even if a
    // call below changes the quest.
    const questStatusType c = quest->questStatusCode;
    const auto sized = [&] {
        if (smallImage2 && smallImage2->get<RectNode>()) {
            smallImage2->get<RectNode>()->setSizeDelta(kBigMapIconSize);
        }
    };
    const auto setCaptionColor = [&](Color color) {
        if (questMarkerText) {
            questMarkerText->setTextColor(color);
        }
    };
    // Remembers the inputs of this painting, which the host compares on the next frame to skip
    // needless work.
    const auto record = [&] {
        curQuestStatusCode = c;
        previousDiscovered = quest->discovered;
        previousPlayerSeen = playerSeen;
    };
    // Runs on every way out once the marker has started and has a quest, including the host's
    // early exit, because the checks here can change without the mission's status changing.
    const auto tail = [&] {
        if (!reallyStarted) {
            return;
        }
        const Ref<Agent> markedAgent = myObject ? myObject.as<Agent>() : Ref<Agent>();
        // After the game is over, a marker on a dead agent is removed whatever its mission's
        // status.
        if (gc->questNotification && gc->questNotification->gameIsOver && markedAgent && markedAgent->dead()) {
            DestroyMe();
            return;
        }
        // Brings the caption back once the mission's holder has no object to interact with. It
        // needs a fully visible marker, so a faded or hidden one keeps its caption's alpha.
        const Ref<Agent> holder = quest ? quest->player : Ref<Agent>();
        if (holder && holder->interactionHelper && !holder->interactionHelper->interactionObject &&
            c != questStatusType::NotAccepted && colorVis && questMarkerText && questMarkerText->canvasGroup) {
            questMarkerText->canvasGroup->alpha = 1;
        }
    };

    // A target stays hidden until the mission has been accepted from its giver.
    if (c == questStatusType::NotAccepted && target() && quest->hasQuestGiver) {
        hide();
        record();
        tail();
        return;
    }
    // Only the host skips an unchanged state; a client repaints each frame. specialQuestCheck
    // forces repainting where the look also depends on distance.
    if (gc->serverPlayer && c == curQuestStatusCode && quest->discovered == previousDiscovered &&
        playerSeen == previousPlayerSeen && !specialQuestCheck) {
        tail();
        return;
    }
    const std::string& kind = quest->questType;
    // A giver that hasn't been seen falls through to the last branch and is hidden.
    if (c == questStatusType::NotAccepted && giver() && playerSeen) {
        show(missionMarker, missionMarkerSmall, vis);
        sized();
    } else if (ender() && ((c == questStatusType::Accepted && kind == "Deliver") || c == questStatusType::Completed)) {
        // A delivery marks its ender from acceptance on; for other kinds this branch waits until
        // the mission is completed.
        show(missionComplete, missionCompleteSmall, vis);
        sized();
    } else if (c == questStatusType::Accepted && kind == "Escort" && ender()) {
        show(missionComplete, missionCompleteSmall, vis);
        sized();
    } else if (c == questStatusType::Accepted && kind == "Rescue" && quest->tookRetrieveTarget && ender()) {
        // From here on the look depends on how far the rescued target is from the ender, which
        // changes without a new status, so the host's early exit is switched off for this marker.
        // Within half a chunk the marker is opaque, farther away half transparent.
        specialQuestCheck = true;
        const bool close = quest->questTarget1 && quest->questEnder &&
                           distance(quest->questTarget1->tr->position().xy(), quest->questEnder->tr->position().xy()) <
                               LoadLevel::halfChunkSize;
        show(missionComplete, missionCompleteSmall, close ? vis : transparent);
        sized();
        // show has just set colorVis to true; a faded marker counts as neither visible nor
        // invisible.
        if (!close) {
            colorVis = false;
            colorInvis = false;
        }
    } else if (c == questStatusType::Accepted && target()) {
        const Ref<QuestSheet> sheet = gc->quests->questSheet;
        if (!sheet) {
            record();
            tail();
            return;
        }
        // The mission's slot on the sheet decides the colour of its arrow, so the world marker and
        // the map icons match. -1, when no slot holds it, ends in the yellow case below.
        int place = -1;
        for (int i = 0; i < QuestSheet::numQuestSlots; ++i) {
            if (sheet->questSlot[i] && sheet->questSlot[i]->myQuest == quest) {
                place = i;
                break;
            }
        }
        // The host goes by the mission's discovered flag alone; a client also accepts its own
        // sighting.
        const bool seen = quest->discovered || (!gc->serverPlayer && playerSeen);
        const Color opacity = seen ? vis : transparentMore;
        if (place == 0) {
            show(targetSprite, targetSmall, opacity);
        } else if (place == 1) {
            show(targetSpriteBlue, targetSmallBlue, opacity);
            setCaptionColor(Color::cyan());
        } else if (place == 2) {
            show(targetSpriteMagenta, targetSmallMagenta, opacity);
            setCaptionColor(Color::magenta());
        } else {
            show(targetSpriteYellow, targetSmallYellow, opacity);
            setCaptionColor(Color::bytes(255, 235, 4));
        }
        // An undiscovered target is drawn faintly, so it counts as not visible and tail won't
        // touch its caption. The caption's alpha is set to 1 here all the same.
        colorVis = seen;
        colorInvis = false;
        if (questMarkerText && questMarkerText->canvasGroup) {
            questMarkerText->canvasGroup->alpha = 1;
        }
    } else if (c == questStatusType::Accepted) {
        // What is left of an accepted mission, such as its giver, or an ender whose turn hasn't
        // come, stays as a faded marker.
        show(missionMarker, missionMarkerSmall, transparent);
        sized();
        colorVis = false;
        colorInvis = false;
    } else if (c == questStatusType::Done || c == questStatusType::Failed ||
               (c == questStatusType::Completed && target())) {
        // A living agent gets a new map marker before this one goes, so it isn't left without one
        // when its part in the mission ends.
        const Ref<Agent> markedAgent = myObject ? myObject.as<Agent>() : Ref<Agent>();
        if (markedAgent && !markedAgent->dead()) {
            markedAgent->SpawnNewMapMarker();
        }
        DestroyMe();
        tail();
        return;
    } else {
        // Covers, among others, a giver not yet seen and the giver of a completed mission who
        // isn't also its ender.
        hide();
    }
    record();
    tail();
}

// Changes the world sprite only, not the map icons, and lasts until the next show or discovery
// pass sets another sprite. The id is looked up in StartReal.
void QuestMarker::SetGhost() {
    if (mySprite) {
        mySprite->setSpriteId(targetSpriteGhost);
    }
}

// The order within a frame is: place the marker, switch its bob, decide its look, then run the
// client's own checks. Nothing happens before StartReal.
void QuestMarker::onLateUpdate() {
    if (!reallyStarted) {
        return;
    }
    // The marker is a child of its object and would turn with it; this keeps it upright.
    if (myObject && myObject->onCamera) {
        tr->setRotation(0);
    }
    if (!gc->multiplayerMode || gc->serverPlayer || myObject || controlledByServer()) {
        if (myObject) {
            tr->setPosition(placeOver(myObject->isAgent));
            objectPos = Vec3(myObject->curPosition, 0);
        }
    } else {
        // A client's own marker without an object searches by network id and is placed from the
        // next frame on. Id 0 is excluded, since it would match any object without an identity.
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && object->objectNetID == myObjectID() && myObjectID() != 0) {
                myObject = object;
                break;
            }
        }
    }
    // The animator is touched only when the object enters or leaves the camera's view, not every
    // frame.
    if (myObject && animator) {
        if (myObject->onCamera && !previouslyOnCamera) {
            animator->setEnabled(true);
        } else if (!myObject->onCamera && previouslyOnCamera) {
            animator->setEnabled(false);
        }
        previouslyOnCamera = myObject->onCamera;
    }
    if (nonQuestAgent()) {
        const Ref<Agent> agent = myObject ? myObject.as<Agent>() : Ref<Agent>();
        // Only a death that lasts removes the marker: teleporting, resurrection and a bodyguarded
        // agent are excepted.
        if (agent && agent->dead() && !agent->teleporting && !agent->resurrect && !agent->oma->bodyGuarded()) {
            // Clients run their own copy of a marker that isn't controlled by the server, so the
            // host has to tell them to drop it. This comes before DestroyMe, while the id can
            // still be read.
            if (gc->multiplayerMode && gc->serverPlayer && agent->nonQuestObjectMarker &&
                !agent->nonQuestObjectMarker->controlledByServer() && gc->playerAgent) {
                gc->playerAgent->objectMult->RpcDestroyQuestMarker(myObjectID());
            }
            DestroyMe();
            return;
        }
        if (agent && isBigQuestMarker && mySprite) {
            if (agent->bigQuestType == "Guard" && agent->oma->guardTarget()) {
                // The colour is tested first, so the list of agents isn't searched again once the
                // marker has been faded.
                if (!(mySprite->color == transparent) &&
                    gc->agentList.any([&](Ref<Agent> other) { return other != agent && other->guardTargetKill; })) {
                    mySprite->color = transparent;
                }
            } else if (agent->oma->bodyGuarded()) {
                // Swaps only between full and zero alpha; a marker with another colour, such as a
                // half-transparent one, is left alone.
                if (agent->disappeared() && mySprite->color == vis) {
                    mySprite->color = invis;
                } else if (!agent->disappeared() && mySprite->color == invis) {
                    mySprite->color = vis;
                }
            }
        }
    } else if (!nonQuestObject() && !isHomeBaseMarker) {
        QuestUpdate();
    }
    // Markers that the server doesn't control must notice on each client that their object is gone
    // or finished.
    if (gc->multiplayerMode && !gc->serverPlayer && myObject && !controlledByServer() && reallyStarted) {
        clientChecks();
    }
}

// Needs a non-empty myObject, which onLateUpdate checks before the call. Each branch that destroys
// the marker returns at once, so nothing below works on a marker already on its way out.
void QuestMarker::clientChecks() {
    const Ref<Agent> agent = myObject.as<Agent>();
    const Ref<ObjectMult> network = gc->playerAgent ? gc->playerAgent->objectMult : Ref<ObjectMult>();
    if (agent) {
        // A dead agent about to resurrect keeps its marker, unless it is a zombie.
        const bool rising = agent->statusEffects->hasStatusEffect("Resurrection") && !agent->zombified;
        if (agent->dead() && !agent->teleporting && !rising && !agent->oma->bodyGuarded()) {
            if (network) {
                // Called before DestroyMe, while the marker still holds its quest.
                network->CheckForQuestMarkerTransition(quest);
            }
            DestroyMe();
            return;
        }
        if (quest) {
            const std::string& kind = quest->questType;
            // A prisoner value of 0 means that the target is free and its marker has done its
            // work; giver and ender keep theirs.
            if (kind == "PrisonBreak" && agent->prisoner == 0 && !giver() && !ender()) {
                DestroyMe();
                return;
            }
            // rescuePart2 makes this step happen once. Without it, each later frame would create
            // another goal marker.
            if (kind == "Rescue" && agent->prisoner == 0 && !rescuePart2 && !giver() && !ender()) {
                rescuePart2 = true;
                const Ref<QuestMarkerText> caption =
                    agent->questObjectMarker ? agent->questObjectMarker->questMarkerText : Ref<QuestMarkerText>();
                // Without a giver to return to, the freed target has to reach an elevator: a
                // nonzero extraVar picks elevatorUp and "RescueMarker4", 0 picks elevatorDown and
                // "RescueMarker2". The goal gets its own target marker. With a giver only the
                // caption changes.
                if (!quest->hasQuestGiver) {
                    const bool upper = quest->extraVar != 0;
                    if (caption) {
                        caption->SetText(upper ? "RescueMarker4" : "RescueMarker2");
                    }
                    const Ref<PlayfieldObject> goal =
                        upper ? Ref<PlayfieldObject>(gc->elevatorUp) : Ref<PlayfieldObject>(gc->elevatorDown);
                    if (goal) {
                        gc->quests->CreateQuestMarker(goal, quest, "QuestTarget");
                    }
                } else if (caption) {
                    caption->SetText("RescueMarker3");
                }
            }
            // The marker follows the hat: an agent who no longer carries it loses the marker.
            if (kind == "MayorQuest" && !agent->inventory->HasItem("MayorHat")) {
                DestroyMe();
                return;
            }
        }
    } else if (myObject->playfieldObjectType == "ObjectReal") {
        const Ref<ObjectReal> object = myObject.as<ObjectReal>();
        // A used object is finished for the mission just like a destroyed one.
        if (object && (object->destroyed() || object->usedObject())) {
            if (network) {
                network->CheckForQuestMarkerTransition(quest);
            }
            DestroyMe();
            return;
        }
    } else if (myObject->playfieldObjectType == "Item" && !myObject.as<Item>()) {
        DestroyMe();
        return;
    }
    // Reached by whatever the checks above left standing, agents, objects and items alike.
    if (quest && quest->questStatus == "Done") {
        DestroyMe();
    }
}

}  // namespace gorvanth
