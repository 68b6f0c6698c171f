// The banners in the middle of the screen: they wait for the floor's introduction, queue one after another, stop the
// game while they show and give it back when they end or are skipped; the death banner ends the run.
#include "hud/quests/quest_notification.h"

#include "audio/audio_handler.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Plays banners through the one QuestNotification of the running game and watches them by its
// public state: the clip name, the texts, the flags, the time scale and the recent sounds. A test
// starts a game or an arena first, since the helpers reach everything through gc. Most then let
// the floor's introduction end, because banners started earlier queue behind it, and start one of
// the banner routines directly or bring it about by a quest or a death. Waiting is done by
// runUntil with a time limit, so a banner that never comes fails the test instead of hanging it.
class QuestNotificationTest : public GameTest {
protected:
    // Looked up afresh on each call, so the waiting lambdas capture nothing and no reference is
    // kept across a restart or a change of floor.
    static QuestNotification& banner() { return *gc->mainGUI->questNotification; }

    static std::string text(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }

    // Tells only that the sound is in the recent list, so a test that expects silence has to clear
    // the list first.
    static bool heard(std::string_view sound) { return gc->audioHandler->soundsPlayingRecently.contains(sound); }

    // Sets nothing but the type and does not enter the quest in gc->quests, so the banner shows
    // without a mission of the floor being completed.
    static Shared<Quest> quest(std::string kind) {
        const Shared<Quest> made = makeShared<Quest>();
        made->questType = std::move(kind);
        return made;
    }

    /// Lets the floor's own banner end, so that the others may come.
    void introduced() {
        // A failed assertion here leaves only this helper, and the calling test goes on. The flag
        // marks the end of the introduction, while messageOnScreen may still need a moment, or
        // another message, to clear.
        ASSERT_TRUE(runUntil([] { return banner().showedLevelStart; }, 6s));
    }

    static void key(engine::Key which, bool down) { engine::Input::post(engine::KeyEvent{.key = which, .down = down}); }
};

TEST_F(QuestNotificationTest, TheFloorIsIntroducedWithoutStoppingTheGameAndTheBannerThenHides) {
    startInArena();
    EXPECT_EQ(banner().curAnim, "LevelStart");
    EXPECT_EQ(banner().myText->text, gc->floorName);
    EXPECT_EQ(banner().myText2->text, text("Go"));
    // The introduction differs here from the mission banners, which bring the time scale to 0 and
    // switch the blocker on.
    EXPECT_GT(Time::timeScale(), 0);
    EXPECT_FALSE(banner().blocker->activeSelf());
    introduced();
    runFrames(2);
    EXPECT_FALSE(banner().messageOnScreen);
    EXPECT_FALSE(banner().enabled()) << "the banner is hidden once it has ended";
}

TEST_F(QuestNotificationTest, BannersThatComeAtOnceShowInTurnWhileTheGameStands) {
    const Ref<Agent> player = startInArena();
    // A mission done during the introduction waits for it.
    banner().start(banner().MissionComplete(InvItem::Create("Banana", 3), {}, player, quest("Kill")));
    // All three are started in the same frame while the introduction still plays, and they are
    // expected in the order of these calls.
    banner().start(banner().MissionFailed("FailKilledPrisoner", quest("Rescue")));
    banner().start(banner().FloorComplete());
    EXPECT_TRUE(banner().showingSoon);
    EXPECT_EQ(banner().curAnim, "LevelStart");
    introduced();

    ASSERT_TRUE(runUntil([] { return banner().curAnim == "MissionComplete"; }, 2s));
    EXPECT_EQ(banner().myText->text, text("MissionComplete"));
    EXPECT_EQ(banner().rewardItemText->text, InvItem::Create("Banana", 3)->invItemRealName + " (3)");
    EXPECT_TRUE(heard("QuestComplete"));
    EXPECT_FALSE(banner().showingSoon);
    runFrames(2);
    EXPECT_EQ(Time::timeScale(), 0) << "a mission's banner stops the game";
    EXPECT_TRUE(banner().blocker->activeSelf());

    // The time scale is 0 by now, so the banners have to run on unscaled time, or this one would
    // never give way to the next.
    ASSERT_TRUE(runUntil([] { return banner().curAnim == "MissionFailed"; }, 6s));
    EXPECT_EQ(banner().myText->text, text("MissionFailed"));
    EXPECT_EQ(banner().myText2->text, text("FailKilledPrisoner"));
    EXPECT_EQ(Time::timeScale(), 0) << "the next banner takes over a stopped game";

    ASSERT_TRUE(runUntil([] { return banner().curAnim == "FloorComplete"; }, 6s));
    EXPECT_EQ(banner().myText->text, text("FloorClear"));
    EXPECT_EQ(banner().myText2->text, text("ElevatorOpen"));
    EXPECT_TRUE(heard("FloorClear"));

    ASSERT_TRUE(runUntil([] { return !banner().messageOnScreen && !banner().enabled(); }, 6s));
    runFrames(2);
    // Each later banner in the queue began with the time already stopped. One that restored the
    // scale it found at its own start would leave the game at 0.
    EXPECT_EQ(Time::timeScale(), 1) << "the game goes on at its speed";
    EXPECT_FALSE(banner().blocker->activeSelf());
}

TEST_F(QuestNotificationTest, TheLastMissionsBannerIsFollowedByTheFloorsOwn) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    introduced();
    // A started game, unlike the bare arena, may have something more to show after the
    // introduction, so the screen has to be free before the missions are completed.
    ASSERT_TRUE(runUntil([] { return !banner().messageOnScreen; }, 8s));
    // The loop walks a copy, so whatever CompleteQuest does to the quest list cannot disturb the
    // iteration.
    const List<Shared<Quest>> missions = List(gc->quests->mainQuestList);
    ASSERT_FALSE(missions.empty());
    for (const Shared<Quest> mission : missions) {
        gc->quests->CompleteQuest(player, mission);
    }
    ASSERT_TRUE(gc->quests->floorComplete);
    int missionBanners = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // The clip name stays the same from one mission's banner to the next, so it cannot
            // tell them apart. Each banner raises canStopAnim once, and lowering it here counts
            // that banner a single time: with two missions the flag is seen up twice and the count
            // ends at 2.
            if (banner().curAnim == "MissionComplete" && banner().canStopAnim) {
                ++missionBanners;
                banner().canStopAnim = false;
            }
            return banner().curAnim == "FloorComplete";
        },
        30s));
    EXPECT_EQ(missionBanners, missions.size()) << "one banner for each mission, then the floor's";
    EXPECT_EQ(banner().myText->text, text("FloorClear"));
    EXPECT_EQ(banner().myText2->text, text("ElevatorOpen"));
    EXPECT_TRUE(banner().showedFloorComplete);
}

TEST_F(QuestNotificationTest, AMissionsBannerCanBeSkippedOnceItsClipAllowsAndAnUnlocksCannot) {
    const Ref<Agent> player = startInArena();
    introduced();
    banner().start(banner().MissionComplete(InvItem::Create("BulletproofVest", 3), {}, player, quest("Kill")));
    ASSERT_TRUE(runUntil([] { return banner().curAnim == "MissionComplete"; }, 1s));
    EXPECT_EQ(banner().rewardItemText->text, InvItem::Create("BulletproofVest", 3)->invItemRealName)
        << "armour has no count";
    // Clicked before canStopAnim is set, so the click must be ignored. The button is held over two
    // frames so that the banner gets to see it down.
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    EXPECT_TRUE(banner().enabled()) << "too early to skip";
    ASSERT_TRUE(runUntil([] { return banner().canStopAnim; }, 2s));
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    // A skip frees the screen and the game's time at once. The fade that follows is only for the
    // eye and holds nothing up.
    EXPECT_FALSE(banner().messageOnScreen);
    EXPECT_EQ(Time::timeScale(), 1);
    // It fades by a fifth of its alpha each sixtieth of a second, so for a few frames it is still seen.
    EXPECT_TRUE(banner().fadingOut);
    // Taking away a fifth of what is left gives 0.8, 0.64 and 0.512, so the lower bound leaves
    // room for up to three steps of the fade.
    EXPECT_GT(banner().canvasGroup->alpha, 0.5F);
    EXPECT_LT(banner().canvasGroup->alpha, 1.0F);
    runFrames(6);
    EXPECT_FALSE(banner().enabled());
    EXPECT_FALSE(banner().fadingOut);
    // The fade has to put the alpha back when it hides the banner, or the next one would start out
    // faint.
    EXPECT_EQ(banner().canvasGroup->alpha, 1.0F) << "ready for the next banner";

    banner().start(banner().Unlock("Agent", "Gorilla", player));
    // The flag comes up for an unlock too, so the click below is refused because of the kind of
    // banner and not because it is early.
    ASSERT_TRUE(runUntil([] { return banner().canStopAnim; }, 2s));
    EXPECT_EQ(banner().myText->text, text("CharacterUnlocked") + "...");
    EXPECT_EQ(banner().myText2->text, gc->nameDB->GetName("Gorilla", "Agent") + "!");
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    runFrames(3);
    EXPECT_TRUE(banner().enabled()) << "an unlock is shown to its end";
}

TEST_F(QuestNotificationTest, OnlineAnUnlockIsNotShownAndABigQuestSoundsOnlyWithItsCongratulation) {
    const Ref<Agent> player = startInArena();
    introduced();
    struct Row {
        const char* type;
        bool congratulated;
        const char* sound;  ///< what sounds, or null for nothing
    };
    // In multiplayer the banner itself stays away and only its sound is left. A big quest whose
    // completion message was already shown makes no sound at all.
    const Row rows[] = {
        {"Agent", false, "BigUnlock"},
        {"BigQuest", false, "QuestCompleteBig"},
        {"BigQuest", true, nullptr},
    };
    for (const Row& row : rows) {
        runFrames(1);
        // Without this a sound from the row before could still be listed and be taken for this
        // row's.
        gc->audioHandler->soundsPlayingRecently.clear();
        banner().showedBigQuestCompleteMessage = row.congratulated;
        gc->multiplayerMode = true;
        banner().start(banner().Unlock(row.type, "Soldier_BQ", player));
        runFrames(2);
        gc->multiplayerMode = false;
        EXPECT_FALSE(banner().enabled()) << row.type;
        EXPECT_FALSE(banner().showingSoon) << row.type;
        // Both sounds are checked for each row: the second row must play QuestCompleteBig and must
        // not play BigUnlock, and the last must play neither. The null test comes first because a
        // string_view cannot be built from a null pointer.
        for (const char* sound : {"BigUnlock", "QuestCompleteBig"}) {
            EXPECT_EQ(heard(sound), row.sound != nullptr && std::string_view(row.sound) == sound)
                << row.type << (row.congratulated ? " congratulated" : "") << ": " << sound;
        }
    }
}

TEST_F(QuestNotificationTest, ADeathShowsTheDeathBannerThenTheStatsAndItsKeyStartsTheRunAgainOnItsFirstFloor) {
    Ref<Agent> player = startGame({.character = "Soldier", .floor = 3});
    introduced();
    // The third floor's feeling is announced after it.
    ASSERT_TRUE(runUntil([] { return !banner().messageOnScreen && !banner().showingLevelFeeling; }, 8s));
    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(player->dead());
    // A death goes through three flags in order: gameIsOver, then deathSequenceBegan when the
    // texts are up, then deathAnimationComplete when the stats screen is open.
    ASSERT_TRUE(runUntil([] { return banner().gameIsOver; }, 2s));
    ASSERT_TRUE(runUntil([] { return banner().deathSequenceBegan; }, 3s));
    EXPECT_EQ(banner().curAnim, "Dead");
    EXPECT_EQ(banner().myText->text, text("YouDied"));
    EXPECT_EQ(banner().extraText->text, "E - " + text("QuickRestart") + "\nQ - " + text("HomeBase"));
    EXPECT_EQ(banner().node()->parent(), findInScene("QuestNotificationBehindHolder")) << "behind the stats screen";
    EXPECT_EQ(gc->sessionDataBig->totalDeaths, 1);

    ASSERT_TRUE(runUntil([] { return banner().deathAnimationComplete; }, 5s));
    EXPECT_TRUE(gc->mainGUI->openedStatsScreen);
    tapKey(engine::Key::Return);
    acceptCharacterSelect();
    // The old floor may still count as playable just after the key, so the test first waits for it
    // to go. Waiting only for a playable level could succeed at once on the floor of the dead run.
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    // The new run has its own agent, and the one held so far belongs to the run that ended.
    player = gc->playerAgent;
    EXPECT_EQ(gc->sessionDataBig->curLevel, 3) << "where this run started";
    EXPECT_EQ(player->agentName(), "Soldier");
    EXPECT_FALSE(player->dead());
    EXPECT_FALSE(banner().gameIsOver);
    EXPECT_EQ(banner().node()->parent(), findInScene("QuestNotificationInFrontHolder"));
}

TEST_F(QuestNotificationTest, InCoopTheRunEndsOnlyWhenBothAreDownAndASecondReportChangesNothing) {
    const Ref<Agent> first = startInArena("Soldier", {.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    ASSERT_TRUE(second);
    introduced();
    first->statusEffects->ChangeHealth(-1000);
    // Alone, a death ends the game within the 2 seconds allowed in the test above, so 4 seconds
    // are ample for a wrong ending to show.
    runFor(4s);
    EXPECT_FALSE(banner().gameIsOver) << "the partner plays on";
    second->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([] { return banner().deathSequenceBegan; }, 6s));
    // The count is remembered rather than written as a number, because only the effect of the
    // second report matters: Dead() on a game already over must not add to it.
    const int deaths = gc->sessionDataBig->totalDeaths;
    banner().start(banner().Dead());
    runFrames(3);
    EXPECT_EQ(gc->sessionDataBig->totalDeaths, deaths);
    EXPECT_FALSE(banner().CanDisplayNotification());
}

TEST_F(QuestNotificationTest, TheDeathKeysFollowHowTheRunWasStarted) {
    struct Row {
        const char* what;
        std::function<void()> setUp;
        std::string hints;
    };
    const Ref<Agent> player = startInArena("Soldier", {.mutators = {"ContinuesMode"}});
    const auto t = [](std::string_view key) { return text(key); };
    // Built only after the arena has started, since the names are looked up through gc. The daily
    // run and the editor change both lines of the hints, the custom campaign only the second.
    const Row rows[] = {
        {"daily run", [] { gc->sessionDataBig->dailyRun = true; }, "E - " + t("TryAgain") + "\nQ - " + t("Menu")},
        {"from the editor", [] { gc->wasLevelEditing = true; }, "E - " + t("TryAgain") + "\nQ - " + t("Editor")},
        {"custom campaign", [] { gc->customCampaign = true; }, "E - " + t("QuickRestart") + "\nQ - " + t("Menu")},
        {"plain run", [] {}, "E - " + t("QuickRestart") + "\nQ - " + t("HomeBase")},
    };
    introduced();
    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([] { return banner().deathSequenceBegan; }, 4s));
    EXPECT_EQ(gc->sessionData->continues, 3) << "dying on the first floor uses no continue";
    EXPECT_EQ(banner().setContinues, 0);
    for (const Row& row : rows) {
        // A game that is already over ignores another Dead(), so the ending is undone before each
        // row.
        banner().gameIsOver = false;
        banner().messageOnScreen = false;
        // Emptied so that the wait below cannot end on the hints of the row before.
        banner().extraText->text.clear();
        // All three are reset before the row sets its own, and the plain run, whose setUp does
        // nothing, depends on that.
        gc->sessionDataBig->dailyRun = false;
        gc->wasLevelEditing = false;
        gc->customCampaign = false;
        row.setUp();
        banner().start(banner().Dead());
        ASSERT_TRUE(runUntil([] { return banner().gameIsOver && !banner().extraText->text.empty(); }, 3s)) << row.what;
        EXPECT_EQ(banner().extraText->text, row.hints) << row.what;
    }
}

TEST_F(QuestNotificationTest, AfterAWinTheTextsWaitForTheCongratulationToBeClosed) {
    const Ref<Agent> player = startInArena();
    introduced();
    // Has to be set before the player dies, as it is what turns this ending into a win.
    gc->menuGUI->demoOver = true;
    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([] { return banner().deathSequenceBegan; }, 4s));
    EXPECT_TRUE(banner().showingWinMessage);
    EXPECT_TRUE(gc->mainGUI->openedBigMessage);
    EXPECT_TRUE(banner().myText->text.empty());
    EXPECT_EQ(gc->sessionDataBig->totalDeaths, 0) << "a win is no death";
    // A full second shows that the texts wait for the message to be closed and are not merely a
    // few frames late.
    runFor(1s);
    EXPECT_TRUE(banner().myText->text.empty()) << "the texts wait";
    tapKey(engine::Key::Return);
    EXPECT_FALSE(banner().showingWinMessage);
    runFrames(2);
    EXPECT_EQ(banner().myText->text, text("GameOver"));
    EXPECT_EQ(banner().extraText->text, "E - " + text("QuickRestart") + "\nQ - " + text("HomeBase"));
}

TEST_F(QuestNotificationTest, OnThePhoneTheDeathBannerShowsNoKeys) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    introduced();
    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([] { return banner().deathSequenceBegan; }, 4s));
    EXPECT_EQ(banner().myText->text, text("YouDied"));
    EXPECT_FALSE(banner().extraText->node()->activeSelf());
    EXPECT_FALSE(banner().extraTextGamepad->activeSelf());
}

/// On the phone the banner's lines stand between the sticks and the round buttons, and a long line shrinks to fit there
/// rather than run under them.
TEST_F(QuestNotificationTest, OnThePhoneTheBannersLinesKeepClearOfTheTouchControls) {
    startInArena("Soldier", {.edition = Edition::Phone});
    banner().myText->text = "There's a price on your head, and it's insultingly low, and they're still coming";
    // Gives the clip time to bring the lines into view, yet ends while the introduction still
    // plays, which the next assertion makes sure of.
    runFor(0.8s);
    ASSERT_EQ(banner().curAnim, "LevelStart");
    EXPECT_LT(banner().myText->shownFontSize(), banner().myText->fontSize) << "the long line shrinks";
    List<engine::Rect> controls;
    for (const Ref<engine::Image> face :
         MobileControllerManager::Instance()->node()->getAllInChildren<engine::Image>()) {
        // Only faces that can be seen count: an image without a texture, with zero alpha or under
        // an inactive node covers nothing for the player.
        if (face->texture && face->color.a > 0 && face->node()->activeInHierarchy()) {
            controls.add(face->rectNode()->screenRect());
        }
    }
    // With an empty list the overlap checks below would pass without comparing anything.
    ASSERT_GT(controls.size(), 8) << "the sticks and buttons are on the screen";
    for (const Ref<Label> line : {banner().myText, banner().myText2}) {
        const engine::Rect text = line->rectNode()->screenRect();
        for (const engine::Rect& control : controls) {
            EXPECT_FALSE(text.overlaps(control)) << line->text;
        }
    }
}

/// The first floor keeps its district's name for a player of English, and the phone's tips for the touch controls
/// still know it as the first floor and come once.
TEST_F(QuestNotificationTest, OnThePhoneInEnglishTheFirstFloorKeepsItsNameAndBringsTheTouchTipsOnce) {
    // The count has to start at 0, or the 1 expected at the end would not prove that the tips came
    // during this start.
    ASSERT_EQ(engine::prefs::getInt("operationTips", 0), 0);
    startGame({.floor = 1, .edition = Edition::Phone});
    ASSERT_EQ(gc->sessionDataBig->gameLanguage, "english");
    EXPECT_EQ(banner().myText->text, gc->nameDB->GetName("Floor1Name", "Interface") + " 1");
    EXPECT_EQ(engine::prefs::getInt("operationTips", 0), 1);
}

TEST_F(QuestNotificationTest, AFadeCutShortByTheFloorsEndLeavesTheNextFloorsBannerToHide) {
    startInArena();
    introduced();
    banner().start(banner().FadeOut(), "FadeOut");
    // The fade must really be under way when the floor ends, or the test would pass without trying
    // the case it is for.
    ASSERT_TRUE(banner().fadingOut);
    goToNextFloor();
    introduced();
    runFrames(2);
    // The cut-off fade never reaches its own end, so the flag has to be cleared by other means
    // before the new floor's banner can hide.
    EXPECT_FALSE(banner().fadingOut);
    EXPECT_FALSE(banner().enabled()) << "the next floor's introduction hides as it ends";
}

TEST_F(QuestNotificationTest, QuittingToTheTitleInPlaceTearsTheFloorDownWithoutATrippedGuard) {
    // The second round starts from what the first quit left behind, so state that survives the
    // title screen can show up there.
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        startGame({.floor = 2, .edition = edition});
        introduced();
        gc->noSceneChangeReturn = true;
        gc->loadLevel->QuitToMainMenu("QuitToMainMenuButton");
        // Looked at as the title comes up: once the saved runs are checked, the title menu opens, and while it is
        // not there, opening it starts a new run.
        ASSERT_TRUE(runUntil([] { return gc->playerAgentList.empty() && !gc->levelTransitioning; }, 10s));
        EXPECT_EQ(gc->sessionDataBig->curLevel, 0);
        EXPECT_TRUE(gc->menuGUI->titleScreen);
        EXPECT_FALSE(gc->loadLevel->quittingToMainMenu) << "a later quit from the next game is honoured";
        EXPECT_FALSE(banner().gameIsOver);
        expectGuards(0);
    }
}

}  // namespace
}  // namespace gorvanth
