// One run: the floors played in turn, the watch on the frame loop, and the hash of where the run ended.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define GORVANTH_SOAK_LEAK_CHECK 1
#endif
#endif

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/web/http.h"
#include "engine/window/game_window.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "scripted_player.h"
#include "soak.h"
#include "world/objects/object_real.h"

#ifdef GORVANTH_SOAK_LEAK_CHECK
/// The font library's reading of its own configuration leaves a few hundred bytes behind once, whatever the run does.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace gorvanth::soak {

namespace {

/// Frames, at 60 a second, that a floor may take to come up or to go.
constexpr int kLongestLoad = 3600;
/// Real seconds without a finished frame after which the run counts as hung.
constexpr int kStallSeconds = 60;

std::atomic<long> framesDone{0};
std::atomic<int> floorNow{0};

/// The longest that a frame waits for the answers of requests on their way.
constexpr auto kLongestAnswerWait = std::chrono::seconds(20);
constexpr auto kAnswerPollStep = std::chrono::milliseconds(1);

/// The window of a run that is shown, while it runs.
std::optional<engine::GameWindow> shownIn;

/// The services answer on a thread of their own, by the wall clock, and the game hears an answer in the first frame
/// after it came: on a busy machine a name check or a cloud save came back frames later, the player's next press found
/// another screen, and the same command played another game. The soak plays as though every answer came at once: no
/// frame starts while a request is on its way, and what a callback sends in turn is waited for too. A request's own
/// time-out still ends it.
void awaitAnswers() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestAnswerWait;
    engine::Http::poll();
    while (engine::Http::pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kAnswerPollStep);
        engine::Http::poll();
    }
}

}  // namespace

void openWindow(const Run& run) {
    if (run.window) {
        shownIn.emplace(engine::WindowOptions{.title = "Gorvanth soak"});
    }
}

void closeWindow() {
    shownIn.reset();
}

bool takePicture(const std::string& file) {
    return shownIn ? shownIn->capture().savePng(file) : engine::Renderer::saveScreenshot(file);
}

void watchFrames(int report) {
    std::thread([report] {
        long seen = -1;
        int still = 0;
        while (true) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long now = framesDone.load();
            still = now == seen ? still + 1 : 0;
            seen = now;
            if (still >= kStallSeconds) {
                const std::string line = fmt::format("hang no frame ended for {} s on floor {} after frame {}\n",
                                                     kStallSeconds, floorNow.load(), now);
                [[maybe_unused]] const auto written = write(report, line.data(), line.size());
                _exit(kHangExit);
            }
        }
    }).detach();
}

int currentFloor() {
    return gc && gc->sessionDataBig ? gc->sessionDataBig->curLevel : -1;
}

void countedFrame() {
    if (shownIn) {
        // The window is shown as the frame's draw ends; closing it does not end the run.
        shownIn->pumpEvents();
    }
    awaitAnswers();
    runFrame();
    ++framesDone;
}

void watchFloor(int floor) {
    floorNow = floor;
}

/// Runs side by side do not share their saves.
std::string prepareFolder() {
    std::string folder = "/tmp/gorvanth-soak-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        fail("cannot make a data folder for the run");
    }
    setDataFolder(folder);
    setBackgroundInStep(true);
    setTraceGuards(true);
    setLogLevel(std::getenv("GORVANTH_LOG") != nullptr ? LogLevel::Info : LogLevel::Off);
    resetGuards();
    return folder;
}

namespace {

class Party {
public:
    explicit Party(const Run& run) {
        for (int number = 1; number <= run.players; ++number) {
            using Device = ScriptedPlayer::Device;
            const Device device = number > 1                      ? Device::Pad
                                  : run.edition == Edition::Phone ? Device::Touch
                                                                  : Device::Keyboard;
            players_.add(
                std::make_shared<ScriptedPlayer>(number, device, static_cast<std::uint32_t>(run.seed * 31 + number)));
            if (number > 1) {
                engine::Input::post(engine::PadConnectedEvent{.padId = number});
            }
        }
    }

    void frame() {
        for (const auto& player : players_) {
            player->act();
        }
        countedFrame();
    }

    void release() {
        for (const auto& player : players_) {
            player->release();
        }
    }

private:
    List<std::shared_ptr<ScriptedPlayer>> players_;
};

}  // namespace

bool waitFor(bool (*condition)()) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kLongestLoad) {
            return false;
        }
        countedFrame();
    }
    return true;
}

namespace {

bool levelIsGone() {
    return !levelIsPlayable();
}

}  // namespace

// The elevator takes its riders out of harm's way. The help on to the next floor does the same for the players still
// up, for the few seconds that the curtains take to close: a player who fell then would end a run on a floor that is
// already left, and nobody could go on from that.
void outOfHarmsWay() {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && !player->dead() && player->statusEffects) {
            player->statusEffects->AddStatusEffect("Invincible", {.showText = false, .dontPrevent = true});
        }
    }
}

std::uint64_t hashState() {
    std::uint64_t hash = 14695981039346656037ull;
    const bool print = std::getenv("GORVANTH_SOAK_DIGEST") != nullptr;
    const auto add = [&](std::string_view text) {
        if (print) {
            fmt::print(stderr, "digest {}", text);
        }
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    };
    if (!gc) {
        return hash;
    }
    add(fmt::format("floor {} theme {} seed {}\n", currentFloor(), gc->levelTheme, gc->seedString));
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent) {
            add(fmt::format("agent {} {} {:.3f} {:.3f} {:.2f} {}\n", agent->agentName(), agent->isPlayer,
                            agent->curPosition.x, agent->curPosition.y, agent->health, agent->dead()));
        }
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object) {
            add(fmt::format("object {} {:.3f} {:.3f} {}\n", object->objectName(), object->curPosition.x,
                            object->curPosition.y, object->destroyed()));
        }
    }
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->invItem) {
            add(fmt::format("item {} {}\n", item->invItem->invItemName, item->invItem->invItemCount));
        }
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->inventory) {
            for (const Shared<InvItem> owned : player->inventory->InvItemList) {
                if (owned && !owned->IsEmpty()) {
                    add(fmt::format("owns {} {}\n", owned->invItemName, owned->invItemCount));
                }
            }
        }
    }
    return hash;
}

// The report itself goes to the error stream.
bool leftMemoryBehind() {
#ifdef GORVANTH_SOAK_LEAK_CHECK
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

namespace {

/// Plays one floor for its time, or until it ends by itself, which it tells.
bool playFloor(Party& party, const Run& run) {
    const int frames = run.seconds * 60;
    for (int frame = 0; frame < frames; ++frame) {
        if (!levelIsPlayable()) {
            party.release();
            return true;
        }
        party.frame();
    }
    party.release();
    return false;
}

}  // namespace

Outcome play(const Run& run, int report) {
    if (run.frontEnd) {
        return playFrontEnd(run, report);
    }
    Outcome outcome;
    const std::string folder = prepareFolder();
    rng::fixFreshSeeds(run.seed);
    watchFrames(report);
    const auto noteGuards = [&] {
        for (const std::string& line : guardReports()) {
            outcome.failures.add("guard on floor " + std::to_string(currentFloor()) + ": " + line);
        }
        outcome.errors += guardsTripped();
        resetGuards();
    };

    try {
        openWindow(run);
        StartOptions options{.character = run.character,
                             .seed = "soak" + std::to_string(run.seed),
                             .floor = run.firstFloor,
                             .players = run.players,
                             .edition = run.edition,
                             .chinese = run.chinese};
        if (!run.mutator.empty()) {
            options.mutators.add(run.mutator);
        }
        launchGame(options);
        Party party(run);
        if (!waitFor(levelIsPlayable)) {
            ++outcome.hangs;
            outcome.failures.add(fmt::format("hang: floor {} did not finish loading", run.firstFloor));
        }
        for (int floor = currentFloor(); outcome.hangs == 0;) {
            watchFloor(floor);
            const bool endedEarly = playFloor(party, run);
            ++outcome.floors;
            noteGuards();
            if (floor >= run.lastFloor) {
                break;
            }
            // Helped on: by the elevator when the time is up, and back up to the next floor after a death.
            bool arrived = true;
            bool startedOver = false;
            do {
                if (levelIsPlayable()) {
                    outOfHarmsWay();
                    gc->loadLevel->NextLevel();
                }
                arrived = waitFor(levelIsGone) && waitFor(levelIsPlayable);
                startedOver = startedOver || currentFloor() <= floor;
            } while (arrived && currentFloor() < floor + 1);
            if (endedEarly && startedOver) {
                ++outcome.deaths;
            }
            if (!arrived) {
                ++outcome.hangs;
                outcome.failures.add(fmt::format("hang: the floor after {} did not come up", floor));
                break;
            }
            floor = currentFloor();
        }
        outcome.hash = hashState();
    } catch (const std::exception& error) {
        ++outcome.errors;
        outcome.failures.add(std::string("stopped: ") + error.what());
    }
    noteGuards();
    resetEngine();
    closeWindow();
    removeFolder(folder);
    if (leftMemoryBehind()) {
        ++outcome.errors;
        outcome.failures.add("leak: the run left memory that nothing reaches (see the report above)");
    }
    return outcome;
}

std::string repeatCommand(const Run& run) {
    std::string command = fmt::format("gorvanth-soak --seeds {}-{} --floors {}-{} --character {}", run.seed, run.seed,
                                      run.firstFloor, run.lastFloor, run.character);
    if (!run.mutator.empty()) {
        command += " --mutator " + run.mutator;
    }
    command += fmt::format(" --players {} --edition {} --seconds {}", run.players,
                           run.edition == Edition::Phone ? "phone" : "desktop", run.seconds);
    if (run.chinese) {
        command += " --chinese";
    }
    if (!run.language.empty()) {
        command += " --language " + run.language;
    }
    if (run.window) {
        command += " --window";
    }
    if (!run.pictures.empty()) {
        command += " --pictures " + run.pictures;
    }
    return run.frontEnd ? command + " --front-end" : command;
}

}  // namespace gorvanth::soak
