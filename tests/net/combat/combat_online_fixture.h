// A host in this process, its player and a cop, which runs a step as a client would; and with a second player whose
// client is elsewhere, which tells which call a step sends, as the host or as a client.
#pragma once

#include <functional>
#include <string>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/remote_call.h"
#include "support/game_test.h"

namespace gorvanth {

/// A host in this process, its player and a cop of the floor.
class HostAndCopTest : public GameTest {
protected:
    void SetUp() override {
        player = startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
        cop = spawnAgent("Cop", at(3));
        runFrames(1);
    }

    /// Runs the step as this peer would if it were a client.
    static void asClient(const std::function<void()>& step) {
        gc->serverPlayer = false;
        step();
        gc->serverPlayer = true;
    }

    Ref<Agent> player;
    Ref<Agent> cop;
};

class CombatOnlineTest : public HostAndCopTest {
protected:
    void SetUp() override {
        HostAndCopTest::SetUp();
        other = spawnAgent("Hobo", at(-3));
        runFrames(1);
        other->isPlayer = 2;
    }

    /// The call that the step sends: "" for none, "several" for more than one.
    static std::string sent(const std::function<void()>& step) {
        SentCalls& calls = sentCalls();
        calls = {.keep = true};
        step();
        const List<std::string> names = calls.names;
        calls = {};
        return names.empty() ? "" : names.size() > 1 ? "several" : names[0];
    }

    /// The same with the host playing a client's part for the step.
    static std::string sentAsClient(const std::function<void()>& step) {
        std::string name;
        asClient([&] { name = sent(step); });
        return name;
    }

    Ref<Agent> other;
};

}  // namespace gorvanth
