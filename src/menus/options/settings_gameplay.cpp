// The gameplay panel: its rows, how it opens, closes and resets, the font and the save slot that wait for its close,
// and the deletion of the save data.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/options/settings_panel.h"
#include "progression/unlocks.h"

namespace gorvanth {
namespace {

// Lays out the gameplay panel from fixed tables of rows, opens and closes it, and puts its
// settings back to their defaults. A press changes a stored value and then calls that row's text
// writer, so a value has to be stored before its writer runs. Opening notes the save slot and the
// font it started with; closing compares them with the current ones and asks a question or reloads
// the title. A pad walks the rows by position, so one running index numbers the tables in the
// order they are placed. Deleting save data goes no further here than raising a yes/no question.
constexpr int kSaveSlots = 5;

// The rows stand in the order in which a pad walks them. The phone's frame rate leads its list, its peace mode
// follows the reset, and its own two rows that the pad reaches only sideways close it, above the done button.
constexpr options::SettingsRow kPhoneFirstRows[] = {
    {.name = "FrameUpdate", .press = &MenuGUI::PressedFrameUpdateMenus, .valueChild = "Text2 (1)"},
};

// These 24 rows go to every edition; with the done row they make the 25 that gameplayRowCount
// gives for a computer. A row added or removed here has to be matched there, or scrolling and
// content height drift from the real list.
constexpr options::SettingsRow kGameplayRows[] = {
    {.name = "ScreenShakeButton", .press = &MenuGUI::PressedIncreaseScreenShake},
    {.name = "FreezeFrameButton", .press = &MenuGUI::PressedIncreaseFreezeFrame},
    {.name = "BloodButton", .press = &MenuGUI::PressedIncreaseBloodType},
    {.name = "ProfanityFilterButton", .press = &MenuGUI::PressedIncreaseProfanityFilter},
    {.name = "AlienFXButton", .press = &MenuGUI::PressedIncreaseAlienFX},
    {.name = "FontSelectionButton", .press = &MenuGUI::PressedIncreaseFontSelection},
    {.name = "CoopCameraButton", .press = &MenuGUI::PressedIncrease2PlayerCamera},
    {.name = "FourPlayerCameraButton", .press = &MenuGUI::PressedIncrease4PlayerCamera},
    {.name = "DamageNumbersButton", .press = &MenuGUI::PressedIncreaseDamageNumbers},
    {.name = "ObjectGlowButton", .press = &MenuGUI::PressedIncreaseObjectGlow},
    {.name = "ShowPlayerIdentifierButton", .press = &MenuGUI::PressedIncreaseShowPlayerIdentifier},
    {.name = "ShowNPCIdentifierButton", .press = &MenuGUI::PressedIncreaseShowNPCIdentifier},
    {.name = "TimerOnButton", .press = &MenuGUI::PressedIncreaseTimerOn},
    {.name = "MinimapButton", .press = &MenuGUI::PressedIncreaseMinimap},
    {.name = "AutoAimButton", .press = &MenuGUI::PressedIncreaseAutoAim},
    {.name = "AutoSortInventoryButton", .press = &MenuGUI::PressedIncreaseAutoSortInventory},
    {.name = "AutoEquipWeaponsButton", .press = &MenuGUI::PressedIncreaseAutoEquipWeapons},
    {.name = "PvpButton", .press = &MenuGUI::PressedIncreasePvp},
    {.name = "EndLevelTimerButton", .press = &MenuGUI::PressedIncreaseEndLevelTimer},
    {.name = "SlowMotionMenus1PButton", .press = &MenuGUI::PressedIncreaseSlowMotionMenus},
    {.name = "SlowMotionCinematic1PButton", .press = &MenuGUI::PressedIncreaseSlowMotionCinematic},
    {.name = "ChangeSaveSlotButton", .press = &MenuGUI::PressedIncreaseSaveSlot},
    {.name = "DeleteSaveDataButton", .press = &MenuGUI::PressedDeleteSaveData, .hasValue = false},
    {.name = "ResetDefaultsButtonGameplay", .press = &MenuGUI::PressedResetDefaultsGameplay, .hasValue = false},
};

// The value of the peace row sits in a child with another name than the default, so the row has to
// name it, as the frame rate row does.
constexpr options::SettingsRow kPhoneLastRows[] = {
    {.name = "peace", .press = &MenuGUI::PressedPeaceMenus, .valueChild = "Text2 (1)"},
    {.name = "FriendButton", .press = &MenuGUI::PressedFriendButtonMenus},
};

// Kept in a table of its own so that it can be placed after the phone's extra rows and still come
// last.
constexpr options::SettingsRow kDoneRow[] = {
    {.name = "DoneButtonGameplay", .press = &MenuGUI::PressedCloseSettingsGameplay, .hasValue = false},
};

/// The rows that pad scrolling counts, by edition.
float gameplayRowCount() {
    // The console counts start from 23, or 21 on the Switch, and the Chinese edition has one row
    // fewer everywhere: a Chinese Switch build gives 21 - 1 = 20, a Chinese computer build 24.
    if (gc->consoleVersion) {
        const int count = gc->switchVersion ? 21 : 23;
        return static_cast<float>(gc->chineseVersion ? count - 1 : count);
    }
    return gc->chineseVersion ? 24 : 25;
}

/// The font is fixed while a run is started or the editor is open.
bool refusesFontChange(MenuGUI& menu) {
    // The sound comes before the check, so a refused press is heard as well as an accepted one.
    options::playMenuSound("MenuMove");
    if (gc->sessionDataBig->startedGame || gc->levelEditing) {
        // The type has to be set before the notification opens, because OpenNotification takes no
        // argument that says which message is meant.
        menu.notificationType = "CantChangeFontSelection";
        menu.OpenNotification();
        return true;
    }
    return false;
}

/// The slot is chosen on the title only.
bool refusesSaveSlotChange(MenuGUI& menu) {
    options::playMenuSound("MenuMove");
    // True means refused: the caller must return without touching saveSlotSetting, since the
    // player has already been told.
    if (!menu.titleScreen) {
        menu.notificationType = "SaveSlotCantChange";
        menu.OpenNotification();
        return true;
    }
    return false;
}

// Some of these writers also apply what they show: the glow, the minimap, the split cameras, the
// automatic sorting and the end-level timer. Calling this therefore brings the game into line with
// the stored settings, not just the rows. The save slot is left out because its pending value is
// loaded later in the opening.
void writeAllTexts(MenuGUI& menu) {
    menu.SetScreenShakeText();
    menu.SetDraggableLeftStickText();
    menu.SetBloodTypeText();
    menu.SetAlienFXText();
    menu.SetFontSelectionText();
    menu.SetEndLevelTimerText();
    menu.Set2PlayerCameraText();
    menu.Set4PlayerCameraText();
    menu.SetFreezeFrameText();
    menu.SetDamageNumbersText();
    menu.SetObjectGlowText();
    menu.SetMinimapText();
    menu.SetAutoAimText();
    menu.SetAutoSortInventoryText();
    menu.SetAutoEquipWeaponsText();
    menu.SetPvpText();
    menu.SetSlowMotionMenusText();
    menu.SetSlowMotionCinematicText();
    menu.SetShowPlayerIdentifierText();
    menu.SetShowNPCIdentifierText();
    menu.SetTimerOnText();
    menu.SetProfanityFilterText();
}

/// The font and save slot wait for the close: a new slot asks first, a new font on the title reloads it.
void actOnPendingChanges(MenuGUI& menu) {
    // Opened on slot 2 and stepped to 3, the two values differ and the warning is raised. Stepped
    // on round to 2 again, they match and nothing is asked.
    if (menu.saveSlotSetting != menu.startingSaveSlotSetting) {
        // When all menus close at once there is no place for a question, so the pending slot falls
        // back to the one the panel opened with.
        if (menu.closingAllMenus) {
            menu.saveSlotSetting = menu.startingSaveSlotSetting;
        } else {
            menu.yesNoType = "SaveSlotWarning";
            menu.OpenYesNoScreen();
        }
    } else if (menu.fontSelection != menu.startingFontSelection) {
        if (menu.closingAllMenus) {
            // Away from the title a changed font passes through here without a reload.
            menu.fontSelection = menu.startingFontSelection;
        } else if (menu.titleScreen) {
            gc->loadLevel->QuitToMainMenu("ChangeFontSelection");
        }
    }
}

}  // namespace

void options::buildGameplayRows(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = menu["SettingsGameplay/ScrollView/Content"];
    // The phone's menu set-up stacks the rows again in this order.
    const bool phone = options::phoneLayout();
    // Shared by all the tables. On a computer the general rows take 0 to 23 and the done row 24.
    // On the phone the frame rate takes 0, the general rows 1 to 24, peace and friend 25 and 26,
    // the two size rows 27 and 28, and done 29.
    int index = 0;
    const auto place = [&](std::span<const options::SettingsRow> rows) {
        placeSettingsRows(content, gui, rows, index);
        // Stepped after placing, so that each table starts where the one before it ended.
        index += static_cast<int>(rows.size());
    };
    if (phone) {
        place(kPhoneFirstRows);
    }
    place(kGameplayRows);
    if (phone) {
        place(kPhoneLastRows);
        buildTouchSizeRow(content, index);
        // The size rows are built one by one outside the place helper, so the index must be
        // stepped by hand or the next row would land on the same position.
        ++index;
        buildCameraSizeRow(content, index);
        ++index;
    }
    place(kDoneRow);
    // Hiding waits until the named rows have been placed.
    if (phone) {
        // One player on one screen, and no lighting keyboard. The rows that the phone's pad ring passes by stay: a
        // finger sets them.
        hideOnPhone(content, gui, {"AlienFXButton", "CoopCameraButton", "FourPlayerCameraButton"});
    }
}

// Opening, closing and reset

void MenuGUI::PressedSettingsGameplay() {
    options::playMenuSound("OpenMenu");
    OpenSettingsGameplay();
}

void MenuGUI::OpenSettingsGameplay() {
    const float rows = gameplayRowCount();
    // Stays empty on the phone, where no height is worked out from the row count. Elsewhere it is
    // the count times the row height, 25 row heights on an ordinary computer.
    std::optional<float> height;
    if (!gc->phoneVersion) {
        height = rows * options::kSettingsRowHeight;
    }
    options::openSubPanel(*this, settingsGameplay, settingsGameplayContent,
                          {.firstRow = "FrameUpdate", .numChoices = rows, .contentHeight = height});
    writeAllTexts(*this);
    // Both slot fields are loaded from the session, so they start out equal and a close without a
    // press finds nothing pending. They must be loaded before SetSaveSlotText, which shows
    // saveSlotSetting.
    saveSlotSetting = gc->sessionDataBig->saveSlot;
    startingSaveSlotSetting = gc->sessionDataBig->saveSlot;
    SetSaveSlotText();
    // The font's starting value comes from the menu's own copy, the same field that the close
    // compares.
    startingFontSelection = fontSelection;
    // These rows are placed on the phone alone, so their texts are written there alone.
    if (gc->phoneVersion) {
        SetFrameUpdate();
        options::writePeaceText(*this);
        SetMoveInertia();
        SetFriendButton();
    }
}

void MenuGUI::PressedCloseSettingsGameplay() {
    options::playMenuSound("OpenMenu");
    CloseSettingsGameplay();
}

void MenuGUI::CloseSettingsGameplay() {
    // The panel closes before the pending changes are looked at, so a question opens, or the title
    // reloads, with the panel already dismissed.
    options::closeSubPanel(*this, settingsGameplay, settingsGameplayContent, "GameplayButton", true);
    actOnPendingChanges(*this);
}

void MenuGUI::PressedResetDefaultsGameplay() {
    options::playMenuSound("OpenMenu");
    ResetDefaultsGameplay();
}

// Each block stores the default first and calls the writer after it, since most writers read the
// session. Where the controller holds its own copy of a flag, both are set, or play and panel
// would disagree. No line here sets the save slot.
void MenuGUI::ResetDefaultsGameplay() {
    logInfo("ReSet");
    SessionDataBig& session = *gc->sessionDataBig;
    if (gc->phoneVersion) {
        options::resetPhoneGameplayRows(*this);
    }
    // Both flags clear stand for High; the halved flag must be cleared too, or the row would read
    // Low.
    gc->screenShakeDisabled = false;
    gc->screenShakeHalved = false;
    session.screenShakeDisabled = false;
    session.screenShakeHalved = false;
    SetScreenShakeText();
    SetDraggableLeftStickText();
    // Blood is on by default except in the Chinese edition, and the session takes the controller's
    // value so that the two cannot differ.
    gc->bloodEnabled = !gc->chineseVersion;
    session.bloodEnabled = gc->bloodEnabled;
    SetBloodTypeText();
    session.alienFXEnabled = true;
    SetAlienFXText();
    session.splitScreenMode = "FullAndSplit";
    Set2PlayerCameraText();
    session.splitScreenModeFourPlayer = "Full";
    Set4PlayerCameraText();
    gc->freezeFramesDisabled = false;
    session.freezeFramesDisabled = false;
    SetFreezeFrameText();
    gc->damageNumbersDisabled = false;
    session.damageNumbersDisabled = false;
    SetDamageNumbersText();
    gc->objectGlowDisabled = false;
    session.objectGlowDisabled = false;
    SetObjectGlowText();
    // SetMinimapText also brings the map up, if a level is loaded and the game is not local co-op.
    session.minimapSetting = "AlwaysOn";
    SetMinimapText();
    // The same rule as for pressing the row: with a run started on a level other than the home
    // base, the reset skips the sorting and leaves it as it is. The default is off on the phone
    // and on elsewhere.
    if (!session.startedGame || gc->levelType == "HomeBase") {
        gc->autoSortInventory = !gc->phoneVersion;
        session.autoSortInventory = gc->autoSortInventory;
        SetAutoSortInventoryText();
    }
    session.autoAim = "On";
    SetAutoAimText();
    session.autoEquipWeapons = true;
    SetAutoEquipWeaponsText();
    session.pvp = true;
    SetPvpText();
    session.slowMotionMenus = true;
    SetSlowMotionMenusText();
    session.slowMotionCinematic = true;
    SetSlowMotionCinematicText();
    session.showPlayerIdentifier = false;
    SetShowPlayerIdentifierText();
    // The flag is stored the other way round, so false means that the identifiers are shown and
    // the row reads On.
    session.noShowNPCIdentifier = false;
    SetShowNPCIdentifierText();
    session.timerOn = false;
    SetTimerOnText();
    session.profanityFilter = false;
    SetProfanityFilterText();
    // The menu's copy is set along with the session's because the close compares that copy. If the
    // panel opened on AlternateFont, this counts as a font change and the title reloads on
    // closing.
    fontSelection = "NormalFont";
    session.fontSelection = "NormalFont";
    SetFontSelectionText();
    session.endLevelTimer = false;
    SetEndLevelTimerText();
    // Written again at the end, after resetPhoneGameplayRows has run at the top.
    if (gc->phoneVersion) {
        SetMoveInertia();
        SetFrameUpdate();
        SetFriendButton();
    }
}

// The font

void MenuGUI::PressedIncreaseFontSelection() {
    if (refusesFontChange(*this)) {
        return;
    }
    std::string& font = gc->sessionDataBig->fontSelection;
    // Any name but NormalFont steps to NormalFont, so one press leads back to a known font.
    font = font == "NormalFont" ? "AlternateFont" : "NormalFont";
    // Without this copy the close would see no change and would not reload the title. A second
    // press restores the starting name, and then nothing is pending.
    fontSelection = font;
    SetFontSelectionText();
}

void MenuGUI::PressedDecreaseFontSelection() {
    // With two values, stepping back and stepping on are the same move.
    PressedIncreaseFontSelection();
}

void MenuGUI::SetFontSelectionText() {
    // A reference on purpose: a stored name that is not AlternateFont is replaced by NormalFont in
    // the session itself, not just in the text shown.
    std::string& font = gc->sessionDataBig->fontSelection;
    if (font != "AlternateFont") {
        font = "NormalFont";
    }
    options::setRowText(settingsGameplayContent, "FontSelectionButton", options::interfaceText(font));
}

// The save slot, one to five

void MenuGUI::PressedIncreaseSaveSlot() {
    if (refusesSaveSlotChange(*this)) {
        return;
    }
    // Slots run from 1 to kSaveSlots and wrap: 4 goes to 5 and 5 to 1. A value above the range
    // also lands on 1.
    saveSlotSetting = saveSlotSetting >= kSaveSlots ? 1 : saveSlotSetting + 1;
    SetSaveSlotText();
}

void MenuGUI::PressedDecreaseSaveSlot() {
    if (refusesSaveSlotChange(*this)) {
        return;
    }
    // The wrap in the other direction: 2 goes to 1 and 1 to 5, as does a value below the range.
    saveSlotSetting = saveSlotSetting <= 1 ? kSaveSlots : saveSlotSetting - 1;
    SetSaveSlotText();
}

void MenuGUI::SetSaveSlotText() {
    // Shows the pending choice, which can differ from the session's slot until the close has been
    // dealt with.
    options::setRowText(settingsGameplayContent, "ChangeSaveSlotButton", std::to_string(saveSlotSetting));
}

// Deleting the save data; the questions' answers do the work

void MenuGUI::PressedDeleteSaveData() {
    options::playMenuSound("OpenMenu");
    DeleteSaveData();
}

void MenuGUI::DeleteSaveData() {
    logInfo("Asking to delete the save data and sign out");
    // The suffixes cross over: this method raises the question ending in 2, while DeleteSaveData2
    // raises the one without it. The type must be in place before the screen opens, as the call
    // itself carries nothing.
    yesNoType = "DeleteSaveDataWarning2";
    OpenYesNoScreen();
}

void MenuGUI::PressedDeleteSaveData2() {
    options::playMenuSound("OpenMenu");
    DeleteSaveData2();
}

// Raises the question about the data without the sign-out. Nothing is deleted here either.
void MenuGUI::DeleteSaveData2() {
    logInfo("Asking to delete the save data");
    yesNoType = "DeleteSaveDataWarning";
    OpenYesNoScreen();
}

}  // namespace gorvanth
