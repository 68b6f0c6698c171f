// gorvanth-guest: the real game, headless, hosting or joining a game on this machine, with a scripted player at its
// controls. It takes the game's own options (--host-lan, --join-lan, --player-name, --character, --seed, --frames,
// --report, --data-dir, ...) and these of its own:
//   --play SEED    player 1 walks, fights, talks and uses things through the input devices, as in the soak
//   --idle         player 1 keeps its hands off the controls (the default)
//   --quit-after S leave the game S real seconds after the floor faded in, whatever --frames says
//   --quit-when F  leave the game a few frames after the file F exists, as a test says when it has seen enough
//   --leave-when F a few frames after the file F exists, leave for the main menu as the pause menu's Main Menu does,
//                  so that the host is told at once, and end once the link to the host has gone
//   --report-when F  write the report a few frames after the file F exists and play on, so that every game of a
//                  room can report while all are still in it; the file goes as the report is written, and each time
//                  it comes back the report is written anew (and again as the game ends)
//   --to-exit S    S real seconds after the first floor faded in, player 1 steps onto the exit elevator
//   --exit-when F  a few frames after the file F exists, player 1 steps onto the exit elevator
//   --shoot-when F a few frames after the file F exists, player 1 stands beside the nearest other player, faces it and
//                  fires the first gun that it carries at it until a bullet has hurt it
//   --choose-when F  player 1 leaves the character select open until the file F exists, then takes its character
//   --end-level-timer  a host's floor ends on a timer once its first player reached the exit
//   --join-room NAME  with --services and --settings, open the title and join that online room from the room list;
//                  on the phone edition (--edition phone, with --platform-user) once the platform login is through;
//                  one player, as in a LAN game, so --players above 1 is refused; --password gives a locked room's
//                  password
//   --unreliable-loss P  this game loses that share (0 to 1) of the unreliable packets that it sends, as a poor link
//                  or a peer too busy to take them in does
//   --give-effects A,B,...  a host, once its floor faded in, gives its own player the first of these status effects
//                  and the floor's people the others, one each in turn, for two minutes or for good as the effect
//                  has it; only then does it write its --port-file, so that a guest that waits for it joins after
//   --break-window  a host, once its floor faded in, breaks the first standing window that faces east or west as a
//                  hard hit does (on the open world, as soon as one stands in a chunk come into play), logs its tile,
//                  and only then writes its --port-file, so that a guest that waits for it joins after
//   --level-challenge NAME  the run also has this challenge, as a custom level's own challenges give it one that the
//                  challenge list does not offer (repeatable)
// Between floors it goes on from the statistics panel as soon as the panel lets it, and takes the first trait of a
// level gained; after a lost run it presses on from the death screen three seconds after its tally came up, and takes
// its character again. A join that comes back to the menus before its floor fades in ends it at once, with status 1.
// Ended by SIGINT or SIGTERM, it takes its leave as the game's own quit does, so that a host's guests are told that the
// host closed the game, and a guest's host that it left.
// It ends with the game's own line, frames=N errors=N, and writes its report with what every peer must agree on: the
// agents with their health, the health bars over them, the weapon in hand, their state and how they died, what each
// player carries, the floor's broken walls, spills and lakes, the missions, what the chat shows, every explosion that
// it saw start, with whether its fireball was drawn and its sound played, and the run's clocks. Tests of online play
// start several of these side by side.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <optional>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "agents/agent.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationships.h"
#include "app/closing.h"
#include "app/command_line.h"
#include "app/start.h"
#include "camera/particle_effect.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/net/transport.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/real_time_frames.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/web/http.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/minimap.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "menus/screens/end_stats.h"
#include "menus/screens/fader.h"
#include "menus/screens/stats_screen.h"
#include "menus/widgets/button_joy_selector.h"
#include "net/agents/agent_call_rules.h"
#include "net/lobby_client.h"
#include "net/network_client.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_report.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_agent.h"
#include "platform/deployment_settings.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_client_local.h"
#include "platform/services_link.h"
#include "progression/skill_points.h"
#include "progression/stats.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "save/archives_manage.h"
#include "soak/scripted_player.h"
#include "support/shot_beside.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"
#include "weapons/gun.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth::guest {

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr int kBadUsage = 2;
/// Frames that a floor may take to come up, at 60 a second of real time.
constexpr int kLongestLoad = 3600;
/// How often the guest looks for the file that tells it to leave, in frames.
constexpr int kFramesBetweenLooks = 6;
/// Frames played on after the file is found: what the peers sent before the test wrote it is in by the next frame,
/// but some of it only takes effect a frame or two later (a relationship waits a frame for its agents).
constexpr int kFramesToSettle = 6;
/// How often a guest logs how many frames it has played, so that whoever watches it can wait for a given amount of
/// play: on a busy machine the frames fall behind the clock.
constexpr int kFramesBetweenPlayedLines = 600;
constexpr int kGridTiles = TileInfo::kLevelSizeAxis * kTilesPerChunk;

volatile std::sig_atomic_t interrupted = 0;

struct GuestOptions {
    std::optional<std::uint32_t> playSeed;
    std::optional<float> quitAfter;
    std::string quitWhen;
    std::string leaveWhen;
    std::string exitWhen;
    std::string reportWhen;
    std::string shootWhen;
    std::string dieWhen;
    std::string dropWhen;
    std::string chooseWhen;
    std::optional<float> toExit;
    bool endLevelTimer = false;
    bool breakWindow = false;
    bool breakContainers = false;
    float unreliableLoss = 0;
    std::string joinRoom;
    List<std::string> giveEffects;
    std::vector<std::string> levelChallenges;
};

/// A file that a test writes when it wants something done: looked for every few frames, and due a few frames after it
/// has appeared.
struct FileCue {
    std::string path;
    /// The cue takes its file away as it falls due, and falls due again once the file is back.
    bool repeats = false;
    std::optional<int> settling;
    bool done = false;

    /// True on the frame on which the cue falls due: once, or for a cue that repeats, once for each file.
    bool due(int played) {
        if (path.empty() || done) {
            return false;
        }
        if (!settling) {
            if (played % kFramesBetweenLooks == 0 && fileExists(path)) {
                settling = kFramesToSettle;
            }
            return false;
        }
        if (--*settling > 0) {
            return false;
        }
        // Gone before the cue is acted on, so that whoever waits for what it does may put the file back at once.
        if (repeats) {
            removeFile(path);
            settling.reset();
        } else {
            done = true;
        }
        return true;
    }
};

/// A player on the title who looks for the room of that name in the list of rooms and joins it, then takes its
/// character at the character select. Each step waits on the one before, frame after frame.
struct RoomJoin {
    /// Frames that a phone guest waits on the title for its platform login, which proves to the room who it is.
    static constexpr int kLoginWait = 600;
    /// Frames that a phone guest waits on the title for the cloud archives to come up over it.
    static constexpr int kArchivesWait = 600;

    std::string name;
    std::string playerName;
    std::string character;
    /// The room's password as `--password` gives it; the prompt that a password room opens takes it as typed there.
    std::string password;
    Shared<engine::HttpExchange> listing;
    bool joined = false;
    bool returning = false;
    int waitedForLogin = 0;
    bool archivesClosed = false;
    int waitedForArchives = 0;

    void watch() {
        if (name.empty() || joined || !gc || !gc->menuGUI) {
            return;
        }
        // A player who has played before: the phone's first start would open the tutorial instead of the title.
        if (!returning && gc->didWaitForRealStart) {
            gc->sessionDataBig->finishedTutorial = true;
            gc->menuGUI->firstStartup = false;
            returning = true;
        }
        // The phone's title opens its cloud archives over itself, hiding its menu, once it is up; the player closes
        // them first.
        if (gc->phoneVersion && !archivesClosed && gc->menuGUI->titleScreen && ArchivesManage::isOpen()) {
            ArchivesManage::Instance()->closeSelector->UIButton()->onClick();
            archivesClosed = true;
            return;
        }
        if (!titleIsShowing()) {
            return;
        }
        if (gc->phoneVersion && !archivesClosed && ++waitedForArchives < kArchivesWait) {
            return;
        }
        if (gc->phoneVersion && QelvConfig::servicesSession.empty() && ++waitedForLogin < kLoginWait) {
            return;
        }
        if (!listing) {
            listing =
                engine::Http::send(lobby::request("GET", "/lobby/api/rooms?" + lobby::listQuery(0, 50, "", name)));
            return;
        }
        if (!listing->finished()) {
            return;
        }
        const std::optional<lobby::RoomPage> page = lobby::readRooms(listing->response.body);
        listing = {};
        for (const RelayRoom& room : page ? page->rooms : List<RelayRoom>()) {
            const List<std::string> fields = split(room.name, '^');
            std::uint64_t host = 0;
            if (fields.size() <= 5 || fields.first() != name || room.playerCount == 0 ||
                std::from_chars(fields[5].data(), fields[5].data() + fields[5].size(), host).ec != std::errc()) {
                continue;
            }
            logInfo("Joining the room {}", name);
            MenuGUI& menu = *gc->menuGUI;
            menu.SetClientPlayerName(playerName);
            menu.myRealPassword = password;
            menu.PressedJoinMatchUnet(room, "", fields[3], "", fields[2], host, false);
            gc->networkManagerUWP->start(chooseWhenAsked(character), "ChooseWhenAsked");
            joined = true;
            return;
        }
    }
};

/// The guest's own options, taken out of the arguments; the game's are left there, in their order. The usage lists
/// the guest's own options and sends to the game's help for the rest; asked for help, it is the answer.
GuestOptions takeOwnOptions(List<std::string>& arguments, std::string& usage, bool& askedForHelp) {
    GuestOptions own;
    std::uint32_t playSeed = 0;
    bool idle = false;
    int quitAfter = 0;
    int toExit = 0;
    CLI::App app(
        "The real game, headless, hosting or joining a LAN game on this machine or joining an online room, with a "
        "scripted player at its controls. It ends with the game's line frames=N errors=N and writes with --report what "
        "every peer must agree on.",
        "gorvanth-guest");
    app.allow_extras();
    app.footer(
        "It takes the game's own options too (gorvanth --help lists them): --host-lan, --join-lan, --player-name, "
        "--character, --seed, --frames (here counted from the fade-in, a guest's too), --report, --data-dir and the "
        "rest. It always runs headless. It exits with status 0 only when its floor faded in and no error was caught; a "
        "join that comes back to the menus before that (refused for its password, a ban or a full game, or never "
        "answered) ends it at once with status 1, and --log-level info tells why.");
    CLI::Option* play = app.add_option("--play", playSeed,
                                       "Player 1 walks, fights, talks and uses things through the input devices, "
                                       "as in the soak, with this seed")
                            ->option_text("SEED");
    app.add_flag("--idle", idle, "Player 1 keeps its hands off the controls (the default; it wins over --play)");
    CLI::Option* after = app.add_option("--quit-after", quitAfter,
                                        "Leave the game S real seconds after the floor faded in, whatever "
                                        "--frames says")
                             ->check(CLI::Range(0, std::numeric_limits<int>::max()))
                             ->option_text("S");
    app.add_option("--quit-when", own.quitWhen, "Leave the game a few frames after the file F exists")
        ->option_text("F");
    app.add_option("--leave-when", own.leaveWhen,
                   "A few frames after the file F exists, leave for the main menu as the pause menu's Main Menu does, "
                   "and end once the link to the host has gone")
        ->option_text("F");
    app.add_option("--report-when", own.reportWhen,
                   "Write the report a few frames after the file F exists and play on; the file goes, and each time "
                   "it comes back the report is written anew (and again at the end)")
        ->option_text("F");
    CLI::Option* exit = app.add_option("--to-exit", toExit,
                                       "S real seconds after the first floor faded in, player 1 steps onto the "
                                       "exit elevator")
                            ->check(CLI::Range(0, std::numeric_limits<int>::max()))
                            ->option_text("S");
    app.add_option("--exit-when", own.exitWhen,
                   "A few frames after the file F exists, player 1 steps onto the exit elevator")
        ->option_text("F");
    app.add_option("--shoot-when", own.shootWhen,
                   "A few frames after the file F exists, player 1 stands beside the nearest other player, faces it "
                   "and fires the first gun that it carries at it until a bullet has hurt it")
        ->option_text("F");
    app.add_option("--die-when", own.dieWhen, "A few frames after the file F exists, player 1 dies where it stands")
        ->option_text("F");
    app.add_option("--drop-when", own.dropWhen,
                   "A few frames after the file F exists, player 1 drops the first thing it carries that it may drop, "
                   "as its inventory screen's drop does")
        ->option_text("F");
    app.add_option("--choose-when", own.chooseWhen,
                   "Player 1 leaves the character select open until the file F exists, then takes its character")
        ->option_text("F");
    app.add_flag("--end-level-timer", own.endLevelTimer,
                 "A host's floor ends on a timer once its first player reached the exit");
    app.add_flag("--break-window", own.breakWindow,
                 "A host, once its floor faded in, breaks its first standing window that faces east or west, and only "
                 "then writes its --port-file");
    app.add_flag("--break-containers", own.breakContainers,
                 "A host, once its floor faded in, wrecks its first standing container of each kind that holds "
                 "something, and only then writes its --port-file");
    app.add_option("--unreliable-loss", own.unreliableLoss,
                   "This game loses that share of the unreliable packets that it sends, as a poor link does")
        ->check(CLI::Range(0.0F, 1.0F))
        ->option_text("0-1");
    app.add_option("--level-challenge", own.levelChallenges,
                   "The run also has this challenge, as a custom level's own challenges give it one that the challenge "
                   "list does not offer")
        ->option_text("NAME");
    std::string giveEffects;
    app.add_option("--give-effects", giveEffects,
                   "A host, once its floor faded in, gives its own player the first of these status effects and the "
                   "floor's people the others, one each, for two minutes or for good as the effect has it, and only "
                   "then writes its --port-file; a name that no effect bears is refused")
        ->option_text("A,B,...");
    app.add_option(
           "--join-room", own.joinRoom,
           "Open the title and join the online room of that name from the list of rooms, as a player who "
           "picks it there does (with --services and --settings; on the phone edition, once the login of "
           "--platform-user is through; one player, so not with --players above 1; --password gives a locked room's "
           "password)")
        ->option_text("NAME");
    usage = app.help();
    // The parser takes its arguments from the back.
    List<std::string> reversed = arguments;
    reversed.reverse();
    try {
        app.parse(reversed.items());
    } catch (const CLI::CallForHelp&) {
        askedForHelp = true;
        return own;
    } catch (const CLI::ParseError& error) {
        throw StartError(error.what());
    }
    if (*play && !idle) {
        own.playSeed = playSeed;
    }
    if (*after) {
        own.quitAfter = static_cast<float>(quitAfter);
    }
    if (*exit) {
        own.toExit = static_cast<float>(toExit);
    }
    for (const std::string& name : split(giveEffects, ',')) {
        if (!name.empty()) {
            own.giveEffects.add(name);
        }
    }
    arguments = List<std::string>(app.remaining());
    return own;
}

/// Damage that breaks a window outright, glass and wall.
constexpr int kWindowBreakingHit = 40;

/// How long the effects given by --give-effects last, in seconds, unless they last for good.
constexpr int kGivenEffectSeconds = 120;

/// The host's own player takes the first effect, and each of the floor's people who have none yet one of the others.
void giveEffects(const List<std::string>& names) {
    if (names.empty() || !gc->playerAgent) {
        return;
    }
    List<Ref<Agent>> takers{gc->playerAgent};
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->isPlayer == 0 && agent->objectNetID != 0 && !agent->dead() && !agent->objectAgent &&
            !agent->oma->hidden() && agent->node()->activeInHierarchy() &&
            agent->statusEffects->StatusEffectList.empty()) {
            takers.add(agent);
        }
    }
    for (int i = 0; i < names.size() && i < takers.size(); ++i) {
        StatusEffects& effects = *takers[i]->statusEffects;
        const int time = effects.GetStatusEffectTime(names[i]) == kNoTimeLimit ? -1 : kGivenEffectSeconds;
        effects.AddStatusEffect(names[i], {.showText = false, .specificTime = time});
        logInfo("Gave {} to {} #{}", names[i], takers[i]->agentName(), takers[i]->objectNetID);
    }
}

/// How many frames after the fade-in a host looks for a side window to break.
constexpr int kWindowSearchFrames = 900;
/// On the open world, how long the host's player stands in each cell while it looks, in frames.
constexpr int kFramesInEachCell = 45;

/// Breaks the floor's first standing window that faces east or west with a hit too hard for its pane, and logs the
/// tile that it stood in and its place: "Broke the window of tile X,Y at PX,PY", the tile counted in its chunk on the
/// open world. False when none stands.
bool breakSideWindow() {
    for (const Ref<Window> window : gc->windowList) {
        if (window && window->node()->activeInHierarchy() && !window->destroyed() &&
            oneOf(window->direction(), {"E", "W"})) {
            const Vec2 place = window->node()->position().xy();
            const Shared<TileData> tile = gc->tileInfo->GetTileData(place);
            window->DamagedObject({}, kWindowBreakingHit);
            logInfo("Broke the window of tile {},{} at {},{}", tile->posX, tile->posY, place.x, place.y);
            return true;
        }
    }
    return false;
}

/// Wrecks the floor's first standing container of each kind that holds something, as a hit too hard for it would, and
/// logs how many: "Broke N containers". Some kinds spill what they held, others keep it in the wreck.
void breakContainers() {
    List<std::string> kinds;
    for (const Ref<ObjectReal> object : List(gc->objectRealList)) {
        if (!object || object->destroyed() || object->objectNetID == 0 || !object->objectInvDatabase ||
            object->objectInvDatabase->isEmpty() || !object->node()->activeInHierarchy() ||
            kinds.contains(object->objectName())) {
            continue;
        }
        kinds.add(object->objectName());
        object->DestroyMe(Ref<PlayfieldObject>());
    }
    logInfo("Broke {} containers", kinds.size());
}

/// The open world's windows stand only in the chunks that have come into play around the players, and its start has
/// none: while a host looks for a side window there, its player goes from cell to cell around the start, ring by
/// ring, and passes by the borders and the cells whose elevators would end the floor.
struct WindowHunt {
    int frames = 0;
    int cell = 0;

    void watch() {
        if (!gc->streamingWorld || frames++ % kFramesInEachCell != 0) {
            return;
        }
        const StreamingWorld& world = *gc->streamingWorldController;
        int index = 0;
        for (int ring = 1; ring <= 3; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx) {
                for (int dy = -ring; dy <= ring; ++dy) {
                    const Vec2i at{world.startCell.x + dx, world.startCell.y + dy};
                    const WorldChunk& chunk = *world.worldChunks(at.x, at.y);
                    if (std::max(std::abs(dx), std::abs(dy)) != ring || chunk.chunkName == "BorderWall" ||
                        oneOf(chunk.chunkShape, {10, 11, 21}) || index++ != cell) {
                        continue;
                    }
                    const Vec3 centre(StreamingWorld::WorldCellCentre(at), gc->playerAgent->node()->position().z);
                    gc->playerAgent->node()->setPosition(centre);
                    gc->playerAgent->curPosition = centre.xy();
                    ++cell;
                    return;
                }
            }
        }
    }
};

/// How long a joining guest waited for its floor: from the server's acceptance of its identity to the loader's step
/// that takes the floor's state over (SetupMore2), and to the fade-in.
struct JoinClock {
    std::optional<Clock::time_point> verified;
    std::optional<float> toSetup;
    std::optional<float> toFadeIn;
    int listener = addLogListener([this](LogLevel, std::string_view text) {
        if (!verified && NetworkClient::active && gc && gc->networkManagerB && gc->networkManagerB->clientVerified) {
            verified = Clock::now();
        }
        if (verified && !toSetup && contains(text, "SETUPMORE2")) {
            toSetup = since(*verified);
        }
    });

    ~JoinClock() { removeLogListener(listener); }

    static float since(Clock::time_point start) { return std::chrono::duration<float>(Clock::now() - start).count(); }

    /// Asked after each frame.
    void watch() {
        if (!NetworkClient::active || toFadeIn || !gc || !gc->networkManagerB) {
            return;
        }
        if (!verified && gc->networkManagerB->clientVerified) {
            verified = Clock::now();
        }
        if (verified && levelIsPlayable()) {
            toFadeIn = since(*verified);
        }
    }
};

/// How often this peer's screen played the split fade that a blinding gadget or a memory eraser brings, and how often
/// its statistics panel came up.
struct ScreenWatch {
    int splitFades = 0;
    int statsScreens = 0;
    bool wasSplit = false;
    bool statsWereOpen = false;
    float lastTime = 0;

    /// Asked after each frame: a new play is the state coming on, or starting over.
    void watch() {
        const Ref<Fader> fader = gc && gc->mainGUI ? gc->mainGUI->faderReal : Ref<Fader>();
        const Ref<Animator> animator = fader ? fader->node()->get<Animator>() : Ref<Animator>();
        const bool split = animator && animator->isInState("FadeSplit");
        const float time = split ? animator->normalizedTime() : 0;
        if (split && (!wasSplit || time < lastTime)) {
            ++splitFades;
        }
        wasSplit = split;
        lastTime = time;
        const bool statsOpen = gc && gc->mainGUI && gc->mainGUI->openedStatsScreen;
        if (statsOpen && !statsWereOpen) {
            ++statsScreens;
            logInfo("The statistics panel comes up");
        }
        statsWereOpen = statsOpen;
    }
};

/// Every explosion that started on this peer, by its id: its type and place, whether its fireball was drawn (some
/// of its particles alive at its place) and whether its sound played, as a player would see and hear it.
struct ExplosionWatch {
    struct Seen {
        int id = -1;
        std::string type;
        Vec2 position;
        bool fireball = false;
        bool sound = false;
    };
    List<Seen> seen;

    static bool fireballAt(Vec2 position) {
        for (const Ref<ParticleEffect> effect : gc->particleEffectsList) {
            if (!effect || !effect->node()->activeInHierarchy() ||
                distance(effect->node()->position(), position) > 0.1F) {
                continue;
            }
            for (const Ref<ParticleSystem> layer : effect->node()->getAllInChildren<ParticleSystem>()) {
                if (layer->particleCount() > 0) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Asked after each frame.
    void watch() {
        if (!gc) {
            return;
        }
        for (const Ref<Explosion> explosion : gc->explosionList) {
            if (!explosion || explosion->explosionNetID == -1) {
                continue;
            }
            int index = 0;
            while (index < seen.size() && seen[index].id != explosion->explosionNetID) {
                ++index;
            }
            if (index == seen.size()) {
                seen.add({.id = explosion->explosionNetID,
                          .type = explosion->explosionType,
                          .position = explosion->tr->position().xy()});
            }
            Seen& one = seen[index];
            one.fireball = one.fireball || fireballAt(one.position);
            one.sound = one.sound || explosion->playedSound;
        }
    }

    Json report() const {
        Json list = Json::array();
        for (const Seen& one : seen) {
            list.push_back({{"id", one.id},
                            {"type", one.type},
                            {"x", one.position.x},
                            {"y", one.position.y},
                            {"fireball", one.fireball},
                            {"sound", one.sound}});
        }
        return list;
    }
};

/// Player 1 stands on the exit elevator and asks it to go up, as walking onto it does.
void stepOntoExit() {
    if (!gc->exitPoint || !gc->playerAgent) {
        return;
    }
    const Vec3 exit = gc->exitPoint->node()->position();
    gc->playerAgent->node()->setPosition(exit);
    gc->playerAgent->curPosition = exit.xy();
    gc->exitPoint->TryToExit(gc->playerAgent);
}

/// Player 1 drops the first thing in its bags that it may drop, as the inventory screen's drop does.
void dropFirstThing() {
    const Ref<Agent> player = gc->playerAgent;
    if (!player || !player->inventory || player->dead()) {
        return;
    }
    for (const Shared<InvItem> item : player->inventory->InvItemList) {
        if (item && !item->IsEmpty() && !item->CantDrop(player)) {
            logInfo("Player 1 drops {}", item->invItemName);
            player->inventory->DropItem(item);
            return;
        }
    }
}

/// Player 1 turns on the nearest other player: it stands beside it, faces it and fires the first gun that it carries,
/// as a player who shoots a friend does. A shot may miss (the gun's cooldown, a step of the target's), so it shoots
/// every few frames until the target's health has come down, or the tries run out.
struct ShotAtPlayer {
    static constexpr int kTries = 60;
    static constexpr int kFramesBetweenTries = 10;

    int triesLeft = 0;
    int wait = 0;
    Ref<Agent> target;
    float healthBefore = 0;
    int shots = 0;

    void start() {
        triesLeft = kTries;
        target = nearestOtherPlayer(gc ? gc->playerAgent : Ref<Agent>());
        healthBefore = target ? target->health : 0;
        shots = 0;
    }

    void watch() {
        if (triesLeft <= 0 || --wait > 0) {
            return;
        }
        wait = kFramesBetweenTries;
        --triesLeft;
        const Ref<Agent> self = gc ? gc->playerAgent : Ref<Agent>();
        const Shared<InvItem> gun = self ? firstGun(self) : Shared<InvItem>();
        if (!target || !gun) {
            return;
        }
        if (target->health < healthBefore) {
            logInfo("Hit player {} with shot {}: health {} to {}", target->playerColor(), shots, healthBefore,
                    target->health);
            triesLeft = 0;
            return;
        }
        if (self->inventory->equippedWeapon != gun) {
            self->inventory->EquipWeapon(gun, false);
            return;
        }
        // The player moves first and shoots on a later try, once its body and gun stand where it was put.
        if (std::abs(distance(self->tr->position().xy(), target->tr->position().xy()) - kShotApart) > kShotApart / 4) {
            standBesideToShoot(self, target);
            return;
        }
        if (!standBesideToShoot(self, target)) {
            return;
        }
        const int before = bulletsOf(self);
        self->weaponCooldown = 0;
        self->gun->CheckAttack(false);
        if (bulletsOf(self) > before) {
            ++shots;
            logInfo("Shot at player {}", target->playerColor());
        }
    }

    static Ref<Agent> nearestOtherPlayer(const Ref<Agent>& self) {
        Ref<Agent> nearest;
        float best = std::numeric_limits<float>::max();
        for (const Ref<Agent> agent : self ? gc->agentList : List<Ref<Agent>>()) {
            if (!agent || agent == self || agent->isPlayer == 0 || agent->dead() || agent->ghost) {
                continue;
            }
            const float away = distance(agent->tr->position().xy(), self->tr->position().xy());
            if (away < best) {
                best = away;
                nearest = agent;
            }
        }
        return nearest;
    }

    static Shared<InvItem> firstGun(const Ref<Agent>& self) {
        for (const Shared<InvItem>& item : self->inventory->InvItemList) {
            if (item && item->itemType == "WeaponProjectile" && item->invItemCount > 0) {
                return item;
            }
        }
        return {};
    }
};

/// Once the tally of a lost run has come up, player 1 reads it for three seconds and presses on with the continue key,
/// as a player would: to the character select when no continue is left, where its character is taken again, or on with
/// a continue, for which a guest waits on its host. The key is let go in the next frame.
struct DeathScreenPress {
    int shownFor = 0;
    bool held = false;

    void watch() {
        if (held) {
            engine::Input::post(engine::KeyEvent{.key = kContinueKey, .down = false});
            held = false;
            return;
        }
        shownFor = tallyUp() ? shownFor + 1 : 0;
        if (shownFor < kFramesToRead) {
            return;
        }
        shownFor = 0;
        logInfo("Player 1 presses on from the death screen");
        engine::Input::post(engine::KeyEvent{.key = kContinueKey, .down = true});
        held = true;
    }

    static bool tallyUp() {
        const Ref<MainGUI> gui = gc ? gc->mainGUI : Ref<MainGUI>();
        const Ref<Agent> self = gc ? gc->playerAgent : Ref<Agent>();
        return gui && self && self->dead() && !self->fakeDead && gui->questNotification &&
               gui->questNotification->deathAnimationComplete && !gui->openedCharacterSelect &&
               !gc->loadLevel->restartingGame && !(gc->menuGUI && gc->menuGUI->onMenu);
    }

    static constexpr engine::Key kContinueKey = engine::Key::Return;
    static constexpr int kFramesToRead = 180;
};

/// Goes on from player 1's statistics panel once it may be left.
void leaveStatsPanel() {
    const Ref<MainGUI> gui = gc ? gc->mainGUI : Ref<MainGUI>();
    if (gui && gui->openedStatsScreen && gui->statsScreenScript && gc->finishedLevel) {
        gui->statsScreenScript->Continue();
    }
}

/// Takes the first trait of the list that a level gained on a finished floor opens, a second after it came up, as
/// the floor goes on only once each player has chosen.
struct TraitChoice {
    int shownFor = 0;

    void watch() {
        const Ref<Agent> self = gc ? gc->playerAgent : Ref<Agent>();
        ScrollingMenu* menu = nullptr;
        if (self && gc->finishedLevel && self->skillPoints->levelsGained >= 1) {
            MainGUI& gui = *self->mainGUI;
            menu = gui.openedScrollingMenuPersonal    ? &*gui.scrollingMenuPersonalScript
                   : gc->mainGUI->openedScrollingMenu ? &*gc->mainGUI->scrollingMenuScript
                                                      : nullptr;
        }
        shownFor = menu ? shownFor + 1 : 0;
        if (!menu || shownFor < kFramesToChoose) {
            return;
        }
        shownFor = 0;
        const Ref<ListCell> first = menu->scrollerController->myScroller->cellAt(0);
        if (const Ref<ButtonHelper> button = first ? first.as<ButtonHelper>() : Ref<ButtonHelper>()) {
            button->button->onSubmit();
        }
    }

    static constexpr int kFramesToChoose = 60;
};

/// Whether the agent's body is drawn: its object is out, it is not invisible and its body's picture is on.
bool drawn(const Agent& agent) {
    const Ref<SpriteRenderer> body = agent.agentHitboxScript ? agent.agentHitboxScript->body : Ref<SpriteRenderer>();
    return agent.node()->activeInHierarchy() && !agent.invisible && body && body->enabled() &&
           body->node()->activeInHierarchy();
}

/// The player's marker on this peer's small map: whether it shows, and where it stands on the map.
Json marker(const Agent& agent) {
    const Ref<Minimap> map = gc->minimap;
    if (!map) {
        return nullptr;
    }
    for (int index = 0; index < map->playerAgents.size() && index < map->playerMarkerImages.size(); ++index) {
        const Ref<Image> picture = map->playerMarkerImages[index];
        if (map->playerAgents[index].get() == &agent && picture) {
            const Vec2 at = picture->rectNode()->anchoredPosition();
            return {{"shown", picture->node()->activeInHierarchy()}, {"at", {at.x, at.y}}};
        }
    }
    return nullptr;
}

/// What a player carries as this peer holds it: each filled slot's name, count and network id.
Json carried(const Agent& agent) {
    Json list = Json::array();
    if (agent.isPlayer == 0 || !agent.inventory) {
        return list;
    }
    for (const Shared<InvItem> item : agent.inventory->InvItemList) {
        if (item && !item->IsEmpty()) {
            list.push_back({{"name", item->invItemName}, {"count", item->invItemCount}, {"id", item->itemNetID}});
        }
    }
    return list;
}

/// How many of the floor's health bars stand for the agent.
int healthBars(const Agent& agent) {
    int bars = 0;
    if (gc->agentHealthBarNest) {
        for (const Ref<Node> child : gc->agentHealthBarNest->children()) {
            const Ref<AgentHealthBar> bar = child->get<AgentHealthBar>();
            bars += bar && bar->agent.get() == &agent && child->activeInHierarchy();
        }
    }
    return bars;
}

Json agentState(const Agent& agent) {
    Json effects = Json::array();
    Json traits = Json::array();
    if (agent.statusEffects) {
        for (const Shared<StatusEffect> effect : agent.statusEffects->StatusEffectList) {
            if (effect) {
                effects.push_back(effect->statusEffectName);
            }
        }
        for (const Shared<Trait> trait : agent.statusEffects->TraitList) {
            if (trait) {
                traits.push_back(trait->traitName);
            }
        }
    }
    const Vec3 position = agent.node()->position();
    const Shared<InvItem> held = agent.inventory ? agent.inventory->equippedWeapon : Shared<InvItem>();
    const std::string weapon = held ? held->invItemName : std::string();
    return {{"netId", agent.objectNetID},
            {"name", agent.agentName()},
            {"superSpecial", agent.oma && agent.oma->superSpecialAbility()},
            {"object", agent.node()->name},
            {"isPlayer", agent.isPlayer},
            {"localPlayer", agent.localPlayer},
            {"color", agent.playerColor()},
            {"health", agent.health},
            {"healthMax", agent.healthMax},
            {"weapon", weapon},
            {"dead", agent.dead()},
            {"deathMethod", agent.deathMethod},
            {"knockedOut", agent.KnockedOut()},
            {"ghost", agent.ghost},
            {"disappeared", agent.disappeared()},
            {"layer", agent.node()->layer()},
            {"active", agent.node()->activeInHierarchy()},
            {"position", {position.x, position.y}},
            {"drawn", drawn(agent)},
            {"healthBars", healthBars(agent)},
            {"marker", agent.playerColor() != 0 ? marker(agent) : Json()},
            {"biting", agent.bitingAgent ? agent.bitingAgent->objectNetID : 0},
            {"relToMe", agent.relationships && gc->playerAgent && gc->playerAgent.get() != &agent
                            ? agent.relationships->GetRel(gc->playerAgent)
                            : std::string()},
            {"relPlayer", agent.oma
                              ? Json::array({agent.oma->relPlayer2(), agent.oma->relPlayer3(), agent.oma->relPlayer4()})
                              : Json::array()},
            {"effects", effects},
            {"traits", traits},
            {"inventory", carried(agent)}};
}

Json agents() {
    Json list = Json::array();
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent) {
            list.push_back(agentState(*agent));
        }
    }
    return list;
}

/// The tiles whose wall is gone, those beside a broken side window, the spills and the poisoned lakes, as every peer
/// of the floor must see them.
Json floorChanges() {
    Json broken = Json::array();
    Json brokenWindows = Json::array();
    int oil = 0;
    int water = 0;
    int poisoned = 0;
    if (gc->tileInfo && gc->tileInfo->tileArray) {
        for (int x = 0; x < kGridTiles; ++x) {
            for (int y = 0; y < kGridTiles; ++y) {
                const Shared<TileData> tile = gc->tileInfo->GetTileDataInt(x, y);
                if (!tile) {
                    continue;
                }
                if (tile->destroyedWall) {
                    broken.push_back({x, y});
                }
                if (tile->destroyedWindow) {
                    brokenWindows.push_back({x, y});
                }
                oil += tile->spillOil;
                water += tile->spillWater;
                poisoned += !tile->poisonWaterType.empty();
            }
        }
    }
    return {{"brokenWalls", broken},
            {"brokenWindowTiles", brokenWindows},
            {"oilTiles", oil},
            {"waterTiles", water},
            {"poisonedWaterTiles", poisoned}};
}

/// The floor's things, each with the picture it shows: doors with whether they stand open or locked, chests with what
/// they hold, the rest as they are.
Json objects() {
    Json list = Json::array();
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (!object) {
            continue;
        }
        Json entry = {{"netId", object->objectNetID},
                      {"name", object->objectName()},
                      {"destroyed", object->destroyed()},
                      {"sprite", object->spr ? object->spr->spriteName() : std::string()}};
        if (const Ref<Door> door = object.as<Door>()) {
            entry["open"] = door->open();
            entry["locked"] = door->locked();
        }
        if (object->objectInvDatabase) {
            int held = 0;
            for (const Shared<InvItem> item : object->objectInvDatabase->InvItemList) {
                held += item && !item->IsEmpty();
            }
            entry["holds"] = held;
        }
        list.push_back(entry);
    }
    return list;
}

/// Every container of the floor, wrecks among them, with the names of what it holds in slot order.
Json containers() {
    Json list = Json::array();
    for (const Ref<ObjectReal> object : gc->objectRealListWithDestroyed) {
        if (!object || !object->objectInvDatabase || object->objectNetID == 0) {
            continue;
        }
        Json held = Json::array();
        for (const Shared<InvItem> item : object->objectInvDatabase->InvItemList) {
            if (item && !item->IsEmpty()) {
                held.push_back(item->invItemName);
            }
        }
        list.push_back({{"netId", object->objectNetID},
                        {"name", object->objectName()},
                        {"destroyed", object->destroyed()},
                        {"contents", held}});
    }
    return list;
}

/// What lies on the floor.
Json items() {
    Json list = Json::array();
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->invItem && item->node()->activeInHierarchy()) {
            list.push_back({{"netId", item->objectNetID},
                            {"name", item->invItem->invItemName},
                            {"count", item->invItem->invItemCount},
                            {"dontStealFromGround", item->dontStealFromGround}});
        }
    }
    return list;
}

Json missions() {
    Json list = Json::array();
    if (gc->quests) {
        for (const Shared<Quest> quest : gc->quests->unchangingQuestList) {
            if (quest) {
                list.push_back({{"type", quest->questType}, {"status", quest->questStatus}});
            }
        }
    }
    return list;
}

/// The clocks of the run as this peer shows them: the floor's and the run's on the timer, and the local player's
/// floor and run times on its statistics panel, in seconds.
Json clocks() {
    if (!gc->stats || !gc->sessionData || !gc->timer) {
        return nullptr;
    }
    const int n = gc->playerAgent ? gc->playerAgent->isPlayer : 0;
    const float ownFloor = n >= 0 && n < gc->stats->timeTaken.size() ? gc->stats->timeTaken[n] : 0;
    const Shared<EndStats> ownRun =
        n >= 0 && n < gc->sessionData->endStats.size() ? gc->sessionData->endStats[n] : Shared<EndStats>();
    return {{"floor", gc->timer->timeTakenLevel},
            {"run", gc->stats->timeTakenTotal + gc->sessionData->timeTakenTotal},
            {"playerFloor", ownFloor},
            {"playerRun", ownFloor + (ownRun ? ownRun->timeTaken : 0)}};
}

/// Whether the main fader still covers the screen: its canvas draws, or its animator runs.
bool faderOn() {
    const Ref<Node> fader = gc && gc->mainGUI && gc->mainGUI->faderReal ? gc->mainGUI->faderReal->node() : Ref<Node>();
    if (!fader) {
        return false;
    }
    const Ref<Canvas> canvas = fader->get<Canvas>();
    const Ref<Animator> animator = fader->get<Animator>();
    return (canvas && canvas->enabled()) || (animator && animator->enabled());
}

std::string report(const JoinClock& join, const ScreenWatch& fades, const ExplosionWatch& blasts, int played,
                   bool fadedIn) {
    Json whole = Json::parse(networkReport());
    Json own = {{"played", played},
                {"fadedIn", fadedIn},
                {"joinSeconds", join.toSetup ? Json(*join.toSetup) : Json()},
                {"joinToFadeInSeconds", join.toFadeIn ? Json(*join.toFadeIn) : Json()},
                {"floor", gc && gc->sessionDataBig ? gc->sessionDataBig->curLevel : -1},
                {"splitFades", fades.splitFades},
                {"statsScreens", fades.statsScreens},
                {"faderOn", faderOn()}};
    if (gc) {
        own["agents"] = agents();
        own["floorChanges"] = floorChanges();
        own["missions"] = missions();
        own["objects"] = objects();
        own["containers"] = containers();
        own["items"] = items();
        own["explosions"] = blasts.report();
        own["clocks"] = clocks();
    }
    whole["guest"] = own;
    return whole.dump(1);
}

int run(List<std::string> arguments) {
    std::string usage;
    bool askedForHelp = false;
    const GuestOptions own = takeOwnOptions(arguments, usage, askedForHelp);
    if (askedForHelp) {
        fmt::print("{}", usage);
        return EXIT_SUCCESS;
    }
    arguments.add("--headless");
    const CommandLine line = [&] {
        try {
            return parseCommandLine(arguments);
        } catch (const UnknownOptionError& error) {
            // Neither the guest nor the game takes it: the guest says so with its own usage.
            throw StartError(fmt::format("unknown option \"{}\"\n{}", error.option(), usage));
        }
    }();
    if (!line.reply.empty()) {
        fmt::print("{}", line.reply);
        return EXIT_SUCCESS;
    }
    // As in a LAN game, each machine in an online room plays one player.
    if (!own.joinRoom.empty() && line.start.players > 1) {
        throw StartError(
            fmt::format("an online room has one player on each machine, not {} (--players)", line.start.players));
    }
    if (!line.dataFolder.empty()) {
        setDataFolder(line.dataFolder);
    }
    setLogLevel(line.logLevel == "info" ? LogLevel::Info : LogLevel::Off);
    openLogFile(dataFolder() + "/gorvanth.log", dataFolder() + "/gorvanth-last.log");
    setBackgroundInStep(true);
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { interrupted = 1; });
    }
    struct Shutdown {
        ~Shutdown() { resetEngine(); }
    } const shutdown;

    if (own.unreliableLoss > 0) {
        setTransportFaults({.unreliableLoss = own.unreliableLoss});
    }
    ServicesLink::useAddress(line.servicesUrl);
    QNSDKClientLocal::platformUser = line.platformUser;
    if (!line.settingsFile.empty()) {
        DeploymentSettings::useFile(line.settingsFile);
    }
    if (!own.chooseWhen.empty()) {
        holdCharacterChoiceWhile([path = own.chooseWhen] { return !fileExists(path); });
    }
    RoomJoin room{.name = own.joinRoom,
                  .playerName = line.start.playerName.value_or("Player"),
                  .character = line.start.character,
                  .password = line.start.password};
    if (room.name.empty()) {
        launchGame(line.start);
    } else {
        openTitle(line.start);
    }
    for (const std::string& name : own.levelChallenges) {
        gc->challenges->addOnce(name);
        gc->originalChallenges->addOnce(name);
    }
    // The names are known once the game has read its tables. One that no effect bears would be given, and sent to
    // the guests, as an effect that does nothing, and the run would seem to have given what was asked.
    for (const std::string& name : own.giveEffects) {
        if (!agentcalls::isStatusName(name)) {
            throw StartError(fmt::format("no status effect is named \"{}\" (--give-effects)", name));
        }
    }
    // The phone edition's title comes up over frames: the session may not be there yet.
    bool timerSet = !own.endLevelTimer;
    std::optional<soak::ScriptedPlayer> player;
    if (own.playSeed) {
        player.emplace(1, soak::ScriptedPlayer::Device::Keyboard, *own.playSeed);
    }
    JoinClock join;
    ScreenWatch fades;
    ExplosionWatch blasts;
    TraitChoice traits;
    DeathScreenPress deathScreen;
    int loading = 0;
    int played = 0;
    bool fadedIn = false;
    std::optional<Clock::time_point> fadeTime;
    bool steppedOut = false;
    std::string portFile = line.portFile;
    bool windowToBreak = own.breakWindow;
    WindowHunt hunt;
    FileCue quitCue{.path = own.quitWhen};
    FileCue reportCue{.path = own.reportWhen, .repeats = true};
    FileCue leaveCue{.path = own.leaveWhen};
    FileCue exitCue{.path = own.exitWhen};
    FileCue shootCue{.path = own.shootWhen};
    FileCue dieCue{.path = own.dieWhen};
    FileCue dropCue{.path = own.dropWhen};
    ShotAtPlayer shot;
    std::optional<int> leftAt;
    RealTimeFrames pace;
    Closing closing;
    while (!quitRequested()) {
        // Ended from outside, it leaves as the real game does, through the menu's quit: its guests, or its host, hear
        // of it at once. Nothing else is done meanwhile.
        if (interrupted != 0) {
            closing.begin();
        }
        if (closing.begun()) {
            if (!closing.takingLeave()) {
                break;
            }
            runFrame();
            pace.waitForNext();
            continue;
        }
        if (player && levelIsPlayable()) {
            player->act();
        }
        if (!timerSet && gc && gc->sessionDataBig) {
            gc->sessionDataBig->endLevelTimer = true;
            timerSet = true;
        }
        runFrame();
        room.watch();
        join.watch();
        fades.watch();
        blasts.watch();
        if (!portFile.empty() && netSession::serverPort() != 0 &&
            ((fadedIn && !windowToBreak) || (own.giveEffects.empty() && !own.breakWindow && !own.breakContainers))) {
            writeFile(portFile, fmt::format("{}\n", netSession::serverPort()));
            portFile.clear();
        }
        if (own.toExit && fadeTime && !steppedOut &&
            std::chrono::duration<float>(Clock::now() - *fadeTime).count() >= *own.toExit) {
            stepOntoExit();
            steppedOut = true;
        }
        leaveStatsPanel();
        traits.watch();
        deathScreen.watch();
        if (!fadedIn && levelIsPlayable()) {
            fadedIn = true;
            fadeTime = Clock::now();
            logInfo("The floor faded in after {} frames of loading", loading);
            giveEffects(own.giveEffects);
            if (own.breakContainers) {
                breakContainers();
            }
        }
        if (fadedIn && windowToBreak) {
            windowToBreak = !breakSideWindow() && played < kWindowSearchFrames;
            if (windowToBreak) {
                hunt.watch();
            }
            if (!windowToBreak && played >= kWindowSearchFrames) {
                logInfo("No window facing east or west stands on this floor");
            }
        }
        ++(fadedIn ? played : loading);
        if (fadedIn && played % kFramesBetweenPlayedLines == 0) {
            logInfo("Played {} frames", played);
        }
        if ((line.frames && played >= *line.frames) || (!fadedIn && loading >= kLongestLoad)) {
            break;
        }
        // A LAN or room join that was refused, or never answered, is back among the menus saying why: nobody is
        // there to try again, so the guest ends with that, not after the longest load.
        if (!fadedIn && (!line.start.joinLan.empty() || room.joined)) {
            if (const std::optional<std::string> told = lanJoinTurnedBack()) {
                logInfo("The join came back to the menus: {}", *told);
                break;
            }
        }
        if (own.quitAfter && fadeTime &&
            std::chrono::duration<float>(Clock::now() - *fadeTime).count() >= *own.quitAfter) {
            break;
        }
        if (reportCue.due(played) && !line.reportFile.empty()) {
            writeFile(line.reportFile, report(join, fades, blasts, played, fadedIn));
        }
        if (quitCue.due(played)) {
            break;
        }
        if (exitCue.due(played)) {
            stepOntoExit();
        }
        if (shootCue.due(played)) {
            shot.start();
        }
        if (dieCue.due(played) && gc->playerAgent && !gc->playerAgent->dead()) {
            gc->playerAgent->statusEffects->ChangeHealth(-(gc->playerAgent->health + 1));
        }
        if (dropCue.due(played)) {
            dropFirstThing();
        }
        shot.watch();
        if (leaveCue.due(played)) {
            gc->loadLevel->QuitToMainMenu();
            leftAt = played;
        }
        if (leftAt && ((!NetworkClient::active && !NetworkClient::isConnected) || played - *leftAt >= kLongestLoad)) {
            break;
        }
        pace.waitForNext();
    }
    if (player) {
        player->release();
    }
    if (!line.reportFile.empty()) {
        writeFile(line.reportFile, report(join, fades, blasts, played, fadedIn));
    }
    fmt::print("frames={} errors={}\n", played, guardsTripped());
    return fadedIn && guardsTripped() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

}  // namespace gorvanth::guest

int main(int argc, char** argv) {
    using namespace gorvanth;
    try {
        return guest::run(List<std::string>(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const StartError& error) {
        fmt::print(stderr, "gorvanth-guest: {}\n", error.what());
        return guest::kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gorvanth-guest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
