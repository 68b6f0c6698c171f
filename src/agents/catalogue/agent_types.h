// What each type of agent starts with. An entry only ever adds to what the agent already has.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

struct AgentType {
    /// A missing one always holds.
    using Condition = bool (*)(const Agent&);
    using Step = void (*)(Agent&);

    /// In place of a skill or a money tier: the agent keeps its own.
    static constexpr int kUnchanged = -1;

    struct Stats {
        int strength;
        int endurance;
        int accuracy;
        int speed;
    };

    struct Skills {
        int melee = kUnchanged;
        int gun = kUnchanged;
        int vigilance = kUnchanged;
        int toughness = kUnchanged;
    };

    /// A trait or a special ability.
    struct Gift {
        std::string_view name;
        Condition when = nullptr;
        bool isStarting = false;
    };

    struct StartingItem {
        std::string_view name;
        int count = 0;  ///< 0 for the item's own starting count
        Condition when = nullptr;
    };

    std::string_view name;
    Stats stats{};
    bool keepsOwnStats = false;
    Skills skills = {kUnchanged, kUnchanged, kUnchanged, kUnchanged};
    int moneyTier = kUnchanged;
    std::optional<Color> legs;
    std::vector<std::string_view> categories;
    bool setsInitialCategories = false;
    Gift ability = {"", nullptr, false};
    std::vector<Gift> traits;
    std::vector<bool Agent::*> flags;
    /// Only players and previews get these.
    std::vector<StartingItem> items;
    std::string_view headPiece;
    /// For an agent that has no default goal yet.
    std::string_view goal;
    /// When it has goods to sell. Never, if missing.
    Condition keepsStock = nullptr;

    /// Adapts a copy of the entry to the agent before anything is applied.
    void (*vary)(const Agent&, AgentType&) = nullptr;
    // What the columns cannot say
    Step beforeTraits = nullptr;
    Step beforeItems = nullptr;
    Step afterItems = nullptr;
};

const List<AgentType>& agentTypes();
/// An unknown name gives four stats of 0 and nothing else.
AgentType agentTypeNamed(std::string_view name);

/// Applies the entry of the agent's type or, for a custom character, its record.
void applyAgentType(Agent& agent);

}  // namespace gorvanth
