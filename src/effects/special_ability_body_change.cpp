// Steps shared by the abilities that change an agent's body.
#include "effects/special_ability_body_change.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/buff_display.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "hud/main_gui.h"
#include "hud/widgets/health_bar.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/screens/character_sheet.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "world/objects/object_sprite.h"

namespace gorvanth::body_change {
namespace {

// Carries out the steps around a change of body, as free functions that work on an Agent or its
// StatusEffects and keep no state themselves. What must survive the change is parked in a hidden
// backup agent and in fields of the effects, such as tempTraitList, previousChargeLevel, haters
// and annoyeders. The calls therefore come in pairs: snapshotOwnTraits before restoreOwnTraits,
// collectWitnesses before applyWitnesses, takeBackup before giveBackSpare. Changes to
// relationships and danger markers are made on the server alone, while the HUD steps act only for
// the local player.
constexpr std::array kChargeLevels = {"ChargeLevel4", "ChargeLevel3", "ChargeLevel2", "ChargeLevel1"};
constexpr int kWithdrawal = -5;
// Differs from kWithdrawal so that previousAddictTime can tell the two states apart; for a running
// FeelingGood the field holds that effect's curTime instead.
constexpr int kNeitherAddiction = -10;
constexpr int kWitnessHate = Consts::defaultHate;
constexpr int kWitnessStrikes = 2;

}  // namespace

Ref<Agent> slotBackup(const Agent& agent) {
    if (agent.isPlayer == 0) {
        return {};
    }
    // In multiplayer the backup goes by the player's colour, otherwise by the player number, which
    // is nonzero here.
    const int slot = gc->multiplayerMode ? agent.playerColor() : agent.isPlayer;
    return gc->backupAgentOf(slot);
}

Ref<Agent> takeSpareBackup() {
    for (const Ref<Agent> backup : gc->backupAgent0) {
        if (backup && backup->availableBackupAgent) {
            // Marked as taken before it is handed out, so the next call skips it until
            // giveBackSpare sets the flag again.
            backup->availableBackupAgent = false;
            return backup;
        }
    }
    return {};
}

Ref<Agent> heldBackup(const Agent& agent) {
    const Ref<Agent> slot = slotBackup(agent);
    return slot ? slot : agent.myBackupAgent;
}

Ref<Agent> takeBackup(Agent& agent) {
    // A backup already held is reused, so calling this twice does not use up a second spare.
    if (const Ref<Agent> held = heldBackup(agent)) {
        return held;
    }
    // With no spare free this stores and returns an empty reference, so the caller has to test the
    // result.
    agent.myBackupAgent = takeSpareBackup();
    return agent.myBackupAgent;
}

void giveBackSpare(Agent& agent) {
    if (agent.myBackupAgent) {
        // The flag has to be set while the reference still leads to the spare. A player's slot
        // backup is never touched here.
        agent.myBackupAgent->availableBackupAgent = true;
        agent.myBackupAgent = {};
    }
}

List<Shared<Trait>> ownTraits(StatusEffects& effects) {
    List<Shared<Trait>> traits;
    for (int i = 0; i < effects.TraitList.size(); i++) {
        const Shared<Trait> trait = effects.TraitList[i];
        // A trait whose name is also a running status effect is left out, so restoring the list
        // does not bring that effect back as a trait.
        if (!effects.hasStatusEffect(trait->traitName)) {
            traits.add(trait);
        }
    }
    return traits;
}

void snapshotOwnTraits(StatusEffects& effects) {
    effects.tempTraitList = ownTraits(effects);
    // Set even when no trait qualified, which keeps an empty snapshot distinct from none at all.
    effects.tempTraitListFilled = true;
}

void restoreOwnTraits(StatusEffects& effects) {
    const List<Shared<Trait>> traits = effects.tempTraitList;
    for (int i = 0; i < traits.size(); i++) {
        // A trait gained during play is added back as not starting, and the others as starting, so
        // the distinction outlives the body change.
        effects.AddTrait(traits[i]->traitName, {.isStarting = !traits[i]->addedInGame});
    }
    effects.tempTraitList.clear();
    effects.tempTraitListFilled = false;
}

void removeCreationTraits(StatusEffects& effects) {
    if (effects.agent->agentOriginalName != "Custom") {
        return;
    }
    // The local player's traits go in one call; for other agents each trait is looked up, and only
    // those with an unlock marked onlyInCharacterCreation are removed.
    if (effects.agent->localPlayer) {
        effects.RemoveOriginalTraits();
        return;
    }
    const List<Shared<Trait>> traits = effects.TraitList;
    for (int i = 0; i < traits.size(); i++) {
        const Shared<Unlock> unlock = gc->unlocks->GetUnlock(traits[i]->traitName, "Trait");
        if (unlock && unlock->onlyInCharacterCreation) {
            effects.RemoveTrait(traits[i]->traitName);
        }
    }
}

// Nothing is reset here: an agent without these effects keeps the values noted earlier, until
// forgetChargeAndAddiction clears them. The charge levels are tried from 4 down to 1, so the first
// match is the strongest; with levels 3 and 1 both running, ChargeLevel3 is noted.
void saveChargeAndAddiction(StatusEffects& effects) {
    for (const char* level : kChargeLevels) {
        if (effects.hasStatusEffect(level)) {
            effects.previousChargeLevel = level;
            break;
        }
    }
    if (!effects.previousChargeLevel.empty()) {
        for (int i = 0; i < effects.StatusEffectList.size(); i++) {
            const Shared<StatusEffect> effect = effects.StatusEffectList[i];
            if (effect->statusEffectName.find("ChargeLevel") != std::string::npos) {
                effects.previousChargeTime = effect->curTime;
                break;
            }
        }
    }
    // FeelingGood wins over Withdrawal when both run. Withdrawal is noted as the marker -5, not as
    // a time.
    if (effects.hasStatusEffect("FeelingGood")) {
        for (int i = 0; i < effects.StatusEffectList.size(); i++) {
            if (effects.StatusEffectList[i]->statusEffectName == "FeelingGood") {
                effects.previousAddictTime = effects.StatusEffectList[i]->curTime;
            }
        }
    } else if (effects.hasStatusEffect("Withdrawal")) {
        effects.previousAddictTime = kWithdrawal;
    }
}

void forgetChargeAndAddiction(StatusEffects& effects) {
    effects.previousChargeTime = 0;
    effects.previousAddictTime = kNeitherAddiction;
    effects.previousChargeLevel.clear();
}

void dropAbility(Agent& agent) {
    if (agent.localPlayer && agent.inventory->buffDisplay) {
        agent.inventory->buffDisplay->RemoveSpecialAbility();
    }
    // Both the item and the name go: the name decides what a button press does, and the item's
    // count decides whether the ability is ready.
    agent.inventory->equippedSpecialAbility = {};
    agent.specialAbility.clear();
}

void resetCharacterSheet(Agent& agent) {
    if (agent.localPlayer && agent.mainGUI && agent.mainGUI->characterSheetScript) {
        agent.mainGUI->characterSheetScript->ResetScrollBar();
    }
}

bool controlsBody(const Agent& agent) {
    // Other peers get false, so for a non-player just the server acts.
    return (gc->serverPlayer && agent.isPlayer == 0) || agent.localPlayer;
}

float facing(const Agent& agent) {
    return agent.tr->rotation();
}

void setEyes(Agent& agent, std::string colour) {
    if (agent.agentHitboxScript) {
        agent.agentHitboxScript->eyesColor = agent.agentHitboxScript->GetColorFromString(std::move(colour), "Eyes");
    }
}

void refreshBody(Agent& agent) {
    if (agent.objectSprite) {
        agent.objectSprite->agentColorDirty = true;
    }
    if (agent.agentHitboxScript) {
        agent.agentHitboxScript->MustRefresh();
        agent.agentHitboxScript->UpdateAnim();
    }
}

void refreshHealthBars(Agent& agent) {
    // The local player's health shows on the HUD and other agents' on their own bar; a local
    // player without a HUD bar does not fall back to the other one.
    if (agent.localPlayer) {
        if (agent.statusEffects->healthBar) {
            agent.statusEffects->healthBar->StartChange();
        }
    } else if (agent.agentHealthBar) {
        agent.agentHealthBar->ChangeHealth();
    }
}

void renewDanger(Agent& agent, bool destroyLate) {
    if (!gc->serverPlayer) {
        return;
    }
    if (agent.danger) {
        // Without destroyLate the old marker goes at once. With it, the late removal is used only
        // when no major-minor marker is about to be spawned below.
        if (!destroyLate) {
            agent.danger->DestroyMe(false);
        } else if (!agent.hasDangerMajorMinor) {
            agent.danger->DestroyLate();
        }
    }
    if (agent.hasDangerMajorMinor) {
        gc->spawnerMain->SpawnDanger(Ref<PlayfieldObject>(&agent), "MajorMinor", "Huge");
    }
}

bool inWitnessRange(const Agent& witness, const Agent& agent) {
    // A larger hardToSeeFromDistance shortens the range: a witness with a LOSRange of 12 and a
    // factor of 2 must be nearer than 6.
    return distance(witness.curPosition, agent.curPosition) < witness.LOSRange / agent.hardToSeeFromDistance;
}

void collectWitnesses(StatusEffects& effects) {
    // Emptied first, so witnesses of an earlier body change do not carry over.
    effects.haters.clear();
    effects.annoyeders.clear();
    const Ref<Agent> self = effects.agent;
    for (const Ref<Agent> x : gc->agentList) {
        if (x == self || !inWitnessRange(*x, *self)) {
            continue;
        }
        // The witness's own view of the agent counts, not the agent's view of the witness; without
        // a record or a line of sight it has seen nothing.
        const Shared<Relationship> record = x->relationships->GetRelationship(self);
        if (!record || !record->hasLOS) {
            continue;
        }
        const std::string relation = x->relationships->GetRel(self);
        if (relation == "Hateful") {
            effects.haters.add(x);
        } else if (relation == "Annoyed") {
            effects.annoyeders.add(x);
        }
    }
}

void applyWitnesses(StatusEffects& effects) {
    if (!gc->serverPlayer) {
        return;
    }
    const Ref<Agent> self = effects.agent;
    for (const Ref<Agent> hater : effects.haters) {
        hater->relationships->SetRel(self, "Hateful");
        hater->relationships->AddRelHate(self, kWitnessHate);
        // Hate is set in both directions, while an annoyed witness below changes only its own
        // side.
        self->relationships->SetRel(hater, "Hateful");
        self->relationships->AddRelHate(hater, kWitnessHate);
    }
    for (const Ref<Agent> annoyed : effects.annoyeders) {
        annoyed->relationships->SetRel(self, "Annoyed");
        annoyed->relationships->SetStrikes(self, kWitnessStrikes);
    }
}

void setUpNewBodyLooks(Agent& agent) {
    if (const Ref<AgentHitbox> hitbox = agent.agentHitboxScript) {
        hitbox->bodyColor = hitbox->GetColorFromString("White", "Body");
        // The setup flag is cleared before StartSetup2 and the last direction before
        // SetupFeatures, so both start from a body marked as not yet drawn.
        hitbox->hasSetup = false;
        hitbox->StartSetup2();
        hitbox->prevDir = "None";
        hitbox->SetupFeatures();
    }
}

}  // namespace gorvanth::body_change
