// Typing into the menus' fields: the platform's on-screen keyboard for players on a pad, where a build has one, and
// the text-changed handlers that clean what a Linux build's keyboard delivers.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "level/set_seed.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/menu_gui.h"
#include "platform/console_functions.h"
#include "platform/steam_gog.h"

namespace gorvanth {

using namespace lobby;

namespace {

// Does nothing on other builds, or when the menu has no field of that name.
void cleanOnLinux(const MenuGUI& menu, std::string_view fieldName) {
    if (!gc->linuxVersion) {
        return;
    }
    if (const Ref<InputField> field = fieldNamed(menu, fieldName)) {
        // Quietly, so that the cleaned text does not call this again.
        field->setText(gc->linuxFixString(field->text()), Notify::No);
    }
}

/// The longest text of each kind of field; the game name is the only shorter one.
constexpr std::uint32_t kLongestEntry = 32;
// Limits only what the keyboard accepts while it is open; the overlay's answer is read back with
// kLongestEntry for every kind.
constexpr std::uint32_t kLongestGameName = 12;

/// The field that a kind of entry edits; none for the seed and for kinds without one.
Ref<InputField> entryField(const MenuGUI& menu, std::string_view kind) {
    // Pairs a virtualKeyboardType value with the name of its field. The one does not follow from
    // the other: "EnterPassword" leads to "PasswordEntryField". A kind without a row gets an empty
    // Ref, so its keyboard opens blank and its answer is dropped.
    constexpr std::pair<std::string_view, std::string_view> kFields[] = {
        {"HostNameButton", "HostNameField"},
        {"HostPlayerNameButton", "HostPlayerNameField"},
        {"HostPasswordButton", "HostPasswordField"},
        {"LANPlayerNameButton", "LANPlayerNameField"},
        {"LANHostPortButton", "LANHostPortField"},
        {"LANClientAddressButton", "LANClientAddressField"},
        {"LANClientPortButton", "LANClientPortField"},
        {"EnterPassword", "PasswordEntryField"},
        {"TwitchNameButton", "TwitchNameField"},
        {"TwitchChannelButton", "TwitchChannelField"},
        {"TwitchOAuthButton", "TwitchOAuthField"},
        {"CharacterName", "CharacterNameField"},
        {"CharacterDescription", "CharacterDescriptionField"},
    };
    // Found in two steps, the node named like the kind first and its field below that, so this
    // kind has no row in the table.
    if (kind == "ClientPlayerNameButton") {
        return componentOf<InputField>(
            findBelow(findBelow(menu.multiplayerJoinContent, kind), "ClientPlayerNameField"));
    }
    for (const auto& [entry, field] : kFields) {
        if (entry == kind) {
            return fieldNamed(menu, field);
        }
    }
    return {};
}

// Empty while there is no main GUI, so callers test the result before using it.
Ref<SetSeed> seedDialog() {
    return gc->mainGUI ? gc->mainGUI->setSeedScript : Ref<SetSeed>();
}

// The text that the keyboard opens with. A missing dialog or field gives an empty string, which
// does not keep the keyboard from opening.
std::string currentEntry(const MenuGUI& menu, std::string_view kind) {
    if (kind == "SetSeed") {
        const Ref<SetSeed> seed = seedDialog();
        return seed ? seed->SeedText() : std::string();
    }
    const Ref<InputField> field = entryField(menu, kind);
    return field ? field->text() : std::string();
}

}  // namespace

// virtualKeyboardType must be set before the call, as it picks the title, the limit and the
// starting text. It must also stay unchanged until the keyboard closes, because
// DismissVirtualKeyboard sends the answer by it.
void MenuGUI::AccessVirtualKeyboard() {
    const bool steam = gc->sessionDataBig->usingSteam && !gc->usingGog;
    if (!steam && !gc->consoleVersion) {
        accessingVirtualKeyboard = false;
        return;
    }
    const std::string current = currentEntry(*this, virtualKeyboardType);
    // "HostNameButton" gets 12, while "HostPlayerNameButton" and the rest get 32.
    const std::uint32_t longest = virtualKeyboardType == "HostNameButton" ? kLongestGameName : kLongestEntry;
    const std::string title = interfaceText(virtualKeyboardType);
    bool shown = false;
    if (gc->consoleVersion) {
        shown = gc->consoleFunctions && gc->consoleFunctions->AccessVirtualKeyboard(title, longest, current);
    } else if (!gc->usingUWP && !gc->usingGDK && gc->steamGog && gc->steamGog->Initialized()) {
        shown = gc->steamGog->ShowGamepadTextInput(title, longest, current);
    }
    if (shown) {
        accessingVirtualKeyboard = true;
    }
}

// A cancel takes the same way as a submit, with an empty text, so that the menu's flag is cleared
// in both cases.
void MenuGUI::OnGamepadTextInputDismissed(bool submitted) {
    if (submitted && gc->steamGog) {
        DismissVirtualKeyboard(true, gc->steamGog->GetEnteredGamepadTextInput(kLongestEntry));
    } else {
        DismissVirtualKeyboard(false, "");
    }
}

void MenuGUI::DismissVirtualKeyboard(bool submitted, std::string returnedText) {
    if (submitted) {
        if (virtualKeyboardType == "SetSeed") {
            if (const Ref<SetSeed> seed = seedDialog()) {
                seed->setSeedText(returnedText);
            }
        } else if (virtualKeyboardType == "CharacterName" || virtualKeyboardType == "CharacterDescription") {
            // The character editor's fields take what was typed as if it had been typed into them, and check it.
            if (const Ref<InputField> field = entryField(*this, virtualKeyboardType)) {
                field->setText(returnedText);
                // Passes the field's own text rather than returnedText, so the check sees what the
                // field really holds after setText.
                field->onEndEdit(field->text());
            }
        } else if (const Ref<InputField> field = entryField(*this, virtualKeyboardType)) {
            // These fields get the text alone; onEndEdit is not called for them here.
            field->setText(returnedText);
        }
        // Must follow the branches above, which have just put the typed password into its field.
        if (virtualKeyboardType == "EnterPassword") {
            PressedSubmitPasswordButtonA();
        }
    } else if (virtualKeyboardType == "EnterPassword") {
        // A cancelled password closes its prompt too; for other kinds a cancel leaves the field as
        // it was.
        ClosePasswordEntry();
    }
    gc->start(StopAccessingVirtualKeyboard());
}

Routine MenuGUI::StopAccessingVirtualKeyboard() {
    // The menu may be gone or replaced after this wait, so it is looked up again through gc and no
    // member of this object is touched.
    co_await nextFrame();
    if (gc->menuGUI) {
        gc->menuGUI->accessingVirtualKeyboard = false;
    }
}

void MenuGUI::ListenToOverlayKeyboard() {
    if (!gc->sessionDataBig->usingSteam || gc->usingUWP || gc->usingGDK || !gc->steamGog) {
        return;
    }
    // The callback can come long after this call, so it holds a Ref and tests it each time instead
    // of using a bare this.
    const Ref<MenuGUI> self(this);
    gc->steamGog->RegisterGamepadTextInputDismissed([self](bool submitted) {
        if (self) {
            self->OnGamepadTextInputDismissed(submitted);
        }
    });
}

void MenuGUI::TextChangedHostName() {
    cleanOnLinux(*this, "HostNameField");
}

void MenuGUI::TextChangedHostPlayerName() {
    cleanOnLinux(*this, "HostPlayerNameField");
}

void MenuGUI::TextChangedHostPassword() {
    cleanOnLinux(*this, "HostPasswordField");
}

// The LAN panel has a name field of its own, so cleaning it leaves the host panel's name alone.
void MenuGUI::TextChangedLANPlayerName() {
    cleanOnLinux(*this, "LANPlayerNameField");
}

}  // namespace gorvanth
