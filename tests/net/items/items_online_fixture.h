// A host in this process with its player, which plays a client's part where a test asks it to; it records the calls
// it sends and the lines it logs.
#pragma once

#include <functional>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/base/log.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "support/game_test.h"

namespace gorvanth {

class ItemsOnlineTest : public GameTest {
protected:
    void SetUp() override {
        player = startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
        sentCalls() = {.keep = true};
        listener = addLogListener([this](LogLevel, std::string_view text) { lines.add(std::string(text)); });
    }

    void TearDown() override {
        removeLogListener(listener);
        sentCalls() = {};
        GameTest::TearDown();
    }

    /// Runs the step as this peer would if it were a client.
    static void asClient(const std::function<void()>& step) {
        gc->serverPlayer = false;
        step();
        gc->serverPlayer = true;
    }

    void forgetSent() { sentCalls() = {.keep = true}; }

    static List<std::string> sent() { return sentCalls().names; }

    bool logged(std::string_view start) const {
        for (const std::string& line : lines) {
            if (line.starts_with(start)) {
                return true;
            }
        }
        return false;
    }

    Ref<Agent> player;
    List<std::string> lines;
    int listener = 0;
};

}  // namespace gorvanth
