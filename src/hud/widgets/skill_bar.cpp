/*
 * Shows a player's skill points as a scaled bar, a level number, a count and queued captions.
 * RealAwake finds the parts and the agent and must run before the rest, which uses them unchecked.
 * StartChange marks the bar as changing and starts the flash; UpdateStuff then eases the front bar
 * toward the fraction computed from the session data. Captions run on their own path: StartAnim
 * queues them, and the end of each animation comes back through SkillBarDynamicText to start the
 * next.
 */
#include "hud/widgets/skill_bar.h"

#include <fmt/format.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/widgets/non_clickable_gui.h"
#include "progression/skill_points.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr float kSlowMotionScale = 0.2F;
constexpr float kNear = 0.001F;
constexpr float kBarSpeed = 0.2F;
/// A level-up flashes this many more times after the first.
constexpr int kLevelUpFlashes = 15;

bool onRightSide(const Agent& agent) {
    return agent.isPlayer == 2 || agent.isPlayer == 4;
}

void setGroupAlpha(Ref<Node> node, float alpha) {
    node->getOrAdd<CanvasGroup>()->alpha = alpha;
}

}  // namespace

void SkillBar::RealAwake() {
    skillBarStaticImage = node()->findDeep("SkillBarStatic")->get<Image>();
    // The layout's colors are saved before anything turns the bars white, since SetBarNormal
    // restores from these copies.
    skillBarStaticColor = skillBarStaticImage->color;
    skillBarDynamic = node()->findDeep("SkillBarDynamic");
    skillBarDynamicImage = skillBarDynamic->get<Image>();
    skillBarDynamicColor = skillBarDynamicImage->color;
    dTr = skillBarDynamic;
    if (!skillText || !skillText2) {
        skillText = node()->findDeep("SkillBarText")->get<Label>();
    }
    skillBarLevelNum = node()->parent()->find("SkillBarLevelNum")->get<Label>();
    if (!skillBarDynamicText) {
        skillBarDynamicText = node()->find("SkillBarDynamicTextHolder/SkillBarDynamicText/Text")->get<Label>();
    }

    // The seat comes from the panel above; the alignment below and every later read of the session
    // data depend on it.
    agent = node()->getInParent<NonClickableGUI>()->agent;
    face = node()->childAt(0);
    agent->skillBar = Ref<SkillBar>(this);

    const GameResources& resources = *gc->gameResources;
    skillBarYellowSprite = resources.gui[50];
    skillBarOrangeSprite = resources.gui[1];
    skillBarRedSprite = resources.gui[49];
    dynamicTextHolder = node()->find("SkillBarDynamicTextHolder");
    animator = dynamicTextHolder->find("SkillBarDynamicText")->get<Animator>();

    // The layout already stands a right seat's caption left of its panel, so only its alignment turns here.
    if (onRightSide(*agent)) {
        skillBarDynamicText->align = engine::Align::TopRight;
    }
    // With four players the parts are hidden by alpha alone and their nodes stay active.
    const float shown = gc->fourPlayerMode ? 0 : 1;
    setGroupAlpha(node(), shown);
    setGroupAlpha(skillBarLevelNum->node(), shown);
    setGroupAlpha(skillText->node(), shown);
    // The panel that frames the bar is not left standing empty.
    if (const Ref<Node> area = node()->parent(); area && area->name == "SkillBarArea") {
        setGroupAlpha(area, shown);
    }

    SetSkillName();
    // Comes after the sprites are taken from the resources, because it puts them on the bars.
    SetBarNormal();
}

// Without skillText2 the new name reaches the screen only at the next UpdateSkillText, which
// writes it before the numbers.
void SkillBar::SetSkillName() {
    skillName = gc->nameDB->GetName("SkillPoints", "Interface") + labelColon();
    if (skillText2) {
        skillText2->text = skillName;
    }
}

void SkillBar::RealAwakeB() {
    agent->skillBar = Ref<SkillBar>(this);
}

void SkillBar::RealStart() {
    SetSkillBar();
    UpdateSkillText();
}

void SkillBar::RealStartB() {
    SetSkillBar();
    UpdateSkillText();
    UpdateStuff();
}

// Points are a running total, so the previous level's threshold is taken off first. With
// thresholds 100 and 300, 150 points give 50 / 200 = 0.25. The result is not clamped.
float SkillBar::Fraction() const {
    const SkillPoints& points = *agent->skillPoints;
    const int level = gc->sessionData->skillLevel[agent->isPlayer];
    const float below = static_cast<float>(points.findLevelThreshold(level - 1));
    const float above = static_cast<float>(points.findLevelThreshold(level));
    return (static_cast<float>(gc->sessionData->skillPoints[agent->isPlayer]) - below) / (above - below);
}

// Jumps to the fraction at once, unlike UpdateStuff, which eases toward it.
void SkillBar::SetSkillBar() {
    const Vec3 scale = dTr->localScale();
    dTr->setLocalScale({Fraction(), scale.y, scale.z});
}

// Writes totals, not progress within the level: the same 150 points read "150/300" while the bar
// stands at a quarter.
void SkillBar::UpdateSkillText() {
    const int level = gc->sessionData->skillLevel[agent->isPlayer];
    const int points = gc->sessionData->skillPoints[agent->isPlayer];
    const int threshold = agent->skillPoints->findLevelThreshold(level);
    skillText->text = fmt::format("{}{}/{}", skillText2 ? "" : skillName, points, threshold);
    skillBarLevelNum->text = fmt::format("{}", level);
}

void SkillBar::StartChange(bool newLevel) {
    // Set before the routine starts, so that the bar cannot move before the flashing; the end of a
    // level-up flash clears it.
    if (newLevel) {
        noChanges = true;
    }
    skillBarChanging = true;
    // On the controller, so that it finishes while the bar is hidden.
    gc->start(SkillBarFlash(newLevel), "SkillBarFlash");
}

// This and onFixedUpdate test the same limit in opposite ways, so at a given time scale just one
// of them moves the bar. Exactly 0.2 belongs here.
void SkillBar::UpdateSkillBar() {
    if (Time::timeScale() <= kSlowMotionScale) {
        UpdateStuff();
    }
}

void SkillBar::onFixedUpdate() {
    if (Time::timeScale() > kSlowMotionScale) {
        UpdateStuff();
    }
}

void SkillBar::UpdateStuff() {
    if (noChanges || !gc->gameEventsStarted || !skillBarChanging || !dTr) {
        return;
    }
    const float target = Fraction();
    Vec3 scale = dTr->localScale();
    // Covers a fifth of the remaining gap per step: from 0 toward 0.5 it goes 0.1, 0.18, 0.244. It
    // stops within 0.001 of the target without snapping to it.
    scale.x = lerp(scale.x, target, kBarSpeed);
    if (std::abs(scale.x - target) <= kNear) {
        skillBarChanging = false;
    }
    if (scale.x < 0) {
        scale.x = 0;
    }
    dTr->setLocalScale(scale);
}

// Removes the sprites as well as the colors, so SetBarNormal has to put both back.
void SkillBar::SetBarWhite() {
    for (const Ref<Image>& image : {skillBarStaticImage, skillBarDynamicImage}) {
        image->sprite = nullptr;
        image->color = Color::white();
    }
}

void SkillBar::SetBarNormal() {
    skillBarStaticImage->color = skillBarStaticColor;
    skillBarDynamicImage->color = skillBarDynamicColor;
    skillBarStaticImage->sprite = skillBarRedSprite;
    skillBarDynamicImage->sprite = skillBarYellowSprite;
}

Routine SkillBar::SkillBarFlash(bool newLevel) {
    // The controller runs this routine, so it can outlast the bar. The reference is tested after
    // every wait, before any member is touched.
    const Ref<SkillBar> bar(this);
    SetBarWhite();
    co_await nextFrame();
    if (!bar) {
        co_return;
    }
    SetBarNormal();
    if (!newLevel) {
        co_return;
    }
    // Each pass waits one frame in normal look and one in white. With the first flash, a level-up
    // makes 16 flashes over 31 waited frames.
    for (int flash = 0; flash < kLevelUpFlashes; ++flash) {
        co_await nextFrame();
        if (!bar) {
            co_return;
        }
        SetBarWhite();
        co_await nextFrame();
        if (!bar) {
            co_return;
        }
        SetBarNormal();
    }
    // skillBarChanging is still set from StartChange, so the held bar starts to move now.
    noChanges = false;
}

void SkillBar::StartAnim(int myPoints, std::string pointsType, Color myColor) {
    const std::string name = gc->nameDB->GetName(pointsType, "Interface");
    const std::string amount = myPoints >= 0 ? fmt::format(" +{}", myPoints) : fmt::format(" {}", myPoints);
    // Taken before the add: only a caption that finds the queue empty starts playing, and later
    // ones wait for TextAnimationEnded. Text and color are added together, so their positions
    // match.
    const bool wasEmpty = DynamicTextQueue.empty();
    DynamicTextQueue.add(name + "<size=77>" + amount + "</size>");
    ColorQueue.add(myColor);
    if (wasEmpty) {
        PlayCaption();
    }
}

// The head stays queued while it plays, which is how StartAnim knows that a caption is on screen.
void SkillBar::PlayCaption() {
    skillBarDynamicText->text = DynamicTextQueue[0];
    skillBarDynamicText->color = ColorQueue[0];
    animator->setEnabled(true);
    if (agent->isPlayer == 1 || agent->isPlayer == 3) {
        animator->play("SkillPoints", 0);
    } else if (onRightSide(*agent)) {
        animator->play("SkillPoints2", 0);
    }
}

// Drops the caption that has just played, then plays the next or switches the animator off.
void SkillBar::TextAnimationEnded() {
    if (!DynamicTextQueue.empty()) {
        DynamicTextQueue.removeAt(0);
    }
    if (!ColorQueue.empty()) {
        ColorQueue.removeAt(0);
    }
    if (DynamicTextQueue.empty()) {
        animator->setEnabled(false);
        skillBarDynamicText->text.clear();
        return;
    }
    PlayCaption();
}

// Blanks the label only; captions in the queue stay there and still play in turn.
void SkillBar::ClearDynamicText() {
    if (skillBarDynamicText) {
        skillBarDynamicText->text.clear();
    }
}

void SkillBarDynamicText::onCreate() {
    // The bar sits two levels up, above the text holder, matching the path that RealAwake
    // searches.
    skillBar = node()->parent()->parent()->get<SkillBar>();
    animator = get<Animator>();
    if (animator) {
        animator->setEnabled(false);
    }
}

void SkillBarDynamicText::onAnimationEvent(std::string_view event) {
    if (event == "EndText") {
        EndText();
    }
}

void SkillBarDynamicText::EndText() {
    skillBar->TextAnimationEnded();
}

}  // namespace gorvanth
