// The start and end of the traits behind stuns, control, addiction, invisibility and deliveries.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/goal.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "effects/trait_act.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_text.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kDizzySteps = 60;

// The common start of the three invisibility endings. Each tests hidden() before calling it,
// because SetInvisible(false) would otherwise show an agent that is meant to stay hidden, and each
// calls RefreshRenderer on its own afterwards.
void becomeVisible(TraitAct& act) {
    act.agent.objectSprite->SetRenderer("Off");
    act.resetDangers();
    act.agent.SetInvisible(false);
}

}  // namespace

namespace traits {

void addElectrocuted(TraitAct& act) {
    act.agent.electrocuted = true;
    act.indicator("Electrocuted");
    // The same name goes to unblockButtons in removeElectrocuted; the frozen and dizzy pairs work
    // alike. Renaming one side alone would leave its block in place.
    act.effects.CantDoAnything("Electrocuted");
    act.agent.Say("", true);
    act.refreshBody();
}

// Stops the effect, frees the controls and then turns the agent back to its affairs: it may run
// back to its position and is aimed again at whoever hit it last.
void removeElectrocuted(TraitAct& act) {
    act.agent.electrocuted = false;
    if (const Ref<Node> particles = act.effects.electrocutionParticles) {
        // Inactive::Include also finds a particle system on a switched-off child. Both handles are
        // tested, so an agent without particles passes straight on to the rest.
        if (const Ref<ParticleSystem> system = particles->getInChildren<ParticleSystem>(Inactive::Include)) {
            system->stop();
        }
    }
    act.indicator("");
    act.unblockButtons("Electrocuted");
    gc->tileInfo->DirtyWalls();
    act.agent.SetRunBackToPosition(true);
    act.reaimAt(act.agent.lastHitByAgent);
    act.refreshBody();
}

// The flag is kept twice, on the agent and on its sprite, and agentColorDirty asks for the colour
// to be redone. removeFrozen has to undo both.
void addFrozen(TraitAct& act) {
    act.agent.frozen = true;
    act.agent.objectSprite->frozen = true;
    act.agent.objectSprite->agentColorDirty = true;
    act.effects.CantDoAnything("Frozen");
    act.indicator("NoAnim");
    act.agent.Say("", true);
}

void removeFrozen(TraitAct& act) {
    // A dead agent keeps its own frozen flag, while the sprite's flag and the button block are
    // lifted either way.
    if (!act.agent.dead()) {
        act.agent.frozen = false;
    }
    act.unblockButtons("Frozen");
    act.agent.objectSprite->frozen = false;
    act.agent.objectSprite->agentColorDirty = true;
    act.agent.objectSprite->SetRenderer("Off");
    gc->tileInfo->DirtyWalls();
}

// Serves both "Dizzy" and "DizzyB". The block is made under act.name, so each has its own key, and
// removeDizzy releases only the one that is ending.
void addDizzy(TraitAct& act) {
    act.agent.dizzy = true;
    act.agent.movement->dizzyCountdown = kDizzySteps;
    act.effects.CantDoAnything(std::string(act.name));
    act.indicator(act.name == "Dizzy" ? "DizzyStarsHigh" : "DizzyBStarsHigh");
    if (!gc->serverPlayer && act.agent.localPlayer) {
        act.agent.clientOutOfControl = true;
    }
}

void removeDizzy(TraitAct& act) {
    act.agent.dizzy = false;
    act.unblockButtons(std::string(act.name));
    act.indicator("");
    gc->tileInfo->DirtyWalls();
    act.agent.SetRunBackToPosition(true);
    // A former possessor is aimed at once and then forgotten; otherwise a later dizzy spell would
    // turn the agent on the same one again.
    if (const Ref<Agent> possessor = act.agent.formerPossessor) {
        act.reaimAt(possessor);
        act.agent.formerPossessor = {};
    }
    // Mirrors addDizzy: only a client has this flag to clear, and only for its own player.
    if (!gc->serverPlayer && act.agent.localPlayer) {
        act.agent.clientOutOfControl = false;
    }
}

void addMindControlled(TraitAct& act) {
    act.setEyes("Pink");
}

// Works out the eye colour afresh, as the one before "Pink" was not kept. The order decides: a
// secret shape shifter is "Red" even when zombified, and a zombified "Custom" agent falls through
// to the colour in its character data.
void removeMindControlled(TraitAct& act) {
    std::string colour;
    if (act.agent.oma->secretShapeShifter()) {
        colour = "Red";
    } else if (act.agent.zombified && act.agent.agentName() != "Custom") {
        colour = "Yellow";
    } else if (act.agent.customCharacterData) {
        colour = act.agent.customCharacterData->eyesColorName;
    }
    act.setEyes(colour);
    act.agent.relationships->StopMindControl();
}

// Together with removeFeelingGood this forms a cycle: while the agent has "Addict", the end of
// "Withdrawal" starts "FeelingGood", and the end of that starts "Withdrawal" again.
// removingAllStatusEffects breaks it, or clearing the effects would keep adding new ones.
void removeWithdrawal(TraitAct& act) {
    if (!act.effects.removingAllStatusEffects && !act.agent.wasPossessing && act.effects.hasTrait("Addict") &&
        act.ownsAgent()) {
        act.effects.AddStatusEffect("FeelingGood", {.showText = true, .dontPrevent = true});
    }
    act.agent.FindSpeed();
}

void addFeelingGood(TraitAct& act) {
    if (act.superSpecial() && act.agent.agentName() == "Businessman") {
        // removeFeelingGood takes away these same four effects, so the two lists must be kept in
        // step.
        act.addEffectsQuietly({"Fast", "KillerThrower", "ResistDamageMed", "Accurate"});
    }
}

void removeFeelingGood(TraitAct& act) {
    // Having possessed someone counts here in place of the "Addict" trait, but it leads only to
    // the loss of the four effects below and not to "Withdrawal".
    const bool addicted = act.effects.hasTrait("Addict") || act.agent.wasPossessing;
    // On the "HomeBase" level the cycle stops here: the good feeling ends and no withdrawal
    // follows.
    if (act.effects.removingAllStatusEffects || !addicted || !act.ownsAgent() || gc->levelType == "HomeBase") {
        return;
    }
    if (!act.agent.wasPossessing) {
        act.effects.AddStatusEffect("Withdrawal", {.showText = true, .dontPrevent = true});
    }
    if (act.superSpecial() && (act.agent.agentName() == "Businessman" || act.agent.wasPossessing)) {
        act.removeEffects({"Fast", "KillerThrower", "ResistDamageMed", "Accurate"}, false);
    }
}

// Takes away both halves of the cycle, since either may be running when the addiction ends.
void removeAddict(TraitAct& act) {
    if (act.ownsAgent()) {
        act.removeEffects({"FeelingGood", "Withdrawal"}, false, false);
    }
}

void removeRechargeable(TraitAct& act) {
    if (act.ownsAgent()) {
        act.removeEffects({"ChargeLevel1", "ChargeLevel2", "ChargeLevel3", "ChargeLevel4"}, false, false);
    }
}

// Who begins the change back depends on the side. A server does it for its own agents and
// announces it, and does nothing for a remote player. A client sends the "Start" form of the
// message, and begins by itself only for its own dead player. With health 0 on that client,
// WerewolfTransformBackStart(true) runs and then "WerewolfTransformBackStartDead" is sent.
void removeWerewolf(TraitAct& act) {
    Agent& agent = act.agent;
    logInfo("Remove WerewolfEffect: {}", agent.health);
    const bool remotePlayer = agent.isPlayer > 0 && !agent.localPlayer;
    const bool alive = agent.health > 0;
    if (gc->serverPlayer) {
        if (!remotePlayer) {
            act.effects.WerewolfTransformBackStart(!alive);
            agent.objectMult->SpecialAbility(alive ? "WerewolfTransformBack" : "WerewolfTransformBackDead", {});
        }
        return;
    }
    if (!alive && agent.localPlayer) {
        act.effects.WerewolfTransformBackStart(true);
    }
    agent.objectMult->SpecialAbility(alive ? "WerewolfTransformBackStart" : "WerewolfTransformBackStartDead", {});
}

// Passes the name of the other kind, just as addInvisibleLimited passes "Invisible".
void addInvisible(TraitAct& act) {
    act.goInvisible("InvisibleLimited");
}

void addInvisibleLimited(TraitAct& act) {
    act.goInvisible("Invisible");
    // From here on only a server acts, and only for a player: the player's followers with the same
    // ability are to vanish too.
    if (!gc->serverPlayer || act.agent.isPlayer == 0) {
        return;
    }
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> follower = gc->agentList[i];
        // A follower has to be employed by this very agent. One sent off with the GoHere job stays
        // visible.
        if (!follower->hasEmployer || follower->employer != act.self ||
            follower->specialAbility != "InvisibleLimitedItem" || follower->jobCode == jobType::GoHere) {
            continue;
        }
        const Shared<InvItem> ability = follower->inventory->equippedSpecialAbility;
        // Starts only when the item's count is below 1: a count of 0 starts it, a count of 1 does
        // not.
        if (ability && ability->invItemCount < 1) {
            follower->statusEffects->StartInvisibleLimited();
        }
    }
}

void addInvisiblePermanent(TraitAct& act) {
    if (gc->loadComplete) {
        gc->audioHandler->Play(act.self, "GoInvisible");
        gc->spawnerMain->SpawnParticleEffect("Spawn", act.agent.tr->position(), 0);
    }
    // Has to come before SetInvisible(true). The end of "Invisible" runs removeInvisible, which
    // makes the agent visible, and would undo the permanent state if it came later.
    act.effects.RemoveStatusEffect("Invisible", {.showText = false});
    act.agent.objectSprite->SetRenderer("Off");
    act.agent.SetInvisible(true);
    act.effects.SetInvisibleGraphics();
}

void removeInvisible(TraitAct& act) {
    if (act.agent.oma->hidden()) {
        return;
    }
    becomeVisible(act);
    // With veskVisionInvisible set, the shadow, the reappearance and the indicators are all left
    // out, though the agent's own flag has been cleared.
    if (!act.agent.veskVisionInvisible) {
        if (act.agent.isPlayer > 0) {
            act.playerShadow();
        } else {
            act.reappearance();
        }
        act.agent.objectSprite->RefreshRenderer();
        // Puts back the indicator of an effect that is still running. Only one is shown, so
        // "Dizzy" wins over "DizzyB", and both win over "Electrocuted".
        if (act.effects.hasStatusEffect("Dizzy")) {
            act.indicator("DizzyStarsHigh");
        } else if (act.effects.hasStatusEffect("DizzyB")) {
            act.indicator("DizzyBStarsHigh");
        } else if (act.effects.hasStatusEffect("Electrocuted")) {
            act.indicator("Electrocuted");
        }
    }
    gc->tileInfo->DirtyWalls();
}

// Like removeInvisible, but it does not ask for veskVisionInvisible and puts no indicator back.
void removeInvisibleLimited(TraitAct& act) {
    if (act.agent.oma->hidden()) {
        return;
    }
    becomeVisible(act);
    if (act.agent.isPlayer > 0) {
        act.playerShadow();
    } else {
        act.reappearance();
    }
    act.agent.objectSprite->RefreshRenderer();
    gc->tileInfo->DirtyWalls();
}

void removeInvisiblePermanent(TraitAct& act) {
    if (act.agent.oma->hidden()) {
        return;
    }
    gc->audioHandler->Play(act.self, "GoInvisible");
    gc->spawnerMain->SpawnParticleEffect("Spawn", act.agent.tr->position(), 0);
    becomeVisible(act);
    act.reappearance();
    act.agent.objectSprite->RefreshRenderer();
    gc->tileInfo->DirtyWalls();
}

// Does not use its argument: the end of a delivery clears the packages of all agents in the list
// and not just the holder's.
void removeDeliverPackage(TraitAct& /*act*/) {
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<InvDatabase> inventory = gc->agentList[i]->inventory;
        for (const std::string_view name : {"CourierPackage", "CourierPackageBroken"}) {
            // An agent may carry several, so the search repeats until nothing is found. It relies
            // on DestroyItem taking the package out of the inventory; otherwise the loop would not
            // end.
            while (const Shared<InvItem> package = inventory->FindItem(name)) {
                inventory->DestroyItem(package);
            }
        }
    }
    // Each side empties the inventories it knows, but items lying in the level and the machines
    // are left to the server.
    if (!gc->serverPlayer) {
        return;
    }
    for (const std::string_view name : {"CourierPackage", "CourierPackageBroken"}) {
        for (int i = 0; i < gc->itemList.size(); i++) {
            const Ref<Item> item = gc->itemList[i];
            if (item && item->invItem && item->invItem->invItemName == name) {
                item->DestroyMe(true);
            }
        }
    }
    for (int i = 0; i < gc->objectRealList.size(); i++) {
        // The cast gives an empty handle for objects of any other kind, which skips them.
        if (const Ref<ATMMachine> atm = gc->objectRealList[i].as<ATMMachine>()) {
            atm->EndDelivery(false);
        }
    }
}

}  // namespace traits
}  // namespace gorvanth
