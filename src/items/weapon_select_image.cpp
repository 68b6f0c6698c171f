// The strip of nine pictures that shows above a player who cycles weapons: it slides, fades toward its ends, shows
// counts, and in single-player play slows the game while it is open. Picture 0 runs the strip's timer and fade.
#include "items/weapon_select_image.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"

namespace gorvanth {

namespace {

constexpr float kSlotWidth = 80;
// The x of the end places, four slots of 80 from the middle; it has to change together with
// kSlotWidth.
constexpr float kWrapX = 320;
constexpr float kStripY = 0.8f;
// Serves both as the height of a picture that jumps to the other end, until its next update puts
// it back at kStripY, and as the base height of the strip above the agent.
constexpr float kJumpY = 1.48f;
constexpr float kSlowTime = 0.2f;
constexpr float kShowTime = 0.8f;
// The countdown uses scaled time, so at kSlowTime 0.16 lasts as long as 0.8 at full speed: 0.16 /
// 0.2 = 0.8.
constexpr float kShortShowTime = 0.16f;
// Compared with a sum of time scales, one added per update, so it counts full-speed updates and
// not seconds.
constexpr float kIdleAfter = 2;
constexpr int kPictures = 9;
// Equals 1 / kSpriteScaleStep, so a sprite scale of 1 adds nothing to the strip's height.
constexpr float kSpriteScaleBase = 0.625f;
constexpr float kSpriteScaleStep = 1.6f;

// The time scale belongs to the whole game, so slow motion is ruled out in these modes.
bool sharedScreen() {
    return gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
}

/// How fast the pictures fade with their distance from the middle, by the length of the weapon list.
float fadePerUnit(int weapons) {
    // The steps decide how many slots stay visible, 80 units apart. One weapon: the neighbour is
    // at 1 - 0.015 * 80 = -0.2, so only the middle shows. Up to three: 0.44 at 80, below zero at
    // 160. Up to five: 0.28 at 160, below zero at 240.
    if (weapons <= 1) {
        return 0.015f;
    }
    if (weapons <= 3) {
        return 0.007f;
    }
    if (weapons <= 5) {
        return 0.0045f;
    }
    // Seven slots show: 0.1 is left at 240 and -0.2 at 320. The end places are thus invisible for
    // every list length, which hides the jump from one end to the other.
    return 0.00375f;
}

}  // namespace

void buildWeaponSelection(Ref<Node> group) {
    group->getOrAdd<CanvasGroup>()->alpha = 0;
    const Ref<Node> box = group->addChild("WeaponSelectBox", {0, -kSlotWidth / 2, 0});
    box->addChild("Text")->add<Label>();
    for (int number = 1; number <= kPictures; ++number) {
        const float x = static_cast<float>(number - 4) * kSlotWidth;
        const Ref<Node> picture = group->addChild(fmt::format("WeaponSelectImage{}", number), {x, kStripY, 0});
        picture->add<Image>()->preserveAspect = true;
        picture->add<CanvasGroup>();
        // RealStart takes the label from child 0, so Text has to stay the first child.
        picture->addChild("Text")->add<Label>();
        picture->add<WeaponSelectImage>();
    }
}

void WeaponSelectImage::onCreate() {
    start(YieldUntilMultStart());
}

Routine WeaponSelectImage::YieldUntilMultStart() {
    // gc is tested first because it may not exist yet.
    while (!gc || !gc->gameEventsStarted) {
        co_await nextFrame();
    }
    RealStart();
}

// Stores the links that the update methods use; both return early until realStarted is set.
void WeaponSelectImage::RealStart() {
    realStarted = true;
    tr = node();
    go = node();
    image = get<Image>();
    gc->weaponSelectImageList.addOnce(this);
    if (node()->childCount() > 0) {
        myText = node()->childAt(0)->get<Label>();
    }
    canvasGroup = get<CanvasGroup>();
    parentTr = node()->parent();
    parentCanvasGroup = parentTr ? parentTr->get<CanvasGroup>() : nullptr;
    if (parentCanvasGroup) {
        parentCanvasGroup->alpha = 0;
    }
    const Ref<Node> grandparent = parentTr ? parentTr->parent() : nullptr;
    // Three levels above the picture: its group, the group's parent, then this node.
    worldSpaceGUIP = grandparent ? grandparent->parent() : nullptr;
    for (int number = 1; number <= kPictures; ++number) {
        // Names count from 1, weaponSelectNum from 0. A name that matches none keeps 0 and would
        // act as a second runner of the strip's timer.
        if (node()->name == fmt::format("WeaponSelectImage{}", number)) {
            weaponSelectNum = number - 1;
        }
    }
    curPos = weaponSelectNum == kPictures - 1 ? 5 : weaponSelectNum - 3;
}

float WeaponSelectImage::showTime() const {
    if (sharedScreen()) {
        return kShowTime;
    }
    return gc->sessionDataBig->slowMotionMenus ? kShortShowTime : kShowTime;
}

// Restarts the countdown on each move. Only picture 0 counts down, so a move must reach it as well
// for the strip to close.
void WeaponSelectImage::beginMove() {
    timeLeft = showTime();
    defaultTime = timeLeft;
    SlowTime();
    isActive = true;
}

void WeaponSelectImage::SelectUp() {
    beginMove();
    if (curPos == 4) {
        curPos = -4;
        // Without the jump, the slide in UpdateWeaponSelectImage would carry the picture across
        // the whole strip.
        node()->setLocalPosition({-kWrapX, kJumpY, 0});
    } else {
        curPos += 1;
    }
}

void WeaponSelectImage::SelectDown() {
    beginMove();
    if (curPos == -4) {
        curPos = 4;
        node()->setLocalPosition({kWrapX, kJumpY, 0});
    } else {
        curPos -= 1;
    }
}

void WeaponSelectImage::SlowTime() {
    if (!sharedScreen() && gc->sessionDataBig->slowMotionMenus) {
        gc->mainTimeScale = kSlowTime;
    }
}

void WeaponSelectImage::SpeedUpTime() {
    // Without an agent or a GUI nothing can hold the slow motion, so the speed returns at once, to
    // the selected scale and not to 1.
    const Ref<MainGUI> gui = agent ? agent->mainGUI : nullptr;
    if (!gui || gui->CanSpeedUpSpecialCase()) {
        gc->mainTimeScale = gc->selectedTimeScale;
    }
}

void WeaponSelectImage::SwitchImage() {
    if (image && item) {
        image->sprite = item->itemIcon;
    }
}

float WeaponSelectImage::GetCorrectXPos() const {
    return static_cast<float>(curPos) * kSlotWidth;
}

int WeaponSelectImage::CompareTo(Ref<WeaponSelectImage> other) const {
    return curPos < other->curPos ? -1 : (curPos > other->curPos ? 1 : 0);
}

void WeaponSelectImage::UpdateWeaponSelectImage() {
    if (!gc->gameEventsStarted || !realStarted || !agent) {
        return;
    }
    const bool hidden = parentCanvasGroup && parentCanvasGroup->alpha == 0;
    // A strip that is hidden and idle is skipped. A time scale of 0 also stops here, before the
    // division by it below.
    if ((hidden && !isActive && timeActive > kIdleAfter) || Time::timeScale() == 0) {
        return;
    }
    // Dividing by the time scale gives real time, so the slide keeps its pace in slow motion. At
    // 60 frames a second it covers a fifth of the remaining way, 80 to 64; the cap prevents
    // overshoot below 12 frames a second.
    const float factor = std::min(Time::deltaTime() / Time::timeScale() * 0.2f * 60, 1.0f);
    offsetX = lerp(node()->localPosition().x, GetCorrectXPos(), factor);
    node()->setLocalPosition({offsetX, kStripY, agent->node()->position().z});
    const int weapons = agent->inventory ? agent->inventory->weaponList.size() : 1;
    if (canvasGroup) {
        canvasGroup->alpha = 1 - fadePerUnit(weapons) * std::abs(node()->localPosition().x);
    }
    showCount();
    if (weaponSelectNum == 0) {
        runStrip();
    }
    timeActive += Time::timeScale();
}

void WeaponSelectImage::showCount() {
    if (!isActive || !item || !myText) {
        return;
    }
    if (item->noCountText) {
        myText->text.clear();
        return;
    }
    // Items that do not recharge show their plain count in white.
    if (item->rechargeAmount < 1) {
        myText->text = std::to_string(item->invItemCount);
        myText->color = Color::white();
        return;
    }
    myText->color = Color{1, 0, 0, 1};
    // Recharging items show one less than they hold, so 3 reads as 2, and a count of 1 shows
    // nothing. This test comes first, so with a rechargeAmount of 1 a count of 1 reads as 0.
    if (item->invItemCount == item->rechargeAmount) {
        myText->text = std::to_string(item->rechargeAmount - 1);
    } else if (item->invItemCount == 1) {
        myText->text.clear();
    } else {
        myText->text = std::to_string(item->invItemCount - 1);
    }
}

void WeaponSelectImage::runStrip() {
    if (timeLeft > 0) {
        // The agent's death ends the countdown at once.
        timeLeft = agent->dead() ? 0 : timeLeft - Time::deltaTime();
        if (timeLeft <= 0 && isActive) {
            // Cleared here so that SpeedUpTime runs once for each opening.
            isActive = false;
            SpeedUpTime();
        }
    }
    if (!parentCanvasGroup) {
        return;
    }
    // Real time in sixtieths of a second, so slow motion does not stretch the fade: four steps to
    // open, about seven to close.
    const float realStep = Time::unscaledDeltaTime() * 60;
    if (isActive) {
        parentCanvasGroup->alpha = std::min(parentCanvasGroup->alpha + 0.25f * realStep, 1.0f);
        return;
    }
    parentCanvasGroup->alpha -= 0.15f * realStep;
    if (parentCanvasGroup->alpha <= 0) {
        parentCanvasGroup->alpha = 0;
        // The other pictures stay active until the fade ends, which keeps their counts current
        // while visible; after that the idle test can skip them.
        for (const Ref<WeaponSelectImage>& picture : gc->weaponSelectImageList) {
            if (picture) {
                picture->isActive = false;
            }
        }
    }
}

void WeaponSelectImage::LateUpdateWeaponSelectImage() {
    // Picture 0 moves the shared parent, so the strip is placed once and not nine times.
    if (weaponSelectNum != 0 || !gc->gameEventsStarted || !realStarted || !gc->loadComplete || !agent || !parentTr) {
        return;
    }
    guarded("Error in LateUpdateWeaponSelectImage", [&] {
        const Vec3 at = agent->node()->position();
        const float spriteScale = agent->agentSpriteTransform ? agent->agentSpriteTransform->localScale().x : 1;
        // A sprite scale of 1 gives 1.48; a scale of 1.6 gives 1.48 + (1 - 0.625) = 1.855.
        const float raise = kJumpY + (spriteScale / kSpriteScaleStep - kSpriteScaleBase);
        parentTr->setPosition({at.x, at.y + raise, at.z});
    });
}

}  // namespace gorvanth
