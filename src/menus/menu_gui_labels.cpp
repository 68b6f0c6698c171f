// What a player reads for a bound input: a short label for a key or button, and the glyph of a pad button.
#include "core/game_controller.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// One row gives several input names the same label, so both pads' "Joystick1Button0" and
// "Joystick2Button0" read "A". FixText takes the first row that matches, so a name should stand in
// one row only.
struct InputLabel {
    std::string_view label;
    std::initializer_list<std::string_view> names;
};

// clang-format off
constexpr InputLabel kLabels[] = {
    {"A", {"Joystick1Button0", "Joystick2Button0"}},
    {"B", {"Joystick1Button1", "Joystick2Button1"}},
    {"X", {"Joystick1Button2", "Joystick2Button2"}},
    {"Y", {"Joystick1Button3", "Joystick2Button3"}},
    {"LB", {"Joystick1Button4", "Joystick2Button4", "Left Shoulder"}},
    {"RB", {"Joystick1Button5", "Joystick2Button5", "Right Shoulder"}},
    {"Back", {"Joystick1Button6", "Joystick2Button6"}},
    {"Start", {"Joystick1Button7", "Joystick2Button7"}},
    {"Left Stick", {"Joystick1Button8", "Joystick2Button8"}},
    {"Right Stick", {"Joystick1Button9", "Joystick2Button9"}},
    {"D-Pad Right", {"Joy1 Axis 6+", "Joy2 Axis 6+"}},
    {"D-Pad Left", {"Joy1 Axis 6-", "Joy2 Axis 6-"}},
    {"D-Pad Up", {"Joy1 Axis 7+", "Joy2 Axis 7+"}},
    {"D-Pad Down", {"Joy1 Axis 7-", "Joy2 Axis 7-"}},
    {"LT", {"Joy1 Axis 9+", "Joy2 Axis 9+"}},
    {"RT", {"Joy1 Axis 10+", "Joy2 Axis 10+"}},
    {"Left Mouse", {"Mouse0"}},
    {"Right Mouse", {"Mouse1"}},
};
// clang-format on

struct Glyph {
    // A pointer to a member, not to a sprite: the table says which field of PlayerControl to read,
    // and GetButtonSprite reads it at the time of the call. The table therefore needs no
    // PlayerControl when it is built.
    const Sprite* PlayerControl::* sprite;
    std::initializer_list<std::string_view> names;
};

// clang-format off
const Glyph kGlyphs[] = {
    {&PlayerControl::buttonA, {"Joystick1Button0", "Joystick2Button0", "A", "cross button"}},
    {&PlayerControl::buttonB, {"Joystick1Button1", "Joystick2Button1", "B", "circle button"}},
    {&PlayerControl::buttonX, {"Joystick1Button2", "Joystick2Button2", "X", "square button"}},
    {&PlayerControl::buttonY, {"Joystick1Button3", "Joystick2Button3", "Y", "triangle button"}},
    {&PlayerControl::buttonDPad, {"Joy1 Axis 6+", "Joy1 Axis 6-", "Joy1 Axis 7+", "Joy1 Axis 7-", "Joy2 Axis 6+",
                                  "Joy2 Axis 6-", "Joy2 Axis 7+", "Joy2 Axis 7-"}},
    {&PlayerControl::buttonAnalogL, {"Joystick1Button8", "Joystick2Button8"}},
    {&PlayerControl::buttonAnalogR, {"Joystick1Button9", "Joystick2Button9"}},
    {&PlayerControl::buttonStart, {"Joystick1Button7", "Joystick2Button7", "Start", "start", "Start button",
                                   "start button", "Menu", "menu", "Menu button", "menu button", "Plus", "plus",
                                   "Plus button", "plus button", "options button"}},
    {&PlayerControl::buttonBack, {"Joystick1Button6", "Joystick2Button6", "Back", "back", "Back button", "back button",
                                  "View", "view", "View button", "view button", "Minus", "minus", "Minus button",
                                  "minus button", "touch pad button"}},
    {&PlayerControl::buttonRB, {"Joystick1Button5", "Joystick2Button5", "Right Shoulder", "R", "R button",
                                "R1 button"}},
    {&PlayerControl::buttonLB, {"Joystick1Button4", "Joystick2Button4", "Left Shoulder", "L", "L button",
                                "L1 button"}},
    {&PlayerControl::buttonRT, {"Joy1 Axis 10+", "Joy2 Axis 10+", "Right Trigger", "Right Trigger +", "ZR",
                                "ZR button", "R2 button", "Right Stick Y"}},
    {&PlayerControl::buttonLT, {"Joy1 Axis 9+", "Joy2 Axis 9+", "Left Trigger", "Left Trigger +", "ZL", "ZL button",
                                "L2 button", "Right Stick X"}},
};
// clang-format on

constexpr std::string_view kDigitKey = "Alpha";
// The space at the end belongs to the prefix and counts in the length test: "Keypad 7" is 7 + 1
// characters long.
constexpr std::string_view kKeypadDigit = "Keypad ";

// The whole name must match, capitals included, which is why kGlyphs lists both "Start" and
// "start".
bool named(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// The label in the game's language: each worded label is the interface row "KeyName" and its words run together
/// ("Left Alt" is "KeyNameLeftAlt"). A keypad digit is one row with the digit in its slot. Letters, digits, function
/// keys and a pad's lettered buttons read the same in every language and have no row.
std::string inTheGamesLanguage(std::string label) {
    // Without a name table or a chosen language the label is returned as it came, so labels can be
    // asked for before the texts are ready.
    if (!gc || !gc->nameDB || gc->nameDB->language.empty()) {
        return label;
    }
    // The length is tested first, so back() is never called on an empty label. "Keypad Enter" is
    // too long and "Keypad +" has no digit, so both go on as worded labels. The cast is needed
    // because isdigit is undefined for negative char values.
    const bool keypadDigit = label.size() == kKeypadDigit.size() + 1 && label.starts_with(kKeypadDigit) &&
                             std::isdigit(static_cast<unsigned char>(label.back()));
    if (keypadDigit) {
        // Only the last character is passed on, so "Keypad 7" fills the slot with "7". The view
        // points into label, which must outlive the call.
        return fixedText("KeyNameKeypadDigit", {std::string_view(&label.back(), 1)});
    }
    std::string key = "KeyName";
    for (const char c : label) {
        // Hyphens are dropped as well as spaces: "D-Pad Up" becomes "KeyNameDPadUp".
        if (c != ' ' && c != '-') {
            key += c;
        }
    }
    // The row is looked up before its text is fetched, so a label without one, such as a key
    // nobody has worded, is shown unchanged instead of as a missing text.
    return gc->nameDB->GetRowInterface(key) ? fixedText(key) : label;
}

}  // namespace

// Tries the table, then the digit keys, then the name itself. "Mouse0" becomes "Left Mouse" and is
// looked up as "KeyNameLeftMouse"; a name found nowhere, such as "F5", comes back as it is.
std::string MenuGUI::FixText(std::string_view elementName) const {
    for (const InputLabel& row : kLabels) {
        if (named(row.names, elementName)) {
            return inTheGamesLanguage(std::string(row.label));
        }
    }
    // "Alpha5" is 5 + 1 characters and gives "5", without going through the language lookup. A
    // longer name that begins with "Alpha" falls through to the last line.
    if (elementName.size() == kDigitKey.size() + 1 && elementName.starts_with(kDigitKey) &&
        std::isdigit(static_cast<unsigned char>(elementName.back()))) {
        return std::string(1, elementName.back());
    }
    return inTheGamesLanguage(std::string(elementName));
}

// Takes the raw input name, not FixText's label: "LB" and "D-Pad Up" are in no glyph row. The
// playerControl must exist, as it is dereferenced before any row is tried.
const Sprite* MenuGUI::GetButtonSprite(std::string_view elementName) const {
    const PlayerControl& pad = *gc->playerControl;
    for (const Glyph& row : kGlyphs) {
        if (named(row.names, elementName)) {
            // Member access binds tighter than .*, so this reads the field of pad that row.sprite
            // points to.
            return pad.*row.sprite;
        }
    }
    // Names in no row, such as "Mouse0" or an empty one, get buttonClear, not a null pointer made
    // here.
    return pad.buttonClear;
}

}  // namespace gorvanth
