// The holder of a trait whose action runs, and the actions that live in files of their own. Only the trait action
// sources include this.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The trait holder and what an action needs of it.
struct TraitAct {
    StatusEffects& effects;
    Agent& agent;
    Ref<Agent> self;
    Shared<Trait> record;
    std::string_view name;
    bool justRefresh = false;

    // Questions
    bool localPlayer() const;
    /// The peer that simulates the agent: the server for a non-player, else the player's own peer.
    bool ownsAgent() const;
    bool superSpecial() const;
    bool neutral(const Ref<Agent>& other) const;
    static bool onMission(const Ref<Agent>& other);
    static bool keepsPost(const Ref<Agent>& other);
    static bool shopAgent(const Ref<Agent>& other);

    // Shared steps of the actions
    void removeEffects(std::initializer_list<std::string_view> names, bool showText, bool playSound = true);
    void addEffectsQuietly(std::initializer_list<std::string_view> names);
    void indicator(std::string name);
    void refreshBody();
    void unblockButtons(std::string reason);
    /// Every other agent of the level, in list order.
    void forOthers(const std::function<void(const Ref<Agent>&, Relationships&)>& visit);
    void weaponCheck();
    void startRoutine();
    void hideEveryPanel();
    void goInvisible(std::string_view other);
    void hateLoop(std::string_view type);
    void calmDown(const Ref<Agent>& other);
    void shopForgives(const Ref<Agent>& other);
    void resetDangers();
    static void showMarker(const Ref<QuestMarker>& marker);
    void reappearance();
    void playerShadow();
    void reaimAt(const Ref<Agent>& target);
    void setEyes(std::string colour);
    void rollerSkates(bool on);
};

namespace traits {

// Stuns, control, addiction, invisibility and deliveries: trait_actions_states.cpp
void addElectrocuted(TraitAct& act);
void removeElectrocuted(TraitAct& act);
void addFrozen(TraitAct& act);
void removeFrozen(TraitAct& act);
void addDizzy(TraitAct& act);
void removeDizzy(TraitAct& act);
void addMindControlled(TraitAct& act);
void removeMindControlled(TraitAct& act);
void removeWithdrawal(TraitAct& act);
void addFeelingGood(TraitAct& act);
void removeFeelingGood(TraitAct& act);
void removeAddict(TraitAct& act);
void removeRechargeable(TraitAct& act);
void removeWerewolf(TraitAct& act);
void addInvisible(TraitAct& act);
void addInvisibleLimited(TraitAct& act);
void addInvisiblePermanent(TraitAct& act);
void removeInvisible(TraitAct& act);
void removeInvisibleLimited(TraitAct& act);
void removeInvisiblePermanent(TraitAct& act);
void removeDeliverPackage(TraitAct& act);

// Relationships: trait_actions_relations.cpp
void addEnraged(TraitAct& act);
void removeEnraged(TraitAct& act);
void addLikeable(TraitAct& act);
void addLikeable2(TraitAct& act);
void addUnlikeable(TraitAct& act);
void removeUnlikeable(TraitAct& act);
void addAttractive(TraitAct& act);
void addNaked(TraitAct& act);
void removeNaked(TraitAct& act);
void addSuspicious(TraitAct& act);
void removeSuspicious(TraitAct& act);
void alignType(TraitAct& act, std::string_view type, std::string rel);
void addDontHitOwnKind(TraitAct& act);
void removeDontHitOwnKind(TraitAct& act);
void calmType(TraitAct& act, std::string_view type);
void addTheLaw(TraitAct& act);
void removeTheLaw(TraitAct& act);
void markMechHate(TraitAct& act, bool hate);

}  // namespace traits
}  // namespace gorvanth
