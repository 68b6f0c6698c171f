// The speech bubble over a thing that talks: it grows in, follows its owner, waits out its timer, fades and goes back
// to its pool.
#include "hud/widgets/talk_text.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "menus/widgets/increasing_text_pro.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

/// World units per unit of the bubble's canvas, at full size.
constexpr float kCanvasUnit = 0.01F;
constexpr float kDepth = Consts::zTalkText;
constexpr float kHeadLift = 0.9F;
constexpr float kHiddenPosY = -0.14F;
constexpr float kStartScale = 0.72F;
constexpr float kFadeInStep = 0.25F;
constexpr float kFadeOutStep = 0.15F;
constexpr float kRiseStep = 0.02F;
constexpr float kWidestHalf = 800;
constexpr Vec2 kWrappedBox{1600, 1080};
/// Seconds per character while a new text types itself out.
constexpr float kTypingInterval = 0.02F;
/// As the text looks in the world.
constexpr float kTextSize = 20;
/// The panel's lower edge, in canvas units below the bubble's own place.
constexpr float kPanelBottom = -22.5F;
/// World units between two bubbles stacked one above the other.
constexpr float kStackGap = 0.04F;

void buildTalkText(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    const Widget bubble = Widget(root).size({200, 100}).worldCanvas(0, kCanvasUnit).alpha(0);
    const Widget inner = bubble.group("Bubble");
    inner.panel("PanelEdges", {100, 82}, FrameStyle::Window).passive();
    inner.panel("Background", {100, 82}, FrameStyle::Panel).passive();
    // The bubble is sized from half the text's own width and height, so the text is drawn at half its size.
    const Widget text = Widget(inner.node()->addChild("TalkTextReal")).size(kWrappedBox);
    text.add<IncreasingTextPro>();
    text.fontSize(2 * kTextSize).align(Align::Center).alpha(0).passive();
    text.node()->setLocalScale({0.5F, 0.5F, 1});
    root->add<TalkText>();
}

const Template kTalkText("TalkText", buildTalkText);

void setScale(TalkText& bubble) {
    const float scale = bubble.curScale * kCanvasUnit;
    bubble.tr->setLocalScale({scale, scale, scale});
}

}  // namespace

void TalkText::onCreate() {
    go = node();
    tr = node();
    canvas = get<Canvas>();
    canvasGroup = get<CanvasGroup>();
    const Ref<Node> inner = tr->find("Bubble");
    const Ref<Node> textNode = inner->find("TalkTextReal");
    myTextPro = textNode->get<IncreasingTextPro>();
    myText = textNode->get<Label>();
    myTextRect = textNode->get<RectNode>();
    textCanvasGroup = textNode->get<CanvasGroup>();
    panelEdgesRect = inner->find("PanelEdges")->get<RectNode>();
    backgroundRect = inner->find("Background")->get<RectNode>();
    textTimer = static_cast<float>(Consts::talkTextTime);
    isActive = false;
    canvasGroup->alpha = 0;
    textCanvasGroup->alpha = 0;
    curPosY = kHiddenPosY;
    curScale = kStartScale;
    setScale(*this);
}

void TalkText::onStart() {
    canvas->overrideSorting = true;
    canvas->sortingOrder = 0;
    // A plain text takes the font of the language here; a typing label keeps its own.
    if (gc->changeFont && !myTextPro && myText) {
        gc->SetFont(myText);
    }
}

namespace {

/// Grows the bubble in while it is active, shrinks it out when not; ends it once it is clear.
void fade(TalkText& bubble) {
    const float timeScale = Time::timeScale();
    if (timeScale <= 0) {
        return;
    }
    const float ticks = Time::deltaTime() * 60 / timeScale;
    const bool splitFour = gc->fourPlayerMode && gc->splitScreen;
    const float scaleStep = splitFour ? 0.03F : 0.04F;
    const float fullScale = splitFour ? 0.8F : 1;
    float alpha = bubble.canvasGroup->alpha;
    if (bubble.isActive) {
        if (alpha < 1) {
            alpha += kFadeInStep * ticks;
            bubble.curScale += scaleStep * ticks;
            bubble.curPosY += kRiseStep * ticks;
        }
        if (alpha >= 1) {
            alpha = 1;
            bubble.curScale = fullScale;
            bubble.curPosY = 0;
        }
    } else if (alpha > 0) {
        alpha -= kFadeOutStep * ticks;
        bubble.curScale -= scaleStep * ticks;
        bubble.curPosY -= kRiseStep * ticks;
    }
    if (!bubble.isActive && alpha <= 0) {
        alpha = 0;
        bubble.curPosY = kHiddenPosY;
    }
    bubble.canvasGroup->alpha = alpha;
    bubble.textCanvasGroup->alpha = alpha;
    if (!bubble.isActive && alpha <= 0) {
        bubble.DestroyMe();
    }
}

/// Sizes the panel to the text, wrapping a text too wide for one line into a fixed box.
void layOut(TalkText& bubble) {
    Label& text = *bubble.myText;
    text.wraps = false;
    float halfWidth = text.preferredWidth() * 0.5F;
    float height = text.preferredHeight(halfWidth * 2);
    if (halfWidth > kWidestHalf) {
        text.wraps = true;
        bubble.myTextRect->setSize(kWrappedBox);
        halfWidth = kWrappedBox.x * 0.5F;
        height = text.preferredHeight(kWrappedBox.x);
    } else {
        bubble.myTextRect->setSize({halfWidth * 2, height});
    }
    const Vec2 size{std::max(halfWidth, 50.0F) + 50, std::max(height * 0.5F, 50.0F) + 32};
    for (const Ref<RectNode>& panel : {bubble.panelEdgesRect, bubble.backgroundRect}) {
        panel->setSize(size);
        panel->setAnchoredPosition({0, size.y * 0.5F + kPanelBottom});
    }
    bubble.myTextRect->setAnchoredPosition({0, size.y * 0.5F - 20});
    if (bubble.myTextPro) {
        bubble.myTextPro->IncreasingDisplay(kTypingInterval);
    }
    bubble.justSpawnedNewText = false;
}

/// Where the bubble stands over its talker, before any lift.
Vec2 restingPlace(const TalkText& bubble) {
    const PlayfieldObject& owner = *bubble.playfieldObject;
    const float spriteX = owner.sprTr ? owner.sprTr->position().x : owner.tr->position().x;
    const float spriteScale = owner.sprTr ? owner.sprTr->worldScale().x : 1;
    return {spriteX, owner.tr->position().y + kHeadLift + (spriteScale / 1.6F - 0.625F) + bubble.curPosY};
}

bool placed(const TalkText& bubble) {
    return bubble.fakeActive && bubble.playfieldObject && bubble.playfieldObject->tr;
}

/// People who stand close would have their bubbles cover one another: each bubble stands above those of lower talkers
/// that it would touch, the lowest where its talker puts it. The first bubble placed in a frame works this out for
/// every bubble beside it in its nest.
void stackBubbles(const TalkText& first) {
    struct Box {
        TalkText* bubble;
        float x;
        float bottom;
        float halfWidth;
        float height;
    };
    const Ref<Node> nest = first.tr->parent();
    if (!nest) {
        return;
    }
    List<Box> boxes;
    for (const Ref<Node>& child : nest->children()) {
        const Ref<TalkText> bubble = child->get<TalkText>();
        if (!bubble || !placed(*bubble)) {
            continue;
        }
        bubble->stackLift = 0;
        bubble->stackedFrame = Time::frameCount();
        const Vec2 rest = restingPlace(*bubble);
        const float scale = bubble->curScale * kCanvasUnit;
        const Vec2 size = bubble->panelEdgesRect->size() * scale;
        boxes.add({bubble.get(), rest.x, rest.y + kPanelBottom * scale, size.x / 2, size.y});
    }
    boxes.sort([](const Box& a, const Box& b) { return a.bottom < b.bottom; });
    for (int i = 1; i < boxes.size(); ++i) {
        Box& box = boxes[i];
        const float restingBottom = box.bottom;
        // Each lift can only bring the box onto a higher one of those below it, so as many passes as there are.
        for (int pass = 0; pass < i; ++pass) {
            bool moved = false;
            for (int below = 0; below < i; ++below) {
                const Box& other = boxes[below];
                const bool side = std::abs(box.x - other.x) < box.halfWidth + other.halfWidth;
                const bool level =
                    box.bottom < other.bottom + other.height + kStackGap && other.bottom < box.bottom + box.height;
                if (side && level) {
                    box.bottom = other.bottom + other.height + kStackGap;
                    moved = true;
                }
            }
            if (!moved) {
                break;
            }
        }
        box.bubble->stackLift = box.bottom - restingBottom;
    }
}

}  // namespace

void TalkText::onLateUpdate() {
    if (!fakeActive) {
        return;
    }
    fade(*this);
    if (!placed(*this)) {
        return;
    }
    if (stackedFrame != Time::frameCount()) {
        stackBubbles(*this);
    }
    const Vec2 rest = restingPlace(*this);
    tr->setPosition({rest.x, rest.y + stackLift, kDepth});
    setScale(*this);
    if (textTimer <= 0) {
        isActive = false;
    } else if (Time::timeScale() > 0) {
        textTimer -= Time::deltaTime() / Time::timeScale();
    }
    if (justSpawnedNewText) {
        layOut(*this);
    }
}

std::string TalkText::TextString() const {
    if (myTextPro) {
        return myTextPro->text;
    }
    return myText ? myText->text : std::string();
}

void TalkText::setTextString(std::string text) {
    if (myTextPro) {
        myTextPro->text = std::move(text);
    } else if (myText) {
        myText->text = std::move(text);
    }
}

void TalkText::DestroyMe() {
    if (playfieldObject && playfieldObject->talkText == Ref<TalkText>(this)) {
        playfieldObject->talkText = {};
        playfieldObject->hasTalkText = false;
    }
    playfieldObject = {};
    stackLift = 0;
    stackedFrame = -1;
    fakeActive = false;
    isActive = false;
    setTalkTextTime = false;
    textTimer = static_cast<float>(Consts::talkTextTime);
    canvas->setEnabled(false);
    pool::giveBack(node());
}

}  // namespace gorvanth
