// The fixture that boots the real game without a window, the way the program does. Nothing in it is mocked.
#pragma once

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "engine/input/elements.h"
#include "support/engine_test.h"

namespace gorvanth {

class GameTest : public EngineTest {
protected:
    /// The arena is a square of bare floor, free for at least this many tiles on each side of its middle.
    static constexpr int kArenaRadius = 14;

    /// Runs until the level has faded in, and returns player 1. Without a seed it takes a fixed one.
    Ref<Agent> startGame(StartOptions options = {});
    /// The same on an empty walled floor, with player 1 in the middle.
    Ref<Agent> startInArena(std::string character = "Soldier", StartOptions options = {});
    /// The same on a hand-made level, as a campaign would hand it to the build.
    Ref<Agent> startOnLevel(Shared<LevelData> level, StartOptions options = {});
    /// Starts a game whose floor comes over the network, such as a guest's, waiting in real time for it to play.
    Ref<Agent> startOnline(StartOptions options, std::chrono::seconds limit = std::chrono::seconds(60));
    /// Opens the game as a plain start does, on its title, and runs until the title's menu has come up. The edition
    /// and the Chinese layout of the options count. Unless it is the first start, the data folder is a returning
    /// player's: the tutorial is done and the first-start pickers have been through.
    void startOnTitle(StartOptions options = {}, bool firstStart = false);
    /// Runs until the first floor since the start has faded in. Until then the black that covers the opening keeps
    /// the pointer and the fingers off the floor, the panels and the touch controls; later floors have no such wait.
    void waitForFadeIn();
    /// The same, and then until the banner that opens the floor has played out: while it plays, a press of attack,
    /// interact, cancel or the keyboard's ability skips it and goes no further.
    void waitForLevelStartBanner();
    /// Leaves the floor, and returns player 1 of the next one once that has faded in.
    Ref<Agent> goToNextFloor();
    /// Waits for the character select to open, and accepts for each local player the character it opened on.
    void acceptCharacterSelect();

    /// Logs the player in to the phone platform as the start-up does, and sets the cloud archives up. The fight
    /// rules stay those of a direct start: the platform's peace mode is left off.
    void logInToPlatform();

    /// After a floor is finished: waits for each local player's statistics panel and goes on from it as the players
    /// would, pressing continue on each and then taking the first trait offered for every level gained.
    void leaveStatsScreens();

    /// The centre of the tile so many tiles east and north of the arena's middle.
    static Vec2 at(float east, float north = 0);

    // Each lets a few frames pass, so that the new thing has set itself up.
    Ref<Agent> spawnAgent(std::string type, Vec2 position);
    Ref<ObjectReal> spawnObject(std::string type, Vec2 position, std::string direction = {});
    Ref<Item> spawnItem(std::string name, Vec2 position);

    /// Puts an item into the agent's inventory.
    static Shared<InvItem> give(Ref<Agent> agent, std::string itemName, int count = 1);
    /// Moves the agent there at once, with no teleport effects.
    static void place(Ref<Agent> agent, Vec2 position);
    /// Fills the slots that a new soldier leaves free with one each of twenty-two different items.
    static void fillInventory(Ref<Agent> agent);
    /// Leaves the agent with only that status effect, with `secondsLeft` of it to run.
    static void feelOnly(Ref<Agent> agent, std::string effect, int secondsLeft);
    /// The money that the agent carries.
    static int cash(Ref<Agent> agent);
    /// The agent walks up to the machine and uses it, as the interaction helper would let it.
    static void useNear(Ref<Agent> agent, Ref<ObjectReal> machine);
    /// The player presses the interact key at the object within its reach, and a second passes while the object's
    /// name and buttons open.
    void openInteraction(Ref<Agent> player, Ref<ObjectReal> object);
    /// The player walks up to the seller, talks and presses the first button, which opens the seller's wares.
    void openWares(Ref<Agent> player, Ref<Agent> seller);
    /// The line that the speaker says for that key: its own class's, else the common one.
    static std::string lineOf(Ref<Agent> speaker, std::string_view key);
    /// Sends the object back to its pool, as a streamed chunk that goes does, and hands it out again at that spot.
    static Ref<Node> handOutAgain(Ref<ObjectReal> object, Vec2 position);

    // Input through the devices, as the window feeds it. Keys are left to the tests, since a key's name clashes here.
    /// Moves the mouse onto that point of the world, as player 1's camera shows it.
    static void pointAt(Vec2 position);
    /// Keeps the mouse on that point of the world for so many frames, as a player follows a thing with it while the
    /// view leans toward the pointer. Pointed at once, a thing slides out from under a pointer that stands still.
    void keepPointingAt(Vec2 position, int frames);
    static void mouseButton(int button, bool down);
    /// A key pressed, let go `held` frames later, and `after` frames more played.
    void tapKey(engine::Key key, int held = 2, int after = 2);
    /// The same on a control of the pad with that id, which must have been plugged in.
    void tapPad(int padId, engine::PadControl control, int held = 2, int after = 2);
    /// Lays one finger on that point of the screen and lifts it a few frames later, then lets a second pass.
    void tap(Vec2 at);
    /// The middle of a screen element, in screen pixels, where a finger would aim at it.
    static Vec2 middleOf(const Ref<Node>& node);
    /// Where a screen element comes in the order of drawing, later in front: the place, in the screen's list of
    /// canvases, of the canvas that draws it, its own when it sorts apart, else the outermost one.
    static int screenDrawOrder(Ref<Node> element);
    /// The middle of the phone's on-screen control of that name.
    static Vec2 touchControl(std::string_view name);
    /// Starts in the arena as the options say, with player 1 on that controller, and opens the character editor on
    /// the first custom slot, which holds no character.
    CharacterCreation& openCharacterEditor(std::string controller = "Keyboard", StartOptions options = {});
    /// The name of the control that the menus' cursor is on; empty when it is on none.
    static std::string selected();
    /// Whether the character editor's outline, which pads and keys see, is shown on the control of the menus' cursor.
    static bool outlinedInEditor();

    /// Changes what the settings file holds and has the game read it back, as it does at start-up. The file lies in
    /// the test's own data folder.
    static void changeSettings(const std::function<void(SettingsSaveData&)>& change);
    /// Settings that the next start finds in the data folder, for what the game takes from them only as it starts.
    std::function<void(SettingsSaveData&)> startSettings;

    /// Starts the game as the options say, and returns at once, with its first frames still to come.
    void launch(StartOptions options);

private:
    Ref<Agent> waitForLevel();

    template <class T>
    Ref<T> settled(Ref<T> spawned, std::string_view name);
};

}  // namespace gorvanth
