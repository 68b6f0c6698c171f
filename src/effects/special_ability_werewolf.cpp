// The werewolf: a change into the beast for as long as "WerewolfEffect" runs, and back into the agent's own type.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/buff_display.h"
#include "effects/special_ability_body_change.h"
#include "effects/status_effects.h"
#include "engine/render/light.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"

namespace gorvanth {

using namespace body_change;

namespace {

// Given on top of the restored health, and only to beasts that are not players.
constexpr float kNPCHealthBoost = 1000;
constexpr int kCooldown = 20;
constexpr int kShortCooldown = 10;
constexpr float kLightingLerp = 0.1F;
constexpr Color kWerewolfLight = Color::bytes(159, 0, 0, 255);

// Being dead does not bar the change while the agent is teleporting or has fallen into a hole;
// being a ghost does in every case.
bool cannotChange(const Agent& agent) {
    return (agent.dead() && !agent.teleporting && !agent.fellInHole()) || agent.ghost;
}

void setFistSound(Agent& agent, std::string sound) {
    if (agent.inventory->fist) {
        agent.inventory->fist->hitSoundType = std::move(sound);
    }
}

/// Whether a player other than this agent is a beast at the moment.
bool anotherPlayerIsBeast(const Ref<Agent>& agent) {
    // Goes by the current agent name. The asking agent must be left out, because paintLevelRed
    // runs after TransformAgent has already made it "WerewolfB".
    return gc->playerAgentList.any(
        [&](Ref<Agent> player) { return player != agent && player->agentName() == "WerewolfB"; });
}

void paintLevelRed(const Ref<Agent>& agent) {
    // A second beast finds the lights red already; the colours to come back to are those noted by the first.
    const bool alreadyRed = anotherPlayerIsBeast(agent);
    gc->loadLevel->SetNewLightingRenderer(1, 0, 0, 1, kLightingLerp);
    gc->loadLevel->SetNewLightingAmbient(66, 0, 0, 255);
    for (const Ref<LightReal> light : gc->lightRealsAmbientList) {
        // Each light keeps its own alpha, so a faint light at 0.3 stays faint and only its hue
        // turns red. An entry without a live light gets 1.
        const float alpha = light->myLight ? light->myLight->color.a : 1;
        if (!alreadyRed) {
            light->originalColor = light->lightReal2Color;
        }
        const Color red{kWerewolfLight.r, kWerewolfLight.g, kWerewolfLight.b, alpha};
        light->lightReal2Color = red;
        if (light->myLight) {
            light->myLight->color = red;
        }
    }
}

void paintLevelBack() {
    gc->loadLevel->SetNewLightingRenderer(-1, -1, -1, -1, kLightingLerp);
    gc->loadLevel->SetNewLightingAmbient(99, 99, 99, 99);
    // Relies on the colours that paintLevelRed noted in originalColor, and sets both the stored
    // colour and the live light so that the two agree.
    for (const Ref<LightReal> light : gc->lightRealsAmbientList) {
        light->lightReal2Color = light->originalColor;
        if (light->myLight) {
            light->myLight->color = light->originalColor;
        }
    }
}

}  // namespace

// The witnesses are collected while the agent still has its old body; WerewolfTransform applies
// them once the new one is in place.
void StatusEffects::WerewolfTransformStart() {
    collectWitnesses(*this);
    if (cannotChange(*agent)) {
        logInfo("CANCEL WEREWOLF TRANSFORM 1");
        return;
    }
    // The server changes the agent directly. Elsewhere only the SpecialAbility call goes out and
    // the body stays as it is for now.
    if (gc->serverPlayer) {
        WerewolfTransform();
    }
    agent->objectMult->SpecialAbility("WerewolfTransform", {});
}

// Notes what must survive, swaps the body, then puts those things back. The order is the delicate
// part: anything read after TransformAgent belongs to the beast. The check on death and ghosts is
// repeated because this can be reached without WerewolfTransformStart.
void StatusEffects::WerewolfTransform() {
    Agent& user = *agent;
    if (cannotChange(user)) {
        logInfo("CANCEL WEREWOLF TRANSFORM 2");
        return;
    }
    logInfo("WEREWOLF TRANSFORM: {}", user.node()->name);
    const bool controls = controlsBody(user);
    ExitBox(false);
    storedTransformHealth = user.health;
    saveChargeAndAddiction(*this);
    // Read before the sheet is reset and handed back to SetEndurance after the change, so an agent
    // that went in with endurance 3 is given 3 again and not the beast's value.
    const int endurance = user.enduranceStatMod;
    const float angle = facing(user);
    resetCharacterSheet(user);

    gc->spawnerMain->SpawnParticleEffect("Spawn", user.tr->position());
    gc->audioHandler->Play(agent, "WerewolfTransform");
    dropAbility(user);
    // Must come before "KnockbackMore" and the creation traits are removed, or they would be
    // absent from the snapshot used for the way back.
    snapshotOwnTraits(*this);
    RemoveTrait("KnockbackMore");
    // The backup is taken only on the first pass. A repeated call on an agent already transforming
    // keeps the earlier backup, so the beast's data does not overwrite it.
    if (!user.transforming) {
        user.transforming = true;
        if (const Ref<Agent> backup = takeBackup(user)) {
            backup->relationships->CopyImportantStats(agent);
            backup->relationships->CopyRelationships(agent);
        }
    }
    const bool invisible = user.invisible;
    removeCreationTraits(*this);
    // Has to happen before TransformAgent, after which agentName() is "WerewolfB".
    // WerewolfTransformBack reads this name to tell a custom character apart and to give a
    // non-player its own type again.
    if (gc->serverPlayer) {
        user.objectMult->NetworkoriginalName(user.agentName());
    }

    gc->spawnerMain->TransformAgent(agent, "WerewolfB", {.transformationType = "Transforming"});
    setUpNewBodyLooks(user);
    if (invisible) {
        user.SetInvisible(true);
    }
    if (controls) {
        if (user.isPlayer != 0 && user.mainGUI && user.mainGUI->invInterface) {
            user.mainGUI->invInterface->justPressedAttackOnInterface = true;
        }
        user.SetEndurance(user.enduranceStatMod);
    }
    applyWitnesses(*this);
    if (controls) {
        AddStatusEffect("WerewolfEffect");
        const Shared<InvItem> weapon = user.inventory->equippedWeapon;
        if (!weapon || weapon->invItemName != "Fist") {
            user.inventory->ChooseWeapon();
        }
        user.SetEndurance(endurance);
    }
    user.health = storedTransformHealth;
    user.cantShowHealthBar = 1;
    refreshHealthBars(user);
    setFistSound(user, "WerewolfSlash");
    // Only the machine that controls a player's body turns the level red; a werewolf that is not a
    // player leaves the lights alone.
    if (controls && user.isPlayer != 0) {
        paintLevelRed(agent);
    }
    // The old danger goes first, so the agent does not carry two at once.
    if (gc->serverPlayer) {
        if (user.danger) {
            user.danger->DestroyMe(false);
        }
        gc->spawnerMain->SpawnDanger(agent, "MajorMinor", "Huge");
    }
    start(WerewolfTransform2(angle), "WerewolfTransform2");
    user.FindSpeed();
    user.noEnforcerAlert = true;
    user.objectMultAgent->setMustBeGuilty(true);
    user.combat->canTakeDrugs = false;
    // Comes after the stored health is put back, which would otherwise wipe out the boost: an
    // agent at 100 gets 1000 added to that 100.
    if (gc->serverPlayer && user.isPlayer == 0) {
        ChangeHealth(kNPCHealthBoost);
        user.modLeashes = 0;
    }
    if (gc->serverPlayer && user.objectMultAgent->secretWerewolf()) {
        user.SetDefaultGoal("WanderFar");
    }
    refreshBody(user);

    // One player with the "Vampire" big quest is enough, whoever is changing. In that case the
    // beast gets a big quest marker; otherwise a secret werewolf loses its ordinary marker, so the
    // map does not point at it.
    bool vampireHunt = false;
    for (const Ref<Agent> player : gc->playerAgentList) {
        vampireHunt = vampireHunt || player->bigQuest == "Vampire";
    }
    if (vampireHunt) {
        user.noBigQuestMarker = false;
        user.isBigQuestObject = true;
        user.SpawnNewMapMarker();
    } else if (user.objectMultAgent->secretWerewolf() && user.nonQuestObjectMarker &&
               !user.nonQuestObjectMarker->isBigQuestMarker) {
        destroy(user.nonQuestObjectMarker->node());
    }
}

// Turns the new body to the old facing on each of the next two frames, and updates the eight-way
// direction and the animation along with it.
Routine StatusEffects::WerewolfTransform2(float myAngle) {
    for (int frame = 0; frame < 2; frame++) {
        co_await nextFrame();
        agent->tr->setRotation(myAngle);
        agent->playerDir = Movement::FindAngle8Dir(myAngle);
        if (agent->agentHitboxScript) {
            agent->agentHitboxScript->UpdateAnim();
        }
    }
}

void StatusEffects::WerewolfTransformBackStart(bool isDead) {
    collectWitnesses(*this);
    // The server handles every change back. A client acts by itself only when its own local player
    // has died; while that player lives it does nothing beyond collecting witnesses.
    if (gc->serverPlayer || (isDead && agent->localPlayer)) {
        WerewolfTransformBack(isDead);
    }
}

// Reverses WerewolfTransform along one of three paths: custom player, ordinary player or
// non-player. The backup may be missing, in which case the custom data and relationships are left
// as they are.
void StatusEffects::WerewolfTransformBack(bool isDead) {
    Agent& user = *agent;
    logInfo("WEREWOLF TRANSFORM BACK");
    if (controlsBody(user)) {
        ExitBox(false);
    }
    storedTransformHealth = user.health;
    if (user.localPlayer) {
        ReleasedSpecialAbility();
    }
    const float angle = facing(user);
    resetCharacterSheet(user);
    user.usesNewHead = false;
    user.beast = false;
    user.preventsMindControl = false;
    gc->spawnerMain->SpawnParticleEffect("Spawn", user.tr->position());
    gc->audioHandler->Play(agent, "WerewolfTransformBack");
    if (user.localPlayer && user.inventory->buffDisplay) {
        user.inventory->buffDisplay->RemoveSpecialAbility();
    }
    const bool invisible = user.invisible;
    const Ref<Agent> backup = heldBackup(user);

    if (user.isPlayer != 0 && user.objectMult->originalName() == "Custom") {
        // The saved character data must be back on the agent before TransformAgent builds
        // "Custom". The ability is then given by hand on this path only.
        if (backup) {
            user.customCharacterData = backup->customCharacterData;
        }
        gc->spawnerMain->TransformAgent(agent, "Custom", {.transformationType = "Possessing"});
        GiveSpecialAbility("WerewolfTransform");
    } else if (user.isPlayer != 0) {
        gc->spawnerMain->TransformAgent(agent, "Werewolf", {.transformationType = "Possessing"});
    } else {
        // An agent that never changed has no name noted, and keeps its own.
        const std::string noted = user.objectMult->originalName();
        const std::string original = noted.empty() ? user.agentName() : noted;
        user.setAgentName(original);
        gc->spawnerMain->TransformAgent(agent, original, {.transformationType = "Possessing"});
        user.usesNewHead = false;
        if (user.agentHitboxScript) {
            user.agentHitboxScript->SetWBSprites();
        }
    }
    if (invisible) {
        user.SetInvisible(true);
    }
    // Done after the body swap and before giveBackSpare, while the backup is still held.
    if (backup) {
        user.relationships->RestoreBackupRelationships(agent);
        user.relationships->CopyImportantStats(backup, false);
    }
    giveBackSpare(user);
    if (user.agentHitboxScript) {
        user.agentHitboxScript->SetupBodyStrings();
    }
    applyWitnesses(*this);

    // The beast's traits go first and the agent's own come back last. The other way round, an
    // agent that had "LongLunge" before the change would lose it for good.
    if (tempTraitListFilled) {
        if (hasStatusEffect("ResistDamageLarge")) {
            RemoveStatusEffect("ResistDamageLarge");
        }
        for (const char* trait : {"Bloodlust", "LongLunge", "CantInteract", "CantSpeakEnglish", "Unlikeable",
                                  "CantUseWeapons2", "KnockbackLess2", "KnockWeapons"}) {
            RemoveTrait(trait, true);
        }
        restoreOwnTraits(*this);
    }
    // For the dead, transforming is cleared here because the follow-up routine is mostly not
    // started. It still runs for a dead non-player on a client, where the sprites need tidying.
    if (isDead) {
        user.health = 0;
        user.transforming = false;
        if (!gc->serverPlayer && user.isPlayer == 0) {
            start(WerewolfTransformBack2(angle), "WerewolfTransformBack2");
        }
    } else {
        user.health = storedTransformHealth;
        user.cantShowHealthBar = 1;
        refreshHealthBars(user);
        start(WerewolfTransformBack2(angle), "WerewolfTransformBack2");
    }
    // Set after the routine has been started, which is sound because that routine waits a frame
    // before clearing the flag.
    user.wasTransforming = true;
    setFistSound(user, "Normal");

    // In local co-op the lights stay red while another player is still a beast; the last one to
    // change back restores them. Outside local co-op another beast does not hold them.
    if (controlsBody(user) && user.isPlayer != 0 && !(anotherPlayerIsBeast(agent) && gc->localCoop())) {
        paintLevelBack();
    }
    renewDanger(user, true);
    user.FindSpeed();
    user.noEnforcerAlert = false;
    forgetChargeAndAddiction(*this);
    refreshBody(user);
}

Routine StatusEffects::WerewolfTransformBack2(float myAngle) {
    Agent& user = *agent;
    co_await nextFrame();
    user.transforming = false;
    user.wasTransforming = false;
    // Dizziness and cooldown are applied on one machine only: the player's own, or the server for
    // a non-player.
    const bool ownsBody = user.localPlayer || (user.isPlayer == 0 && gc->serverPlayer);
    if (!user.finishedLevel && !user.dead() && !user.fellInHole() && ownsBody) {
        const bool superSpecial = user.objectMultAgent->superSpecialAbility();
        const bool ending = gc->ending && gc->ending->enabled();
        if (!superSpecial && !hasTrait("WerewolfNoDizzy") && !ending) {
            AddStatusEffect("DizzyB", {.dontPrevent = true});
        }
        // The count starts at 10 with the super special ability or "WerewolfShorterCooldown", and
        // at 20 without either. Being dizzy is decided separately: the cooldown trait alone does
        // not prevent it.
        if (const Shared<InvItem> ability = user.inventory->equippedSpecialAbility) {
            ability->invItemCount = superSpecial || hasTrait("WerewolfShorterCooldown") ? kShortCooldown : kCooldown;
        }
        if (user.localPlayer && user.inventory->buffDisplay && user.inventory->buffDisplay->specialAbilitySlot) {
            user.inventory->buffDisplay->specialAbilitySlot->MakeNotUsable();
        }
    }
    // Shared by both endings: the server runs it at once, a client only after the beast's looks
    // are gone.
    const auto faceAndScore = [&] {
        user.tr->setRotation(myAngle);
        refreshBody(user);
        gc->quests->AddBigQuestPoints(agent, "BloodlustRevert");
    };
    if (gc->serverPlayer) {
        faceAndScore();
        co_return;
    }
    // A client waits, frame by frame, until the hair is no longer the werewolf's, since setting
    // the sprites sooner would still work from the beast's head. It also stops waiting if the
    // hitbox script goes away.
    while (user.agentHitboxScript && user.agentHitboxScript->hairType == "WerewolfHead") {
        co_await nextFrame();
    }
    user.usesNewHead = false;
    if (user.agentHitboxScript) {
        user.agentHitboxScript->SetWBSprites();
    }
    refreshBody(user);
    // A dead non-player has the local rotation of its sprite, collider and mouse box nodes zeroed
    // before the whole body is turned to the old angle. On the console version the mouse box is
    // left out.
    if (user.dead() && user.isPlayer == 0) {
        for (const Ref<Node>& node :
             {user.agentSpriteContainer, user.agentSpriteTransform, user.agentItemColliderTr, user.agentMouseBoxTr}) {
            if (node && (node != user.agentMouseBoxTr || !gc->consoleVersion)) {
                node->setLocalRotation(0);
            }
        }
    }
    faceAndScore();
}

}  // namespace gorvanth
