// Small questions and steps that the sources of InvDatabase share.
#pragma once

#include <string>
#include <string_view>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"

namespace gorvanth::inventory {

/// A slot that holds something; a blank slot holds a record without a name.
inline bool named(const Shared<InvItem>& item) {
    return item && !item->invItemName.empty();
}

inline bool isNamed(const Shared<InvItem>& item, std::string_view name) {
    return named(item) && item->invItemName == name;
}

inline bool isLocalPlayer(const Ref<Agent>& agent) {
    return agent && agent->isPlayer > 0 && agent->localPlayer;
}

inline bool isDummyAgent(const Ref<Agent>& agent) {
    return agent && agent->node()->name == "DummyAgent";
}

inline bool hasChallenge(std::string_view name) {
    return gc->hasChallenge(name);
}

inline bool hasTrait(const Ref<Agent>& agent, std::string_view trait) {
    return agent && agent->statusEffects->hasTrait(trait);
}

inline bool categoriesHold(const Shared<InvItem>& item, std::string_view category) {
    return item->Categories.contains(category);
}

/// Marks the slots of the first player's inventory screen for redrawing.
inline void dirtyMainSlots() {
    if (gc->mainGUI && gc->mainGUI->invInterface) {
        gc->mainGUI->invInterface->DirtySlots();
    }
}

inline void play(Ref<PlayfieldObject> at, std::string clipName) {
    gc->audioHandler->Play(at, std::move(clipName));
}

/// The agent's own inventory screen, when it has one.
inline Ref<InvInterface> screenOf(const Ref<Agent>& agent) {
    return agent && agent->mainGUI ? agent->mainGUI->invInterface : nullptr;
}

inline bool isWeaponType(std::string_view itemType) {
    return itemType == "WeaponProjectile" || itemType == "WeaponMelee";
}

inline bool isKeyLike(std::string_view name) {
    return name == "Key" || name == "KeyCard" || name == "SafeCombination";
}

/// A number from one of the "Others" lists.
inline int drawNumber(const std::string& list) {
    return parseInt(gc->rnd->RandomSelect(list, "Others")).value_or(0);
}

/// Contents depend only on the level, the floor and the owner.
inline void seedFilling(int ownerID) {
    rng::seed(offsetSeed(gc->loadLevel->randomSeedNum, gc->sessionDataBig->curLevelEndless + ownerID));
}

}  // namespace gorvanth::inventory
