// One build of an agent's menu: the two agents, their relation, and the phrases that the menu rules are written in.
#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// Prices that stand for a payment item rather than money
inline constexpr int kHiringVoucherPrice = 6666;
inline constexpr int kBananaPrice = 6789;

struct MenuBuild {
    AgentInteractions& menu;
    Ref<Agent> agent;             ///< the one talked to
    Ref<Agent> interactingAgent;  ///< the talker
    /// Set by a guarded musician's row, for the transfusion button after the type step.
    mutable bool offerTransfusion = false;

    // Relation of the agent toward the talker
    relStatus rel() const;
    std::string relName() const;
    bool commandable() const;
    bool friendly() const;
    bool onClient() const;

    // What the agent does while the menu is built
    void says(std::string type) const;
    void talk() const;
    void facesPlayer() const;

    // Buttons
    void add(std::string key) const;
    void add(std::string key, int price) const;
    void add(std::string key, std::string extra) const;
    void addAtPrice(std::string key, std::string_view priceKey) const;
    /// A voucher button when the talker holds one, then always one at the price.
    void addHirePrice(std::string key, std::string_view priceKey) const;
    void addShopButtons() const;
    void addLoanButton() const;
    bool has(std::string_view key) const;
    void addOnce(std::string key) const;
    static std::string chanceText(int percent);
    int threat() const;

    // About the two
    bool talkerHas(std::string_view itemName) const;
    bool agentHas(std::string_view itemName) const;
    bool talkerTrait(std::string_view trait) const;
    bool talkerMugger() const;
    /// Whether the agent holds a key and a safe combination; a client also trusts the synced flags.
    bool holdsKey() const;
    bool holdsCombination() const;
    std::string chunkKind() const;
};

/// The part of the menu that the agent's type decides.
void addAgentTypeButtons(const MenuBuild& build);
void addBouncerButtons(const MenuBuild& build);
/// The player's own emotes and kick or ban lists.
void addOwnMenu(const MenuBuild& build);
void addHomeBaseMenu(const MenuBuild& build);
void addClerkButtons(const MenuBuild& build);

}  // namespace gorvanth
