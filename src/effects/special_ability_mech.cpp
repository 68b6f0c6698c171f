// The mech: a pilot climbs into an empty mech and becomes it, and climbs out again, leaving an empty mech that keeps
// the mech's damage and ammunition.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/buff_display.h"
#include "effects/special_ability_body_change.h"
#include "effects/special_ability_indicator.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace body_change;

namespace {

// Health for the filled mech when MechTransform is called without an empty mech to read it from.
constexpr float kNoMechHealth = 100;
// Stands in wherever no laser count is known: an empty mech whose laserAmmo is -1, a client with
// nothing saved yet, or a pilot who climbs out without controlling the body or without an ability
// item.
constexpr int kFullLaser = 15;
constexpr float kLeftMechNear = 0.32F;
constexpr float kLeftMechFar = 0.64F;
// The ring for a pilot stuck in a doorway starts where the ordinary one ends, at 0.64, so the mech
// is set down farther from the door.
constexpr float kStuckMechNear = 0.64F;
constexpr float kStuckMechFar = 1.12F;
constexpr float kWreckedMechHealth = 1;
constexpr float kDiminutiveHead = 0.666666F;

// Death blocks the change except while the agent teleports or has fallen into a hole; being a
// ghost blocks it in every case. Both MechTransformStart and MechTransform ask this, because
// MechTransform can also be reached without the first check.
bool cannotChange(const Agent& agent) {
    return (agent.dead() && !agent.teleporting && !agent.fellInHole()) || agent.ghost;
}

// Covers the two melee arms only. The gun's second arm is a separate sprite, which
// MechTransformBack resets itself.
void showArm(Agent& agent, std::string_view sprite) {
    for (const Ref<SpriteRenderer>& arm : {agent.melee->realArm2Sprite, agent.melee->realArm2HSprite}) {
        if (arm) {
            arm->setSprite(sprite);
        }
    }
}

// Sets an absolute scale rather than multiplying, so repeated calls do not add up and a scale of 1
// undoes any earlier one. The z scale is kept as it was.
void scaleHead(Agent& agent, float scale) {
    for (const Ref<Node>& head : {agent.agentHeadTransform, agent.agentHeadTransformWB}) {
        if (head) {
            head->setLocalScale({scale, scale, head->localScale().z});
        }
    }
}

/// Inside the mech the pilot keeps its own face.
void takeLooksFrom(Agent& agent, Agent& backup) {
    // Eye colour is not among the copied looks: MechTransform reads it before the change and puts
    // it back after this call. Without a hitbox on both agents nothing is copied at all.
    if (!agent.agentHitboxScript || !backup.agentHitboxScript) {
        return;
    }
    AgentHitbox* const mine = &*agent.agentHitboxScript;
    const AgentHitbox* const kept = &*backup.agentHitboxScript;
    mine->skinColorName = kept->skinColorName;
    mine->hairColorName = kept->hairColorName;
    mine->facialHairColorName = kept->facialHairColorName;
    mine->skinColor = kept->skinColor;
    mine->hairColor = kept->hairColor;
    mine->facialHairColor = kept->facialHairColor;
    mine->hairType = kept->hairType;
    mine->facialHairType = kept->facialHairType;
    mine->headPieceType = kept->headPieceType;
    mine->canHaveFacialHair = kept->canHaveFacialHair;
    mine->cantShowHairUnderHeadPiece = kept->cantShowHairUnderHeadPiece;
    agent.inventory->defaultArmorHead = backup.inventory->defaultArmorHead;
    if (mine->facialHair && kept->facialHair) {
        mine->facialHair->node()->setActive(kept->facialHair->node()->activeSelf());
    }
}

/// How many empty mechs the level may hold: one, and one more for each other pilot.
int emptyMechAllowance(const Ref<Agent>& pilot) {
    // With two other players who have the MechTransform ability the result is 3. The pilot is
    // skipped in the loop because the starting 1 already stands for it.
    int allowance = 1;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player != pilot && player->statusEffects->hasSpecialAbility("MechTransform")) {
            allowance++;
        }
    }
    return allowance;
}

int emptyMechCount() {
    int count = 0;
    for (const Ref<Agent> other : gc->agentList) {
        count += other->mechEmpty ? 1 : 0;
    }
    return count;
}

/// The empty mech that a pilot climbs out of, beside the pilot, or out of a doorway the pilot is stuck in.
Ref<Agent> leaveEmptyMech(const Ref<Agent>& pilot) {
    const Agent& user = *pilot;
    // Depends on doorStuck still being set, so MechTransformBack clears that field only after this
    // has run. The stuck case also asks for a spot that is not inside.
    const Vec2 spot =
        user.doorStuck != 0
            ? gc->tileInfo->FindLocationNearLocation(user.curPosition, pilot, kStuckMechNear, kStuckMechFar,
                                                     {.accountForObstacles = true, .notInside = true})
            : gc->tileInfo->FindLocationNearLocation(user.curPosition, pilot, kLeftMechNear, kLeftMechFar,
                                                     {.accountForObstacles = true});
    const Ref<Agent> emptyMech =
        gc->spawnerMain->SpawnAgent(Vec3{spot.x, spot.y, user.tr->position().z}, pilot, "MechEmpty",
                                    {.spawnType = "LeftMech", .cameFromAgent = pilot});
    // A failed spawn is not fatal: the caller gets an empty reference, skips the steps that write
    // to the mech, and still turns the pilot back.
    if (!emptyMech) {
        logError("SpawnAgent mechEmpty");
        return {};
    }
    emptyMech->usesNewHead = true;
    refreshBody(*emptyMech);
    if (emptyMech->agentHitboxScript && emptyMech->agentHitboxScript->hair) {
        emptyMech->agentHitboxScript->hair->setSprite("Clear");
    }
    return emptyMech;
}

}  // namespace

// The server changes the agent at once, and the request is then passed on through objectMult
// together with the chosen mech.
void StatusEffects::MechTransformStart(Ref<Agent> chosenMech) {
    if (cannotChange(*agent)) {
        logInfo("CANCEL MECH TRANSFORM 1");
        return;
    }
    if (gc->serverPlayer) {
        MechTransform(chosenMech);
    }
    agent->objectMult->SpecialAbility("MechTransform", chosenMech);
}

// Records what belongs to the pilot, turns the agent into "MechFilled", then loads the mech's
// health and ammunition into it. MechTransformBack undoes this from the same records, so anything
// new that the change overwrites must be saved before TransformAgent and given back there.
void StatusEffects::MechTransform(Ref<Agent> chosenMech) {
    Agent& user = *agent;
    if (cannotChange(user)) {
        logInfo("CANCEL MECH TRANSFORM 2");
        return;
    }
    logInfo("MECH TRANSFORM: {}", user.node()->name);
    if (user.agentName() == "Custom") {
        customShapeShifter = true;
        customShapeShifterOriginalName = user.agentRealName;
    }
    const bool controls = controlsBody(user);
    ExitBox(false);
    // The pilot's own health waits here while user.health holds the mech's. It has to be read
    // before the change and is what MechTransformBack restores.
    storedTransformHealth = user.health;
    const float angle = facing(user);
    resetCharacterSheet(user);
    saveChargeAndAddiction(*this);

    gc->audioHandler->Play(agent, "EnterMech");
    if (user.localPlayer && user.specialAbilityIndicator) {
        user.specialAbilityIndicator->Revert();
    }
    dropAbility(user);
    // Taken before KnockbackMore and the creation traits are removed below, while the pilot's
    // trait list is still whole.
    snapshotOwnTraits(*this);
    agentInMech = user.agentName();
    agentInMechCustomCharacterData = user.customCharacterData;
    RemoveTrait("KnockbackMore");
    // Diminutive and the eye colour are read from the old body now, since the change replaces that
    // body; both are applied again near the end.
    const bool diminutive = user.diminutive;
    const Color eyes = user.agentHitboxScript ? user.agentHitboxScript->eyesColor : Color::white();

    // The flag keeps a second call from taking another backup over the first while a change is
    // still under way. MechTransformBack2 clears it one frame after the climb out.
    if (!user.transforming) {
        user.transforming = true;
        if (const Ref<Agent> backup = takeBackup(user)) {
            backup->relationships->CopyImportantStats(agent);
        }
    }
    if (user.localPlayer && user.mainGUI) {
        user.mainGUI->HideInventory();
    }
    const bool invisible = user.invisible;
    removeCreationTraits(*this);
    // Must come before TransformAgent, while agentName still gives the pilot's type.
    // MechTransformBack reads this name to decide what to turn back into.
    if (gc->serverPlayer) {
        user.objectMult->NetworkoriginalName(user.agentName());
    }
    gc->spawnerMain->TransformAgent(agent, "MechFilled", {.transformationType = "Transforming"});

    float mechHealth = kNoMechHealth;
    if (chosenMech) {
        mechHealth = chosenMech->health;
        // The slot in sessionData->mechHealth that belongs to this mech. It travels with the pilot
        // and is handed to the next empty mech on the way out.
        mechTiedToPlayerTemp = chosenMech->mechTiedToPlayer;
        logInfo("[Mech] {}", mechHealth);
    } else {
        logWarning("[Mech] chosenMech为null，跳过基础数据读取");
    }
    // The server trusts the count on the mech: a stored 4 gives 4 shots, while -1 means no count
    // and gives 15. A client uses the count it saved at its own last climb out, again with -1 read
    // as 15.
    int ammunition = kFullLaser;
    if (gc->serverPlayer) {
        if (chosenMech && chosenMech->laserAmmo != -1) {
            ammunition = chosenMech->laserAmmo;
        }
    } else {
        if (savedLaserAmmo == -1) {
            savedLaserAmmo = kFullLaser;
        }
        ammunition = savedLaserAmmo;
    }
    // The empty mech goes only after its health, slot and ammunition have been read, and only the
    // server removes it.
    if (gc->serverPlayer && chosenMech) {
        chosenMech->DestroyMe(true);
    }

    setUpNewBodyLooks(user);
    if (invisible) {
        user.SetInvisible(true);
    }
    if (controls) {
        if (user.isPlayer != 0 && user.mainGUI && user.mainGUI->invInterface) {
            user.mainGUI->invInterface->justPressedAttackOnInterface = true;
        }
        user.SetEndurance(user.enduranceStatMod);
        // Written after TransformAgent so that the mech's health is the value that stays. The
        // ability item is likewise looked up after the change, as the pilot's own ability was
        // dropped earlier.
        user.health = mechHealth;
        if (const Shared<InvItem> laser = user.inventory->equippedSpecialAbility) {
            laser->invItemCount = ammunition;
        }
    } else {
        user.health = mechHealth;
    }
    user.cantShowHealthBar = 1;
    refreshHealthBars(user);
    if (gc->serverPlayer && user.danger) {
        user.danger->DestroyMe(false);
    }
    start(MechTransform2(angle), "MechTransform2");
    user.FindSpeed();
    user.hasSpecialAbilityArm2 = true;
    showArm(user, "LaserGunMelee");
    // Only players get their own face back in the mech; other agents keep the looks the change
    // gave them.
    if (const Ref<Agent> backup = user.isPlayer != 0 ? heldBackup(user) : Ref<Agent>()) {
        takeLooksFrom(user, *backup);
        if (user.agentHitboxScript) {
            user.agentHitboxScript->eyesColor = eyes;
        }
        if (diminutive) {
            scaleHead(user, kDiminutiveHead);
        }
    }
    if (user.localPlayer) {
        const Shared<InvItem> weapon = user.inventory->equippedWeapon;
        // An oil container in hand is put away before SwitchOilContainer runs for the new body;
        // the way out calls the switch again.
        if (weapon && weapon->invItemName == "OilContainer") {
            user.inventory->UnequipWeapon(false);
        }
        user.inventory->SwitchOilContainer();
    }
    refreshBody(user);
    if (user.localPlayer) {
        start(Possess2(), "Possess2");
    }
    logInfo("[Mech] {}", user.health);
}

/// The suit keeps the facing the way the wolf's body does.
Routine StatusEffects::MechTransform2(float myAngle) {
    co_await WerewolfTransform2(myAngle);
}

void StatusEffects::MechTransformBackStart(bool isDead) {
    MechTransformBack(isDead);
}

// Works in the opposite order to MechTransform: first read everything off the mech, then leave an
// empty one, change the body, and restore the pilot's traits and health. A part of the result is
// applied again a frame later by MechTransformBack2.
void StatusEffects::MechTransformBack(bool isDead) {
    Agent& user = *agent;
    logInfo("MECH TRANSFORM BACK");
    if (!user.mechFilled) {
        logError("Agent already out of mech");
        return;
    }
    const bool controls = controlsBody(user);
    if (controls) {
        ExitBox(false);
    }
    // Must be read before the change, since user.health becomes the pilot's again below. The
    // session slot keeps whole numbers only, so 57.8 is stored as 57, while the empty mech
    // receives the full 57.8.
    float mechHealth = user.health;
    if (mechTiedToPlayerTemp >= 0 && mechTiedToPlayerTemp < gc->sessionData->mechHealth.size()) {
        gc->sessionData->mechHealth[mechTiedToPlayerTemp] = static_cast<int>(mechHealth);
    }
    const Shared<InvItem> laser = user.inventory->equippedSpecialAbility;
    savedLaserAmmo = controls && laser ? laser->invItemCount : kFullLaser;
    float angle = facing(user);
    if (user.localPlayer) {
        ReleasedSpecialAbility();
        // The facing is read again so that any turn made by releasing the ability is carried over.
        angle = facing(user);
        resetCharacterSheet(user);
    }

    const bool leaving = user.finishedLevel || user.finishedLevelImmediate;
    // Only the server spawns, and not when the pilot is finishing the level. For a lone pilot the
    // allowance is 1, so if one empty mech already stands, 1 < 1 fails and no second one appears.
    const Ref<Agent> emptyMech = gc->serverPlayer && !leaving && emptyMechCount() < emptyMechAllowance(agent)
                                     ? leaveEmptyMech(agent)
                                     : Ref<Agent>();
    if (!leaving) {
        gc->audioHandler->Play(agent, "ExitMech");
    }
    if (user.localPlayer && user.inventory->buffDisplay) {
        user.inventory->buffDisplay->RemoveSpecialAbility();
    }
    const bool invisible = user.invisible;
    const Ref<Agent> backup = heldBackup(user);
    // Players return to a fixed type, "Custom" or "MechPilot"; any other agent returns to the name
    // stored on the way in. A custom character needs its data back before TransformAgent and the
    // ability given again after it.
    if (user.isPlayer != 0 && user.objectMult->originalName() == "Custom") {
        if (backup) {
            user.customCharacterData = backup->customCharacterData;
        }
        gc->spawnerMain->TransformAgent(agent, "Custom", {.transformationType = "Possessing"});
        GiveSpecialAbility("MechTransform");
    } else if (user.isPlayer != 0) {
        gc->spawnerMain->TransformAgent(agent, "MechPilot", {.transformationType = "Possessing"});
    } else {
        const std::string original = user.objectMult->originalName();
        user.setAgentName(original);
        gc->spawnerMain->TransformAgent(agent, original, {.transformationType = "Possessing"});
        if (user.agentHitboxScript) {
            user.agentHitboxScript->SetWBSprites();
        }
        if (!isDead) {
            user.health = storedTransformHealth;
        }
    }
    if (invisible) {
        user.SetInvisible(true);
    }
    if (user.localPlayer && user.mainGUI) {
        user.mainGUI->HideInventory();
    }
    if (backup) {
        user.relationships->CopyImportantStats(backup, false);
    }
    giveBackSpare(user);
    if (user.agentHitboxScript) {
        user.agentHitboxScript->SetupBodyStrings();
    }
    // The mech's traits go before the pilot's own come back. The other way round, a pilot who owns
    // "Loud" would lose it. Without a snapshot nothing is touched.
    if (tempTraitListFilled) {
        for (const char* trait : {"OilRestoresHealth", "BigCollider", "MechHateTrait", "CopsDontCare", "CantTeleport",
                                  "KnockbackLess", "Loud"}) {
            RemoveTrait(trait, true);
        }
        restoreOwnTraits(*this);
    }
    user.health = storedTransformHealth;
    user.cantShowHealthBar = 1;
    refreshHealthBars(user);
    // After a death the wreck keeps 1 health, and mechHealth is lowered as well, because
    // MechTransformBack2 writes that value to the mech again a frame later.
    if (emptyMech) {
        if (isDead) {
            emptyMech->health = kWreckedMechHealth;
            mechHealth = kWreckedMechHealth;
        } else {
            emptyMech->health = mechHealth;
            emptyMech->laserAmmo = savedLaserAmmo;
        }
        emptyMech->mechTiedToPlayer = mechTiedToPlayerTemp;
    }
    start(MechTransformBack2(agent, angle, emptyMech, mechHealth, storedTransformHealth), "MechTransformBack2");
    user.wasTransforming = true;
    renewDanger(user, true);
    user.FindSpeed();
    user.hasSpecialAbilityArm2 = false;
    showArm(user, "Arm");
    // The gun's second arm still wears the laser sleeve; the next mech chooses it again.
    user.gun->arm2Sprite->setSprite("Arm");
    user.gun->didSetArm2SpriteSpecial = false;
    user.noEnforcerAlert = false;
    if (user.inventory->mechWeapon) {
        if (const Shared<InvItem> weapon = user.inventory->FindItem(user.inventory->mechWeapon->invItemName)) {
            user.inventory->DestroyItem(weapon, false);
        }
    }
    if (user.localPlayer) {
        user.inventory->SwitchOilContainer();
    }
    user.gun->HideGun();
    forgetChargeAndAddiction(*this);
    if (user.diminutive) {
        scaleHead(user, 1);
    }
    user.doorStuck = 0;
    if (user.interactionHelper) {
        user.interactionHelper->doorStuckDist = 9999;
        user.interactionHelper->doorStuck = {};
    }
    refreshBody(user);
    if (user.localPlayer) {
        start(RecentlyDepossessed(), "RecentlyDepossessed");
    }
}

// The agents arrive as Ref values, not references, because the routine outlives the call that
// started it. The frame's wait lets the change settle before rotation, health and bars are written
// a second time.
Routine StatusEffects::MechTransformBack2(Ref<Agent> pilot, float myAngle, Ref<Agent> mechEmpty, float mechHealth,
                                          float agentHealth) {
    co_await nextFrame();
    Agent& user = *pilot;
    user.transforming = false;
    user.wasTransforming = false;
    clientMechTransforming = false;
    if (mechEmpty) {
        mechEmpty->health = mechHealth;
        if (mechEmpty->agentHealthBar) {
            mechEmpty->agentHealthBar->ChangeHealth();
        }
        if (gc->multiplayerMode) {
            mechEmpty->objectMult->ChangePlayerHealthBar();
        }
    }
    if (!gc->serverPlayer) {
        if (user.agentHitboxScript) {
            user.agentHitboxScript->SetWBSprites();
        }
        refreshBody(user);
        // On a client, a dead agent that is no player gets its body nodes turned upright; the
        // mouse box is left alone on consoles.
        if (user.dead() && user.isPlayer == 0) {
            for (const Ref<Node>& node : {user.agentSpriteContainer, user.agentSpriteTransform,
                                          user.agentItemColliderTr, user.agentMouseBoxTr}) {
                if (node && (node != user.agentMouseBoxTr || !gc->consoleVersion)) {
                    node->setLocalRotation(0);
                }
            }
        }
    }
    user.tr->setRotation(myAngle);
    refreshBody(user);
    user.health = agentHealth;
    if (user.agentHealthBar) {
        user.agentHealthBar->ChangeHealth();
    }
    refreshHealthBars(user);
    if (gc->multiplayerMode) {
        user.objectMult->ChangePlayerHealthBar();
    }
}

}  // namespace gorvanth
