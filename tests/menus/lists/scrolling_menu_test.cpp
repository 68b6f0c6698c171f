/*
 * Opens the row lists of a running game, presses their rows and checks what the player and the
 * session get from it. Opening a list by its type name fills buttonsData, and for a trait offer
 * smallTraitList as well; a scroller then shows the rows through cells, whose buttons make the
 * choice. A trait offer needs the gained levels set before it opens, and frames must run before
 * its rows are read. Presses count only after the first moments, so the tests let a second pass
 * before one that should work. The later tests open the lists of local players and of the home
 * base, and check their layout and texts.
 */
#include "menus/lists/scrolling_menu.h"

#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "level/elevator.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/screens/stats_screen.h"
#include "progression/skill_points.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Serves the tests of the main GUI's one shared list with a player who has levels to spend. Tests
// of the players' personal lists use GameTest directly, as menu() does not reach those.
class ScrollingMenuTest : public GameTest {
protected:
    /// Player 1 has gained levels up to `level` and not yet chosen their traits.
    Ref<Agent> levelledUp(int level, int gained) {
        const Ref<Agent> player = startInArena("Soldier");
        gc->sessionData->skillLevel[1] = level;
        gc->sessionData->levelsGained[1] = gained;
        // The gained levels are kept in two places, the session data and the player's skill
        // points, and a choice lowers both. Setting just one would start the test from a state in
        // which they disagree.
        player->skillPoints->levelsGained = gained;
        for (const Shared<Unlock>& trait : gc->sessionDataBig->traitUnlocks) {
            trait->unlocked = true;
        }
        return player;
    }

    static ScrollingMenu& menu() { return *gc->mainGUI->scrollingMenuScript; }

    // Gives an empty reference when the scroller has no cell for the row, so check the result or
    // make sure that the row is in view before using it.
    static Ref<ButtonHelper> cell(int row) {
        const Ref<ListCell> shown = menu().scrollerController->myScroller->cellAt(row);
        return shown ? shown.as<ButtonHelper>() : Ref<ButtonHelper>();
    }
};

TEST_F(ScrollingMenuTest, ALevelUpOffersThreeDifferentTraitsAndPressingOneGivesIt) {
    const Ref<Agent> player = levelledUp(2, 1);
    gc->mainGUI->ShowScrollingMenu("Traits", {}, player);
    runFrames(3);
    ScrollingMenu& list = menu();
    ASSERT_EQ(list.buttonsData.size(), 3);
    ASSERT_EQ(list.smallTraitList.size(), 3);
    List<std::string> names;
    // Checking each name before it is added finds a duplicate anywhere among the three rows.
    for (const Shared<ButtonData>& row : list.buttonsData) {
        EXPECT_FALSE(names.contains(row->scrollingButtonType));
        EXPECT_FALSE(player->statusEffects->hasTrait(row->scrollingButtonType));
        names.add(row->scrollingButtonType);
    }
    const Ref<ButtonHelper> first = cell(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ButtonText(), list.buttonsData[0]->buttonText);
    EXPECT_FALSE(first->ButtonText().empty());

    // A press in the first moments after opening does not count.
    first->button->onSubmit();
    EXPECT_FALSE(player->statusEffects->hasTrait(names[0]));
    // The same button is pressed again after a second, so time is all that differs between the
    // refused press and the one that counts.
    runFor(1s);
    first->button->onSubmit();
    EXPECT_TRUE(player->statusEffects->hasTrait(names[0]));
    // One level was gained and one trait chosen, so both counters go from 1 to 0. With nothing
    // left to choose, the list stops taking presses.
    EXPECT_EQ(player->skillPoints->levelsGained, 0);
    EXPECT_EQ(gc->sessionData->levelsGained[1], 0);
    EXPECT_FALSE(list.canPressButtons);
    EXPECT_TRUE(list.buttonsData[0]->scrollingHighlighted);
}

TEST_F(ScrollingMenuTest, TwoGainedLevelsGiveASecondOfferAfterTheFirstChoice) {
    // Two levels gained up to level 5 are levels 4 and 5. Neither is a third level, so no
    // attribute row comes into these offers.
    const Ref<Agent> player = levelledUp(5, 2);
    gc->mainGUI->ShowScrollingMenu("Traits", {}, player);
    runFor(1s);
    // The name is copied before the press, because the second offer puts other rows in
    // buttonsData.
    const std::string firstChoice = menu().buttonsData[1]->scrollingButtonType;
    cell(1)->button->onSubmit();
    EXPECT_TRUE(player->statusEffects->hasTrait(firstChoice));
    runFor(1s);
    ScrollingMenu& list = menu();
    EXPECT_TRUE(list.canPressButtons);
    ASSERT_EQ(list.buttonsData.size(), 3);
    // The first choice now belongs to the player, and a trait the player has is not offered again.
    for (const Shared<ButtonData>& row : list.buttonsData) {
        EXPECT_NE(row->scrollingButtonType, firstChoice);
    }
    EXPECT_EQ(player->skillPoints->levelsGained, 1);
}

// On a real floor: two levels gained, the exit taken, continue pressed on the statistics, and each of the two offers
// of three traits answered with a click; then the next floor comes up.
TEST_F(ScrollingMenuTest, TwoLevelsGainedOnAFloorGiveTwoOffersOfThreeTraitsAndThenTheNextFloor) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    // The loop walks over a copy of the quest list, so completing a quest may change the original
    // without disturbing the iteration.
    for (const Shared<Quest> quest : List(gc->quests->mainQuestList)) {
        gc->quests->CompleteQuest(player, quest);
    }
    runFor(1s);
    // The test does not rely on how many points one award brings: it repeats the award until two
    // levels are gained, ten times at most. The assertion after the loop catches both too few
    // levels and one too many.
    for (int award = 0; award < 10 && player->skillPoints->levelsGained < 2; ++award) {
        player->skillPoints->AddPoints("BigQuestBonusGame");
        runFor(0.2s);
    }
    ASSERT_EQ(player->skillPoints->levelsGained, 2);
    ASSERT_TRUE(gc->elevatorUp);
    gc->elevatorUp->Interact(player);
    gc->elevatorUp->PressedButton("ElevatorGoUp");
    ASSERT_TRUE(player->finishedLevel);
    StatsScreen& stats = *gc->mainGUI->statsScreenScript;
    // The statistics must be open and their step timer at 0.6 or more before continue is pressed.
    ASSERT_TRUE(runUntil([&] { return gc->mainGUI->openedStatsScreen && stats.timeToNextStep >= 0.6f; }, 30s));
    stats.Continue();

    List<std::string> taken;
    for (int offer = 1; offer <= 2; ++offer) {
        // Waiting for canPressButtons matters on the second round: a choice switches it off, so
        // the loop does not take the answered offer for the next one.
        ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedScrollingMenu && menu().canPressButtons; }, 10s)) << offer;
        EXPECT_EQ(menu().menuType, "Traits");
        ASSERT_EQ(menu().buttonsData.size(), 3) << "offer " << offer;
        runFor(1s);
        const std::string choice = menu().buttonsData[0]->scrollingButtonType;
        // The choice goes through the real input path here, not through onSubmit. The pointer
        // moves to the middle of the cell first, and frames run between move, press and release so
        // that each is handled by itself.
        engine::Input::post(
            engine::MouseMoveEvent{.position = cell(0)->node()->get<engine::RectNode>()->screenRect().center()});
        runFrames(2);
        mouseButton(0, true);
        runFrames(2);
        mouseButton(0, false);
        runFrames(3);
        EXPECT_TRUE(player->statusEffects->hasTrait(choice)) << "offer " << offer;
        EXPECT_FALSE(taken.contains(choice));
        taken.add(choice);
    }
    EXPECT_EQ(player->skillPoints->levelsGained, 0);
    // The old floor has to stop being playable first. Without this wait the next one could succeed
    // at once on the floor the player is leaving.
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    // The second offer may hold the upgrade of the first trait taken, which then takes its place.
    const bool upgraded = gc->unlocks->GetUnlock(taken[0], "Trait")->upgrade == taken[1];
    // The player is read from gc again, since a new floor has come up since the reference at the
    // top was taken. If the second trait is the upgrade of the first, the first must be gone;
    // otherwise both must be there.
    EXPECT_EQ(gc->playerAgent->statusEffects->hasTrait(taken[0]), !upgraded) << taken[0] << ", then " << taken[1];
    EXPECT_TRUE(gc->playerAgent->statusEffects->hasTrait(taken[1])) << taken[1];
}

TEST_F(ScrollingMenuTest, TraitValuesFollowTheirTierAndEveryThirdLevelIsSpecial) {
    // Tiers 1 to 5 have values of their own. The last two rows lie just outside that range, and
    // both fall back to 2, the value of tier 1.
    const struct {
        int tier;
        int value;
    } rows[] = {{1, 2}, {2, 3}, {3, 5}, {4, 7}, {5, 10}, {0, 2}, {6, 2}};
    for (const auto& row : rows) {
        EXPECT_EQ(ScrollingMenu::FindRealTraitCost(row.tier), row.value) << row.tier;
    }
    // On a special level row 1 offers an attribute, which raises its stat when chosen.
    const Ref<Agent> player = levelledUp(3, 1);
    // Which attribute row 1 offers is not fixed, so all four stats are noted before the choice and
    // their sum is compared after it. Whichever one is raised, the sum grows by exactly 1.
    const int endurance = player->enduranceStatMod;
    const int speed = player->speedStatMod;
    const int strength = player->strengthStatMod;
    const int accuracy = player->accuracyStatMod;
    gc->mainGUI->ShowScrollingMenu("Traits", {}, player);
    runFor(1s);
    const std::string attribute = menu().buttonsData[1]->scrollingButtonType;
    EXPECT_TRUE(oneOf(attribute, {"AccuracyTrait", "StrengthTrait", "EnduranceTrait", "SpeedTrait"})) << attribute;
    EXPECT_NE(menu().buttonsData[1]->buttonText.find("<color=#00ffff>"), std::string::npos);
    cell(1)->button->onSubmit();
    EXPECT_EQ(player->enduranceStatMod + player->speedStatMod + player->strengthStatMod + player->accuracyStatMod,
              endurance + speed + strength + accuracy + 1);
    // An attribute is used up in raising its stat and does not stay with the player as a trait.
    EXPECT_FALSE(player->statusEffects->hasTrait(attribute));
}

// On a normal level the third row offers a newly unlocked trait first; the rows after it come from outside the
// character's own categories, and the first category is never given up.
TEST_F(ScrollingMenuTest, ANewlyUnlockedTraitTakesTheThirdRowAndTheLaterRowsLieOutsideTheOwnCategories) {
    const Ref<Agent> player = levelledUp(2, 1);
    // This trait widens the offer from three rows to five, which gives the test two rows after the
    // third to look at.
    player->statusEffects->AddTrait("MoreTraitChoices");
    // The categories are worked out before category1 is read, and the check below makes sure that
    // there is one to compare with.
    player->FindCategories();
    const std::string own = player->category1;
    ASSERT_FALSE(own.empty());
    Shared<Unlock> fresh;
    // The search passes over traits the player already has, as those would be refused, and those
    // of the player's own category. If none fits, fresh stays empty and the assertion after the
    // loop ends the test before it is used.
    for (const Shared<Unlock>& trait : gc->sessionDataBig->traitUnlocks) {
        if (trait->cost3 > 0 && trait->specialAbilities.empty() && !trait->isUpgrade && !trait->unavailable &&
            !trait->categories.contains(own) && !player->statusEffects->hasTrait(trait->unlockName)) {
            fresh = trait;
            break;
        }
    }
    ASSERT_TRUE(fresh);
    // The first name in the queue is the character's, not a trait's. The offer has to step over it
    // to reach the fresh trait, then remove that one alone.
    gc->sessionDataBig->newTraitQueue = {player->agentName(), fresh->unlockName};
    gc->mainGUI->ShowScrollingMenu("Traits", {}, player);
    runFrames(3);
    ScrollingMenu& list = menu();
    ASSERT_EQ(list.smallTraitList.size(), 5);
    EXPECT_EQ(list.smallTraitList[2]->unlockName, fresh->unlockName);
    EXPECT_EQ(gc->sessionDataBig->newTraitQueue, List<std::string>{player->agentName()})
        << "a name without a trait entry stays in the queue";
    for (int row = 3; row < 5; row++) {
        EXPECT_FALSE(list.smallTraitList[row]->categories.contains(own)) << list.smallTraitList[row]->unlockName;
    }
    // The offer also records what it showed under the player's number in the session data.
    EXPECT_TRUE(gc->sessionData->shownTraits[1].contains(fresh->unlockName));
}

TEST_F(ScrollingMenuTest, ATraitTheCharacterHasOrThatTheOfferShowsIsNotOfferedAgain) {
    const Ref<Agent> player = levelledUp(2, 1);
    gc->mainGUI->ShowScrollingMenu("Traits", {}, player);
    runFrames(2);
    ScrollingMenu& list = menu();
    // This copy of the shared pointer keeps the entry at hand after smallTraitList is cleared
    // below.
    const Shared<Unlock> offered = list.smallTraitList[0];
    // From here each refusal has one cause: the trait is in the current offer, then the player has
    // it, then it is not unlocked. Clearing the list in between shows that the same entry is fine
    // once the first cause is gone.
    EXPECT_FALSE(list.TraitOK(offered));
    list.smallTraitList.clear();
    EXPECT_TRUE(list.TraitOK(offered));
    player->statusEffects->AddTrait(offered->unlockName);
    EXPECT_FALSE(list.TraitOK(offered));
    offered->unlocked = false;
    player->statusEffects->RemoveTrait(offered->unlockName);
    EXPECT_FALSE(list.TraitOK(offered)) << "a trait that is not unlocked is not offered";
}

TEST_F(ScrollingMenuTest, TheExclusionRulesFollowTheCharactersTraitsAndTheChallenges) {
    const Ref<Agent> player = levelledUp(2, 1);
    ScrollingMenu& list = menu();
    // No list is opened in this test, so the character whose traits the rules look at is set by
    // hand.
    list.agent = player;
    // Each row sets up challenges and traits, then asks about one offered trait. Some rows come in
    // pairs to show where a rule ends: NoGuns alone still allows ChanceToKnockWeapons, but
    // together with NoMelee it does not, and StartWithFollowers lifts the ban that NoFollowers
    // puts on MoreFollowers.
    const struct {
        List<std::string> challenges;
        List<std::string> traits;
        std::string offered;
        bool allowed;
    } rows[] = {
        {{"NoGuns"}, {}, "MoreAmmoInDroppedWeapons", false},
        {{"NoGuns"}, {}, "ChanceToKnockWeapons", true},
        {{"NoGuns", "NoMelee"}, {}, "ChanceToKnockWeapons", false},
        {{"InfiniteMeleeDurability"}, {}, "MeleeLastLonger", false},
        {{}, {"CantUseGuns"}, "MeleeLastLonger", true},
        {{}, {"CantUseGuns"}, "BigBullets", false},
        {{}, {"AttacksOneDamage"}, "StrongFists", false},
        {{}, {"TheLaw"}, "GenericAgentsAligned", false},
        {{}, {"TheLaw"}, "RandomPeopleAligned", false},
        {{}, {"NoFollowers"}, "MoreFollowers", false},
        {{}, {"NoFollowers", "StartWithFollowers"}, "MoreFollowers", true},
        {{}, {"KnockWeapons"}, "ChanceToKnockWeapons", false},
    };
    for (const auto& row : rows) {
        const Shared<Unlock> entry = gc->unlocks->GetUnlock(row.offered, "Trait");
        ASSERT_TRUE(entry) << row.offered;
        *gc->challenges = row.challenges;
        for (const std::string& trait : row.traits) {
            player->statusEffects->AddTrait(trait);
            // If the trait did not take hold, a row that expects true could pass without having
            // tested its rule.
            ASSERT_TRUE(player->statusEffects->hasTrait(trait)) << trait;
        }
        // CanHaveTrait is asked directly, so that being owned, shown or locked, which TraitOK also
        // looks at, does not mix with the rules.
        EXPECT_EQ(list.CanHaveTrait(entry), row.allowed)
            << row.offered << " beside " << join(row.traits, ", ") << " under " << join(row.challenges, ", ");
        // The next row replaces the challenges as a whole, but the traits would pile up, so they
        // are taken off one by one.
        for (const std::string& trait : row.traits) {
            player->statusEffects->RemoveTrait(trait);
        }
    }
    gc->challenges->clear();
    // An entry that is never sold counts as owned and skips the rules, except in a run with a fixed pool.
    const Shared<Unlock> lawOnly = gc->unlocks->GetUnlock("LessArrestXPLoss", "Trait");
    ASSERT_TRUE(lawOnly->unavailable);
    // The two answers differ on purpose: the rules forbid this entry to the character, yet TraitOK
    // lets it through because it is unavailable. Under the SpeedRun2 challenge that way round the
    // rules is closed, and TraitOK refuses it too.
    EXPECT_FALSE(list.CanHaveTrait(lawOnly));
    EXPECT_TRUE(list.TraitOK(lawOnly));
    gc->challenges->add("SpeedRun2");
    EXPECT_FALSE(list.TraitOK(lawOnly));
    gc->challenges->clear();
}

TEST_F(ScrollingMenuTest, EscapeClosesTheItemListButNotTheLevelUpOfferWhenTheFloorIsDone) {
    const Ref<Agent> player = levelledUp(2, 1);
    MainGUI& gui = *gc->mainGUI;
    gui.ShowScrollingMenu("Traits", {}, player);
    runFor(1s);
    // The flag is set after the list has opened, so it affects just the closing.
    gc->finishedLevel = true;
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
    runFrames(2);
    // The key is released before the next press, so that the second Escape counts as a new one.
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
    runFrames(2);
    EXPECT_TRUE(gui.openedScrollingMenu);
    // With the flag cleared the same key closes the same list, which shows that the flag was what
    // held it open.
    gc->finishedLevel = false;
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
    runFrames(2);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
    runFrames(2);
    EXPECT_FALSE(gui.openedScrollingMenu);
}

// In a game of two or four at one screen each player picks from a list of their own, in their own side or corner of
// the screen. All of it stays on the screen, its top and its left side too, for each seat, and so does its line of
// instructions.
TEST_F(GameTest, EachLocalPlayersOwnListStandsWholeOnTheScreenInItsPlayersSide) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        startInArena("Soldier", {.players = players});
        const Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height())};
        for (int seat = 1; seat <= players; ++seat) {
            SCOPED_TRACE(seat);
            MainGUI& gui = *gc->mainGUIOf(seat);
            gui.ShowScrollingMenuPersonal("FreeItems", {});
            runFor(1s);
            // The rectangle is measured on the screen after the list has had a second to settle.
            // The checks below allow one pixel over each edge for rounding.
            const Rect shown = gui.scrollingMenuPersonal->get<RectNode>()->screenRect();
            EXPECT_GE(shown.min().x, screen.min().x - 1);
            EXPECT_GE(shown.min().y, screen.min().y - 1);
            EXPECT_LE(shown.max().x, screen.max().x + 1);
            EXPECT_LE(shown.max().y, screen.max().y + 1);
            const float middle = shown.center().x;
            // With four players, seats 1 and 3 must have their middle left of the screen's centre,
            // and seats 2 and 4 must not.
            EXPECT_EQ(middle < screen.center().x, seat % 2 == 1) << "odd seats on the left, even ones on the right";
            // The line that says what the list is for starts inside the list, not out over the floor.
            const Rect line =
                gui.scrollingMenuPersonalScript->instructionTextMain->node()->get<RectNode>()->screenRect();
            EXPECT_GE(line.min().x, shown.min().x);
            EXPECT_LT(line.min().x, shown.center().x);
            // Each list is closed, with half a second to do so, before the next seat's is opened.
            gui.HideScrollingMenuPersonal();
            runFor(0.5s);
        }
    }
}

// A pad player's hints under their own list: each word stands just right of its button's picture, and no word covers
// another word or a picture, when a level-up's list moves its one hint down and the wish list shows two.
TEST_F(GameTest, APadPlayersOwnListShowsEachHintWordBesideItsButtonClearOfTheOthers) {
    startInArena("Soldier", {.players = 2});
    MainGUI& gui = *gc->mainGUIOf(2);
    // The pad is set before the list opens, so that the hints are laid out for it from the start.
    gui.agent->controllerType = "Gamepad";
    gui.agent->controllerTypeSpecific = "Gamepad";
    for (const char* type : {"FreeItems", "Traits"}) {
        SCOPED_TRACE(type);
        gui.ShowScrollingMenuPersonal(type, {});
        runFor(1s);
        const ScrollingMenu& list = *gui.scrollingMenuPersonalScript;
        const Ref<Label> words[] = {list.instructionText1, list.instructionText2, list.instructionText3};
        // A word belongs to the picture at the same index. There are three words but four
        // pictures; the last has no word of its own and is still one that no word may cover.
        const Ref<Image> pictures[] = {list.instructionTextImage1, list.instructionTextImage2,
                                       list.instructionTextImage3, list.instructionTextImage4};
        List<Rect> shownWords;
        List<Rect> shownPictures;
        for (const Ref<Image>& picture : pictures) {
            if (picture->node()->activeInHierarchy()) {
                shownPictures.add(picture->node()->get<RectNode>()->screenRect());
            }
        }
        for (int i = 0; i < 3; i++) {
            // A hint that is empty or switched off takes up no place on the screen and is left out
            // of the checks.
            if (words[i]->text.empty() || !words[i]->node()->activeInHierarchy()) {
                continue;
            }
            ASSERT_TRUE(pictures[i]->node()->activeInHierarchy()) << words[i]->text;
            const Rect word = words[i]->node()->get<RectNode>()->screenRect();
            const Rect picture = pictures[i]->node()->get<RectNode>()->screenRect();
            // The word's left edge may lie from one pixel inside the picture's right edge to one
            // picture's width beyond it. For a picture from 100 to 120 that means 119 to 140.
            EXPECT_GE(word.min().x, picture.max().x - 1) << words[i]->text;
            EXPECT_LE(word.min().x, picture.max().x + picture.width) << words[i]->text << " stands beside its picture";
            EXPECT_LT(std::abs(word.center().y - picture.center().y), picture.height) << words[i]->text;
            shownWords.add(word);
        }
        // Without this check a list that showed no hints would pass, as the loops would have
        // nothing to compare.
        EXPECT_FALSE(shownWords.empty());
        for (int a = 0; a < shownWords.size(); a++) {
            // Starting b after a compares each pair once and no word with itself.
            for (int b = a + 1; b < shownWords.size(); b++) {
                EXPECT_FALSE(shownWords[a].overlaps(shownWords[b])) << a << " and " << b;
            }
            for (const Rect& picture : shownPictures) {
                EXPECT_FALSE(shownWords[a].overlaps(picture)) << a;
            }
        }
        gui.HideScrollingMenuPersonal();
        runFor(0.5s);
    }
}

// Every list of the home base names each of its rows, in the row and in the details pane beside it, with a text of
// the name tables: none shows the mark of a text that no table holds, and each stands on a row's look. The
// achievements are named from the unlock names, and a locked one cannot be pressed.
TEST_F(GameTest, EveryHomeBaseListNamesEachRowAndItsDetailsWithTextsOfTheNameTables) {
    const Ref<Agent> player = startInArena("Soldier");
    // E_ is the mark that stands in a text which no name table holds.
    const auto failed = [](std::string_view text) { return text.find("E_") != std::string_view::npos; };
    // The achievements come first, while the list's rows are new: a row keeps the look of the row it showed before.
    for (const char* type : {"Achievements", "Items", "TraitUnlocks", "Loadouts", "Challenges", "Floors", "FreeItems",
                             "RewardConfigs", "TraitConfigs", "MutatorConfigs"}) {
        SCOPED_TRACE(type);
        gc->mainGUI->ShowScrollingMenu(type, {}, player);
        runFor(1s);
        ScrollingMenu& list = *gc->mainGUI->scrollingMenuScript;
        ASSERT_FALSE(list.buttonsData.empty());
        for (int row = 0; row < list.buttonsData.size(); row++) {
            const ButtonData& data = *list.buttonsData[row];
            // The scroller reuses its cells, so a row far down has none until it is scrolled into
            // view. One frame then lets the cell take on the row's data.
            list.scrollerController->myScroller->scrollToRow(row, 0.5f);
            runFrames(1);
            const Ref<ButtonHelper> cell = list.scrollerController->myScroller->cellAt(row).as<ButtonHelper>();
            ASSERT_TRUE(cell) << row;
            EXPECT_FALSE(data.buttonText.empty()) << data.scrollingButtonType;
            EXPECT_FALSE(failed(data.buttonText)) << data.buttonText;
            EXPECT_EQ(cell->ButtonText(), data.buttonText) << "the row shows its name";
            EXPECT_TRUE(cell->image->sprite) << data.buttonText << " stands on a row's look, not a bare tint";
            // Entering the cell, as a pointer would, puts the row's details into the pane that the
            // next checks read.
            cell->EnteredSlot();
            EXPECT_FALSE(failed(list.detailsTitle->text)) << list.detailsTitle->text;
            EXPECT_FALSE(failed(list.DetailsText())) << list.DetailsText();
            // The type is a plain C string; wrapping it in a string_view compares the text, where
            // == on two pointers would compare addresses.
            if (std::string_view(type) == "Achievements") {
                EXPECT_EQ(data.buttonText, gc->nameDB->GetName(data.scrollingButtonType, "Unlock"));
                EXPECT_EQ(list.detailsTitle->text, data.buttonText);
                EXPECT_EQ(cell->button->interactable, data.scrollingButtonUnlock->unlocked);
            }
        }
        // The list is closed before the next type opens, so each type starts from a fresh opening.
        gc->mainGUI->HideScrollingMenu();
        runFor(0.5s);
    }
}

// CompareTo needs no running game, so this is a plain test. The sign gives the order: Apple
// against Banana is below zero, the reverse is above, and a row against itself is zero.
TEST(ButtonDataTest, RowsOrderByTheirLabels) {
    ButtonData a;
    ButtonData b;
    a.buttonText = "Apple";
    b.buttonText = "Banana";
    EXPECT_LT(a.CompareTo(b), 0);
    EXPECT_GT(b.CompareTo(a), 0);
    EXPECT_EQ(a.CompareTo(a), 0);
}

}  // namespace
}  // namespace gorvanth
