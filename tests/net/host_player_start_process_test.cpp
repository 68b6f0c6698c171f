// A guest that joins while the host's player has not had its first frame yet: the host in this process, the guest the
// game in a process of its own. The host's player goes out to a guest from the moment it is named, and everything its
// first frame gives it (its kit, traits, effects, health) must come to the guest's copy once, as the host has it,
// however late that first frame comes and whatever the floor does in the meantime.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "support/lan_host_test.h"
#include "support/services_process.h"
#include "support/unlock_files.h"
#include "support/wall_clock.h"
#include "world/objects/furniture/door.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// While set, the host's player that the network has just made skips its first frame, to be started by the test.
bool holdingHostsPlayer = false;
Ref<Agent> heldHostsPlayer;

/// Runs after the network's pump, in which the host makes its player, and before the scene starts what is new.
void holdNewHostsPlayer() {
    if (!holdingHostsPlayer || !gc || !gc->networkManagerB || gc->networkManagerB->agentListSolid.empty()) {
        return;
    }
    const Ref<Agent> player = gc->networkManagerB->agentListSolid[0];
    if (player && !player->didStartReal) {
        player->initializingForPool = true;
        heldHostsPlayer = player;
        holdingHostsPlayer = false;
    }
}

/// What a player carries, its traits and its effects as sorted entries, and the rest of what its start sets.
struct Gifts {
    std::string character;
    std::vector<std::string> items;
    std::vector<std::string> traits;
    std::vector<std::string> effects;
    std::string weapon;
    float healthMax = 0;

    bool operator==(const Gifts&) const = default;
    std::string text() const {
        const auto joined = [](const std::vector<std::string>& list) {
            std::string all;
            for (const std::string& entry : list) {
                all += (all.empty() ? "" : ", ") + entry;
            }
            return all;
        };
        return fmt::format("{} [{}] traits [{}] effects [{}] holding {}, health {}", character, joined(items),
                           joined(traits), joined(effects), weapon, healthMax);
    }
};

Gifts giftsOf(const Agent& agent) {
    Gifts gifts{.character = agent.agentName(), .healthMax = agent.healthMax};
    for (const Shared<InvItem> item : agent.inventory->InvItemList) {
        if (item && !item->IsEmpty()) {
            gifts.items.push_back(fmt::format("{} {}", item->invItemName, item->invItemCount));
        }
    }
    for (const Shared<Trait> trait : agent.statusEffects->TraitList) {
        gifts.traits.push_back(trait->traitName);
    }
    for (const Shared<StatusEffect> effect : agent.statusEffects->StatusEffectList) {
        gifts.effects.push_back(effect->statusEffectName);
    }
    gifts.weapon = agent.inventory->equippedWeapon ? agent.inventory->equippedWeapon->invItemName : std::string();
    std::ranges::sort(gifts.items);
    std::ranges::sort(gifts.traits);
    std::ranges::sort(gifts.effects);
    return gifts;
}

Gifts giftsOf(const Json& agent) {
    Gifts gifts{.character = agent["name"], .weapon = agent["weapon"], .healthMax = agent["healthMax"]};
    for (const Json& item : agent["inventory"]) {
        gifts.items.push_back(fmt::format("{} {}", item["name"].get<std::string>(), item["count"].get<int>()));
    }
    for (const Json& trait : agent["traits"]) {
        gifts.traits.push_back(trait);
    }
    for (const Json& effect : agent["effects"]) {
        gifts.effects.push_back(effect);
    }
    std::ranges::sort(gifts.items);
    std::ranges::sort(gifts.traits);
    std::ranges::sort(gifts.effects);
    return gifts;
}

/// A closed door of the floor that nobody has locked.
Ref<Door> closedDoor() {
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        const Ref<Door> door = object ? object.as<Door>() : Ref<Door>();
        if (door && !door->open() && !door->locked() && !door->destroyed() && door->objectNetID != 0) {
            return door;
        }
    }
    return {};
}

/// Someone of the floor who is not a player.
Ref<Agent> somePerson() {
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->isPlayer == 0 && !agent->dead() && !agent->objectAgent && agent->objectNetID != 0) {
            return agent;
        }
    }
    return {};
}

/// Who the host plays, and one of the things that its first frame gives it, as "name count". Under the challenge, a
/// host who has done the character's big quest plays its stronger form.
struct StartCase {
    const char* name;
    const char* character;
    const char* carries;
    bool superSpecial = false;
};

class HostPlayerStartProcess : public LanHostTest, public testing::WithParamInterface<StartCase> {
protected:
    void SetUp() override {
        LanHostTest::SetUp();
        if (GetParam().superSpecial) {
            writeBigQuestDone(engine::dataFolder(), GetParam().character);
        }
    }
    void TearDown() override {
        holdingHostsPlayer = false;
        heldHostsPlayer = {};
        LanHostTest::TearDown();
    }
};

// The guest comes in while the host's player waits for its first frame, long enough for the floor to finish loading
// and for a door to open before the guest has a player of its own. Once the host's player has started, the guest's
// copy of it holds what the host's player holds, no more and no less.
TEST_P(HostPlayerStartProcess, AGuestThatJoinsBeforeTheHostsPlayerStartsGetsItOnceAsTheHostHasIt) {
    const std::string character = GetParam().character;
    static const engine::PhaseHook hold(engine::Phase::Input, holdNewHostsPlayer);
    holdingHostsPlayer = true;
    List<std::string> challenges;
    if (GetParam().superSpecial) {
        challenges.add("SuperSpecialCharacters");
    }
    launch({.character = character, .seed = "first frame", .mutators = challenges, .hostLan = 0});
    ASSERT_TRUE(runFramesUntil([] { return static_cast<bool>(heldHostsPlayer); }, wallClockLimit(60s)));
    const Ref<Agent> host = heldHostsPlayer;

    games.startGuest("Bo", joiningHere("Bo", "72000", {"--quit-when", games.folder("Bo") + "/done"}));
    ASSERT_TRUE(
        runFramesUntil([] { return gc->loadComplete && NetworkServer::connections.size() >= 2; }, wallClockLimit(60s)))
        << games.log("Bo");
    ASSERT_TRUE(
        runFramesUntil([&] { return contains(games.log("Bo"), "Set BigQuest: " + character); }, wallClockLimit(30s)))
        << "the guest sets its copy of the host's player up: " << games.log("Bo");
    ASSERT_FALSE(host->didStartReal);
    ASSERT_FALSE(playerOfColour(2)) << "the guest's player waits for the host's";

    // Someone of the floor opens a door, which the guest is told of before it has a player to act with.
    const Ref<Door> door = closedDoor();
    const Ref<Agent> person = somePerson();
    ASSERT_TRUE(door);
    ASSERT_TRUE(person);
    door->OpenDoor(person, false);
    runFor(1s);

    // The host's player's first frame.
    host->onStart();
    ASSERT_TRUE(host->didStartReal);
    ASSERT_TRUE(arrives(2)) << games.log("Bo");
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Bo"), "The floor faded in"); }, wallClockLimit(60s)));
    runFor(3s);

    writeFile(games.folder("Bo") + "/done", "done\n");
    ASSERT_TRUE(runFramesUntil([&] { return !games.report("Bo").is_null(); }, wallClockLimit(30s)));
    const Json report = games.report("Bo");
    Json copy;
    for (const Json& agent : report["guest"]["agents"]) {
        if (agent["netId"] == host->objectNetID) {
            copy = agent;
        }
    }
    ASSERT_FALSE(copy.is_null()) << "the guest has no copy of the host's player";
    const Gifts own = giftsOf(*host);
    EXPECT_TRUE(std::ranges::find(own.items, GetParam().carries) != own.items.end())
        << "the host's player starts without " << GetParam().carries << ": " << own.text();
    EXPECT_EQ(giftsOf(copy), own) << "The host's player has " << own.text() << ", its copy on the guest has "
                                  << giftsOf(copy).text();
    EXPECT_EQ(report["errors"], 0) << games.log("Bo");
}

INSTANTIATE_TEST_SUITE_P(Characters, HostPlayerStartProcess,
                         testing::Values(StartCase{"AThiefsTools", "Thief", "Lockpick 3"},
                                         StartCase{"ASoldiersHelmet", "Soldier", "SoldierHelmet 100"},
                                         StartCase{"AnUpperCrustersMoney", "Hobo", "Money 300", true}),
                         [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gorvanth
