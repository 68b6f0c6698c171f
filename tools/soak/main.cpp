// gorvanth-soak: plays many runs of the game side by side, each in a process of its own, and sums up what went wrong.
// It ends with one line: floors=N errors=N hangs=N peak_rss_mb=N hash=HEX, where the hash covers the final state
// of every run, in the order of the runs.
#include <chrono>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "menus/characters/character_select.h"
#include "online.h"
#include "progression/unlock_rows.h"

namespace gorvanth::soak {

namespace {

// Plays each planned run in a forked child and gathers the results over pipes. Command line
// options become a list of runs, one for each mix of seed, character and mutator, and a single
// parent loop starts children, reads their reports, reaps them and kills those past their
// deadline. A child sends its outcome as text lines, which the parent parses back and files under
// the run's index, so the order in which runs finish changes neither the printout nor the hash.
// The exit status is success only if no run had an error or a hang.
constexpr int kBadUsage = 2;
/// Real seconds that a run may take for each floor before it is stopped as hung, on top of its game time.
constexpr int kSlackPerFloor = 120;
// Replaces kSlackPerFloor for a windowed run and is not added to it: with 60 seconds of game time
// a floor gets 420 real seconds instead of 180.
constexpr int kWindowSlackPerFloor = 360;
/// Floors' worth of time for the front end's screens, the run's last floor and its ending.
constexpr int kFrontEndFloors = 3;

// The values here are the defaults for options that the command line leaves out. Ranges and names
// stay as raw text until plan turns them into numbers and lists.
struct Options {
    std::string seeds = "1-1";
    std::string floors = "1-16";
    std::string character = "Hobo";
    std::string mutator;
    int players = 1;
    bool frontEnd = false;
    bool chinese = false;
    bool window = false;
    std::string pictures;
    std::string language;
    std::string edition = "desktop";
    int seconds = 60;
    int jobs = 1;
    /// Peers of an online game, the host among them; 0 plays offline.
    int online = 0;
    std::string layouts;
    bool wholeFloor = true;
};

/// "A-B" or a single number.
std::pair<int, int> rangeOf(const std::string& text, std::string_view what) {
    // A lone number gives one conversion and a range three: "5" becomes 5 to 5 and "1-16" becomes
    // 1 to 16. "5-" stops after two and is refused, as is a range that runs backwards such as
    // "3-1".
    int first = 0;
    int last = 0;
    char dash = 0;
    const int read = std::sscanf(text.c_str(), "%d%c%d", &first, &dash, &last);
    if (read == 1) {
        return {first, first};
    }
    if (read != 3 || dash != '-' || last < first) {
        throw StartError(fmt::format("{} must be A-B, not \"{}\"", what, text));
    }
    return {first, last};
}

// Gives the characters to play in turn: the whole list for "all", otherwise just the one named.
// The list is built first in either case, since it also serves to check the name and to fill the
// error message.
List<std::string> characters(const std::string& choice) {
    List<std::string> all;
    for (const std::string_view name : CharacterSelect::kBuiltInCharacters) {
        all.add(std::string(name));
    }
    for (const std::string_view name : CharacterSelect::kAlternateCharacters) {
        all.add(std::string(name));
    }
    if (choice == "all") {
        return all;
    }
    if (!all.contains(choice)) {
        throw StartError(fmt::format("unknown character \"{}\"; choose from all, {}", choice, join(all, ", ")));
    }
    return {choice};
}

/// With none, one run without a mutator.
List<std::string> mutators(const std::string& choice) {
    List<std::string> all;
    for (const UnlockRow& row : leadingUnlockRows()) {
        // Rows of another kind and unavailable ones are left out, so they can neither be named nor
        // come up under "all".
        if (row.kind == "Challenge" && !row.unavailable) {
            all.add(std::string(row.name));
        }
    }
    // The list needs one entry even without a mutator, because plan adds a run for each entry and
    // an empty list would give no runs at all.
    if (choice.empty()) {
        return {""};
    }
    if (choice == "all") {
        return all;
    }
    if (!all.contains(choice)) {
        throw StartError(fmt::format("unknown mutator \"{}\"; choose from all, {}", choice, join(all, ", ")));
    }
    return {choice};
}

// CLI11 checks single values here, such as the limits on players and jobs. Rules that tie several
// options together are left to plan and withPeers, which throw StartError.
Options parse(int argc, char** argv) {
    Options options;
    CLI::App app("Plays the game headless with scripted players and reports crashes, hangs and errors.",
                 "gorvanth-soak");
    app.add_option("--seeds", options.seeds, "Seeds to play (1-1)")->option_text("A-B");
    app.add_option("--floors", options.floors,
                   "First and last floor of each run (1-16); online the first is 0, 1, 4, 7, 10 or 13")
        ->option_text("A-B");
    app.add_option("--character", options.character, "Player 1's character, or every one in turn (Hobo)")
        ->option_text("NAME|all");
    app.add_option("--mutator", options.mutator, "A mutator, or every one in turn (none)")->option_text("NAME|all");
    app.add_option("--players", options.players, "Local players (1)")->check(CLI::Range(1, 4))->option_text("1-4");
    app.add_option("--edition", options.edition, "Keyboard and pads, or touch controls (desktop)")
        ->check(CLI::IsMember({"desktop", "phone"}))
        ->option_text("desktop|phone");
    app.add_flag("--front-end", options.frontEnd,
                 "Comes in through the front end: a first start at the title, a custom character, a won run and its "
                 "credits");
    app.add_flag("--chinese", options.chinese, "Plays the Chinese edition's layout and texts");
    app.add_flag("--window", options.window,
                 "Shows each run in the game's window, on the display that DISPLAY names, instead of headless");
    app.add_option("--pictures", options.pictures,
                   "Through the front end, keeps in this folder a picture of each screen that the run passes")
        ->option_text("DIR");
    app.add_option("--language", options.language,
                   "Through the front end, the player picks this language in the tutorial's settings")
        ->check(
            CLI::IsMember({"english", "schinese", "german", "spanish", "brazilian", "russian", "french", "koreana"}))
        ->option_text("NAME");
    app.add_option("--seconds", options.seconds, "Game time on each floor (60)")
        ->check(CLI::Range(1, 3600))
        ->option_text("N");
    app.add_option("--jobs", options.jobs, "Runs at once (1)")->check(CLI::Range(1, 64))->option_text("N");
    app.add_option("--online", options.online,
                   "Plays each run online: a host and N - 1 clients, each a process, over a poor loopback network")
        ->check(CLI::Range(2, 4))
        ->option_text("N");
    // The exclamation mark makes the second spelling set the flag to false, which is needed
    // because wholeFloor starts out true.
    app.add_flag("--whole-floor,!--no-whole-floor", options.wholeFloor,
                 "Online, also compares what each player sees of the floor: every live thing, what the players carry, "
                 "what containers hold and the sprite each shows (on); --no-whole-floor compares the replicated state "
                 "alone");
    app.add_option("--layouts", options.layouts,
                   "Online, keeps in this folder what the host built on each floor and what went into it")
        ->option_text("DIR");
    try {
        // CLI11 also throws for --help, so both help and bad options leave through app.exit, which
        // prints the fitting text and gives the exit code. Those exits therefore do not pass
        // through main's handlers.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::exit(app.exit(error));
    }
    return options;
}

// Checks how the options fit together and then lays out the runs, before any child exists. Seeds
// change slowest and mutators fastest; this order fixes each run's index and with it the final
// hash.
List<Run> plan(const Options& options) {
    const auto [firstSeed, lastSeed] = rangeOf(options.seeds, "--seeds");
    const auto [firstFloor, lastFloor] = rangeOf(options.floors, "--floors");
    // Checking the low end of one and the high end of the other is enough, since rangeOf has made
    // sure that the first floor is not above the last.
    if (firstFloor < kHomeBaseFloor || lastFloor > kLastFloor) {
        throw StartError(fmt::format("--floors lie within {}-{}", kHomeBaseFloor, kLastFloor));
    }
    if (options.frontEnd && (firstFloor != 1 || options.players > 2)) {
        throw StartError("a run through the front end starts on floor 1 with one player or two");
    }
    if (!options.pictures.empty() && !options.frontEnd) {
        throw StartError("--pictures goes with --front-end");
    }
    if (!options.language.empty() && !options.frontEnd) {
        throw StartError("--language goes with --front-end");
    }
    List<Run> runs;
    // Both ends count: seeds 1-3 with one character and no mutator make three runs.
    for (int seed = firstSeed; seed <= lastSeed; ++seed) {
        for (const std::string character : characters(options.character)) {
            for (const std::string mutator : mutators(options.mutator)) {
                runs.add({.seed = seed,
                          .character = character,
                          .mutator = mutator,
                          .players = options.players,
                          .edition = options.edition == "phone" ? Edition::Phone : Edition::Desktop,
                          .firstFloor = firstFloor,
                          .lastFloor = lastFloor,
                          .seconds = options.seconds,
                          .frontEnd = options.frontEnd,
                          .chinese = options.chinese,
                          .window = options.window,
                          .pictures = options.pictures,
                          .language = options.language});
            }
        }
    }
    return runs;
}

/// Each run as the options have it played: alone, or online by a host and its clients.
List<OnlineRun> withPeers(const Options& options, const List<Run>& runs) {
    if (options.online > 0 && options.players > 1) {
        throw StartError("an online run has one player in each game: --players does not go with --online");
    }
    // Looking at the first run covers them all, because plan gives every run the same first floor.
    // The test for an empty list guards the access to runs[0].
    if (options.online > 0 && !runs.empty()) {
        requireLanStartFloor(runs[0].firstFloor);
    }
    List<OnlineRun> all;
    for (const Run& run : runs) {
        all.add({.run = run, .peers = options.online, .layouts = options.layouts, .wholeFloor = options.wholeFloor});
    }
    return all;
}

// The child writes its outcome as lines of "key value".

void writeOutcome(int report, const Outcome& outcome) {
    // The counts go ahead of the hash, because readOutcome takes the hash line as the sign that
    // they have arrived.
    std::string text = fmt::format("floors {}\nerrors {}\nhangs {}\ndeaths {}\nhash {:016x}\n", outcome.floors,
                                   outcome.errors, outcome.hangs, outcome.deaths, outcome.hash);
    for (const std::string& failure : outcome.failures) {
        std::string line = failure;
        // A failure has to stay on one line, since readOutcome splits the report at newlines and
        // would take the rest of the message for another key.
        std::ranges::replace(line, '\n', ' ');
        text += "fail " + line + "\n";
    }
    // A write to a pipe may take only part of the text, so each pass goes on from what has been
    // sent. After a failed write the rest is dropped.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = write(report, text.data() + done, text.size() - done);
        if (written <= 0) {
            break;
        }
        done += static_cast<std::size_t>(written);
    }
}

/// `complete` tells whether the report came to its end.
Outcome readOutcome(const std::string& text, bool& complete) {
    Outcome outcome;
    complete = false;
    for (const std::string& line : split(text, '\n')) {
        // Only the first space separates key and value, so a failure's text keeps its own spaces.
        // A line without a space is all key, and a key that matches nothing below is skipped.
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "floors") {
            outcome.floors = std::stoi(value);
        } else if (key == "errors") {
            outcome.errors = std::stoi(value);
        } else if (key == "hangs") {
            outcome.hangs = std::stoi(value);
        } else if (key == "deaths") {
            outcome.deaths = std::stoi(value);
        } else if (key == "hash") {
            // Read in base 16 to match the 16 hex digits that writeOutcome prints.
            outcome.hash = std::stoull(value, nullptr, 16);
            complete = true;
        } else if (key == "fail") {
            outcome.failures.add(value);
        } else if (key == "hang") {
            // Unlike "hangs", which sets the count, each "hang" line adds one and carries its
            // reason. The loop in soak appends such a line for a child that overruns its deadline.
            ++outcome.hangs;
            outcome.failures.add("hang: " + value);
        }
    }
    return outcome;
}

// A running child as the parent sees it: `report` is the read end of its pipe, open until finish
// closes it, and `run` is the index into the list of runs. `text` collects the report piece by
// piece, because a read may end in the middle of a line.
struct Child {
    pid_t pid = 0;
    int report = -1;
    int run = 0;
    std::string text;
    std::chrono::steady_clock::time_point deadline;
};

// Takes whatever the pipe holds at the moment and returns without waiting, which relies on launch
// having made the read end non-blocking. An empty pipe, its end and a read error all stop the loop
// alike.
void drain(Child& child) {
    char buffer[4096];
    while (true) {
        const ssize_t got = read(child.report, buffer, sizeof buffer);
        if (got <= 0) {
            return;
        }
        child.text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Forks a child that plays one run, reports and exits, while the parent gets back the record to
// watch it by. The clock for the deadline starts here, when the child does.
Child launch(const List<OnlineRun>& runs, int index) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        fail("cannot make a pipe for a run");
    }
    // The fork copies stdio buffers, so text still waiting in them would otherwise be printed by
    // parent and child both.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        fail("cannot start a run");
    }
    if (pid == 0) {
        close(pipeEnds[0]);
        const Outcome outcome =
            runs[index].peers > 0 ? playOnline(runs[index], pipeEnds[1]) : play(runs[index].run, pipeEnds[1]);
        writeOutcome(pipeEnds[1], outcome);
        close(pipeEnds[1]);
        // _exit skips the flushing of stdio as well as the exit handlers and static destructors
        // inherited from the parent, so the child's own output has to be flushed by hand.
        std::fflush(nullptr);
        _exit(0);
    }
    // The parent gives up its copy of the write end, as the pipe cannot come to its end while a
    // writer is still open.
    close(pipeEnds[1]);
    // Without this, drain would block on one quiet child and hold up the reading, reaping and
    // deadlines of the others.
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    const Run& run = runs[index].run;
    // The front end's screens, its last floor and its ending take about as long as a few floors more, and a window's
    // frames are drawn at its size.
    const int floors = run.lastFloor - run.firstFloor + 1 + (run.frontEnd ? kFrontEndFloors : 0);
    const int slack = run.window ? kWindowSlackPerFloor : kSlackPerFloor;
    // Floors 1-16 at 60 seconds without a window give 16 * (60 + 120) = 2880 seconds; coming in
    // through the front end makes it 19 floors and 3420 seconds.
    return {.pid = pid,
            .report = pipeEnds[0],
            .run = index,
            .deadline = std::chrono::steady_clock::now() + std::chrono::seconds(floors * (run.seconds + slack))};
}

/// What a finished child has to say, with how it ended.
Outcome finish(Child& child, int status) {
    // What the child wrote just before it ended is still in the pipe, so it is fetched before the
    // pipe is closed.
    drain(child);
    close(child.report);
    bool complete = false;
    Outcome outcome = readOutcome(child.text, complete);
    // A child stopped at its deadline died by SIGKILL, and going on would count the same run as a
    // crash too.
    if (outcome.hangs > 0) {
        return outcome;
    }
    // At most one error is added for the way a run ended, on top of those it reported itself. A
    // missing report counts only when neither a signal nor an exit code explains it.
    if (WIFSIGNALED(status)) {
        ++outcome.errors;
        outcome.failures.add(fmt::format("crash: signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status))));
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        ++outcome.errors;
        outcome.failures.add(fmt::format("exit code {}", WEXITSTATUS(status)));
    } else if (!complete) {
        ++outcome.errors;
        outcome.failures.add("the run ended without its report");
    }
    return outcome;
}

int soak(const Options& options) {
    const List<OnlineRun> runs = withPeers(options, plan(options));
    // Sized up front so that each result can be stored at its run's index, whichever child ends
    // first.
    std::vector<Outcome> outcomes(static_cast<std::size_t>(runs.size()));
    std::vector<Child> running;
    int next = 0;
    long peakKb = 0;
    while (next < runs.size() || !running.empty()) {
        // Tops the children up to the number of jobs; a place freed by a finished child is filled
        // on the next pass.
        while (std::ssize(running) < options.jobs && next < runs.size()) {
            running.push_back(launch(runs, next++));
        }
        // Emptied on every pass, because a child whose pipe is full would block in its write and
        // could look hung.
        for (Child& child : running) {
            drain(child);
        }
        rusage usage{};
        int status = 0;
        // Reaps one ended child at a time without waiting, and yields 0 while all are still
        // running. Its usage record supplies the memory peak.
        const pid_t ended = wait4(-1, &status, WNOHANG, &usage);
        if (ended > 0) {
            const auto child = std::ranges::find(running, ended, &Child::pid);
            if (child != running.end()) {
                // Keeps the largest peak of a single reaped child, not the sum of those running
                // side by side.
                peakKb = std::max(peakKb, usage.ru_maxrss);
                outcomes[static_cast<std::size_t>(child->run)] = finish(*child, status);
                running.erase(child);
            }
            // Goes straight round again, so that further ended children are reaped and new ones
            // started without the pause below.
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        for (Child& child : running) {
            if (now > child.deadline) {
                // Put into the child's own text so that finish reads it like a reported line and
                // counts a hang.
                child.text += "hang the run took longer than its time allows\n";
                kill(child.pid, SIGKILL);
                // The killed child stays in the list until wait4 reaps it on a later pass. Moving
                // its deadline out of reach keeps it from being marked as hung twice.
                child.deadline = std::chrono::steady_clock::time_point::max();
            }
        }
        // Keeps the parent from spinning while nothing has ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    Outcome total;
    // The start value and the multiplier below are those of 64-bit FNV-1a.
    std::uint64_t hash = 14695981039346656037ull;
    for (int index = 0; index < runs.size(); ++index) {
        const Outcome& outcome = outcomes[static_cast<std::size_t>(index)];
        total.floors += outcome.floors;
        total.errors += outcome.errors;
        total.hangs += outcome.hangs;
        // Feeds the run's hash in byte by byte, lowest first, so the result does not depend on the
        // machine's byte order. Failed runs are folded in as well, since the check for failures
        // comes after.
        for (int byte = 0; byte < 8; ++byte) {
            hash = (hash ^ ((outcome.hash >> (8 * byte)) & 0xff)) * 1099511628211ull;
        }
        if (outcome.errors == 0 && outcome.hangs == 0) {
            continue;
        }
        // Prints the command that plays this one run again, with its failures indented beneath.
        // Runs that went well print nothing.
        fmt::print("FAIL {}\n",
                   runs[index].peers > 0 ? repeatOnlineCommand(runs[index]) : repeatCommand(runs[index].run));
        for (const std::string& failure : outcome.failures) {
            fmt::print("  {}\n", failure);
        }
    }
    // The peak is rounded up to whole megabytes, so 1025 KB shows as 2.
    fmt::print("floors={} errors={} hangs={} peak_rss_mb={} hash={:016x}\n", total.floors, total.errors, total.hangs,
               (peakKb + 1023) / 1024, hash);
    return total.errors == 0 && total.hangs == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

}  // namespace gorvanth::soak

int main(int argc, char** argv) {
    using namespace gorvanth;
    // StartError has a handler of its own so that options that cannot be played end with code 2,
    // apart from EXIT_FAILURE, which stands for failed runs and other exceptions.
    try {
        return soak::soak(soak::parse(argc, argv));
    } catch (const StartError& error) {
        fmt::print(stderr, "gorvanth-soak: {}\n", error.what());
        return soak::kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gorvanth-soak: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
