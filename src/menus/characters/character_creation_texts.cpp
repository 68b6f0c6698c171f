// The editor's own texts: the fixed labels, the looks' numbers, the instruction lines with the pad's buttons, and the
// clean-up of a typed name.
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "agents/agent.h"
#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets/input_field.h"
#include "input/player_control.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "progression/unlock.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// The attribute labels carry the points that each level above the first costs.
constexpr std::string_view kLevelCostSuffix = "  <color=#ffa500>+2</color>";
// With a pad in use, the three instruction lines all take this width and the x position below,
// while each keeps its own y.
constexpr float kPadLineWidth = 390;
constexpr float kPadLineX = 310;
/// A button's caption keeps this far from its left edge, as every button's does; with a pad's glyph at that edge it
/// keeps this far right of the glyph instead.
constexpr float kCaptionInset = engine::theme::kGap * 1.5F;
constexpr float kGlyphGap = 4;

/// A pad's glyph stands at the left end of its button, and the caption makes room for it while it shows.
void roomForGlyph(Ref<Node> button, bool shown) {
    // Any part that is missing gives an empty reference, so a button without a picture, a caption
    // or the button itself is left exactly as it was.
    const Ref<Node> glyph = button ? button->find("ButtonImage") : Ref<Node>();
    const Ref<Node> text = button ? button->find("Text") : Ref<Node>();
    const Ref<RectNode> caption = text ? text->get<RectNode>() : Ref<RectNode>();
    const Ref<RectNode> picture = glyph ? glyph->get<RectNode>() : Ref<RectNode>();
    if (caption && picture) {
        // Only the left edge moves; the y offset is written back unchanged. A shown picture whose
        // right edge is at 30 puts the caption at 30 + 4 = 34, and hiding it returns the caption
        // to the plain inset.
        caption->setOffsetMin({shown ? picture->offsetMax().x + kGlyphGap : kCaptionInset, caption->offsetMin().y});
    }
}
/// The black circle, which stays in a name although it is a symbol.
constexpr UChar32 kKeptSymbol = 0x25CF;

// The key is looked up under the "Interface" type. Trait names are the exception in these texts:
// RefreshButtonText asks for them under "StatusEffect".
std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(std::string(key), "Interface");
}

// A missing parent, path or label makes this do nothing and logs nothing, so callers may pass
// optional nodes. It also means that a node renamed in the layout silently keeps its old text.
void setText(Ref<Node> under, std::string_view path, std::string text) {
    const Ref<Node> part = under ? under->find(path) : Ref<Node>();
    if (const Ref<Label> label = part ? part->get<Label>() : Ref<Label>()) {
        label->text = std::move(text);
    }
}

void setText(Ref<Label> label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

void show(Ref<Node> node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

// A component is shown or hidden through its whole node, children included. For a Ref<Node>
// argument overload resolution prefers the plain function above, which is why the inner call does
// not come back here.
template <class T>
void show(Ref<T> component, bool shown) {
    show(component ? component->node() : Ref<Node>(), shown);
}

void showSprite(Ref<Image> image, const Sprite* sprite) {
    if (image) {
        image->sprite = sprite;
    }
}

/// Symbols and punctuation by the standard character categories.
bool isSymbolOrPunctuation(UChar32 character) {
    const std::int32_t kinds = U_GC_SM_MASK | U_GC_SC_MASK | U_GC_SK_MASK | U_GC_SO_MASK | U_GC_PC_MASK | U_GC_PD_MASK |
                               U_GC_PS_MASK | U_GC_PE_MASK | U_GC_PI_MASK | U_GC_PF_MASK | U_GC_PO_MASK;
    // The macro turns the character's general category into a single bit, so one AND tests all
    // eleven categories. A dollar sign (Sc) and a full stop (Po) match; a letter, a digit or a
    // space does not.
    return (U_GET_GC_MASK(character) & kinds) != 0;
}

}  // namespace

/// A name without its symbols and punctuation; the black circle and everything else stays.
std::string CharacterCreation::cleanName(std::string_view typed) {
    // Malformed UTF-8 does not fail here: ICU puts U+FFFD in its place, which is itself a symbol
    // (So) and so drops out in the loop.
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(typed);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < text.length(); i++) {
        const UChar unit = text.charAt(i);
        // The circle has to be tested first, because its category is So and the second test alone
        // would remove it. "Dr. O'Neil" becomes "Dr ONeil", and a name made only of punctuation
        // becomes empty.
        if (unit == kKeptSymbol || !isSymbolOrPunctuation(unit)) {
            kept.append(unit);
        }
    }
    std::string result;
    kept.toUTF8String(result);
    return result;
}

void CharacterCreation::SetFixedLabels() {
    setText(sortByText, interfaceText("SortByButton"));
    // The caption follows sortByName at the moment of the call, so it has to be set again after
    // that flag changes.
    setText(sortByButton, "Text", interfaceText(sortByName ? "SortByName" : "SortByPointValue"));
    setText(titleText, interfaceText("CharacterCreation"));
    setText(loadMenuTitleText, interfaceText("LoadCharacterTitle"));
    // Each word serves both as the row's node name under the attributes menu and as its text key,
    // so the two must stay equal.
    for (const std::string_view row : {"Endurance", "Speed", "Strength", "Accuracy"}) {
        setText(attributesMenu, std::string(row) + "/Text", interfaceText(row) + std::string(kLevelCostSuffix));
    }
    showAttributeAmounts();
    setText(basicDetails, "CharacterName/Text", interfaceText("CharacterName"));
    setText(basicDetails, "CharacterDescription/Text", interfaceText("CharacterDescription"));
    const Ref<Node> importText = appearance ? appearance->find("ImportBodyInstructions") : Ref<Node>();
    setText(importText ? importText->get<Label>() : Ref<Label>(), interfaceText("ImportBodyText"));
    show(importText, !gc->consoleVersion);
    labelControls();
}

/// The labels that the layout adds: the tabs, the looks' rows and the buttons, each by its own key.
void CharacterCreation::labelControls() {
    // The position in this array is the number in the tab's node name: entry 4, "ItemUnlocks",
    // goes to "Tabs/Tab4/Text". Reordering the tabs means reordering this list, and the loop's
    // bound of 7 has to match its length.
    const std::string_view tabTitles[] = {"Appearance",   "Attributes",  "StartingSpecialAbility",
                                          "TraitUnlocks", "ItemUnlocks", "BigQuest",
                                          "BasicDetails"};
    for (int index = 0; index < 7; index++) {
        setText(menuSelector, fmt::format("Tabs/Tab{}/Text", index), interfaceText(tabTitles[index]));
    }
    for (const AppearanceRow& row : appearanceRows()) {
        setText(appearance, std::string(row.name) + "/Text", interfaceText(row.name));
    }
    setText(appearance, "Randomize/Text", interfaceText("Randomize"));
    // These buttons use their own node name as the text key, so renaming such a node also changes
    // which text it asks for. The null check is needed here because the name is read before
    // setText could do its own.
    for (const Ref<Node> button : {saveCharacterButton, loadButton, clearCharacterButton, deleteButton}) {
        if (button) {
            setText(button, "Text", interfaceText(button->name));
        }
    }
    // Both cancel buttons share one key, so their node names play no part.
    for (const Ref<Node> button : {cancelButton, cancelButton2}) {
        setText(button, "Text", interfaceText("Cancel"));
    }
    // The share-code button stands in the bar from the start, before its panel is first opened.
    if (saveCharacterButton) {
        // The button has no reference used here; it is reached as a sibling of the save button,
        // through their common parent.
        setText(saveCharacterButton->parent(), "ShareCodeButton/Text", interfaceText("ShareCodeButton"));
    }
    setText(phoneAcceptButton, "Text", interfaceText("ScrollingInstr4"));
    setText(workshopSubmitButton, "Text", interfaceText("WorkshopSubmit"));
    // The answers of the editor's own questions, as the menu's shared question words them.
    for (const std::string_view prompt : {"SavePrompt", "ClearCharacterPrompt", "CancelPrompt", "DeletePrompt",
                                          "WorkshopSubmitPrompt", "Notification"}) {
        // Every prompt is tried with every answer, 18 paths in all; a prompt that lacks one of the
        // answers is simply passed over by setText.
        for (const std::string_view answer : {"YesButton", "NoButton", "OKButton"}) {
            setText(node(), fmt::format("{}/Answers/{}/Text", prompt, answer), interfaceText(answer));
        }
    }
}

void CharacterCreation::showAttributeAmounts() {
    const std::pair<Ref<Label>, int> amounts[] = {
        {enduranceTextAmount, endurance},
        {speedTextAmount, speed},
        {strengthTextAmount, strength},
        {accuracyTextAmount, accuracy},
    };
    for (const auto& [label, level] : amounts) {
        // Levels are stored from zero and shown from one, so a stored 0 reads "1" and a stored 3
        // reads "4".
        setText(label, std::to_string(level + 1));
    }
}

void CharacterCreation::RefreshText() {
    for (const AppearanceRow& row : appearanceRows()) {
        // The number shown is the value's place in its row's list of choices, counted from zero
        // and not raised by one as the attributes are. A value that is not in the list gives a
        // negative position, and the row then keeps its previous text.
        const int position = row.choices->indexOf(*row.value);
        if (position >= 0) {
            setText(row.text, std::to_string(position));
        }
    }
}

void CharacterCreation::SetInstructionText() {
    // setInstructionLines reads the agent's controller type without checking the agent, so this
    // test has to come first.
    if (!agent) {
        DebugTestTime::LogErr("应该是一个很久之前的Bug，Agent为空");
        return;
    }
    setInstructionLines();
}

void CharacterCreation::setInstructionLines() {
    const PlayerControl& control = *gc->playerControl;
    setText(instructionTextMain, interfaceText("ItemsInstr"));
    showSprite(instructionTextImage2, control.buttonA);
    showSprite(instructionTextImage3, control.buttonRT);
    showSprite(instructionTextImage4, control.buttonLT);
    // The same seven buttons appear again in the table of pictures further down. A button added
    // only there would keep its glyph, and the caption's shift, after a change from pad to
    // keyboard.
    const Ref<Node> buttons[] = {saveCharacterButton, deleteButton,  sortByButton, clearCharacterButton,
                                 cancelButton,        cancelButton2, loadButton};
    const auto buttonImage = [](Ref<Node> button) {
        const Ref<Node> image = button ? button->find("ButtonImage") : Ref<Node>();
        return image ? image->get<Image>() : Ref<Image>();
    };
    // A phone takes this branch whatever its controller type says. Everything that belongs to a
    // pad is blanked or hidden, and the captions move back to their usual inset.
    if (agent->controllerTypeSpecific == "Keyboard" || gc->phoneVersion) {
        for (const Ref<Label>& line : {instructionText1, instructionText2, instructionText3}) {
            setText(line, {});
        }
        for (const Ref<Image>& image : {instructionTextImage1, instructionTextImage2, instructionTextImage3,
                                        instructionTextImage4, instructionTextImageLB, instructionTextImageRB}) {
            show(image, false);
        }
        for (const Ref<Node>& button : buttons) {
            show(buttonImage(button), false);
            roomForGlyph(button, false);
        }
        return;
    }
    setText(instructionText1, {});
    for (const Ref<Label>& line : {instructionText1, instructionText2, instructionText3}) {
        if (const Ref<RectNode> rect = line ? line->node()->get<RectNode>() : Ref<RectNode>()) {
            rect->setWidth(kPadLineWidth);
            const Vec3 at = line->node()->localPosition();
            line->node()->setLocalPosition({kPadLineX, at.y, at.z});
        }
    }
    show(instructionTextImage1, false);
    show(instructionTextImage2, false);
    // The scrolling hints and their pictures show only in these four spaces and are cleared in the
    // others, so the lines depend on selectedSpace and need setting again when it changes.
    const bool inList = oneOf(selectedSpace, {"Traits", "Items", "Abilities", "BigQuest"});
    setText(instructionText2, inList ? interfaceText("ScrollingInstr4") : std::string());
    setText(instructionText3, inList ? interfaceText("ScrollingInstr5") : std::string());
    for (const Ref<Image>& image : {instructionTextImage2, instructionTextImage3, instructionTextImage4}) {
        show(image, inList);
    }
    show(instructionTextImageLB, true);
    show(instructionTextImageRB, true);
    // X and Y trade places on the Switch: delete and sort show X there and Y elsewhere, while
    // clear takes the other one, so clear never shares a picture with them.
    const bool swapped = gc->switchVersion;
    const std::pair<Ref<Node>, const Sprite*> pictures[] = {
        {saveCharacterButton, control.buttonStart},
        {deleteButton, swapped ? control.buttonX : control.buttonY},
        {sortByButton, swapped ? control.buttonX : control.buttonY},
        {clearCharacterButton, swapped ? control.buttonY : control.buttonX},
        {cancelButton, control.buttonB},
        {cancelButton2, control.buttonB},
        {loadButton, control.buttonBack},
    };
    for (const auto& [button, sprite] : pictures) {
        show(buttonImage(button), true);
        showSprite(buttonImage(button), sprite);
        roomForGlyph(button, true);
    }
    showSprite(instructionTextImageLB, control.buttonLB);
    showSprite(instructionTextImageRB, control.buttonRB);
    if (gc->consoleVersion && basicDetails) {
        const Ref<Node> line = basicDetails->find("InstructionTextBasicDetails");
        const Ref<Node> image = basicDetails->find("InstructionTextBasicDetailsImage1");
        show(line, true);
        show(image, true);
        setText(line ? line->get<Label>() : Ref<Label>(), interfaceText("SetBasicDetails"));
        showSprite(image ? image->get<Image>() : Ref<Image>(), control.buttonA);
    }
}

void CharacterCreation::RefreshButtonText(int buttonNum, Ref<ButtonHelper> myButtonHelper,
                                          Shared<ButtonData> myButtonData) {
    if (selectedSpace != "Traits") {
        return;
    }
    // The index must be valid for smallTraitList, and the button data must not be null, since
    // neither is checked; only the helper may be absent.
    const std::string text = gc->nameDB->GetName(smallTraitList[buttonNum]->unlockName, "StatusEffect");
    if (myButtonHelper) {
        myButtonHelper->setButtonText(text);
    }
    myButtonData->buttonText = text;
}

void CharacterCreation::SetBasicDetails() {
    if (characterNameField) {
        // The cleaned name is written back into the field without notifying its listeners, and
        // nameChosen is then read from the field, so the stored name is the one on display.
        characterNameField->setText(cleanName(characterNameField->text()), Notify::No);
        nameChosen = characterNameField->text();
    }
    if (descriptionField) {
        // Unlike the name, the description is taken as typed, with its punctuation.
        descriptionChosen = descriptionField->text();
    }
    CreatePointTallyText();
}

}  // namespace gorvanth
