#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <sys/prctl.h>
#include <unistd.h>

#include "agents/agent.h"
#include "app/closing.h"
#include "app/command_line.h"
#include "app/developer_scenes.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/real_time_frames.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite_sources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/game_window.h"
#include "menus/menu_gui.h"
#include "net/network_client.h"
#include "net/network_report.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/room_server.h"
#include "platform/account_screens.h"
#include "platform/deployment_settings.h"
#include "platform/mobile_start_screen.h"
#include "platform/qelv_login.h"
#include "platform/qn/qn_client_local.h"
#include "platform/qn/qn_sdk.h"
#include "platform/services_link.h"
#include "platform/store_service.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr int kBadUsage = 2;
/// A counted run gives up on a level that has not faded in by then. Loading goes as fast as the frames do, but the
/// services it waits for answer in real time, so this is kept by the clock rather than in frames.
constexpr std::chrono::seconds kLongestLoad{60};

volatile std::sig_atomic_t interrupted = 0;

/// Where player 1 stands, for whoever reads the log of a run.
void logPlayerPosition(std::string_view when) {
    if (gc && gc->playerAgent) {
        const Vec3 position = gc->playerAgent->node()->position();
        logInfo("player 1 {} at ({:.2f}, {:.2f})", when, position.x, position.y);
    }
}

/// The phone's start screen, its advisory gone, shows the age rating and the start panel and waits for the player: for
/// the tick of the agreement, or for a tap on the login once agreed. Nothing else happens until then, so that is what
/// a run shows.
bool startScreenWaitsForPlayer() {
    const Ref<MobileStartScreen> screen = findOfType<MobileStartScreen>();
    if (!screen || (screen->blackImage && screen->blackImage->node()->activeSelf())) {
        return false;
    }
    const Ref<QelvLogin> login = findOfType<QelvLogin>();
    if (!login || !login->ButtonParent || !login->ButtonParent->activeInHierarchy()) {
        return false;
    }
    const Ref<QelvAgreement> agreement = findOfType<QelvAgreement>();
    const bool tickAwaited = agreement && agreement->_tip_text && agreement->_tip_text->enabled();
    const bool tapAwaited = login->qelvButton && login->qelvButton->node()->activeInHierarchy();
    return tickAwaited || tapAwaited;
}

bool titleOrStartScreenIsShowing() {
    return titleIsShowing() || startScreenWaitsForPlayer();
}

/// Counts the frames from the first fade-in on, of the floor or of the title, and says when there have been enough.
struct FrameCounter {
    std::optional<int> wanted;
    bool (*shown)() = levelIsPlayable;
    /// A client that joins counts from its start, since its level comes from the host.
    bool fromStart = false;
    std::chrono::steady_clock::time_point loadingSince = std::chrono::steady_clock::now();
    int played = 0;
    bool fadedIn = false;
    /// Where the port goes once the server listens.
    std::string portFile;
    /// A LAN guest with nobody at its screen, whose join ends the run if it comes back to the menus: the address.
    std::string joinNobodyWatches;
    Closing closing;

    /// Asked after each frame.
    bool goOn() {
        if (!portFile.empty() && netSession::serverPort() != 0) {
            writeFile(portFile, fmt::format("{}\n", netSession::serverPort()));
            portFile.clear();
        }
        if (fadedIn || fromStart) {
            ++played;
        }
        if (!fadedIn && shown()) {
            fadedIn = true;
            logPlayerPosition("starts");
        }
        if (!fadedIn && !joinNobodyWatches.empty() && !startGivenUp()) {
            if (const std::optional<std::string> told = lanJoinTurnedBack()) {
                giveUpStart(fmt::format("cannot join the LAN game at {}: {}", joinNobodyWatches, *told));
            }
        }
        if (interrupted != 0) {
            closing.begin();
        }
        if (closing.begun()) {
            return closing.takingLeave();
        }
        return !wanted || (fadedIn || fromStart ? played < *wanted
                                                : std::chrono::steady_clock::now() - loadingSince < kLongestLoad);
    }
};

/// Online, the other games and the session's waits keep time by the wall clock.
bool networkActive() {
    return NetworkServer::active || NetworkClient::active;
}

/// A counted run goes as fast as it can, unless it is online; an open-ended one keeps real time.
void runHeadless(FrameCounter& counter) {
    RealTimeFrames pace;
    do {
        runFrame();
        if (!counter.wanted || networkActive()) {
            pace.waitForNext();
        }
        // An empty room's world stands still between the frames that keep it listening.
        for (int skipped = 1; skipped < RoomServer::kIdleFrameSpan && RoomServer::Alone() && !interrupted; ++skipped) {
            passRealTime(kStandardFrame);
            pace.waitForNext();
        }
    } while (counter.goOn() && !quitRequested());
}

/// The terminal shows only what the player or a developer must see, unless asked for more.
void showLog(const std::string& level) {
    const Map<std::string, LogLevel> kLevels{
        {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}};
    setLogLevel(kLevels.getOr(level, LogLevel::Off));
    setNoticesPrinted(level != "off");
}

/// Tells whether the run went well.
bool report(const CommandLine& line, const FrameCounter& counter) {
    const bool pictureFailed = !line.screenshot.empty() && !Renderer::saveScreenshot(line.screenshot);
    if (!counter.fadedIn && counter.fromStart) {
        fmt::print(stderr,
                   "gorvanth: the level did not finish loading within the {} frames, which a LAN guest counts from "
                   "its start\n",
                   counter.played);
    } else if (!counter.fadedIn) {
        fmt::print(stderr, "gorvanth: the {} did not finish loading\n", line.title ? "title" : "level");
    }
    logPlayerPosition("ended");
    fmt::print("frames={} errors={}\n", counter.played, guardsTripped());
    return counter.fadedIn && !pictureFailed && guardsTripped() == 0;
}

/// How long the game may take to end after SIGINT or SIGTERM before it is ended at once, and its status then.
constexpr unsigned kSecondsToEndAfterSignal = 4;
constexpr int kEndedBySignal = 128 + SIGTERM;

/// A temporary file that has not changed for this long belongs to no write still going on (seconds).
constexpr int kUnfinishedWriteAge = 60;

int play(const CommandLine& line) {
    if (!line.dataFolder.empty()) {
        setDataFolder(line.dataFolder);
    }
    showLog(std::getenv("GORVANTH_LOG") != nullptr ? "info" : line.logLevel);
    openLogFile(dataFolder() + "/gorvanth.log", dataFolder() + "/gorvanth-last.log");
    // A game killed while it wrote a file leaves that write's temporary file behind; the file itself is whole.
    if (const int removed = removeStaleTemporaryFiles(dataFolder(), kUnfinishedWriteAge); removed > 0) {
        logInfo("Removed {} temporary files of writes that were never finished", removed);
    }
    setBackgroundInStep(line.headless);
    // A game paints only the pictures that it draws or that its logic asks about: the title shows a few dozen of some
    // thousands, and a floor paints its own as it first draws them.
    SpriteSources::paintOnFirstUse = true;
    // A room server is idle most of its life, and a large page that holds a few live blocks keeps two megabytes in
    // memory: it keeps to small pages, which its rare floor builds can spare the time for.
    if (line.headless && line.start.roomServer) {
        prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    }
    // Without its assets the game would open a black window and say nothing of why.
    if (!folderExists(assetPath())) {
        throw std::runtime_error(
            "cannot find the game's assets: there is no folder named assets beside the program, "
            "in a folder above it or in this one");
    }
    GameController::commandLine = line.launcherArguments;
    ServicesLink::useAddress(line.servicesUrl);
    QNSDKClient::platform = line.platform == "dev" ? QNPlatform::Dev : QNPlatform::Local;
    QNSDKClientLocal::platformUser = line.platformUser;
    if (!line.settingsFile.empty()) {
        DeploymentSettings::useFile(line.settingsFile);
    }
    if (!line.storeStandIn.empty()) {
        StoreService::install(std::make_unique<StandInStore>(line.storeStandIn));
    }
    // The run ends at the next frame; should the way out hang, as on a device that never answers, the alarm ends
    // the program all the same.
    std::signal(SIGALRM, [](int) { _exit(kEndedBySignal); });
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) {
            interrupted = 1;
            alarm(kSecondsToEndAfterSignal);
        });
    }

    std::optional<GameWindow> window;
    if (!line.headless) {
        window.emplace();
    }
    // However the run ends, the scene goes and pending saves are written while the window's devices still exist.
    struct Shutdown {
        ~Shutdown() {
            if (logLevel() < LogLevel::Error) {
                setLogLevel(LogLevel::Error);
            }
            resetEngine();
        }
    } const shutdown;

    if (!line.scene.empty()) {
        openDeveloperScene(line.scene, line.start);
    } else if (line.title) {
        openTitle(line.start);
    } else {
        launchGame(line.start);
        // Nobody changes a room server's language, and the texts it reads are those of its own.
        if (line.headless && line.start.roomServer && gc && gc->nameDB) {
            gc->nameDB->KeepOnlyTheLanguageInUse();
        }
    }
    FrameCounter counter{.wanted = line.frames,
                         .shown = !line.scene.empty() ? developerSceneIsShowing
                                  : line.title        ? titleOrStartScreenIsShowing
                                                      : levelIsPlayable,
                         .fromStart = !line.start.joinLan.empty(),
                         .portFile = line.portFile,
                         .joinNobodyWatches = line.headless ? line.start.joinLan : std::string()};
    if (window) {
        window->run([&] { return counter.goOn(); }, [&] { counter.closing.begin(); });
    } else {
        runHeadless(counter);
    }
    if (!line.reportFile.empty()) {
        writeFile(line.reportFile, networkReport());
    }
    if (const std::optional<std::string> why = startGivenUp()) {
        fmt::print(stderr, "gorvanth: {}\n", *why);
        return EXIT_FAILURE;
    }
    const bool reports = line.frames || line.headless;
    return !reports || report(line, counter) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

}  // namespace gorvanth

int main(int argc, char** argv) {
    using namespace gorvanth;
    try {
        const CommandLine line = parseCommandLine(List<std::string>(std::vector<std::string>(argv + 1, argv + argc)));
        if (!line.reply.empty()) {
            fmt::print("{}", line.reply);
            return EXIT_SUCCESS;
        }
        return play(line);
    } catch (const StartError& error) {
        fmt::print(stderr, "gorvanth: {}\n", error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gorvanth: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
