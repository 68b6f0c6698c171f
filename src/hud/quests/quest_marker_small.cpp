// A marker on the corner map or on the big map of the quest sheet: its template, its place on the map, its name under
// the pointer, the teleport to what it marks, and the line from a mission target to its slot.
#include "hud/quests/quest_marker_small.h"

#include <cmath>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/widgets/minimap.h"
#include "level/exit_point.h"
#include "level/spawner_main.h"
#include "level/starting_point.h"
#include "net/object_mult_playfield.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// World units to a tile: positions are divided by it before they are scaled to a map.
constexpr float kTile = 0.64F;
constexpr float kSmallMapUnits = 1.5F;  ///< map units to a tile on the corner map
constexpr float kBigMapUnits = 5;       ///< and on the big one
// A hidden marker is parked here rather than switched off, so onUpdate keeps running and can bring
// it back.
constexpr Vec2 kOffMap{9000, 9000};
constexpr Vec2 kIconSize{12, 12};
constexpr float kLineThickness = 20;
constexpr float kLineShortening = 4;
constexpr float kYellowIndicatorShift = 205;
// Degrees in a radian, 180 divided by pi, for the angle that atan2 gives.
constexpr float kDegrees = 57.29578F;
constexpr float kIdPollPeriod = 0.1F;

void buildQuestMarkerSmall(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    const Widget marker = Widget(root).size(kIconSize);
    root->add<Image>()->color = Color::clear();
    // This label has to stay the first child, since onCreate takes child 0 as the text.
    marker.label("Text").fontSize(10).noWrap().outlined().floating().at(Align::Top, {0, 12});
    root->add<QuestMarkerSmall>();
}

void buildQuestLine(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    Widget(root).size({1, kLineThickness});
    // Clear until the line is laid between its two ends.
    root->add<Image>()->color = Color::clear();
}

const Template kQuestMarkerSmall("QuestMarkerSmall", buildQuestMarkerSmall);
const Template kQuestLine("QuestLine", buildQuestLine);

// Looks for a part of the name, so numbered markers such as PlayerMarker3 count as simple too.
bool simpleName(std::string_view name) {
    return name.find("PlayerMarker") != std::string_view::npos ||
           name.find("StartingChunk") != std::string_view::npos || name.find("EndingChunk") != std::string_view::npos;
}

/// Any panel of a local player's interface moving.
bool panelsMoving() {
    const int count = gc->fourPlayerMode ? 4 : (gc->coopMode ? 2 : 1);
    for (int number = 1; number <= count; ++number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        if (gui && gui->interfaceAnimsPlaying > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Looks up the links that last as long as the node and sorts out simple markers by the node's
// name. The name and the parent must therefore be right before this runs.
void QuestMarkerSmall::onCreate() {
    syncInterval = 0.1F;
    myImage = get<Image>();
    tr = node();
    circleCollider2D = get<Collider>();
    if (const Ref<Node> text = node()->childCount() > 0 ? node()->childAt(0) : Ref<Node>()) {
        myText = text->get<Label>();
        myTextGo = text;
    }
    if (gc->mainGUI) {
        questSheet = gc->mainGUI->questSheetScript;
        if (gc->mainGUI->safLeftBottom) {
            if (const Ref<Node> inventory = gc->mainGUI->safLeftBottom->find("Inventory")) {
                invInterface = inventory->get<InvInterface>();
            }
        }
    }
    const std::string& name = node()->name;
    if (simpleName(name)) {
        simpleMarker = true;
        if (node()->parent() && node()->parent()->name == "MinimapBig") {
            NetworkminimapBig(true);
        }
        // With several players on one machine the first is looked up as PlayerMarker1; the others
        // already carry a number in their name. Alone, the plain PlayerMarker key is used. In
        // multiplayer the name is not set here.
        if (name.find("PlayerMarker") != std::string::npos && !gc->multiplayerMode && gc->nameDB) {
            const bool severalHere = gc->coopMode || gc->fourPlayerMode;
            NetworkmarkerName(
                gc->nameDB->GetName(severalHere && name == "PlayerMarker" ? "PlayerMarker1" : name, "Interface"));
        }
    }
}

void QuestMarkerSmall::onStart() {
    start(WaitToStart(), "WaitToStart");
}

// Chooses how the marker starts once there is a player. A client hands a server-controlled marker
// to ClientWaitToStart; a simple marker or one already started needs nothing; the others wait for
// their world marker. In the open world StartReal is not called from here.
Routine QuestMarkerSmall::WaitToStart() {
    while (!gc->playerAgent) {
        co_await nextFrame();
    }
    if (!gc->serverPlayer && controlledByServer()) {
        start(ClientWaitToStart(), "ClientWaitToStart");
        co_return;
    }
    if (reallyStarted || simpleMarker) {
        co_return;
    }
    while (!questMarker) {
        co_await nextFrame();
    }
    if (!gc->streamingWorld) {
        StartReal();
    }
}

// The client knows its world marker only by the synced ID, so it asks every 0.1 seconds until an
// object with that ID is found locally.
Routine QuestMarkerSmall::ClientWaitToStart() {
    Ref<Node> found;
    while (!found) {
        if (gc->playerAgent && gc->playerAgent->objectMultPlayfield) {
            found = gc->playerAgent->objectMultPlayfield->FindClientLocalObject(questMarkerID());
        }
        if (!found) {
            co_await seconds(kIdPollPeriod);
        }
    }
    questMarker = found->get<QuestMarker>();
    // The mission link is copied only after the world marker has started, because before that it
    // may not be filled in.
    while (!questMarker->reallyStarted) {
        co_await nextFrame();
    }
    quest = questMarker->quest;
    const Ref<Minimap> map = minimapBig() ? gc->minimapBig : gc->minimap;
    if (map) {
        // The parent has to be set before StartReal, which finds the minimap by searching upwards
        // from the parent.
        node()->setParent(map->markerLayer());
    }
    node()->setLocalScale(minimapBig() ? Vec3{1.5F, 1.5F, 1} : Vec3{1, 1, 1});
    StartReal();
}

// From here on onUpdate places the marker. On a multiplayer server this also publishes the world
// marker's network ID, the value ClientWaitToStart searches by.
void QuestMarkerSmall::StartReal() {
    reallyStarted = true;
    if (gc->multiplayerMode && gc->serverPlayer && !simpleMarker) {
        guarded("QuestMarker StartReal Error 1: ", questMarker,
                [&] { NetworkquestMarkerID(questMarker ? questMarker->netId() : 0); });
    }
    guarded("QuestMarker StartReal Error 2: ", this, [&] { minimap = node()->parent()->getInParent<Minimap>(); });
}

// A mission alone is not enough: the entrance, the exit and the player markers are ruled out by
// name, so TeleportToMarker treats them as places rather than mission targets.
bool QuestMarkerSmall::isMissionMarker() const {
    const std::string& name = node()->name;
    return quest && name != "StartingChunk" && name != "EndingChunk" && name.find("PlayerMarker") == std::string::npos;
}

void QuestMarkerSmall::onUpdate() {
    if (simpleMarker || !gc->mainGUI || !gc->mainGUI->questSheetScript || !reallyStarted) {
        return;
    }
    const Ref<QuestSheet> sheet = gc->mainGUI->questSheetScript;
    // Nothing on the big map needs placing while the sheet's canvas is off, so the marker and its
    // line keep their last state until it is on again.
    if (minimapBig() && (!sheet->canvas || !sheet->canvas->enabled())) {
        return;
    }
    if (myImage && questMarker) {
        const Ref<RectNode> rect = get<RectNode>();
        if (questMarker->colorInvis) {
            rect->setAnchoredPosition(kOffMap);
        } else {
            const float k = minimapBig() ? kBigMapUnits : kSmallMapUnits;
            // A client may lack the marked object; unless the server controls the marker, the
            // position saved in objectPos then stands in for the world marker's own.
            const bool lostObject = gc->multiplayerMode && !gc->serverPlayer && !questMarker->myObject &&
                                    !questMarker->controlledByServer();
            const Vec3 place = lostObject ? questMarker->objectPos : questMarker->tr->position();
            // World units become tiles, then map units. An x of 6.4 is 10 tiles, which gives 15 on
            // the corner map and 50 on the big one.
            Vec2 at = Vec2{place.x / kTile, place.y / kTile} * k;
            if (gc->streamingWorld && gc->minimap) {
                // Each step of streamingPos shifts the marker by 16 tiles' worth of map units: a
                // step of 2 is 48 on the corner map and 160 on the big one.
                at = at + gc->minimap->streamingPos * (16 * k);
            }
            rect->setAnchoredPosition(at);
        }
    }
    if (minimapBig()) {
        const bool moving = panelsMoving();
        if (questMarker && questMarker->target() && quest && gc->loadComplete && !moving) {
            // SetupLine can fail to find a slot. lineExists then stays false and the next update
            // tries again.
            if (!lineExists) {
                SetupLine();
            }
            if (lineExists) {
                // A freshly built line is still clear. ModifyLine gives it colour and place once
                // showingLine is set and the slot's background is showing.
                if (showingLine && questSlot && questSlot->myQuest && questSlot->questBackground &&
                    questSlot->questBackground->enabled()) {
                    ModifyLine();
                }
                const Ref<CanvasGroup> group = sheet->canvasGroup;
                // The line shows only when the sheet is fully opaque. If the sheet fades or the
                // marker is hidden, the line is removed, and a later update builds a new one that
                // stays clear until it may show.
                if (group && group->alpha == 1 && !questMarker->colorInvis) {
                    showingLine = true;
                } else if (showingLine) {
                    RemoveLine();
                    showingLine = false;
                }
            }
        } else if (moving) {
            // While a panel moves, an end of the line could move with it, so the line goes and is
            // built anew when all panels are still.
            RemoveLine();
        }
        if (myTextGo) {
            const Ref<Agent> opener = sheet->openedByPlayer;
            // The name stands beside the icon only for a player without a keyboard; keyboard
            // players get it at the pointer from onPointerEnter.
            const bool shown = myText && !myText->text.empty() && sheet->showIconText && opener &&
                               opener->controllerType != "Keyboard";
            myTextGo->setActive(shown);
        }
    }
}

// Builds the line object and enters it with the slot, without placing it. On return lineExists
// tells whether a slot was found.
void QuestMarkerSmall::SetupLine() {
    questSlot = quest ? quest->questSlot : Ref<QuestSlot>();
    if (!questSlot && questSheet) {
        // A mission without a slot of its own borrows the sheet's slot at index 3, so the array
        // must reach that far.
        questSlot = questSheet->questSlot[3];
    }
    if (!questSlot) {
        return;
    }
    questColorIndicatorTr = questSlot->questColorIndicatorTr;
    const Ref<Node> nest = questSheet && questSheet->lineObjectNest ? questSheet->lineObjectNest : node()->parent();
    myLineObject = instantiate(*gc->spawnerMain->lineObjectPrefab, {.parent = nest});
    myLineObjectTr = myLineObject;
    myLineObjectRectTr = myLineObject->get<RectNode>();
    myLineObjectImage = myLineObject->get<Image>();
    // The slot keeps its own list of lines; RemoveLine takes the line off it before destroying the
    // object.
    questSlot->questLineObjects.add(myLineObject);
    lineExists = true;
}

// Lays the line between the slot's colour indicator and this marker. It runs again on each update
// that shows the line, so the line follows both ends.
void QuestMarkerSmall::ModifyLine() {
    if (!questColorIndicatorTr || !myLineObject) {
        return;
    }
    // Blue slots get a cyan line. A colour name not listed here leaves the line's colour as it
    // was, which is clear for a new line.
    const std::string& color = questSlot->slotColor;
    if (color == "Red") {
        myLineObjectImage->color = redTransparent;
    } else if (color == "Blue") {
        myLineObjectImage->color = cyanTransparent;
    } else if (color == "Magenta") {
        myLineObjectImage->color = magentaTransparent;
    } else if (color == "Yellow") {
        myLineObjectImage->color = yellowTransparent;
        const Ref<Node> background =
            questSlot->questBackground ? questSlot->questBackground->node() : questSlot->node();
        const Vec3 own = questColorIndicatorTr->localPosition();
        // The yellow indicator is moved to the left of the slot first: a slot at x 300 puts it at
        // 95. Its depth is kept.
        questColorIndicatorTr->setLocalPosition(
            {questSlot->node()->localPosition().x - kYellowIndicatorShift, background->localPosition().y, own.z});
        const Vec3 world = questColorIndicatorTr->position();
        // The background and the indicator may have different parents, so equal local heights need
        // not match. Setting the height again in world space lines them up and leaves the x just
        // set alone.
        questColorIndicatorTr->setPosition({world.x, background->position().y, world.z});
    }
    const Vec3 from = questColorIndicatorTr->position();
    const Vec3 to = tr->position();
    // The line is placed at the midpoint, so its length and rotation below are reckoned from there
    // to both ends.
    myLineObjectTr->setPosition(Vec3{(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
    // The two ends hang in different frames (the map, which may be scaled, and the slot), so the gap between them is
    // measured on the screen and counted in the line's own units.
    const Vec2 gap = from.xy() - to.xy();
    const float unit = myLineObjectTr->parent() ? std::abs(myLineObjectTr->parent()->worldScale().x) : 1.0F;
    // For a gap of 300 by 400 the distance is 500; under a parent scaled by 2 that is 250 of the
    // line's units, and 246 after the shortening. A scale of 0 counts as 1 to avoid dividing by
    // it.
    const float length = std::sqrt(gap.x * gap.x + gap.y * gap.y) / (unit > 0 ? unit : 1.0F);
    myLineObjectRectTr->setSizeDelta({length - kLineShortening, kLineThickness});
    // Points from the marker to the midpoint, which is the same direction as to the indicator. An
    // offset of 3 by 4 becomes 0.6 by 0.8 and turns the line by about 53 degrees.
    Vec2 u = myLineObjectTr->position().xy() - to.xy();
    const float ulen = std::sqrt(u.x * u.x + u.y * u.y);
    // When both ends coincide there is no direction to scale; the vector stays zero and atan2
    // gives an angle of 0.
    if (ulen > 0) {
        u = u * (1 / ulen);
    }
    myLineObjectTr->setRotation(std::atan2(u.y, u.x) * kDegrees);
}

// May be called at any time, since without a line it does nothing. It leaves showingLine as it is,
// so a caller that wants it off has to clear it, as onUpdate does when the sheet fades.
void QuestMarkerSmall::RemoveLine() {
    if (myLineObject && lineExists && (!quest || questSlot)) {
        if (questSlot) {
            questSlot->questLineObjects.remove(myLineObject);
        }
        destroy(myLineObject);
        myLineObject = {};
        lineExists = false;
    }
}

void QuestMarkerSmall::onDestroy() {
    // The line may hang in the sheet's nest instead of under this marker, so it would not go with
    // the node by itself.
    RemoveLine();
    gc->questMarkerSmallList.remove(Ref<QuestMarkerSmall>(this));
}

// Finds what the marker stands for, then either asks whether the agent could go there or sends it.
// Only a testing call reports a reason; a real one answers Yes even after a refusal, so callers
// that need the answer must test first.
std::string QuestMarkerSmall::TeleportToMarker(Ref<Agent> myAgent, bool testing) {
    if (!testing && myAgent->mainGUI) {
        myAgent->mainGUI->HideQuestSheet();
    }
    // In a real call the agent speaks the refusal aloud, and Yes tells the caller that nothing
    // more is to be done.
    const auto refuse = [&]() -> std::string {
        if (testing) {
            return "CantTeleportNoDiscoveries";
        }
        myAgent->SayDialogue("CantTeleportNoDiscoveries");
        return "Yes";
    };
    Ref<PlayfieldObject> target;
    if (isMissionMarker()) {
        // A mission target can be reached only after the mission is discovered; a marker without a
        // mission asks for playerSeen instead.
        if (!quest->discovered) {
            return refuse();
        }
        target = questMarker ? questMarker->myObject : Ref<PlayfieldObject>();
    } else if (!questMarker) {
        // WaitToStart does not run StartReal for simple markers, so their minimap is looked up
        // here at first need.
        if (!minimap && node()->parent()) {
            minimap = node()->parent()->getInParent<Minimap>();
        }
        const std::string& name = node()->name;
        // The map counts marked players from 0, so PlayerMarker2 is index 1. Outside multiplayer,
        // or without a map, the local player passed in is used.
        const auto markedPlayer = [&](int index, Ref<Agent> offline) -> Ref<PlayfieldObject> {
            if (gc->multiplayerMode && minimap) {
                return minimap->GetMarkAgent(index);
            }
            return offline;
        };
        if (name == "StartingChunk") {
            simpleMarkerObject = gc->startingPoint;
        } else if (name == "EndingChunk") {
            simpleMarkerObject = gc->exitPoint;
        } else if (name == "PlayerMarker") {
            simpleMarkerObject = markedPlayer(0, gc->playerAgent);
        } else if (name == "PlayerMarker2") {
            simpleMarkerObject = markedPlayer(1, gc->playerAgent2);
        } else if (name == "PlayerMarker3") {
            simpleMarkerObject = markedPlayer(2, gc->playerAgent3);
        } else if (name == "PlayerMarker4") {
            simpleMarkerObject = markedPlayer(3, gc->playerAgent4);
        } else {
            // Players 5 to 9 have no local counterpart and come only from the map: PlayerMarker7
            // asks for index 6.
            for (int number = 5; number <= 9; ++number) {
                if (name == "PlayerMarker" + std::to_string(number) && minimap) {
                    simpleMarkerObject = minimap->GetMarkAgent(number - 1);
                }
            }
        }
        if (testing) {
            return myAgent->CanTeleportToObject(simpleMarkerObject, false);
        }
        myAgent->TeleportToObject(simpleMarkerObject);
        return "Yes";
    } else {
        if (!questMarker->playerSeen) {
            return refuse();
        }
        target = questMarker->myObject;
    }
    if (testing) {
        return myAgent->CanTeleportToObject(target, false);
    }
    if (target) {
        myAgent->TeleportToObject(target);
    } else if (questMarker) {
        // With no object to go to, the agent lands at a spot found from the marker's last known
        // position.
        myAgent->Teleport(Vec3(myAgent->FindTeleportLocation(questMarker->objectPos, ""), 0));
    }
    return "Yes";
}

void QuestMarkerSmall::onPointerEnter(const PointerEvent& /*event*/) {
    if (!gc->mainGUI || !invInterface) {
        return;
    }
    // On the big map the pointer text waits until the interface has stopped moving.
    if (minimapBig() && gc->mainGUI->interfaceAnimPlaying) {
        return;
    }
    if (!minimapBig()) {
        // A marker painted in the invisible colour must not give its name away under the pointer.
        if (questMarker && myImage && myImage->color == questMarker->invis) {
            return;
        }
        invInterface->ShowCursorText(markerName());
        return;
    }
    const Ref<Agent> opener = questSheet ? questSheet->lastOpenedByPlayer : Ref<Agent>();
    if (!opener || opener->controllerType != "Keyboard" ||
        (questMarker && myImage && myImage->color == questMarker->invis)) {
        return;
    }
    CursorTextOptions options;
    if (questSheet->teleportMessage == "Yes") {
        // A trial run: nobody moves and the sheet stays open, but a refusal gives the key to show
        // under the name.
        const std::string answer = TeleportToMarker(opener, true);
        if (answer != "Yes") {
            // The key itself: the cursor text puts its words on a line of their own, in red.
            options.myText2 = answer;
        }
    }
    invInterface->ShowCursorText(markerName(), options);
}

void QuestMarkerSmall::onPointerExit(const PointerEvent& /*event*/) {
    if (invInterface) {
        invInterface->HideCursorText();
    }
}

void QuestMarkerSmall::onPointerDown(const PointerEvent& event) {
    const Ref<Agent> opener = questSheet ? questSheet->lastOpenedByPlayer : Ref<Agent>();
    if (event.button != PointerButton::Left || !minimapBig() || !opener || opener->controllerType != "Keyboard") {
        return;
    }
    if (questSheet->teleportMessage == "Yes") {
        // The trial comes first because the real call closes the sheet before it checks anything
        // and answers Yes even when it refuses. Only a passed trial returns here; both other
        // outcomes go on to the sound below.
        if (TeleportToMarker(opener, true) == "Yes") {
            TeleportToMarker(gc->playerAgent, false);
            return;
        }
    } else {
        questSheet->FlashTeleportMessage();
    }
    gc->audioHandler->Play(gc->playerAgent, "CantDo");
}

/// On the phone a finger on the small map opens the missions sheet; a marker on that map takes the touch first and
/// passes it on to the map.
void QuestMarkerSmall::onPointerClick(const PointerEvent& event) {
    const Ref<Node> above = node()->parent();
    if (!gc->phoneVersion || minimapBig() || !above) {
        return;
    }
    if (const Ref<engine::PointerSignals> map = above->getInParent<engine::PointerSignals>()) {
        map->onPointerClick(event);
    }
}

// Makes the marker ready for another use from the pool. Links that onCreate looked up, such as the
// image, label and sheet, are kept; those that came with a mission or a map are dropped.
void QuestMarkerSmall::RevertAllVars() {
    quest = {};
    questMarker = {};
    simpleMarkerObject = {};
    minimap = {};
    myLineObject = {};
    myLineObjectImage = {};
    myLineObjectRectTr = {};
    myLineObjectTr = {};
    questColorIndicatorTr = {};
    questSlot = {};
    NetworkquestMarkerID(0);
    NetworkminimapBig(false);
    NetworkcontrolledByServer(false);
    lineExists = false;
    showingLine = false;
    simpleMarker = false;
    // With this off, onUpdate leaves the marker alone until StartReal runs for its next use.
    reallyStarted = false;
    isBigQuest = false;
    bigQuest.clear();
}

}  // namespace gorvanth
