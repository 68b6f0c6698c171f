/*
 * Drives the phone edition from its start screen to the title and the online menu, against
 * services that answer in real time. A start passes the agreement and the login before the main
 * scene comes up; the tests steer it through preferences such as QelvAgreementToggle and
 * HavaLoginCatch, which outlast restartProgram, and watch it through nodes, labels and log lines.
 * Later tests cover the user banner, the notice board, the restore of the unlock archive from the
 * cloud and the servers' notice. Since the answers take real time, the tests run frames until a
 * condition holds, within a wall clock limit.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "camera/quornel_looping_background.h"
#include "core/scene_lookup.h"
#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/toast.h"
#include "engine/web/http.h"
#include "input/touch/disable_input_by_notice.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/menu_gui.h"
#include "net/fake_server_notice.h"
#include "platform/account_screens.h"
#include "platform/mobile_start_screen.h"
#include "platform/qelv_board.h"
#include "platform/qelv_config.h"
#include "platform/qelv_login.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/services_link.h"
#include "progression/unlock_save_data.h"
#include "save/record_stream.h"
#include "save/save_game_data.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// The objects are looked up anew on each call, because restartProgram and the change to the main
// scene replace them; a Ref kept across either would point at something gone.
class MobileStartTest : public GameTest {
protected:
    static Ref<MobileStartScreen> screen() { return findOfType<MobileStartScreen>(); }
    static Ref<QelvLogin> login() { return findOfType<QelvLogin>(); }
    // Inactive nodes are included, so the panel is found while it is hidden too.
    static Ref<QelvAgreement> agreement() { return findOfType<QelvAgreement>(Inactive::Include); }
    // gc is tested first because the start screen can be up before there is a game controller.
    static bool mainSceneUp() { return gc && gc->didWaitForRealStart; }

    // A failed ASSERT in here leaves this helper alone and not the test that called it, so the
    // test goes on with the failure recorded.
    void openPhone() {
        openTitle({.edition = Edition::Phone});
        runFrames(3);
        ASSERT_TRUE(screen());
    }
    /// Runs as the player would wait, with the services answering in real time.
    bool waitFor(const std::function<bool()>& condition) { return runFramesUntil(condition, wallClockLimit(20s)); }
};

TEST_F(MobileStartTest, AFreshStartWaitsForTheAgreementAndTheLoginThenTheNextStartNeedsNoTap) {
    openPhone();
    EXPECT_EQ(screen()->mainText->text, "Loading the city");
    runFor(0.5s);
    EXPECT_TRUE(screen()->startInfo->node()->activeSelf()) << "the advisory fades in";
    EXPECT_GT(screen()->startInfo->alpha, 0);
    // The login's buttons appear once the services have answered, so this waits in real time
    // instead of for a fixed number of frames.
    ASSERT_TRUE(waitFor([] { return login()->ButtonParent->activeSelf(); }));
    const Ref<QelvAgreement> panel = agreement();
    EXPECT_FALSE(panel->_start_button->interactable) << "not agreed yet";
    EXPECT_FALSE(panel->qelv_button->activeSelf());
    EXPECT_TRUE(panel->_tip_text->enabled());
    // Two seconds give a login that wrongly went ahead by itself the time to show.
    runFor(2s);
    EXPECT_FALSE(mainSceneUp()) << "nobody has logged in";
    // Both lines are checked in the hierarchy, since a label may be active itself under a hidden
    // parent. The login's text is already set below while it is still out of sight.
    const auto statusShown = [] {
        return login()->text->node()->activeInHierarchy() && screen()->mainText->node()->activeInHierarchy();
    };
    EXPECT_EQ(login()->text->text, "Logging in");
    EXPECT_FALSE(login()->text->node()->activeInHierarchy()) << "before the agreement no login is under way";
    EXPECT_FALSE(screen()->mainText->node()->activeInHierarchy()) << "the screen asks for the agreement alone";

    // Setting the toggle does what a tap would: it frees the start button, brings up the login
    // button and stores the agreement for later starts.
    panel->_toggle->setOn(true);
    runFrames(1);
    EXPECT_TRUE(statusShown()) << "once agreed, the loading and the login say where they are";
    EXPECT_TRUE(panel->_start_button->interactable);
    EXPECT_TRUE(panel->qelv_button->activeSelf());
    EXPECT_EQ(prefs::getInt("QelvAgreementToggle"), 1);
    login()->qelvButton->onClick();
    // The wait ends at whichever comes first, so the check after it proves the order. mainSceneUp
    // stands first because the start screen may be gone once the main scene is up, and then its
    // text must not be read.
    ASSERT_TRUE(waitFor([] { return mainSceneUp() || screen()->mainText->text == "One moment……"; }));
    EXPECT_FALSE(mainSceneUp()) << "the start screen says so before the main scene takes over";
    ASSERT_TRUE(waitFor(mainSceneUp)) << "the main scene takes over";

    // The agreement and the login were stored in the first run, so this run touches neither the
    // toggle nor the button.
    restartProgram();
    openPhone();
    EXPECT_TRUE(waitFor(mainSceneUp)) << "logged in without a tap";
}

// The start screen's words, the advisory, the age rating, the agreement and the loading line, speak the edition's
// language: the phone's own Chinese in the Chinese edition, English otherwise.
TEST_F(MobileStartTest, TheStartScreenSpeaksTheLanguageOfTheEdition) {
    // The age and agree texts are just the beginnings of longer labels and are compared with
    // StartsWith; the others must match in full.
    const struct {
        bool chinese;
        const char* advisory;
        const char* age;
        const char* agree;
        const char* logIn;
        const char* loading;
    } editions[] = {
        {false, "Healthy Play", "Age Rating", "I have read and agree", "Log In", "Loading the city"},
        {true, "健康游戏提示", "适龄提示", "我已阅读并同意", "登录游戏", "正在加载场景"},
    };
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.chinese ? "Chinese" : "English");
        // The edition is chosen when the title opens, so each language needs a program of its own.
        restartProgram();
        openTitle({.edition = Edition::Phone, .chinese = edition.chinese});
        runFrames(3);
        ASSERT_TRUE(screen());
        // A node or label that is not found gives "(none)", which fails the comparison with a
        // readable text instead of stopping on an empty reference.
        const auto shown = [](Ref<Node> under, std::string_view path) {
            const Ref<Label> text = componentOf<Label>(findBelow(under, path));
            return text ? text->text : std::string("(none)");
        };
        EXPECT_EQ(shown(screen()->startInfo->node(), "Title"), edition.advisory);
        EXPECT_THAT(shown(screen()->ageInfo->node(), "Text"), testing::StartsWith(edition.age));
        EXPECT_THAT(shown(agreement()->_toggle->node(), "Label"), testing::StartsWith(edition.agree));
        EXPECT_EQ(shown(login()->qelvButton->node(), "Text"), edition.logIn);
        EXPECT_EQ(screen()->mainText->text, edition.loading);
    }
}

// The agreement's box and words stand in the middle of their panel, over the tip that is centred under them, in
// either language.
TEST_F(MobileStartTest, TheAgreementsLineStandsCentredInItsPanelInEitherLanguage) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        restartProgram();
        openTitle({.edition = Edition::Phone, .chinese = chinese});
        runFrames(3);
        ASSERT_TRUE(screen());
        ASSERT_TRUE(waitFor([] { return login()->ButtonParent->activeSelf(); }));
        // From the box's left edge to the end of the words, which start beside the box.
        const Ref<RectNode> toggle = agreement()->_toggle->node()->get<RectNode>();
        const Ref<Label> words = toggle->node()->find("Label")->get<Label>();
        const Rect shown = toggle->screenRect();
        // Turns the interface's units into screen pixels: a box 40 units wide that covers 60
        // pixels gives 1.5.
        const float pixelsPerUnit = shown.width / toggle->rect().width;
        // Short words end before their rectangle does, and long ones are counted no further than
        // its edge. With an offset of 50, words of 300 and a rectangle of 400, the end is at 50 +
        // 300 = 350 units, or 525 pixels from the box at 1.5 pixels a unit.
        const float wordsEnd = words->node()->get<RectNode>()->offsetMin().x +
                               std::min(words->preferredWidth(), words->node()->get<RectNode>()->rect().width);
        const float left = shown.x;
        const float right = shown.x + wordsEnd * pixelsPerUnit;
        const Rect panel = findInScene("StartPanel")->get<RectNode>()->screenRect();
        // Box and words are centred as one line, so the middle is taken from both ends together,
        // with 2 pixels allowed for rounding.
        EXPECT_NEAR((left + right) / 2, panel.center().x, 2) << "the line from " << left << " to " << right;
    }
}

TEST_F(MobileStartTest, AfterALogoutTheNextStartOffersTheLoginButton) {
    // These two values stand for an agreement given and a login remembered, so the start goes
    // through without a tap.
    prefs::setInt("QelvAgreementToggle", 1);
    prefs::setInt("HavaLoginCatch", 1);
    openPhone();
    ASSERT_TRUE(waitFor(mainSceneUp));
    // Logging out stores -1 as the remembered login and asks the program to quit. The agreement is
    // left as it was.
    QuornelQELVSDK::QuitGameNeedUnregister();
    runFrames(3);
    EXPECT_EQ(prefs::getInt("HavaLoginCatch"), -1);
    EXPECT_TRUE(quitRequested());

    restartProgram();
    openPhone();
    ASSERT_TRUE(waitFor([] { return login()->ButtonParent->activeSelf(); }));
    runFor(2s);
    // The login button is there without touching the toggle, as the agreement still counts; what
    // the logout took away is the login that goes ahead by itself.
    EXPECT_TRUE(agreement()->qelv_button->activeSelf()) << "the player has to press it";
    EXPECT_FALSE(mainSceneUp());
}

// The banner stands on the screen only once it names the player: the frame in which the login lets it come shows
// no empty frame in the corner.
TEST_F(MobileStartTest, TheUserBannerShowsNoEmptyFrameAsItComes) {
    prefs::setInt("QelvAgreementToggle", 1);
    prefs::setInt("HavaLoginCatch", 1);
    openPhone();
    const Ref<QELVUserBanner> banner = findOfType<QELVUserBanner>(Inactive::Include);
    ASSERT_TRUE(banner);
    // The condition is tested as the frames run, so the wait stops at the frame in which the
    // banner's node becomes active. Running on before the check below would miss the moment in
    // question.
    ASSERT_TRUE(waitFor([&] { return banner->node()->activeSelf(); }));
    // Either text counts as a name, because the channel decides which of the two the banner fills.
    const bool named = !banner->uidText->text.empty() || !banner->info->text.empty();
    // The node may be active before it has a name, as long as nothing of it can be seen on the
    // screen.
    EXPECT_TRUE(named || !Canvas::seenOnScreen(banner->node())) << "an empty banner on the screen";
    runFrames(2);
    EXPECT_TRUE(Canvas::seenOnScreen(banner->node())) << "and then it shows";
    EXPECT_EQ(banner->uidText->text, "UID:" + QelvConfig::UserId());
}

TEST_F(MobileStartTest, TheUserBannerShowsWhoIsLoggedInByChannel) {
    prefs::setInt("QelvAgreementToggle", 1);
    prefs::setInt("HavaLoginCatch", 1);
    openPhone();
    // Waits for the login itself and not for the main scene, since the id and nickname compared
    // below come with the login.
    ASSERT_TRUE(waitFor([] { return QelvLogin::isReady; }));
    const Ref<QELVUserBanner> banner = findOfType<QELVUserBanner>(Inactive::Include);
    ASSERT_TRUE(banner);
    runFrames(2);
    EXPECT_TRUE(banner->node()->activeSelf()) << "it comes once the player is in";
    EXPECT_EQ(banner->uidText->text, "UID:" + QelvConfig::UserId());
    EXPECT_EQ(banner->userNameText->text, QelvConfig::userNick());
    EXPECT_TRUE(banner->bg1->activeSelf());
    EXPECT_FALSE(banner->info->node()->activeSelf());
    // On the other channel the banner puts the id in info instead of uidText, and the nickname is
    // the id itself. Refresh is called so that the banner takes up the change.
    QuornelQELVSDK::Changeisqelv();
    banner->Refresh();
    EXPECT_EQ(banner->info->text, "UID:" + QelvConfig::UserId());
    EXPECT_TRUE(banner->info->node()->activeSelf());
    EXPECT_EQ(QelvConfig::userNick(), QelvConfig::UserId());
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

class BoardTest : public GameTest {};

// Pressed on the title, the board opens: with no notices on the platform's board, the player is told so.
TEST_F(BoardTest, TheNoticesButtonOpensTheBoardWhichSaysItHoldsNone) {
    startOnTitle({.edition = Edition::Phone});
    const Ref<Qelv_Board> board = findOfType<Qelv_Board>();
    ASSERT_TRUE(board);
    // The board has opened by itself over the title, and the notice of that has gone: one that is still showing
    // would not be shown twice.
    runFor(4s);
    // Counted before and after the press, as the difference shows that the press added the toast;
    // finding one would not tell it from an earlier one.
    const int before = engine::Toast::pending().count(
        [](const std::string& shown) { return shown == gc->nameDB->GetName("QelvBoardEmpty", "Interface"); });
    board->node()->get<Button>()->onClick();
    runFor(1s);
    const int after = engine::Toast::pending().count(
        [](const std::string& shown) { return shown == gc->nameDB->GetName("QelvBoardEmpty", "Interface"); });
    EXPECT_EQ(after, before + 1);
}

TEST_F(BoardTest, ThePhonesMenuHasTheBoardWhichOpensByItselfOncePerVersion) {
    List<std::string> lines;
    // The listener writes into lines by reference, so it has to be removed before lines goes out
    // of scope.
    const int listener = addLogListener([&](LogLevel, std::string_view text) { lines.add(std::string(text)); });
    startOnTitle({.edition = Edition::Phone});
    const Ref<Qelv_Board> board = findOfType<Qelv_Board>();
    ASSERT_TRUE(board);
    // The board logs exactly this line when it opens, which lets the test count openings even if
    // the board has closed again.
    const auto opened = [&] { return lines.count([](const std::string& line) { return line == "打开面板成功"; }); };
    EXPECT_TRUE(QuornelLoopingBackground::isInMainMenu) << "the title's slideshow reports the main menu";
    // Half a second is short of the whole second the board waits for. The 1.5 s after it bring the
    // total to 2 s, so the one opening falls in that stretch.
    runFor(0.5s);
    EXPECT_FALSE(board->imageContent->activeSelf()) << "nothing unread";
    // A whole second of the main menu opens the board.
    runFor(1.5s);
    EXPECT_EQ(opened(), 1);
    // Switching the node off and on gives the board a second chance to open by itself, and 2 s
    // would be enough for it. The count has to stay at one.
    board->node()->setActive(false);
    board->node()->setActive(true);
    runFor(2s);
    EXPECT_LE(opened(), 1) << "once per app version";
    removeLogListener(listener);

    restartProgram();
    startOnTitle();
    EXPECT_FALSE(findOfType<Qelv_Board>()) << "the desktop shows no board";
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

/// The first start on a device whose cloud list, read a moment before, did not yet hold the unlock archive that
/// the read after it finds: the restore takes the archive only when it holds an unlock record.
class FirstRunRestoreTest : public GameTest {
protected:
    // toast holds the text of the last toast logged, without its prefix, and stays empty if none
    // came.
    struct Outcome {
        std::string toast;
        bool unlockFile = false;
    };

    /// Sends the logged-in player's unlock archive to the archive service.
    static Shared<HttpExchange> saveUnlockArchive(std::string content) {
        // The content travels as a JSON string, so a record has to be Base64 before it comes here.
        // The request carries the session of the login, which must therefore be there first.
        const nlohmann::json body = {{"roleId", "300"}, {"name", "9"}, {"content", std::move(content)}};
        return Http::send({.method = "POST",
                           .url = ServicesLink::url("/archives/save"),
                           .headers = {{"Authorization", "Bearer " + QelvConfig::servicesSession},
                                       {"Content-Type", "application/json"}},
                           .body = body.dump()});
    }

    /// The archive service answers a second late; the content reaches it between the list and the read.
    Outcome startWithLateArchive(std::string content) {
        List<std::string> lines;
        bool listing = false;
        const int listener = addLogListener([&](LogLevel, std::string_view text) {
            lines.add(std::string(text));
            // Both parts must match: the read call's name, and a line that ends right after
            // "roleId=". A read that names a role has its id there and does not set the flag.
            if (text.find("调用云存读取 api=Qelvanar_getGameData") != std::string_view::npos &&
                text.ends_with("roleId=")) {
                listing = true;
            }
        });
        // The delay has to be in force before the title opens, or the list could be answered
        // before the content is sent. That is why the exchange is awaited first.
        const Shared<HttpExchange> slow =
            Http::send({.method = "POST",
                        .url = ServicesLink::url("/control?service=archives&mode=slow&delay=1"),
                        .headers = controlHeaders()});
        EXPECT_TRUE(runFramesUntil([slow] { return slow->finished(); }));
        prefs::setInt("QelvAgreementToggle", 1);
        prefs::setInt("HavaLoginCatch", 1);
        openTitle({.edition = Edition::Phone});
        EXPECT_TRUE(runFramesUntil([&] { return listing; }, wallClockLimit(20s)));
        // Frames for 300 ms of real time: long enough for the list's request to be on the server, held back there,
        // and well short of its answer.
        runFramesUntil([] { return false; }, std::chrono::milliseconds(300));
        // Sent while the list's answer is held back, so the list was asked for without this
        // archive and the read that follows can find it.
        const Shared<HttpExchange> save = saveUnlockArchive(std::move(content));
        // The login reports ready at the end of this start, so the toast and the file are looked
        // at after it.
        EXPECT_TRUE(runFramesUntil([] { return QelvLogin::isReady; }, wallClockLimit(20s)));
        EXPECT_TRUE(save->response.succeeded()) << save->response.status << " " << save->response.body;
        // The listener refers to lines and listing, which end with this function.
        removeLogListener(listener);
        Outcome outcome;
        for (const std::string line : lines) {
            if (line.starts_with("toast: ")) {
                // Later toasts replace earlier ones, so the last wins. The 7 is the length of
                // "toast: " with its space.
                outcome.toast = line.substr(7);
            }
        }
        outcome.unlockFile = fileExists(GameController::PhoneRootPath() + "/CloudData/GameUnlocks.dat");
        return outcome;
    }
};

// This content fails at the decoding. The next test sends good Base64 that holds a record of the
// wrong kind, so it gets one step further and must end with the same toast and no file.
TEST_F(FirstRunRestoreTest, AnArchiveThatIsNoRecordChangesNothing) {
    const Outcome noBase64 = startWithLateArchive("not Base64 at all");
    EXPECT_EQ(noBase64.toast, "The cloud data came down garbled and could not be read!");
    EXPECT_FALSE(noBase64.unlockFile) << "no empty unlock file is left behind";
}

TEST_F(FirstRunRestoreTest, AnArchiveOfAnotherRecordChangesNothing) {
    // A SaveGameData stream reads back without trouble, so it is the record's type that has to
    // turn it away.
    const Outcome otherRecord = startWithLateArchive(encodeBase64(writeRecordStream(makeShared<SaveGameData>())));
    EXPECT_EQ(otherRecord.toast, "The cloud data came down garbled and could not be read!");
    EXPECT_FALSE(otherRecord.unlockFile);
}

TEST_F(FirstRunRestoreTest, AnUnlockRecordBecomesTheUnlockFile) {
    const auto record = makeShared<UnlockSaveData>();
    // A value other than the default, so a fresh record written in place of the archive would not
    // pass.
    record->nuggets = 7;
    const Outcome restored = startWithLateArchive(encodeBase64(writeRecordStream(record)));
    EXPECT_EQ(restored.toast, "Your cloud save is back on this phone!");
    // Asserted and not just expected, since the file is read next.
    ASSERT_TRUE(restored.unlockFile);
    const Shared<UnlockSaveData> written =
        readRecordStream(readFile(GameController::PhoneRootPath() + "/CloudData/GameUnlocks.dat")).as<UnlockSaveData>();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->nuggets, 7);
}

// An archive that the cloud lists already is the archive panel's to download, and a device that has its unlock file
// asks the cloud nothing at the start.
TEST_F(FirstRunRestoreTest, OnlyAFirstRunWhoseCloudListLacksTheUnlockArchiveRestoresIt) {
    prefs::setInt("QelvAgreementToggle", 1);
    prefs::setInt("HavaLoginCatch", 1);
    // The listener is gone before the list is returned, so each call's lines belong to that start
    // alone.
    const auto startAndWatch = [] {
        List<std::string> lines;
        const int listener = addLogListener([&](LogLevel, std::string_view text) { lines.add(std::string(text)); });
        openTitle({.edition = Edition::Phone});
        EXPECT_TRUE(runFramesUntil([] { return QelvLogin::isReady; }, wallClockLimit(20s)));
        removeLogListener(listener);
        return lines;
    };
    const auto asked = [](const List<std::string>& lines, std::string_view what) {
        return lines.any([what](const std::string& line) { return line.find(what) != std::string::npos; });
    };
    // This start is made for its login: saveUnlockArchive needs the session, and the archive has
    // to be in the cloud before the start that is tested.
    startAndWatch();
    const auto record = makeShared<UnlockSaveData>();
    record->nuggets = 7;
    const Shared<HttpExchange> save = saveUnlockArchive(encodeBase64(writeRecordStream(record)));
    ASSERT_TRUE(runFramesUntil([save] { return save->finished(); }, wallClockLimit(20s)));
    ASSERT_TRUE(save->response.succeeded()) << save->response.status << " " << save->response.body;
    const std::string unlocks = GameController::PhoneRootPath() + "/CloudData/GameUnlocks.dat";
    // Without the unlock file and with IsNewLocal at 0 the device looks like a first run again,
    // although the login and the agreement are kept.
    if (fileExists(unlocks)) {
        removeFile(unlocks);
    }
    prefs::setInt("IsNewLocal", 0);

    restartProgram();
    const List<std::string> listed = startAndWatch();
    // Asking for the list is right and restoring is not: the archive was saved before this start,
    // so the list already holds it. IsNewLocal at 1 afterwards marks the first run as done.
    EXPECT_TRUE(asked(listed, "SyncArchiveList: ")) << "a device without its unlock file looks at the cloud";
    EXPECT_FALSE(asked(listed, "Your cloud save is back on this phone!"));
    EXPECT_FALSE(fileExists(unlocks)) << "the listed archive is not restored by itself";
    EXPECT_EQ(prefs::getInt("IsNewLocal", 0), 1);

    // The file is put in place by hand, as the start before did not restore it.
    writeFile(unlocks, writeRecordStream(record));
    restartProgram();
    const List<std::string> kept = startAndWatch();
    EXPECT_FALSE(asked(kept, "SyncArchiveList: ")) << "the unlock file is there: the cloud is not asked";
}

class ServerNoticeTest : public GameTest {
protected:
    // Any text other than the loading line counts as an answer, including what the notice says
    // when the service is down. The line is taken from the name table, so this holds in every
    // language.
    static bool answered(const Ref<Label>& notice) {
        return notice->text != gc->nameDB->GetName("Loading", "Interface");
    }
    // Looks at the part's own state, so it can tell about a part while the notice around it is
    // hidden. A part that does not exist counts as not shown.
    static bool shown(const Ref<Label>& notice, std::string_view child) {
        const Ref<Node> part = notice->node()->find(child);
        return part && part->activeSelf();
    }
};

TEST_F(ServerNoticeTest, ThePhonesOnlineMenuShowsTheServersNoticeWithTheWayOnlineOnlyWhileTheServersAreOpen) {
    startOnTitle({.edition = Edition::Phone});
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    ASSERT_TRUE(touch && touch->fakeServerNotice);
    const Ref<Label> notice = touch->fakeServerNotice;
    EXPECT_FALSE(notice->node()->activeInHierarchy());
    MenuGUI& menu = *gc->menuGUI;
    menu.OpenGameStartMenu();
    // Opening the online menu is what shows the notice and sends the question, so the loading text
    // can be checked right after the call, before any frame runs.
    menu.PressedMultiplayerMenu();
    EXPECT_TRUE(notice->node()->activeInHierarchy());
    EXPECT_FALSE(answered(notice)) << "the notice says it is loading until the server answers";
    ASSERT_TRUE(runFramesUntil([notice] { return answered(notice); }, wallClockLimit(10s)));
    EXPECT_TRUE(touch->FakeServerOpend());
    // The panel shows the service's notice for the player, not the status word that comes beside it.
    ASSERT_TRUE(FakeServerNotice::lastNotice.has_value());
    EXPECT_EQ(notice->text, FakeServerNotice::lastNotice->notice);
    EXPECT_NE(notice->text, FakeServerNotice::lastNotice->msg);
    EXPECT_TRUE(shown(notice, "QQ"));
    EXPECT_TRUE(shown(notice, "MultiplayerLANButton"));
    EXPECT_FALSE(DisableInputByNotice::ShouldDisableByNotice);
    // Puts the selection where a pad would have it, on the menu's own button of that name and not
    // the one in the notice, and then moves once to the right.
    menu.curSelected = componentOf<Selectable>(findBelow(menu.multiplayerMenuContent, "MultiplayerLANButton"));
    menu.SelectRight();
    ASSERT_TRUE(menu.curSelected);
    EXPECT_EQ(menu.curSelected->node(), notice->node()->find("Close")) << "a pad reaches the notice's close button";
    componentOf<Button>(notice->node()->find("Close"))->onClick();
    EXPECT_FALSE(notice->node()->activeInHierarchy());
    // Shown again, it gives way to the wide room browser, which would cover half of it.
    notice->node()->setActive(true);
    menu.PressedMultiplayerJoin();
    EXPECT_FALSE(notice->node()->activeInHierarchy());
    menu.CloseMultiplayerJoin();
    // Back from a join that failed, the online menu asks again and the browser opens before the answer comes: the
    // answer leaves the notice away under the browser.
    menu.PressedCloseMultiplayerMenu();
    menu.PressedMultiplayerMenu();
    menu.PressedMultiplayerJoin();
    // The text changes even while the notice is hidden, so the answer's arrival can be seen
    // without the notice coming back.
    ASSERT_TRUE(runFramesUntil([notice] { return answered(notice); }, wallClockLimit(10s)));
    EXPECT_FALSE(notice->node()->activeInHierarchy());
    menu.CloseMultiplayerJoin();

    // With the notice service down the servers count as closed: no way online, and no chat.
    const Shared<HttpExchange> down = Http::send(
        {.method = "POST", .url = ServicesLink::url("/control?service=notice&mode=down"), .headers = controlHeaders()});
    // The service has to be down before the menu is opened again, or the question could still get
    // a normal answer.
    ASSERT_TRUE(runFramesUntil([down] { return down->finished(); }, wallClockLimit(10s)));
    // The question goes out as the online menu opens, so the menu is closed and opened to ask
    // again.
    menu.PressedCloseMultiplayerMenu();
    menu.PressedMultiplayerMenu();
    // A longer limit than the 10 s above, since here the answer is a failed request.
    ASSERT_TRUE(runFramesUntil([notice] { return answered(notice); }, wallClockLimit(30s)));
    EXPECT_TRUE(notice->node()->activeInHierarchy());
    EXPECT_FALSE(touch->FakeServerOpend());
    EXPECT_FALSE(shown(notice, "MultiplayerLANButton"));
    // The flag follows the servers' state: false above while they were open, true now that they
    // count as closed.
    EXPECT_TRUE(DisableInputByNotice::ShouldDisableByNotice);
    menu.PressedCloseMultiplayerMenu();
    EXPECT_FALSE(notice->node()->activeInHierarchy()) << "leaving the online menu puts the notice away";
}

}  // namespace
}  // namespace gorvanth
