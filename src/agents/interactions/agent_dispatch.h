// One press of a button of an agent's menu, and the steps that the button rules share.
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

struct Press {
    AgentInteractions& menu;
    Ref<Agent> agent;             ///< whose menu it was; the player itself for its own menu
    Ref<Agent> interactingAgent;  ///< who pressed
    std::string key;
    int price = 0;

    /// Takes the price from the presser. On failure the presser has said why, and the interaction closes.
    bool pay(bool countTowardStats = true) const;
    /// Whether the presser has room; without it the presser reacts to its full inventory, and the interaction closes.
    bool roomFor(int slots) const;
    bool roomForItem(Shared<InvItem> item) const;
    bool roomForQuestItem() const;
    bool helmetWorn() const;
    void votes() const;
    void say(std::string type) const;
    void playerSays(std::string type) const;
    void cantDo(const Ref<Agent>& at) const;
    void close() const;
    bool lowHealthChallenge() const;
};

// Each answers whether it knew the key; a known key has been handled.
bool pressHandlerKey(const Press& press);
bool pressHealthKey(const Press& press);
bool pressScreenKey(const Press& press);
bool pressHomeBaseKey(const Press& press);
bool pressPlayerMenuKey(const Press& press);

}  // namespace gorvanth
