// The banners of a level's life: its start and its feeling, a mission done or failed, a cleared floor and an unlock.
// Each waits its turn for the screen; online, the missions', floor's and unlocks' news goes to the chat instead.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_notification_parts.h"
#include "hud/quests/quest_text.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// The wait between the screen coming free and the next banner, which a stopped game does without.
constexpr float kBetweenBanners = 0.2F;
/// A mission's banner comes sooner over an open panel.
constexpr float kOverAPanel = 0.04F;
// Turns that a banner takes at a busy screen before `waitForScreen` returns regardless.
constexpr int kAdmissionPasses = 3;
constexpr float kFeelingDelay = 0.5F;
/// The text holder stands this far below the middle; a mission's starts far to the left of it.
constexpr float kTextHolderY = -67;
constexpr Vec2 kMissionTextHolder{-4000, -42};
/// The inventory's selection box goes this far down while the floor is introduced.
constexpr float kSelectionBoxAway = 5000;
// Height of the single line that a tutorial's mission banner keeps, in the text holder's own
// space.
constexpr float kTutorialLineY = -100;

/// A pause rather than a freeze frame.
bool timeStopped() {
    // A freeze frame is ruled out while it lasts and also when it has just ended, so in both cases
    // callers still make their timed wait.
    return Time::timeScale() == 0 && gc->freezeFrame == kNoFreezeFrame && !gc->justEndedFreezeFrame;
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

std::string ellipsis() {
    return gc->chineseVersion ? "…" : "...";
}

std::string exclamation() {
    return gc->chineseVersion ? "！" : "!";
}

// Does nothing while no QuestText exists, so callers need no check of their own.
void refreshPhoneText() {
    if (QuestText::instance) {
        QuestText::instance->Init();
    }
}

// Indexed by `isPlayer - 1`, so callers check for 1 to 4 first. Each entry only opens a colour;
// whoever uses it must append the closing tag.
constexpr const char* kPlayerColors[] = {"<color=#00ffff>", "<color=#00ff00>", "<color=#ff00ff>", "<color=#ffa500>"};

bool sharedScreen() {
    return gc->coopMode || gc->fourPlayerMode;
}

/// The panel managers whose panels hold a mission's banner back: the first player's, and the others' by mode.
List<Ref<MainGUI>> watchedGuis(bool fourPlayerOnlyForOthers) {
    List<Ref<MainGUI>> guis;
    for (int number = 1; number <= 4; ++number) {
        // With false, two-player co-op watches panels 1 and 2, four-player mode without `coopMode`
        // watches panel 1 alone, and both flags together watch all four. With true,
        // `fourPlayerMode` alone is enough to watch all four, while plain co-op still gives 1 and
        // 2.
        const bool watched = number == 1 ||
                             (number == 2 && (fourPlayerOnlyForOthers ? sharedScreen() : gc->coopMode)) ||
                             (number >= 3 && gc->coopMode && gc->fourPlayerMode) ||
                             (number >= 3 && fourPlayerOnlyForOthers && gc->fourPlayerMode);
        // Managers that do not exist are left out, so the list holds no null entries and its users
        // may dereference them.
        if (const Ref<MainGUI> gui = watched ? gc->mainGUIOf(number) : Ref<MainGUI>()) {
            guis.add(gui);
        }
    }
    return guis;
}

/// The big-quest unlocks of the characters that share another's quest read as theirs.
std::string bigQuestName(std::string unlockName) {
    // Only these three names are mapped; every other name comes back unchanged, ready for lookup
    // among the unlocks.
    if (unlockName == "Cop2_BQ") {
        return "Cop_BQ";
    }
    if (unlockName == "Guard2_BQ") {
        return "Guard_BQ";
    }
    if (unlockName == "UpperCruster_BQ") {
        return "Hobo_BQ";
    }
    return unlockName;
}

// The members are filled by position in `unlockLines`, so their order matters: heading first, then
// name.
struct UnlockLines {
    std::string heading;
    std::string name;
};

/// The heading and the name of an unlock, without their punctuation; false for a kind that has no lines.
bool unlockLines(const std::string& unlockType, const std::string& unlockName, UnlockLines& lines) {
    const NameDB& names = *gc->nameDB;
    if (unlockType == "Agent") {
        lines = {interfaceText("CharacterUnlocked"), names.GetName(unlockName, "Agent")};
    } else if (unlockType == "Challenge") {
        lines = {interfaceText("ChallengeUnlocked"), names.GetName(unlockName, "Unlock")};
    } else if (unlockType == "Floor") {
        // A floor's name is an interface text whose key is the unlock's name with "Name" added,
        // unlike the other kinds, which look theirs up under "Agent" or "Unlock".
        lines = {interfaceText("FloorUnlocked"), interfaceText(unlockName + "Name")};
    } else if (unlockType == "BigQuest") {
        lines = {interfaceText("BigQuestCompleted"), names.GetName(bigQuestName(unlockName), "Unlock")};
    } else {
        // `lines` stays as the caller passed it, so the caller must look at the result before
        // using the texts.
        return false;
    }
    return true;
}

std::string playerTag(const Ref<Agent>& agent) {
    // Empty on a single screen, without an agent, or for a player number outside 1 to 4, which
    // also keeps the table index within 0 to 3. Player 2, for example, takes entry 1 and the text
    // "Player2" in brackets.
    if (!sharedScreen() || !agent || agent->isPlayer < 1 || agent->isPlayer > 4) {
        return "";
    }
    return std::string(kPlayerColors[agent->isPlayer - 1]) + " (" +
           interfaceText("Player" + std::to_string(agent->isPlayer)) + ") </color>";
}

/// Every banner but the level's start and feeling waits for the level to be introduced.
/// Online, a quest's end goes to the chat instead of a banner; a floor that it finished is announced all the same.
void endOnlineQuestBanner(QuestNotification& banner) {
    banner.showingSoon = false;
    refreshPhoneText();
    // The flag is set before the routine starts, so a second quest that ends on the same finished
    // floor does not announce it again.
    if (!banner.gameIsOver && gc->quests->floorComplete && !banner.showedFloorComplete && gc->levelType != "Tutorial") {
        banner.showedFloorComplete = true;
        gc->start(banner.FloorComplete(), "FloorComplete");
    }
}

/// Whether a quest's banner may show now; one that may not gives up its claim on the screen.
bool mayShowQuestBanner(QuestNotification& banner) {
    if (banner.CanDisplayNotification()) {
        return true;
    }
    // The waits before this call may have claimed the screen for a banner that will now play no
    // clip. With no clip end to clear `messageOnScreen`, later banners would go on waiting if it
    // stayed set.
    banner.messageOnScreen = false;
    banner.showingSoon = false;
    return false;
}

Routine waitForLevelStart(Ref<QuestNotification> banner) {
    // `AnimationCompleted` sets the flag when the introduction's clip ends. Banners asked for
    // earlier poll it here once a frame, and several may be released together.
    while (!banner->showedLevelStart) {
        co_await nextFrame();
    }
}

/// Claims a free screen, or takes up to three turns at it.
Routine waitForScreen(Ref<QuestNotification> banner) {
    if (!banner->messageOnScreen) {
        // The claim comes before the wait, so a banner that arrives during the 0.2 seconds finds
        // the screen taken and queues.
        banner->messageOnScreen = true;
        if (!timeStopped()) {
            co_await seconds(kBetweenBanners);
        }
        co_return;
    }
    // Several waiters can wake when one banner ends, so the flag is tested again after the pause.
    // Whoever finds it clear returns and its caller claims the screen; another that then finds it
    // set spends a turn and waits again. Unlike the branch above, this one does not set the flag,
    // and after the third pass it returns even if the screen is taken.
    for (int pass = 0; pass < kAdmissionPasses; ++pass) {
        while (banner->messageOnScreen) {
            co_await nextFrame();
        }
        if (!timeStopped()) {
            co_await seconds(kBetweenBanners);
        }
        if (!banner->messageOnScreen) {
            co_return;
        }
    }
}

/// A mission's banner lets an open sheet close and a panel finish its animation first.
Routine waitForPanels(Ref<QuestNotification> banner) {
    if (!banner->messageOnScreen) {
        banner->messageOnScreen = true;
        // On a free screen the wait is one frame if somebody has the quest sheet open, none if
        // time is stopped, 0.04 seconds over an open panel and 0.2 seconds otherwise. The sheet is
        // tested first, so it costs its frame even in a stopped game.
        if (gc->playerControl->SomeoneOpenedQuestSheet()) {
            co_await nextFrame();
        } else if (!timeStopped()) {
            const bool panelShowing =
                watchedGuis(false).any([](const Ref<MainGUI>& gui) { return gui->showingInterface; });
            co_await seconds(panelShowing ? kOverAPanel : kBetweenBanners);
        }
    } else {
        co_await waitForScreen(banner);
    }
    for (const Ref<MainGUI> gui : watchedGuis(true)) {
        // The loop below ends only at exactly zero, so a count that has dropped below it is raised
        // first; otherwise the banner would wait on a panel that is not moving.
        if (gui->interfaceAnimsPlaying < 0) {
            gui->interfaceAnimsPlaying = 0;
        }
        while (gui && gui->interfaceAnimsPlaying != 0) {
            co_await nextFrame();
        }
    }
}

}  // namespace

// Shows the floor's name and "Go" without stopping the game. It skips `waitForLevelStart`, because
// the end of its own clip is what sets `showedLevelStart` and lets the other banners through.
Routine QuestNotification::LevelStart() {
    if (messageOnScreen) {
        while (messageOnScreen) {
            co_await nextFrame();
        }
    }
    curAnim = "LevelStart";
    messageOnScreen = true;
    showBanner();
    showLines(true);
    myText->text = gc->floorName;
    myText2->text = interfaceText("Go");
    // Has to follow both texts and `showLines`, since it measures the lines that are active and
    // not empty. `showBanner` has already restored the full width, so a strip narrowed for an
    // earlier banner does not carry over.
    fitStripToLines();
    placeTextHolder(0, kTextHolderY);
    setShown(blocker, false);
    animator->play("LevelStart", 0);
    gc->audioHandler->Play(gc->playerAgent, "LevelIntro");
    refreshPhoneText();
    if (const Ref<InvInterface> inventory = gc->mainGUI->invInterface) {
        if (inventory->selectionBoxMainCanvas) {
            inventory->selectionBoxMainCanvas->setEnabled(false);
        }
        if (const Ref<Node> box = inventory->selectionBoxMainTr) {
            box->setLocalPosition(box->localPosition() - Vec3{0, kSelectionBoxAway, 0});
        }
    }
    const std::string& firstLine = myText->text;
    // The texts of the first floor in Chinese, and its name in the language played.
    const bool firstFloor = firstLine.find("贫民区①层") != std::string::npos ||
                            firstLine.find("新手关卡") != std::string::npos || firstLine == gc->DistrictFloorName(1, 1);
    // The preference is written on the first pass, whether or not a touch panel was there to show,
    // so the tips are offered once and later first floors skip this block.
    if (!gc->multiplayerMode && firstFloor && prefs::getInt("operationTips", 0) == 0) {
        if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
            if (touch->customButtonPanel) {
                touch->customButtonPanel->setActive(true);
            }
        }
        prefs::setInt("operationTips", 1);
    }
}

Routine QuestNotification::LevelFeeling() {
    // Claims the screen before the half-second delay. `AnimationCompleted` has just cleared the
    // flag and released the banners waiting for the introduction, and this makes them queue behind
    // the feeling.
    messageOnScreen = true;
    // Tells `AnimationCompleted` that this clip belongs to the feeling: it then starts the level's
    // feeling and leaves out the speed and sound restoring that follows a stopping banner.
    showingLevelFeeling = true;
    co_await seconds(kFeelingDelay);
    showBanner();
    showLines(true);
    // The feeling's name goes between the prefix and the line number: "LevelFeeling", then the
    // name, then 1 or 2.
    const std::string key = "LevelFeeling" + gc->levelFeeling;
    myText->text = gc->nameDB->GetName(key + "1", "Description");
    myText2->text = gc->nameDB->GetName(key + "2", "Description");
    fitStripToLines();
    placeTextHolder(textHolder ? textHolder->localPosition().x : 0, kTextHolderY);
    setShown(blocker, false);
    animator->play("LevelFeeling", 0);
    gc->audioHandler->Play(gc->playerAgent, "LevelWarning");
}

Routine QuestNotification::MissionComplete(Shared<InvItem> reward1, Shared<InvItem> /*reward2*/,
                                           Ref<Agent> completedAgent, Shared<Quest> myQuest) {
    showingSoon = true;
    refreshPhoneText();
    if (gc->multiplayerMode) {
        // Online nothing is drawn and the screen is not claimed, so this branch leaves before any
        // of the waits and only `showingSoon` has to be cleared.
        co_await nextFrame();
        if (!gameIsOver && completedAgent) {
            // A banner for a mission that this peer does not know names none.
            completedAgent->objectMult->SendChatAnnouncement("CompletedQuest", myQuest ? myQuest->questType : "",
                                                             reward1 ? reward1->invItemName : "",
                                                             reward1 ? reward1->invItemCount : 0);
            gc->audioHandler->Play(completedAgent, "QuestComplete");
        }
        endOnlineQuestBanner(*this);
        co_return;
    }
    // The introduction is awaited first and the panels second, so that the claim on the screen is
    // not held while the introduction itself needs it.
    co_await waitForLevelStart(Ref<QuestNotification>(this));
    co_await waitForPanels(Ref<QuestNotification>(this));
    if (!mayShowQuestBanner(*this)) {
        co_return;
    }
    curAnim = "MissionComplete";
    // Set again because a banner that queued in `waitForScreen` comes back without having claimed
    // the screen.
    messageOnScreen = true;
    gc->mainGUI->HideExtraInfoAndMinimap();
    showBanner();
    showLines(false);
    myText->text = interfaceText("MissionComplete");
    placeTextHolder(kMissionTextHolder.x, kMissionTextHolder.y);
    // The mission's banner makes the strip fully transparent, which is why it does not fit the
    // strip to its line.
    if (backgroundImage) {
        backgroundImage->color = Color(0, 0, 0, 0);
    }
    rewardText->text = interfaceText("Reward");
    // These must come after `showLines`, which hides the whole reward block.
    setShown(rewardText, true);
    setShown(rewardItemText, true);
    if (reward1) {
        itemImage->sprite = reward1->itemIcon;
        std::string name = reward1->invItemRealName;
        // The count is added from two upwards, so three of an item read as its name and "(3)"
        // while one reads as the bare name. Armour, head armour and melee weapons show no count,
        // whatever `invItemCount` holds.
        if (reward1->invItemCount >= 2 && !reward1->isArmor && !reward1->isArmorHead &&
            reward1->itemType != "WeaponMelee") {
            name += " (" + std::to_string(reward1->invItemCount) + ")";
        }
        rewardItemText->text = name;
    }
    // An icon without a picture would be a bare square.
    setShown(itemImage, itemImage->sprite != nullptr);
    if (sharedScreen()) {
        setShown(rewardPlayerIdentifier, true);
        if (completedAgent && completedAgent->isPlayer >= 1 && completedAgent->isPlayer <= 4) {
            const int number = completedAgent->isPlayer;
            rewardPlayerIdentifier->text =
                std::string(kPlayerColors[number - 1]) + interfaceText("Player" + std::to_string(number)) + "</color>";
        }
    }
    // Comes after the reward block is filled, to hide it again and leave one line.
    // `AnimationCompleted` does not call `ResetElements` in the tutorial unless the level is
    // changing, so the line keeps this height after the clip.
    if (gc->levelType == "Tutorial") {
        const Vec3 place = myText->node()->localPosition();
        myText->node()->setLocalPosition({place.x, kTutorialLineY, 0});
        setShown(myText2, false);
        setShown(rewardText, false);
        setShown(itemImage, false);
        setShown(rewardItemText, false);
        setShown(itemCountText, false);
        rewardItemText->text.clear();
    }
    // The game stops only now, after the waits and the layout, and `AnimationCompleted` undoes it
    // when the clip ends.
    stopTheGame();
    gc->audioHandler->Play(completedAgent ? completedAgent : gc->playerAgent, "QuestComplete");
    // Failed missions and unlocks play this same clip, so code that must tell them apart reads
    // `curAnim` instead.
    animator->play("MissionComplete1", 0);
    showingSoon = false;
    refreshPhoneText();
}

Routine QuestNotification::MissionFailed(std::string failureReason, Shared<Quest> myQuest) {
    showingSoon = true;
    if (gc->multiplayerMode) {
        co_await nextFrame();
        if (!gameIsOver && gc->playerAgent) {
            // Chat gets the reason as the bare key, whereas the banner below looks the same key up
            // among the interface texts.
            gc->playerAgent->objectMult->SendChatAnnouncement("FailedQuest", myQuest ? myQuest->questType : "",
                                                              failureReason);
        }
        endOnlineQuestBanner(*this);
        co_return;
    }
    co_await waitForLevelStart(Ref<QuestNotification>(this));
    co_await waitForScreen(Ref<QuestNotification>(this));
    if (!mayShowQuestBanner(*this)) {
        co_return;
    }
    curAnim = "MissionFailed";
    messageOnScreen = true;
    gc->mainGUI->HideExtraInfoAndMinimap();
    showBanner();
    showLines(true);
    myText->text = interfaceText("MissionFailed");
    myText2->text = interfaceText(failureReason);
    // Keeps the holder's x, which `hideBanner` set to 0, so this banner stands in the middle
    // instead of starting at -4000 like a completed mission's.
    placeTextHolder(textHolder->localPosition().x, kTextHolderY);
    stopTheGame();
    animator->play("MissionComplete1", 0);
    showingSoon = false;
    refreshPhoneText();
}

Routine QuestNotification::FloorComplete() {
    if (gc->multiplayerMode) {
        co_await nextFrame();
        if (!gameIsOver && gc->playerAgent) {
            gc->playerAgent->objectMult->SendChatAnnouncement("AllQuestsComplete", "", "");
        }
        // Nothing is released here, because the online path claimed neither the screen nor
        // `showingSoon`.
        co_return;
    }
    co_await waitForLevelStart(Ref<QuestNotification>(this));
    co_await waitForScreen(Ref<QuestNotification>(this));
    // Tested after the waits, since the players may have died or the level begun to change
    // meanwhile. Only the claim is given up: this banner does not set `showingSoon`, so
    // `mayShowQuestBanner` is not used.
    if (!CanDisplayNotification()) {
        messageOnScreen = false;
        co_return;
    }
    curAnim = "FloorComplete";
    messageOnScreen = true;
    gc->mainGUI->HideExtraInfoAndMinimap();
    showBanner();
    showLines(true);
    myText->text = interfaceText("FloorClear");
    myText2->text = interfaceText("ElevatorOpen");
    placeTextHolder(textHolder->localPosition().x, kTextHolderY);
    stopTheGame();
    gc->audioHandler->Play(gc->playerAgent, "FloorClear");
    animator->play("MissionComplete2", 0);
}

Routine QuestNotification::Unlock(std::string unlockType, std::string unlockName, Ref<Agent> myAgent) {
    showingSoon = true;
    UnlockLines lines;
    const bool hasLines = unlockLines(unlockType, unlockName, lines);
    // The congratulation belongs to a big quest only, and `showedBigQuestCompleteMessage` limits
    // it to the first.
    const bool congratulate = unlockType == "BigQuest" && !showedBigQuestCompleteMessage;
    if (gc->multiplayerMode) {
        co_await nextFrame();
        std::string message;
        // The Chinese sentence for a character or challenge holds an "[unlock]" placeholder that
        // the name replaces; other kinds use the heading and quoted name.
        if (gc->chineseVersion && (unlockType == "Agent" || unlockType == "Challenge")) {
            message = replaceAll(interfaceText(unlockType == "Agent" ? "CharacterUnlocked_cn" : "ChallengeUnlocked_cn"),
                                 "[unlock]", lines.name);
        } else if (hasLines) {
            message = "<color=yellow>" + lines.heading + "</color><color=white> \"" + lines.name + "\"</color>";
        }
        if (gc->playerAgent) {
            gc->playerAgent->objectMult->ShowChatMessagePersonal(message);
        }
        // A big quest has its own fanfare with the congratulation, and none once that has been shown.
        if (unlockType != "BigQuest") {
            gc->audioHandler->Play(gc->playerAgent, "BigUnlock");
        } else if (congratulate) {
            // Online there is no clip whose end could open the message, so it is opened here and
            // marked as shown at once.
            showingWinMessage = true;
            showingBigQuestCompleteMessage = true;
            const bool custom = gc->playerAgent && gc->playerAgent->agentName() == "Custom";
            const NameDB& names = *gc->nameDB;
            std::string text = names.GetName("CompletedBigQuest", "Dialogue") + "\n\n";
            if (!custom) {
                text += names.GetName("CompletedBigQuest2", "Dialogue") + "\n\n";
            }
            gc->mainGUI->ShowBigMessage(text + names.GetName("CompletedBigQuest3", "Dialogue"), "", "", {});
            showedBigQuestCompleteMessage = true;
            gc->audioHandler->Play(gc->playerAgent, "QuestCompleteBig");
        }
        showingSoon = false;
        co_return;
    }
    co_await waitForLevelStart(Ref<QuestNotification>(this));
    co_await waitForScreen(Ref<QuestNotification>(this));
    // Offline only the flags are set. `AnimationCompleted` sees them when this banner's clip ends,
    // opens the big message then and marks it as shown.
    if (congratulate) {
        showingWinMessage = true;
        showingBigQuestCompleteMessage = true;
    }
    curAnim = "Unlock";
    messageOnScreen = true;
    gc->mainGUI->HideExtraInfoAndMinimap();
    showBanner();
    showLines(true);
    if (hasLines) {
        // The player's tag appears only for a big quest, and `playerTag` leaves it empty unless
        // players share the screen.
        const std::string tag = unlockType == "BigQuest" ? playerTag(myAgent) : "";
        myText->text = tag + lines.heading + ellipsis();
        myText2->text = lines.name + exclamation();
    }
    placeTextHolder(textHolder->localPosition().x, kTextHolderY);
    stopTheGame();
    gc->audioHandler->Play(gc->playerAgent, unlockType == "BigQuest" ? "QuestCompleteBig" : "BigUnlock");
    animator->play("MissionComplete1", 0);
    // Cleared once the banner is up; from here `messageOnScreen` alone holds the others back.
    showingSoon = false;
}

}  // namespace gorvanth
