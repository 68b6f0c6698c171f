// The agent hub's calls on a host in this process: its player, a cop of the floor and the agent of another client's
// player, and what a step sends when this peer is the host or plays a client.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/net/wire.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "support/game_test.h"

namespace gorvanth {

class AgentCallsTest : public GameTest {
protected:
    /// The cop stands that far east of the player, and the other player's agent that far north.
    explicit AgentCallsTest(float distance = 3) : distance_(distance) {}

    void SetUp() override {
        player = startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
        cop = spawnAgent("Cop", at(distance_));
        other = spawnAgent("Hobo", at(0, distance_));
        other->isPlayer = 2;
        runFrames(1);
    }

    /// The calls the step sends.
    static int sends(const std::function<void()>& step) {
        const int before = callCounts().sent;
        step();
        return callCounts().sent - before;
    }

    /// Runs the step as this peer would if it were a client.
    static void asClient(const std::function<void()>& step) {
        gc->serverPlayer = false;
        step();
        gc->serverPlayer = true;
    }

    static int sendsAsClient(const std::function<void()>& step) {
        int sent = 0;
        asClient([&] { sent = sends(step); });
        return sent;
    }

    /// The hub's call of that name.
    static const CallRow& row(std::string_view name) {
        for (const CallRow& candidate : allCalls()) {
            if (candidate.signature.starts_with("ObjectMult.") && candidate.name == name) {
                return candidate;
            }
        }
        throw std::runtime_error("no row");
    }

    /// An agent's id as a call's argument carries it.
    static std::string idOf(const Ref<Agent>& agent) {
        WireWriter writer;
        writer.u32(agent->objectNetID);
        return writer.take();
    }

    Ref<Agent> player;
    Ref<Agent> cop;
    Ref<Agent> other;

private:
    float distance_;
};

}  // namespace gorvanth
