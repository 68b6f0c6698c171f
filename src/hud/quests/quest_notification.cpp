// The banner's life: finding its parts, showing and hiding it, ending a banner, skipping it and fading it out.
#include "hud/quests/quest_notification.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification_parts.h"
#include "input/player_control.h"
#include "level/level_feelings.h"
#include "menus/menu_gui.h"
#include "net/room_server.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "tutorial/tutorial.h"

namespace gorvanth {
namespace {

/// The slow motion of a game whose panels slow it rather than stop it.
constexpr float kSlowMotion = 0.2F;
/// A skipped banner fades out at a fifth of its alpha each sixtieth of a second of real time, in a twelfth of a
/// second.
constexpr float kFadeRate = 0.2F * 60;
/// On the phone the sticks and the round buttons stand at the ends of the strip, so its two lines keep to the middle
/// between them, in canvas units, and shrink to fit there.
constexpr float kPhoneLineWidth = 860;
/// The strip of a banner that stands still reaches this far beyond its widest line on either side.
constexpr float kStripMargin = 120;

template <class T>
Ref<T> partAt(const Ref<Node>& parent, std::string_view path) {
    const Ref<Node> node = parent ? parent->find(path) : Ref<Node>();
    return node ? node->get<T>() : Ref<T>();
}

template <class T>
Vec3 placeOf(const Ref<T>& part) {
    return part ? part->node()->localPosition() : Vec3();
}

template <class T>
void putBack(const Ref<T>& part, Vec3 place) {
    if (part) {
        part->node()->setLocalPosition(place);
    }
}

void keepBetweenTouchControls(const Ref<Label>& line) {
    if (!line || !gc->phoneVersion || !line->rectNode()) {
        return;
    }
    line->rectNode()->setWidth(kPhoneLineWidth);
    line->wraps = false;
    line->bestFit = true;
}

bool tutorialLevel() {
    return gc->levelType == "Tutorial";
}

/// Every mission is done, the floor's banner is still to come, and this is the tutorial's no more.
bool floorClearDue(const QuestNotification& banner) {
    return gc->quests->floorComplete && !banner.showedFloorComplete && !tutorialLevel();
}

/// The speed that the game goes back to when a stopping banner ends.
float speedAfterBanner() {
    const Ref<MainGUI> gui = gc->mainGUI;
    if (gui && gui->CanSpeedUpSpecialCase()) {
        return gc->menuGUI && gc->menuGUI->onMenuReal ? 0 : gc->selectedTimeScale;
    }
    if (gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode || !gc->sessionDataBig->slowMotionMenus ||
        gc->finishedLevel) {
        return gc->selectedTimeScale;
    }
    return kSlowMotion;
}

/// The short form leaves out the line about the character's story, which a custom character has not got.
std::string bigQuestCongratulation() {
    const NameDB& names = *gc->nameDB;
    bool shortForm = false;
    if (gc->coopMode || gc->fourPlayerMode) {
        bool anyFinished = false;
        bool allCustom = true;
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player->localPlayer && player->finishedBigQuestRun) {
                anyFinished = true;
                allCustom = allCustom && player->agentName() == "Custom";
            }
        }
        shortForm = anyFinished && allCustom;
    } else {
        shortForm = gc->playerAgent && gc->playerAgent->agentName() == "Custom";
    }
    std::string text = names.GetName("CompletedBigQuest", "Dialogue") + "\n\n";
    if (!shortForm) {
        text += names.GetName("CompletedBigQuest2", "Dialogue") + "\n\n";
    }
    return text + names.GetName("CompletedBigQuest3", "Dialogue");
}

}  // namespace

void QuestNotificationTextHolder::onCreate() {
    const Ref<Node> parent = node()->parent();
    questNotification = parent ? parent->get<QuestNotification>() : Ref<QuestNotification>();
}

void QuestNotificationTextHolder::AnimationCompleted() {
    if (questNotification) {
        questNotification->messageOnScreen = false;
    }
}

void QuestNotification::onCreate() {
    tr = node();
    textHolder = node()->find("QuestNotificationTextHolder");
    background = node()->find("QuestNotificationBackground");
    backgroundImage = background ? background->get<Image>() : Ref<Image>();
    if (const Ref<RectNode> strip = background ? background->get<RectNode>() : Ref<RectNode>()) {
        backgroundWidth = strip->size().x;
    }
    myText = partAt<Label>(textHolder, "QuestNotificationText");
    myText2 = partAt<Label>(textHolder, "QuestNotificationText2");
    animator = get<Animator>();
    itemImage = partAt<Image>(textHolder, "QuestNotificationRewardImage");
    rewardText = partAt<Label>(textHolder, "QuestNotificationRewardText");
    rewardItemText = partAt<Label>(textHolder, "QuestNotificationRewardItemText");
    rewardPlayerIdentifier = partAt<Label>(textHolder, "QuestNotificationRewardPlayerIdentifier");
    itemCountText = partAt<Label>(textHolder, "QuestNotificationRewardCount");
    extraText = partAt<Label>(textHolder, "QuestNotificationExtraText");
    extraTextGamepad = textHolder ? textHolder->find("QuestNotificationExtraTextGamepad") : Ref<Node>();
    extraTextGamepad1 = partAt<Label>(extraTextGamepad, "Text1");
    extraTextGamepad2 = partAt<Label>(extraTextGamepad, "Text2");
    extraTextGamepadImage1 = partAt<Image>(extraTextGamepad, "Image1");
    extraTextGamepadImage2 = partAt<Image>(extraTextGamepad, "Image2");
    blocker = node()->find("Blocker");
    canvasGroup = get<CanvasGroup>();

    myTextPosition = placeOf(myText);
    myText2Position = placeOf(myText2);
    itemImagePosition = placeOf(itemImage);
    itemCountTextPosition = placeOf(itemCountText);
    rewardTextPosition = placeOf(rewardText);
    rewardItemTextPosition = placeOf(rewardItemText);
    rewardPlayerIdentifierPosition = placeOf(rewardPlayerIdentifier);
    extraTextPosition = placeOf(extraText);
    extraTextGamepad1Position = placeOf(extraTextGamepad1);
    extraTextGamepad2Position = placeOf(extraTextGamepad2);
    extraTextGamepadImage1Position = placeOf(extraTextGamepadImage1);
    extraTextGamepadImage2Position = placeOf(extraTextGamepadImage2);
    setContinues = kContinuesUnknown;
    hideBanner();
}

void QuestNotification::showBanner() {
    if (const Ref<RectNode> strip = background ? background->get<RectNode>() : Ref<RectNode>()) {
        strip->setSize({backgroundWidth, strip->size().y});
    }
    setEnabled(true);
    if (const Ref<Canvas> canvas = get<Canvas>()) {
        canvas->setEnabled(true);
    }
    if (canvasGroup) {
        canvasGroup->alpha = 1;
    }
}

void QuestNotification::hideBanner() {
    if (const Ref<Canvas> canvas = get<Canvas>()) {
        canvas->setEnabled(false);
    }
    // A clip that goes on behind a hidden banner would end it a second time.
    if (animator && animator->hasState("Hidden")) {
        animator->play("Hidden");
    }
    // Between banners the text stands in the middle; a mission's banner starts it far to the left of there.
    if (textHolder) {
        const Vec3 place = textHolder->localPosition();
        textHolder->setLocalPosition({0, place.y, place.z});
    }
    setShown(blocker, false);
    setEnabled(false);
}

void QuestNotification::fitStripToLines() {
    const Ref<RectNode> strip = background ? background->get<RectNode>() : Ref<RectNode>();
    if (!strip) {
        return;
    }
    float widest = 0;
    for (const Ref<Label>& line : {myText, myText2}) {
        if (line && line->node()->activeSelf() && !line->text.empty()) {
            // A line that shrinks to fit its box is no wider than that.
            const float width = std::min(line->preferredWidth(), line->rectNode()->size().x);
            widest = std::max(widest, width * line->node()->localScale().x);
        }
    }
    strip->setSize({std::min(backgroundWidth, widest + 2 * kStripMargin), strip->size().y});
}

void QuestNotification::showLines(bool secondLine) {
    keepBetweenTouchControls(myText);
    keepBetweenTouchControls(myText2);
    setShown(myText, true);
    setShown(myText2, secondLine);
    setShown(rewardText, false);
    setShown(itemImage, false);
    setShown(itemCountText, false);
    setShown(rewardItemText, false);
    setShown(rewardPlayerIdentifier, false);
    setShown(extraText, false);
    if (extraTextGamepad) {
        extraTextGamepad->setActive(false);
    }
}

void QuestNotification::stopTheGame() {
    setShown(blocker, true);
    gc->audioHandler->PauseAllSounds();
    if (!gc->multiplayerMode) {
        gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
        gc->SetTimeScaleZero();
    }
}

void QuestNotification::placeTextHolder(float x, float y) {
    if (textHolder) {
        const Vec3 place = textHolder->localPosition();
        textHolder->setLocalPosition({x, y, place.z});
    }
}

bool QuestNotification::CanDisplayNotification() const {
    if (gameIsOver || !gc->loadComplete || gc->levelTransitioning) {
        return false;
    }
    if (gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode) {
        // A room server's own player hides out of play: it is alive, but nobody plays it.
        return gc->playerAgentList.any([](Ref<Agent> player) {
            return !player->ghost && (!player->dead() || player->fakeDead || player->resurrect) &&
                   !RoomServer::IsServerPlayer(*player);
        });
    }
    const Ref<Agent> player = gc->playerAgent;
    if (!player) {
        return false;
    }
    if (player->dead()) {
        return player->fakeDead || player->resurrect;
    }
    return true;
}

void QuestNotification::AnimationCompleted() {
    if (gc->levelTransitioning) {
        ResetElements();
        hideBanner();
        return;
    }
    canStopAnim = false;
    if (!tutorialLevel()) {
        ResetElements();
    }
    // Not at the end of the floor's introduction: the floor-clear banner waits for that, which would never come.
    const bool introducing = !showedLevelStart && !tutorialLevel();
    if (floorClearDue(*this) && gc->serverPlayer && !introducing) {
        messageOnScreen = false;
        showedFloorComplete = true;
        showBanner();
        gc->start(FloorComplete(), "FloorComplete");
        return;
    }
    if (introducing) {
        showedLevelStart = true;
        messageOnScreen = false;
        if (!gc->levelFeeling.empty()) {
            start(LevelFeeling(), "LevelFeeling");
            return;
        }
        setShown(blocker, false);
        if (!fadingOut) {
            hideBanner();
        }
        return;
    }
    messageOnScreen = false;
    if (!gc->finishedLevel) {
        gc->playerControl->SetCantPressGameplayButtons("All", 0, 0);
    }
    if (Time::timeScale() == 0 && !showingLevelFeeling) {
        gc->mainTimeScale = speedAfterBanner();
        gc->audioHandler->UnPauseAllSounds();
    }
    setShown(blocker, false);
    const std::string endedAnim = curAnim;
    if (!fadingOut) {
        hideBanner();
    }
    if (tutorialLevel() && gc->tutorial) {
        gc->tutorial->CompleteMission();
    }
    if (showingLevelFeeling) {
        gc->levelFeelingsScript->startFeeling = true;
        showingLevelFeeling = false;
    }
    if (Time::timeScale() == 0) {
        Time::setTimeScale(gc->selectedTimeScale);
        gc->freezeFrame = kNoFreezeFrame;
    }
    if (showingBigQuestCompleteMessage && !showedBigQuestCompleteMessage) {
        gc->mainGUI->ShowBigMessage(bigQuestCongratulation(), "", "", {});
        showedBigQuestCompleteMessage = true;
    }
    if (gc->consoleVersion && endedAnim == "Unlock" && !gc->finishedLevel) {
        gc->unlocks->SaveUnlockData();
    }
}

void QuestNotification::SetCanStopAnim() {
    canStopAnim = true;
}

void QuestNotification::ResetElements() {
    putBack(myText, myTextPosition);
    putBack(myText2, myText2Position);
    putBack(itemImage, itemImagePosition);
    putBack(itemCountText, itemCountTextPosition);
    putBack(rewardText, rewardTextPosition);
    putBack(rewardItemText, rewardItemTextPosition);
    putBack(rewardPlayerIdentifier, rewardPlayerIdentifierPosition);
    putBack(extraText, extraTextPosition);
    putBack(extraTextGamepad1, extraTextGamepad1Position);
    putBack(extraTextGamepad2, extraTextGamepad2Position);
    putBack(extraTextGamepadImage1, extraTextGamepadImage1Position);
    putBack(extraTextGamepadImage2, extraTextGamepadImage2Position);
}

Routine QuestNotification::FadeOut() {
    fadingOut = true;
    while (canvasGroup && canvasGroup->alpha > 0 && fadingOut) {
        const float scale = Time::timeScale();
        if (scale > 0) {
            canvasGroup->alpha -= kFadeRate * Time::deltaTime() / scale;
        }
        co_await nextFrame();
    }
    if (!messageOnScreen) {
        hideBanner();
    }
    if (canvasGroup) {
        canvasGroup->alpha = 1;
    }
    fadingOut = false;
}

void QuestNotification::onAnimationEvent(std::string_view event) {
    if (event == "SetCanStopAnim") {
        SetCanStopAnim();
    } else if (event == "TextHolderAnimationCompleted") {
        if (const Ref<QuestNotificationTextHolder> holder =
                textHolder ? textHolder->get<QuestNotificationTextHolder>() : Ref<QuestNotificationTextHolder>()) {
            holder->AnimationCompleted();
        }
    } else if (event == "AnimationCompleted") {
        AnimationCompleted();
    } else if (event == "DeathAnimationCompleted") {
        DeathAnimationCompleted();
    }
}

}  // namespace gorvanth
