// The labels and glyphs that the menus and the interface show for a bound key or button.
#include "engine/input/elements.h"
#include "engine/input/input_player.h"
#include "engine/ui/label.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using InputLabelsTest = GameTest;

// Two columns: the name the input system reports and the label FixText must return. Matching is
// exact and case-sensitive, so "Alpha7" loses its prefix while "alpha7" passes through. The rows
// "Alpha" and "Alpha10" guard against plain prefix stripping, which would give an empty label and
// "10". Buttons of joysticks 1 and 2 are translated, while the same button of joystick 3 comes
// back unchanged.
TEST_F(InputLabelsTest, ElementNamesBecomeShortLabelsAndOthersStayAsTheyAre) {
    startInArena();
    const MenuGUI& menu = *gc->menuGUI;
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"Joystick1Button0", "A"},
        {"Joystick2Button8", "Left Stick"},
        {"Left Shoulder", "LB"},
        {"Joy2 Axis 10+", "RT"},
        {"Joy1 Axis 6-", "D-Pad Left"},
        {"Mouse0", "Left Mouse"},
        {"Alpha7", "7"},
        {"alpha7", "alpha7"},
        {"Joystick3Button0", "Joystick3Button0"},
        {"E", "E"},
        {"Alpha", "Alpha"},
        {"Alpha10", "Alpha10"},
    };
    for (const auto& [name, label] : rows) {
        EXPECT_EQ(menu.FixText(name), label) << name;
    }
}

// Each language names its keys as its players do; letters, digits and a pad's lettered buttons read the same in all.
TEST_F(InputLabelsTest, EveryLanguageNamesTheKeysItsOwnWay) {
    startInArena();
    const MenuGUI& menu = *gc->menuGUI;
    // The five labels stand in the order in which the loop below fills its shown array. The two
    // are compared by index, so a key added or moved in one must be added or moved in the other.
    const struct {
        const char* language;
        std::array<const char*, 5> labels;  // Space, the left mouse button, Left Alt, keypad 7, the left stick
    } languages[] = {
        {"english", {"Space", "Left Mouse", "Left Alt", "Keypad 7", "Left Stick"}},
        {"schinese", {"空格", "鼠标左键", "左Alt", "小键盘7", "左摇杆"}},
        {"german", {"Leertaste", "Linke Maustaste", "Alt links", "Num 7", "Linker Stick"}},
        {"spanish", {"Espacio", "Clic izquierdo", "Alt izq.", "Num 7", "Stick izquierdo"}},
        {"brazilian", {"Espaço", "Botão esquerdo", "Alt esq.", "Num 7", "Analógico esquerdo"}},
        {"french", {"Espace", "Clic gauche", "Alt gauche", "Num 7", "Stick gauche"}},
        {"russian", {"Пробел", "ЛКМ", "Левый Alt", "Num 7", "Левый стик"}},
        {"koreana", {"스페이스", "마우스 왼쪽", "왼쪽 Alt", "Num 7", "왼쪽 스틱"}},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        // The language is switched under a running game, and the same menu object serves each row.
        // FixText therefore has to look at the current language on each call, since a label kept
        // from the row before would fail here.
        gc->nameDB->language = language.language;
        const std::array<std::string, 5> shown = {menu.FixText("Space"), menu.FixText("Mouse0"),
                                                  menu.FixText("Left Alt"), menu.FixText("Keypad 7"),
                                                  menu.FixText("Joystick1Button8")};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(shown[i], language.labels[i]);
        }
        // Feeding the label back in must change nothing: for German, "Space" gives "Leertaste",
        // and "Leertaste" must come out as "Leertaste".
        EXPECT_EQ(menu.FixText(shown[0]), shown[0]) << "a label read again stays what it is";
        EXPECT_EQ(menu.FixText("Alpha3"), "3");
        EXPECT_EQ(menu.FixText("Q"), "Q");
        EXPECT_EQ(menu.FixText("Joystick1Button0"), "A");
    }
}

// The names come from differently labelled pads, yet all lead to the one set of sprites held by
// PlayerControl. Comparing with its fields keeps the test independent of which pictures are loaded
// there.
TEST_F(InputLabelsTest, PadNamesOfEveryFamilyFindTheirGlyph) {
    startInArena();
    const MenuGUI& menu = *gc->menuGUI;
    const PlayerControl& pad = *gc->playerControl;
    EXPECT_EQ(menu.GetButtonSprite("cross button"), pad.buttonA);
    EXPECT_EQ(menu.GetButtonSprite("Right Stick X"), pad.buttonLT);
    EXPECT_EQ(menu.GetButtonSprite("ZR button"), pad.buttonRT);
    EXPECT_EQ(menu.GetButtonSprite("touch pad button"), pad.buttonBack);
    EXPECT_EQ(menu.GetButtonSprite("R3"), pad.buttonClear);
}

TEST_F(InputLabelsTest, TheFirstHintsNameTheKeysOfTheKeyboard) {
    startInArena();
    WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    gui.FillKeyboardStartingInfo(gui.startingInfo);
    const std::string interact = gui.startingInfo->find("InstructionText4")->get<Label>()->text;
    // The key is searched for together with the closing colour tag. A bare "E" could match a
    // capital in the sentence around it, whereas ">E</color>" is found just where the coloured
    // part ends in the key itself.
    EXPECT_NE(interact.find(">E</color>"), std::string::npos) << interact;
    const std::string attack = gui.startingInfo->find("InstructionText2")->get<Label>()->text;
    EXPECT_NE(attack.find(">Left Mouse</color>"), std::string::npos) << "the mouse is player one's too: " << attack;
    const std::string details = gui.startingInfo->find("InstructionText11")->get<Label>()->text;
    EXPECT_NE(details.find(">Left Alt</color>"), std::string::npos) << "a key of two words reads as two: " << details;
}

// This needs no running game, hence the plain TEST. Names are not simply split at each capital or
// digit: "Keypad7" becomes "Keypad 7", but "F11", "Alpha1", "Mouse0" and "RightShoulder" stay
// whole, and names that already hold spaces gain no more.
TEST(ShownKeyNames, AKeyOfSeveralWordsReadsAsWordsAndEveryOtherNameStaysAsItIs) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"LeftAlt", "Left Alt"},
        {"UpArrow", "Up Arrow"},
        {"PageDown", "Page Down"},
        {"Keypad7", "Keypad 7"},
        {"KeypadEnter", "Keypad Enter"},
        {"F11", "F11"},
        {"Tab", "Tab"},
        {"E", "E"},
        {"Alpha1", "Alpha1"},
        {"Mouse0", "Mouse0"},
        {"Mouse Wheel Up", "Mouse Wheel Up"},
        {"Left Stick X", "Left Stick X"},
        {"RightShoulder", "RightShoulder"},
    };
    for (const auto& [name, shown] : rows) {
        EXPECT_EQ(engine::shownKeyName(name), shown) << name;
    }
    // A binding goes through the same spacing when it names its element, and an axis bound on its
    // negative half gets " -" behind the name.
    const engine::Binding key{.element = "LeftShift"};
    EXPECT_EQ(key.elementName(), "Left Shift");
    const engine::Binding stick{.element = "Left Stick Y", .range = engine::AxisRange::Negative};
    EXPECT_EQ(stick.elementName(), "Left Stick Y -");
}

}  // namespace
}  // namespace gorvanth
