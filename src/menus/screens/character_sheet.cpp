// The character sheet: its parts and layouts, the text that describes the player's agent, and its scrolling.
#include "menus/screens/character_sheet.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/math/scalar.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/screens/stats_screen.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::Widget;
namespace theme = engine::theme;

/// The text is written anew this often while the sheet is open.
constexpr int kRefreshFrames = 30;

// The normal layout, in units of the sheet's panel of 620 x 860
constexpr Vec2 kScrollView{560, 720};
constexpr Vec2 kScrollViewPosition{-10, 20};
constexpr float kScrollBarWidth = 20;
constexpr Vec3 kStatsCopyPosition{407, 0, 0};
constexpr float kNormalMinScroll = 395;

// The four-player layout
constexpr Vec2 kFourPlayerFrame{405, 432};
constexpr Vec2 kFourPlayerFramePosition{20, 246};
constexpr Vec2 kFourPlayerTextPosition{0, 185};
constexpr float kFourPlayerMinScroll = 185;
/// The bar keeps its four-player height, with its top level with the top of the view that it scrolls, so that it
/// stays inside the sheet's frame.
constexpr float kFourPlayerBarHeight = 430;
constexpr float kFourPlayerBarY = kScrollViewPosition.y + (kScrollView.y - kFourPlayerBarHeight) / 2;
constexpr Vec2 kFourPlayerBarParts{40, 430};
constexpr float kSheetScrollSpeed = 100;

// The smooth scroll of the phone
constexpr float kSmoothTime = 0.2F;
constexpr float kSmoothDone = 0.9999F;
constexpr float kBarTop = 0.999F;
constexpr float kBarBottom = 0.001F;

std::string text(std::string_view key, std::string_view table = "Interface") {
    return gc->nameDB->GetName(key, table);
}

std::string heading(std::string_view key) {
    return "\n<b><color=yellow>- " + text(key) + " - </color></b>\n";
}

std::string entry(const std::string& key, std::string_view nameTable) {
    return "<color=#00ffff>" + text(key, nameTable) + "</color>\n<color=white>" + text(key, "Description") +
           "</color>\n";
}

Ref<RectNode> rectOf(const Ref<Node>& node) {
    return node ? node->get<RectNode>() : Ref<RectNode>();
}

Vec2 positionOf(const Ref<RectNode>& rect) {
    return rect ? rect->anchoredPosition() : Vec2{};
}

Vec2 sizeOf(const Ref<RectNode>& rect) {
    return rect ? rect->size() : Vec2{};
}

void setPlace(const Ref<RectNode>& rect, Vec2 position) {
    if (rect) {
        rect->setAnchoredPosition(position);
    }
}

void setSize(const Ref<RectNode>& rect, Vec2 size) {
    if (rect) {
        rect->setSize(size);
    }
}

template <class T>
Ref<T> componentAt(const Ref<Node>& node) {
    return node ? node->get<T>() : Ref<T>();
}

/// An attribute line: a trait that overrides the stat names the trait instead of the stat's value.
std::string attributeLine(const Agent& agent, const char* key, int statMod,
                          std::initializer_list<const char*> overriding) {
    for (const char* trait : overriding) {
        if (agent.statusEffects->hasTrait(trait)) {
            const std::string shown = std::string_view(trait) == "RollerSkates2" ? "RollerSkates" : trait;
            return text(key) + labelColon({.fullWidthInChinese = false}) + text(shown, "StatusEffect") + "\n";
        }
    }
    return text(key) + labelColon({.fullWidthInChinese = false}) + std::to_string(statMod + 1) + "/4\n";
}

/// The name of the big quest whose reward a super-special character carries.
std::string bigQuestOf(const std::string& agentName) {
    if (agentName == "Cop2") {
        return "Cop";
    }
    if (agentName == "Guard2") {
        return "Guard";
    }
    if (agentName == "UpperCruster") {
        return "Hobo";
    }
    return agentName;
}

}  // namespace

void buildCharacterSheet(Ref<Node> panel) {
    const Widget root(panel);
    const Widget background = root.group("Image");
    const Widget edges = root.group("PanelEdges");
    for (const Widget& part : {background, edges}) {
        part.rect()->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        part.rect()->setSize(root.rect()->size());
    }
    const Widget scroll = root.scrollView("ScrollView", kScrollView);
    scroll.rect()->setAnchoredPosition(kScrollViewPosition);
    // The text is cut to the view it scrolls in.
    const Ref<Node> mask = scroll.node()->find("Viewport");
    mask->name = "Content Mask";
    const Widget content(mask->find("Content"));
    content.label("Text").fontSize(theme::kTextSize);
    // The view's own bar gives way to the sheet's, which the four-player layout moves.
    if (const Ref<Node> own = scroll.node()->find("Scrollbar")) {
        own->setActive(false);
    }
    const Widget bar = root.scrollBar("Scrollbar").size({kScrollBarWidth, kScrollView.y});
    bar.rect()->setAnchoredPosition(
        {kScrollViewPosition.x + kScrollView.x / 2 + kScrollBarWidth, kScrollViewPosition.y});
    bar.group("Background");
    bar.group("PanelEdges");
    const Widget hint = root.group("InstructionText");
    hint.label("InstructionText1").size({300, 30}).fontSize(theme::kSmallTextSize).dim().at(Align::Bottom, {20, 16});
    hint.image("InstructionTextImage1", nullptr, {28, 28}).at(Align::Bottom, {-150, 16}).passive();
    hint.hidden();
    root.group("OverImage");
    panel->get<CharacterSheet>()->TakeParts();
}

void CharacterSheet::onCreate() {
    TakeParts();
}

void CharacterSheet::TakeParts() {
    canvas = get<Canvas>();
    const Ref<Node> self = node();
    const Ref<Node> view = self->find("ScrollView");
    scrollRect = componentAt<ScrollView>(view);
    rectTransform = rectOf(view);
    if (!charText && view) {
        const Ref<Node> mask = view->find("Content Mask");
        charText = componentAt<Label>(mask ? mask->findDeep("Text") : Ref<Node>());
    }
    scrollBar = componentAt<ScrollBar>(self->find("Scrollbar"));
    if (scrollRect && scrollBar) {
        scrollRect->attach(scrollBar);
    }
    backgroundImage = self->find("Image");
    panelEdges = self->find("PanelEdges");
    instructionText = self->find("InstructionText");
    if (instructionText) {
        instructionText1 = componentAt<Label>(instructionText->find("InstructionText1"));
        instructionTextImage1 = componentAt<Image>(instructionText->find("InstructionTextImage1"));
    }
    TransRef = scrollBar ? rectOf(scrollBar->node()) : Ref<RectNode>();
    ContentRef = charText ? rectOf(charText->node()) : Ref<RectNode>();
    backgroundImageSize = sizeOf(rectOf(backgroundImage));
    panelEdgesSize = sizeOf(rectOf(panelEdges));
    rectTransformSize = sizeOf(rectTransform);
    rectTransformPosition = positionOf(rectTransform);
    textPosition = positionOf(ContentRef);
    transRefPosition = positionOf(TransRef);
    transRefSize = sizeOf(TransRef);
    backgroundImagePosition = positionOf(rectOf(backgroundImage));
    panelEdgesPosition = positionOf(rectOf(panelEdges));
    instructionTextPosition = positionOf(rectOf(instructionText));
    MinScroll = kNormalMinScroll;
    if (statsScreenGO.empty()) {
        statsScreenGO = kSheetStatsTemplate;
    }
}

void CharacterSheet::RealStart() {
    const Ref<MainGUI> gui = node()->getInParent<MainGUI>();
    agent = gui ? gui->agent : gc->playerAgent;
    statusEffects = agent ? agent->statusEffects : Ref<StatusEffects>();

    if (myStatsScreen) {
        destroy(myStatsScreen);
    }
    myStatsScreen = instantiate(statsScreenGO, {.parent = node()});
    // The copy draws on the sheet's canvas and takes no pointer of its own.
    if (const Ref<Canvas> own = myStatsScreen->get<Canvas>()) {
        destroy(own);
    }
    statsScreen = myStatsScreen->get<StatsScreen>();
    statsScreen->agent = agent;
    // The sheet's copy only watches the floor; the awards belong to the panel that ends it.
    statsScreen->dontGiveBonuses = true;
    myStatsScreen->setLocalScale({1, 1, 1});
    // It stands beside the sheet, on the side of the screen's middle: right of a sheet on the left, left of one on
    // the right. The phone's sheets all stand at the left of their seats' parts of the screen, so it stays right.
    // With three or four players the top middle of the screen holds the run timer, and the figures of every seat
    // stay right of their sheets, the right column's toward the screen's edge.
    if (const Ref<RectNode> copy = rectOf(myStatsScreen)) {
        const bool rightSeat = gui && isRightSeat(hudSeatOf(gui->node())) && !gc->phoneVersion && !gc->fourPlayerMode;
        copy->setPivot({rightSeat ? 1.0F : 0.0F, 0.5F});
        copy->setAnchoredPosition({rightSeat ? -kStatsCopyPosition.x : kStatsCopyPosition.x, kStatsCopyPosition.y});
    }

    const bool keyboard = agent && agent->controllerTypeSpecific == "Keyboard";
    if (instructionText) {
        instructionText->setActive(!keyboard);
        if (!keyboard) {
            if (instructionText1) {
                instructionText1->text = text("CharacterSheetInstr");
            }
            if (instructionTextImage1) {
                instructionTextImage1->sprite = gc->playerControl->buttonAnalogL;
                // Without a glyph for the stick, as on the phone, the hint stands alone rather than beside a blank.
                instructionTextImage1->setEnabled(instructionTextImage1->sprite != nullptr);
            }
        }
    }
    ScrollSpeed = kSheetScrollSpeed;
    if (gc->fourPlayerMode) {
        if (gc->arcadeMode) {
            myStatsScreen->setActive(false);
        }
        setSize(rectOf(backgroundImage), kFourPlayerFrame);
        setSize(rectOf(panelEdges), kFourPlayerFrame);
        setPlace(ContentRef, kFourPlayerTextPosition);
        MinScroll = kFourPlayerMinScroll;
        if (TransRef) {
            TransRef->setAnchoredPosition({TransRef->anchoredPosition().x, kFourPlayerBarY});
            TransRef->setSize({TransRef->width(), kFourPlayerBarHeight});
            for (const char* part : {"Background", "PanelEdges"}) {
                const Ref<RectNode> piece = rectOf(TransRef->node()->find(part));
                setPlace(piece, {});
                setSize(piece, kFourPlayerBarParts);
            }
        }
        setPlace(rectOf(backgroundImage), kFourPlayerFramePosition);
        setPlace(rectOf(panelEdges), kFourPlayerFramePosition);
        // Our four-player sheet keeps its whole frame, so the hint keeps its place at the frame's foot: moved as far
        // as a small frame would want, it would stand outside the sheet, at the screen's edge.
        setPlace(rectOf(instructionText), instructionTextPosition);
    } else {
        setSize(rectOf(backgroundImage), backgroundImageSize);
        setSize(rectOf(panelEdges), panelEdgesSize);
        setSize(rectTransform, rectTransformSize);
        setPlace(rectTransform, rectTransformPosition);
        setPlace(ContentRef, textPosition);
        setPlace(TransRef, transRefPosition);
        setSize(TransRef, transRefSize);
        setPlace(rectOf(backgroundImage), backgroundImagePosition);
        setPlace(rectOf(panelEdges), panelEdgesPosition);
        setPlace(rectOf(instructionText), instructionTextPosition);
        MinScroll = kNormalMinScroll;
    }
    if (gc->phoneVersion) {
        if (instructionText) {
            instructionText->setActive(false);
        }
        if (const Ref<Node> over = node()->find("OverImage")) {
            over->setActive(false);
        }
        if (scrollRect) {
            scrollRect->elastic = true;
        }
    }
}

void CharacterSheet::RealStartB() {
    const Ref<MainGUI> gui = node()->getInParent<MainGUI>();
    agent = gui ? gui->agent : gc->playerAgent;
    statusEffects = agent ? agent->statusEffects : Ref<StatusEffects>();
    if (statsScreen) {
        statsScreen->agent = agent;
    }
    ResetScrollBar();
}

void CharacterSheet::ResetScrollBar() {
    if (scrollBar) {
        scrollBar->setValue(1);
    }
}

void CharacterSheet::onUpdate() {
    if (Time::frameCount() % kRefreshFrames == 0 && canvas && canvas->enabled()) {
        UpdateStats();
    }
}

void CharacterSheet::UpdateStats() {
    if (!gc->gameEventsStarted || !agent || !charText) {
        return;
    }
    const Agent& me = *agent;
    const int n = me.isPlayer;
    const int level = gc->sessionData->skillLevel[n];
    const int points = gc->sessionData->skillPoints[n];
    const int threshold = me.skillPoints->findLevelThreshold(level);

    std::string body = "<b><color=yellow>- " + text("Stats") + " - </color></b>\n";
    body += (me.possessing ? text("ShapeShifter", "Agent") : me.agentRealName) + "\n";
    body += text("Level") + " " + std::to_string(level) + "\n";
    body += text("SkillPoints") + labelColon({.fullWidthInChinese = false}) + std::to_string(points) + "/" +
            std::to_string(threshold) + "\n\n";
    body += text("Endurance") + labelColon({.fullWidthInChinese = false}) + std::to_string(me.enduranceStatMod + 1) +
            "/4\n";
    body += attributeLine(me, "Speed", me.speedStatMod, {"RollerSkates", "RollerSkates2", "BigCollider"});
    body += attributeLine(me, "Strength", me.strengthStatMod, {"CantAttack", "AttacksOneDamage"});
    body += attributeLine(me, "Accuracy", me.accuracyStatMod, {"CantAttack", "AttacksOneDamage"});

    const StatusEffects& effects = *me.statusEffects;
    const Shared<InvItem>& ability = me.inventory->equippedSpecialAbility;
    const bool hasAbility = ability && !ability->invItemName.empty();
    if (effects.TraitList.size() > 0 || hasAbility) {
        if (effects.StatusEffectList.size() > 0) {
            body += heading("StatusEffects");
            for (const Shared<StatusEffect>& effect : effects.StatusEffectList) {
                body += entry(effect->statusEffectName, "StatusEffect");
            }
        }
        if (me.oma->superSpecialAbility() && me.agentName() != "Custom") {
            body += heading("SuperSpecialAbilityAllcaps");
            body += "<color=white>" + text("BQC_" + bigQuestOf(me.agentName()), "Unlock") + "</color>\n";
        }
        if (hasAbility) {
            body += heading("SpecialAbility");
            body += entry(ability->invItemName, "Item");
        }
        std::string extra;
        std::string starting;
        bool anyStarting = false;
        for (const Shared<Trait>& trait : effects.TraitList) {
            anyStarting = anyStarting || !trait->addedInGame;
            if (effects.hasStatusEffect(trait->traitName)) {
                continue;
            }
            (trait->addedInGame ? extra : starting) += entry(trait->traitName, "StatusEffect");
        }
        if (!extra.empty()) {
            body += heading("ExtraTraits") + extra;
        }
        if (!(me.possessing || me.transforming) || anyStarting) {
            body += heading("StartingTraits") + starting;
        }
    }
    charText->text = std::move(body);
}

void CharacterSheet::onWheel(const engine::PointerEvent& event) {
    OnScroll(event);
}

void CharacterSheet::OnScroll(const engine::PointerEvent& event) {
    DoScroll(event.wheel);
}

void CharacterSheet::DoScroll(float scrollDelta) {
    if (gc->phoneVersion) {
        start(ScrollByGamepad(ScrollSpeed * scrollDelta), "ScrollByGamepad");
        return;
    }
    if (!ContentRef || !TransRef || !scrollRect) {
        return;
    }
    MaxScroll = ContentRef->height() - TransRef->height();
    if (scrollDelta < 0 && scrollBar && scrollBar->value() <= 0) {
        return;
    }
    // The body's place counted from where it rests, `MinScroll`; it goes down as far as it is taller than the view.
    const float y = std::clamp(MinScroll + scrollRect->offset().y - ScrollSpeed * scrollDelta, MinScroll,
                               MinScroll + std::max(0.0F, MaxScroll));
    scrollRect->setOffset({scrollRect->offset().x, y - MinScroll});
}

Routine CharacterSheet::ScrollByGamepad(float distance) {
    scrollDistance = distance;
    const float room = (ContentRef ? ContentRef->height() : 0) - (rectTransform ? rectTransform->height() : 0);
    if (room < 1 || !scrollBar) {
        co_return;
    }
    if ((scrollBar->value() < kBarBottom && scrollDistance < 0) ||
        (scrollBar->value() > kBarTop && scrollDistance > 0)) {
        co_return;
    }
    value2move = scrollDistance / room;
    velocity = 0;
    value = 0;
    while (value < kSmoothDone) {
        const float step = Time::unscaledDeltaTime();
        value = engine::smoothDamp(value, 1, velocity, kSmoothTime, step);
        scrollBar->setValue(scrollBar->value() + step * velocity * value2move);
        co_await nextFrame();
    }
}

}  // namespace gorvanth
