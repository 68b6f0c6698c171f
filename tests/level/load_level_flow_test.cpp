// Starting a run again and leaving a game for the main menu: what a restart hands back, and what the loading screen
// says.
#include "agents/agent.h"
#include "app/main_game_scene.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/base/list.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "level/load_level.h"
#include "menus/screens/pro_tip.h"
#include "net/network_manager_b.h"
#include "progression/unlock.h"
#include "support/game_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ARestartRefundsTheLoadoutsOnlyForTheHomeBaseTheTutorialOrASpeedRun) {
    struct Row {
        int level;
        List<std::string> challenges;
        int nuggets;
        bool loadoutsKept;
    };
    const Row rows[] = {
        {0, {}, 150, false},
        {101, {}, 150, false},
        {5, {}, 100, true},
        {5, {"SpeedRun"}, 150, false},
    };
    startInArena();
    SessionDataBig& session = *gc->sessionDataBig;
    for (const Row& row : rows) {
        session.nuggets = 100;
        session.loadoutNuggetsSpent = 50;
        session.loadouts1 = {"Banana"};
        // The run's challenges are rebuilt from those it started with before the refund looks at them.
        *session.originalChallenges = row.challenges;
        gc->loadLevel->RestartGame(row.level);
        EXPECT_EQ(session.nuggets, row.nuggets) << row.level;
        EXPECT_EQ(session.loadoutNuggetsSpent, 0) << row.level;
        EXPECT_EQ(!session.loadouts1.empty(), row.loadoutsKept) << row.level;
        EXPECT_EQ(session.curLevel, row.level);
        EXPECT_EQ(session.curLevelEndless, row.level);
        EXPECT_EQ(session.curLevelActual, 1);
    }
    EXPECT_TRUE(gc->loadLevel->restartingGame);
    EXPECT_EQ(gc->mainTimeScale, 0) << "the screen fades out on a stopped game";
}

// A restart takes each player's bought loadout off the five it is offered, slot by slot, so that the machine offers a
// new one there. Offers start empty and a taken one stays empty until the machine draws anew: the first empty offer
// ends the pass with its error line, and the players' purchases themselves are never touched by it.
TEST_F(GameTest, ARestartTakesTheBoughtLoadoutsOffTheOffersUntilAnEmptyOfferEndsThePass) {
    const auto offers = [](std::initializer_list<const char*> names) {
        List<Shared<Unlock>> list;
        for (const char* name : names) {
            list.add(*name == '\0' ? Shared<Unlock>() : makeShared<Unlock>(name, "Item", true));
        }
        return list;
    };
    const auto names = [](const List<Shared<Unlock>>& list) {
        List<std::string> shown;
        for (const Shared<Unlock>& entry : list) {
            shown.add(entry ? entry->unlockName : "");
        }
        return shown;
    };
    const struct {
        const char* what;
        bool secondSlotOffered;
        bool firstSlotHasATakenOffer;
        List<std::string> first;
        List<std::string> second;
        bool logged;
    } rows[] = {
        {"every slot offered",
         true,
         false,
         {"Knife", "", "Medkit", "Taser", "Bomb"},
         {"Axe", "Beer", "", "Ham", "Saw"},
         false},
        // One player, or online: the second slot was never offered anything.
        {"the second slot never offered",
         false,
         false,
         {"Knife", "", "Medkit", "Taser", "Bomb"},
         {"", "", "", "", ""},
         true},
        {"an offer taken at an earlier restart",
         true,
         true,
         {"", "Pistol", "Medkit", "Taser", "Bomb"},
         {"Axe", "Beer", "Cola", "Ham", "Saw"},
         true},
    };
    startInArena();
    SessionDataBig& session = *gc->sessionDataBig;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        session.loadoutList[1] =
            offers({row.firstSlotHasATakenOffer ? "" : "Knife", "Pistol", "Medkit", "Taser", "Bomb"});
        session.loadoutList[2] =
            row.secondSlotOffered ? offers({"Axe", "Beer", "Cola", "Ham", "Saw"}) : offers({"", "", "", "", ""});
        for (const int slot : {3, 4}) {
            session.loadoutList[slot] = offers({"Wrench", "Rope", "Cake", "Dart", "Lamp"});
        }
        session.loadouts1 = {"Pistol"};
        session.loadouts2 = {"Cola"};
        LoggedErrors errors;
        gc->loadLevel->RestartGame(5);
        EXPECT_EQ(names(session.loadoutList[1]), row.first);
        EXPECT_EQ(names(session.loadoutList[2]), row.second);
        EXPECT_EQ(errors.errors.contains("Error Saving loadouts in RestartGame"), row.logged);
        EXPECT_EQ(session.loadouts1, (List<std::string>{"Pistol"})) << "what was bought is kept for the next run";
        EXPECT_EQ(session.loadouts2, (List<std::string>{"Cola"}));
    }
}

TEST_F(GameTest, AnOnlineRestartFillsInEachPlayersOwnSlotOfTheNextCharacters) {
    const auto player = startInArena("Soldier");
    player->setPlayerColor(1);
    // The arena is played offline and has no network manager of its own.
    gc->InstantiateNetworkManager();
    gc->networkManagerB = findNode("NetworkManager")->get<NetworkManagerB>();
    List<std::string>& next = gc->networkManagerB->nextCharacter;
    next = {"", "Cop"};
    gc->multiplayerMode = true;
    gc->loadLevel->RestartGame(1);
    gc->multiplayerMode = false;
    // Player 1's empty slot takes the character it plays; the second player's choice stays.
    EXPECT_EQ(next, (List<std::string>{"Soldier", "Cop"}));
}

TEST_F(GameTest, OnThePhoneTheLoadingScreenSaysWhyTheGameWasLeft) {
    constexpr const char* kLoading = "Loading<sprite=\"ProTip\" name=\"e6\">";
    const struct {
        const char* reason;
        const char* shown;
    } rows[] = {
        {"Kicked", "The host removed you from the game."},
        // No text of its own, and no reason at all: the plain loading text, with its dots drawn as a picture.
        {"CustomCampaign", kLoading},
        {"", kLoading},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        startGame({.character = "Soldier", .edition = Edition::Phone});
        gc->loadLevel->QuitToMainMenu(row.reason);
        EXPECT_EQ(gc->mainGUI->proTip->text(), row.shown);
        EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, row.reason);
    }
}

TEST_F(GameTest, ARestartAtTheHomeBaseOrTheTutorialBuildsThatPlace) {
    const struct {
        int level;
        const char* levelType;
        int curLevelActual;
    } rows[] = {
        {0, "HomeBase", 1},
        // The tutorial is loaded as a scene of its own, and counts no floors.
        {101, "Tutorial", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        startGame({.character = "Soldier", .floor = 2});
        gc->loadLevel->RestartGame(row.level);
        EXPECT_EQ(gc->mustDoSceneChange, row.level == 101);
        ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
        // Built, whether or not it has been shown yet: the tutorial opens behind its logo.
        const std::string levelType = row.levelType;
        ASSERT_TRUE(runUntil([&] { return gc && gc->loadComplete && gc->levelType == levelType; }, 30s));
        EXPECT_EQ(gc->sessionDataBig->curLevel, 0);
        EXPECT_EQ(gc->sessionDataBig->curLevelEndless, 0);
        EXPECT_EQ(gc->sessionDataBig->curLevelActual, row.curLevelActual);
        expectGuards(0);
    }
}

TEST_F(GameTest, AtTheFloorsEndTheDeadGoOnAsGhostsThePretendersGetUpAndAnyonesCopDebtBringsMoreCops) {
    startGame({.players = 2});
    const Ref<Agent> fallen = gc->player(1);
    const Ref<Agent> pretender = gc->player(2);
    pretender->statusEffects->AddStatusEffect("OweCops2");
    fallen->setDead(true);
    pretender->setDead(true);
    pretender->fakeDead = true;

    gc->loadLevel->NextLevel();
    EXPECT_FALSE(fallen->dead());
    EXPECT_TRUE(fallen->ghost);
    EXPECT_EQ(fallen->health, 0);
    EXPECT_FALSE(pretender->dead());
    EXPECT_FALSE(pretender->ghost);
    EXPECT_GT(pretender->health, 0);
    EXPECT_TRUE(gc->sessionData->nextLevelExtraCops) << "the second player's debt alone";
}

TEST_F(GameTest, OnThePhoneARestartLetsTheDialogueBoxCloseAndFadeOutByItself) {
    startInArena("Soldier", {.edition = Edition::Phone});
    MainGUI& gui = *gc->mainGUI;
    const Ref<DialogueBox> box = gui.dialogueBoxMobile->get<DialogueBox>();
    gui.ShowDialogueBox();
    runFor(0.5s);
    ASSERT_GT(box->canvasGroup->alpha, 0);

    gc->loadLevel->RestartGame(1);
    EXPECT_FALSE(box->canvasGroup->interactable);
    runFrames(20);
    EXPECT_EQ(box->canvasGroup->alpha, 0);
}

// Everyone seated takes the character played before. The fourth agent of a game of three sits out and has no
// character chosen for it, so it is left as the new run made it rather than turned into a nameless one.
TEST_F(GameTest, ARestartOfAGameOfThreeGivesTheSeatedTheirCharactersAndNamesNoAgentBlank) {
    startGame({.seed = "three again", .floor = 2, .players = 3});
    List<std::string> before;
    for (int number = 1; number <= 3; ++number) {
        before.add(gc->player(number)->agentName());
    }
    gc->loadLevel->RestartGame(1);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(gc->player(number)->agentName(), before[number - 1]) << "player " << number;
    }
    EXPECT_FALSE(gc->player(4)->agentName().empty());
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
