/*
 * Turns the program's arguments into a CommandLine, or throws a StartError that says what is
 * wrong. parseCommandLine first takes out what a store client passed, then lets CLI11 fill the
 * fields that the declare functions bound to the options, and last runs its own checks on
 * leftovers, character, edition, platform and LAN rules. The fields are bound by reference, so the
 * CommandLine, the room request and the edition text must stay where they are until the parse is
 * over. roomServerOptions goes the other way and writes a room request as arguments.
 */
#include "app/command_line.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/version.h"
#include "core/consts.h"
#include "engine/io/files.h"
#include "menus/characters/character_select.h"
#include "text/csv.h"

namespace gorvanth {

namespace {

// Shared by the range of --host-lan and the check of --join-lan, so that both ends agree on what a
// port is.
constexpr int kHighestPort = 65535;

// The built-in characters come before the alternate ones. resolveCharacter searches in this order,
// so the earlier key wins should two share a shown name, and its error message lists them the same
// way.
List<std::string> playableCharacters() {
    List<std::string> names;
    for (const std::string_view name : CharacterSelect::kBuiltInCharacters) {
        names.add(std::string(name));
    }
    for (const std::string_view name : CharacterSelect::kAlternateCharacters) {
        names.add(std::string(name));
    }
    return names;
}

/// The names that the game shows for its agents, by key, as the English column of the agents' name table has them.
Map<std::string, std::string> shownAgentNames() {
    Map<std::string, std::string> names;
    const std::string path = assetPath("text/AgentNameDB.csv");
    // Without the table the map stays empty, and characters can still be chosen by key.
    if (!fileExists(path)) {
        return names;
    }
    // The records and fields below are views, so the text has to stay alive in a variable of its
    // own for the whole loop.
    const std::string text = readFile(path);
    for (const std::string_view record : csv::splitRecords(text)) {
        const List<std::string_view> fields = csv::splitFields(record);
        // A record with fewer than two fields, such as a blank line, has no name to give and is
        // passed over.
        if (fields.size() >= 2) {
            names.set(csv::unquote(fields[0]), csv::unquote(fields[1]));
        }
    }
    return names;
}

/// A character is named by its key ("Hobo") or by the name the game shows for it ("Drifter"), in any case.
void resolveCharacter(std::string& value) {
    const Map<std::string, std::string> shown = shownAgentNames();
    const List<std::string> keys = playableCharacters();
    const std::string wanted = toLower(value);
    // All keys are tried before any shown name, so a word that is one character's key and
    // another's shown name means the key. With Hobo shown as "Drifter", "drifter" matches no key
    // in the first pass, matches Hobo's shown name in the second, and `value` becomes "Hobo".
    for (const bool byShownName : {false, true}) {
        for (const std::string key : keys) {
            const std::string name = byShownName ? shown.getOr(key) : key;
            // A key that the table lacks has an empty shown name; without the first test an empty
            // `value` would match it.
            if (!name.empty() && toLower(name) == wanted) {
                value = key;
                return;
            }
        }
    }
    // A key with a different shown name is listed as "Hobo (Drifter)"; one without, or with the
    // same, stands alone.
    List<std::string> choices;
    for (const std::string key : keys) {
        const std::string name = shown.getOr(key);
        choices.add(name.empty() || name == key ? key : fmt::format("{} ({})", key, name));
    }
    throw StartError(fmt::format("unknown character \"{}\"; choose from {}", value, join(choices, ", ")));
}

// Compares exactly, so case counts here, unlike for characters: "Phone" is refused where "phone"
// is taken.
void requireOneOf(std::string_view what, const std::string& value, const List<std::string>& choices) {
    if (!choices.contains(value)) {
        throw StartError(fmt::format("unknown {} \"{}\"; choose from {}", what, value, join(choices, ", ")));
    }
}

// `unknown` is what the parse left over, stray words without dashes included. The error names the
// first of them and lists the declared options; UnknownOptionError also carries the word itself,
// for a caller that wants more than the message.
void requireKnownOptions(const CLI::App& app, const List<std::string>& unknown) {
    List<std::string> names;
    for (const CLI::Option* option : app.get_options()) {
        names.add(option->get_name());
    }
    if (!unknown.empty()) {
        throw UnknownOptionError(
            unknown.first(), fmt::format("unknown option \"{}\"; choose from {}", unknown.first(), join(names, ", ")));
    }
}

/// Moves the store clients' arguments, which follow no convention, from one list to the other.
List<std::string> takeLauncherArguments(List<std::string>& arguments) {
    // This has to happen before the parse: left in the list, these arguments would end up among
    // the unknown ones and stop the start.
    List<std::string> taken;
    // The index moves on only past an argument that stays. After a removal the next one has
    // already slid into its place.
    for (int index = 0; index < arguments.size();) {
        const std::string argument = arguments[index];
        const bool hasValue = contains(argument, "connect_lobby") || contains(argument, "screen-fullscreen");
        if (!hasValue && !argument.starts_with("lobby_") && argument != "+demoAllMusic") {
            ++index;
            continue;
        }
        // An argument with a value takes the following one along. From {"+connect_lobby", "42",
        // "--seed", "x"} two are taken and "--seed" is looked at next, still at index 0. The bound
        // on `index` covers a list that ends before the value: the argument is then taken alone.
        for (int count = hasValue ? 2 : 1; count > 0 && index < arguments.size(); --count) {
            taken.add(arguments[index]);
            arguments.removeAt(index);
        }
    }
    return taken;
}

/// The options that start a run at once instead of opening the title.
constexpr const char* kRunOptions[] = {"--character", "--seed",   "--floor",    "--players",  "--mutator",
                                       "--continue",  "--editor", "--host-lan", "--join-lan", "--room-server"};

void declareNetworkOptions(CLI::App& app, CommandLine& line) {
    StartOptions& start = line.start;
    CLI::Option* host = app.add_option("--host-lan", start.hostLan, "Host a game on the LAN; 0 picks a free port")
                            ->check(CLI::Range(0, kHighestPort))
                            ->option_text("PORT");
    CLI::Option* join =
        app.add_option("--join-lan", start.joinLan,
                       "Join the LAN game at that address; headless, a join that is refused or that nobody answers "
                       "ends, saying why, with status 1")
            ->option_text("ADDRESS:PORT");
    // CLI11 makes an exclusion mutual, so one call refuses the pair in either order. `needs`, used
    // below, works one way: --max-players requires --host-lan, not the reverse.
    host->excludes(join);
    app.add_option("--player-name", start.playerName, "The name to go by in a LAN game")->option_text("NAME");
    app.add_option("--max-players", start.maxPlayers, "How many players the hosted LAN game holds")
        ->check(CLI::Range(2, 8))
        ->needs(host)
        ->option_text("2-8");
    // Does not need --host-lan, since a guest gives the password with --join-lan too.
    app.add_option("--password", start.password, "The LAN game's password: the host's, or the one to join with")
        ->option_text("TEXT");
    app.add_option("--port-file", line.portFile, "Where the host writes the port it listens on")
        ->needs(host)
        ->option_text("FILE");
    app.add_option("--report", line.reportFile, "Write what the online session did to this file at the end")
        ->option_text("FILE.json");
}

/// What the cloud function passes a room server; its password comes in the environment, out of others' sight.
void declareRoomServerOptions(CLI::App& app, bool& serving, RoomServerRequest& room) {
    // Each room option below needs this flag, so room details given without --room-server fail the
    // parse instead of being dropped unnoticed.
    CLI::Option* serve =
        app.add_flag("--room-server", serving, "Serve one online room, as the cloud function asks")->option_text(" ");
    app.add_option("--room-name", room.roomName, "The room's name")->needs(serve)->option_text("TEXT");
    app.add_option("--room-host-player", room.hostPlayer, "The name of the player who ordered the room")
        ->needs(serve)
        ->option_text("NAME");
    app.add_option("--room-map", room.mapName, "Where the game starts (NewGame)")->needs(serve)->option_text("LEVEL");
    app.add_option("--room-players", room.playerCount, "How many players the room holds")
        ->check(CLI::Range(1, 8))
        ->needs(serve)
        ->option_text("1-8");
    app.add_option("--room-pvp", room.allowPvp, "Whether players may fight each other")
        ->needs(serve)
        ->option_text("True|False");
    app.add_option("--room-lobby", room.lobbyCode, "The room's lobby number")->needs(serve)->option_text("NUMBER");
    app.add_option("--room-owner", room.ownerId, "The user id of the player who ordered the room")
        ->needs(serve)
        ->option_text("NUMBER");
    app.add_option("--room-owner-login", room.ownerLogin, "The whole user id of that player's login, when it had one")
        ->needs(serve)
        ->option_text("ID");
}

}  // namespace

List<std::string> roomServerOptions(const RoomServerRequest& request) {
    // Names and values alternate as separate elements, so a room name with spaces needs no
    // quoting. The names and the spelling of the values must match declareRoomServerOptions: 4
    // players without fighting gives "--room-players", "4", "--room-pvp", "False". A player count
    // outside 1 to 8 would be refused when read back.
    List<std::string> options = {"--room-name",        request.roomName,
                                 "--room-host-player", request.hostPlayer,
                                 "--room-map",         request.mapName,
                                 "--room-players",     std::to_string(request.playerCount),
                                 "--room-pvp",         request.allowPvp ? "True" : "False",
                                 "--room-lobby",       std::to_string(request.lobbyCode),
                                 "--room-owner",       std::to_string(request.ownerId)};
    // Left out when empty, so the reading side keeps the field's default instead of getting an
    // option with an empty value.
    if (!request.ownerLogin.empty()) {
        options.addAll({"--room-owner-login", request.ownerLogin});
    }
    return options;
}

namespace {

// Checks the form alone: something before the last colon and a port from 1 to 65535 after it.
// Whether the address exists shows only when joining. Port 0, which a host may give to get a free
// one, is refused here.
void requireLanAddress(const std::string& joinLan) {
    // Empty means that no join was asked for.
    if (joinLan.empty()) {
        return;
    }
    const std::size_t colon = joinLan.rfind(':');
    // The test for a missing colon matters: npos + 1 wraps round to 0, so the whole text would be
    // read as the port and a bare "7777" would pass.
    const std::optional<int> port =
        colon == std::string::npos ? std::nullopt : parseInt(std::string_view(joinLan).substr(colon + 1));
    if (colon == 0 || !port || *port < 1 || *port > kHighestPort) {
        throw StartError(fmt::format("\"{}\" is not an address and port such as 192.168.1.20:7777", joinLan));
    }
}

void declareOptions(CLI::App& app, CommandLine& line, std::string& edition) {
    StartOptions& start = line.start;
    // These describe a new run, and both --continue and --editor refuse to stand beside them.
    // Which options skip the title is decided separately, by the names in kRunOptions, so a new
    // option that starts a run belongs there as well. --mutator takes one value each time it is
    // given; otherwise it would swallow the words that follow it.
    CLI::Option* runOptions[] = {
        app.add_option("--character", start.character, "Who player 1 is, by key or shown name (Hobo)")
            ->option_text("NAME"),
        app.add_option("--seed", start.seed, "The same text builds the same city (random)")->option_text("TEXT"),
        app.add_option("--floor", start.floor,
                       "Where to start; 0 is the home base; a LAN host starts on 0, 1, 4, 7, 10 or 13 (1)")
            ->check(CLI::Range(kHomeBaseFloor, kLastFloor))
            ->option_text("0-16"),
        app.add_option("--players", start.players, "Local players; all but the first use pads; one in a LAN game (1)")
            ->check(CLI::Range(1, kMaxPlayers))
            ->option_text("1-4"),
        app.add_option("--mutator", start.mutators.items(), "Changes the rules; may be repeated")
            ->allow_extra_args(false)
            ->option_text("NAME"),
    };
    CLI::Option* resume =
        app.add_flag("--continue", start.continueRun, "Take up the saved run; with --host-lan, the hosted one")
            ->option_text(" ");
    for (CLI::Option* option : runOptions) {
        resume->excludes(option);
    }
    // Not among kRunOptions: given alone, it still opens the title.
    app.add_flag("--streaming-world", start.streamingWorld, "One open world whose chunks stream around the players")
        ->option_text(" ");
    CLI::Option* editor = app.add_flag("--editor", start.editor, "Open the level editor")->option_text(" ");
    for (CLI::Option* option : runOptions) {
        editor->excludes(option);
    }
    editor->excludes(resume);
    // Read into the caller's text, which parseCommandLine checks and turns into the enum after the
    // parse.
    app.add_option("--edition", edition, "Keyboard and pads, or touch controls (desktop)")
        ->option_text("desktop|phone");
    app.add_flag("--chinese", start.chinese, "The Chinese edition's layout and texts")->option_text(" ");
    app.add_option("--data-dir", line.dataFolder, "Where saves and settings are kept")->option_text("DIR");
    app.add_flag("--headless", line.headless, "Run without a window or sound");
    app.add_option("--services", line.servicesUrl, "The outside services (the stand-in, run in-process)")
        ->option_text("URL");
    app.add_option("--platform", line.platform, "Which stand-in answers for the platform SDK (local)")
        ->option_text("local|dev");
    app.add_option("--platform-user", line.platformUser,
                   "Log in to the platform as this user instead of this installation's own (for development)");
    app.add_option("--settings", line.settingsFile, "The deployment's settings file (Deployment.json in the data dir)")
        ->option_text("FILE");
    app.add_option("--store-stand-in", line.storeStandIn, "A folder that stands in for the desktop store")
        ->option_text("DIR");
    // 0 is accepted: the run then ends as soon as the fade-in is seen, or for a LAN guest after
    // its first frame.
    CLI::Option* frames =
        app.add_option("--frames", line.frames,
                       "Play N frames after the fade-in (a LAN guest: from its start), report and exit")
            ->check(CLI::Range(0, std::numeric_limits<int>::max()))
            ->option_text("N");
    app.add_option("--screenshot", line.screenshot, "Save the last of those frames")
        ->needs(frames)
        ->option_text("FILE.png");
    // showLog in main.cpp turns a word it does not know into LogLevel::Off, so a misspelt level
    // has to be caught here.
    app.add_option("--log-level", line.logLevel, "What the terminal shows of the log (notices)")
        ->check(CLI::IsMember({"info", "warning", "error", "notices", "off"}))
        ->option_text("info|warning|error|notices|off");
    app.add_option("--scene", line.scene,
                   "Open a developer scene instead of the game: im-harness (friends and chat; F1-F5 fill the lists), "
                   "im-harness-black, im-harness-add, im-harness-requests, im-harness-avatar")
        ->option_text("NAME");
    declareNetworkOptions(app, line);
    app.set_version_flag("--version", programVersion(), "Print the version and exit");
}

}  // namespace

CommandLine parseCommandLine(const List<std::string>& arguments) {
    CommandLine line;
    // The default passes through requireOneOf like a given value, so it must be one of the
    // accepted words.
    std::string edition = "desktop";
    CLI::App app("Gorvanth: fight, sneak, bribe and hack your way to the top of the city.", "gorvanth");
    // Makes the parser collect what it does not know instead of failing, so that
    // requireKnownOptions can name the option and the choices.
    app.allow_extras();
    declareOptions(app, line, edition);
    RoomServerRequest room;
    bool serving = false;
    declareRoomServerOptions(app, serving, room);

    List<std::string> ours = arguments;
    line.launcherArguments = takeLauncherArguments(ours);
    // The parser takes its arguments from the back.
    ours.reverse();
    // CLI11 reports --help and --version as exceptions derived from ParseError, so their handlers
    // must come before the general one. Both return a CommandLine that holds just the reply, and
    // the checks below are skipped.
    try {
        app.parse(ours.items());
    } catch (const CLI::CallForHelp&) {
        return {.reply = app.help()};
    } catch (const CLI::CallForVersion&) {
        return {.reply = programVersion() + "\n"};
    } catch (const CLI::ParseError& error) {
        throw StartError(error.what());
    }
    requireKnownOptions(app, List<std::string>(app.remaining()));
    // Runs for the default character too, and leaves the key in its own spelling whatever the
    // player typed.
    resolveCharacter(line.start.character);
    requireOneOf("edition", edition, {"desktop", "phone"});
    requireOneOf("platform", line.platform, {"local", "dev"});
    requireLanAddress(line.start.joinLan);
    // The range on --floor lets 0 to 16 through; a LAN host is held to fewer floors.
    if (line.start.hostLan) {
        requireLanStartFloor(line.start.floor);
    }
    // Online play has no split screen: each machine plays one player.
    if ((line.start.hostLan || !line.start.joinLan.empty()) && line.start.players > 1) {
        throw StartError(
            fmt::format("a LAN game has one player on each machine, not {} (--players)", line.start.players));
    }
    // The text has been checked by now, so what is not "phone" is "desktop".
    line.start.edition = edition == "phone" ? Edition::Phone : Edition::Desktop;
    // Counts whether an option was given, not what it says: "--floor 1" starts a run although 1 is
    // the default. CLI11's count throws for an undeclared name, so each entry of kRunOptions must
    // be declared above.
    line.title = std::ranges::none_of(kRunOptions, [&](const char* name) { return app.count(name) > 0; });
    // The request is handed over only with the flag, since main.cpp takes a filled roomServer to
    // mean that this game serves a room.
    if (serving) {
        // getenv gives null for an unset variable, and the field then keeps its default.
        if (const char* password = std::getenv("GORVANTH_ROOM_PASSWORD")) {
            room.password = password;
        }
        if (const char* proof = std::getenv("GORVANTH_ROOM_OWNER_PROOF")) {
            room.ownerProof = proof;
        }
        line.start.roomServer = room;
    }
    return line;
}

}  // namespace gorvanth
