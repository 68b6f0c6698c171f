// Opening and closing a player's panels: one at a time, with their slides, and the time they stop.
#include "audio/audio_handler.h"
#include "audio/sound_helper.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_text.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_item.h"
#include "menus/characters/character_creation.h"
#include "menus/screens/character_sheet.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/stats_screen.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Starts a real game for each test, opens and closes panels through a player's MainGUI, and checks
// the result in its flags, canvases, positions and screen rectangles. A test usually calls a Show,
// Hide or Toggle method, lets time pass with runFor or runFrames so that the slide can run, and
// then reads where the panel ended. What a call must change at once is read before any time
// passes. The parameterised suites repeat layout checks over numbers of players, editions or
// languages. The tests share gc, the running game, so several put back a setting they changed by
// hand before they end.
bool canvasOn(const Ref<Node>& panel) {
    // The Canvas is used without a check, so the panel passed in must carry one.
    return panel->get<Canvas>()->enabled();
}

TEST_F(GameTest, OpeningOneSheetClosesTheOthers) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gui.ToggleCharacterSheet();
    runFor(0.3s);
    ASSERT_TRUE(gui.openedCharacterSheet);
    EXPECT_TRUE(canvasOn(gui.characterSheet));

    // Nothing hides the character sheet here: opening the inventory has to close it, flag and
    // canvas both.
    gui.ToggleInventory();
    runFor(0.3s);
    EXPECT_TRUE(gui.openedInventory);
    EXPECT_FALSE(gui.openedCharacterSheet);
    EXPECT_FALSE(canvasOn(gui.characterSheet)) << "the sheet's canvas goes off once it has slid away";

    gui.ToggleQuestSheet();
    runFor(0.3s);
    EXPECT_TRUE(gui.openedQuestSheet);
    EXPECT_FALSE(gui.openedInventory);
    EXPECT_FALSE(canvasOn(gui.invContent));

    // The second toggle closes the quest sheet with no other panel taking its place, so
    // showingInterface must drop as well.
    gui.ToggleQuestSheet();
    runFor(0.3s);
    EXPECT_FALSE(gui.showingInterface);
    EXPECT_FALSE(gui.openedQuestSheet);
}

TEST_F(GameTest, TheInventorySlidesUpAboveTheToolbarAndBackUnderItsMask) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    const Ref<RectNode> content = gui.invContent->get<RectNode>();
    // Fixes the resting height under the toolbar before anything moves, so that the return to -428
    // at the end means a full trip back.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -428);
    // The empty reference stands for no toolbar slot; the phone passes one when the inventory is
    // opened from the toolbar.
    gui.ShowInventory({});
    // Two frames are enough to start the slide and too few to end it. The height must lie strictly
    // between -428 and -107.3, so a panel that jumped straight to its place would fail.
    runFrames(2);
    const float halfWay = content->anchoredPosition().y;
    EXPECT_GT(halfWay, -428);
    EXPECT_LT(halfWay, -107.3F);
    runFor(0.3s);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -107.3F);
    EXPECT_TRUE(canvasOn(gui.invContent));

    // The second call meets an inventory that is already closing. If it counted an animation that
    // nothing took back, interfaceAnimsPlaying would not be 0 at the end.
    gui.HideInventory();
    gui.HideInventory();
    // Read before any frame runs: the flag belongs to the call itself, while the canvas goes off
    // only after the slide.
    EXPECT_TRUE(gui.justClosedInventory);
    runFor(0.3s);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -428);
    EXPECT_FALSE(canvasOn(gui.invContent));
    EXPECT_EQ(gui.interfaceAnimsPlaying, 0);
}

TEST_F(GameTest, TheQuestSheetStopsSinglePlayerTimeUntilItClosesAndGivesControlBackLater) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gui.ShowQuestSheet({});
    runFor(0.4s);
    ASSERT_TRUE(gui.openedQuestSheet);
    // Game time stands still, yet the sheet still reaches height 0, so its slide must not depend
    // on mainTimeScale.
    EXPECT_EQ(gc->mainTimeScale, 0);
    EXPECT_TRUE(gui.noGameplayControl);
    EXPECT_FLOAT_EQ(gui.questSheet->get<RectNode>()->anchoredPosition().y, 0);

    gui.HideQuestSheet();
    // Time resumes within the call, before the sheet has slid away; control follows later, since
    // its delay is counted in game time that has to be running.
    EXPECT_EQ(gc->mainTimeScale, gc->selectedTimeScale);
    runFrames(2);
    EXPECT_TRUE(gui.noGameplayControl) << "control comes back only after a tenth of a second of game time";
    runFor(0.5s);
    EXPECT_FALSE(gui.noGameplayControl);
    // 1150 is the closed height, above the open one at 0.
    EXPECT_FLOAT_EQ(gui.questSheet->get<RectNode>()->anchoredPosition().y, 1150);
}

TEST_F(GameTest, ThePhonesCharacterSheetOpensForEveryPlayerWithoutAStatsScreenOfItsOwn) {
    startInArena("Soldier", {.players = 4, .edition = Edition::Phone});
    // Each player opens and closes the sheet before the next one starts, so no two sheets are open
    // together here.
    for (const Ref<Agent> player : gc->playerAgentList) {
        MainGUI& gui = *player->mainGUI;
        gui.ToggleCharacterSheet();
        runFor(0.3s);
        EXPECT_TRUE(gui.openedCharacterSheet) << player->isPlayer;
        gui.ToggleCharacterSheet();
        runFor(0.3s);
        EXPECT_FALSE(gui.openedCharacterSheet) << player->isPlayer;
    }
}

// One case of the layout suites: how many players share the screen, and which edition's layout
// they get.
struct SheetSeats {
    int players;
    Edition edition;
};

// Adds the parameter to the usual game fixture, so that every SheetSeats value starts a game of
// its own.
class CharacterSheetPlaceTest : public GameTest, public testing::WithParamInterface<SheetSeats> {};

// Every open sheet and the figures beside it lie whole on the screen, and with several players each seat's keep clear
// of the others'.
TEST_P(CharacterSheetPlaceTest, EveryOpenSheetIsOnScreenAndClearOfTheOthers) {
    const auto [players, edition] = GetParam();
    startInArena("Soldier", {.players = players, .edition = edition});
    // All the sheets are opened before any waiting, because they can only cover one another when
    // they are on the screen together.
    for (const Ref<Agent> player : gc->playerAgentList) {
        player->mainGUI->ToggleCharacterSheet();
    }
    runFor(0.6s);
    const Vec2 screen = engine::Screen::size();
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one from
    // x 0 to 100 and another starting at x 100 give 100 < 100, which is false.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Holds the rectangles of the seats already checked. Each seat is compared with those before
    // it, which covers every pair once.
    List<Rect> others;
    for (const Ref<Agent> player : gc->playerAgentList) {
        const MainGUI& gui = *player->mainGUI;
        ASSERT_TRUE(gui.openedCharacterSheet) << player->isPlayer;
        // A seat is a list rather than one rectangle, since the figures and their frame may reach
        // further than the sheet does.
        List<Rect> seat = {gui.characterSheet->get<RectNode>()->screenRect()};
        // The figures may be absent or switched off in a layout; the sheet then stands for the
        // whole seat.
        if (const Ref<Node> copy = gui.characterSheetScript->myStatsScreen; copy && copy->activeInHierarchy()) {
            seat.add(copy->get<RectNode>()->screenRect());
            // The frame that the figures show in, which the four-player layout makes smaller and moves.
            const StatsScreen& figures = *gui.characterSheetScript->statsScreen;
            // Either frame part may be missing or hidden, and only what is really shown takes up
            // room.
            for (const Ref<Node>& frame : {figures.backgroundImage, figures.panelEdges}) {
                if (frame && frame->activeInHierarchy()) {
                    seat.add(frame->get<RectNode>()->screenRect());
                }
            }
        }
        for (const Rect& rect : seat) {
            EXPECT_GE(rect.x, 0) << "player " << player->isPlayer;
            EXPECT_GE(rect.y, 0) << "player " << player->isPlayer;
            // Half a unit of slack at the right and upper edges absorbs rounding in the scaled
            // layout; the edges at 0 get none.
            EXPECT_LE(rect.x + rect.width, screen.x + 0.5F) << "player " << player->isPlayer;
            EXPECT_LE(rect.y + rect.height, screen.y + 0.5F) << "player " << player->isPlayer;
            for (const Rect& other : others) {
                EXPECT_FALSE(overlap(rect, other)) << "player " << player->isPlayer << "'s sheet covers another's";
            }
        }
        // Added only after the checks, so a seat's own sheet, figures and frame are never compared
        // with each other, where overlapping is allowed.
        for (const Rect& rect : seat) {
            others.add(rect);
        }
    }
}

// With four players the phone's mission lines stand in the middle of the top edge, where the sheets go; alone, at the
// top right, where the figures beside the sheet reach. A line under an open sheet or its figures gives way to it, the
// others stay, and every line is back once the sheets close.
class PhoneMissionLinesUnderSheetsTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(PhoneMissionLinesUnderSheetsTest, AMissionLineUnderAnOpenSheetGivesWayUntilTheSheetCloses) {
    const int players = GetParam();
    // A full game with a fixed seed, not the arena, because the test needs a floor that has
    // missions to list.
    startGame({.character = "Soldier", .seed = "s1", .players = players, .edition = Edition::Phone});
    runFor(2s);
    const Ref<QuestText> list = QuestText::instance;
    ASSERT_TRUE(list);
    // Counts a line by its label being enabled and having words, whatever its alpha. A line that
    // has given way to a sheet is therefore still in the list, and the last check can ask for all
    // of them back.
    const auto shownLines = [&] {
        List<Ref<Label>> lines;
        for (const Ref<Label> line : list->node()->getAllInChildren<Label>()) {
            if (line->enabled() && !line->text.empty()) {
                lines.add(line);
            }
        }
        return lines;
    };
    ASSERT_GE(shownLines().size(), 2) << "a floor with missions and the big quest";
    // Giving way is done through the alpha of a CanvasGroup. A line without a group has nothing to
    // fade it and counts as seen, and so does one that is only partly faded.
    const auto seen = [](const Ref<Label>& line) {
        const Ref<engine::CanvasGroup> group = line->node()->get<engine::CanvasGroup>();
        return !group || group->alpha > 0;
    };
    // Waits for slides and fades to settle, checks every line against every open sheet, and
    // returns how many lines can still be seen, so that the caller can judge the number.
    const auto expectNoneSeenUnderASheet = [&](std::string_view sheets) {
        runFor(0.8s);
        int seenLines = 0;
        for (const Ref<Label> line : shownLines()) {
            const Rect words = line->node()->get<RectNode>()->screenRect();
            // Turns layout units into screen units. A box 200 wide in the layout and 100 wide on
            // the screen gives 0.5, so words with a preferred width of 120 take up 60.
            const float scale = words.width / line->node()->get<RectNode>()->width();
            // Measures the words from the left edge of their box instead of using the whole box,
            // whose empty part may reach under a sheet without anything being covered.
            const Rect text{words.x, words.y, line->preferredWidth() * scale, words.height};
            for (const Ref<Agent> player : gc->playerAgentList) {
                const MainGUI& gui = *player->mainGUI;
                // A faded line may lie under a sheet, and a closed sheet covers nothing, so both
                // are passed over.
                if (gui.openedCharacterSheet && seen(line)) {
                    EXPECT_FALSE(gui.characterSheet->get<RectNode>()->screenRect().overlaps(text))
                        << line->text << " stands over player " << player->isPlayer << "'s sheet, " << sheets;
                    const Ref<Node> figures = gui.characterSheetScript->myStatsScreen;
                    EXPECT_FALSE(figures->activeInHierarchy() && figures->get<RectNode>()->screenRect().overlaps(text))
                        << line->text << " stands over player " << player->isPlayer << "'s figures, " << sheets;
                }
            }
            seenLines += seen(line) ? 1 : 0;
        }
        return seenLines;
    };
    // The last player's sheet, open alone, stands below the first lines: with four in the middle, large.
    gc->player(players)->mainGUI->ToggleCharacterSheet();
    // At least one line must survive. Without this, hiding the whole list whenever a sheet opens
    // would pass.
    EXPECT_GT(expectNoneSeenUnderASheet("the last open alone"), 0);
    // Opens the remaining seats; the last one is open already and a toggle would close it. With
    // one player the loop does not run, and the next check repeats the first state.
    for (int seat = 1; seat < players; ++seat) {
        gc->player(seat)->mainGUI->ToggleCharacterSheet();
    }
    expectNoneSeenUnderASheet("every sheet open");
    // Every sheet is open by now, so one toggle each closes them all.
    for (const Ref<Agent> player : gc->playerAgentList) {
        player->mainGUI->ToggleCharacterSheet();
    }
    // Equal numbers mean that each line with words has its alpha back, not just some of them.
    EXPECT_EQ(expectNoneSeenUnderASheet("every sheet closed"), shownLines().size());
}

// Runs the case with the lines in the middle first, then the single player's case with the lines
// at the top right.
INSTANTIATE_TEST_SUITE_P(Players, PhoneMissionLinesUnderSheetsTest, testing::Values(4, 1));

// With two players each sheet and its figures shrink to fit half the screen; the figures' rows are still drawn in type
// as large as the sheet's own text, in both languages, so that the Chinese labels can be read.
class TwoPlayerFiguresTest : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(TwoPlayerFiguresTest, AreDrawnAsLargeAsTheirSheetsText) {
    {
        const bool chinese = GetParam();
        startInArena("Soldier", {.players = 2, .chinese = chinese});
        for (const Ref<Agent> player : gc->playerAgentList) {
            player->mainGUI->ToggleCharacterSheet();
        }
        runFor(0.6s);
        // Gives the letter size as it appears on the screen: the font size times the ratio of the
        // drawn height to the layout height. Size 20 in a box 40 high that is drawn 30 high comes
        // to 15.
        const auto drawn = [](const Ref<Label>& label) {
            const Ref<RectNode> rect = label->node()->get<RectNode>();
            return label->shownFontSize() * rect->screenRect().height / rect->height();
        };
        for (const Ref<Agent> player : gc->playerAgentList) {
            const CharacterSheet& sheet = *player->mainGUI->characterSheetScript;
            const StatsScreen& figures = *sheet.statsScreen;
            const float sheetText = drawn(sheet.charText);
            // A size of 0 for the sheet's text would let every row pass the comparison below.
            ASSERT_GT(sheetText, 0);
            for (const Ref<Label>& row : {figures.killed, figures.innocentsKilled, figures.damageTaken,
                                          figures.stoleItems, figures.totalDeaths, figures.timeTaken2}) {
                // An empty row would have a size but nothing to read, so it must fail here.
                ASSERT_FALSE(row->text.empty());
                // The small allowance is for floating-point error in the two scalings, not for
                // type that is visibly smaller.
                EXPECT_GE(drawn(row), sheetText - 0.01F) << "player " << player->isPlayer << ": " << row->text;
            }
        }
    }
}

// The generator names the cases English and Chinese, so a failure shows the language instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Languages, TwoPlayerFiguresTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

// With four players each pad's hints to scroll stand with the panels they scroll: the sheet's at the foot of the sheet,
// the figures' right under their small frame, and both on the screen.
TEST_F(GameTest, AFourPlayerPadsScrollHintsStandWithTheirOwnPanels) {
    startInArena("Soldier", {.players = 4});
    runFor(0.5s);
    // The loop starts at seat 2, so the first player's sheet stays closed and its hints are not
    // looked at.
    for (int seat = 2; seat <= 4; ++seat) {
        gc->mainGUIOf(seat)->ShowCharacterSheet();
    }
    runFor(1s);
    const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
    // Shared edges count as inside, so a hint that sits exactly on the border of its panel passes.
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
               inner.max().y <= outer.max().y;
    };
    for (int seat = 2; seat <= 4; ++seat) {
        SCOPED_TRACE(seat);
        const CharacterSheet& sheet = *gc->mainGUIOf(seat)->characterSheetScript;
        ASSERT_TRUE(sheet.instructionText1->node()->activeInHierarchy());
        const Rect sheetHint = sheet.instructionText1->node()->get<RectNode>()->screenRect();
        // The scroll hint has to lie within the sheet of its own seat, not merely somewhere on the
        // screen.
        EXPECT_TRUE(inside(sheetHint, gc->mainGUIOf(seat)->characterSheet->get<RectNode>()->screenRect()));
        const StatsScreen& figures = *sheet.statsScreen;
        ASSERT_TRUE(figures.instructionText1FourPlayer->node()->activeInHierarchy());
        const Rect hint = figures.instructionText1FourPlayer->node()->get<RectNode>()->screenRect();
        const Rect frame = figures.backgroundImage->get<RectNode>()->screenRect();
        EXPECT_TRUE(inside(hint, screen));
        // Screen heights grow upwards, so the hint's top edge must not rise above the frame's
        // lower edge.
        EXPECT_LE(hint.max().y, frame.y) << "under the frame";
        // Together with the check before it, this keeps the gap between 0 and 3 percent of the
        // screen's height, less than 30 on a screen 1000 high.
        EXPECT_LT(frame.y - hint.max().y, 0.03F * screen.height) << "right under it";
        // The hint's middle must fall within the frame's width, which ties it to this seat's frame
        // rather than a neighbour's.
        EXPECT_LT(std::abs(hint.center().x - frame.center().x), frame.width / 2);
    }
}

// Three players are tried on the desktop only; the phone's cases are one, two and four.
INSTANTIATE_TEST_SUITE_P(Seats, CharacterSheetPlaceTest,
                         testing::Values(SheetSeats{1, Edition::Desktop}, SheetSeats{2, Edition::Desktop},
                                         SheetSeats{3, Edition::Desktop}, SheetSeats{4, Edition::Desktop},
                                         SheetSeats{1, Edition::Phone}, SheetSeats{2, Edition::Phone},
                                         SheetSeats{4, Edition::Phone}));

// With four players the figures beside each sheet stand in a small frame: they start at the top and scroll down to
// the last row.
class InventoryPlaceTest : public GameTest, public testing::WithParamInterface<SheetSeats> {};

// Every player's open grid lies whole on the screen, each seat's in its own part of it.
TEST_P(InventoryPlaceTest, EveryOpenGridIsOnScreenAndClearOfTheOthers) {
    const auto [players, edition] = GetParam();
    startInArena("Soldier", {.players = players, .edition = edition});
    // As with the sheets, every grid is opened first, so that they are all on the screen when they
    // are compared.
    for (const Ref<Agent> player : gc->playerAgentList) {
        player->mainGUI->ToggleInventory();
    }
    runFor(1s);
    const Vec2 screen = engine::Screen::size();
    List<Rect> grids;
    for (const Ref<Agent> player : gc->playerAgentList) {
        const MainGUI& gui = *player->mainGUI;
        ASSERT_TRUE(gui.openedInventory) << player->isPlayer;
        Rect grid{};
        // Marks that no slot has been taken yet. Joining the first box to the empty rectangle
        // would stretch the grid to the corner at 0, 0.
        bool first = true;
        for (const Ref<InvSlot>& slot : gui.invInterface->Slots) {
            // The same list also holds slots of other types, such as the toolbar's, and slots that
            // are not shown; neither belongs to the open grid.
            if (slot->slotType != "Player" || !slot->node()->activeInHierarchy()) {
                continue;
            }
            const Rect box = slot->node()->get<RectNode>()->screenRect();
            // Grows the grid to the smallest rectangle around all the slots so far: boxes from x
            // 10 to 20 and from x 30 to 40 give one from 10 to 40.
            grid = first ? box
                         : Rect::between({std::min(grid.x, box.x), std::min(grid.y, box.y)},
                                         {std::max(grid.x + grid.width, box.x + box.width),
                                          std::max(grid.y + grid.height, box.y + box.height)});
            first = false;
        }
        // With no slot found the grid would still be empty at 0, 0 and pass every edge check
        // below.
        ASSERT_FALSE(first) << "player " << player->isPlayer << " shows no slot";
        EXPECT_GE(grid.x, 0) << "player " << player->isPlayer;
        EXPECT_GE(grid.y, 0) << "player " << player->isPlayer;
        EXPECT_LE(grid.x + grid.width, screen.x) << "player " << player->isPlayer;
        EXPECT_LE(grid.y + grid.height, screen.y) << "player " << player->isPlayer;
        for (const Rect& other : grids) {
            EXPECT_FALSE(grid.overlaps(other)) << "player " << player->isPlayer << "'s grid covers another's";
        }
        // Stored after its own comparison, so that a grid is only held against those of earlier
        // players.
        grids.add(grid);
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, InventoryPlaceTest,
                         testing::Values(SheetSeats{1, Edition::Desktop}, SheetSeats{2, Edition::Desktop},
                                         SheetSeats{4, Edition::Desktop}, SheetSeats{1, Edition::Phone},
                                         SheetSeats{2, Edition::Phone}, SheetSeats{4, Edition::Phone}));

TEST_F(GameTest, CuttingTheSheetsOpeningShortTakesBackItsCountAndStillSlidesTheSheetAway) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    runFor(0.5s);
    // Starts the count from zero, so that the 1 expected below can only come from the sheet's own
    // opening.
    gui.ClearInterfaceAnimsPlaying();
    gui.ToggleCharacterSheet();
    // One frame leaves the opening under way, and the two asserts confirm it; a finished opening
    // would leave nothing to cut short.
    runFrames(1);
    ASSERT_TRUE(gui.showInterfaceAnimTask);
    ASSERT_EQ(gui.interfaceAnimsPlaying, 1);
    // Stops the opening while its task still runs. The task's count has to be given back here, 1
    // to 0, since the task will not get to its end.
    gui.HideCharacterSheet2();
    EXPECT_FALSE(gui.openedCharacterSheet);
    EXPECT_TRUE(gui.justClosedCharacterSheet);
    EXPECT_FALSE(gui.showInterfaceAnimTask);
    EXPECT_EQ(gui.interfaceAnimsPlaying, 0) << "a hide that starts with nothing counted does not count itself";
    // The slide away runs uncounted: the count stays at 0 while the sheet still travels to -1590
    // and its canvas goes off.
    runFor(0.3s);
    EXPECT_EQ(gui.interfaceAnimsPlaying, 0);
    EXPECT_FLOAT_EQ(gui.characterSheet->get<RectNode>()->anchoredPosition().x, -1590);
    EXPECT_FALSE(canvasOn(gui.characterSheet));
}

TEST_F(GameTest, TheFiguresBesideAFourPlayerSheetScrollDownToTheirLastRow) {
    startInArena("Soldier", {.players = 4});
    const Ref<Agent> player = gc->player(2);
    MainGUI& gui = *player->mainGUI;
    gui.ToggleCharacterSheet();
    runFor(1s);
    StatsScreen& figures = *gui.characterSheetScript->statsScreen;
    ASSERT_TRUE(figures.scrollRect && figures.electionScoreMain);
    // Tells whether the whole row lies inside the scrolled view, lower and upper edge both, with
    // half a unit allowed at the top for rounding.
    const auto lastRowShows = [&] {
        const Rect view = figures.scrollRect->node()->get<RectNode>()->screenRect();
        const Rect row = figures.electionScoreMain->node()->get<RectNode>()->screenRect();
        return row.y >= view.y && row.y + row.height <= view.y + view.height + 0.5F;
    };
    // If the last row showed from the start, the loop below would not scroll at all and the test
    // would prove nothing.
    ASSERT_FALSE(lastRowShows()) << "the small frame shows the top rows first";
    // The limit of 20 steps makes a list that never gets there fail instead of looping for ever.
    // The frame after each step lets the layout follow the scroll.
    for (int step = 0; step < 20 && !lastRowShows(); ++step) {
        figures.DoScroll(-1);
        runFrames(1);
    }
    EXPECT_TRUE(lastRowShows());
    // Taken with the last row in view, so one more step down must leave the offset exactly as it
    // is.
    const float bottom = figures.scrollRect->offset().y;
    figures.DoScroll(-1);
    EXPECT_EQ(figures.scrollRect->offset().y, bottom) << "and stop there";
    // Steps beyond the top must have no effect, so the offset has to stop at 0 and not go below
    // it.
    for (int step = 0; step < 20; ++step) {
        figures.DoScroll(1);
    }
    EXPECT_EQ(figures.scrollRect->offset().y, 0) << "back up, it rests at the top";
}

TEST_F(GameTest, TheFiguresBesideAFourPlayerSheetKeepEachRowsWordsApartAndInsideTheirFrame) {
    startInArena("Soldier", {.players = 4});
    MainGUI& gui = *gc->player(1)->mainGUI;
    gui.ToggleCharacterSheet();
    runFor(1s);
    const StatsScreen& figures = *gui.characterSheetScript->statsScreen;
    ASSERT_TRUE(figures.scrollRect && figures.myScrollbar);
    // Corner 0 is the lower left and corner 2 the upper right, which is how the edges of the view,
    // the bar and the frame are read below too.
    const auto left = [](const Ref<Label>& label) { return label->node()->get<RectNode>()->worldCorners()[0].x; };
    // Uses the width of the words, scaled to the world, and not the label's box, because words can
    // run past their box into the next column.
    const auto right = [&](const Ref<Label>& label) {
        return left(label) + label->preferredWidth() * label->node()->worldScale().x;
    };
    const std::array<Vec3, 4> view = figures.scrollRect->viewport->worldCorners();
    const float viewRight = view[2].x;

    SCOPED_TRACE(figures.top->text);
    EXPECT_FALSE(figures.top->wraps) << "both column names stand on the heading's one line";
    EXPECT_LE(right(figures.top), viewRight);
    // The longest names of the rows, and the widest figures: the time row's.
    struct Row {
        // The labels of one row from left to right: its name, the figure for the floor and the
        // figure for the run.
        Ref<Label> name, floor, run;
    };
    for (const Row& row : {Row{figures.innocentsKilled, figures.innocentsKilled2, figures.innocentsKilled3},
                           Row{figures.damageTaken, figures.damageTaken2, figures.damageTaken3},
                           Row{figures.timeTaken, figures.timeTaken2, figures.timeTaken3}}) {
        SCOPED_TRACE(row.name->text + row.floor->text + row.run->text);
        // An empty figure has no width and would pass the spacing checks without showing anything.
        ASSERT_FALSE(row.floor->text.empty());
        // Both comparisons are strict, so neighbouring words may not even touch.
        EXPECT_LT(right(row.name), left(row.floor));
        EXPECT_LT(right(row.floor), left(row.run));
        EXPECT_LE(right(row.run), viewRight) << "the run's figure is not cut by the frame";
    }

    // One bar scrolls the rows, and it stands inside the small frame.
    EXPECT_EQ(figures.node()->getAllInChildren<ScrollBar>().size(), 1);
    const std::array<Vec3, 4> bar = figures.myScrollbar->node()->get<RectNode>()->worldCorners();
    const std::array<Vec3, 4> frame = figures.backgroundImage->get<RectNode>()->worldCorners();
    EXPECT_GE(bar[0].x, frame[0].x);
    EXPECT_LE(bar[2].x, frame[2].x);
    EXPECT_GE(bar[0].y, frame[0].y);
    EXPECT_LE(bar[2].y, frame[2].y);
}

// On the phone a toolbar slot held down opens the inventory on the slot of the row above the toolbar that it mirrors.
TEST_F(GameTest, OpeningTheInventoryFromAToolbarSlotSelectsTheSlotItMirrors) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    MainGUI& gui = *player->mainGUI;
    // The toolbar counts from 0 and the mirrored row from 1: position 0 must select InvSlot (5.1),
    // and position 4 InvSlot (5.5).
    for (int position = 0; position < 5; ++position) {
        SCOPED_TRACE(position);
        const Ref<InvSlot> toolbarSlot =
            componentOf<InvSlot>(gui.toolbar->find("ToolbarSlot (" + std::to_string(position) + ")"));
        ASSERT_TRUE(toolbarSlot);
        // What the slot shows; the slots of the bag keep what they hold.
        toolbarSlot->item = InvItem::Create("Knife", 1);
        gui.ShowInventory(toolbarSlot);
        ASSERT_TRUE(gui.curSelected);
        EXPECT_EQ(gui.curSelected->node()->name, "InvSlot (5." + std::to_string(position + 1) + ")");
        // Closes the inventory and lets it slide away, so that each position is tried on a fresh
        // opening.
        gui.HideInventory();
        runFor(0.3s);
    }
}

TEST_F(GameTest, AClosingJustAfterAPurchaseOrAnOpeningIsSilent) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    const Ref<AudioHandler> audio = gc->audioHandler;
    // Counts the helpers that carry the closing sound. The list can hold empty references, hence
    // the check before the name is read.
    const auto hideSounds = [&] {
        return gc->soundHelperList.count([](const Ref<SoundHelper>& s) { return s && s->clipName == "HideInterface"; });
    };
    // The empty name is the control case, where nothing was heard lately and the closing must make
    // its sound. The other two must each silence it.
    for (const std::string_view recent : {"", "BuyItem", "ShowInterface"}) {
        SCOPED_TRACE(recent);
        gui.ShowInventory({});
        // Long enough for the opening's own sound to drop out of the recent ones; otherwise the
        // control case would be silent too.
        runFor(0.5s);
        ASSERT_FALSE(audio->soundsPlayingRecently.contains("ShowInterface"));
        if (!recent.empty()) {
            audio->Play(player, std::string(recent));
        }
        // Only the difference is compared, as helpers from earlier rounds may still be in the
        // list.
        const int before = hideSounds();
        gui.HideInventory();
        EXPECT_EQ(hideSounds() - before, recent.empty() ? 1 : 0);
        runFor(0.5s);
    }
}

// With the floor loaded, only whoever opened the shared sheet closes it.
TEST_F(GameTest, OnlyThePlayerWhoOpenedTheQuestSheetClosesIt) {
    startInArena("Soldier", {.players = 2});
    MainGUI& first = *gc->mainGUI;
    MainGUI& second = *gc->mainGUI2;
    first.ShowQuestSheet({});
    runFor(0.3s);
    // The second player's call must leave the sheet open and still owned by the first player.
    second.HideQuestSheet();
    EXPECT_TRUE(first.openedQuestSheet);
    EXPECT_EQ(first.questSheetScript->openedByPlayer, gc->playerAgent);
    first.HideQuestSheet();
    EXPECT_FALSE(first.openedQuestSheet);
    runFor(0.5s);
}

TEST_F(GameTest, TogglesDoNothingForTheDead) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    // Set directly, so the player becomes a ghost without the rest of a death taking place.
    player->ghost = true;
    gui.ToggleInventory();
    gui.ToggleCharacterSheet();
    gui.ToggleQuestSheet();
    EXPECT_FALSE(gui.openedInventory);
    EXPECT_FALSE(gui.openedCharacterSheet);
    EXPECT_TRUE(gui.openedQuestSheet) << "outside co-op a ghost may still read the missions";
    player->ghost = false;
}

TEST_F(GameTest, ABigImagePopsUpAndShrinksAwayAgain) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gui.ShowBigImage("A sign", "", "", {});
    runFor(0.2s);
    ASSERT_TRUE(gui.openedBigImage);
    EXPECT_TRUE(canvasOn(gui.bigImage));
    // The image grows to full scale when opened and rests at 0.75 when closed, so the two scale
    // checks tell the states apart.
    EXPECT_FLOAT_EQ(gui.bigImage->localScale().x, 1);
    EXPECT_EQ(gui.bigImage->get<CanvasGroup>()->alpha, 1);
    gui.HideBigImage();
    runFor(0.2s);
    EXPECT_FALSE(canvasOn(gui.bigImage));
    EXPECT_FLOAT_EQ(gui.bigImage->localScale().x, 0.75F);
}

TEST_F(GameTest, TheToolbarKeepsItsAlphaEvenWithoutAGroupToShowIt) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gui.setToolbarAlpha(0);
    EXPECT_EQ(gui.ToolbarAlpha(), 0);
    EXPECT_EQ(gui.toolbar->get<CanvasGroup>()->alpha, 0);
    const Ref<Node> toolbar = gui.toolbar;
    // Puts a node without a CanvasGroup in the toolbar's place. The alpha read back must then come
    // from what the MainGUI remembers, not from a group.
    gui.toolbar = gui.safArea;
    gui.setToolbarAlpha(1);
    EXPECT_EQ(gui.ToolbarAlpha(), 1);
    // Gives the MainGUI its own toolbar back before the game goes on to its end.
    gui.toolbar = toolbar;
}

TEST_F(GameTest, APinnedMinimapStaysWhateverExtraInfoDoes) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gc->sessionDataBig->minimapSetting = "AlwaysOn";
    gui.openedMinimap = true;
    // Holding, releasing and hiding the extra info are the three ways that could close the map;
    // with AlwaysOn none of them may.
    gui.HeldExtraInfo();
    gui.ReleasedExtraInfo();
    gui.HideExtraInfoAndMinimap();
    EXPECT_TRUE(gui.openedMinimap);
    // Online there is still one player on this screen, and nothing would open the map again.
    gc->multiplayerMode = true;
    gui.HideExtraInfoAndMinimap();
    // Put back before the check, so that a failure does not leave the game in multiplayer mode.
    gc->multiplayerMode = false;
    EXPECT_TRUE(gui.openedMinimap);

    // The counterpart: with Hold the map follows the extra info, opening and closing with it.
    gc->sessionDataBig->minimapSetting = "Hold";
    gui.openedMinimap = false;
    gui.HeldExtraInfo();
    EXPECT_TRUE(gui.openedMinimap);
    EXPECT_TRUE(gui.openedExtraInfo);
    gui.ReleasedExtraInfo();
    EXPECT_FALSE(gui.openedMinimap);
    EXPECT_FALSE(gui.openedExtraInfo);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(GameTest, OnASharedScreenTheMinimapStaysWhileAnotherPlayerStillHoldsInteract) {
    constexpr int kPad = 7;
    // Posted before the game starts, so that the pad is already connected when the second player
    // is set up.
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    startInArena("Soldier", {.players = 2});
    // Without split screen both players look at one view and share its minimap, so one release is
    // not enough to close it.
    gc->splitScreen = false;
    gc->sessionDataBig->minimapSetting = "Hold";
    MainGUI& first = *gc->mainGUI;
    // Sends the A button as a value: 1 holds it down, 0 lets it go.
    const auto holdA = [](float value) {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::A, .value = value});
    };
    first.HeldExtraInfo();
    ASSERT_TRUE(first.openedMinimap);
    holdA(1);
    // Gives the posted event time to be read as input before the first player's release is
    // handled.
    runFrames(2);
    first.ReleasedExtraInfo();
    EXPECT_TRUE(first.openedMinimap) << "player 2 still holds the button";
    EXPECT_FALSE(first.openedExtraInfo);
    holdA(0);
    runFrames(2);
    // The same call as before, now with nobody holding the button, so this time the map goes as
    // well.
    first.ReleasedExtraInfo();
    EXPECT_FALSE(first.openedMinimap) << "the last release closes it";
}

TEST_F(GameTest, TheFreeItemsListSlowsASinglePlayerGameUntilItCloses) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gui.ShowScrollingMenu("FreeItems", {}, player);
    EXPECT_TRUE(gui.openedScrollingMenu);
    // The list slows the game to a fifth of its speed; the quest sheet stops it altogether.
    EXPECT_FLOAT_EQ(gc->mainTimeScale, 0.2F);
    gui.HideScrollingMenu();
    EXPECT_FALSE(gui.openedScrollingMenu);
    EXPECT_TRUE(gui.justClosedScrollingMenu);
    EXPECT_EQ(gc->mainTimeScale, gc->selectedTimeScale);
}

TEST_F(GameTest, ClosingCharacterCreationClosesItsOpenPromptFirst) {
    startInArena("Soldier");
    MainGUI& gui = *gc->mainGUI;
    // The state is set by hand, so that the hide meets an open prompt without the whole screen
    // having been walked through.
    gui.characterCreationScript->selectedSpace = "CancelPrompt";
    gui.openedCharacterCreation = true;
    gui.HideCharacterCreation();
    EXPECT_TRUE(gui.openedCharacterCreation) << "only the prompt closes";
    EXPECT_FALSE(gui.justClosedCharacterCreation);
    EXPECT_NE(gui.characterCreationScript->selectedSpace, "CancelPrompt");
    // The prompt's own closing sound has faded by the time the screen is closed.
    runFor(1s);

    // With no prompt in the way, the same call now closes the screen itself.
    gui.characterCreationScript->selectedSpace = "Traits";
    gui.characterCreationScript->showingCharacterCreation = false;
    // While the run's first character is being chosen, the screen's own sounds still play.
    gc->sessionDataBig->mustSelectCharacter = true;
    gui.HideCharacterCreation();
    EXPECT_FALSE(gui.openedCharacterCreation);
    EXPECT_TRUE(gui.justClosedCharacterCreation);
    EXPECT_TRUE(gc->audioHandler->soundsPlayingRecently.contains("HideInterface"));
    gc->sessionDataBig->mustSelectCharacter = false;
}

TEST_F(GameTest, TheStatsScreenPopsUpAndTheCreditsStayOpenUntilTheyFade) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gui.ShowStatsScreen();
    runFor(0.2s);
    EXPECT_TRUE(gui.openedStatsScreen);
    EXPECT_TRUE(gui.statsScreen->get<Canvas>()->enabled());
    // One more frame lets showingInterface be worked out anew with the stats screen open.
    runFrames(1);
    EXPECT_TRUE(gui.showingInterface) << "the open stats screen counts as an open panel";
    gui.HideStatsScreen();
    runFor(0.2s);
    EXPECT_FALSE(gui.statsScreen->get<Canvas>()->enabled());

    gui.openedCreditsList = true;
    // Only stops the credits from rolling; the open flag has to stay until the fade is over, so
    // the test clears it by hand afterwards.
    gui.HideCreditsList();
    EXPECT_TRUE(gui.openedCreditsList);
    EXPECT_FALSE(gui.creditsListScript->rollingCredits);
    gui.openedCreditsList = false;
}

TEST_F(GameTest, TheStatsScreenWaitsASecondOfGameTimeWithTheButtonsHeldFromTheStart) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gui.ToggleInventory();
    runFor(0.3s);
    player->finishedLevel = true;
    // The delayed routine runs up to its first wait inside start, so the inventory is closed and
    // the buttons are locked before any frame passes.
    gui.start(gui.ShowStatsScreenDelayed());
    EXPECT_FALSE(gui.openedInventory);
    EXPECT_TRUE(gc->playerControl->cantPressButtons);
    // Kept so that the game can go on at the speed it had before it was stopped.
    const float running = gc->mainTimeScale;
    gc->SetTimeScaleZero();
    runFor(1.5s);
    EXPECT_FALSE(gui.openedStatsScreen) << "a stopped game does not count down";
    gc->mainTimeScale = running;
    // After 0.8 seconds of running time the screen is still closed, and after 1.2 it is open,
    // which places the delay between them. The 1.5 seconds of stopped time must not count.
    runFor(0.8s);
    EXPECT_FALSE(gui.openedStatsScreen);
    runFor(0.4s);
    EXPECT_TRUE(gui.openedStatsScreen);
    EXPECT_TRUE(gc->finishedLevel);
}

TEST_F(GameTest, AMachinesListClosesWhenItsUserStopsUsingTheMachineOnAFloor) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> machine = spawnObject("Unlocker", at(1));
    machine->Interact(player);
    runFor(1s);
    ASSERT_TRUE(player->mainGUI->openedScrollingMenu);
    // The machine ends the use, not the player's GUI, so the list has to close as a result within
    // a few frames.
    machine->StopInteraction();
    runFrames(3);
    EXPECT_FALSE(player->mainGUI->openedScrollingMenu);
    EXPECT_FALSE(machine->interactingAgent);
    expectGuards(0);
}

TEST_F(GameTest, OnThePhoneTheToolbarKeepsItsNumbersAfterAMachineHasListedTheBag) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const Ref<ObjectReal> pawn = spawnObject("PawnShopMachine", at(0, 2));
    place(player, at(0, 1));
    runFrames(3);
    // Counts the toolbar slots whose number is switched on; slots of other types add 0.
    const auto numbered = [&] {
        int shown = 0;
        for (const Ref<InvSlot> slot : player->mainGUI->invInterface->Slots) {
            shown += slot->slotType == "Toolbar" && slot->toolbarNumTextGo->activeSelf() ? 1 : 0;
        }
        return shown;
    };
    ASSERT_EQ(numbered(), 5) << "the phone numbers its toolbar";
    useNear(player, pawn);
    runFor(1s);
    ASSERT_TRUE(pawn->buttons.contains("SellItems"));
    // Cleared by hand so that the press does not depend on whether a panel is still moving.
    player->mainGUI->interfaceAnimPlaying = false;
    // Buttons are pressed by numbers that start at 1 while indexOf starts at 0, so a button at
    // index 2 is pressed as 3.
    player->worldSpaceGUI->PressedButton(1 + pawn->buttons.indexOf("SellItems"));
    runFor(1s);
    ASSERT_TRUE(player->worldSpaceGUI->openedUseOn) << "the pawn machine lists the bag to sell from";
    // Hiding the inventory must close the machine's list of the bag too, and the five numbers must
    // still be on the toolbar afterwards.
    player->mainGUI->HideInventory();
    runFrames(3);
    EXPECT_FALSE(player->worldSpaceGUI->openedUseOn);
    EXPECT_EQ(numbered(), 5);
}

}  // namespace
}  // namespace gorvanth
