// The end of the run: the game's state is closed, a continue is used or the saved run is given up, and the banner
// shows the death (or, after a win, the congratulation and the end of the game) with the keys that lead on.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_notification_parts.h"
#include "hud/widgets/clock.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "platform/alien_fx.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

constexpr int kFreshContinues = 3;
constexpr float kFirstWait = 1;
constexpr float kPerUnlock = 0.3F;
constexpr int kAdmissionPasses = 3;
constexpr float kBetweenBanners = 0.2F;
constexpr float kTextHolderY = -67;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

bool timeStopped() {
    return Time::timeScale() == 0 && gc->freezeFrame == kNoFreezeFrame && !gc->justEndedFreezeFrame;
}

void giveUpSavedRun() {
    if (gc->consoleVersion) {
        gc->loadLevel->mustInvalidateSave = true;
    } else {
        gc->saveGame->Invalidate(gc->multiplayerMode);
    }
}

/// Ends what runs with the game: the level's panel, the music, the ghosts.
void closeTheRun() {
    gc->mainGUI->doingInitialCharacterSelect = false;
    gc->sessionData->charactersExceed = false;
    if (gc->worldSpaceGUI) {
        gc->worldSpaceGUI->DestroyStartingInfo();
    }
    gc->SetDailyRunText();
    gc->audioHandler->MusicStop();
    gc->alienFX->Death();
    if (gc->multiplayerMode && gc->serverPlayer && gc->networkManagerB) {
        List<std::string>& current = gc->networkManagerB->currentCharacter;
        const List<std::string>& next = gc->networkManagerB->nextCharacter;
        for (int index = 0; index < current.size() && index < next.size(); ++index) {
            current[index] = next[index];
        }
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        player->statusEffects->RemoveStatusEffect("Ghost", {.showText = false});
        gc->deadAgentList.add(player);
    }
}

struct Hints {
    bool daily;
    bool arcade;
    bool editor;
    bool host;
    bool campaign;
    int continues;

    std::string continueLine() const { return interfaceText("Continue") + " x" + std::to_string(continues); }

    std::string keyboard() const {
        if (daily) {
            return "E - " + interfaceText("TryAgain") + "\nQ - " + interfaceText("Menu");
        }
        if (arcade) {
            return "\nE - " + interfaceText("QuickRestart");
        }
        if (editor) {
            return "E - " + interfaceText("TryAgain") + "\nQ - " + interfaceText("Editor");
        }
        if (continues > 0) {
            if (host) {
                return "E - " + continueLine() + "\nQ - " + interfaceText(campaign ? "Menu" : "HomeBase");
            }
            return continueLine() + "\n" + interfaceText("WaitingForHost");
        }
        if (campaign) {
            return "E - " + interfaceText(gc->usingCustomCampaignCharacters ? "TryAgain" : "QuickRestart") + "\nQ - " +
                   interfaceText("Menu");
        }
        if (host) {
            return "E - " + interfaceText("QuickRestart") + "\nQ - " + interfaceText("HomeBase");
        }
        return "E - " + interfaceText("QuickRestart");
    }
};

void showPadHints(QuestNotification& banner, const Hints& hints) {
    PlayerControl& control = *gc->playerControl;
    setShown(banner.extraText, false);
    if (banner.extraTextGamepad) {
        banner.extraTextGamepad->setActive(true);
    }
    Image& glyph1 = *banner.extraTextGamepadImage1;
    Image& glyph2 = *banner.extraTextGamepadImage2;
    glyph1.node()->setActive(!hints.arcade);
    glyph1.sprite = control.buttonA;
    glyph2.node()->setActive(true);
    glyph2.sprite = hints.arcade ? control.buttonA : (gc->switchVersion ? control.buttonY : control.buttonX);

    std::string& line1 = banner.extraTextGamepad1->text;
    if (hints.daily || hints.editor) {
        line1 = interfaceText("TryAgain");
    } else if (hints.arcade) {
        line1.clear();
    } else if (hints.continues < 1) {
        line1 = interfaceText(hints.campaign ? "TryAgain" : "QuickRestart");
    } else if (hints.host) {
        line1 = hints.continueLine();
    } else {
        line1.clear();
        glyph1.node()->setActive(false);
        setShown(banner.extraText, true);
        banner.extraText->text = hints.continueLine() + "\n" + interfaceText("WaitingForHost");
    }

    std::string& line2 = banner.extraTextGamepad2->text;
    if (!hints.host && hints.continues >= 1) {
        line2.clear();
        glyph2.node()->setActive(false);
    } else if (hints.daily) {
        line2 = interfaceText("Menu");
    } else if (hints.arcade) {
        line2 = interfaceText("RestartDemoButton");
    } else if (hints.host) {
        line2 = interfaceText(hints.campaign ? "Menu" : "HomeBase");
    } else {
        line2.clear();
        glyph2.node()->setActive(false);
    }
}

void showHints(QuestNotification& banner) {
    const Hints hints{.daily = gc->sessionDataBig->dailyRun,
                      .arcade = gc->demoMode,
                      .editor = gc->wasLevelEditing,
                      .host = gc->serverPlayer,
                      .campaign = gc->customCampaign,
                      .continues = banner.continues};
    if (gc->phoneVersion) {
        setShown(banner.extraText, false);
        if (banner.extraTextGamepad) {
            banner.extraTextGamepad->setActive(false);
        }
        if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
            touch->ShowDied();
        }
        return;
    }
    if (gc->playerAgent && gc->playerAgent->controllerType == "Keyboard") {
        setShown(banner.extraText, true);
        if (banner.extraTextGamepad) {
            banner.extraTextGamepad->setActive(false);
        }
        banner.extraText->text = hints.keyboard();
        return;
    }
    showPadHints(banner, hints);
}

}  // namespace

Routine QuestNotification::Dead() {
    while (!showedLevelStart) {
        co_await nextFrame();
    }
    if (gameIsOver) {
        co_return;
    }
    gameIsOver = true;
    closeTheRun();
    continues = 0;

    const bool continuesMode = gc->challenges->contains("ContinuesMode");
    if (!continuesMode || !gc->serverPlayer || gc->wasLevelEditing) {
        giveUpSavedRun();
    } else {
        bool usedOne = false;
        const Ref<Agent> player = gc->playerAgent;
        const bool ranOut = gc->clock && gc->clock->reachedZero;
        if ((!player->suicided || ranOut) && gc->sessionDataBig->curLevelActual != 1) {
            if (gc->consoleVersion) {
                gc->loadLevel->mustDepleteContinue = true;
                continues = gc->sessionData->continues - 1;
            } else {
                const Ref<SaveGame> saveGame = gc->saveGame;
                saveGame->DepleteContinue();
                while (!saveGame->depletedContinue) {
                    co_await nextFrame();
                }
                saveGame->depletedContinue = false;
                continues = saveGame->continuesAfterDepletion;
            }
            if (continues > 0) {
                setContinues = continues;
                usedOne = true;
            }
        }
        if (!usedOne) {
            gc->sessionData->continues = kFreshContinues;
            giveUpSavedRun();
            setContinues = continues;
        }
    }
    if (gc->multiplayerMode && !gc->serverPlayer && continuesMode) {
        gc->playerAgent->objectMult->CmdGetContinues();
        while (setContinues == kContinuesUnknown) {
            co_await nextFrame();
        }
        continues = setContinues;
    }

    const bool won = gc->menuGUI && gc->menuGUI->demoOver;
    if (won) {
        co_await seconds(static_cast<float>(addTimeForNotifications) * kPerUnlock);
    }
    if (!messageOnScreen) {
        messageOnScreen = true;
        co_await seconds(kFirstWait);
    } else {
        for (int pass = 0; pass < kAdmissionPasses; ++pass) {
            while (messageOnScreen) {
                co_await nextFrame();
            }
            if (!timeStopped()) {
                co_await seconds(kBetweenBanners);
            }
            if (!messageOnScreen) {
                break;
            }
        }
    }

    curAnim = "Dead";
    if (const Ref<Node> behind = findInScene("QuestNotificationBehindHolder")) {
        node()->setParent(behind, Keep::Local);
    }
    gc->mainGUI->HideExtraInfoAndMinimap();
    placeTextHolder(textHolder ? textHolder->localPosition().x : 0, kTextHolderY);
    deathSequenceBegan = true;
    showBanner();
    setShown(blocker, false);
    showLines(false);

    if (!won) {
        myText->text = interfaceText("YouDied");
        SessionDataBig& session = *gc->sessionDataBig;
        session.totalDeaths += 1;
        session.totalGamesPlayed += 1;
        gc->unlocks->SetPlayerStat("Deaths", session.totalDeaths);
        gc->unlocks->SetPlayerStat("GamesPlayed", session.totalGamesPlayed);
    } else {
        if (!gc->demoMode) {
            showingWinMessage = true;
            myText->text.clear();
            extraText->text.clear();
            extraTextGamepad1->text.clear();
            extraTextGamepad2->text.clear();
            animator->play("QuestNotificationNoAnim", 0);
            const NameDB& names = *gc->nameDB;
            gc->mainGUI->ShowBigMessage(names.GetName("CompletedAllLevels", "Dialogue") + "\n\n" +
                                            names.GetName("CompletedAllLevels2", "Dialogue") + "\n\n" +
                                            names.GetName("CompletedAllLevels3", "Dialogue"),
                                        "", "", {});
            while (showingWinMessage) {
                co_await nextFrame();
            }
        }
        myText->text = gc->demoMode ? "Demo Over!\nThanks For Playing!" : interfaceText("GameOver");
    }
    SessionDataBig& session = *gc->sessionDataBig;
    if (session.dailyRun) {
        session.lastDailyRun = session.dailyRunSeed;
    }
    gc->unlocks->SaveUnlockData(true);
    showHints(*this);
    animator->play("QuestNotificationDead1", 0);
}

void QuestNotification::DeathAnimationCompleted() {
    if (!gc->demoMode) {
        const bool shared = gc->coopMode || gc->fourPlayerMode;
        for (int number = 1; number <= 4; ++number) {
            const bool shows = number == 1 || (number == 2 && shared) || (number == 3 && gc->fourPlayerMode) ||
                               (number == 4 && gc->fourPlayerMode && !gc->sessionDataBig->threePlayer);
            if (const Ref<MainGUI> gui = shows ? gc->mainGUIOf(number) : Ref<MainGUI>()) {
                gui->ShowStatsScreen();
            }
        }
    }
    start(WaitForStatsScreenAnim(), "WaitForStatsScreenAnim");
}

Routine QuestNotification::WaitForStatsScreenAnim() {
    do {
        co_await nextFrame();
    } while (gc->mainGUI->interfaceAnimPlaying);
    deathAnimationComplete = true;
}

}  // namespace gorvanth
