// The caption over a world marker: its template, its key by mission kind, its place over the marker and its colour.
#include "hud/quests/quest_marker_text.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/quests/quest_marker.h"
#include "hud/world_space_gui.h"
#include "net/object_mult_playfield.h"
#include "platform/platform_texts.h"
#include "quests/quest.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// The home base's captions that are worded in Chinese first, with the table's key of their words in other languages.
struct OwnWordsCaption {
    std::string_view label;
    std::string_view desktopKey;
};
constexpr OwnWordsCaption kOwnWordsCaptions[] = {
    {"操作说明", "ControlsGuideMarker"},
    {"夏日活动", "SummerEventMarker"},
    {"皮肤活动", "SkinEventMarker"},
};

// Compares the whole label. An empty answer means the caption is not in the table, and StartReal
// then takes its words from the name table.
std::string_view ownWordsKey(std::string_view label) {
    for (const OwnWordsCaption& caption : kOwnWordsCaptions) {
        if (caption.label == label) {
            return caption.desktopKey;
        }
    }
    return {};
}

constexpr Vec2 kCaptionSize{220, 30};
constexpr float kFourPlayerScale = 0.8F;
constexpr float kIdPollPeriod = 0.1F;
constexpr float kFirstShadow = 0.5F;
constexpr float kSecondShadow = 0.7F;

void buildQuestMarkerText(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    // The caption starts fully transparent, so nothing shows before it has its words and its
    // place.
    const Widget caption = Widget(root).size(kCaptionSize).worldCanvas().alpha(0);
    // It stands on the point over the marker's arrow, so that the text clears the arrow.
    caption.rect()->setPivot({0.5F, 0});
    caption.label("Text").fontSize(18).bold().noWrap().outlined().fill().align(Align::Center);
    root->add<QuestMarkerText>();
}

const Template kQuestMarkerText("QuestMarkerText", buildQuestMarkerText);

/// The caption's key for a mission kind; empty for kinds without one.
std::string captionKey(const Quest& quest, bool onFirstTarget) {
    const std::string& kind = quest.questType;
    static const Map<std::string, std::string> kKeys = [] {
        Map<std::string, std::string> keys;
        keys.add("Kill", "KillMarker");
        keys.add("KillAll", "KillAllMarker");
        keys.add("KillAndRetrieve", "KillAndRetrieveMarker");
        keys.add("Retrieve", "RetrieveMarker");
        keys.add("Destroy", "DestroyMarker");
        keys.add("DestroyAll", "DestroyMarker");
        keys.add("UseObject", "UseObjectMarker");
        keys.add("UseAll", "UseAllMarker");
        keys.add("PlantItem", "PlantItemMarker");
        keys.add("FindBombs", "FindBombsMarker");
        keys.add("GiveStatusEffect", "GiveStatusEffectMarker");
        keys.add("FreeSlave", "FreeSlaveMarker");
        keys.add("PrisonBreak", "PrisonBreakMarker");
        return keys;
    }();
    if (kind == "DestroyAndRetrieve") {
        // Any triggerPoint other than 0 moves the caption on from destroying to retrieving.
        return quest.triggerPoint != 0 ? "RetrieveMarker" : "DestroyAndRetrieveMarker";
    }
    if (kind == "MayorQuest") {
        // The caption changes at 2: a triggerPoint of 1 still gives MayorQuestMarker, 2 and above
        // give PodiumQuestMarker.
        return quest.triggerPoint >= 2 ? "PodiumQuestMarker" : "MayorQuestMarker";
    }
    if (kind == "Rescue") {
        // Only the marker on the mission's first target gets the rescue caption; others get the
        // empty key, which StartReal turns into a blank label.
        return onFirstTarget ? "RescueMarker" : std::string();
    }
    return kKeys.getOr(kind, {});
}

}  // namespace

void QuestMarkerText::onCreate() {
    syncInterval = 0.1F;
    tr = node();
    go = node();
    canvas = get<Canvas>();
    canvasGroup = get<CanvasGroup>();
    // Kept as the fixed base for onLateUpdate. Scaling the current value instead would shrink the
    // caption on every frame: 0.8, then 0.64 and so on.
    baseScale = node()->localScale();
    // Found by name, so it has to match the label's name in the template.
    if (const Ref<Node> text = node()->find("Text")) {
        myText = text->get<Label>();
    }
}

void QuestMarkerText::onStart() {
    start(WaitToStart(), "WaitToStart");
}

// A client leaves a server-controlled caption to ClientWaitToStart. Otherwise the caption waits
// for its world marker and starts itself, except in the open world, where StartReal is not called
// from here.
Routine QuestMarkerText::WaitToStart() {
    while (!gc->playerAgent) {
        co_await nextFrame();
    }
    if (!gc->serverPlayer && controlledByServer()) {
        start(ClientWaitToStart(), "ClientWaitToStart");
        co_return;
    }
    if (reallyStarted) {
        co_return;
    }
    while (!questMarker) {
        co_await nextFrame();
    }
    if (!gc->streamingWorld) {
        StartReal();
    }
}

Routine QuestMarkerText::ClientWaitToStart() {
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
    // The world marker's mission and object are copied only after it has started; onLateUpdate
    // keeps the caption hidden on a client that has no object.
    while (!questMarker->reallyStarted) {
        co_await nextFrame();
    }
    quest = questMarker->quest;
    playfieldObject = questMarker->myObject;
    if (gc->worldSpaceGUI && gc->worldSpaceGUI->questMarkerTextNest) {
        node()->setParent(gc->worldSpaceGUI->questMarkerTextNest);
    }
    StartReal();
}

// Settles the words once. A home base marker takes them from its type; any other marker takes them
// from its mission.
void QuestMarkerText::StartReal() {
    reallyStarted = true;
    if (gc->multiplayerMode && gc->serverPlayer && questMarker) {
        // Clients find their world marker by this ID in ClientWaitToStart.
        NetworkquestMarkerID(questMarker->netId());
    }
    if (gc->changeFont && myText) {
        gc->SetFont(myText);
    }
    if (canvas) {
        canvas->overrideSorting = true;
        // An order below 0 puts the caption behind canvases of the same layer that keep the
        // default order.
        canvas->sortingOrder = -1;
    }
    const std::string label = questMarker ? questMarker->homeBaseMarkerType() : std::string();
    if (label.empty()) {
        if (quest) {
            const bool onFirstTarget = questMarker && questMarker->myObject == quest->questTarget1;
            const std::string key = captionKey(*quest, onFirstTarget);
            if (key.empty()) {
                // A caption taken back from the open world's pool still holds the words of its last mission.
                setMarkerText({});
            } else {
                SetText(key);
            }
        }
        if (isBigQuest) {
            // A big quest ends with an empty caption even when its mission has just supplied a
            // key, so this has to come after the block above.
            SetText({});
        }
        return;
    }
    // An empty key means the name table words the label; otherwise platformNotice gets both the
    // key and the label itself.
    if (const std::string_view desktopKey = ownWordsKey(label); desktopKey.empty()) {
        setMarkerText(gc->nameDB->GetName(label, "Interface"));
    } else {
        setMarkerText(platformNotice(desktopKey, label));
    }
    guarded("Error while colouring a ghost's caption: ", this, [&] {
        const Ref<Agent> agent = playfieldObject ? playfieldObject.as<Agent>() : Ref<Agent>();
        if (agent && agent->ghost) {
            setTextColor(Color::bytes(188, 252, 255));
            questMarker->SetGhost();
        }
    });
}

// Hides, places and scales the caption after the frame's ordinary updates, so that it sits where
// the marker ended up.
void QuestMarkerText::onLateUpdate() {
    if (!gc->serverPlayer && !playfieldObject) {
        if (canvasGroup) {
            canvasGroup->alpha = 0;
        }
        return;
    }
    if (!reallyStarted || !canvasGroup) {
        return;
    }
    // A client raises the caption first; the mission check below can still take it back to 0 in
    // the same pass, so the order matters.
    if (!gc->serverPlayer && canvasGroup->alpha == 0) {
        canvasGroup->alpha = 1;
    }
    // Big quest and home base captions show whatever the mission's status is; for the others, a
    // mission not yet accepted hides the caption.
    if (isBigQuest || (questMarker && !questMarker->homeBaseMarkerType().empty())) {
        canvasGroup->alpha = 1;
    } else if (quest && quest->questStatus == "NotAccepted") {
        canvasGroup->alpha = 0;
    }
    if (questMarker && questMarker->mySprite) {
        // The offset is given in the sprite's own space, so it follows the sprite's scale and
        // rotation.
        tr->setPosition(questMarker->mySprite->node()->toWorld(positionFixOffset));
    }
    // Relative to the canvas's own scale of world units to a canvas unit.
    const float scale = gc->fourPlayerMode && gc->splitScreen ? kFourPlayerScale : 1.0F;
    tr->setLocalScale({baseScale.x * scale, baseScale.y * scale, 1});
    // The server syncs the key, not the words, so each client looks the words up in its own name
    // table. SetText records the key in previousText, and the lookup is not repeated until the key
    // changes.
    if (!gc->serverPlayer && currentText() != previousText) {
        SetText(currentText());
    }
}

// Takes a key, while setMarkerText takes finished words and changes only the label. An empty key
// blanks the caption without a lookup. The key is moved from last, since both lines before it
// still read it.
void QuestMarkerText::SetText(std::string key) {
    setMarkerText(key.empty() ? std::string() : gc->nameDB->GetName(key, "Interface"));
    NetworkcurrentText(key);
    previousText = std::move(key);
}

bool QuestMarkerText::TextObjectActive() const {
    return myText && myText->node()->activeSelf();
}

void QuestMarkerText::setTextObjectActive(bool active) {
    if (myText) {
        myText->node()->setActive(active);
    }
}

const std::string& QuestMarkerText::MarkerText() const {
    // The method returns a reference, so the empty answer has to outlive the call; a temporary
    // string would not.
    static const std::string kNone;
    return myText ? myText->text : kNone;
}

void QuestMarkerText::setMarkerText(std::string text) {
    if (myText) {
        myText->text = std::move(text);
    }
}

Color QuestMarkerText::TextColor() const {
    return myText ? myText->color : Color::white();
}

void QuestMarkerText::setTextColor(Color color) {
    if (!myText) {
        return;
    }
    myText->color = color;
    const Color black = Color::black();
    // Both shades come from the text's own colour: a channel of 200 becomes 100 in the shadow and
    // 60 in the outline.
    myText->shadowColor = lerp(color, black, kFirstShadow);
    myText->outlineColor = lerp(color, black, kSecondShadow);
}

// Forgets the last mission before the caption is used again. The label's words are not touched
// here; StartReal replaces or blanks them.
void QuestMarkerText::RevertAllVars() {
    canvas = {};
    playfieldObject = {};
    quest = {};
    questMarker = {};
    NetworkquestMarkerID(0);
    NetworkcontrolledByServer(false);
    NetworkcurrentText({});
    reallyStarted = false;
    isBigQuest = false;
    // Cleared along with the synced key, so that the two agree and onLateUpdate sees no change.
    previousText.clear();
    bigQuestType.clear();
}

}  // namespace gorvanth
