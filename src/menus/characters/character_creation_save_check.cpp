// From the Save press to the save prompt: the name and the description go through moderation, then the name must be
// given, must not be a built-in character's and must not be held by another custom slot.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "platform/platform_texts.h"
#include "platform/word_filter.h"

namespace gorvanth {

namespace {

constexpr std::string_view kMask = "●";
constexpr int kModerationRetries = 3;
/// What a name becomes when moderation cannot be reached: the phone's fixed name, and the desktop's of the name table.
constexpr PlatformNotice kDefaultName{"DefaultCharacterName", "默认角色"};
constexpr int kLastSlot = 47;

bool onlyBlanks(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string fieldText(const Ref<InputField>& field) {
    return field ? field->text() : std::string();
}

/// Character select's list of built-in types, or before it has been filled, the fixed names it is filled from.
bool isBuiltInCharacter(const std::string& name) {
    const Ref<CharacterSelect> select = gc->mainGUI->characterSelectScript;
    if (select && select->slotAgentTypesComplete.contains(name)) {
        return true;
    }
    return std::ranges::find(CharacterSelect::kBuiltInCharacters, name) !=
               std::end(CharacterSelect::kBuiltInCharacters) ||
           std::ranges::find(CharacterSelect::kAlternateCharacters, name) !=
               std::end(CharacterSelect::kAlternateCharacters);
}

}  // namespace

void CharacterCreation::PressedSave() {
    if (isPressedSave) {
        return;
    }
    isPressedSave = true;
    start(PressedSaveCoroutine(), "PressedSaveCoroutine");
}

Routine CharacterCreation::PressedSaveCoroutine() {
    // A check that ends after the player has left the editor is given up: its answers would go into the fields of the
    // character that the editor shows next, and its prompt would come up unseen over character select and take the
    // pad's selection there.
    const int opening = timesClosed;
    const auto stillOpen = [this, opening] { return timesClosed == opening; };
    co_await WordFilter::Filt(
        fieldText(characterNameField),
        [this, stillOpen](std::optional<std::string> text) {
            if (stillOpen()) {
                text ? CheckInputName(*text) : nameCheckFailed();
            }
        },
        std::string(kMask), kModerationRetries);
    logInfo("Name checked at {}", Time::time());
    if (!stillOpen()) {
        co_return;
    }
    co_await WordFilter::Filt(
        fieldText(descriptionField),
        [this, stillOpen](std::optional<std::string> text) {
            if (stillOpen()) {
                text ? CheckInputDescription(*text) : descriptionCheckFailed();
            }
        },
        std::string(kMask), kModerationRetries);
    logInfo("Description checked at {}", Time::time());
    if (!stillOpen()) {
        co_return;
    }
    if (CheckCanSave()) {
        OpenSavePrompt();
    }
    isPressedSave = false;
}

void CharacterCreation::CheckInputName(std::string text) {
    if (onlyBlanks(text)) {
        text.clear();
    }
    if (characterNameField) {
        characterNameField->setText(text);
    }
    SetBasicDetails();
}

void CharacterCreation::nameCheckFailed() {
    if (characterNameField) {
        characterNameField->setText(platformNotice(kDefaultName));
    }
    SetBasicDetails();
}

void CharacterCreation::CheckInputDescription(std::string text) {
    _last_safe_description = text;
    if (descriptionField) {
        descriptionField->setText(text);
    }
    SetBasicDetails();
}

// The answers of another system's text input, which this game does not use: it takes the typed text as it is.
void CharacterCreation::AHarmonyInputName(std::string /*text*/) {}

void CharacterCreation::AHarmonyInputDescription(std::string /*text*/) {}

void CharacterCreation::descriptionCheckFailed() {
    if (descriptionField) {
        descriptionField->setText(_last_safe_description);
    }
    SetBasicDetails();
}

bool CharacterCreation::CheckCanSave() {
    nameChosen = cleanName(fieldText(characterNameField));
    if (characterNameField) {
        characterNameField->setText(nameChosen, Notify::No);
    }
    descriptionChosen = fieldText(descriptionField);
    if (oneOf(selectedSpace, {"Notification", "SavePrompt", "DeletePrompt", "CancelPrompt", "ClearCharacterPrompt",
                              "WorkshopSubmitPrompt"})) {
        return false;
    }
    if (nameChosen.empty()) {
        refuseName("CharacterCreationNoName");
        return false;
    }
    if (isBuiltInCharacter(nameChosen)) {
        refuseName("CharacterCreationNameTaken");
        return false;
    }
    bool free = true;
    const List<std::string>& slots = gc->sessionDataBig->customCharacterSlots;
    for (int i = CharacterSelect::AgentCount(); i <= kLastSlot; ++i) {
        const int slot = i - CharacterSelect::AgentCount();
        if (slot < slots.size() && slots[slot] == nameChosen && slot != slotNumber) {
            OpenNotification("CharacterCreationHasSlot");
            free = false;
        }
    }
    return free;
}

void CharacterCreation::refuseName(std::string_view notificationType) {
    SelectMenuSelector(6);
    OpenNotification(std::string(notificationType));
}

}  // namespace gorvanth
