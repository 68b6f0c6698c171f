// Every peer holds a copy of every player, set up as that player's character. The weapon challenges change what a
// character starts with, and a guest sets the other players' copies up before the host's challenges reach it, so
// what each copy carries and holds is held here against what its owner's own game gives that player. The challenges
// that hand out items do so under the host's rules alone, whatever a guest's own game had, and so does the challenge
// that turns each player whose character's big quest is done into that character's stronger form, for a guest who
// joins on a later floor or comes back to its run too.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "engine/io/files.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/exit_point.h"
#include "net/host_process_fixture.h"
#include "net/object_mult_agent.h"
#include "support/logged_errors.h"
#include "support/unlock_files.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

/// When the other guest comes into the run.
enum class BoJoins {
    AtTheStart,
    /// Once the others have gone up to floor 2 without it.
    OnceFloor2IsUp,
    /// At the start, and it quits to the title in the middle of the floor and comes back with the run it kept.
    AndComesBack,
};

struct KitCase {
    const char* name;
    std::vector<std::string> host;
    std::vector<std::string> guests;
    /// Who the host, this guest and the other guest play; each has done that character's big quest in a row that
    /// names them.
    std::vector<std::string> characters = {"Soldier", "Guard", "Soldier"};
    bool bigQuestsDone = false;
    /// The floor where the kits are held up: on a later one each player carries what it had on the one before.
    int floor = 1;
    BoJoins boJoins = BoJoins::AtTheStart;
};

/// The form that a character takes under the challenge once its big quest is done.
std::string superSpecialForm(const std::string& character) {
    static const std::map<std::string, std::string> forms{
        {"Cop", "Cop2"}, {"Guard", "Guard2"}, {"Hobo", "UpperCruster"}};
    const auto form = forms.find(character);
    return form == forms.end() ? character : form->second;
}

/// A challenge that the challenge list does not offer comes with a custom level, and a game is given it as such.
List<std::string> mutatorOptions(const std::vector<std::string>& names) {
    List<std::string> options;
    for (const std::string& name : names) {
        options.add(name == "RandomItemsEveryLevel" ? "--level-challenge" : "--mutator");
        options.add(name);
    }
    return options;
}

/// Who a player is, what it carries, as sorted "name count" entries, and what it holds in hand.
struct Kit {
    std::string character;
    bool superSpecial = false;
    std::vector<std::string> items;
    std::string weapon;

    bool operator==(const Kit&) const = default;
    std::string text() const {
        std::string all;
        for (const std::string& item : items) {
            all += (all.empty() ? "" : ", ") + item;
        }
        return fmt::format("{}{} [{}] holding {}", character, superSpecial ? " (super special)" : "", all, weapon);
    }
};

Kit kitOf(const Agent& agent) {
    Kit kit{.character = agent.agentName(), .superSpecial = agent.oma && agent.oma->superSpecialAbility()};
    for (const Shared<InvItem> item : agent.inventory->InvItemList) {
        if (item && !item->IsEmpty()) {
            kit.items.push_back(fmt::format("{} {}", item->invItemName, item->invItemCount));
        }
    }
    std::ranges::sort(kit.items);
    kit.weapon = agent.inventory->equippedWeapon ? agent.inventory->equippedWeapon->invItemName : std::string();
    return kit;
}

Kit kitOf(const nlohmann::json& agent) {
    Kit kit{.character = agent["name"], .superSpecial = agent["superSpecial"]};
    for (const nlohmann::json& item : agent["inventory"]) {
        kit.items.push_back(fmt::format("{} {}", item["name"].get<std::string>(), item["count"].get<int>()));
    }
    std::ranges::sort(kit.items);
    kit.weapon = agent["weapon"];
    return kit;
}

/// One peer's view of every player, by net id, and which of them it plays itself.
struct PeerView {
    std::string peer;
    std::map<std::uint32_t, Kit> players;
    std::uint32_t own = 0;
};

class PlayerKitsProcess : public HostProcessTest, public testing::WithParamInterface<KitCase> {
protected:
    void prepareDataFolders() override {
        if (GetParam().bigQuestsDone) {
            writeBigQuestDone(games.folder("host") + "/data", GetParam().characters[0]);
            writeBigQuestDone(engine::dataFolder(), GetParam().characters[1]);
            writeBigQuestDone(games.folder("Bo") + "/data", GetParam().characters[2]);
        }
    }
    List<std::string> moreHostOptions() const override { return mutatorOptions(GetParam().host); }
    std::string hostCharacter() const override { return GetParam().characters[0]; }
    std::string ownCharacter() const override { return GetParam().characters[1]; }
    List<std::string> ownMutators() const override { return List<std::string>(GetParam().guests); }

    PeerView here() const {
        PeerView view{.peer = "the guest"};
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && player->inventory) {
                view.players[player->objectNetID] = kitOf(*player);
            }
        }
        view.own = me->objectNetID;
        return view;
    }

    static PeerView reported(const std::string& peer, const nlohmann::json& report) {
        PeerView view{.peer = peer};
        for (const nlohmann::json& agent : report["guest"]["agents"]) {
            if (agent["isPlayer"] == 0) {
                continue;
            }
            view.players[agent["netId"]] = kitOf(agent);
            if (agent["localPlayer"].get<bool>()) {
                view.own = agent["netId"];
            }
        }
        return view;
    }

    /// Whether this guest has set up every player of a later floor from what it kept of the floor before: all of them
    /// are listed, its own among them, and each one's kept things and effects are back on it. The floor loads on its
    /// own, and the players come into it with what the host sends, however late that reaches a busy machine.
    bool playersSetUpAgain(int players) const {
        if (gc->playerAgentList.size() != players || !gc->playerAgentList.contains(me)) {
            return false;
        }
        const SessionData& kept = *gc->sessionData;
        for (const Ref<Agent> player : gc->playerAgentList) {
            const int slot = player ? player->playerColor() : 0;
            if (!player || !player->inventory || kept.inventoryPending[slot] || kept.invItemList[slot] ||
                kept.statusEffectList[slot]) {
                return false;
            }
        }
        return true;
    }

    /// What this guest logs from its start on.
    LoggedLines lines{LogLevel::Warning};
};

// The host plays a soldier, this guest a guard and the other guest a soldier under challenges of its own, unless the
// row names others. The other guest comes at the start, or once the others are up on floor 2, or leaves in the middle
// of the floor and comes back to the run it kept.
TEST_P(PlayerKitsProcess, EveryPeerShowsEachPlayerCarryingAndHoldingWhatItsOwnGameGaveIt) {
    // The other guest's game; one that comes back is a new game with the data folder of the one that left.
    std::string bo = "Bo";
    const auto startBo = [&](const std::string& game) {
        List<std::string> watching{"--join-lan",    address(),
                                   "--frames",      "72000",
                                   "--player-name", "Bo",
                                   "--character",   GetParam().characters[2],
                                   "--quit-when",   doneFile(game),
                                   "--exit-when",   exitFile(game),
                                   "--leave-when",  leaveFile(game),
                                   "--log-level",   "info"};
        if (game != "Bo") {
            watching.addAll({"--data-dir", games.folder("Bo") + "/data"});
        }
        watching.addAll(mutatorOptions(GetParam().guests));
        games.startGuest(game, watching);
        bo = game;
        ASSERT_TRUE(runFramesUntil([] { return gc->playerAgentList.size() >= 3; }, wallClockLimit(60s)));
        ASSERT_TRUE(games.logShows(game, "LoadLevel.Fade", 60s)) << games.log(game);
        runFor(3s);
    };
    List<std::string> others{"host"};
    if (GetParam().boJoins != BoJoins::OnceFloor2IsUp) {
        ASSERT_NO_FATAL_FAILURE(startBo("Bo"));
        others.add("Bo");
    }
    if (GetParam().boJoins == BoJoins::AndComesBack) {
        // This guest plays on while Bo plays and leaves, or the host would let it go too.
        ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Bo"), "Played 600 frames"); }, wallClockLimit(60s)))
            << games.log("Bo");
        writeFile(leaveFile("Bo"), "leave\n");
        ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Bo"), "frames="); }, wallClockLimit(60s)))
            << games.log("Bo");
        ASSERT_TRUE(games.wait("Bo", 10s)) << games.log("Bo");
        ASSERT_TRUE(runFramesUntil([] { return gc->playerAgentList.size() == 2; }, wallClockLimit(20s)))
            << "Bo's player leaves";
        ASSERT_NO_FATAL_FAILURE(startBo("Bo-back"));
        others = {"host", "Bo-back"};
    }
    for (int floor = 2; floor <= GetParam().floor; ++floor) {
        for (const std::string& game : others) {
            writeFile(exitFile(game), "exit\n");
        }
        place(me, gc->exitPoint->node()->position().xy());
        gc->exitPoint->TryToExit(me);
        ASSERT_TRUE(runFramesUntil([] { return gc->finishedLevel; }, wallClockLimit(60s))) << "everyone is at the exit";
        leaveStatsScreens();
        ASSERT_TRUE(runFramesUntil([&] { return levelIsPlayable() && gc->sessionDataBig->curLevel == floor; },
                                   wallClockLimit(90s)))
            << "this guest stays on floor " << gc->sessionDataBig->curLevel;
        for (const std::string& game : others) {
            ASSERT_TRUE(games.logShows(game, "LoadLevel.Fade", 60s, floor)) << game << " stays on its floor";
            std::filesystem::remove(exitFile(game));
        }
        ASSERT_TRUE(runFramesUntil([&] { return playersSetUpAgain(others.size() + 1); }, wallClockLimit(30s)))
            << "this guest has not set its players up again on floor " << floor;
        runFor(3s);
    }
    if (GetParam().boJoins == BoJoins::OnceFloor2IsUp) {
        ASSERT_NO_FATAL_FAILURE(startBo("Bo"));
    }

    const PeerView guest = here();
    // The other guest reports first: a guest whose host has gone is back at the title at once.
    const nlohmann::json boReport = reportOf(bo);
    ASSERT_EQ(boReport["guest"]["floor"], GetParam().floor) << "the other guest plays on the others' floor";
    const PeerView other = reported("the other guest", boReport);
    const PeerView host = reported("the host", hostReport());
    const PeerView* peers[] = {&host, &guest, &other};
    for (const PeerView* owner : peers) {
        ASSERT_NE(owner->own, 0U) << owner->peer << " names no player of its own";
        ASSERT_TRUE(owner->players.contains(owner->own)) << owner->peer;
    }
    for (const std::string& challenge : GetParam().host) {
        EXPECT_TRUE(gc->hasChallenge(challenge)) << challenge;
    }
    const auto hostHas = [](const std::string& challenge) {
        return std::ranges::find(GetParam().host, challenge) != GetParam().host.end();
    };
    // What a challenge hands out is carried by every player on every peer under the host's challenge, and by none
    // under a guest's own.
    const std::pair<std::string, std::string> handedOut[] = {{"Sandbox", "ItemTeleporter"},
                                                             {"RocketLaunchers", "RocketLauncher"}};
    for (const auto& [challenge, item] : handedOut) {
        const bool hostHasIt = hostHas(challenge);
        for (const PeerView* peer : peers) {
            for (const auto& [id, kit] : peer->players) {
                const bool carries = std::ranges::any_of(
                    kit.items, [&](const std::string& held) { return held.starts_with(item + " "); });
                EXPECT_EQ(carries, hostHasIt) << "player " << id << " on " << peer->peer << " has " << kit.text();
            }
        }
    }
    // A player whose character's big quest is done takes its stronger form on every peer exactly under the host's
    // challenge.
    const bool hostSuperSpecials = hostHas("SuperSpecialCharacters");
    for (int i = 0; i < 3; ++i) {
        const PeerView& owner = *peers[i];
        const std::string& character = GetParam().characters[i];
        const bool superSpecial = hostSuperSpecials && GetParam().bigQuestsDone;
        for (const PeerView* peer : peers) {
            const auto found = peer->players.find(owner.own);
            ASSERT_NE(found, peer->players.end()) << peer->peer << " lacks the player of " << owner.peer;
            EXPECT_EQ(found->second.character, superSpecial ? superSpecialForm(character) : character)
                << "the player of " << owner.peer << " on " << peer->peer << " has " << found->second.text();
            EXPECT_EQ(found->second.superSpecial, superSpecial)
                << "the player of " << owner.peer << " on " << peer->peer << " has " << found->second.text();
        }
    }
    // A later floor deals each player one melee weapon, one gun, two healing items and three tools in place of what
    // it could drop; it keeps its money and what it cannot drop.
    if (hostHas("RandomItemsEveryLevel") && GetParam().floor > 1) {
        for (const PeerView* owner : peers) {
            const Kit& own = owner->players.at(owner->own);
            const auto dealt = std::ranges::count_if(own.items, [](const std::string& held) {
                return !held.starts_with("ItemTeleporter ") && !held.starts_with("Money ");
            });
            EXPECT_EQ(dealt, 7) << "the player of " << owner->peer << " has " << own.text();
        }
    }
    int compared = 0;
    for (const PeerView* owner : peers) {
        const Kit& own = owner->players.at(owner->own);
        for (const PeerView* other : peers) {
            if (other == owner) {
                continue;
            }
            ASSERT_TRUE(other->players.contains(owner->own)) << other->peer << " lacks the player of " << owner->peer;
            ++compared;
            EXPECT_EQ(other->players.at(owner->own), own)
                << "The player of " << owner->peer << " has " << own.text() << ", its copy on " << other->peer
                << " has " << other->players.at(owner->own).text();
        }
    }
    EXPECT_EQ(compared, 6);
    // Nor does any peer try to send a call in this play that it may not send or that would reach nobody, nor turn
    // one away.
    EXPECT_EQ(callsToNobody(join(lines.lines, "\n")), "") << "this guest";
    for (const std::string& game : {std::string("host"), bo}) {
        EXPECT_EQ(callsToNobody(games.log(game)), "") << game;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WeaponChallenges, PlayerKitsProcess,
    testing::Values(
        KitCase{"HostNoGuns", {"NoGuns"}, {}}, KitCase{"HostNoMelee", {"NoMelee"}, {}},
        KitCase{"HostNoGunsNoMelee", {"NoGuns", "NoMelee"}, {}}, KitCase{"GuestsNoGuns", {}, {"NoGuns"}},
        KitCase{"HostNoMeleeGuestsNoGuns", {"NoMelee"}, {"NoGuns"}},
        KitCase{"HostRocketLaunchers", {"RocketLaunchers"}, {}},
        KitCase{"GuestsRocketLaunchers", {}, {"RocketLaunchers"}}, KitCase{"GuestsSandbox", {}, {"Sandbox"}},
        KitCase{"HostSandboxGuestsRocketLaunchersNoGuns", {"Sandbox"}, {"RocketLaunchers", "NoGuns"}},
        KitCase{"HostSuperSpecials", {"SuperSpecialCharacters"}, {}, {"Thief", "Hobo", "Cop"}, true},
        KitCase{"GuestsSuperSpecials", {}, {"SuperSpecialCharacters"}, {"Thief", "Hobo", "Cop"}, true},
        KitCase{"HostSuperSpecialsNoGunsGuestsSandbox",
                {"SuperSpecialCharacters", "NoGuns"},
                {"Sandbox"},
                {"Hobo", "Cop", "Thief"},
                true},
        KitCase{
            "HostSuperSpecialsNextFloor", {"SuperSpecialCharacters", "Sandbox"}, {}, {"Thief", "Hobo", "Cop"}, true, 2},
        KitCase{"HostSuperSpecialsJoinOnFloor2",
                {"SuperSpecialCharacters", "Sandbox"},
                {},
                {"Thief", "Hobo", "Cop"},
                true,
                2,
                BoJoins::OnceFloor2IsUp},
        KitCase{"GuestsSuperSpecialsJoinOnFloor2",
                {"Sandbox"},
                {"SuperSpecialCharacters"},
                {"Thief", "Hobo", "Cop"},
                true,
                2,
                BoJoins::OnceFloor2IsUp},
        KitCase{"HostSuperSpecialsComeBack",
                {"SuperSpecialCharacters"},
                {},
                {"Thief", "Hobo", "Cop"},
                true,
                1,
                BoJoins::AndComesBack},
        KitCase{"GuestsSuperSpecialsComeBack",
                {},
                {"SuperSpecialCharacters"},
                {"Thief", "Hobo", "Cop"},
                true,
                1,
                BoJoins::AndComesBack},
        KitCase{"HostRandomItemsEveryLevel",
                {"RandomItemsEveryLevel", "Sandbox"},
                {},
                {"Soldier", "Guard", "Soldier"},
                false,
                2}),
    [](const testing::TestParamInfo<KitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvanth
