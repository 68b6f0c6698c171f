// One player on two devices: two data folders log in as the same platform user to one services program, and the
// second device takes the first one's unlocks and saved run from the cloud.
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toast.h"
#include "engine/web/digest.h"
#include "menus/menu_gui.h"
#include "menus/widgets/yes_no_window.h"
#include "platform/deployment_settings.h"
#include "platform/qelv_config.h"
#include "platform/qelv_login.h"
#include "platform/qn/qn_client_local.h"
#include "platform/services_link.h"
#include "progression/unlock.h"
#include "save/archives_manage.h"
#include "save/cloud_archive_manager.h"
#include "save/qelv_archives_mono.h"
#include "save/record_stream.h"
#include "save/save_game.h"
#include "save/save_game_data.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/services_test.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

constexpr const char* kPlayer = "812345678901234";

class TwoDevicesTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        useServices();
        DeploymentSettings::useFile(services->settingsFile());
        QNSDKClientLocal::platformUser = kPlayer;
    }
    static ArchivesManage& panel() { return *ArchivesManage::instance; }
    bool waitFor(const std::function<bool()>& condition) { return runFramesUntil(condition, wallClockLimit(20s)); }
    /// Confirms what the window asks, and waits for the notice that ends the transfer.
    void confirmUntil(std::string_view notice) {
        ASSERT_TRUE(panel().yesOrNo->node()->activeSelf());
        panel().yesOrNo->buttonYes->onClick();
        EXPECT_TRUE(waitFor([&] { return toasted(notice); })) << notice;
        runFrames(2);
    }
    void openPanel() {
        panel().ShowUp();
        ASSERT_TRUE(waitFor([] { return !panel().loadingMask->activeSelf(); }));
    }
    /// Whether the notice was shown since the test began.
    bool toasted(std::string_view text) const { return toasts.lines.contains("toast: " + std::string(text)); }
    struct Toasts {
        Toasts()
            : listener(addLogListener([this](LogLevel, std::string_view line) { lines.add(std::string(line)); })) {}
        ~Toasts() { removeLogListener(listener); }
        List<std::string> lines;
        int listener;
    } toasts;
    /// Another device: its own data folder, which the game has never used.
    void switchDevice(const std::string& name) {
        resetEngine();
        setDataFolder(dataFolder() + "/" + name);
        prefs::setInt("QelvAgreementToggle", 1);
        prefs::setInt("HavaLoginCatch", 1);
    }
};

TEST_F(TwoDevicesTest, TheSecondDeviceChecksTheCloudOnItsFirstStartAndTakesTheFirstOnesUnlocksAndRun) {
    // The first device plays, saves its run and puts its unlocks into the cloud.
    startInArena("Soldier", {.edition = Edition::Phone});
    logInToPlatform();
    gc->sessionData->continues = 4;
    gc->saveGame->Save();
    List<std::string> unlockedHere;
    for (const Shared<Unlock>& unlock : gc->sessionDataBig->unlocks) {
        if (unlock->unlockType == "Item" && !unlock->unlocked && unlockedHere.size() < 3) {
            unlock->unlocked = true;
            unlockedHere.add(unlock->unlockName);
        }
    }
    openPanel();
    panel().PressedUploadUnlock();
    confirmUntil("Your unlocks are up in the cloud!");
    // The saved run went up by itself; the panel lists it once it is there.
    for (int tries = 0; tries < 5 && panel().panelGameCloud->IsLocked(); ++tries) {
        openPanel();
    }
    ASSERT_FALSE(panel().panelGameCloud->IsLocked()) << panel().panelGameCloud->textTitle->text;

    // The second device starts for the first time.
    switchDevice("second");
    openTitle({.edition = Edition::Phone});
    ASSERT_TRUE(waitFor([] {
        const Ref<QelvLogin> login = findOfType<QelvLogin>();
        return login && login->text->text == "First run on this phone: looking for saves in the cloud……";
    }));
    ASSERT_TRUE(waitFor([] { return gc && gc->didWaitForRealStart; }));
    gc->sessionDataBig->finishedTutorial = true;
    gc->menuGUI->firstStartup = false;
    ASSERT_TRUE(runFramesUntil(titleIsShowing, wallClockLimit(30s)));
    EXPECT_EQ(QelvConfig::UserId(), kPlayer);

    openPanel();
    EXPECT_EQ(panel().panelUnlockCloud->textTitle->text.rfind("Unlocks in the cloud: ", 0), 0U)
        << panel().panelUnlockCloud->textTitle->text;
    panel().PressedDownloadUnlock();
    confirmUntil("Your unlocks came down from the cloud!");
    for (const std::string name : unlockedHere) {
        EXPECT_TRUE(gc->sessionDataBig->unlocks.any([&](const Shared<Unlock>& unlock) {
            return unlock->unlockType == "Item" && unlock->unlockName == name && unlock->unlocked;
        })) << name
            << " came from the first device";
    }
    panel().PressedDownloadGameplay();
    confirmUntil("Your saved run came down from the cloud!");
    const Shared<SaveGameData> run =
        readRecordStream(readFile(gc->MyDataPath() + "/CloudData/SavedGame.dat")).as<SaveGameData>();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->continues, 4) << "the first device's run";
    gc->saveGame->IsValid(false, false);
    EXPECT_EQ(gc->menuGUI->offlineSaveValid, MenuGUI::kSaveValid) << "the menu's resume button continues it";

    // Neither the game's log nor the services' holds a session, a login's token or a download address.
    const std::string session = QelvConfig::servicesSession;
    ASSERT_FALSE(session.empty());
    const std::string token = QNLocalUser::tokenOf(kPlayer, QNLocalUser::current().name);
    for (const std::string line : toasts.lines) {
        EXPECT_EQ(line.find(session), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("/archives/file/"), std::string::npos) << line;
    }
    for (const std::string line : split(readFile(services->folder() + "/services.log"), '\n')) {
        EXPECT_EQ(line.find(session), std::string::npos) << line;
        EXPECT_TRUE(line.find("/archives/file/") == std::string::npos ||
                    line.find("/archives/file/([0-9a-f]+)") != std::string::npos)
            << line;
    }
}

}  // namespace
}  // namespace gorvanth
