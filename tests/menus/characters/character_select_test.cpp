// The character select screen, reached as a player reaches it: by the button of the home base's start elevator.
#include "menus/characters/character_select.h"

#include <algorithm>
#include <functional>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "app/start.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_player.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/toast.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "input/player_control.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_figure.h"
#include "menus/characters/character_files.h"
#include "menus/characters/character_select_scroll_view.h"
#include "menus/characters/panel_text_scroll.h"
#include "menus/characters/save_character_data.h"
#include "menus/characters/save_character_replacement.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "menus/screens/logo_menu.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/ro_zarudire.h"
#include "platform/services_link.h"
#include "progression/skin_quests.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/save_files.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class CharacterSelectTest : public GameTest {
protected:
    /// Starts in the home base and presses the start elevator's button, which opens the screen.
    CharacterSelect& openAtHomeBase(StartOptions options = {}) {
        options.floor = kHomeBaseFloor;
        const Ref<Agent> player = startGame(options);
        const Ref<Elevator> elevator = gc->exitPoint->node()->parent()->get<Elevator>();
        elevator->Interact(player);
        CharacterSelect& select = *gc->mainGUI->characterSelectScript;
        EXPECT_TRUE(runUntil([&] { return gc->mainGUI->openedCharacterSelect && select.selectedInvSlot[0]; }, 10s));
        runFrames(5);
        if (const char* shot = std::getenv("CHARACTER_SELECT_SHOT")) {
            engine::Renderer::saveScreenshot(shot);
        }
        return select;
    }

    /// Saves a custom character "Rex" from the editor in the arena, as a player would, with `shape` setting the
    /// rest of his looks and stats; the next start finds him only in the files.
    void saveRex(const std::function<void(CharacterCreation&)>& shape = {}) {
        CharacterCreation& editor = openCharacterEditor();
        editor.nameChosen = "Rex";
        if (shape) {
            shape(editor);
        }
        editor.SaveCharacter();
        // The unlock file, which names the slot's character, is written over a few frames.
        runFor(0.5s);
    }

    /// Right-clicks Rex's slot, the first custom one, with the pointer resting on it first as a player's would while
    /// reading its hint.
    void rightClickRex(CharacterSelect& select) {
        runFor(1.5s);
        const Ref<RectNode> slot = select.slotAgent[32]->parent()->get<RectNode>();
        engine::Input::post(engine::MouseMoveEvent{slot->screenRect().center()});
        runFor(0.5s);
        engine::Input::post(engine::MouseButtonEvent{1, true});
        runFrames(2);
        engine::Input::post(engine::MouseButtonEvent{1, false});
        runFrames(5);
    }

    void press(engine::Key key) { tapKey(key, 1, 1); }

    /// Each list page of the editor has had a row chosen.
    static void expectAChoiceOnEveryList(const CharacterCreation& editor) {
        EXPECT_FALSE(editor.abilityChosen.empty());
        EXPECT_FALSE(editor.traitsChosen.empty());
        EXPECT_FALSE(editor.itemsChosen.empty());
        EXPECT_FALSE(editor.bigQuestChosen.empty());
    }

    /// Once the player has asked the editor to save Rex: the question comes up, `left` moves onto its Yes and
    /// `confirm` gives it; the editor closes with Rex in the first custom slot and the cursor back on it, where
    /// `confirm` picks him.
    void answerYesAndPickRex(CharacterSelect& select, const std::function<void()>& left,
                             const std::function<void()>& confirm) {
        CharacterCreation& editor = *gc->mainGUI->characterCreationScript;
        ASSERT_TRUE(runUntil([&] { return editor.selectedSpace == "SavePrompt"; }, 3s));
        runFrames(2);
        left();
        ASSERT_EQ(selected(), "YesButton");
        confirm();
        ASSERT_TRUE(runUntil([] { return !gc->mainGUI->openedCharacterCreation; }, 3s));
        EXPECT_EQ(gc->sessionDataBig->customCharacterSlots[0], "Rex");
        runFor(0.5s);
        const Ref<Selectable> cursor = gc->playerAgent->mainGUI->curSelected;
        const Ref<InvSlot> slot = cursor ? cursor->get<InvSlot>() : Ref<InvSlot>();
        ASSERT_TRUE(slot && slot->slotNumber == select.slotAgentTypes.size()) << "back on Rex's slot";
        ASSERT_EQ(cursor, select.selectedInvSlot[0]->mySelectable);
        EXPECT_EQ(select.curSelectedNum[0], select.slotAgentTypes.size());
        confirm();
        EXPECT_TRUE(select.choiceAccepted[0]) << "and the confirm picks him";
    }

    static std::string text(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }
};

TEST_F(CharacterSelectTest, TheElevatorOpensFortyEightSlotsWithTheBuiltInCharactersFirst) {
    CharacterSelect& select = openAtHomeBase();
    EXPECT_EQ(select.slotAgentTypes.size(), 32);
    EXPECT_EQ(select.slotAgentTypes[0], "Hobo");
    EXPECT_EQ(select.slotAgentTypes[1], "Soldier");
    EXPECT_EQ(select.slotAgentTypes[2], "Gangbanger");
    EXPECT_EQ(select.slotAgentTypes[31], "MechPilot");
    for (int slot = 0; slot < CharacterSelect::AgentDisplayCount; ++slot) {
        ASSERT_TRUE(select.slotAgent[slot]) << slot;
    }
    EXPECT_EQ(select.curSelected[0], "Hobo");
    EXPECT_EQ(select.selectedInvSlot[0]->slotNumber, 0);
    const Ref<Node> plus = select.slotAgent[32]->parent()->find("PlusImage");
    ASSERT_TRUE(plus);
    EXPECT_TRUE(plus->activeSelf()) << "the first empty custom slot invites a new character";
    EXPECT_FALSE(select.slotAgent[33]->parent()->find("PlusImage")->activeSelf());
}

TEST_F(CharacterSelectTest, TheScreenTakesNoKeyOnTheFrameItOpens) {
    const Ref<Agent> player = startGame({.floor = kHomeBaseFloor});
    gc->exitPoint->node()->parent()->get<Elevator>()->Interact(player);
    CharacterSelect& select = *gc->mainGUI->characterSelectScript;
    ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedCharacterSelect; }, 10s));
    EXPECT_TRUE(select.justOpened) << "the key that opened the screen must not also act on it";
    runFrames(1);
    EXPECT_FALSE(select.justOpened) << "from the next frame on the screen takes keys";
}

TEST_F(CharacterSelectTest, EAcceptsAndASecondLaterTheRunStartsWithThatCharacter) {
    CharacterSelect& select = openAtHomeBase();
    press(engine::Key::E);
    EXPECT_TRUE(select.choiceAccepted[0]);
    EXPECT_EQ(select.acceptButton->getInChildren<Label>()->text, text("UnAccept") + " <color=yellow>(E)</color>");
    runFor(0.5s);
    EXPECT_EQ(gc->levelType, "HomeBase") << "the start waits a second, in which the choice may be withdrawn";
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 3s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 1);
    EXPECT_EQ(gc->playerAgent->agentName(), "Hobo");
}

TEST_F(CharacterSelectTest, EWithinTheSecondWithdrawsAndNothingStartsAndASecondQuickWithdrawalIsRefused) {
    CharacterSelect& select = openAtHomeBase();
    runFor(1.1s);
    press(engine::Key::E);
    press(engine::Key::E);
    EXPECT_FALSE(select.choiceAccepted[0]);
    EXPECT_EQ(select.acceptButton->getInChildren<Label>()->text, text("Accept") + " <color=yellow>(E)</color>");
    press(engine::Key::E);
    EXPECT_TRUE(select.choiceAccepted[0]) << "accepting again is not held back";
    press(engine::Key::E);
    EXPECT_TRUE(select.choiceAccepted[0]) << "a second withdrawal within a second is refused";
    EXPECT_FALSE(engine::Toast::pending().empty()) << "the refusal is told in a notice";
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 3s)) << "the choice that stands starts the run";
}

TEST_F(CharacterSelectTest, AcceptingTellsTheAnalyticsOfTheChoiceExceptInADailyRunOrAHomeMadeGame) {
    struct Row {
        bool customLevel;
        bool dailyRun;
    };
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    const std::string sink = ServicesLink::embeddedFolder() + "/analytics.log";
    const auto choices = [&] {
        int count = 0;
        for (const std::string& line : writtenLines(sink)) {
            count += line.find(R"("eventName":"SelectCharacter")") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // The two that stay silent go first: the one accept that is told then stands for all three.
    for (const Row row : {Row{.customLevel = true}, Row{.dailyRun = true}, Row{}}) {
        gc->customLevel = row.customLevel;
        gc->sessionDataBig->dailyRun = row.dailyRun;
        select.AcceptChoice(0);
        EXPECT_TRUE(select.choiceAccepted[0]) << "the choice is taken all the same";
        select.UnAcceptChoice(0, false, false);
    }
    gc->customLevel = false;
    gc->sessionDataBig->dailyRun = false;
    ASSERT_TRUE(runFramesUntil([&] { return choices() > 0; }));
    runFor(0.3s);
    EXPECT_EQ(choices(), 1) << "a custom level and the daily run send no choice";
}

TEST_F(CharacterSelectTest, TheLookRowsStepThroughTheirListsAndAGorillasLooksStayFixed) {
    CharacterSelect& select = openAtHomeBase();
    const Ref<Agent> player = gc->playerAgent;
    const int hobo = select.slotAgentTypes.indexOf("Hobo");
    select.hairType(0, hobo) = "Wave";
    select.ChangeHairType("Down", player);
    EXPECT_EQ(select.hairType(0, hobo), "Afro");
    select.ChangeHairType("Up", player);
    EXPECT_EQ(select.hairType(0, hobo), "Wave");
    select.hairColor(0, hobo) = "Black";
    select.ChangeHairColor("Random", player);
    EXPECT_EQ(select.hairColor(0, hobo), "Brown") << "a random step from any but the first colour steps back";
    EXPECT_EQ(select.facialHairColor32(0, hobo), AgentHitbox::brown);

    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Gorilla", player);
    const int gorilla = select.slotAgentTypes.indexOf("Gorilla");
    const std::string before = select.hairType(0, gorilla);
    select.ChangeHairType("Down", player);
    EXPECT_EQ(select.hairType(0, gorilla), before);
    EXPECT_TRUE(gc->audioHandler->soundsPlayingRecently.contains("CantDo"));
}

// The arrows beside the looks are drawn at about the size of the text, where the button's margins left them a sliver
// and they shrank to dots.
TEST_F(CharacterSelectTest, TheLookRowsArrowsAreDrawnAtTheTextsSize) {
    openAtHomeBase();
    const Ref<Node> screen = gc->mainGUI->characterSelect;
    for (const CharacterSelect::LookRow& row : CharacterSelect::kLookRows) {
        for (const std::string_view name : {row.down, row.up}) {
            const Ref<Node> arrow = screen->findDeep(name);
            ASSERT_TRUE(arrow && arrow->activeInHierarchy()) << name;
            const Ref<Label> sign = arrow->find("Text")->get<Label>();
            EXPECT_FALSE(sign->text.empty()) << name;
            EXPECT_GE(sign->shownFontSize(), 0.75F * sign->fontSize) << name;
        }
    }
}

// A click on an arrow beside a look steps it as the keys do: ">" to the next entry of its list, "<" back.
TEST_F(CharacterSelectTest, AClickOnALookRowsArrowStepsThatLook) {
    CharacterSelect& select = openAtHomeBase();
    const int column = select.slotAgentTypes.indexOf(select.curSelected[0]);
    ASSERT_GE(column, 0);
    select.hairType(0, column) = "Wave";
    select.facialHairType(0, column) = "None";
    select.hairColor(0, column) = "Brown";
    select.skinColor(0, column) = "SuperPaleSkin";
    const Ref<Node> screen = gc->mainGUI->characterSelect;
    const auto click = [&](const char* name) {
        const Ref<RectNode> arrow = screen->findDeep(name)->get<RectNode>();
        engine::Input::post(engine::MouseMoveEvent{arrow->screenRect().center()});
        runFrames(2);
        engine::Input::post(engine::MouseButtonEvent{0, true});
        runFrames(2);
        engine::Input::post(engine::MouseButtonEvent{0, false});
        runFrames(2);
    };
    const struct {
        const char* row;
        std::function<std::string()> look;
        std::string next;
        std::string back;
    } rows[] = {
        {"HairType", [&] { return select.hairType(0, column); }, "Afro", "Wave"},
        {"FacialHairType", [&] { return select.facialHairType(0, column); }, "Mustache", "None"},
        {"HairColor", [&] { return select.hairColor(0, column); }, "Black", "Brown"},
        {"SkinColor", [&] { return select.skinColor(0, column); }, "PaleSkin", "SuperPaleSkin"},
    };
    for (const auto& row : rows) {
        click(("Button" + std::string(row.row) + "Down").c_str());
        EXPECT_EQ(row.look(), row.next) << row.row << " >";
        click(("Button" + std::string(row.row) + "Up").c_str());
        EXPECT_EQ(row.look(), row.back) << row.row << " <";
    }
}

// Under a hat that shows no long hair, the hair of the styles that cannot show under one takes its short form; a
// mask is no hair and keeps its own colours.
TEST_F(CharacterSelectTest, UnderTheCopsHatALongStyleShowsItsShortFormAndAMaskKeepsItsColours) {
    CharacterSelect& select = openAtHomeBase({.character = "Cop"});
    ASSERT_EQ(select.curSelected[0], "Cop");
    const int cop = select.slotAgentTypes.indexOf("Cop");
    const Ref<Image> hair = CharacterFigure::part(select.slotAgent[cop], "Head/Hair");
    const Map<std::string, const Sprite*>& pictures = gc->gameResources->hairDic;
    select.hairType(0, cop) = "Afro";
    select.ChangeHairType("Up", gc->playerAgent);
    ASSERT_EQ(select.hairType(0, cop), "Wave");
    EXPECT_EQ(hair->sprite, pictures["WaveS_U"]);
    select.hairType(0, cop) = "Mohawk";
    select.ChangeHairType("Down", gc->playerAgent);
    const std::string shortStyle = select.hairType(0, cop);
    ASSERT_FALSE(gc->randomSelection->staticListHolds("CantShowUnderHeadPiece", shortStyle)) << shortStyle;
    EXPECT_EQ(hair->sprite, pictures[shortStyle + "S"]) << shortStyle;
    select.hairType(0, cop) = "Hoodie";
    select.hairColor(0, cop) = "Black";
    select.ChangeHairColor("Down", gc->playerAgent);
    EXPECT_EQ(select.hairColor32(0, cop), AgentHitbox::white) << "a hood keeps its own colours";
}

TEST_F(CharacterSelectTest, TheChosenHairGoesWithTheCharacterOntoTheFirstFloor) {
    CharacterSelect& select = openAtHomeBase({.character = "Soldier"});
    EXPECT_EQ(select.curSelected[0], "Soldier") << "a player opens the screen on the character played";
    const int soldier = select.slotAgentTypes.indexOf("Soldier");
    select.hairType(0, soldier) = "Military";
    select.ChangeHairType("Down", gc->playerAgent);
    select.hairColor(0, soldier) = "Pink";
    select.ChangeHairColor("Down", gc->playerAgent);
    press(engine::Key::E);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 3s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    const AgentHitbox& body = *gc->playerAgent->agentHitboxScript;
    EXPECT_EQ(body.hairType, "Mohawk");
    EXPECT_EQ(body.hairColorName, "Blue");
}

TEST_F(CharacterSelectTest, ARandomCharacterIsNeverTheCurrentOneAndWithNoOtherToDrawNothingHappens) {
    CharacterSelect& select = openAtHomeBase();
    for (int draw = 0; draw < 5; ++draw) {
        const int before = select.selectedInvSlot[0]->slotNumber;
        select.RandomCharacter(0);
        EXPECT_NE(select.selectedInvSlot[0]->slotNumber, before);
        runFrames(2);
    }
    for (int slot = 0; slot < CharacterSelect::AgentDisplayCount; ++slot) {
        select.unlocked[slot] = slot == select.selectedInvSlot[0]->slotNumber;
    }
    const int alone = select.selectedInvSlot[0]->slotNumber;
    select.RandomCharacter(0);
    EXPECT_EQ(select.selectedInvSlot[0]->slotNumber, alone);
    EXPECT_TRUE(gc->audioHandler->soundsPlayingRecently.contains("CantDo"));
}

TEST_F(CharacterSelectTest, TwoPlayersGetMirroredGreenPanelsAndTheRunWaitsForBoth) {
    CharacterSelect& select = openAtHomeBase({.players = 2});
    EXPECT_EQ(select.curSelected[1], "Soldier");
    const float first = select.playerTr[0]->find("CharacterSelectStats")->localPosition().x;
    const float second = select.playerTr[1]->find("CharacterSelectStats")->localPosition().x;
    EXPECT_FLOAT_EQ(second, 747 - first);
    const Color edges = select.playerTr[1]->find("CharacterSelectBigSlot/PanelEdges")->get<Image>()->color;
    EXPECT_EQ(edges, Color::bytes(0, 189, 9, 255));
    press(engine::Key::E);
    EXPECT_FALSE(select.isChoiceAccepted());
    runFor(2s);
    EXPECT_EQ(gc->levelType, "HomeBase");
    // A demo run sets four-player mode over the co-op: two players are still all it waits for.
    gc->fourPlayerMode = true;
    select.AcceptChoice(1);
    EXPECT_TRUE(select.isChoiceAccepted());
    gc->fourPlayerMode = false;
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 3s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->playerAgent2->agentName(), "Soldier");
}

TEST_F(CharacterSelectTest, AWithdrawalAndANewAcceptDuringThePauseHandTheChoiceOverOnce) {
    CharacterSelect& select = openAtHomeBase();
    int handOvers = 0;
    const int listener = engine::addLogListener([&](engine::LogLevel, std::string_view line) {
        handOvers += line.starts_with("Player 1 Chose Character") ? 1 : 0;
    });
    runFor(1.1s);
    select.AcceptChoice(0);
    runFor(0.5s);
    select.UnAcceptChoice(0);
    select.AcceptChoice(0);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 3s));
    runFrames(10);
    engine::removeLogListener(listener);
    EXPECT_EQ(handOvers, 1) << "the pause of the first accept ended with the new one";
}

TEST_F(CharacterSelectTest, ASavedCustomCharacterStandsAfterTheBuiltInOnesWithItsLooksFixed) {
    CharacterSelect& select = openAtHomeBase();
    SessionDataBig& session = *gc->sessionDataBig;
    const auto record = makeShared<SaveCharacterData>();
    record->characterName = "Quill";
    record->characterDescription = "Writes everything down.";
    record->bodyType = "G_Generic";
    record->hairType = "Mohawk";
    record->hairColorName = "Green";
    record->skinColorName = "PinkSkin";
    record->eyesType = "NoSuchEyes";
    record->exceededPoints = true;
    session.customCharacterSlots[0] = "Quill";
    session.customCharacterSlotsDetails[0] = record;
    select.SetupCharacters2();
    const Ref<InvSlot> slot = select.slotAgent[32]->parent()->get<InvSlot>();
    EXPECT_EQ(slot->characterSelectType, "Quill");
    EXPECT_TRUE(select.slotAgent[32]->activeSelf());
    EXPECT_TRUE(select.slotAgent[33]->parent()->find("PlusImage")->activeSelf()) << "the plus moves on";
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Quill", gc->playerAgent);
    EXPECT_EQ(select.curSelectedNum[0], 32);
    EXPECT_EQ(select.characterSelectDescriptionText[0]->text, "Writes everything down.");
    EXPECT_TRUE(select.characterSelectStatsText[0]->text.starts_with("<color=red>" + text("ExceededPoints")));
    const Ref<Node> arrow = select.selectableHairType[0]->node()->parent()->find("ButtonHairTypeDown");
    EXPECT_FALSE(arrow->get<Selectable>()->interactable) << "a custom character keeps the looks of its file";
    EXPECT_TRUE(CharacterFigure::part(select.slotAgent[48], "Head/Eyes")->sprite->empty())
        << "eyes that no picture shows are drawn blank";
}

TEST_F(CharacterSelectTest, DeletingACustomCharacterTwoPlayersHadChosenWithdrawsBothChoices) {
    CharacterSelect& select = openAtHomeBase({.players = 2});
    SessionDataBig& session = *gc->sessionDataBig;
    const auto record = makeShared<SaveCharacterData>();
    record->characterName = "Quill";
    record->bodyType = "G_Generic";
    session.customCharacterSlots[0] = "Quill";
    session.customCharacterSlotsDetails[0] = record;
    select.SetupCharacters2();
    runFor(1.1s);
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Quill", gc->playerAgent);
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Quill", gc->playerAgent2);
    select.AcceptChoice(0);
    select.AcceptChoice(1);
    ASSERT_TRUE(select.choiceAccepted[0] && select.choiceAccepted[1]);
    select.RemoveCustomCharacter("Quill");
    EXPECT_FALSE(select.choiceAccepted[0]);
    EXPECT_FALSE(select.choiceAccepted[1]) << "the second player stays on no deleted character";
    EXPECT_TRUE(engine::Toast::pending().empty()) << "nobody tapped too often";
    EXPECT_EQ(session.customCharacterSlots[0], "");
    runFor(2s);
    EXPECT_EQ(gc->levelType, "HomeBase");
}

TEST_F(CharacterSelectTest, ARightClickOnACustomCharacterOpensTheEditorOnIt) {
    saveRex();
    restartProgram();
    rightClickRex(openAtHomeBase());
    ASSERT_TRUE(gc->mainGUI->openedCharacterCreation) << "the slot's hint promises the editor on a right click";
    EXPECT_EQ(gc->mainGUI->characterCreationScript->nameChosen, "Rex");
}

TEST_F(CharacterSelectTest, ClearingACharacterOpenedByThePointerOpensItsEmptiedSlotAgainWithANewOne) {
    saveRex();
    restartProgram();
    rightClickRex(openAtHomeBase());
    CharacterCreation& editor = *gc->mainGUI->characterCreationScript;
    ASSERT_EQ(editor.nameChosen, "Rex");
    editor.PressedClearCharacter();
    runFrames(2);
    ASSERT_EQ(editor.selectedSpace, "ClearCharacterPrompt");
    gc->mainGUI->menuGUI->PressedYesButton();
    runFrames(5);
    EXPECT_EQ(gc->sessionDataBig->customCharacterSlots[0], "");
    EXPECT_TRUE(fileExists(savePath(characterFile("Rex")))) << "clearing the slot deletes no file";
    EXPECT_TRUE(editor.showingCharacterCreation);
    EXPECT_EQ(editor.selectedSpace, "Appearance");
    EXPECT_EQ(editor.slotNumber, 0);
    EXPECT_EQ(editor.nameChosen, "") << "a new character, not the cleared one";
    gc->mainGUI->HideCharacterCreation();
    runFrames(2);
    EXPECT_EQ(editor.selectedSpace, "CancelPrompt") << "back asks before it leaves the new character";
    // The pointer still rests where the emptied slot lies under the editor, which covers it.
    EXPECT_FALSE(gc->mainGUI->invInterface->cursorTextCanvas->enabled())
        << "the slot's hint \"" << gc->mainGUI->invInterface->cursorTextString->text << "\" shows over the prompt";
}

// The name of the character under a resting pointer goes with the screen: an online player who chooses on a floor
// that is already running has no fade-out to clear it, and it followed the pointer over the floor.
TEST_F(CharacterSelectTest, TheNameUnderTheRestingPointerGoesWhenTheScreenCloses) {
    CharacterSelect& select = openAtHomeBase();
    InvSlot& slot = *select.selectedInvSlot[0];
    slot.EnteredSlot();
    const InvInterface& screen = *gc->mainGUI->invInterface;
    ASSERT_TRUE(screen.cursorTextCanvas->enabled());
    gc->mainGUI->HideCharacterSelect();
    runFrames(30);
    ASSERT_FALSE(gc->mainGUI->openedCharacterSelect);
    EXPECT_FALSE(screen.cursorTextCanvas->enabled()) << "\"" << screen.cursorTextString->text << "\" stays";
    EXPECT_FALSE(slot.overSlot);
}

TEST_F(CharacterSelectTest, ACustomCharacterFromItsFileInSlot32PlaysTheFirstFloor) {
    saveRex([](CharacterCreation& editor) {
        editor.hairType = "Mohawk";
        editor.endurance = 2;
    });
    // The next start finds him only in the files.
    restartProgram();
    CharacterSelect& select = openAtHomeBase();
    const std::string slotType = select.slotAgent[32]->parent()->get<InvSlot>()->characterSelectType;
    ASSERT_EQ(slotType, "Rex");
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, slotType, gc->playerAgent);
    press(engine::Key::E);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 3s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    const Ref<Agent> rex = gc->playerAgent;
    EXPECT_EQ(gc->sessionDataBig->curLevel, 1);
    EXPECT_EQ(rex->agentName(), "Custom");
    EXPECT_EQ(rex->agentRealName, "Rex");
    EXPECT_EQ(rex->agentHitboxScript->hairType, "Mohawk");
    EXPECT_EQ(rex->enduranceStatMod, 2);
}

TEST_F(CharacterSelectTest, OnThePhoneAcceptWaitsHalfASecondAndALockedSkinRefusesIt) {
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    select.gamePadTimer = 0;
    select.AcceptChoiceMobile();
    EXPECT_FALSE(select.choiceAccepted[0]) << "the touch that opened the screen is no accept";
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Gorilla", gc->playerAgent);
    CharacterSelectScrollView& skins = *select.mobileScrollView;
    skins.NextBtnOnClick();
    EXPECT_EQ(skins.skinName, "Wukong");
    EXPECT_TRUE(skins.lockSkinButton->activeSelf());
    EXPECT_FALSE(skins.GetSkinDetail().empty());
    EXPECT_EQ(select.descriptionTextPro->text, skins.GetSkinDetail()) << "the skin's story stands in the description";
    runFor(0.6s);
    select.AcceptChoiceMobile();
    EXPECT_FALSE(select.choiceAccepted[0]) << "a skin still to be earned cannot be taken";
    skins.LastBtnOnClick();
    EXPECT_FALSE(skins.lockSkinButton->activeSelf());
    select.AcceptChoiceMobile();
    EXPECT_TRUE(select.choiceAccepted[0]);
}

// The picker's title and story are in the game's language, and a Chinese game shows the catalogue's own; the lock
// asks the skin's quest by the catalogue's title whatever the label says.
TEST_F(CharacterSelectTest, OnThePhoneTheSkinsTitleAndStoryAreInTheGamesLanguageAndTheLockStillFindsItsQuest) {
    const struct {
        const char* language;
        const char* title;
        const char* story;
    } languages[] = {
        {"english", "Victorious Fighting Buddha", "A wandering monkey monk"},
        {"schinese", "斗战胜佛", "一位拄着金色长棍的游方猿僧"},
        {"german", "Siegreicher Kampfbuddha", "Ein wandernder Affenmönch"},
        {"russian", "Будда-Победитель", "Странствующий монах-обезьяна"},
        {"koreana", "투전승불", "금빛 봉을 짚은 떠돌이 원숭이 스님"},
    };
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    CharacterSelectScrollView& skins = *select.mobileScrollView;
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        gc->nameDB->language = language.language;
        SkinQuests::Instance()->GetQuest("Gorilla")->UnlockState = false;
        select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Gorilla", gc->playerAgent);
        skins.NextBtnOnClick();
        EXPECT_EQ(skins.skinNameTextUI1->text, language.title);
        EXPECT_TRUE(skins.GetSkinDetail().starts_with(language.story)) << skins.GetSkinDetail();
        EXPECT_TRUE(skins.lockSkinButton->activeSelf());
        SkinQuests::Instance()->GetQuest("Gorilla")->UnlockState = true;
        skins.SelectSkin(1);
        EXPECT_FALSE(skins.lockSkinButton->activeSelf()) << "the quest is found by its own name";
    }
    EXPECT_EQ(CharacterSelectScrollView::SkinTitleShown("videz"), "videz");
    // The longest titles keep to one line of their band, smaller where they must.
    for (const char* language : {"english", "german", "spanish", "russian"}) {
        gc->nameDB->language = language;
        for (const char* character : {"Gorilla", "Zombie", "Gangbanger", "Soldier"}) {
            select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, character, gc->playerAgent);
            skins.NextBtnOnClick();
            const Label& title = *skins.skinNameTextUI1;
            EXPECT_EQ(title.lineCount(), 1) << language << " " << title.text;
            EXPECT_LE(title.shownSize().x, title.node()->get<RectNode>()->width() + 0.5F)
                << language << " " << title.text;
        }
    }
    EXPECT_EQ(CharacterSelectScrollView::SkinTitleShown("no such skin"), "no such skin");
}

// A phone player with a pad plugged in plays player 1 by pad, and may still tap a slot the moment the screen comes
// up, while it pops in and before the players' first characters are shown: the tap lands without a fault, on a
// built-in character as on an empty custom slot.
TEST_F(CharacterSelectTest, OnThePhoneAPadPlayersTapWhileTheScreenPopsInLandsWithoutAFault) {
    for (const int slot : {2, CharacterSelect::AgentCount()}) {
        SCOPED_TRACE(slot);
        engine::Input::post(engine::PadConnectedEvent{.padId = 2});
        const Ref<Agent> player = startGame({.floor = kHomeBaseFloor, .edition = Edition::Phone});
        runFrames(2);
        ASSERT_EQ(player->controllerType, "Gamepad");
        gc->exitPoint->node()->parent()->get<Elevator>()->Interact(player);
        CharacterSelect& select = *gc->mainGUI->characterSelectScript;
        ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedCharacterSelect; }, 10s));
        ASSERT_TRUE(gc->mainGUI->interfaceAnimPlaying) << "the screen is still popping in";
        resetGuards();
        tap(middleOf(select.slotAgent[slot]->parent()));
        expectGuards(0);
        EXPECT_TRUE(select.slotAgent[CharacterSelect::AgentDisplayCount]) << "player 1's large preview is shown";
    }
}

TEST_F(CharacterSelectTest, OnThePhoneTheBigQuestIsWrittenAsLargeAsTheDescriptionWithItsSkinQuestsProgress) {
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Hobo", gc->playerAgent);
    runFrames(2);
    ASSERT_TRUE(select.questBigPro) << "the phone's layout has a big-quest box of its own";
    ASSERT_TRUE(select.descriptionTextPro);
    EXPECT_TRUE(select.questBigPro->node()->activeInHierarchy());
    EXPECT_FALSE(select.characterSelectQuestBigText[0]->node()->activeSelf()) << "the box stands in for the panel";
    EXPECT_EQ(select.questBigPro->fontSize, select.descriptionTextPro->fontSize);
    EXPECT_FALSE(select.questBigPro->bestFit) << "a short big quest would grow beside a long description";
    const std::string& shown = select.questBigPro->text;
    EXPECT_TRUE(shown.starts_with(select.characterSelectQuestBigText[0]->text));
    const Shared<SkinQuest> quest = SkinQuests::Instance()->GetQuest("Hobo");
    ASSERT_TRUE(quest && !quest->UnlockState);
    EXPECT_NE(shown.find(skinQuestWords(quest->QuestDescriptionRaw)), std::string::npos) << "the skin quest follows it";
}

// The skin quest's own words, its goal and its counters, are in the edition's language, an English counter with a
// blank after its colon as in the quest panel; the frame around the skin's title is the phone's own.
TEST_F(CharacterSelectTest, OnThePhoneTheSkinQuestIsWrittenInTheLanguageOfTheEdition) {
    const std::tuple<bool, const char*, const char*, const char*> editions[] = {
        {false, " - Unlock the High Magistrate skin - ", "Drop the Mayor's Hat into a hole 25 times",
         "Hats dropped into holes: 0/25"},
        {true, " - 解锁一品官员皮肤 - ", "让市长帽掉进洞里25次", "掉进洞里的市长帽：0/25"},
    };
    for (const auto& [chinese, heading, goal, counter] : editions) {
        CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone, .chinese = chinese});
        select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Hobo", gc->playerAgent);
        runFrames(2);
        const std::string& shown = select.questBigPro->text;
        EXPECT_NE(shown.find(std::string(heading) + "</color>\n" + goal + "\n"), std::string::npos) << shown;
        EXPECT_NE(shown.find(std::string("<color=white>") + counter + "</color>"), std::string::npos) << shown;
    }
}

// Player 1's big-quest box tells of the skin of player 1's own character: not of the one that a pad player beside
// them looks at, nor of the last one shown once player 1's pad has moved onto an empty custom slot.
TEST_F(CharacterSelectTest, OnThePhoneTheBigQuestBoxTellsOfTheSkinOfPlayer1sOwnCharacterOnly) {
    CharacterSelect& select = openAtHomeBase({.players = 2, .edition = Edition::Phone});
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Hobo", gc->playerAgent);
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Soldier", gc->player(2));
    runFrames(2);
    const std::string& shown = select.questBigPro->text;
    EXPECT_NE(shown.find("Unlock the High Magistrate skin"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Demonbane God"), std::string::npos) << "the soldier's skin is player 2's business: " << shown;

    const Ref<InvSlot> empty = select.slotAgent[select.slotAgentTypes.size() + 1]->parent()->get<InvSlot>();
    gc->mainGUI->FakeSelectNewSelection(empty->mySelectable);
    runFrames(2);
    ASSERT_FALSE(select.selectedInvSlot[0]) << "the pad's cursor on an empty slot shows nobody";
    EXPECT_EQ(select.questBigPro->text, "") << "nor any skin to earn";
}

// The phone's buttons for random looks and for a skin go with a character to give them to: a finger or a pad's cursor
// on an empty custom slot hides them, where they would have brought the last character shown back into the empty
// preview or paged through its skins over it; a character brings them back.
TEST_F(CharacterSelectTest, OnThePhoneAnEmptyPreviewOffersNeitherRandomLooksNorASkin) {
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    const CharacterSelectScrollView& skins = *select.mobileScrollView;
    const Ref<InvSlot> hobo = select.slotAgent[0]->parent()->get<InvSlot>();
    const Ref<InvSlot> empty = select.slotAgent[select.slotAgentTypes.size() + 1]->parent()->get<InvSlot>();
    for (const bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "finger" : "pad");
        ASSERT_TRUE(select.mobileRandomButton->activeSelf()) << "the drifter's looks may change";
        ASSERT_TRUE(skins.nextBtn->activeSelf()) << "and he has a skin";
        if (finger) {
            select.CheckCreation(empty);
        }
        gc->mainGUI->FakeSelectNewSelection(empty->mySelectable);
        runFrames(2);
        ASSERT_FALSE(select.selectedInvSlot[0]);
        EXPECT_FALSE(select.mobileRandomButton->activeSelf());
        EXPECT_FALSE(skins.nextBtn->activeSelf());
        EXPECT_FALSE(skins.title->activeSelf()) << "no character's name over the empty preview";
        select.CheckCreation(hobo);
        gc->mainGUI->FakeSelectNewSelection(hobo->mySelectable);
        runFrames(2);
        EXPECT_TRUE(select.mobileRandomButton->activeSelf());
        EXPECT_TRUE(skins.nextBtn->activeSelf());
    }
}

// In a network game the phone's accept button shows its withdraw face exactly while player 1's choice stands, also
// when the choice was taken or given up otherwise than by the button: a LAN host started from the command line takes
// its character as the screen opens, and closing the screen withdraws it.
TEST_F(CharacterSelectTest, OnThePhoneOnlineTheAcceptButtonShowsWhetherTheChoiceStands) {
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone, .hostLan = 0});
    const Ref<Node> accept = select.playerTr[0]->find("TouchButtonAccept");
    const Ref<Node> withdraw = select.playerTr[0]->find("TouchButtonUnaccept");
    const auto faces = [&](bool withdrawing, std::string_view when) {
        EXPECT_EQ(withdraw->activeSelf(), withdrawing) << when;
        EXPECT_EQ(accept->activeSelf(), !withdrawing) << when;
    };
    ASSERT_TRUE(runUntil([&] { return select.choiceAccepted[0]; }, 3s));
    faces(true, "taken by the command line");
    // Within the second before the host's game goes on with the choice, and past the guard against quick taps.
    runFor(0.5s);
    ASSERT_GT(Time::time(), 1);
    select.AcceptChoiceMobile();
    ASSERT_FALSE(select.choiceAccepted[0]);
    faces(false, "withdrawn by the button");
    select.AcceptChoiceMobile();
    ASSERT_TRUE(select.choiceAccepted[0]);
    faces(true, "taken by the button");
    gc->mainGUI->HideCharacterSelect();
    ASSERT_FALSE(select.choiceAccepted[0]);
    faces(false, "withdrawn as the screen closed");
}

/// The stats of whoever player `p` looks at: their panel clips them, and the panel's scroll shows their end.
struct StatsView {
    Ref<Label> text;
    Ref<PanelTextScroll> scroll;
};

StatsView statsOf(const CharacterSelect& select, int p) {
    const Ref<Label> text = select.characterSelectStatsText[p];
    Ref<Node> holder = text->node()->parent();
    while (holder && !holder->get<PanelTextScroll>()) {
        holder = holder->parent();
    }
    return {text, holder ? holder->get<PanelTextScroll>() : Ref<PanelTextScroll>()};
}

/// Every line of the stats can be brought into their panel, on the screen.
void expectWholeStatsReadable(const StatsView& stats, const std::string& whose) {
    const Ref<RectNode> rect = stats.text->node()->get<RectNode>();
    ASSERT_TRUE(stats.scroll) << whose;
    ASSERT_FALSE(stats.text->text.empty()) << whose;
    EXPECT_FALSE(stats.text->truncates) << whose << ": no line may be left out";
    stats.scroll->scrollToEnd();
    EXPECT_LE(stats.text->inkedHeight() - stats.text->scroll.y, rect->size().y + 0.5F) << whose << ": the end shows";
    const Rect box = rect->screenRect();
    const Rect panel = stats.scroll->node()->get<RectNode>()->screenRect();
    const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
    constexpr float kSlack = 1;
    EXPECT_TRUE(box.x >= panel.x - kSlack && box.y >= panel.y - kSlack && box.max().x <= panel.max().x + kSlack &&
                box.max().y <= panel.max().y + kSlack)
        << whose << ": the text lies inside its panel";
    EXPECT_TRUE(panel.x >= screen.x - kSlack && panel.y >= screen.y - kSlack &&
                panel.max().x <= screen.max().x + kSlack && panel.max().y <= screen.max().y + kSlack)
        << whose << ": the panel stands on the screen";
}

// The Chinese layout keeps the stats at their size, and the characters with the most traits then need more room than
// their panel has: the stats scroll in it instead of losing their end. English goes first, as the edition's language
// stays in the settings for the next start.
TEST_F(CharacterSelectTest, EveryCharactersWholeStatsCanBeReadInEveryLayoutAndEdition) {
    struct Row {
        const char* name;
        StartOptions options;
        std::pair<int, int> resolution = {1280, 720};
    };
    const Row rows[] = {
        {"desktop", {}},
        {"desktop, 4:3", {}, {1024, 768}},
        {"desktop, two players", {.players = 2}},
        {"desktop, four players", {.players = 4}},
        {"phone", {.edition = Edition::Phone}},
        {"desktop in Chinese", {.chinese = true}},
        {"desktop in Chinese, 16:10", {.chinese = true}, {1920, 1200}},
        {"desktop in Chinese, two players", {.players = 2, .chinese = true}},
        {"desktop in Chinese, four players", {.players = 4, .chinese = true}},
        {"phone in Chinese", {.edition = Edition::Phone, .chinese = true}},
    };
    for (const Row& row : rows) {
        engine::Screen::setResolution(row.resolution.first, row.resolution.second, false);
        CharacterSelect& select = openAtHomeBase(row.options);
        const int players = row.options.players;
        for (const std::string& character : List<std::string>(select.slotAgentTypes)) {
            for (int p = 0; p < players; ++p) {
                select.SetupSlotAgent(48, character, gc->player(p + 1));
            }
            runFrames(1);
            for (int p = 0; p < players; ++p) {
                expectWholeStatsReadable(statsOf(select, p),
                                         fmt::format("{} of player {}, {}", character, p + 1, row.name));
            }
        }
    }
    engine::Screen::setResolution(1280, 720, false);
}

TEST_F(CharacterSelectTest, InTheChineseEditionTheLongestStatsKeepTheirSizeAndScrollByWheelAndByThemselves) {
    CharacterSelect& select = openAtHomeBase({.chinese = true});
    select.SetupSlotAgent(48, "Gorilla", gc->playerAgent);
    runFrames(1);
    const StatsView stats = statsOf(select, 0);
    EXPECT_FALSE(stats.text->bestFit);
    EXPECT_EQ(stats.text->shownFontSize(), stats.text->fontSize);
    const float end = stats.scroll->overflow();
    ASSERT_GT(end, 0) << "the gorilla's stats do not fit at that size";
    EXPECT_EQ(stats.text->scroll.y, 0) << "a new character's stats start at their top";

    engine::Input::post(engine::MouseMoveEvent{.position = middleOf(stats.scroll->node())});
    runFrames(2);
    for (int notch = 0; notch < 30; ++notch) {
        engine::Input::post(engine::MouseWheelEvent{.notches = -1});
        runFrames(1);
    }
    EXPECT_FLOAT_EQ(stats.text->scroll.y, end) << "the wheel over the panel goes down to the end and no further";
    engine::Input::post(engine::MouseWheelEvent{.notches = 30});
    runFrames(1);
    EXPECT_EQ(stats.text->scroll.y, 0);

    // A pad player has no wheel: left alone, the stats run down to their end and then start again from the top.
    select.SetupSlotAgent(48, "Zombie", gc->playerAgent);
    EXPECT_TRUE(runUntil([&] { return stats.text->scroll.y >= stats.scroll->overflow(); }, 60s));
    EXPECT_TRUE(runUntil([&] { return stats.text->scroll.y == 0; }, 10s));
    select.SetupSlotAgent(48, "Hobo", gc->playerAgent);
    runFor(20s);
    EXPECT_EQ(stats.text->scroll.y, 0) << "stats that fit stand still";
}

// A skin quest's counters that are left empty end the phone's big-quest text in blank lines: the box scrolls no
// further than its last written line, which then stands at its bottom.
TEST_F(CharacterSelectTest, OnThePhoneTheBigQuestBoxScrollsToItsLastWrittenLineAndNoFurther) {
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    select.SetupSlotAgent(48, "Soldier", gc->playerAgent);
    runFrames(1);
    const Ref<Label> text = select.questBigPro;
    ASSERT_TRUE(text) << "the phone has its big-quest box";
    Ref<Node> holder = text->node()->parent();
    while (holder && !holder->get<PanelTextScroll>()) {
        holder = holder->parent();
    }
    ASSERT_TRUE(holder) << "the box scrolls its text";
    const Ref<PanelTextScroll> scroll = holder->get<PanelTextScroll>();
    std::string written = "- Big Quest -";
    for (int line = 1; line <= 14; ++line) {
        written += fmt::format("\nline {}", line);
    }
    text->text = written;
    runFrames(1);
    const float end = scroll->overflow();
    ASSERT_GT(end, 0) << "the lines run past the box";
    text->text = written + "\n\n";
    runFrames(1);
    EXPECT_FLOAT_EQ(scroll->overflow(), end) << "the blank lines at the end add nothing to scroll to";
    EXPECT_TRUE(runUntil([&] { return text->scroll.y >= scroll->overflow(); }, 30s));
    EXPECT_FLOAT_EQ(text->scroll.y, end) << "left alone it stops with the last line at the bottom";
}

TEST_F(CharacterSelectTest, OnThePhoneThePresetCharactersTakeTheirSlotsOnceTheCustomSlotsAreRead) {
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    const Ref<SaveCharacterReplacement> presets = SaveCharacterReplacement::Instance;
    ASSERT_TRUE(presets) << "the phone's scene has its presets";
    EXPECT_FALSE(presets->_replacements) << "and ships none";
    const auto ace = makeShared<SaveCharacterData>();
    ace->characterName = "Ace";
    presets->_replacements = List<Replacement>{{.index = 2, .name = "Ace", .data = ace}};
    select.allSlotsLoaded = false;
    select.LoadCharacters();
    ASSERT_TRUE(runUntil([&] { return select.allSlotsLoaded; }, 2s));
    EXPECT_EQ(gc->sessionDataBig->customCharacterSlots[2], "Ace");
    EXPECT_TRUE(fileExists(savePath(characterFile("Ace"))));
}

TEST_F(CharacterSelectTest, APadsYPicksAnotherCharacterAndItsXOpensTheEditorOnACustomSlot) {
    constexpr int kPad = 5;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    CharacterSelect& select = openAtHomeBase({.players = 2});
    runFor(1.5s);
    const Ref<Agent> second = gc->playerAgent2;
    const auto press = [&](engine::PadControl control) {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 1});
        runFrames(2);
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 0});
        runFrames(2);
    };
    const int before = select.selectedInvSlot[1]->slotNumber;
    press(engine::PadControl::Y);
    EXPECT_NE(select.selectedInvSlot[1]->slotNumber, before) << "never the character it stood on";
    EXPECT_EQ(second->mainGUI->curSelected, select.selectedInvSlot[1]->mySelectable);

    second->mainGUI->FakeSelectNewSelection(select.slotAgent[33]->parent()->get<InvSlot>()->mySelectable);
    runFrames(2);
    press(engine::PadControl::X);
    EXPECT_TRUE(gc->mainGUI->openedCharacterCreation);
    EXPECT_EQ(gc->mainGUI->characterCreationScript->agent, second);
}

TEST_F(CharacterSelectTest, APadsHintsInTheLookRowsStandInsideTheirBox) {
    constexpr int kPad = 5;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    CharacterSelect& select = openAtHomeBase({.players = 2});
    runFor(1.5s);
    select.MoveToCosmeticChoices(1);
    runFrames(3);
    ASSERT_EQ(select.instructionText1[1]->text, text("CharacterSelectInstr5"));
    const auto rect = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    const Rect box = rect(select.instructionText[1]);
    for (const Ref<Label>& line : {select.instructionText1[1], select.instructionText3[1]}) {
        // The lines hang from their left edge, where their words begin.
        EXPECT_GE(rect(line->node()).x, box.x) << line->text;
    }
    EXPECT_FALSE(box.overlaps(rect(select.instructionText[0]))) << "the two players' boxes stand apart";
}

// Each hint keeps to its own line in every language, smaller where it must, so that a long one does not run into
// the line below it; the keyboard's and a pad's hints alike.
TEST_F(CharacterSelectTest, EveryHintOfTheBoxKeepsToOneLineInEveryLanguage) {
    constexpr int kPad = 5;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    CharacterSelect& select = openAtHomeBase({.players = 2});
    runFor(1.5s);
    for (const char* language :
         {"english", "spanish", "schinese", "german", "brazilian", "french", "russian", "koreana"}) {
        gc->nameDB->language = language;
        for (int player = 0; player < 2; ++player) {
            select.SetInstructionText(player);
            for (const Ref<Label>& line : {select.instructionText1[player], select.instructionText2[player],
                                           select.instructionText3[player], select.instructionText4[player]}) {
                if (line->text.empty()) {
                    continue;
                }
                EXPECT_EQ(line->lineCount(), 1) << language << ", player " << player + 1 << ": " << line->text;
                EXPECT_LE(line->shownSize().x, line->node()->get<RectNode>()->width() + 0.5F)
                    << language << ", player " << player + 1 << ": " << line->text;
            }
        }
    }
}

// A pad player who goes back into the look rows lands on the row last left, and from there the pad steps on to the
// next row, also after the screen was closed and opened again in between.
TEST_F(CharacterSelectTest, APadBackInTheLookRowsStepsOnFromTheRowItLandsOn) {
    constexpr int kPad = 5;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    openAtHomeBase({.players = 2});
    runFor(1.5s);
    const auto press = [&](engine::PadControl control) {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 1});
        runFrames(2);
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 0});
        runFrames(8);
    };
    const auto focused = [] { return gc->playerAgent2->mainGUI->curSelected->node()->name; };
    press(engine::PadControl::X);
    press(engine::PadControl::DPadDown);
    press(engine::PadControl::DPadDown);
    ASSERT_EQ(focused(), "SelectableFacialHairType");
    press(engine::PadControl::X);
    gc->mainGUI->HideCharacterSelect();
    runFor(1s);
    gc->exitPoint->node()->parent()->get<Elevator>()->Interact(gc->playerAgent);
    runFor(1.5s);
    press(engine::PadControl::X);
    ASSERT_EQ(focused(), "SelectableFacialHairType") << "back on the row last left";
    press(engine::PadControl::DPadDown);
    EXPECT_EQ(focused(), "SelectableSkinColor");
    press(engine::PadControl::DPadUp);
    press(engine::PadControl::DPadUp);
    EXPECT_EQ(focused(), "SelectableHairColor");
}

// A pad player's look rows wear that player's colour, the row the pad rests on red; a keyboard player's keep theirs.
TEST_F(CharacterSelectTest, APadPlayersLookRowsWearItsColourAndTheChosenOneRed) {
    constexpr int kPad = 5;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    CharacterSelect& select = openAtHomeBase({.players = 2});
    runFor(1.5s);
    tapPad(kPad, engine::PadControl::X, 2, 8);
    tapPad(kPad, engine::PadControl::DPadDown, 2, 8);
    ASSERT_EQ(gc->playerAgent2->mainGUI->curSelected->node()->name, "SelectableHairColor");
    const auto rowColour = [&](int player, const CharacterSelect::LookRow& row) {
        const std::string path = "Player" + std::to_string(player) + "/CharacterSelectSelectables/" +
                                 std::string(row.selectable) + "/" + std::string(row.selectable);
        return select.node()->find(path)->get<Image>()->color;
    };
    const Color keyboardRow = rowColour(1, CharacterSelect::kLookRows[0]);
    for (const CharacterSelect::LookRow& row : CharacterSelect::kLookRows) {
        const bool chosen = std::string_view(row.selectable) == "SelectableHairColor";
        EXPECT_EQ(rowColour(2, row), chosen ? Color::bytes(100, 0, 0) : Color::bytes(0, 36, 9)) << row.selectable;
        EXPECT_EQ(rowColour(1, row), keyboardRow) << row.selectable;
    }
    EXPECT_NE(keyboardRow, Color::bytes(0, 20, 53)) << "the keyboard player's rows are not recoloured";
}

// Without the pointer the arrows walk the grid as a pad does, with the large preview following; Q, the pad's X, goes
// into the look rows, where the row under the cursor is lit, left and right change the look and up from the first
// row goes back to the character; Return takes the character, and on the first empty custom slot opens the editor.
TEST_F(CharacterSelectTest, TheArrowsWalkTheGridAndItsLookRowsAndReturnOnAnEmptySlotOpensTheEditor) {
    using engine::Key;
    CharacterSelect& select = openAtHomeBase();
    runFor(1.5s);
    MainGUI& gui = *gc->playerAgent->mainGUI;
    const auto slot = [&] {
        const Ref<InvSlot> on = gui.curSelected ? gui.curSelected->get<InvSlot>() : Ref<InvSlot>();
        return on ? on->slotNumber : -1;
    };
    const auto lit = [&](const Ref<Selectable>& row) {
        return row->node()->parent()->find("Cursor")->activeInHierarchy();
    };
    ASSERT_EQ(slot(), 0);
    press(Key::RightArrow);
    EXPECT_EQ(slot(), 1);
    EXPECT_EQ(select.curSelected[0], select.slotAgentTypes[1]) << "the preview follows the keys";
    press(Key::DownArrow);
    EXPECT_EQ(slot(), 9);
    press(Key::LeftArrow);
    press(Key::UpArrow);
    press(Key::UpArrow);
    EXPECT_EQ(slot(), 0) << "the grid's map holds at its edge";
    EXPECT_FALSE(lit(select.selectableHairType[0]));
    press(Key::Q);
    ASSERT_EQ(gui.curSelected, select.selectableHairType[0]);
    EXPECT_TRUE(lit(select.selectableHairType[0]));
    press(Key::DownArrow);
    EXPECT_EQ(gui.curSelected, select.selectableHairColor[0]);
    EXPECT_TRUE(lit(select.selectableHairColor[0]));
    EXPECT_FALSE(lit(select.selectableHairType[0]));
    const std::string colour = select.hairColor(0, 0);
    press(Key::RightArrow);
    EXPECT_NE(select.hairColor(0, 0), colour) << "right changes the look";
    press(Key::UpArrow);
    press(Key::UpArrow);
    EXPECT_EQ(slot(), 0) << "up from the first look row goes back to the character";
    press(Key::Return);
    EXPECT_TRUE(select.choiceAccepted[0]) << "Return takes the character";
    press(Key::Return);
    EXPECT_FALSE(select.choiceAccepted[0]) << "and gives it up within the second";
    runFor(1.1s);
    for (int row = 0; row < 5; ++row) {
        press(Key::DownArrow);
    }
    ASSERT_EQ(slot(), 40);
    press(Key::DownArrow);
    EXPECT_EQ(slot(), 40) << "an empty slot has no looks to go down to";
    press(Key::UpArrow);
    ASSERT_EQ(slot(), select.slotAgentTypes.size()) << "the first custom slot, empty";
    press(Key::Return);
    EXPECT_TRUE(gc->mainGUI->openedCharacterCreation);
}

// The keys' cursor is shown wherever it stands, as a pad's is: the box goes onto the custom row's empty slots with it,
// the preview shows no character there, and Return opens the editor on the slot the box is on.
TEST_F(CharacterSelectTest, TheKeysCursorIsBoxedOnEveryCustomSlotAndThePreviewShowsWhatItIsOn) {
    using engine::Key;
    CharacterSelect& select = openAtHomeBase();
    runFor(1.5s);
    MainGUI& gui = *gc->playerAgent->mainGUI;
    InvInterface& screen = *gui.invInterface;
    const auto slotAt = [&](int number) { return select.slotAgent[number]->parent()->get<InvSlot>(); };
    const auto boxedOn = [&](int number) {
        return screen.selectionBoxMainCanvas->enabled() &&
               (screen.selectionBoxMainTr->position() - slotAt(number)->node()->position()).length() < 0.5F;
    };
    const auto previewShown = [&] { return CharacterFigure::part(select.slotAgent[48], "Body")->node()->activeSelf(); };
    constexpr int kGridWidth = 8;
    const int firstCustom = select.slotAgentTypes.size();
    const int rowEnd = firstCustom - 1 + kGridWidth;
    for (int row = 0; row < 3; ++row) {
        press(Key::DownArrow);
    }
    press(Key::RightArrow);
    ASSERT_EQ(gui.curSelected, slotAt(25)->mySelectable);
    runFrames(2);
    EXPECT_TRUE(boxedOn(25));
    EXPECT_EQ(select.curSelected[0], select.slotAgentTypes[25]);

    struct Step {
        Key key;
        int slot;
        bool character;
    };
    const Step steps[] = {{Key::DownArrow, firstCustom + 1, false},
                          {Key::LeftArrow, firstCustom, false},
                          {Key::RightArrow, firstCustom + 1, false},
                          {Key::UpArrow, 25, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.slot);
        press(step.key);
        ASSERT_EQ(gui.curSelected, slotAt(step.slot)->mySelectable);
        runFrames(2);
        EXPECT_TRUE(boxedOn(step.slot)) << "the box is on the keys' cursor";
        EXPECT_EQ(previewShown(), step.character);
        EXPECT_EQ(select.selectedInvSlot[0] == slotAt(step.slot), step.character);
    }
    for (int step = 0; step < 6; ++step) {
        press(Key::RightArrow);
    }
    press(Key::DownArrow);
    ASSERT_EQ(gui.curSelected, slotAt(rowEnd)->mySelectable) << "the custom row's end";
    runFrames(2);
    EXPECT_TRUE(boxedOn(rowEnd));
    EXPECT_FALSE(previewShown());

    // Return there opens the editor on the very slot the box shows.
    press(Key::Return);
    ASSERT_TRUE(gui.openedCharacterCreation);
    EXPECT_EQ(gui.characterCreationScript->slotNumber, rowEnd - firstCustom);
}

// The stats panel of an empty custom slot says that nobody is there yet and that somebody can be made, whether the
// keys' cursor or a finger reached it; the character of a slot that holds one is described again as the cursor leaves.
TEST_F(CharacterSelectTest, AnEmptyCustomSlotsPanelAsksForSomebodyToBeMadeThere) {
    using engine::Key;
    const auto shownStats = [](const CharacterSelect& select) { return select.characterSelectStatsText[0]->text; };
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        CharacterSelect& select = openAtHomeBase({.edition = edition});
        runFor(1.5s);
        const int emptySlot = select.slotAgentTypes.size() + 1;
        const Ref<InvSlot> slot = select.slotAgent[emptySlot]->parent()->get<InvSlot>();
        if (edition == Edition::Phone) {
            tap(slot->node()->get<RectNode>()->screenRect().center());
        } else {
            for (int row = 0; row < 4; ++row) {
                press(Key::DownArrow);
            }
            press(Key::RightArrow);
        }
        runFrames(2);
        ASSERT_EQ(gc->playerAgent->mainGUI->curSelected, slot->mySelectable);
        EXPECT_EQ(shownStats(select), text("CreateMe"));

        const Ref<InvSlot> hobo = select.slotAgent[0]->parent()->get<InvSlot>();
        if (edition == Edition::Phone) {
            tap(hobo->node()->get<RectNode>()->screenRect().center());
        } else {
            press(Key::UpArrow);
        }
        runFrames(2);
        EXPECT_NE(shownStats(select).find(text("Stats")), std::string::npos) << "the character's own stats again";
    }
}

// A player without the pointer makes a character from the keys alone, through every page of the editor, saves it and
// picks it: the first key lands on a page's first control or a list's first row in view, the arrows walk them and
// step the values, Tab steps the tabs, Return chooses, and past a page's last control the arrows reach the buttons
// along the bottom.
TEST_F(CharacterSelectTest, FromTheKeysAloneACharacterIsMadeOnEveryPageSavedAndPicked) {
    using engine::Key;
    CharacterSelect& select = openAtHomeBase();
    runFor(1.5s);
    for (int row = 0; row < 4; ++row) {
        press(Key::DownArrow);
    }
    press(Key::Return);
    ASSERT_TRUE(gc->mainGUI->openedCharacterCreation);
    runFrames(3);
    CharacterCreation& editor = *gc->mainGUI->characterCreationScript;
    MainGUI& gui = *gc->playerAgent->mainGUI;
    ASSERT_EQ(editor.selectedSpace, "BasicDetails");
    press(Key::DownArrow);
    EXPECT_EQ(selected(), "CharacterName") << "the first key lands on the page";
    EXPECT_TRUE(outlinedInEditor());
    press(Key::Return);
    ASSERT_TRUE(editor.characterNameField->isFocused()) << "Return on the name types it";
    engine::Input::post(engine::TextEvent{.text = "Rex"});
    runFrames(1);
    press(Key::Return);
    EXPECT_EQ(editor.nameChosen, "Rex");
    EXPECT_FALSE(editor.characterNameField->isFocused()) << "the Return that ends the typing presses nothing";

    press(Key::Tab);
    ASSERT_EQ(editor.selectedSpace, "Appearance");
    press(Key::DownArrow);
    EXPECT_EQ(selected(), "BodyType");
    press(Key::DownArrow);
    press(Key::DownArrow);
    ASSERT_EQ(selected(), "HairType");
    const std::string hair = editor.hairType;
    press(Key::RightArrow);
    EXPECT_NE(editor.hairType, hair) << "right steps the value";
    EXPECT_EQ(selected(), "HairType");

    press(Key::Tab);
    ASSERT_EQ(editor.selectedSpace, "Attributes");
    press(Key::DownArrow);
    EXPECT_EQ(selected(), "Endurance");
    press(Key::RightArrow);
    EXPECT_EQ(editor.endurance, 1);

    for (const std::string_view space : {"Abilities", "Traits", "Items", "BigQuest"}) {
        SCOPED_TRACE(space);
        press(Key::Tab);
        ASSERT_EQ(editor.selectedSpace, space);
        // The traits run on below their view, which follows the keys.
        const int downs = space == "Traits" ? 20 : 2;
        for (int step = 0; step < downs; ++step) {
            press(Key::DownArrow);
        }
        const std::optional<CharacterCreation::ChoiceList> list = editor.choiceList(space);
        EXPECT_EQ(*list->rememberedRow, downs - 1);
        ASSERT_TRUE(gui.curSelected);
        const Ref<ButtonHelper> row = gui.curSelected->node()->getInParent<ButtonHelper>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->scrollingButtonNum, downs - 1) << "the row chosen is the row shown";
        EXPECT_EQ(editor.curSelectedButton, row) << "and its details show";
        editor.timeOnMenu = 1;
        press(Key::Return);
    }
    expectAChoiceOnEveryList(editor);

    press(Key::Tab);
    ASSERT_EQ(editor.selectedSpace, "BasicDetails");
    for (int step = 0; step < 6 && selected() != "SaveCharacterButton"; ++step) {
        press(Key::DownArrow);
    }
    ASSERT_EQ(selected(), "SaveCharacterButton") << "the arrows reach the buttons along the bottom";
    EXPECT_TRUE(outlinedInEditor());
    press(Key::Return);
    answerYesAndPickRex(select, [&] { press(Key::LeftArrow); }, [&] { press(Key::Return); });
}

// In the editor Tab and Shift+Tab take the tab beside in the ring, lit in the tab bar as a click lights it, and back
// on a list the row the keys chose there shows its details again; a page whose selection is no list row is no fault.
TEST_F(CharacterSelectTest, InTheEditorTabTakesTheTabsAroundTheRingAndLogsNoFault) {
    using engine::Key;
    openAtHomeBase();
    runFor(1.5s);
    for (int row = 0; row < 4; ++row) {
        press(Key::DownArrow);
    }
    press(Key::Return);
    ASSERT_TRUE(gc->mainGUI->openedCharacterCreation);
    runFrames(3);
    CharacterCreation& editor = *gc->mainGUI->characterCreationScript;
    const auto tab = [&](bool back) {
        if (back) {
            engine::Input::post(engine::KeyEvent{.key = Key::LeftShift, .down = true});
        }
        press(Key::Tab);
        if (back) {
            engine::Input::post(engine::KeyEvent{.key = Key::LeftShift, .down = false});
        }
    };
    const auto lit = [&] {
        const int index = static_cast<int>(std::ranges::find(CharacterCreation::kTabs, editor.selectedSpace) -
                                           std::begin(CharacterCreation::kTabs));
        const int shown = static_cast<int>(std::ranges::count_if(
            editor.SelectMenuSelectorButtons, [](const Ref<Node>& mark) { return mark->activeSelf(); }));
        return shown == 1 && index < 7 && editor.SelectMenuSelectorButtons[index]->activeSelf();
    };
    LoggedErrors errors;
    List<std::string> ring;
    for (int step = 0; step < 7; ++step) {
        tab(false);
        ring.add(editor.selectedSpace);
        EXPECT_TRUE(lit()) << editor.selectedSpace;
    }
    EXPECT_EQ(ring, (List<std::string>{"Appearance", "Attributes", "Abilities", "Traits", "Items", "BigQuest",
                                       "BasicDetails"}));
    tab(true);
    EXPECT_EQ(editor.selectedSpace, "BigQuest");
    tab(true);
    tab(true);
    ASSERT_EQ(editor.selectedSpace, "Traits");
    press(Key::DownArrow);
    const Ref<ButtonHelper> row = editor.curSelectedButton;
    ASSERT_TRUE(row) << "the keys chose a row";
    tab(false);
    editor.curSelectedButton = {};
    tab(true);
    ASSERT_EQ(editor.selectedSpace, "Traits");
    EXPECT_EQ(editor.curSelectedButton, row) << "back on the list its row shows its details again";
    EXPECT_EQ(errors.errors.size(), 0) << (errors.errors.empty() ? "" : errors.errors[0]);
}

// A pad player makes, saves and picks a character the same way through every page: the d-pad walks the grid, the
// pages and the rows, its A presses, the store's keyboard gives the name, the shoulders step the tabs and Start saves.
TEST_F(CharacterSelectTest, FromAPadACharacterIsMadeOnEveryPageSavedAndPicked) {
    using engine::PadControl;
    constexpr int kPad = 5;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    CharacterSelect& select = openAtHomeBase();
    runFor(1.5s);
    const Ref<Agent> player = gc->playerAgent;
    player->controllerType = "Gamepad";
    engine::InputPlayer& first = *gc->playerControl->mappedPlayer[0];
    first.assignPad(gc->playerControl->mappedPlayer[1]->pads().front());
    first.setMapsEnabled(true, engine::ControllerType::Joystick, "Gamepad");
    const auto press = [&](PadControl control) { tapPad(kPad, control, 2, 3); };
    MainGUI& gui = *player->mainGUI;
    const auto slot = [&] {
        const Ref<InvSlot> on = gui.curSelected ? gui.curSelected->get<InvSlot>() : Ref<InvSlot>();
        return on ? on->slotNumber : -1;
    };
    press(PadControl::DPadRight);
    press(PadControl::DPadDown);
    EXPECT_EQ(slot(), 9) << "the grid's map from the pad";
    press(PadControl::DPadLeft);
    for (int row = 0; row < 3; ++row) {
        press(PadControl::DPadDown);
    }
    ASSERT_EQ(slot(), select.slotAgentTypes.size());
    press(PadControl::A);
    ASSERT_TRUE(gc->mainGUI->openedCharacterCreation);
    runFrames(3);
    CharacterCreation& editor = *gc->mainGUI->characterCreationScript;
    MenuGUI& menu = *gc->mainGUI->menuGUI;
    ASSERT_EQ(selected(), "CharacterName");
    press(PadControl::A);
    ASSERT_EQ(menu.virtualKeyboardType, "CharacterName");
    menu.DismissVirtualKeyboard(true, "Rex");
    runFrames(2);
    EXPECT_EQ(editor.nameChosen, "Rex");
    press(PadControl::RightShoulder);
    ASSERT_EQ(editor.selectedSpace, "Appearance");
    press(PadControl::DPadDown);
    press(PadControl::DPadDown);
    ASSERT_EQ(selected(), "HairType");
    const std::string hair = editor.hairType;
    press(PadControl::DPadRight);
    EXPECT_NE(editor.hairType, hair);
    // The shoulders step the tabs everywhere, as the pictures beside the tabs show; on a list the triggers page it.
    for (const std::string_view space : {"Attributes", "Abilities", "Traits", "Items", "BigQuest"}) {
        SCOPED_TRACE(space);
        press(PadControl::RightShoulder);
        ASSERT_EQ(editor.selectedSpace, space);
        if (space == "Traits") {
            press(PadControl::RightTrigger);
            runFrames(3);
            EXPECT_EQ(editor.selectedSpace, "Traits") << "a trigger pages the list and stays on its tab";
            EXPECT_EQ(editor.curSelectedChildTraits, 10);
            press(PadControl::LeftTrigger);
            runFrames(3);
            EXPECT_EQ(editor.curSelectedChildTraits, 0);
        }
        press(PadControl::DPadDown);
        editor.timeOnMenu = 1;
        press(PadControl::A);
    }
    expectAChoiceOnEveryList(editor);
    press(PadControl::Start);
    answerYesAndPickRex(select, [&] { press(PadControl::DPadLeft); }, [&] { press(PadControl::A); });
}

// The load list by the keys: Load along the bottom opens it, the first key lands on its first row, Return loads the
// row's character.
TEST_F(CharacterSelectTest, FromTheKeysTheLoadListOpensAndLoadsASavedCharacter) {
    using engine::Key;
    saveRex();
    restartProgram();
    CharacterSelect& select = openAtHomeBase();
    runFor(1.5s);
    for (int row = 0; row < 4; ++row) {
        press(Key::DownArrow);
    }
    press(Key::RightArrow);
    const Ref<InvSlot> beside = gc->playerAgent->mainGUI->curSelected->get<InvSlot>();
    ASSERT_TRUE(beside);
    ASSERT_EQ(beside->slotNumber, select.slotAgentTypes.size() + 1) << "the empty slot beside Rex's";
    press(Key::Return);
    ASSERT_TRUE(gc->mainGUI->openedCharacterCreation);
    runFrames(3);
    CharacterCreation& editor = *gc->mainGUI->characterCreationScript;
    for (int step = 0; step < 6 && selected() != "SaveCharacterButton"; ++step) {
        press(Key::DownArrow);
    }
    ASSERT_EQ(selected(), "SaveCharacterButton");
    press(Key::RightArrow);
    ASSERT_EQ(selected(), "LoadCharacterButton");
    press(Key::Return);
    ASSERT_TRUE(runUntil([&] { return editor.selectedSpace == "Load" && !editor.refreshing; }, 3s));
    runFrames(3);
    press(Key::DownArrow);
    const Ref<Selectable> row = gc->playerAgent->mainGUI->curSelected;
    ASSERT_TRUE(row && row->node()->getInParent<ButtonHelper>()) << "the first key lands on a row";
    editor.timeOnMenu = 1;
    press(Key::Return);
    ASSERT_TRUE(runUntil([&] { return editor.nameChosen == "Rex"; }, 3s)) << "Return loads the row's character";
    runFrames(3);
    EXPECT_NE(editor.selectedSpace, "Load");
}

/// The height on the screen, in pixels, of a label's letters as it draws them.
float shownLetterHeight(const Ref<Label>& label) {
    const Ref<RectNode> rect = label->node()->get<RectNode>();
    return label->shownFontSize() * rect->screenRect().height / rect->size().y;
}

/// Letters 9 pixels high on a screen 720 pixels high can still be read; best fit steps in thirds of a pixel.
constexpr float kReadablePixels = 8.99F;

/// The stats fit their panel at a size that can be read.
void expectReadableStats(const Ref<Label>& stats, std::string_view whose) {
    ASSERT_FALSE(stats->text.empty()) << whose;
    EXPECT_GE(shownLetterHeight(stats), kReadablePixels) << whose;
    EXPECT_LE(stats->shownSize().y, stats->node()->get<RectNode>()->size().y) << whose;
}

/// Every player's stats can be read at the character the player stands on, and nothing else of the screen lies on a
/// shown accept button, which stands on the screen.
void expectReadableAndReachable(const CharacterSelect& select, int players) {
    const auto rect = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    List<Ref<Node>> panels;
    for (int p = 0; p < players; ++p) {
        expectReadableStats(select.characterSelectStatsText[p], "player " + std::to_string(p + 1));
        for (const std::string_view name : CharacterSelect::kPanels) {
            const Ref<Node> panel = select.playerTr[p]->find(name);
            if (panel && panel->activeInHierarchy()) {
                panels.add(panel);
            }
        }
    }
    const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
    for (const Ref<Node>& accept : panels) {
        if (accept->name != "AcceptButton") {
            continue;
        }
        const Rect button = rect(accept);
        EXPECT_TRUE(screen.contains(button.min()) && screen.contains(button.max() - Vec2(1, 1)))
            << accept->parent()->name;
        for (const Ref<Node>& other : panels) {
            if (other != accept) {
                EXPECT_FALSE(button.overlaps(rect(other)))
                    << accept->parent()->name << "'s accept under " << other->parent()->name << "/" << other->name;
            }
        }
    }
}

TEST_F(CharacterSelectTest, TwoPlayersStatsCanBeReadAndBothAcceptsReached) {
    const CharacterSelect& select = openAtHomeBase({.players = 2});
    expectReadableAndReachable(select, 2);
}

TEST_F(CharacterSelectTest, FourPlayersStatsCanBeReadAndEveryAcceptReached) {
    CharacterSelect& select = openAtHomeBase({.players = 4});
    expectReadableAndReachable(select, 4);
    // The longest stats, with four players, where each panel is narrowest.
    for (const std::string& character : List<std::string>(select.slotAgentTypes)) {
        select.SetupSlotAgent(48, character, gc->playerAgent);
        expectReadableStats(select.characterSelectStatsText[0], character);
    }
}

TEST_F(CharacterSelectTest, WithFourPlayersEachCursorFramesItsOwnCellAndNoneOverlapsAnother) {
    const CharacterSelect& select = openAtHomeBase({.players = 4});
    List<Rect> frames;
    for (int p = 0; p < 4; ++p) {
        const Ref<InvSlot> cell = select.selectedInvSlot[p];
        ASSERT_TRUE(cell) << "player " << p + 1;
        const Rect slot = cell->node()->get<RectNode>()->screenRect();
        const Ref<Node> box = gc->mainGUIOf(p + 1)->invInterface->selectionBoxMainTr;
        ASSERT_TRUE(box && Canvas::seenOnScreen(box)) << "player " << p + 1;
        const Rect frame = box->get<RectNode>()->screenRect();
        EXPECT_TRUE(frame.contains(slot.center())) << "player " << p + 1;
        // The pulse grows a frame by 6 % at most.
        EXPECT_LE(frame.size().x, slot.size().x * 1.25F) << "player " << p + 1;
        EXPECT_GE(frame.size().x, slot.size().x) << "player " << p + 1;
        for (int before = 0; before < frames.size(); ++before) {
            if (select.selectedInvSlot[before] != cell) {
                EXPECT_FALSE(frames[before].overlaps(frame)) << "players " << before + 1 << " and " << p + 1;
            }
        }
        frames.add(frame);
    }
}

TEST_F(CharacterSelectTest, ATallWindowKeepsTheTitleJustAboveTheLargePreviewAsAWideOneDoes) {
    std::vector<float> gaps;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1366, 768}, std::pair{900, 1400}}) {
        engine::Screen::setResolution(width, height, false);
        runFrames(2);
        const CharacterSelect& select = openAtHomeBase();
        const Ref<Node> title = select.node()->find("TitleText");
        const Rect titleRect = title->get<RectNode>()->screenRect();
        const Rect preview = select.playerTr[0]->findDeep("CharacterSelectBigSlot")->get<RectNode>()->screenRect();
        gaps.push_back((titleRect.min().y - preview.max().y) / Canvas::rootOf(title)->scaleFactor());
        EXPECT_GE(gaps.back(), 0) << width << "x" << height << ": the title lies over the preview";
    }
    engine::Screen::setResolution(1280, 720, false);
    EXPECT_NEAR(gaps[1], gaps[0], 2);
    EXPECT_NEAR(gaps[2], gaps[0], 2) << "in canvas units, 900x1400 against 1280x720";
}

TEST_F(CharacterSelectTest, NoHintsPlaceDrawsAPlainSquareWhereItHasNoButtonsPicture) {
    constexpr int kPad = 5;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    const CharacterSelect& select = openAtHomeBase({.players = 2});
    for (int p = 0; p < 4; ++p) {
        for (const auto* pictures : {&select.instructionTextImage1, &select.instructionTextImage2,
                                     &select.instructionTextImage3, &select.instructionTextImage4}) {
            const Ref<Image>& picture = (*pictures)[p];
            ASSERT_TRUE(picture);
            if (!picture->sprite) {
                EXPECT_EQ(picture->color.a, 0) << "player " << p + 1 << "'s " << picture->node()->name;
            }
        }
    }
    EXPECT_TRUE(select.instructionTextImage1[1]->sprite) << "the pad player's hints have their buttons";
    EXPECT_EQ(select.instructionTextImage1[1]->color.a, 1);
}

// The Return that sends a line typed into the lobby's chat is the chat's: the character stays as it was, neither
// accepted by it nor, once accepted, given up.
TEST_F(CharacterSelectTest, TheReturnThatSendsALineInTheLobbysChatLeavesTheChoiceAsItWas) {
    CharacterSelect& select = openAtHomeBase({.hostLan = 0});
    Chatlog& log = *gc->chatLog;
    // A host started from the command line takes its character as the screen opens, once.
    ASSERT_TRUE(runUntil([&] { return select.choiceAccepted[0]; }, 10s));
    select.UnAcceptChoice(0, true, true);
    runFrames(2);
    for (const bool accepted : {false, true}) {
        if (accepted) {
            select.AcceptChoice(0);
            runFrames(2);
        }
        ASSERT_EQ(select.choiceAccepted[0], accepted);
        press(engine::Key::T);
        runFrames(2);
        ASSERT_TRUE(log.chatting) << "T opens the chat";
        const std::string line = accepted ? "still here" : "ready soon";
        engine::Input::post(engine::TextEvent{.text = line});
        runFrames(2);
        ASSERT_EQ(log.inputField->text(), line);
        press(engine::Key::Return);
        EXPECT_TRUE(runUntil([&] { return log.chatlogText->text.find(line) != std::string::npos; }, 5s))
            << "the line went out";
        EXPECT_FALSE(log.chatting);
        EXPECT_EQ(select.choiceAccepted[0], accepted);
    }
}

// A command typed into the lobby's chat and sent with Return runs as the host's command and answers in the chat: the
// host alone has nobody to remove, and says so; nothing of it goes out as a line of the chat.
TEST_F(CharacterSelectTest, AKickTypedInTheLobbysChatSaysThereIsNobodyToRemove) {
    CharacterSelect& select = openAtHomeBase({.hostLan = 0, .playerName = "Hostess"});
    Chatlog& log = *gc->chatLog;
    ASSERT_TRUE(runUntil([&] { return select.choiceAccepted[0]; }, 10s));
    select.UnAcceptChoice(0, true, true);
    runFrames(2);
    log.ResetChatlog();
    press(engine::Key::T);
    runFrames(2);
    ASSERT_TRUE(log.chatting);
    engine::Input::post(engine::TextEvent{.text = "/kick"});
    runFrames(2);
    press(engine::Key::Return);
    runFrames(5);
    EXPECT_EQ(log.chatlogText->text, "\n" + gc->nameDB->GetName("WhichPlayerKick", "Interface") + "\n" +
                                         gc->nameDB->GetName("NoPlayersToKick", "Interface"));
    EXPECT_FALSE(log.chatting);
    EXPECT_FALSE(select.choiceAccepted[0]) << "the Return accepted the character too";
}

TEST_F(CharacterSelectTest, InANetworkGamesLobbyTheChatLogCoversNoPanelAndGoesBackAfterwards) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        CharacterSelect& select = openAtHomeBase({.edition = edition, .hostLan = 0});
        const Ref<RectNode> chat = gc->chatLog->node()->get<RectNode>();
        gc->chatLog->AddChatlogText_MulCheck("A line in the lobby", true);
        runFrames(3);
        ASSERT_TRUE(gc->chatLog->IsBigView()) << "the lobby shows the whole log";
        const Rect shown = chat->screenRect();
        const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
        const std::string where = edition == Edition::Phone ? "phone" : "desktop";
        EXPECT_TRUE(screen.contains(shown.min()) && screen.contains(shown.max() - Vec2(1, 1))) << where;
        for (const std::string_view name : CharacterSelect::kPanels) {
            const Ref<Node> panel = select.playerTr[0]->find(name);
            if (panel && panel->activeInHierarchy()) {
                EXPECT_FALSE(shown.overlaps(panel->get<RectNode>()->screenRect())) << name << ", " << where;
            }
        }
        gc->mainGUI->HideCharacterSelect();
        runFrames(2);
        EXPECT_FALSE(chat->screenRect().overlaps(shown)) << "out of the lobby the log stands where it stood, " << where;
    }
}

// Until the lobby's big view opens at the end of the select's pop-in, and on the phone while a list has put it away,
// the newest line shows alone in the log's corner of the lobby: inside the log's width there, and so on the screen.
TEST_F(CharacterSelectTest, TheNewestLineInANetworkGamesLobbyStaysInsideTheLogsCorner) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        openAtHomeBase({.edition = edition, .hostLan = 0});
        runFrames(60);
        Chatlog& log = *gc->chatLog;
        log.setIsBigView(false);
        log.chatlogTextOnce->text = "Welcome. Type /help for a list of commands.";
        log.newestLineTimeLeft = 5;
        runFrames(2);
        const std::string where = edition == Edition::Phone ? "phone" : "desktop";
        ASSERT_TRUE(log.newestLineGo->activeInHierarchy()) << where;
        const Rect strip = log.newestLineGo->get<RectNode>()->screenRect();
        const Rect place = log.node()->get<RectNode>()->screenRect();
        const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
        EXPECT_TRUE(screen.contains(strip.min()) && screen.contains(strip.max() - Vec2(1, 1))) << where;
        EXPECT_GE(strip.min().x, place.min().x - 1) << where;
        EXPECT_LE(strip.max().x, place.max().x + 1) << where;
    }
}

TEST_F(CharacterSelectTest, ThePhonesSkinPickerNamesTheCharacterInTheLanguageOfTheEdition) {
    for (const bool chinese : {false, true}) {
        CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone, .chinese = chinese});
        select.SetupSlotAgent(0, "Hobo", gc->playerAgent);
        runFrames(2);
        const CharacterSelectScrollView& skins = *select.mobileScrollView;
        ASSERT_TRUE(skins.title->activeSelf()) << "the drifter has a skin, so the picker's title shows";
        EXPECT_EQ(skins.titleTextUI->text, chinese ? "贫民" : gc->nameDB->GetName("Hobo", "Agent"));
    }
}

TEST_F(CharacterSelectTest, AlonePlayersDescriptionAndBigQuestStandInsideTheirPanelsOfflineAndOnline) {
    for (const bool online : {false, true}) {
        const CharacterSelect& select = openAtHomeBase({.hostLan = online ? std::optional(0) : std::nullopt});
        ASSERT_EQ(gc->multiplayerMode, online);
        for (const Ref<Label>& text :
             {select.characterSelectDescriptionText[0], select.characterSelectQuestBigText[0]}) {
            const Rect box = text->node()->get<RectNode>()->screenRect();
            const Rect panel = text->node()->parent()->get<RectNode>()->screenRect();
            const std::string where = text->node()->parent()->name + (online ? " online" : " offline");
            EXPECT_FALSE(text->text.empty()) << where;
            EXPECT_TRUE(box.x >= panel.x && box.max().x <= panel.max().x && box.y >= panel.y &&
                        box.max().y <= panel.max().y)
                << where;
        }
    }
}

// A lone player's panels are the tallest of any layout: they stand on the screen with room to spare above and below,
// offline, online and on the phone, their frames and fills as large as they are.
TEST_F(CharacterSelectTest, AlonePlayersPanelsWithTheirFramesAndFillsStandClearOfTheScreensEdges) {
    struct Row {
        const char* name;
        StartOptions options;
    };
    const Row rows[] = {{"offline", {}}, {"phone", {.edition = Edition::Phone}}, {"online", {.hostLan = 0}}};
    for (const Row& row : rows) {
        const CharacterSelect& select = openAtHomeBase(row.options);
        const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
        // Of a screen 720 pixels high.
        constexpr float kMargin = 8;
        for (const std::string_view name : CharacterSelect::kPanels) {
            const Ref<Node> panel = select.playerTr[0]->find(name);
            if (!panel || !panel->activeInHierarchy()) {
                continue;
            }
            const Rect outline = panel->get<RectNode>()->screenRect();
            // The phone's stats scroll in a box of their own, with its own frame.
            for (const std::string_view part : {"PanelEdges", "Image", "Scrolling/PanelEdges", "Scrolling/Image"}) {
                const Ref<Node> shown = panel->find(part);
                if (!shown || !shown->activeInHierarchy()) {
                    continue;
                }
                const Rect box = shown->get<RectNode>()->screenRect();
                const std::string where = std::string(name) + "/" + std::string(part) + ", " + row.name;
                EXPECT_TRUE(box.x >= screen.x && box.max().x <= screen.max().x) << where << " runs off the screen";
                EXPECT_GE(box.y, screen.y + kMargin) << where << " touches the screen's edge";
                EXPECT_LE(box.max().y, screen.max().y - kMargin) << where << " touches the screen's edge";
                EXPECT_NEAR(box.width, outline.width, 1) << where;
                EXPECT_NEAR(box.height, outline.height, 1) << where;
            }
        }
    }
}

// A lone player's panels stand side by side, offline and online, where the online layout moves the stats nearer the
// middle: neither the frame of the stats nor that of the hints under the grid lies over another panel's.
TEST_F(CharacterSelectTest, AlonePlayersStatsAndHintsLieOverNoOtherPanelOfflineAndOnline) {
    for (const bool online : {false, true}) {
        const CharacterSelect& select = openAtHomeBase({.hostLan = online ? std::optional(0) : std::nullopt});
        const auto frameOf = [&](std::string_view name) -> std::optional<Rect> {
            const Ref<Node> panel = select.playerTr[0]->find(name);
            const Ref<Node> edges = panel ? panel->find("PanelEdges") : Ref<Node>();
            if (!edges || !edges->activeInHierarchy()) {
                return std::nullopt;
            }
            return edges->get<RectNode>()->screenRect();
        };
        for (const std::string_view mine : {"CharacterSelectStats", "InstructionText"}) {
            const std::optional<Rect> own = frameOf(mine);
            ASSERT_TRUE(own) << mine;
            for (const std::string_view name : CharacterSelect::kPanels) {
                const std::optional<Rect> other = name == mine ? std::nullopt : frameOf(name);
                EXPECT_FALSE(other && own->overlaps(*other)) << mine << " and " << name << (online ? " online" : "");
            }
        }
    }
}

// On a phone with four players, player 1 chooses by touch with the skin picker and the others by pad. The picker
// stands over player 1's own large preview, clear of every other panel and of the grid, and follows player 1 alone;
// player 1's stats, in the phone's box, stand as the other players' do, in player 1's colours.
TEST_F(CharacterSelectTest, OnThePhoneWithFourPlayersTheSkinPickerIsPlayer1sAndPlayer1sStatsStandAsTheOthers) {
    const auto rect = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    for (const bool chinese : {false, true}) {
        CharacterSelect& select = openAtHomeBase({.players = 4, .edition = Edition::Phone, .chinese = chinese});
        const std::string where = chinese ? "Chinese phone" : "phone";
        for (int p = 0; p < 4; ++p) {
            select.SetupSlotAgent(48, "Hobo", gc->player(p + 1));
        }
        runFrames(2);
        CharacterSelectScrollView& skins = *select.mobileScrollView;
        ASSERT_TRUE(skins.title->activeInHierarchy()) << where << ": the drifter has a skin, so the picker shows";
        EXPECT_EQ(skins.titleTextUI->text, chinese ? "贫民" : gc->nameDB->GetName("Hobo", "Agent")) << where;
        const Rect preview = rect(select.bigSlot[0]);
        EXPECT_TRUE(preview.contains(rect(skins.title).center())) << where << ": the name stands in player 1's preview";

        List<Ref<Node>> others;
        for (int p = 0; p < 4; ++p) {
            for (const std::string_view name : CharacterSelect::kPanels) {
                const Ref<Node> panel = select.playerTr[p]->findDeep(name);
                if (panel && panel->activeInHierarchy() && panel != select.bigSlot[0]) {
                    others.add(panel);
                }
            }
        }
        for (int slot = 0; slot < CharacterSelect::AgentDisplayCount; ++slot) {
            others.add(select.slotAgent[slot]->parent());
        }
        for (const Ref<Node>& arrow : {skins.lastBtn, skins.nextBtn}) {
            ASSERT_TRUE(arrow->activeInHierarchy()) << where;
            EXPECT_LE(std::abs(rect(arrow).center().y - preview.center().y), preview.height / 2) << where;
            for (const Ref<Node>& other : others) {
                EXPECT_FALSE(rect(arrow).overlaps(rect(other)))
                    << where << ": " << arrow->name << " over " << other->parent()->name << "/" << other->name;
            }
        }

        const Ref<Label> mine = select.characterSelectStatsText[0];
        const Ref<Label> theirs = select.characterSelectStatsText[1];
        ASSERT_EQ(mine->text, theirs->text) << where;
        EXPECT_NEAR(rect(mine->node()).y, rect(theirs->node()).y, 1) << where << ": the stats begin at one height";
        EXPECT_NEAR(rect(mine->node()).height, rect(theirs->node()).height, 1) << where;
        EXPECT_NEAR(shownLetterHeight(mine), shownLetterHeight(theirs), 0.5F) << where;
        const Ref<Node> frame = select.playerTr[0]->find("CharacterSelectStats/Scrolling/PanelEdges");
        ASSERT_TRUE(frame && frame->activeInHierarchy()) << where;
        EXPECT_EQ(frame->get<Image>()->color, Color::bytes(0, 181, 255, 255)) << where << ": player 1's blue";

        // Player 1 turns to the skin; a pad player looking at another character changes nothing of it.
        runFor(0.6s);
        skins.NextBtnOnClick();
        ASSERT_EQ(skins.skinName, "Judge") << where;
        select.SetupSlotAgent(48, "Thief", gc->player(4));
        runFrames(2);
        EXPECT_EQ(skins.skinName, "Judge") << where;
        EXPECT_EQ(skins.titleTextUI->text, chinese ? "贫民" : gc->nameDB->GetName("Hobo", "Agent")) << where;
    }
}

// On a phone with a pad player beside player 1, player 1's touch buttons under the grid stand clear of player 2's
// hints, which the two players' layout puts there, and of every other panel and slot.
TEST_F(CharacterSelectTest, OnThePhoneWithTwoPlayersTheTouchButtonsLieOverNoPanel) {
    const auto rect = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    for (const bool chinese : {false, true}) {
        CharacterSelect& select = openAtHomeBase({.players = 2, .edition = Edition::Phone, .chinese = chinese});
        select.CheckCreation(select.slotAgent[select.slotAgentTypes.size() + 1]->parent()->get<InvSlot>());
        runFrames(2);
        const std::string where = chinese ? "Chinese phone" : "phone";
        List<Ref<Node>> others;
        for (int p = 0; p < 2; ++p) {
            for (const std::string_view name : CharacterSelect::kPanels) {
                const Ref<Node> panel = select.playerTr[p]->findDeep(name);
                if (panel && panel->activeInHierarchy()) {
                    others.add(panel);
                }
            }
        }
        for (int slot = 0; slot < CharacterSelect::AgentDisplayCount; ++slot) {
            others.add(select.slotAgent[slot]->parent());
        }
        const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
        for (const std::string_view name :
             {"TouchButtonAccept", "TouchButtonRandom", "TouchButtonRandomStyle", "TouchButtonCreation"}) {
            const Ref<Node> button = select.playerTr[0]->find(name);
            ASSERT_TRUE(button && button->activeInHierarchy()) << where << ": " << name;
            EXPECT_TRUE(screen.contains(rect(button).min()) && screen.contains(rect(button).max())) << where;
            for (const Ref<Node>& other : others) {
                EXPECT_FALSE(rect(button).overlaps(rect(other)))
                    << where << ": " << name << " over " << other->parent()->name << "/" << other->name;
            }
        }
    }
}

// A pad player whose cursor stands on nothing, as when the screen has just given it up, finds the first extra button
// doing nothing: it neither steps out of the look rows nor opens anything.
TEST_F(CharacterSelectTest, APadPlayersExtraButtonWithTheCursorOnNothingDoesNothing) {
    constexpr int kPad = 5;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    CharacterSelect& select = openAtHomeBase();
    runFor(1.5s);
    const Ref<Agent> player = gc->playerAgent;
    // Player 1 takes up the pad, as a player who picked the pad for player 1 in the settings plays.
    player->controllerType = "Gamepad";
    engine::InputPlayer& first = *gc->playerControl->mappedPlayer[0];
    first.assignPad(gc->playerControl->mappedPlayer[1]->pads().front());
    first.setMapsEnabled(true, engine::ControllerType::Joystick, "Gamepad");
    const auto pressX = [&] {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::X, .value = 1});
        runFrames(2);
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::X, .value = 0});
        runFrames(2);
    };
    pressX();
    ASSERT_EQ(player->mainGUI->curSelected, select.selectableHairType[0]) << "the pad reaches player 1's look rows";
    pressX();
    ASSERT_EQ(player->mainGUI->curSelected, select.selectedInvSlot[0]->mySelectable) << "and back again";
    player->mainGUI->curSelected = {};
    gc->audioHandler->soundsPlayingRecently.clear();
    pressX();
    EXPECT_FALSE(player->mainGUI->curSelected) << "the cursor stays on nothing";
    EXPECT_FALSE(gc->audioHandler->soundsPlayingRecently.contains("HideInterface"));
    EXPECT_FALSE(gc->mainGUI->openedCharacterCreation);
}

// Each player starts on the character their body stands for; a body without a name to look for starts on the
// player's own first character, not on an empty custom slot, which would leave the large preview empty.
TEST_F(CharacterSelectTest, EachPlayerStartsOnTheCharacterTheirBodyStandsFor) {
    CharacterSelect& select = openAtHomeBase({.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    struct Row {
        const char* name;
        const char* realName;
        const char* shown;
    };
    const Row rows[] = {
        {.name = "Cop2", .realName = "", .shown = "Cop"},
        {.name = "UpperCruster", .realName = "", .shown = "Hobo"},
        {.name = "WerewolfB", .realName = "", .shown = "Werewolf"},
        {.name = "Custom", .realName = "Nobody", .shown = "Soldier"},
        {.name = "Custom", .realName = "", .shown = "Soldier"},
        {.name = "NoSuchCharacter", .realName = "", .shown = "ShapeShifter"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + "/" + row.realName);
        second->setAgentName(row.name);
        second->agentRealName = row.realName;
        select.SelectInitialAgent();
        EXPECT_EQ(select.curSelected[1], row.shown);
        ASSERT_TRUE(select.selectedInvSlot[1]) << "the large preview shows a character";
        EXPECT_EQ(second->mainGUI->curSelected, select.selectedInvSlot[1]->mySelectable);
    }
}

// A custom slot whose name has lost its record is emptied as the slots are set up, rather than offering a character
// that would start the run as nobody.
TEST_F(CharacterSelectTest, ANamedCustomCharacterWithoutItsRecordIsEmptied) {
    CharacterSelect& select = openAtHomeBase();
    SessionDataBig& session = *gc->sessionDataBig;
    session.customCharacterSlots[0] = "Ghost";
    session.customCharacterSlotsDetails[0] = {};
    const LoggedErrors logged;
    select.SetupCharacters2();
    EXPECT_EQ(session.customCharacterSlots[0], "");
    EXPECT_FALSE(select.slotAgent[32]->activeSelf());
    EXPECT_FALSE(select.unlocked[32]);
    EXPECT_TRUE(logged.errors.contains("Error loading custom character 0"));
}

// Every character with a skin offers it on the phone under the skin's own key, and the skins that replace the head are
// known as such.
TEST_F(CharacterSelectTest, OnThePhoneEveryCharacterWithASkinOffersItUnderItsKey) {
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    using View = CharacterSelectScrollView;
    struct Row {
        const char* character;
        const char* key;
        bool head;
    };
    const Row rows[] = {
        {"Hobo", "Judge", false},          {"Mafia", "Mobster", false},       {"Courier", "Frog", false},
        {"Thief", "Jerry", false},         {"Gorilla", "Wukong", true},       {"Comedian", "Joker", true},
        {"Assassin", "Reaper", true},      {"RobotPlayer", "Robot", true},    {"Gangbanger", "Yinfu", false},
        {"GangbangerB", "Zhaocai", false}, {"Soldier", "Zuriz", true},        {"ShapeShifter", "Tulvie", true},
        {"Hacker", "Pellwyn", true},       {"Zombie", "Jiangshi", true},      {"Bartender", "Viruve", true},
        {"Slavemaster", "Ningmeng", true}, {"Vampire", "Dazavureveru", true}, {"Shopkeeper", "Corrimand", true},
    };
    View& skins = *select.mobileScrollView;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.character);
        select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, row.character, gc->playerAgent);
        skins.NextBtnOnClick();
        EXPECT_EQ(skins.skinName, row.key);
        EXPECT_EQ(View::ContainsHeadSkin(row.key), row.head);
        EXPECT_FALSE(skins.GetSkinDetail().empty());
        EXPECT_FALSE(select.dummyAgent->agentSkinName().empty());
        EXPECT_TRUE(skins.characterSlotImage->sprite && !skins.characterSlotImage->sprite->empty())
            << "the picker shows the skin's picture";
    }
}

// The phone's button for the editor says what it will do there: make a character in an empty slot, or change the one
// a slot holds.
TEST_F(CharacterSelectTest, OnThePhoneTheEditorsButtonCreatesInAnEmptySlotAndEditsAFullOne) {
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    SessionDataBig& session = *gc->sessionDataBig;
    const auto ace = makeShared<SaveCharacterData>();
    ace->characterName = "Ace";
    session.customCharacterSlots[2] = "Ace";
    session.customCharacterSlotsDetails[2] = ace;
    const int first = select.slotAgentTypes.size();
    select.SetupSlotAgent(first + 2, "Ace", gc->playerAgent);
    const Ref<Label> label = select.mobileCreationButton->getInChildren<Label>();
    for (const auto& [custom, key] : {std::pair{1, "CreateCharacter"}, {2, "EditCharacter"}}) {
        select.CheckCreation(select.slotAgent[first + custom]->parent()->get<InvSlot>());
        ASSERT_TRUE(select.mobileCreationButton->activeSelf()) << key;
        EXPECT_EQ(label->text, text(key));
    }
}

// The picker pages between a character's own look and its one skin, no further either way, and not at all once the
// choice stands; a character without a skin shows no picker. Some skins are free from the start; the hacker's takes
// the form of the sales channel.
TEST_F(CharacterSelectTest, OnThePhoneTheSkinPickerPagesBetweenTheTwoLooksOnly) {
    using View = CharacterSelectScrollView;
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    View& skins = *select.mobileScrollView;
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Cop", gc->playerAgent);
    EXPECT_FALSE(skins.title->activeSelf());
    EXPECT_TRUE(skins.originTitle->activeSelf()) << "the panel's own title";
    EXPECT_TRUE(skins.characterSelectSelectables->activeSelf());
    EXPECT_EQ(skins.skinName, "");
    EXPECT_EQ(select.dummyAgent->agentSkinName(), "");

    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Bartender", gc->playerAgent);
    const std::string ownDescription = select.characterSelectDescriptionText[0]->text;
    skins.NextBtnOnClick();
    skins.NextBtnOnClick();
    EXPECT_EQ(skins.nowIndex, 1) << "no page after the skin";
    EXPECT_EQ(skins.skinName, "Viruve");
    EXPECT_EQ(skins.skinNameTextUI1->text, "Summer Special");
    EXPECT_FALSE(skins.lockSkinButton->activeSelf()) << "no quest earns it: it is worn from the start";
    EXPECT_FALSE(skins.characterSelectSelectables->activeSelf()) << "the look rows are for the character's own look";
    EXPECT_EQ(select.descriptionTextPro->text, skins.GetSkinDetail());
    skins.LastBtnOnClick();
    skins.LastBtnOnClick();
    EXPECT_EQ(skins.nowIndex, 0) << "none before the character's own look";
    EXPECT_TRUE(skins.characterSelectSelectables->activeSelf());
    EXPECT_EQ(select.descriptionTextPro->text, ownDescription);

    const Shared<PlatformInfo> platform = QuornelQELVSDK::PlatformInfo;
    QuornelQELVSDK::Changemorvattegame();
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Hacker", gc->playerAgent);
    skins.NextBtnOnClick();
    EXPECT_EQ(skins.skinName, "Morvatte");
    EXPECT_EQ(View::PellwynSkinNameFilter("Pellwyn"), "Morvatte");
    EXPECT_EQ(select.dummyAgent->agentSkinName(), "Morvatte");
    QuornelQELVSDK::PlatformInfo = platform;

    runFor(0.6s);
    select.AcceptChoiceMobile();
    ASSERT_TRUE(select.choiceAccepted[0]);
    skins.LastBtnOnClick();
    EXPECT_EQ(skins.nowIndex, 1) << "the choice stands with the skin it was taken with";
}

// The skin that player 1 last picked stays on the hidden figure from which every slot is dressed; a slot dressed again
// later, as a challenge changes the super-special forms, wears it only if it is its own character's.
TEST_F(CharacterSelectTest, OnThePhoneAPickedSkinIsWornByItsOwnCharacterAloneInTheGrid) {
    CharacterSelect& select = openAtHomeBase({.edition = Edition::Phone});
    const auto torso = [&](std::string_view character) {
        return CharacterFigure::part(select.slotAgent[select.slotAgentTypes.indexOf(std::string(character))], "Body")
            ->sprite;
    };
    const Sprite* cop = torso("Cop");
    const Sprite* hobo = torso("Hobo");
    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Hobo", gc->playerAgent);
    select.mobileScrollView->NextBtnOnClick();
    ASSERT_EQ(select.dummyAgent->agentSkinName(), "Judge");
    select.RefreshSuperSpecials();
    EXPECT_EQ(torso("Cop"), cop) << "the cop does not wear the drifter's skin";
    EXPECT_NE(torso("Hobo"), hobo) << "the drifter does";
}

TEST(SkinPickerTest, HeadSkinsAndTheHackersSkinAreToldApartByKey) {
    using View = CharacterSelectScrollView;
    const std::tuple<const char*, bool, bool> rows[] = {
        {"", false, false},           {"Judge", false, false},   {"Zuriz", true, false},
        {"Viruve", true, true},       {"Corrimand", true, true}, {"Ningmeng", true, true},
        {"Dazavureveru", true, true}, {"Draskol", true, false},  {"Pellwyn", true, false},
    };
    for (const auto& [key, head, bigHead] : rows) {
        EXPECT_EQ(View::ContainsHeadSkin(key), head) << key;
        EXPECT_EQ(View::BigHeadSkin(key), bigHead) << key;
    }
    EXPECT_EQ(View::PellwynSkinNameFilter("Pellwyn"), "Pellwyn") << "no sales channel here";
    EXPECT_EQ(View::PellwynSkinNameFilter("Judge"), "Judge");
    for (const char* channel : {"Pellwyn", "Morvatte", "Draskol", "Skelgin"}) {
        EXPECT_EQ(View::PellwynSkinNameReverseFilter(channel), "Pellwyn") << channel;
    }
    EXPECT_EQ(View::PellwynSkinNameReverseFilter("Zuriz"), "Zuriz");
}

// "Cop2", "Guard2" and "UpperCruster" take their base characters' slots only while the challenge is on and the base
// character's big quest is done; the variant's looks are kept in its base's column and it is played as chosen.
TEST_F(CharacterSelectTest, ASuperSpecialFormTakesItsSlotWithTheChallengeAndTheQuestDoneAndIsPlayed) {
    CharacterSelect& select = openAtHomeBase();
    const int cop = select.slotAgentTypes.indexOf("Cop");
    const Ref<InvSlot> slot = select.slotAgent[cop]->parent()->get<InvSlot>();
    gc->unlocks->GetUnlock("Cop_BQ", "BigQuest")->unlocked = true;
    select.RefreshSuperSpecials();
    EXPECT_EQ(slot->characterSelectType, "Cop") << "not without the challenge";
    gc->challenges->add("SuperSpecialCharacters");
    select.RefreshSuperSpecials();
    EXPECT_EQ(slot->characterSelectType, "Cop2");

    select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, "Cop2", gc->playerAgent);
    EXPECT_EQ(select.curSelectedNum[0], cop);
    EXPECT_EQ(select.selectedInvSlot[0], slot);
    EXPECT_TRUE(select.characterSelectQuestBigText[0]->text.ends_with(gc->nameDB->GetName("BQC_Cop", "Unlock")));
    select.hairType(0, cop) = "Wave";
    select.ChangeHairType("Down", gc->playerAgent);
    EXPECT_EQ(select.hairType(0, cop), "Afro") << "the variant's looks are its base's";
    EXPECT_EQ(select.curSelected[0], "Cop2") << "and the preview goes on showing the variant";

    runFor(1.1s);
    select.AcceptChoice(0);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 3s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->playerAgent->agentName(), "Cop2");
}

TEST_F(CharacterSelectTest, AFloorChosenAtTheElevatorIsWhereTheRunStarts) {
    CharacterSelect& select = openAtHomeBase();
    gc->sessionDataBig->elevatorLevel = 3;
    runFor(1.1s);
    select.AcceptChoice(0);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 3s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 3);
}

// A pad player's hints: while a character must be chosen at the home base there is no way back, so its line and
// button go; the Switch has its two extra buttons the other way round.
TEST_F(CharacterSelectTest, APadPlayersHintsLeaveOutBackWhenAChoiceIsDueAndFollowTheSwitchsButtons) {
    CharacterSelect& select = openAtHomeBase({.players = 2});
    const PlayerControl& control = *gc->playerControl;
    select.SetInstructionText(1);
    EXPECT_FALSE(select.instructionText4[1]->text.empty());
    EXPECT_TRUE(select.instructionTextImage4[1]->node()->activeSelf());
    EXPECT_EQ(select.instructionTextImage2[1]->sprite, control.buttonX);
    gc->sessionDataBig->mustSelectCharacter = true;
    gc->switchVersion = true;
    select.SetInstructionText(1);
    EXPECT_EQ(select.instructionText4[1]->text, "");
    EXPECT_FALSE(select.instructionTextImage4[1]->node()->activeSelf());
    EXPECT_EQ(select.instructionTextImage2[1]->sprite, control.buttonY) << "the first extra button's";
    EXPECT_EQ(select.instructionTextImage3[1]->sprite, control.buttonX);
    gc->switchVersion = false;
    gc->sessionDataBig->mustSelectCharacter = false;
}

TEST_F(CharacterSelectTest, TheBlockListLeavesTwentyFourAndAnUnknownUnlockChangesNoSlot) {
    CharacterSelect& select = openAtHomeBase();
    const Array<bool, CharacterSelect::kSlots> before = select.unlocked;
    select.UnlockAgent("Nobody");
    EXPECT_FALSE(select.unlockedNewCharacters);
    for (int slot = 0; slot < CharacterSelect::kSlots; ++slot) {
        EXPECT_EQ(select.unlocked[slot], before[slot]) << slot;
    }
    select.RemoveBlackAgents();
    EXPECT_EQ(select.slotAgentTypes.size(), 24) << "\"Cop2\" is not in the list to be taken out";
    EXPECT_EQ(CharacterSelect::AgentCount(), 24);
    EXPECT_FALSE(select.slotAgentTypes.contains("Thief"));
}

}  // namespace
}  // namespace gorvanth
