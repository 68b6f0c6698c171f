// The on-screen keyboard of a pad player: the store's overlay entry for a field and what it writes back; the phone
// and the builds without one open nothing.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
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

}  // namespace
}  // namespace gorvanth
