// The on-screen keyboard of a pad player: the store's overlay entry for a field and what it writes back; the phone
// and the builds without one open nothing.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "platform/store_keyboard.h"
#include "platform/store_service.h"
#include "support/game_test.h"
#include "support/stand_in_store.h"

namespace gorvanth {
namespace {

class TextEntryTest : public GameTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }

    static void pressOn(std::string_view control) {
        menu().curSelected = findBelow(menu().node(), control)->get<Selectable>();
        menu().SelectButton();
    }

    static Ref<InputField> field(std::string_view name) { return findBelow(menu().node(), name)->get<InputField>(); }

    /// A press of the pad's control, let go a frame later and read two frames after that.
    static constexpr int kPad = 5;
    void pad(engine::PadControl control) { tapPad(kPad, control, 1, 2); }

    void openHostPanel(Edition edition) {
        startOnTitle({.edition = edition});
        menu().OpenGameStartMenu();
        menu().OpenMultiplayerMenu();
        menu().OpenMultiplayerHost();
    }
};

TEST_F(TextEntryTest, TheStoresOverlayEditsAFieldAndTheMenuTakesInputAgainAFrameLater) {
    openHostPanel(Edition::Desktop);
    StandInStore& store = installStandInStore(dataFolder() + "/Store");
    menu().ListenToOverlayKeyboard();
    field("HostNameField")->setText("Old");

    pressOn("HostNameButton");
    ASSERT_TRUE(store.gamepadEntry);
    EXPECT_EQ(store.gamepadEntry->title, "Game Name");
    EXPECT_EQ(store.gamepadEntry->maxCharacters, 12U);
    EXPECT_EQ(store.gamepadEntry->text, "Old");
    EXPECT_TRUE(menu().accessingVirtualKeyboard);
    store.finishGamepadEntry("Den");
    EXPECT_EQ(field("HostNameField")->text(), "Den");
    EXPECT_TRUE(menu().accessingVirtualKeyboard);
    runFrames(2);
    EXPECT_FALSE(menu().accessingVirtualKeyboard);

    // Every other kind takes 32 characters; a cancelled entry changes nothing.
    menu().OpenMultiplayerLAN();
    pressOn("LANHostPortButton");
    ASSERT_TRUE(store.gamepadEntry);
    EXPECT_EQ(store.gamepadEntry->maxCharacters, 32U);
    const std::string port = field("LANHostPortField")->text();
    store.finishGamepadEntry(std::nullopt);
    EXPECT_EQ(field("LANHostPortField")->text(), port);
    runFrames(2);
    EXPECT_FALSE(menu().accessingVirtualKeyboard);
}

TEST_F(TextEntryTest, ThePhoneAndABuildWithoutAStoreOpenNoKeyboard) {
    for (const Edition edition : {Edition::Phone, Edition::Desktop}) {
        openHostPanel(edition);
        pressOn("HostNameButton");
        EXPECT_FALSE(menu().accessingVirtualKeyboard);
        EXPECT_EQ(menu().virtualKeyboardType, "HostNameButton");
    }
}

// The fonts of a Linux build lack some letters: each lobby field, the room password prompt's among them, drops them
// as they are typed.
TEST_F(TextEntryTest, ALinuxBuildDropsTheLettersItsFontsLackFromEveryLobbyField) {
    openHostPanel(Edition::Desktop);
    gc->linuxVersion = true;
    const Ref<Node> clientName = findBelow(menu().node(), "ClientPlayerNameButton");
    for (const Ref<InputField> typedInto :
         {field("HostNameField"), field("HostPlayerNameField"), field("HostPasswordField"), field("LANPlayerNameField"),
          field("PasswordEntryField"), findBelow(clientName, "ClientPlayerNameField")->get<InputField>()}) {
        typedInto->setText("4\u011f2");
        EXPECT_EQ(typedInto->text(), "42") << typedInto->node()->name;
    }
}

// The stand-in store's overlay is a keyboard on the screen, which a pad alone can type on: the d-pad steps between its
// keys, the confirm types the selected one, X deletes, Y shifts, and Start gives the text to the field, at most as
// long as the field's kind allows; the back cancels and leaves the field as it was. Closed, the menu takes the pad.
TEST_F(TextEntryTest, APadTypesOnTheStandInStoresKeyboardAndTheFieldTakesTheText) {
    openHostPanel(Edition::Desktop);
    StandInStore& store = installStandInStore(dataFolder() + "/Store");
    menu().ListenToOverlayKeyboard();
    field("HostNameField")->setText("Old");
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});

    pressOn("HostNameButton");
    runFrames(2);
    ASSERT_TRUE(StoreKeyboard::isOpen());
    ASSERT_TRUE(menu().accessingVirtualKeyboard);
    pad(engine::PadControl::X);
    pad(engine::PadControl::DPadDown);
    pad(engine::PadControl::DPadDown);
    pad(engine::PadControl::DPadRight);
    pad(engine::PadControl::DPadRight);
    pad(engine::PadControl::Y);
    pad(engine::PadControl::A);
    pad(engine::PadControl::Y);
    pad(engine::PadControl::DPadUp);
    pad(engine::PadControl::A);
    for (int press = 0; press < 12; ++press) {
        pad(engine::PadControl::A);
    }
    EXPECT_EQ(field("HostNameField")->text(), "Old") << "nothing reaches the field before Done";
    pad(engine::PadControl::Start);
    EXPECT_FALSE(StoreKeyboard::isOpen());
    EXPECT_EQ(field("HostNameField")->text(), "OlDeeeeeeeee") << "a game's name holds 12 characters";
    runFrames(2);
    EXPECT_FALSE(menu().accessingVirtualKeyboard) << "the menu takes the pad again";

    pressOn("HostNameButton");
    runFrames(2);
    ASSERT_TRUE(StoreKeyboard::isOpen());
    pad(engine::PadControl::A);
    pad(engine::PadControl::B);
    EXPECT_FALSE(StoreKeyboard::isOpen());
    EXPECT_EQ(field("HostNameField")->text(), "OlDeeeeeeeee") << "a cancelled entry changes nothing";
    EXPECT_FALSE(store.gamepadEntry);
    runFrames(2);
    EXPECT_FALSE(menu().accessingVirtualKeyboard);
}

}  // namespace
}  // namespace gorvanth
