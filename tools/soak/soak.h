// A long run of the real game without a window, played by scripted players, that looks for crashes, hangs and
// tripped guards. Each run is a child process of its own, so that a crash ends only that run.
#pragma once

#include <cstdint>
#include <string>

#include "app/start.h"
#include "engine/engine.h"

namespace gorvanth::soak {

/// One seed played by one party from its first floor to its last.
struct Run {
    int seed = 1;
    std::string character = "Hobo";
    /// Empty for none.
    std::string mutator;
    int players = 1;
    Edition edition = Edition::Desktop;
    int firstFloor = 1;
    int lastFloor = 16;
    /// Game time on each floor before the players are helped on to the next.
    int seconds = 60;
    /// Comes in through the front end as a new player does: from the title of a first start, through a custom
    /// character, to a won run's podium and credits and back to the home base.
    bool frontEnd = false;
    /// The Chinese edition's layout and texts.
    bool chinese = false;
    /// Shows the run in the game's own window, on the display that DISPLAY names, and reads the game's input from it
    /// besides the scripted players'.
    bool window = false;
    /// Where the run through the front end keeps a picture of each screen it passes; empty for none.
    std::string pictures;
    /// Through the front end, the language that the player picks in the tutorial's Settings > Language, as the game
    /// names it ("spanish"); empty keeps the first start's. It applies from the next scene on; the HUD and character
    /// select, built at the first level after the title, speak it once the run has been back to the title.
    std::string language;
};

struct Outcome {
    int floors = 0;
    int errors = 0;
    int hangs = 0;
    int deaths = 0;
    std::uint64_t hash = 0;
    /// One line each: what went wrong.
    List<std::string> failures;
};

/// Plays the run in this process. A stall of the frame loop ends the process itself, after writing a hang to `report`.
Outcome play(const Run& run, int report);

/// Plays the run that comes in through the front end, in this process, with the watch of `play`.
Outcome playFrontEnd(const Run& run, int report);

// What the runs share

/// A fresh data folder of the run's own, which it removes at its end.
std::string prepareFolder();
/// Ends the process when the frame loop stops moving, after saying so on `report`.
void watchFrames(int report);
/// One frame of the game, which the watch counts. With a window, its events are read first.
void countedFrame();
/// Opens the game's window for a run that asks for one. Throws when no window can be opened.
void openWindow(const Run& run);
/// Closes it again, after the engine has been reset.
void closeWindow();
/// Saves what the window shows, or what it would show without one, to `file`. Tells whether it could.
bool takePicture(const std::string& file);
/// The floor that a hang is reported on.
void watchFloor(int floor);
int currentFloor();
/// Runs frames, with nobody at the controls, until the condition holds. Tells whether it came in time.
bool waitFor(bool (*condition)());
/// Makes the players who are still up invincible, for the help on to another floor.
void outOfHarmsWay();
/// Over what the run leaves behind: the floor, the people, the things and the players' belongings.
std::uint64_t hashState();
/// With the address checks, whether the run left memory behind that nothing reaches any more.
bool leftMemoryBehind();

/// The command line that plays this run alone.
std::string repeatCommand(const Run& run);

/// Exit code of a run process that stalled.
inline constexpr int kHangExit = 3;

}  // namespace gorvanth::soak
