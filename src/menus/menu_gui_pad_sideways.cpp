// Left and right on the menus change the setting under the selection rather than move it: each control's name has
// its setting's two changers, or steps a value of the character editor, or moves between the two columns of the pad's
// bindings and between the two answers of a question.
#include <algorithm>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/characters/character_creation.h"
#include "menus/lobby/ignore_today_popup.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/yes_no_popup.h"

namespace gorvanth {
namespace {

/// The touch-button size moves in steps of this much.
constexpr float kButtonSizeStep = 0.05F;

using Change = void (MenuGUI::*)();

/// A setting of a panel. A toggle or a one-way cycle has the same change both ways.
struct Setting {
    // Compared as a whole with the selected node's name, letter case included ("peace" is lower
    // case), so renaming the node in a layout without changing the row leaves left and right dead
    // on that control.
    std::string_view name;
    Change right;
    // Null means that `right` serves both keys. A setting whose changer can only go forward leaves
    // this out, and setting() then never calls through the null pointer.
    Change left = nullptr;
};

// The table is searched from the top and the first match wins. A new setting needs one row here
// and no other code, as long as its change is a MenuGUI method without arguments; a control that
// needs a sound or a condition is handled by name after the loop in setting(). A name listed here
// is also taken before the editor, slider, binding and popup handlers see it.
constexpr Setting kSettings[] = {
    {.name = "ResolutionButton",
     .right = &MenuGUI::PressedIncreaseResolution,
     .left = &MenuGUI::PressedDecreaseResolution},
    {.name = "MonitorNumButton",
     .right = &MenuGUI::PressedIncreaseMonitorNum,
     .left = &MenuGUI::PressedDecreaseMonitorNum},
    {.name = "LightingButton",
     .right = &MenuGUI::PressedIncreaseLightingType,
     .left = &MenuGUI::PressedDecreaseLightingType},
    {.name = "MusicVolumeButton",
     .right = &MenuGUI::PressedIncreaseMusicVolume,
     .left = &MenuGUI::PressedDecreaseMusicVolume},
    {.name = "SFXVolumeButton",
     .right = &MenuGUI::PressedIncreaseSFXVolume,
     .left = &MenuGUI::PressedDecreaseSFXVolume},
    {.name = "ScreenShakeButton",
     .right = &MenuGUI::PressedIncreaseScreenShake,
     .left = &MenuGUI::PressedDecreaseScreenShake},
    {.name = "BloodButton", .right = &MenuGUI::PressedIncreaseBloodType, .left = &MenuGUI::PressedDecreaseBloodType},
    {.name = "AlienFXButton", .right = &MenuGUI::PressedIncreaseAlienFX, .left = &MenuGUI::PressedDecreaseAlienFX},
    {.name = "FontSelectionButton",
     .right = &MenuGUI::PressedIncreaseFontSelection,
     .left = &MenuGUI::PressedDecreaseFontSelection},
    {.name = "CoopCameraButton",
     .right = &MenuGUI::PressedIncrease2PlayerCamera,
     .left = &MenuGUI::PressedDecrease2PlayerCamera},
    {.name = "FourPlayerCameraButton",
     .right = &MenuGUI::PressedIncrease4PlayerCamera,
     .left = &MenuGUI::PressedDecrease4PlayerCamera},
    {.name = "DamageNumbersButton",
     .right = &MenuGUI::PressedIncreaseDamageNumbers,
     .left = &MenuGUI::PressedDecreaseDamageNumbers},
    {.name = "ObjectGlowButton",
     .right = &MenuGUI::PressedIncreaseObjectGlow,
     .left = &MenuGUI::PressedDecreaseObjectGlow},
    {.name = "MinimapButton", .right = &MenuGUI::PressedIncreaseMinimap, .left = &MenuGUI::PressedDecreaseMinimap},
    {.name = "AutoSortInventoryButton",
     .right = &MenuGUI::PressedIncreaseAutoSortInventory,
     .left = &MenuGUI::PressedDecreaseAutoSortInventory},
    {.name = "ChangeSaveSlotButton",
     .right = &MenuGUI::PressedIncreaseSaveSlot,
     .left = &MenuGUI::PressedDecreaseSaveSlot},
    {.name = "CameraSpeedKeyboardButton",
     .right = &MenuGUI::PressedIncreaseCameraSpeedKeyboard,
     .left = &MenuGUI::PressedDecreaseCameraSpeedKeyboard},
    {.name = "CameraSpeedG1Button",
     .right = &MenuGUI::PressedIncreaseCameraSpeedG1,
     .left = &MenuGUI::PressedDecreaseCameraSpeedG1},
    {.name = "CameraSpeedG2Button",
     .right = &MenuGUI::PressedIncreaseCameraSpeedG2,
     .left = &MenuGUI::PressedDecreaseCameraSpeedG2},
    {.name = "CameraSpeedG3Button",
     .right = &MenuGUI::PressedIncreaseCameraSpeedG3,
     .left = &MenuGUI::PressedDecreaseCameraSpeedG3},
    {.name = "CameraSpeedG4Button",
     .right = &MenuGUI::PressedIncreaseCameraSpeedG4,
     .left = &MenuGUI::PressedDecreaseCameraSpeedG4},
    {.name = "VibrationG1Button",
     .right = &MenuGUI::PressedIncreaseVibrationG1,
     .left = &MenuGUI::PressedDecreaseVibrationG1},
    {.name = "VibrationG2Button",
     .right = &MenuGUI::PressedIncreaseVibrationG2,
     .left = &MenuGUI::PressedDecreaseVibrationG2},
    {.name = "VibrationG3Button",
     .right = &MenuGUI::PressedIncreaseVibrationG3,
     .left = &MenuGUI::PressedDecreaseVibrationG3},
    {.name = "VibrationG4Button",
     .right = &MenuGUI::PressedIncreaseVibrationG4,
     .left = &MenuGUI::PressedDecreaseVibrationG4},
    {.name = "ButtonImagesG1Button",
     .right = &MenuGUI::PressedIncreaseButtonImagesG1,
     .left = &MenuGUI::PressedDecreaseButtonImagesG1},
    {.name = "ButtonImagesG2Button",
     .right = &MenuGUI::PressedIncreaseButtonImagesG2,
     .left = &MenuGUI::PressedDecreaseButtonImagesG2},
    {.name = "ButtonImagesG3Button",
     .right = &MenuGUI::PressedIncreaseButtonImagesG3,
     .left = &MenuGUI::PressedDecreaseButtonImagesG3},
    {.name = "ButtonImagesG4Button",
     .right = &MenuGUI::PressedIncreaseButtonImagesG4,
     .left = &MenuGUI::PressedDecreaseButtonImagesG4},
    {.name = "TwitchVoteDurationButton",
     .right = &MenuGUI::PressedIncreaseTwitchVoteDuration,
     .left = &MenuGUI::PressedDecreaseTwitchVoteDuration},
    {.name = "RegionButton", .right = &MenuGUI::PressedIncreaseRegion, .left = &MenuGUI::PressedDecreaseRegion},
    {.name = "FilterButton", .right = &MenuGUI::PressedIncreaseFilter, .left = &MenuGUI::PressedDecreaseFilter},
    {.name = "PlayerLimitButton",
     .right = &MenuGUI::PressedIncreasePlayerLimit,
     .left = &MenuGUI::PressedDecreasePlayerLimit},
    {.name = "LevelHostButton",
     .right = &MenuGUI::PressedIncreaseLevelHost,
     .left = &MenuGUI::PressedDecreaseLevelHost},
    {.name = "LevelLANButton", .right = &MenuGUI::PressedIncreaseLevelLAN, .left = &MenuGUI::PressedDecreaseLevelLAN},
    {.name = "FreezeFrameButton",
     .right = &MenuGUI::PressedIncreaseFreezeFrame,
     .left = &MenuGUI::PressedDecreaseFreezeFrames},
    // The same both ways
    {.name = "FullScreenButton", .right = &MenuGUI::PressedIncreaseFullScreen},
    {.name = "VSyncButton", .right = &MenuGUI::PressedIncreaseVSync},
    {.name = "SoftwareCursorButton", .right = &MenuGUI::PressedIncreaseSoftwareCursor},
    {.name = "SoundWhenUnfocusedButton", .right = &MenuGUI::PressedIncreaseSoundWhenUnfocused},
    {.name = "EndLevelTimerButton", .right = &MenuGUI::PressedIncreaseEndLevelTimer},
    {.name = "AutoAimButton", .right = &MenuGUI::PressedIncreaseAutoAim},
    {.name = "AutoEquipWeaponsButton", .right = &MenuGUI::PressedIncreaseAutoEquipWeapons},
    {.name = "PvpButton", .right = &MenuGUI::PressedIncreasePvp},
    {.name = "StartHostMatchButton", .right = &MenuGUI::PressedIncreasePvp},
    {.name = "SlowMotionMenus1PButton", .right = &MenuGUI::PressedIncreaseSlowMotionMenus},
    {.name = "SlowMotionCinematic1PButton", .right = &MenuGUI::PressedIncreaseSlowMotionCinematic},
    {.name = "ShowPlayerIdentifierButton", .right = &MenuGUI::PressedIncreaseShowPlayerIdentifier},
    {.name = "ShowNPCIdentifierButton", .right = &MenuGUI::PressedIncreaseShowNPCIdentifier},
    {.name = "TimerOnButton", .right = &MenuGUI::PressedIncreaseTimerOn},
    {.name = "ProfanityFilterButton", .right = &MenuGUI::PressedIncreaseProfanityFilter},
    {.name = "ChunkPackModeButton", .right = &MenuGUI::PressedIncreaseChunkPackMode},
    {.name = "TrackpadModeButton", .right = &MenuGUI::PressedIncreaseTrackpadMode},
    {.name = "ControllerTypeButton", .right = &MenuGUI::PressedIncreaseControllerType},
    {.name = "FanTranslationsOnButton", .right = &MenuGUI::PressedIncreaseFanTranslationsOn},
    {.name = "TwitchOnButton", .right = &MenuGUI::PressedIncreaseTwitchOn},
    {.name = "TwitchTraitsButton", .right = &MenuGUI::PressedIncreaseTwitchTraits},
    {.name = "TwitchLevelFeelingsButton", .right = &MenuGUI::PressedIncreaseTwitchLevelFeelings},
    {.name = "TwitchRewardsButton", .right = &MenuGUI::PressedIncreaseTwitchRewards},
    {.name = "peace", .right = &MenuGUI::PressedPeaceMenus},
    {.name = "MoveInertia", .right = &MenuGUI::PressedMoveInertiaMenus},
    {.name = "FriendButton", .right = &MenuGUI::PressedFriendButtonMenus},
    {.name = "FrameUpdate", .right = &MenuGUI::PressedFrameUpdateMenus},
    {.name = "DraggableLeftStick", .right = &MenuGUI::pressedChangeDraggableLeftStick},
};

/// The character editor's values that left and right step, by the name of their control.
constexpr std::string_view kEditorStats[] = {"Strength", "Accuracy", "Endurance", "Speed"};
// "Randomize" is stepped like any look, so right and left on it reach the editor's appearance
// changers with that name. The strings are handed to the editor unchanged, and no name may stand
// in both lists: editorValue() would treat it as a stat.
constexpr std::string_view kEditorLooks[] = {"BodyType",   "BodyColor",         "HairType",  "HairColor",
                                             "FacialHair", "SkinColor",         "LegsColor", "EyesType",
                                             "EyesColor",  "StartingHeadPiece", "Randomize"};

/// The two columns of the pad's bindings, row by row.
constexpr std::pair<std::string_view, std::string_view> kBindingColumns[] = {
    {"KeyAttack", "KeySelectUp"},       {"KeyCancel", "KeySelectDown"},    {"KeyInteract", "KeySelectLeft"},
    {"KeyUseHealth", "KeySelectRight"}, {"KeyInventory", "KeySelectNext"}, {"KeyQuests", "KeySelectPrev"},
    {"KeyStats", "KeyMenuJ"},
};

/// The phone's hover hand-overs, the same both ways: the control, where its partner is and the partner.
struct HoverPair {
    // The selected control's name. Each control has a single partner, so the pair has to be
    // entered twice, once from each end, for the way back to work.
    std::string_view name;
    // "MobileSwitch" is looked up in the join panel; every other value is taken to mean the server
    // notice. A new place therefore needs its own branch in phoneHover().
    std::string_view where;
    std::string_view partner;
    // Must be true for every row whose `where` is the notice: the row is then skipped while the
    // notice is hidden or absent, which is what lets phoneHover() use the notice's node without
    // another null check.
    bool onlyWithNotice = false;
};

constexpr HoverPair kHoverPairs[] = {
    {.name = "GoBackButtonMultiplayerJoin", .where = "MobileSwitch", .partner = "RefreshGamesButton"},
    {.name = "RefreshGamesButton", .where = "MobileSwitch", .partner = "GoBackButtonMultiplayerJoin"},
    {.name = "MultiplayerLANButton", .where = "ServerNotice", .partner = "Close", .onlyWithNotice = true},
    {.name = "Close", .where = "ServerNotice", .partner = "MultiplayerLANButton", .onlyWithNotice = true},
};

// Played by the moves that ask for it: the player number, the popup answers and the question's
// answers. The changers of the settings table are called without it, and so is a move between the
// binding columns.
void playMenuMove() {
    gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
}

// Gives an empty reference when there is no touch controller manager, so callers must test the
// result before using it.
Ref<Label> serverNotice() {
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    return touch ? touch->fakeServerNotice : Ref<Label>();
}

// One press of left or right, built on the spot and dropped after use. Each handler returns true
// when the control is its own, even if nothing could be changed, and false to let the next handler
// look at it. The handlers are const yet still change the menu, because the struct holds it by
// reference.
struct SidewaysMove {
    MenuGUI& menu;
    bool right;
    // Read through `menu`, so it must stay declared after it: members are initialised in order of
    // declaration. The selection must not be null when the struct is built. Being a copy, the name
    // stays that of the control the press began on, even after a handler has moved the selection.
    std::string name = menu.curSelected->node()->name;

    // True means that the control belongs to a setting, not that its value changed.
    // MenuGUI::changeSelectedValue() passes this answer on to its caller.
    bool setting() const {
        for (const Setting& row : kSettings) {
            if (row.name == name) {
                // Left falls back to the right changer where the row has none. On "MinimapButton"
                // left calls PressedDecreaseMinimap; on "VSyncButton" it calls
                // PressedIncreaseVSync, the same as right.
                const Change change = right || !row.left ? row.right : row.left;
                (menu.*change)();
                return true;
            }
        }
        // Kept out of the table because it also plays the menu sound, which a row cannot express.
        // Both keys step the number the same way.
        if (name == "PlayerNumButton") {
            menu.PressedIncreasePlayerNum();
            playMenuMove();
            return true;
        }
        if (name == "MultFilterSpecific") {
            // Only a store's lobbies are searched by their host's name as well as by their own; elsewhere the side
            // keys leave the search as it is.
            if (gc->sessionDataBig->usingSteam) {
                menu.PressedIncreaseMultFilterSpecific();
            }
            // Claimed even when the search was left alone, so the press goes no further.
            return true;
        }
        return false;
    }

    // Picks the editor's changer by the list that holds the name, and by the key: right on
    // "Strength" is IncreaseStat("Strength"), left on "HairType" is
    // DecreaseAppearance("HairType").
    bool editorValue() const {
        const Ref<MainGUI> gui = gc->mainGUI;
        const Ref<CharacterCreation> editor = gui ? gui->characterCreationScript : Ref<CharacterCreation>();
        const bool stat = std::ranges::find(kEditorStats, name) != std::end(kEditorStats);
        const bool look = std::ranges::find(kEditorLooks, name) != std::end(kEditorLooks);
        // Tested before the editor itself, so that a control foreign to both lists goes on to the
        // later handlers whether or not an editor exists.
        if (!stat && !look) {
            return false;
        }
        // The name is the editor's but there is no editor to change: the press is used up without
        // effect.
        if (!editor) {
            return true;
        }
        if (stat) {
            right ? editor->IncreaseStat(name) : editor->DecreaseStat(name);
        } else {
            right ? editor->IncreaseAppearance(name) : editor->DecreaseAppearance(name);
        }
        return true;
    }

    /// The touch-button size, a slider under the gameplay panel.
    bool buttonSize() const {
        if (name != "MobileButtonsSize") {
            return false;
        }
        // A layout without the row or its bar ends in a logged warning rather than an exception
        // leaving the key handler. The press still counts as handled, since no other handler knows
        // this control.
        try {
            // The row may stand in either panel, so the operation panel is searched when the
            // gameplay panel lacks it.
            Ref<Node> row = findBelow(menu.settingsGameplayContent, "MobileButtonsSize");
            if (!row) {
                row = findBelow(menu.settingsOprationContent, "MobileButtonsSize");
            }
            const Ref<Node> barNode = row ? row->findDeep("UI Scale Bar") : Ref<Node>();
            if (!barNode) {
                throw std::runtime_error("the touch-button size has no scale bar");
            }
            const Ref<Slider> slider = barNode->get<Slider>();
            const Ref<ScrollBar> bar = barNode->get<ScrollBar>();
            // The slider comes first both here and when writing, so a bar node that carries both
            // components is read and written through the same one. With neither, the 0 is never
            // stored, because the last branch below throws.
            const float value = slider ? slider->value() : bar ? bar->value() : 0;
            // Counting in whole steps snaps the value to the grid and keeps rounding errors from
            // piling up over many presses. From 0.5, right gives 10 + 1 = 11 steps, or 0.55. A
            // dragged value of 0.52 is 10.4 steps, rounds to 10, and goes to 0.55 on right and
            // 0.45 on left.
            const int steps = roundToInt(value / kButtonSizeStep) + (right ? 1 : -1);
            // At the ends the value stays put: right at 1.0 gives 21 steps, or 1.05, which is cut
            // back to 1.0, and left at 0 gives -0.05, which becomes 0.
            const float next = std::clamp(static_cast<float>(steps) * kButtonSizeStep, 0.0F, 1.0F);
            if (slider) {
                slider->setValue(next);
            } else if (bar) {
                bar->setValue(next);
            } else {
                throw std::runtime_error("the touch-button size's scale bar has no value");
            }
        } catch (const std::exception& error) {
            logWarning(fmt::format("Changing the touch-button size: {}", error.what()));
        }
        return true;
    }

    // Moves across to the same row of the other column. Right on "KeyCancel" matches the second
    // pair's first name and selects "KeySelectDown"; left on "KeySelectDown" goes back.
    bool bindingColumn() const {
        for (const auto& [first, second] : kBindingColumns) {
            if (name == (right ? first : second)) {
                // The page is looked for in the control set-up first and then anywhere below the
                // menu, as the vertical moves do for their "Gamepad" panel.
                Ref<Node> page = findBelow(menu.controlSetupContent, "GamepadControls");
                if (!page) {
                    page = findBelow(menu.node(), "GamepadControls");
                }
                const Ref<Selectable> partner = componentOf<Selectable>(findBelow(page, right ? second : first));
                if (partner) {
                    // The mark has to be cleared while curSelected still names the control being
                    // left; after the assignment it would be the new one's. Without a partner
                    // neither happens and the selection stays.
                    clearHoverMark(menu.curSelected);
                    menu.curSelected = partner;
                }
                return true;
            }
        }
        // Reached when no row leads onward in this direction, such as left on "KeyAttack" or right
        // on "KeyMenuJ". Those presses are claimed but do nothing, so the columns do not wrap
        // round. A binding added to kBindingColumns has to be added here too.
        return oneOf(name, {"KeySelectUp", "KeySelectDown", "KeySelectLeft", "KeySelectRight", "KeySelectNext",
                            "KeySelectPrev", "KeyMenuJ", "KeyAttack", "KeyCancel", "KeyInteract", "KeyUseHealth",
                            "KeyInventory", "KeyQuests", "KeyStats"});
    }

    /// The question that is showing: one of the editor's prompts while it is open, else the menu's own.
    Ref<Node> openQuestion(bool& editorOpen) const {
        // Sets `editorOpen` on every path. An empty result with it true means that the editor is
        // open but none of its prompts is showing, a case that answer() treats apart.
        const Ref<MainGUI> gui = gc->mainGUI;
        editorOpen = gui && gui->openedCharacterCreation;
        if (!editorOpen) {
            return menu.yesNoScreen;
        }
        const Ref<CharacterCreation> editor = gui->characterCreationScript;
        if (!editor) {
            return {};
        }
        // The first active prompt in this order wins if more than one is showing.
        for (const Ref<Node>& prompt :
             {editor->deletePrompt, editor->savePrompt, editor->clearCharacterPrompt, editor->cancelPrompt}) {
            if (prompt && prompt->activeInHierarchy()) {
                return prompt;
            }
        }
        return {};
    }

    /// The answers of the scene's two-answer popups stand side by side as the question's do.
    bool popupAnswer() const {
        struct Answers {
            std::string_view left;
            std::string_view right;
            // A plain function pointer, so the lambdas below must capture nothing. The popup is
            // looked up at the moment of the press; the table itself holds no reference to it.
            Ref<Node> (*popup)();
        };
        static constexpr Answers kPopups[] = {
            {"PopupYesButton", "PopupNoButton",
             [] { return YesNoPopup::showing() ? YesNoPopup::Instance->node() : Ref<Node>(); }},
            {"ConfirmButton", "IgnoreTodayButton",
             [] { return IgnoreTodayPopup::showing() ? IgnoreTodayPopup::Instance()->node() : Ref<Node>(); }},
        };
        const auto found = std::ranges::find_if(
            kPopups, [&](const Answers& answers) { return name == answers.left || name == answers.right; });
        if (found == std::end(kPopups)) {
            return false;
        }
        // The answer on the side of the key that was pressed, whichever of the two is selected
        // now.
        const std::string_view partnerName = right ? found->right : found->left;
        const Ref<Node> popup = found->popup();
        // Right on "PopupNoButton" is already at its end, so it neither moves nor sounds. The same
        // holds when the popup is no longer showing, although its button is still selected.
        if (name == partnerName || !popup) {
            return true;
        }
        const Ref<Selectable> partner = componentOf<Selectable>(findBelow(popup, partnerName));
        clearHoverMark(menu.curSelected);
        playMenuMove();
        if (partner) {
            menu.curSelected = partner;
        }
        return true;
    }

    // "YesButton" is on the left and "NoButton" on the right, so only right on yes and left on no
    // move. The other two combinations are claimed in silence.
    bool answer() const {
        const bool toNo = right && name == "YesButton";
        const bool toYes = !right && name == "NoButton";
        if (!toNo && !toYes) {
            return oneOf(name, {"YesButton", "NoButton"});
        }
        bool editorOpen = false;
        const Ref<Node> question = openQuestion(editorOpen);
        // The editor is open without a prompt, so there is no partner to look for: the sound plays
        // and the selection stays.
        if (!question && editorOpen) {
            playMenuMove();
            return true;
        }
        const Ref<Selectable> partner = componentOf<Selectable>(findBelow(question, toNo ? "NoButton" : "YesButton"));
        clearHoverMark(menu.curSelected);
        playMenuMove();
        if (partner) {
            menu.curSelected = partner;
        }
        return true;
    }

    // Hands the hover to the partner, whichever key was pressed; `right` plays no part here. On
    // the desktop it declines at once, and the same controls go on to the other handlers.
    bool phoneHover() const {
        if (!gc->phoneVersion) {
            return false;
        }
        const Ref<Label> notice = serverNotice();
        const bool noticeShown = notice && notice->node()->activeInHierarchy();
        for (const HoverPair& pair : kHoverPairs) {
            // With the notice hidden, "MultiplayerLANButton" and "Close" match no usable row, and
            // the method ends up returning false.
            if (pair.name != name || (pair.onlyWithNotice && !noticeShown)) {
                continue;
            }
            Ref<Node> where;
            if (pair.where == "MobileSwitch") {
                where = findBelow(menu.multiplayerJoinContent, "MobileSwitch");
            } else {
                where = notice->node();
            }
            Ref<Node> partner = findBelow(where, pair.partner);
            if (pair.name == "Close" && !(partner && partner->activeInHierarchy())) {
                // The notice offers the way online only while it is open; else the menu's own entry stands for it.
                partner = findBelow(menu.multiplayerMenuContent, pair.partner);
            }
            // The selection is not assigned here: the partner's helper is told that a pointer
            // entered it. A partner without a helper leaves everything as it was, yet the press is
            // still used up.
            if (const Ref<MenuButtonHelper> helper = componentOf<MenuButtonHelper>(partner)) {
                helper->onPointerEnter({});
            }
            return true;
        }
        return false;
    }

    void run() const {
        // The chain stops at the first handler that claims the control, so one press has one
        // effect. The phone's hand-overs are asked first, and the yes and no of a question last,
        // where the result no longer matters.
        if (phoneHover() || setting() || editorValue() || buttonSize() || bindingColumn() || popupAnswer()) {
            return;
        }
        answer();
    }
};

}  // namespace

// The null test must come before the move is built, because SidewaysMove reads the selection's
// name as it is constructed.
void MenuGUI::SelectRight() {
    if (curSelected) {
        SidewaysMove{*this, true}.run();
    }
}

void MenuGUI::SelectLeft() {
    if (curSelected) {
        SidewaysMove{*this, false}.run();
    }
}

// Tries the settings alone: editor values, the touch-button size, bindings and answers give false
// here and stay untouched. It is also false with nothing selected, and the && keeps the move from
// being built in that case.
bool MenuGUI::changeSelectedValue(bool right) {
    return curSelected && SidewaysMove{*this, right}.setting();
}

}  // namespace gorvanth
