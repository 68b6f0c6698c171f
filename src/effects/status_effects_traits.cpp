// Adding and removing traits: refusals, upgrades and replacements, the records' marks, the display and the relay.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "effects/trait_actions.h"
#include "net/object_mult.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"

namespace gorvanth {
namespace {

// Keeps an agent's list of traits. AddTrait refuses a trait held already, plain or with the "2"
// suffix, settles upgrades and replacements through the unlock entries, and marks the new record
// by when it was gained. RemoveTrait takes one record out, and both pass the change to the
// display, the network and the trait's own actions. The two bulk removals go through RemoveTrait,
// and RemoveOriginalTraits relies on the marks that AddTrait set.
bool holds(const StatusEffects& effects, std::string_view name) {
    return effects.hasTrait(name) || effects.hasTrait(std::string(name) + "2");
}

}  // namespace

void StatusEffects::AddTrait(std::string traitName, AddTraitOptions options) {
    if (!options.justRefresh && holds(*this, traitName)) {
        return;
    }
    bool upgradedOriginal = false;
    if (const Shared<Unlock> entry = gc->unlocks->GetUnlock(traitName, "Trait")) {
        if (entry->isUpgrade) {
            for (int i = 0; i < TraitList.size(); i++) {
                const Shared<Trait> base = TraitList[i];
                const Shared<Unlock> baseEntry = gc->unlocks->GetUnlock(base->traitName, "Trait");
                if (baseEntry && baseEntry->upgrade == traitName) {
                    // Remembers that the trait being upgraded was an original one. The upgrade may
                    // itself be gained during play, and without this mark RemoveOriginalTraits
                    // would pass it over.
                    upgradedOriginal = !base->addedInGame;
                    RemoveTrait(baseEntry->unlockName);
                    // RemoveTrait has changed the list being walked, so the search must stop here.
                    break;
                }
            }
        }
        // An entry that replaces another trait adds the trait it names, unless that one is held
        // already. If the named entry is missing or is a removal, the requested name is kept.
        if (!entry->replacing.empty()) {
            const Shared<Unlock> replaced = gc->unlocks->GetUnlock(entry->replacing, "Trait");
            if (replaced && !replaced->removal) {
                if (holds(*this, replaced->unlockName)) {
                    return;
                }
                traitName = entry->replacing;
            }
        } else if (entry->removal) {
            // A removal entry that replaces nothing never becomes a record.
            return;
        }
    }
    const auto trait = makeShared<Trait>();
    trait->traitName = traitName;
    trait->upgradedOriginalTrait = upgradedOriginal;
    // A refresh builds a record just to hand it to traitAdded; it is not listed, marked, shown or
    // relayed.
    if (!options.justRefresh) {
        TraitList.add(trait);
        const bool settingUp = (gc->fourPlayerMode && agent->justSpawnedFourPlayer) || agent->justStartedGameClient ||
                               agent->currentlySettingUpStats;
        // True only for a trait gained during play. One given while the level loads or the
        // character is being set up stays false and so counts as original.
        trait->addedInGame = gc->loadComplete && !options.isStarting && !settingUp;
        if (!trait->addedInGame && gc->challenges->contains("NewCharacterEveryLevel") &&
            (agent->localPlayer || (gc->serverPlayer && (agent->isPlayer != 0 || agent->playerColor() != 0)))) {
            trait->justAddedForNewCharacterEveryLevel = true;
        }
        if (agent->isPlayer > 0 && agent->localPlayer && !hasStatusEffect(traitName) && trait->addedInGame) {
            if (myTraitDisplay) {
                myTraitDisplay->AddDisplayPiece({}, trait);
                myTraitDisplay->RefreshStatusEffectText();
            }
            if (!options.isStarting) {
                agent->objectMult->AddTrait(traitName);
            }
        }
    }
    traitAdded(*this, traitName, trait, options.justRefresh);
}

// Takes the name by value, so it stays valid even when the caller passed it from the record being
// removed. At most the first matching record goes, and traitRemoved runs whether or not one was
// found. onlyLocal holds back the network message but not the display update.
void StatusEffects::RemoveTrait(std::string traitName, bool onlyLocal) {
    for (int i = 0; i < TraitList.size(); i++) {
        const Shared<Trait> trait = TraitList[i];
        if (trait->traitName != traitName) {
            continue;
        }
        TraitList.removeAt(i);
        if (agent->isPlayer > 0 && agent->localPlayer) {
            if (myTraitDisplay) {
                myTraitDisplay->RemoveDisplayPiece({}, trait);
                myTraitDisplay->RefreshStatusEffectText();
            }
            if (!onlyLocal) {
                agent->objectMult->RemoveTrait(traitName);
            }
        }
        break;
    }
    traitRemoved(*this, traitName);
}

void StatusEffects::RemoveAllTraits() {
    removingAllTraits = true;
    // A trait that could not be taken out is passed over, so that the walk ends.
    List<Shared<Trait>> passedOver;
    for (int i = 0; i < TraitList.size();) {
        const Shared<Trait> trait = TraitList[i];
        // A trait that shares its name with an active status effect is left in place.
        if (passedOver.contains(trait) || hasStatusEffect(trait->traitName)) {
            i++;
            continue;
        }
        RemoveTrait(trait->traitName);
        if (TraitList.contains(trait)) {
            passedOver.add(trait);
        }
        // A removal shifts the entries, so the index no longer points at the next trait and the
        // walk starts over.
        i = 0;
    }
    removingAllTraits = false;
}

void StatusEffects::RemoveOriginalTraits() {
    // Collected first, because RemoveTrait changes TraitList and would upset a walk over it.
    List<Shared<Trait>> originals;
    for (int i = 0; i < TraitList.size(); i++) {
        const Shared<Trait> trait = TraitList[i];
        if ((!trait->addedInGame || trait->upgradedOriginalTrait) &&
            !oneOf(trait->traitName, {"IncreaseStatEvery2Levels", "Bodyguard"})) {
            originals.add(trait);
        }
    }
    for (int i = 0; i < originals.size();) {
        const Shared<Trait> trait = originals[i];
        if (hasStatusEffect(trait->traitName)) {
            i++;
            continue;
        }
        RemoveTrait(trait->traitName);
        originals.removeAt(i);
        // Starting over tests the passed-over traits again after each removal. The loop still
        // ends, since each restart follows a shorter list.
        i = 0;
    }
}

}  // namespace gorvanth
