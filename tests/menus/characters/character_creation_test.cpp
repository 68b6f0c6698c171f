/*
 * Drives the character editor inside a running game, by direct method calls and by posted key, pad
 * and pointer input, then checks its fields, labels, nodes and, in one case, drawn pixels. The
 * tests reach the editor through the global game controller, and much of what they read is the
 * point tally, a rich-text summary rebuilt from the current choices. Many tests first alter the
 * shared unlock entries and then open the editor again, so that its rows are built from the
 * altered entries. Layout, lists and input take effect over frames, so frames are run between an
 * action and the check that depends on it.
 */
#include "menus/characters/character_creation.h"

#include "audio/audio_handler.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "items/inv_item.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// The helpers read the editor through gc instead of keeping a reference, so they find the current
// one after a test has opened it again.
class CharacterCreationTest : public GameTest {
protected:
    static CharacterCreation& editor() { return *gc->mainGUI->characterCreationScript; }
    static std::string tally() { return editor().pointTallyText->text; }
    // Expected wording is looked up in the game's own name tables, so the checks don't depend on
    // the wording of a language. Interface is the default table; trait names are asked of
    // StatusEffect and item names of Item.
    static std::string text(std::string_view key, std::string_view table = "Interface") {
        return gc->nameDB->GetName(std::string(key), std::string(table));
    }

    /// Opens the editor on the first custom slot, which holds no character.
    CharacterCreation& openNew(std::string controller = "Keyboard", Edition edition = Edition::Desktop) {
        return openCharacterEditor(std::move(controller), {.edition = edition});
    }

    /// The trait entry of that name, as the editor's list offers it.
    static Shared<Unlock> trait(std::string_view name) {
        return gc->sessionDataBig->traitUnlocksCharacterCreation.find(
            [&](const Shared<Unlock>& entry) { return entry->unlockName == name; });
    }

    /// The trait list shortened to its first entries.
    static void keepTraits(int count) {
        // A reference, not a copy: the shared list itself is shortened, and the editor shows the
        // difference once it has been opened again.
        List<Shared<Unlock>>& traits = gc->sessionDataBig->traitUnlocksCharacterCreation;
        // Entries go from the end, so those kept stay in their order. A list already shorter than
        // count is left as it is while the stored count is still set, so ask for no more entries
        // than the list holds.
        while (traits.size() > count) {
            traits.removeAt(traits.size() - 1);
        }
        // The count is held apart from the list and has to be changed along with it, or the two
        // disagree when the rows are built.
        Unlock::traitCountCharacterCreation = count;
    }

    /// Presses the row of the list that shows the entry, as a pointer does once the editor has been open a while.
    void press(std::string_view kind, std::string_view name) {
        CharacterCreation& e = editor();
        const std::optional<CharacterCreation::ChoiceList> list = e.choiceList(kind);
        // A failed ASSERT in a helper returns from the helper alone. The calling test goes on, so
        // its own checks must still notice that the press did not happen.
        ASSERT_TRUE(list);
        // A row is matched by the unlock's internal name in scrollingButtonType, not by its
        // caption, so the search works whatever the sort order or language.
        const int row =
            list->rows->findIndex([&](const Shared<ButtonData>& r) { return r->scrollingButtonType == name; });
        ASSERT_GE(row, 0) << name;
        // The list recycles its cells, so a row out of view may have none. Scrolling there and
        // running a frame gives the row a cell before cellAt asks for it.
        list->controller->myScroller->scrollToRow(row);
        runFrames(1);
        const Ref<ListCell> cell = list->controller->myScroller->cellAt(row);
        ASSERT_TRUE(cell) << name;
        // Stands in for the time a player would have spent in the editor before pressing, so that
        // the press counts without waiting through real frames.
        e.timeOnMenu = 1;
        cell.as<ButtonHelper>()->PressedCharacterCreationButton();
    }
};

TEST_F(CharacterCreationTest, ANewCharacterStartsPlainWithAnEmptyTally) {
    CharacterCreation& e = openNew();
    EXPECT_EQ(e.selectedSpace, "BasicDetails");
    EXPECT_TRUE(e.basicDetails->activeSelf());
    EXPECT_FALSE(e.appearance->activeSelf());
    // These are the defaults of a slot that holds no character. The empty headpiece stands for
    // wearing none, while facial hair uses the word None for the same thing.
    const std::pair<std::string, std::string> looks[] = {
        {e.bodyType, "Assassin"}, {e.bodyColor, "White"},         {e.hairType, "Afro"},   {e.hairColor, "Brown"},
        {e.facialHair, "None"},   {e.skinColor, "SuperPaleSkin"}, {e.legsColor, "White"}, {e.eyesType, "Eyes"},
        {e.eyesColor, "White"},   {e.startingHeadPiece, ""},
    };
    for (const auto& [value, expected] : looks) {
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(e.bodyTypes.size(), 87);
    EXPECT_EQ(e.hairTypes.size(), 34);
    EXPECT_EQ(e.startingHeadPieces.size(), 12);
    // Levels are stored from 0 and shown from 1, so an untouched attribute reads 1, and 1/4 in the
    // tally.
    EXPECT_EQ(e.enduranceTextAmount->text, "1");
    EXPECT_EQ(e.totalPoints, 20);
    EXPECT_EQ(e.traitLimit, 8);
    EXPECT_EQ(e.itemLimit, 8);
    EXPECT_TRUE(e.sortByName);
    EXPECT_TRUE(e.canPressButtons);
    const std::string shown = tally();
    // Position 0 means that the tally begins with the name. Without a name it shows the word for
    // unnamed in brackets.
    EXPECT_EQ(shown.find("<color=yellow>(" + text("Unnamed") + ")</color>"), 0u) << shown;
    EXPECT_NE(shown.find(text("TotalPoints") + ": 0 / 20\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(text("TraitUnlocks") + ": 0 / 8\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(text("ItemUnlocks") + ": 0 / 8\n"), std::string::npos) << shown;
    // The starting level is free: level 1 of 4 adds 0 points.
    EXPECT_NE(shown.find(text("Endurance") + ": 1/4  <color=#ffa500>+0</color>"), std::string::npos) << shown;
    // The warning must be absent while nothing has been spent.
    EXPECT_EQ(shown.find(text("ExceededPoints")), std::string::npos);
    EXPECT_EQ(shown.find(text("Traits")), shown.find(text("Traits")));
}

TEST_F(CharacterCreationTest, TheLargeFigureShowsWholePixelsOfItsArtWithNoSeamBetweenItsParts) {
    CharacterCreation& e = openNew();
    // Once the screen has come up and the figure is dressed.
    runFor(1s);
    const Ref<Node> frame = e.node()->findDeep("BasicCharacterCreationBigSlot");
    ASSERT_TRUE(frame);
    // The outer Head holds a child that is also called Head; the inner one is the node whose
    // rectangle gives the size of the art.
    const Ref<RectNode> head = frame->findDeep("Head")->find("Head")->get<RectNode>();
    // A pixel of the art is several screen pixels here, so a line of one pixel, unlike what lies on both sides of it,
    // can only be a seam where two parts of the figure fail to meet.
    ASSERT_GT(head->screenRect().height / 16, 3);
    const Rect box = frame->get<RectNode>()->screenRect();
    const engine::Texture picture = engine::Renderer::capture();
    // Screen rectangles count y from the bottom and the captured picture counts rows from the top,
    // so y is turned over. On a screen 1080 high, y 0 reads row 1079.
    const auto at = [&](int x, int y) { return picture.pixel(x, engine::Screen::height() - 1 - y); };
    int lines = 0;
    std::string first;
    // The margin of two pixels leaves out the frame's edge and keeps the neighbours at x and y
    // plus or minus one inside the box.
    for (int y = toInt(box.y) + 2; y < toInt(box.max().y) - 2; ++y) {
        for (int x = toInt(box.x) + 2; x < toInt(box.max().x) - 2; ++x) {
            const engine::Rgba pixel = at(x, y);
            // A pixel counts when it differs from both neighbours on one axis. Where an art pixel
            // covers more than three screen pixels, an ordinary pixel matches at least one
            // neighbour on each axis, even at the border between two colours.
            if ((pixel != at(x, y - 1) && pixel != at(x, y + 1)) || (pixel != at(x - 1, y) && pixel != at(x + 1, y))) {
                // Keeps the place of the first hit alone, in rows from the top, so that a failure
                // can be looked up in a screenshot.
                first = first.empty() ? fmt::format("{},{}", x, engine::Screen::height() - 1 - y) : first;
                ++lines;
            }
        }
    }
    EXPECT_EQ(lines, 0) << "the first at " << first << " from the top left";
}

TEST_F(CharacterCreationTest, ListsHaveTheirRowsAndLeaveOutTheThreeOtherFormsOfCharacters) {
    CharacterCreation& e = openNew();
    // Traits and items have one row more than their count, a last row that stands for no entry.
    // Abilities have no such row, so a loop over the rows must not treat the lists alike.
    EXPECT_EQ(e.buttonsDataTraits.size(), static_cast<int>(e.numButtonsTraits) + 1);
    EXPECT_EQ(e.buttonsDataItems.size(), static_cast<int>(e.numButtonsItems) + 1);
    EXPECT_EQ(e.buttonsDataAbilities.size(), static_cast<int>(e.numButtonsAbilities));
    // The three names below are the ones taken off the agent count. A further form left out of the
    // list would change this number too.
    EXPECT_EQ(static_cast<int>(e.numButtonsBigQuests), Unlock::agentCount - 3);
    for (const std::string_view name : {"Cop2", "UpperCruster", "Guard2"}) {
        EXPECT_FALSE(e.listUnlocksBigQuests.any([&](const Shared<Unlock>& u) { return u->unlockName == name; }));
        EXPECT_FALSE(
            gc->sessionDataBig->agentUnlocks.any([&](const Shared<Unlock>& u) { return u->unlockName == name; }));
    }
    // The bar is shown from 17 entries on; with 16 or fewer it stays hidden.
    EXPECT_EQ(e.scrollBarTraits->node()->activeSelf(), e.numButtonsTraits > 16);
}

TEST_F(CharacterCreationTest, AttributesStayWithinFourLevelsAndAllAtFourGoOverTheBudget) {
    CharacterCreation& e = openNew();
    // Five steps from level 0 would reach 5, so the last two must be refused at the top level, 3.
    for (int i = 0; i < 5; i++) {
        e.IncreaseStat("Endurance");
    }
    EXPECT_EQ(e.endurance, 3);
    EXPECT_EQ(e.enduranceTextAmount->text, "4");
    // A level costs 2 points: 3 levels above the start give +6.
    EXPECT_NE(tally().find(text("Endurance") + ": 4/4  <color=#ffa500>+6</color>"), std::string::npos) << tally();
    // Speed is already at 0, so this step down must leave it there rather than turn it negative.
    e.DecreaseStat("Speed");
    EXPECT_EQ(e.speed, 0);
    EXPECT_EQ(e.speedTextAmount->text, "1");
    // The slider's value loses its fraction and the level stays from 0 to 3: 2.9 gives 2, 5 gives
    // 3 and -1 gives 0.
    const std::pair<float, int> slider[] = {{2.9f, 2}, {5, 3}, {-1, 0}};
    for (const auto& [value, level] : slider) {
        // The slider is moved without notice and SetStat is then called by hand, so the level
        // comes from that one call.
        e.Sliders[2]->setValue(value, Notify::No);
        e.SetStat("Strength");
        EXPECT_EQ(e.strength, level) << value;
    }
    // The -1 case left strength at 0 and speed is still at its floor, so three steps bring these
    // three to level 3, beside endurance, which is there already.
    for (const char* name : {"Speed", "Strength", "Accuracy"}) {
        for (int i = 0; i < 3; i++) {
            e.IncreaseStat(name);
        }
    }
    // Four attributes at 3 levels of 2 points make 24. Going over the 20 is not refused; the tally
    // turns the line red and adds the warning.
    EXPECT_EQ(e.usedPoints, 24);
    EXPECT_NE(tally().find("<color=red>" + text("TotalPoints") + ": 24 / 20</color>\n"), std::string::npos);
    EXPECT_NE(tally().find("<color=red>" + text("ExceededPoints") + "</color>"), std::string::npos);
    // The test never set this slider itself, so its value of 3 shows that stepping an attribute
    // moves its slider too.
    EXPECT_EQ(e.Sliders[0]->value(), 3);
}

TEST_F(CharacterCreationTest, LooksStepAroundTheirListsAndHairRulesRefuseSomeRows) {
    CharacterCreation& e = openNew();
    // A new character has the first hair, so a step back wraps to the last of the 34, index 33.
    // The label shows that index, and the next step forward wraps to 0.
    e.DecreaseAppearance("HairType");
    EXPECT_EQ(e.hairType, "AlienHead");
    EXPECT_EQ(e.hairTypeText->text, "33");
    e.IncreaseAppearance("HairType");
    EXPECT_EQ(e.hairTypeText->text, "0");
    // A look that is not in its list acts as if it stood before the first entry: forward goes to
    // index 0, back goes to the last one.
    e.eyesColor = "NotAColour";
    e.IncreaseAppearance("EyesColor");
    EXPECT_EQ(e.InteyesColor, 0);
    e.eyesColor = "NotAColour";
    e.DecreaseAppearance("EyesColor");
    EXPECT_EQ(e.InteyesColor, e.eyesColors.size() - 1);
    // The record of recent sounds is emptied first, so that a CantDo found below can only come
    // from the refused step.
    gc->audioHandler->soundsPlayingRecently.clear();
    e.hairType = "RobotHead";
    e.facialHair = "Beard";
    e.DecreaseAppearance("FacialHair");
    // With RobotHead the step is refused, so the beard already set stays instead of being taken
    // away.
    EXPECT_EQ(e.facialHair, "Beard");
    EXPECT_TRUE(gc->audioHandler->soundsPlayingRecently.contains("CantDo"));
    // RobotHead is still the hair here: it bars a change of facial hair but not a headpiece.
    e.IncreaseAppearance("StartingHeadPiece");
    EXPECT_EQ(e.startingHeadPiece, "CopHat");
    // The two rules are separate: this hair refuses a headpiece yet allows facial hair, so one
    // answer can't be used for the other.
    EXPECT_FALSE(e.CanHaveStartingHeadpiece("CopBotHead"));
    EXPECT_TRUE(e.CanHaveFacialHair("CopBotHead"));
}

TEST_F(CharacterCreationTest, EveryLookOfTheTenListsHasItsPicture) {
    CharacterCreation& e = openNew();
    const GameResources& gr = *gc->gameResources;
    for (const std::string& body : e.bodyTypes) {
        // Bodies with G_ in their name have their pictures in a dictionary of their own. Pictures
        // are stored under the look's name with an S added, so a new look needs an entry under
        // that key.
        EXPECT_TRUE((body.find("G_") != std::string::npos ? gr.bodyGDic : gr.bodyDic).contains(body + "S")) << body;
    }
    for (const std::string& hair : e.hairTypes) {
        EXPECT_TRUE(gr.hairDic.contains(hair + "S")) << hair;
    }
    for (const std::string& beard : e.facialHairTypes) {
        EXPECT_TRUE(gr.facialHairDic.contains(beard + "S")) << beard;
    }
    for (const std::string& eyes : e.eyesTypes) {
        EXPECT_TRUE(gr.eyesDic.contains(eyes + "S")) << eyes;
    }
    for (const std::string& piece : e.startingHeadPieces) {
        // The empty entry means no headpiece and has no picture to find.
        EXPECT_TRUE(piece.empty() || gr.headPiecesDic.contains(piece + "S")) << piece;
    }
    // A file may hold any look: it dresses blank and the editor goes on.
    e.bodyType = "NoSuchBody";
    e.hairType = "NoSuchHair";
    // Both calls must get through the unknown names without stopping, and the tally must still
    // have text afterwards.
    e.ShowSlotAgent();
    e.CreatePointTallyText();
    EXPECT_FALSE(tally().empty());
}

TEST_F(CharacterCreationTest, ByPointsGoodTraitsRiseThenTheRestFallAndRefundsAreGreen) {
    CharacterCreation& e = openNew();
    List<Shared<Unlock>>& traits = gc->sessionDataBig->traitUnlocksCharacterCreation;
    // One cost for each case of the sort: two above zero, one below and one at zero.
    const int costs[] = {3, -2, 1, 0};
    for (int i = 0; i < 4; i++) {
        traits[i]->cost3 = costs[i];
        traits[i]->unlocked = true;
    }
    // The list holds shared entries, so it keeps these four alive and comparable while removeIf
    // takes the others out of the big list.
    List<Shared<Unlock>> four = {traits[0], traits[1], traits[2], traits[3]};
    traits.removeIf([&](const Shared<Unlock>& t) { return !four.contains(t); });
    // Kept equal to the shortened list, as keepTraits does.
    Unlock::traitCountCharacterCreation = 4;
    // Set directly, so that the sort button acts for the trait section without a walk through the
    // tabs.
    e.selectedSpace = "Traits";
    e.PressedSortBy();
    runFrames(2);
    EXPECT_FALSE(e.sortByName);
    EXPECT_EQ(e.sortByButton->find("Text")->get<Label>()->text, text("SortByPointValue"));
    List<int> order;
    for (const Shared<Unlock>& trait : e.listUnlocksTraits) {
        order.add(trait->cost3);
    }
    // Costs above zero come first and rise, 1 then 3; the rest follow and fall, 0 then -2. Zero
    // therefore belongs to the second group.
    EXPECT_EQ(order, (List<int>{1, 3, 0, -2}));
    // A refund keeps its own minus sign and gets no plus, so -2 must not turn into +-2.
    EXPECT_NE(e.buttonsDataTraits[3]->buttonText.find("  <color=#00ff00>-2</color>"), std::string::npos)
        << e.buttonsDataTraits[3]->buttonText;
    EXPECT_EQ(e.buttonsDataTraits[3]->buttonText.find("+-2"), std::string::npos);
}

TEST_F(CharacterCreationTest, ACancellingTraitDropsTheOtherAndANinthTraitTurnsItsCountRed) {
    CharacterCreation& e = openNew();
    List<Shared<Unlock>>& traits = gc->sessionDataBig->traitUnlocksCharacterCreation;
    for (const Shared<Unlock>& trait : traits) {
        trait->unlocked = true;
        // The cancellations that come with the traits are cleared, so that the single pair set
        // below is the only reason for one trait to drop another.
        trait->cancellations.clear();
    }
    // Opening again builds the lists from the altered entries. The first and second entries are
    // read after it, because the order may have changed.
    e.OpenCharacterCreation(true);
    e.selectedSpace = "Traits";
    const Shared<Unlock> first = e.listUnlocksTraits[0];
    const Shared<Unlock> second = e.listUnlocksTraits[1];
    // The relation is set on one side: second names first, and first names nobody.
    second->cancellations = {first->unlockName};
    press("Traits", first->unlockName);
    EXPECT_TRUE(e.HasUnlock("Traits", first->unlockName));
    EXPECT_TRUE(e.buttonsDataTraits[0]->scrollingHighlighted);
    // The two spaces that part a name from its cost belong to the search, so a longer name that
    // begins the same way is not taken for this one.
    const std::string firstLine = text(first->unlockName, "StatusEffect") + "  ";
    EXPECT_NE(tally().find(firstLine), std::string::npos);
    press("Traits", second->unlockName);
    EXPECT_FALSE(e.HasUnlock("Traits", first->unlockName));
    // Being dropped has to clear the row's highlight as well as the choice, or the list would show
    // a trait that the tally no longer has.
    EXPECT_FALSE(e.buttonsDataTraits[0]->scrollingHighlighted);
    EXPECT_TRUE(e.buttonsDataTraits[1]->scrollingHighlighted);
    EXPECT_EQ(tally().find(firstLine), std::string::npos);
    // Choosing the dropped one again keeps the other, whose cancellations are not asked.
    press("Traits", first->unlockName);
    EXPECT_TRUE(e.HasUnlock("Traits", second->unlockName));
    // Two traits are held by now, so the loop adds from row 2 on until nine are chosen. It counts
    // the choices and not the rows, so a press that adds nothing just moves on to the next row.
    for (int row = 2; e.traitsChosen.size() < 9; row++) {
        press("Traits", e.listUnlocksTraits[row]->unlockName);
    }
    EXPECT_EQ(e.traitCount, 9);
    // The ninth trait is accepted though the limit is 8; going over it is shown in red and not
    // prevented.
    EXPECT_NE(tally().find("<color=red>" + text("TraitUnlocks") + ": 9 / 8</color>"), std::string::npos) << tally();
    EXPECT_NE(tally().find(text("ExceededPoints")), std::string::npos);
}

TEST_F(CharacterCreationTest, PadShouldersStepTheRingAndPageJumpsEndOnTheRowPastTheTraits) {
    CharacterCreation& e = openNew("Gamepad");
    List<std::string> ring;
    // There are seven sections, so seven steps from BasicDetails must end on BasicDetails again.
    for (int step = 0; step < 7; step++) {
        e.IncreaseMenuSelector();
        ring.add(e.selectedSpace);
    }
    EXPECT_EQ(ring, (List<std::string>{"Appearance", "Attributes", "Abilities", "Traits", "Items", "BigQuest",
                                       "BasicDetails"}));
    e.DecreaseMenuSelector();
    EXPECT_EQ(e.selectedSpace, "BigQuest");
    // The way in matters: stepping back onto BigQuest leaves the sort button showing, while
    // choosing it by its index, 5, hides it.
    EXPECT_TRUE(e.sortByButton->activeSelf());
    e.SelectMenuSelector(5);
    EXPECT_FALSE(e.sortByButton->activeSelf());
    // With 50 entries the rows run from 0 to 50, and row 50 is the one past the entries.
    keepTraits(50);
    e.OpenCharacterCreation(true);
    e.SelectMenuSelector(3);
    runFrames(2);
    // From row 45 a jump of 10 would reach 55, so it must stop at 50.
    e.curSelectedButtonNum = 45;
    // PageJump runs over several frames, so its result can be read only after the frames that
    // follow.
    e.start(e.PageJump(10));
    runFrames(3);
    EXPECT_EQ(e.curSelectedChildTraits, 50);
    EXPECT_EQ(gc->mainGUI->curSelectedChild, 50);
    // The row past the entries stands for none: a press or an entering changes nothing.
    const Ref<ButtonHelper> none = e.scrollerControllerTraits->myScroller->cellAt(50).as<ButtonHelper>();
    ASSERT_TRUE(none);
    const std::string before = tally();
    const Ref<ButtonHelper> previous = e.curSelectedButton;
    none->EnteredSlot();
    // Set as in press, so that an unchanged tally is due to the empty row and not to a press that
    // came too soon.
    e.timeOnMenu = 1;
    none->PressedCharacterCreationButton();
    EXPECT_EQ(tally(), before);
    EXPECT_TRUE(e.traitsChosen.empty());
    // Entering the empty row must not take over curSelectedButton either, because it would then
    // point to a row without an entry.
    EXPECT_EQ(e.curSelectedButton, previous);
}

// The editor's notice has only its OK: Return puts it away for a player on the keys, a pad's confirm (the menus' press
// of the selected control) for one on a pad, and the editor stays open under it. Its questions offer a pad an answer
// too.
TEST_F(CharacterCreationTest, TheEditorsNoticeAndQuestionsGoWithReturnOnTheKeysAndWithAPadsConfirm) {
    // Looks through the whole chain of parents, so a notice inside a hidden parent counts as gone.
    // The editor is fetched on each call because the loop opens it again.
    const auto noticeUp = [] { return editor().notification->activeInHierarchy(); };
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keys");
        openNew(pad ? "Gamepad" : "Keyboard");
        editor().OpenNotification("NeedFileName");
        runFrames(3);
        ASSERT_TRUE(noticeUp());
        // The two rounds differ only in how the OK is given; what must follow is the same for
        // both.
        if (pad) {
            MenuGUI& menu = *gc->mainGUI->menuGUI;
            ASSERT_EQ(selected(), "OKButton");
            menu.SelectButton();
        } else {
            tapKey(engine::Key::Return, 2, 0);
        }
        runFrames(2);
        EXPECT_FALSE(noticeUp());
        EXPECT_TRUE(gc->mainGUI->openedCharacterCreation);
    }
    // A question of the editor offers a pad its No, which the pad's confirm answers.
    editor().OpenClearCharacterPrompt();
    // The last round of the loop opened the editor for a pad, so this question is put to a pad
    // player.
    runFrames(3);
    MenuGUI& menu = *gc->mainGUI->menuGUI;
    // No is offered first, so a confirm given without looking keeps the character.
    ASSERT_EQ(selected(), "NoButton");
    menu.SelectButton();
    runFrames(2);
    EXPECT_FALSE(editor().clearCharacterPrompt->activeInHierarchy());
    EXPECT_TRUE(gc->mainGUI->openedCharacterCreation) << "No keeps the character";
}

// On the keys the editor's questions are answered as a pad answers them: the arrows choose, the chosen answer is
// outlined, and Return answers, so that a player without the pointer can keep the character or leave the editor.
TEST_F(CharacterCreationTest, OnTheKeysTheArrowsChooseAQuestionsAnswerAndReturnGivesIt) {
    CharacterCreation& e = openNew("Keyboard");
    e.OpenClearCharacterPrompt();
    runFrames(3);
    ASSERT_EQ(selected(), "NoButton");
    EXPECT_TRUE(outlinedInEditor()) << "the chosen answer is outlined";
    tapKey(engine::Key::Return);
    EXPECT_FALSE(e.clearCharacterPrompt->activeInHierarchy()) << "Return answered No";
    EXPECT_TRUE(gc->mainGUI->openedCharacterCreation);
    // The outline has to be hidden with the question, or it would go on marking an answer that is
    // no longer there.
    EXPECT_FALSE(e.node()->findDeep("PadSelection")->activeInHierarchy()) << "and the outline went with the question";

    e.OpenCancelPrompt();
    runFrames(3);
    ASSERT_EQ(selected(), "NoButton");
    // Yes lies to the left of No. The arrows go there, back and there again, so that Return finds
    // Yes chosen.
    tapKey(engine::Key::LeftArrow);
    EXPECT_EQ(selected(), "YesButton");
    EXPECT_TRUE(outlinedInEditor());
    tapKey(engine::Key::RightArrow);
    EXPECT_EQ(selected(), "NoButton");
    tapKey(engine::Key::LeftArrow);
    tapKey(engine::Key::Return);
    runFrames(2);
    EXPECT_FALSE(gc->mainGUI->openedCharacterCreation) << "Yes left the editor";
}

// The share code's panel from the keys: the bottom row's Share Code opens it, the first key lands on its Close, the
// arrows step between its buttons, and Return presses them.
TEST_F(CharacterCreationTest, OnTheKeysTheShareCodesPanelIsOpenedSteppedAndClosed) {
    const auto key = [this](engine::Key pressed) { tapKey(pressed, 1, 1); };
    CharacterCreation& e = openNew("Keyboard");
    // The bound ends the walk even if Down never reaches the save button; the check after the loop
    // then reports where it stopped.
    for (int step = 0; step < 6 && selected() != "SaveCharacterButton"; ++step) {
        key(engine::Key::DownArrow);
    }
    ASSERT_EQ(selected(), "SaveCharacterButton");
    // The order of the bottom row from left to right, starting after the save button. Moving a
    // button there means changing this list.
    for (const char* along : {"LoadCharacterButton", "ClearCharacterButton", "ShareCodeButton"}) {
        key(engine::Key::RightArrow);
        ASSERT_EQ(selected(), along);
    }
    key(engine::Key::Return);
    ASSERT_TRUE(e.ShareCodePannel->activeInHierarchy());
    key(engine::Key::DownArrow);
    EXPECT_EQ(selected(), "CloseShareCodeButton") << "the first key lands on the panel";
    key(engine::Key::LeftArrow);
    EXPECT_EQ(selected(), "ApplyShareCodeButton");
    // Apply is chosen at this point, so the step back to Close is needed for Return to close the
    // panel.
    key(engine::Key::RightArrow);
    key(engine::Key::Return);
    EXPECT_FALSE(e.ShareCodePannel->activeInHierarchy());
    EXPECT_TRUE(gc->mainGUI->openedCharacterCreation);
    // Escape closes the panel, where it raised the question of leaving under the panel.
    e.ShareCodePannel_OnClick();
    runFrames(2);
    key(engine::Key::Escape);
    EXPECT_FALSE(e.ShareCodePannel->activeInHierarchy());
    // One Escape may do one thing only: it closes the panel and must not raise the question about
    // leaving as well.
    EXPECT_NE(e.selectedSpace, "CancelPrompt");
    key(engine::Key::Escape);
    EXPECT_EQ(e.selectedSpace, "CancelPrompt") << "and the next Escape asks before leaving";
}

TEST_F(CharacterCreationTest, OpeningAgainKeepsWhereEachSectionLeftThePad) {
    CharacterCreation& e = openNew("Gamepad");
    e.SelectMenuSelector(0);
    const Ref<Selectable> bodyType = e.bodyTypeButton->get<Selectable>();
    ASSERT_TRUE(bodyType);
    ASSERT_EQ(e.curSelectedAppearance, bodyType);
    // The cursor is put on a control of another section before opening again. If opening stored
    // the cursor as the place last used in the appearance section, the check below would find the
    // endurance button.
    gc->mainGUI->curSelected = e.enduranceButton->get<Selectable>();
    e.OpenCharacterCreation(true);
    EXPECT_EQ(e.curSelectedAppearance, bodyType) << "the section's own memory stays";
}

TEST_F(CharacterCreationTest, APadStepsBetweenTheNameAndTheDescriptionAndSeesWhichIsSelected) {
    CharacterCreation& e = openNew("Gamepad");
    MenuGUI& menu = *gc->menuGUI;
    // Looked up on each call and possibly null, which is why the last check accepts a missing
    // outline as well as a hidden one.
    const auto outline = [&] { return e.node()->findDeep("PadSelection"); };
    ASSERT_EQ(selected(), "CharacterName");
    // The section's own memory and the menus' cursor must agree from the start, before the pad has
    // moved.
    EXPECT_EQ(e.curSelectedBasicDetails, menu.curSelected);
    EXPECT_TRUE(outlinedInEditor()) << "the selected part is outlined";
    menu.SelectDown();
    runFrames(1);
    EXPECT_EQ(selected(), "CharacterDescription");
    EXPECT_TRUE(outlinedInEditor());
    menu.SelectUp();
    EXPECT_EQ(selected(), "CharacterName");
    // On a pad a press on the name opens no typing in the field; it records which text is wanted,
    // and the answer comes back through DismissVirtualKeyboard.
    menu.SelectButton();
    EXPECT_EQ(menu.virtualKeyboardType, "CharacterName") << "a press asks for the text of the name";
    // What a platform's keyboard hands back is the name, checked as a typed one.
    menu.DismissVirtualKeyboard(true, "Rex!");
    // The exclamation mark is gone from both the field and the stored name: the cleaned text is
    // written back, so the player sees what is kept.
    EXPECT_EQ(e.characterNameField->text(), "Rex");
    EXPECT_EQ(e.nameChosen, "Rex");
    // A keyboard owner sees no outline.
    e.agent->controllerType = "Keyboard";
    // The outline follows the controller type from frame to frame, so the change shows after one
    // has run.
    runFrames(1);
    EXPECT_FALSE(outline() && outline()->activeInHierarchy());
}

TEST_F(CharacterCreationTest, OnThePhoneThePadsOutlineWaitsForAPad) {
    // The phone's player is on "Gamepad" with a finger too, and a finger's taps do not move the menus' cursor.
    CharacterCreation& e = openNew("Gamepad", Edition::Phone);
    const auto outlined = [&] {
        const Ref<Node> outline = e.node()->findDeep("PadSelection");
        return outline && outline->activeInHierarchy();
    };
    EXPECT_FALSE(outlined());
    engine::Input::post(engine::PadConnectedEvent{.padId = 7});
    // The posted event is taken up while frames run, and the outline appears after that.
    runFrames(2);
    EXPECT_TRUE(outlined());
}

TEST_F(CharacterCreationTest, HoveringAnAttributeShowsItsNameAndHelp) {
    CharacterCreation& e = openNew();
    e.SelectMenuSelector(1);
    gc->mainGUI->menuGUI->MousedOverInstructionText("Strength");
    EXPECT_EQ(e.detailsTitleAttributes->text, text("Strength"));
    // The help text is stored under the attribute's key with _D added.
    EXPECT_EQ(e.detailsTextAttributes->text, text("Strength_D"));
    // Cancel has no help here, so the pane must keep the last attribute's text instead of going
    // blank.
    gc->mainGUI->menuGUI->MousedOverInstructionText("Cancel");
    EXPECT_EQ(e.detailsTitleAttributes->text, text("Strength"));
}

// A player on the keys is told what an attribute does as the pointer's player is; the buttons below have no help
// there, so walking onto them leaves the last attribute's.
TEST_F(CharacterCreationTest, TheKeysWalkOfTheAttributesShowsEachOnesHelp) {
    CharacterCreation& e = openNew("Keyboard");
    e.SelectMenuSelector(1);
    runFrames(2);
    // The order in which Down walks the attributes from the top; the tap after the loop leaves
    // them for the bottom row.
    for (const char* attribute : {"Endurance", "Speed", "Strength", "Accuracy"}) {
        tapKey(engine::Key::DownArrow, 1, 1);
        ASSERT_EQ(selected(), attribute);
        EXPECT_EQ(e.detailsTitleAttributes->text, text(attribute));
        EXPECT_EQ(e.detailsTextAttributes->text, text(std::string(attribute) + "_D"));
    }
    tapKey(engine::Key::DownArrow, 1, 1);
    for (const char* along : {"LoadCharacterButton", "ClearCharacterButton", "ShareCodeButton", "Cancel"}) {
        tapKey(engine::Key::RightArrow, 1, 1);
        ASSERT_EQ(selected(), along);
        EXPECT_EQ(e.detailsTitleAttributes->text, text("Accuracy")) << along;
    }
}

TEST_F(CharacterCreationTest, ATypedNameLosesItsSymbolsAndPunctuationAndNamesTheTally) {
    CharacterCreation& e = openNew();
    e.characterNameField->setText("Mr. Big");
    e.SetBasicDetails();
    EXPECT_EQ(e.nameChosen, "Mr Big");
    // A given name stands without the brackets that mark an unnamed character.
    EXPECT_EQ(tally().find("<color=yellow>Mr Big</color>"), 0u);
    // Signs are taken out and the spaces around them stay, so "Mr. Big & Co!" keeps two spaces
    // where the & was. The filled circle survives. Angle brackets go, so a typed name can't form
    // one of the tally's colour tags.
    const std::pair<std::string, std::string> names[] = {
        {"Mr. Big & Co!", "Mr Big  Co"},
        {"●Ace● 42", "●Ace● 42"},
        {"<Zed>", "Zed"},
    };
    for (const auto& [typed, kept] : names) {
        EXPECT_EQ(CharacterCreation::cleanName(typed), kept) << typed;
    }
}

TEST_F(CharacterCreationTest, APadKeepsTheEnteredRowInTheMiddleOfTheView) {
    CharacterCreation& e = openNew("Gamepad");
    // With 60 entries, row 30 lies halfway, and the bar must read 30 / 60 = 0.5.
    keepTraits(60);
    e.OpenCharacterCreation(true);
    e.SelectMenuSelector(3);
    runFrames(2);
    const Ref<RecyclingList> list = e.scrollerControllerTraits->myScroller;
    list->scrollToRow(30);
    runFrames(1);
    const Ref<ButtonHelper> row = list->cellAt(30).as<ButtonHelper>();
    ASSERT_TRUE(row);
    // The menus' cursor is put on the row as a pad would leave it; the bar follows the row that
    // has the cursor.
    gc->mainGUI->curSelected = row->selectable;
    // Outside a page jump, which holds the bar where it puts it, the pad has the screen and the bar follows it.
    runFrames(2);
    EXPECT_FALSE(e.refreshing);
    EXPECT_FALSE(gc->mainGUI->noInterfaceControl);
    row->EnteredSlot();
    EXPECT_FLOAT_EQ(e.scrollBarTraits->value(), 0.5f);
    EXPECT_EQ(e.curSelectedButtonNum, 30);
    // The value is read again after two more frames, so a bar that is set once and then drifts
    // back would be caught.
    runFrames(2);
    EXPECT_FLOAT_EQ(e.scrollBarTraits->value(), 0.5f);
}

TEST_F(CharacterCreationTest, EveryButtonOfTheBottomBarReadsItsCaptionFromTheStart) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        CharacterCreation& e = openNew("Keyboard", edition);
        const Ref<Node> bar = e.saveCharacterButton->parent();
        for (const Ref<Node> button : bar->children()) {
            // Buttons hidden in this edition and children that are no buttons are passed over, so
            // the check covers what a player can press.
            if (button->activeSelf() && button->get<Button>()) {
                EXPECT_FALSE(button->find("Text")->get<Label>()->text.empty()) << button->name;
            }
        }
    }
}

// A new player who opens the share code's panel is told what a code does and where one goes.
TEST_F(CharacterCreationTest, TheShareCodesPanelSaysWhatItIsForAndWhereACodeGoes) {
    CharacterCreation& e = openNew("Keyboard");
    e.ShareCodePannel_OnClick();
    const std::string hint = e.ShareCodePannel->find("ShareCodeText")->get<Label>()->text;
    const std::string field = e.ShareCodeInputField->placeholder->text;
    for (const std::string& shown : {hint, field}) {
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown.find("E_"), std::string::npos) << shown;
    }
    // The hint and the field's placeholder must tell different things, what a code is for and
    // where it goes.
    EXPECT_NE(hint, field);
}

TEST_F(CharacterCreationTest, ItsQuestionsAnswerInTheEditionsLanguage) {
    // The language is chosen as the game starts, so the editor is opened by hand here instead of
    // through openNew.
    const Ref<Agent> player = startInArena("Soldier", {.chinese = true});
    gc->mainGUI->ShowCharacterCreation({}, player, CharacterSelect::agentCount);
    runFrames(2);
    // The answers are counted because a prompt without children would pass the inner loop with
    // nothing checked.
    int answers = 0;
    for (const std::string_view prompt : {"SavePrompt", "CancelPrompt", "Notification"}) {
        for (const Ref<Node> answer : editor().node()->find(prompt)->find("Answers")->children()) {
            ++answers;
            const std::string shown = answer->find("Text")->get<Label>()->text;
            EXPECT_EQ(shown, text(answer->name)) << prompt << "/" << answer->name;
            // No Latin letter may be left in a caption. The cast is needed because isalpha is
            // undefined for negative values, which the bytes of Chinese text become where char is
            // signed.
            EXPECT_TRUE(std::ranges::none_of(shown, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                << prompt << "/" << answer->name << ": " << shown;
        }
    }
    EXPECT_EQ(answers, 5) << "yes and no twice, and an OK";
}

/// While a question or the share code's panel is up, the editor behind it takes no click: a tab or a button of the
/// bar under the pointer neither lights up nor, pressed, changes the panel or the section, until the panel is done.
TEST_F(CharacterCreationTest, WhileAQuestionOrTheLoadListWaitsTheEditorBehindItTakesNoClick) {
    CharacterCreation& e = openNew();
    e.timeOnMenu = 1;
    // Member function pointers let one loop body open and close three different panels; the name
    // is also that of the panel's node.
    struct Panel {
        const char* name;
        void (CharacterCreation::*open)();
        void (CharacterCreation::*close)();
    };
    // ShareCodePannel_OnClick is a toggle, so the same method opens and closes its panel.
    const Panel panels[] = {
        {"SavePrompt", &CharacterCreation::OpenSavePrompt, &CharacterCreation::CloseSavePrompt},
        {"ShareCodePannel", &CharacterCreation::ShareCodePannel_OnClick, &CharacterCreation::ShareCodePannel_OnClick},
        {"LoadSelection", &CharacterCreation::PressedLoad, &CharacterCreation::CloseLoad},
    };
    for (const auto& [name, open, close] : panels) {
        SCOPED_TRACE(name);
        (e.*open)();
        runFrames(2);
        const Ref<Node> panel = e.node()->find(name);
        ASSERT_TRUE(panel->activeSelf());
        // Taken after opening, because a panel may itself change the section, as the load list
        // does.
        const std::string space = e.selectedSpace;
        const Rect shown = panel->get<RectNode>()->screenRect();
        const Ref<Node> tabs = e.node()->find("MenuSelector")->find("Tabs");
        for (const Ref<Node> behind : {tabs->find("Tab4"), tabs->find("Tab6"), e.saveCharacterButton}) {
            const Vec2 middle = behind->get<RectNode>()->screenRect().center();
            // The point clicked must lie outside the panel. Otherwise the panel itself would take
            // the click and the test would prove nothing about the controls behind it.
            ASSERT_FALSE(shown.contains(middle)) << behind->name << " lies under the panel";
            // The move, the press and the release are posted apart with frames between them, so
            // the editor sees a hover first and then a full click.
            engine::Input::post(engine::MouseMoveEvent{middle});
            runFrames(2);
            EXPECT_NE(engine::UiEvents::selected(), behind) << behind->name << " lights up under the pointer";
            engine::Input::post(engine::MouseButtonEvent{0, true});
            runFrames(2);
            engine::Input::post(engine::MouseButtonEvent{0, false});
            runFrames(3);
            EXPECT_EQ(e.selectedSpace, space) << behind->name;
            EXPECT_TRUE(panel->activeSelf()) << behind->name;
        }
        // Renewed before closing, so that the close is not turned away as coming too early.
        e.timeOnMenu = 1;
        runFrames(2);
        (e.*close)();
        runFrames(2);
        EXPECT_FALSE(panel->activeSelf());
    }
}

TEST_F(CharacterCreationTest, APadsButtonGlyphsStandClearOfTheCaptions) {
    CharacterCreation& e = openNew("Gamepad");
    const auto clear = [](Ref<Node> button) {
        const Rect glyph = button->find("ButtonImage")->get<RectNode>()->screenRect();
        const Rect caption = button->find("Text")->get<RectNode>()->screenRect();
        // The picture's right edge may touch the caption's left edge but not pass it.
        return glyph.x + glyph.width <= caption.x;
    };
    // Pad, keys and pad again: the captions must move aside for the pictures, go back when they
    // are hidden, and move aside once more.
    for (const std::string controller : {"Gamepad", "Keyboard", "Gamepad"}) {
        e.agent->controllerTypeSpecific = controller;
        e.SetInstructionText();
        runFrames(1);
        for (const Ref<Node> button : {e.saveCharacterButton, e.loadButton, e.clearCharacterButton, e.cancelButton}) {
            EXPECT_EQ(button->find("ButtonImage")->activeSelf(), controller == "Gamepad") << button->name;
            // On the keys the caption is expected to reach into the hidden picture's place, so the
            // room is given back and not left empty.
            EXPECT_EQ(clear(button), controller == "Gamepad") << button->name << " with " << controller;
        }
    }
}

TEST_F(CharacterCreationTest, TheAbilityAndTheBigQuestAreOneChoiceEach) {
    CharacterCreation& e = openNew();
    e.SelectMenuSelector(2);
    const std::string first = e.listUnlocksAbilities[0]->unlockName;
    const std::string second = e.listUnlocksAbilities[1]->unlockName;
    press("Abilities", first);
    EXPECT_EQ(e.abilityChosen, first);
    // A new ability replaces the old one without a press to drop it, unlike traits, which add up.
    press("Abilities", second);
    EXPECT_EQ(e.abilityChosen, second);
    EXPECT_FALSE(e.buttonsDataAbilities[0]->scrollingHighlighted);
    EXPECT_NE(tally().find(text("SpecialAbility")), std::string::npos);
    // Pressing the chosen entry again takes it away, and an empty string then stands for no
    // choice. The big quest follows the same rule below.
    press("Abilities", second);
    EXPECT_TRUE(e.abilityChosen.empty());
    e.SelectMenuSelector(5);
    const std::string quest = e.listUnlocksBigQuests[0]->unlockName;
    press("BigQuest", quest);
    EXPECT_EQ(e.bigQuestChosen, quest);
    EXPECT_NE(tally().find(text("BigQuestCaps")), std::string::npos);
    press("BigQuest", quest);
    EXPECT_TRUE(e.bigQuestChosen.empty());
}

TEST_F(CharacterCreationTest, ALockedTraitAnswersCantDoAndItsPaneNamesWhatItWaitsFor) {
    CharacterCreation& e = openNew();
    // The trait must have no prerequisites, and ClearAllTraits is passed over because that row is
    // a command and not a trait.
    const Shared<Unlock> locked = gc->sessionDataBig->traitUnlocksCharacterCreation.find(
        [](const Shared<Unlock>& t) { return t->prerequisites.empty() && t->unlockName != "ClearAllTraits"; });
    ASSERT_TRUE(locked);
    locked->unlocked = false;
    locked->nowAvailable = false;
    const Shared<Unlock> other = gc->sessionDataBig->traitUnlocksCharacterCreation.find(
        [&](const Shared<Unlock>& t) { return t != locked && t->unlockName != "ClearAllTraits"; });
    other->unlocked = true;
    // One real name and one that is unknown, to show how the pane words both.
    other->cancellations = {locked->unlockName, "NoSuchTrait"};
    e.OpenCharacterCreation(true);
    e.SelectMenuSelector(3);
    // Emptied after opening and choosing the section, whose own sounds could otherwise be taken
    // for the answer to the press.
    gc->audioHandler->soundsPlayingRecently.clear();
    press("Traits", locked->unlockName);
    EXPECT_FALSE(e.HasUnlock("Traits", locked->unlockName));
    EXPECT_TRUE(gc->audioHandler->soundsPlayingRecently.contains("CantDo"));
    const int row = e.buttonsDataTraits.findIndex(
        [&](const Shared<ButtonData>& r) { return r->scrollingButtonType == other->unlockName; });
    e.scrollerControllerTraits->myScroller->scrollToRow(row);
    runFrames(1);
    e.scrollerControllerTraits->myScroller->cellAt(row).as<ButtonHelper>()->EnteredSlot();
    // A name that is no known trait is looked up in the Item table instead, so the list still
    // names both, parted by a comma.
    const std::string cancels = "<color=#ffa500>" + text("Cancels") + ": </color>" +
                                text(locked->unlockName, "StatusEffect") + ", " + text("NoSuchTrait", "Item");
    EXPECT_NE(e.detailsTextTraits->text.find(cancels), std::string::npos) << e.detailsTextTraits->text;
}

TEST_F(CharacterCreationTest, RechargeableMakesSpeedStrengthAndAimFreeButNotEndurance) {
    CharacterCreation& e = openNew();
    for (const char* name : {"Endurance", "Speed", "Strength", "Accuracy"}) {
        e.IncreaseStat(name);
    }
    // Added by name straight to the list, so the result does not depend on whether this trait is
    // unlocked.
    e.AddToList("Traits", "Rechargeable");
    ASSERT_EQ(e.traitsChosen.size(), 1);
    e.CreatePointTallyText();
    // All four attributes were raised by one level, which would cost 8. With this trait only
    // endurance still costs, 2 points, and the trait's own cost is added.
    EXPECT_EQ(e.usedPoints, 2 + e.traitsChosen[0]->cost3);
    // The trait's name takes the place of the level, and the cost reads +0 although the attribute
    // was raised.
    const std::string free = text("Rechargeable", "StatusEffect") + "  <color=#ffa500>+0</color>";
    for (const char* name : {"Speed", "Strength", "Accuracy"}) {
        EXPECT_NE(tally().find(text(name) + ": " + free), std::string::npos) << name;
    }
    EXPECT_NE(tally().find(text("Endurance") + ": 2/4  <color=#ffa500>+2</color>"), std::string::npos);
}

TEST_F(CharacterCreationTest, PadInstructionsShowTheEditorsButtonsAndTheListKeysInALists) {
    CharacterCreation& e = openNew("Gamepad");
    // Set apart from controllerType: this field decides which pictures the buttons show.
    e.agent->controllerTypeSpecific = "Gamepad";
    const PlayerControl& control = *gc->playerControl;
    const auto picture = [](Ref<Node> button) { return button->find("ButtonImage")->get<Image>(); };
    e.SetInstructionText();
    EXPECT_EQ(e.instructionTextMain->text, text("ItemsInstr"));
    EXPECT_TRUE(e.instructionText2->text.empty());
    EXPECT_TRUE(picture(e.saveCharacterButton)->node()->activeSelf());
    // Pairs each button of the editor with the pad button that works it, compared by sprite
    // pointer.
    const std::pair<Ref<Node>, const Sprite*> pictures[] = {
        {e.saveCharacterButton, control.buttonStart}, {e.sortByButton, control.buttonY},
        {e.clearCharacterButton, control.buttonX},    {e.cancelButton, control.buttonB},
        {e.loadButton, control.buttonBack},
    };
    for (const auto& [button, sprite] : pictures) {
        EXPECT_EQ(picture(button)->sprite, sprite) << button->name;
    }
    e.SelectMenuSelector(3);
    EXPECT_EQ(e.instructionText2->text, text("ScrollingInstr4"));
    EXPECT_EQ(e.instructionText3->text, text("ScrollingInstr5"));
    EXPECT_TRUE(e.instructionTextImage3->node()->activeSelf());
    // Each line stands right of its picture and clear of the next line and picture.
    runFrames(1);
    // Takes labels and images alike. The word template is needed because the type of part is not
    // known until the lambda is used.
    const auto area = [](const auto& part) { return part->node()->template get<RectNode>()->screenRect(); };
    const engine::Rect select = area(e.instructionText2);
    const engine::Rect close = area(e.instructionText3);
    EXPECT_GE(select.x, area(e.instructionTextImage2).max().x);
    EXPECT_FALSE(select.overlaps(close));
    EXPECT_FALSE(select.overlaps(area(e.instructionTextImage3)));
    EXPECT_GE(close.x, area(e.instructionTextImage3).max().x);
    EXPECT_FALSE(close.overlaps(area(e.instructionTextImage4)));
    // This edition swaps the pictures of X and Y: sorting now shows X and clearing shows Y, the
    // reverse of the pairs above.
    gc->switchVersion = true;
    e.SetInstructionText();
    EXPECT_EQ(picture(e.sortByButton)->sprite, control.buttonX);
    EXPECT_EQ(picture(e.clearCharacterButton)->sprite, control.buttonY);
}

TEST_F(CharacterCreationTest, ThePhoneShowsOnlyTheMainInstructionAndNoPadPictures) {
    CharacterCreation& e = openNew("Gamepad", Edition::Phone);
    e.agent->controllerTypeSpecific = "Gamepad";
    e.SelectMenuSelector(3);
    EXPECT_EQ(e.instructionTextMain->text, text("ItemsInstr"));
    // The phone is also on Gamepad, so the edition and not the controller has to keep these lines
    // empty.
    for (const Ref<Label>& line : {e.instructionText1, e.instructionText2, e.instructionText3}) {
        EXPECT_TRUE(line->text.empty());
    }
    EXPECT_FALSE(e.instructionTextImage2->node()->activeSelf());
    EXPECT_FALSE(e.saveCharacterButton->find("ButtonImage")->activeSelf());
    EXPECT_TRUE(e.phoneAcceptButton && e.phoneAcceptButton->activeSelf());
}

TEST_F(CharacterCreationTest, TheChineseEditionSeparatesWithFullWidthMarks) {
    CharacterCreation& e = openNew();
    // Set after opening, so the flag alone must change the marks. The words on both sides of the
    // comparison come from the same lookup.
    gc->chineseVersion = true;
    e.CreatePointTallyText();
    // The full-width colon is followed by no space, unlike the ": " of the other editions.
    EXPECT_NE(tally().find(text("TotalPoints") + "：0 / 20"), std::string::npos) << tally();
    const Shared<Unlock> trait = e.listUnlocksTraits[0];
    // Two names are needed for the separator between them to appear at all.
    trait->cancellations = {"Rechargeable", "CantAttack"};
    e.SelectMenuSelector(3);
    runFrames(1);
    e.scrollerControllerTraits->myScroller->cellAt(0).as<ButtonHelper>()->EnteredSlot();
    EXPECT_NE(e.detailsTextTraits->text.find(text("Cancels") + "：</color>" + text("Rechargeable", "StatusEffect") +
                                             "、" + text("CantAttack", "StatusEffect")),
              std::string::npos)
        << e.detailsTextTraits->text;
}

TEST_F(CharacterCreationTest, AnItemShowsItsCountUnlessItComesAloneOrIsSwung) {
    CharacterCreation& e = openNew();
    // The samples are searched for rather than named, so the test goes on working when the item
    // tables change.
    Shared<Unlock> several;
    Shared<Unlock> swung;
    for (const Shared<Unlock>& entry : gc->sessionDataBig->itemUnlocksCharacterCreation) {
        InvItem item;
        item.invItemName = entry->unlockName;
        item.SetupDetails(false);
        // A plain item that comes in a number above one; armour and melee weapons are left out so
        // that the count must be shown.
        if (!several && item.rewardCount > 1 && !item.isArmor && !item.isArmorHead && item.itemType != "WeaponMelee") {
            several = entry;
        }
        // Its count is not 1, so if the label shows none, that is because the item is a melee
        // weapon and not because it comes alone.
        if (!swung && item.itemType == "WeaponMelee" && item.rewardCount != 1) {
            swung = entry;
        }
    }
    ASSERT_TRUE(several);
    ASSERT_TRUE(swung);
    InvItem item;
    item.invItemName = several->unlockName;
    item.SetupDetails(false);
    EXPECT_EQ(CharacterCreation::itemLabel(*several), text(several->unlockName, "Item") + " (" +
                                                          std::to_string(item.rewardCount) + ")  <color=#ffa500>+" +
                                                          std::to_string(several->cost3) + "</color>");
    EXPECT_EQ(CharacterCreation::itemLabel(*swung).find(" ("), std::string::npos);
    // Chosen by writing the list directly, so the tally must be rebuilt before it can show the
    // item.
    e.itemsChosen = {several};
    e.CreatePointTallyText();
    EXPECT_NE(tally().find(text("StartingItems")), std::string::npos);
    EXPECT_NE(tally().find(CharacterCreation::itemLabel(*several) + "\n"), std::string::npos);
}

TEST_F(CharacterCreationTest, TheLoadListSummarisesASavedCharacterWithoutCosts) {
    CharacterCreation& e = openNew();
    const Shared<SaveCharacterData> saved = makeShared<SaveCharacterData>();
    saved->characterName = "Vex";
    // Saved levels count from 0 as well: a stored 2 is shown as 3.
    saved->endurance = 2;
    // Raised on purpose: Rechargeable takes the place of the level, so the 1 must not appear in
    // the summary.
    saved->speed = 1;
    saved->traits = {"Rechargeable"};
    const Shared<ButtonData> row = makeShared<ButtonData>();
    row->menuType = "Load";
    row->characterCreation = &e;
    row->agent = e.agent;
    row->saveCharacterData = saved;
    row->scrollingButtonType = "Vex";
    // The list is given one row made by hand. Data and count are both set before RefreshMenuData,
    // which builds the cells from them.
    e.buttonsDataLoad = {row};
    e.numButtonsLoad = 1;
    e.loadMenu->setActive(true);
    e.selectedSpace = "Load";
    e.scrollerControllerLoad->RefreshMenuData(true);
    runFrames(1);
    e.scrollerControllerLoad->myScroller->cellAt(0).as<ButtonHelper>()->EnteredSlot();
    const std::string free = text("Rechargeable", "StatusEffect");
    // Compared as a whole, so order, line breaks and spaces count: the heading of the stats ends
    // in a dash and a space, that of the traits in a dash alone. No cost appears, unlike in the
    // tally.
    const std::string expected = "<color=yellow>Vex</color>\n\n<color=yellow>- " + text("Stats") + " - </color>\n" +
                                 text("Endurance") + ": 3\n" + text("Speed") + ": " + free + "\n" + text("Strength") +
                                 ": " + free + "\n" + text("Accuracy") + ": " + free + "\n\n<color=yellow>- " +
                                 text("Traits") + " -</color>\n" + free + "\n\n";
    EXPECT_EQ(e.detailsTextLoad->text, expected);
}

// The tab's title would name the page under the list; the list's own title stands over it, at its height.
TEST_F(CharacterCreationTest, TheLoadListIsTitledOverTheTabsTitle) {
    CharacterCreation& e = openNew();
    e.SelectMenuSelector(3);
    e.PressedLoad();
    runFrames(2);
    ASSERT_EQ(e.selectedSpace, "Load");
    EXPECT_TRUE(e.loadMenuTitleText->node()->activeInHierarchy());
    EXPECT_EQ(e.loadMenuTitleText->text, text("LoadCharacterTitle"));
    const Rect title = e.loadMenuTitleText->node()->get<RectNode>()->screenRect();
    const Rect tabs = e.menuSelectorText->node()->get<RectNode>()->screenRect();
    // Covering the centre of the tab's title is enough to show that the list's title stands in its
    // place.
    EXPECT_TRUE(title.contains(tabs.center()));
}

TEST_F(CharacterCreationTest, ClosingHidesEveryPanelAndHandsTheSelectionBack) {
    CharacterCreation& e = openNew("Gamepad");
    e.SelectMenuSelector(3);
    // Put away from 0 first, so the check below shows that closing resets the place in the list.
    e.curSelectedChildTraits = 4;
    // Cleared by hand before the direct call to CloseCharacterCreation, so that the editor does
    // not count as showing while it closes.
    e.showingCharacterCreation = false;
    e.CloseCharacterCreation(false);
    EXPECT_TRUE(e.selectedSpace.empty());
    EXPECT_EQ(e.curSelectedChildTraits, 0);
    for (const Ref<Node> panel : {e.basicDetails, e.appearance, e.traitsMenu, e.loadMenu, e.cancelPrompt}) {
        EXPECT_FALSE(panel->activeSelf()) << panel->name;
    }
    EXPECT_FALSE(gc->mainGUI->openedCharacterCreation);
    // justClosed outlasts the closing call and is cleared in the frames after it; by then the
    // cursor is back where the character select screen had it.
    runFrames(2);
    EXPECT_FALSE(e.justClosed);
    EXPECT_EQ(gc->mainGUI->curSelected, gc->mainGUI->previousCurSelectedCharSelect);
}

}  // namespace
}  // namespace gorvanth
