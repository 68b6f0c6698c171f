// The stream-vote panel: whether a streamer's viewers vote from the chat, the chat account, channel and token, how
// long a vote lasts and what is voted on. Closing it with voting on and the account filled in joins the chat.
// Also the small sign-in popup beside it.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/window/open_url.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/settings_panel.h"
#include "menus/widgets/focus_helpers.h"
#include "menus/widgets/menu_button_helper.h"
#include "platform/deployment_settings.h"
#include "platform/twitch_functions.h"

namespace gorvanth {
namespace {

constexpr float kStreamVoteRowCount = 10;
// The duration that a reset gives; stepping by ten from it stays on multiples of ten.
constexpr int kDefaultVoteSeconds = 30;
constexpr int kVoteStep = 10;
// Both limits are tested before a step is taken. In tens, 170 passes and becomes 180, where it
// stops; 20 passes and becomes 10, where it stops. The choices therefore run from 10 to 180.
constexpr int kVoteTop = 179;    ///< the last duration that may still go up
constexpr int kVoteBottom = 11;  ///< the last duration that may still go down
/// The chat's account and channel names are short.
constexpr int kNameCharacters = 32;
/// A token is pasted whole, its "oauth:" prefix and all; cutting it short would leave one that the chat refuses.
constexpr int kTokenCharacters = 256;
constexpr Vec2 kFieldSize{240, 50};

// A row with a text field in it: the button's name, the name by which the field is later looked
// up, and how the field treats what is typed. SettingsRow has no place for a field, so these rows
// are built separately.
struct FieldRow {
    const char* row;
    const char* field;
    ContentType type;
    int characters;
};

// The order here is the order on screen, between the toggle above and the lower rows.
constexpr FieldRow kFieldRows[] = {
    {"TwitchNameButton", "TwitchNameField", ContentType::Any, kNameCharacters},
    {"TwitchChannelButton", "TwitchChannelField", ContentType::Any, kNameCharacters},
    // The token is the user's own credential: it never shows on screen.
    {"TwitchOAuthButton", "TwitchOAuthField", ContentType::Password, kTokenCharacters},
};

constexpr options::SettingsRow kToggleRows[] = {
    {.name = "TwitchOnButton", .press = &MenuGUI::PressedIncreaseTwitchOn},
};

// These follow the fields, so their first index is 1 toggle + 3 fields = 4. A row added to any of
// the three tables moves the later rows down and raises kPlacedRows with it.
constexpr options::SettingsRow kLowerRows[] = {
    {.name = "TwitchVoteDurationButton", .press = &MenuGUI::PressedIncreaseTwitchVoteDuration},
    {.name = "TwitchTraitsButton", .press = &MenuGUI::PressedIncreaseTwitchTraits},
    {.name = "TwitchLevelFeelingsButton", .press = &MenuGUI::PressedIncreaseTwitchLevelFeelings},
    {.name = "TwitchRewardsButton", .press = &MenuGUI::PressedIncreaseTwitchRewards},
    {.name = "ResetDefaultsButtonTwitch", .press = &MenuGUI::PressedResetDefaultsTwitch, .hasValue = false},
    {.name = "DoneButtonTwitch", .press = &MenuGUI::PressedCloseSettingsTwitch, .hasValue = false},
    {.name = "TwitchOAuthPageButton", .press = &MenuGUI::PressedTwitchOAuthButton, .hasValue = false},
};

/// Every row stands in the list, down to the token page's, so the list scrolls to the last of them.
constexpr float kPlacedRows =
    static_cast<float>(std::ssize(kToggleRows) + std::ssize(kFieldRows) + std::ssize(kLowerRows));

// Searches the scene by name instead of below one panel, as both the settings panel and the
// sign-in popup reach their fields through it. The result is empty when no such field is found.
Ref<InputField> field(std::string_view name) {
    return componentOf<InputField>(findInScene(name));
}

// A missing field reads the same as an empty one, so the close below counts the account as
// incomplete in either case.
std::string fieldText(std::string_view name) {
    const Ref<InputField> found = field(name);
    return found ? found->text() : std::string();
}

void setPlaceholder(std::string_view name, std::string_view key) {
    const Ref<InputField> found = field(name);
    if (found && found->placeholder) {
        found->placeholder->text = options::interfaceText(key);
    }
}

/// An empty stored value leaves what the field shows.
void showStored(std::string_view name, const std::string& stored) {
    const Ref<InputField> found = field(name);
    if (found && !stored.empty()) {
        // Filling in a stored value is not typing, so the field's listeners are not told.
        found->setText(stored, Notify::No);
    }
}

}  // namespace

void options::buildStreamVoteRows(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = menu["SettingsTwitch/ScrollView/Content"];
    placeSettingsRows(content, gui, kToggleRows);
    // The fields start at index 1, right under the toggle, and y then goes down one step for each.
    float y = rowTop(std::ssize(kToggleRows));
    for (const FieldRow& row : kFieldRows) {
        const Widget button = menuButton(content, row.row).at(Align::Top, {0, y});
        button["Text"].fill(kCaptionBesideValue).align(Align::Left);
        const Widget typed = button.inputField(row.field).size(kFieldSize).at(Align::Right, {-20, 0});
        const Ref<InputField> input = typed.get<InputField>();
        input->contentType = row.type;
        input->characterLimit = row.characters;
        releaseSelectionWhenTyped(input);
        // The menu reference is tested at the time of the event, since the handler is kept by the
        // field and runs long after this function returns.
        input->onEndEdit.add([gui](const std::string&) {
            if (gui) {
                gui->StoppedModifyingTwitchField();
            }
        });
        // The name is copied into the handler and the field looked up at the click. Pressing
        // anywhere on the row then puts the cursor in its field.
        const std::string name = row.field;
        button.get<Button>()->onClick.add([name] {
            if (const Ref<InputField> found = field(name)) {
                found->focus();
            }
        });
        y -= kMenuRowStep;
    }
    placeSettingsRows(content, gui, kLowerRows, std::ssize(kToggleRows) + std::ssize(kFieldRows));
    // The row has to be placed first, because the note is added to a button found by name. Its
    // text is written when the panel opens.
    addNoteText(content, "ResetDefaultsButtonTwitch");

    // The popup is a separate node under the menu, outside the settings list, so its text and
    // button are placed by hand.
    const Widget signIn(menu.node()->find("TwitchSignIn"));
    signIn.label("Text").fill({40, 110, 40, 130}).align(Align::Center);
    menuButton(signIn, "TwitchAcceptButton", [gui] {
        if (gui) {
            gui->PressedTwitchAccept();
        }
    }).at(Align::Bottom, {0, 40});
}

// Opening, closing and reset

void MenuGUI::PressedSettingsTwitch() {
    // The sound belongs to the press, which lets OpenSettingsTwitch be called silently. The close
    // and the reset are split in the same way.
    options::playMenuSound("OpenMenu");
    OpenSettingsTwitch();
}

void MenuGUI::OpenSettingsTwitch() {
    // The content is as tall as its rows: 1 + 3 + 7 = 11 rows of 80 make 880. The panel is opened
    // first and its texts are written afterwards.
    options::openSubPanel(*this, settingsTwitch, settingsTwitchContent,
                          {.firstRow = "TwitchOnButton",
                           .numChoices = kStreamVoteRowCount,
                           .contentHeight = kPlacedRows * options::kSettingsRowHeight});
    setPlaceholder("TwitchNameField", "TwitchName");
    setPlaceholder("TwitchChannelField", "TwitchChannel");
    setPlaceholder("TwitchOAuthField", "TwitchOAuth");
    const SessionDataBig& session = *gc->sessionDataBig;
    // Names come back in lower case whatever was typed, because the close stores them so.
    showStored("TwitchNameField", session.twitchName);
    showStored("TwitchChannelField", session.twitchChannel);
    showStored("TwitchOAuthField", session.twitchOAuth);
    options::setRowText(settingsTwitchContent, "ResetDefaultsButtonTwitch",
                        "(" + options::interfaceText("OfflineOnly") + ")", "Text3");
    // The rows are written from the session at each opening, so they show values that changed
    // while the panel was hidden.
    SetTwitchOnText();
    SetTwitchVoteDurationText();
    SetTwitchTraitsText();
    SetTwitchLevelFeelingsText();
    SetTwitchRewardsText();
}

void MenuGUI::PressedCloseSettingsTwitch() {
    options::playMenuSound("OpenMenu");
    CloseSettingsTwitch();
}

void MenuGUI::CloseSettingsTwitch() {
    // The fields are copied into the session before closeSubPanel, which requests the save; the
    // other way round, the files would get the previous account.
    SessionDataBig& session = *gc->sessionDataBig;
    // Twitch chat uses lower-case login and channel names, so both are converted. The token is
    // stored exactly as typed, because a change of case would make it a different token.
    session.twitchName = toLower(fieldText("TwitchNameField"));
    session.twitchChannel = toLower(fieldText("TwitchChannelField"));
    session.twitchOAuth = fieldText("TwitchOAuthField");
    const bool complete = !session.twitchName.empty() && !session.twitchChannel.empty() && !session.twitchOAuth.empty();
    // With voting on and all three texts present, every close signs in, even when nothing was
    // edited. If one is empty, the texts are still stored but no sign-in is made.
    if (session.twitchOn && complete && gc->twitchFunctions) {
        gc->twitchFunctions->SignIn(session.twitchName, session.twitchChannel, session.twitchOAuth);
    }
    options::closeSubPanel(*this, settingsTwitch, settingsTwitchContent, "TwitchButton", true);
}

void MenuGUI::PressedResetDefaultsTwitch() {
    options::playMenuSound("OpenMenu");
    ResetDefaultsTwitch();
}

/// The fields keep what they show, so the next close stores it again.
void MenuGUI::ResetDefaultsTwitch() {
    // Voting goes off, the duration returns to 30 and the three subjects of the vote go on. Each
    // value is followed by its text call, as the rows do not follow the session by themselves.
    // Nothing is saved here; that waits for the close.
    SessionDataBig& session = *gc->sessionDataBig;
    session.twitchOn = false;
    SetTwitchOnText();
    session.twitchName.clear();
    session.twitchChannel.clear();
    session.twitchOAuth.clear();
    session.twitchVoteDuration = kDefaultVoteSeconds;
    SetTwitchVoteDurationText();
    session.twitchTraits = true;
    SetTwitchTraitsText();
    session.twitchLevelFeelings = true;
    SetTwitchLevelFeelingsText();
    session.twitchRewards = true;
    SetTwitchRewardsText();
}

// Rows

void MenuGUI::PressedIncreaseTwitchOn() {
    options::playMenuSound("MenuMove");
    // Only the flag changes here. The chat is joined when the panel closes, after the account
    // texts have been read.
    gc->sessionDataBig->twitchOn = !gc->sessionDataBig->twitchOn;
    SetTwitchOnText();
}

void MenuGUI::PressedIncreaseTwitchVoteDuration() {
    options::playMenuSound("MenuMove");
    // A reference into the session, so the step below changes the stored duration directly.
    int& seconds = gc->sessionDataBig->twitchVoteDuration;
    // At 180 the press still plays its sound and rewrites the same number, but the duration stays.
    if (seconds <= kVoteTop) {
        seconds += kVoteStep;
    }
    SetTwitchVoteDurationText();
}

void MenuGUI::PressedDecreaseTwitchVoteDuration() {
    options::playMenuSound("MenuMove");
    int& seconds = gc->sessionDataBig->twitchVoteDuration;
    // The mirror of the step up: 20 goes to 10, and 10 stays, so the duration cannot reach zero
    // this way.
    if (seconds >= kVoteBottom) {
        seconds -= kVoteStep;
    }
    SetTwitchVoteDurationText();
}

void MenuGUI::PressedIncreaseTwitchTraits() {
    options::playMenuSound("MenuMove");
    // Flipped in the session only, like the other toggles of this panel; the close requests the
    // files.
    gc->sessionDataBig->twitchTraits = !gc->sessionDataBig->twitchTraits;
    SetTwitchTraitsText();
}

void MenuGUI::PressedIncreaseTwitchLevelFeelings() {
    options::playMenuSound("MenuMove");
    gc->sessionDataBig->twitchLevelFeelings = !gc->sessionDataBig->twitchLevelFeelings;
    SetTwitchLevelFeelingsText();
}

void MenuGUI::PressedIncreaseTwitchRewards() {
    options::playMenuSound("MenuMove");
    gc->sessionDataBig->twitchRewards = !gc->sessionDataBig->twitchRewards;
    SetTwitchRewardsText();
}

// The row's text is derived from the session each time. Opening, reset and press all use this one
// call, so they cannot word the value differently.
void MenuGUI::SetTwitchOnText() {
    options::setRowText(settingsTwitchContent, "TwitchOnButton", options::onOffText(gc->sessionDataBig->twitchOn));
}

// The bare number is shown, with no unit after it.
void MenuGUI::SetTwitchVoteDurationText() {
    options::setRowText(settingsTwitchContent, "TwitchVoteDurationButton",
                        std::to_string(gc->sessionDataBig->twitchVoteDuration));
}

void MenuGUI::SetTwitchTraitsText() {
    options::setRowText(settingsTwitchContent, "TwitchTraitsButton",
                        options::onOffText(gc->sessionDataBig->twitchTraits));
}

void MenuGUI::SetTwitchLevelFeelingsText() {
    options::setRowText(settingsTwitchContent, "TwitchLevelFeelingsButton",
                        options::onOffText(gc->sessionDataBig->twitchLevelFeelings));
}

void MenuGUI::SetTwitchRewardsText() {
    options::setRowText(settingsTwitchContent, "TwitchRewardsButton",
                        options::onOffText(gc->sessionDataBig->twitchRewards));
}

// The token page and the fields

void MenuGUI::PressedTwitchOAuthButton() {
    // The address comes from the deployment's settings. Where none is set, the press does nothing.
    const std::string page = DeploymentSettings::get("streamChat.tokenPage");
    if (!page.empty()) {
        openUrl(page);
    }
}

void MenuGUI::StoppedModifyingTwitchField() {
    // Raised when editing ends in any of the three fields. The text itself is not taken here;
    // CloseSettingsTwitch reads it from the fields.
    stoppedModifyingTwitchField = true;
}

// The sign-in popup

void MenuGUI::OpenTwitchSignIn() {
    setActiveIfPresent(twitchSignIn, true);
    // The popup takes the mark off the current row but leaves the selection itself where it was.
    clearHoverMark(curSelected);
    if (const Ref<Label> text = componentOf<Label>(findBelow(twitchSignIn, "Text"))) {
        text->text = options::interfaceText("TwitchSignIn");
    }
    // Just the name and the channel are asked for here, and these are the two that
    // PressedTwitchAccept requires.
    setPlaceholder("TwitchNameField", "TwitchName");
    setPlaceholder("TwitchChannelField", "TwitchChannel");
}

void MenuGUI::PressedTwitchAccept() {
    options::playMenuSound("OpenMenu");
    // With either text empty the popup stays open, though the press has already been heard.
    if (!fieldText("TwitchNameField").empty() && !fieldText("TwitchChannelField").empty()) {
        CloseTwitchSignIn();
    }
}

void MenuGUI::CloseTwitchSignIn() {
    setActiveIfPresent(twitchSignIn, false);
    clearHoverMarksBelow(twitchSignIn);
    // Closing leads straight on to the next screen, so whatever calls this should not open another
    // one itself.
    OpenReadThis();
}

}  // namespace gorvanth
