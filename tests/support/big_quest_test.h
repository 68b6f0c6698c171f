// For big quests: how far a player's count has come on the floor, and what the floor asks for.
#pragma once

#include "agents/agent.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {

class BigQuestCountTest : public GameTest {
protected:
    static int count(const Ref<Agent>& player) { return player->objectMult->bigQuestObjectCount(); }
    static int total(const Ref<Agent>& player) { return player->oma->bigQuestObjectCountTotal(); }
};

}  // namespace gorvanth
