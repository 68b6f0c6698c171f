// One swing: the weapon, its aim, the lunge, and the table row that gives its clip, hit box, arms and sound.
#include <optional>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "input/target.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/stats.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "weapons/weapon_rules.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace weapons;

namespace {

// Local x position of the spot behind a victim that checkBackstab tests for a wall.
constexpr float kBehindTarget = -0.64f;
constexpr Vec3 kTrailOffset{-0.12f, 0.12f, 0};
constexpr Vec3 kStabParticles{0.3f, 0, 0};
constexpr Vec3 kSwingParticles{0, 0.3f, 0};

// Picks one of the LungeStrengths. None skips the push altogether, whereas a strength of 0, as for
// a paralyzed agent, still calls KnockForward.
enum class Lunge { None, Large, Small, Tiny };
// Says which of the body's own arms are hidden during the swing. TwoHandsMoving hides the same two
// as TwoHands but leaves canMove untouched, so the agent can keep walking.
enum class Arms { None, Arm1, Arm2, TwoHands, TwoHandsMoving };

struct HitboxBox {
    float sizeX = 0;
    float sizeY = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// The swing of one weapon. Empty fields are left as the previous swing had them.
struct SwingRow {
    List<std::string_view> names;
    // Leaving this out of a row gives 1, while an explicit nullopt keeps the cooldown that is
    // already set. The speed below works the same way with 5.
    std::optional<float> cooldown = 1;
    std::optional<float> speed = 5;
    std::string_view clip;  ///< empty for none
    bool trail = false;
    std::optional<HitboxBox> hitbox;
    Lunge lunge = Lunge::Small;
    Arms arms = Arms::Arm1;
    std::string_view sound;
    // Plays the sound in a special lunge too, where it would otherwise be left out.
    bool soundAlways = false;
    std::optional<std::string_view> animClass;
    std::optional<Vec3> hitParticles = Vec3{};
    bool setsCanMove = true;
};

constexpr HitboxBox kPunchBox{0.16f, 0.16f, 0, 0};
constexpr HitboxBox kLongBox{0.16f, 0.36f, 0, -0.03f};

// Rows are matched by item name. A row with a trail needs no clip, because trail() plays one after
// the row has run: the Wrench gets "Melee-SwingShort" that way, while the Knife names its own clip
// and has no trail.
const SwingRow kSwingTable[] = {
    {.names = {"ChloroformHankie", "StealingGlove"},
     .clip = "Melee-Punch",
     .hitbox = kPunchBox,
     .lunge = Lunge::Tiny,
     .arms = Arms::Arm2,
     .sound = "SwingWeaponSmall",
     .animClass = "Fist"},
    {.names = {"Handcuffs"},
     .clip = "Melee-Punch",
     .hitbox = kPunchBox,
     .arms = Arms::Arm2,
     .sound = "SwingWeaponSmall",
     .animClass = std::nullopt},
    {.names = {"Knife"},
     .clip = "Melee-Knife",
     .hitbox = HitboxBox{0.16f, 0.36f, 0, -0.02f},
     .sound = "SwingWeaponSmall",
     .animClass = "Stab",
     .hitParticles = kStabParticles},
    {.names = {"Wrench"},
     .trail = true,
     .hitbox = HitboxBox{0.16f, 0.32f, 0, -0.04f},
     .lunge = Lunge::Large,
     .sound = "SwingWeaponLarge",
     .animClass = "Swing"},
    {.names = {"PoliceBaton"},
     .trail = true,
     .hitbox = kLongBox,
     .lunge = Lunge::Large,
     .sound = "SwingWeaponLarge",
     .animClass = "Swing"},
    {.names = {"Sledgehammer", "Crowbar", "Axe", "PlasmaSword", "Shovel", "FlamingSword", "SleepBat", "Sword",
               "BaseballBat"},
     .speed = 4,
     .trail = true,
     .hitbox = kLongBox,
     .lunge = Lunge::Large,
     .arms = Arms::TwoHands,
     .sound = "SwingWeaponLarge",
     .animClass = "Swing"},
    {.names = {"Chainsaw"},
     .speed = 4,
     .trail = true,
     .hitbox = kLongBox,
     .lunge = Lunge::None,
     .arms = Arms::TwoHandsMoving,
     .sound = "ChainsawSwing",
     .soundAlways = true,
     .animClass = "Swing",
     .hitParticles = kSwingParticles},
    {.names = {"Blowtorch"},
     .speed = 4,
     .clip = "Melee-SwingShort",
     .hitbox = HitboxBox{0.16f, 0.24f, 0, 0},
     .lunge = Lunge::None,
     .arms = Arms::TwoHandsMoving,
     .animClass = std::nullopt},
    {.names = {"Duster"},
     .cooldown = 0,
     .speed = 2,
     .clip = "Melee-Dust",
     .hitbox = HitboxBox{},
     .lunge = Lunge::None,
     .sound = "ButlerBotClean",
     .soundAlways = true,
     .animClass = "Swing"},
    {.names = {"FlamingHook", "Jackhammer", "KnockerMelee"},
     .cooldown = std::nullopt,
     .speed = std::nullopt,
     .lunge = Lunge::None,
     .arms = Arms::None,
     .animClass = std::nullopt,
     .hitParticles = std::nullopt,
     .setsCanMove = false},
};

// Used for every name the table lacks. What it leaves out comes from the defaults: cooldown 1,
// speed 5, a small lunge and the first arm hidden. "Fist" also lands here in the lookup, but
// runTable sends it to fist() instead.
const SwingRow kAnyOtherSwing{
    .clip = "Melee-Punch", .hitbox = kPunchBox, .sound = "SwingWeaponFist", .animClass = "Fist"};

// The result refers to a constant with static lifetime, so callers may hold on to the reference.
const SwingRow& swingRow(std::string_view itemName) {
    for (const SwingRow& row : kSwingTable) {
        if (row.names.contains(itemName)) {
            return row;
        }
    }
    return kAnyOtherSwing;
}

/// The swinger of an aim that failed, as the error names it: the agent, whether it was special, and its camera.
struct SwingAim {
    Ref<Agent> agent;
    bool specialAbility = false;
};

std::string describe(const SwingAim& aim) {
    return fmt::format("{} - {} - {}", engine::describe(aim.agent), aim.specialAbility,
                       engine::describe(aim.agent->agentCamera));
}

struct LungeStrengths {
    float large = 80;
    float small = 40;
    float tiny = 20;
};

// A special lunge takes precedence over the LongLunge traits, and the stronger trait is tested
// before the weaker. Paralyzed overrides all of them with zeros. MeleeMobility is applied last:
// with LongLunge2 it turns 144, 72 and 20 into 72, 36 and 10.
LungeStrengths lungeStrengths(const Agent& agent, bool specialLunge) {
    const Ref<StatusEffects> effects = agent.statusEffects;
    LungeStrengths lunge;
    if (specialLunge) {
        lunge.large = 400;
        lunge.small = 400;
    } else if (effects->hasTrait("LongLunge2")) {
        lunge.large = 144;
        lunge.small = 72;
    } else if (effects->hasTrait("LongLunge")) {
        lunge.large = 120;
        lunge.small = 60;
    }
    if (effects->hasTrait("Paralyzed")) {
        return {0, 0, 0};
    }
    if (effects->hasTrait("MeleeMobility")) {
        lunge.large /= 2;
        lunge.small /= 2;
        lunge.tiny = 10;
    }
    return lunge;
}

/// The swing, with the state that its steps share.
struct Swing {
    // Most steps are const although they change the swing's owner: const protects this struct's
    // own members, not the objects the references lead to.
    Melee& melee;
    Agent& agent;
    bool specialAbility = false;
    Shared<InvItem> weapon;
    // Filled when the swing searches for a target itself. It stays null when the swing follows
    // attackObject or attackPosition.
    Ref<PlayfieldObject> aimTarget;
    LungeStrengths lunge;

    Ref<Agent> self() const { return Ref<Agent>(&agent); }

    // Clears the turn left on the agent's sprites before a new aim is worked out.
    void resetRotations() const {
        agent.agentSpriteContainer->setRotation(0);
        agent.agentSpriteTransform->setRotation(0);
    }

    void turnTo(Ref<PlayfieldObject> target) const { melee.meleeContainerMovement->RotateToObjectTr(target->tr); }

    // Turns the agent to face wherever the melee container now points, so it has to come after the
    // container has been aimed.
    void takeContainerRotation() const { turnAgent(agent, melee.meleeContainerTr->rotation()); }

    // Chooses the target from the player's own input, turns the container, announces the swing
    // through objectMult and then turns the agent to match.
    void aimAsLocalPlayer() {
        resetRotations();
        aimTarget = agent.movement->FindAimTarget(false);
        if (specialAbility) {
            const Ref<PlayfieldObject> special = agent.statusEffects->specialAttackAimObject;
            // A special attack's own target replaces the one found, unless that target is the
            // agent itself.
            if (special && special != Ref<PlayfieldObject>(self())) {
                aimTarget = special;
            }
        }
        // Without a pointer the choices run from an aim target, through the agent's target marker,
        // to the gamepad angle. With one, the mouse position is the fallback.
        if (!usesPointer(agent)) {
            if (aimTarget) {
                turnTo(aimTarget);
            } else if (agent.target && agent.target->AttackTowardTarget()) {
                // The container is set a quarter turn on from the marker, so a marker at 30
                // degrees gives 120.
                melee.meleeContainerTr->setRotation(agent.target->tr->rotation() + 90);
            } else {
                melee.meleeContainerTr->setRotation(agent.gun->FindWeaponAngleGamepad());
            }
        } else if (aimTarget) {
            turnTo(aimTarget);
        } else {
            melee.meleeContainerMovement->RotateToMouseTrOffset(agent.agentCamera);
        }
        agent.objectMult->MultAttackMelee(aimTarget, specialAbility, melee.specialLunge);
        takeContainerRotation();
    }

    /// Without an object to swing at, the agent swings where it would aim.
    void aimWithoutObject() {
        resetRotations();
        aimTarget = agent.movement->FindAimTarget(false);
        if (aimTarget) {
            turnTo(aimTarget);
        } else {
            // With nothing to aim at, the swing goes the way the agent already faces.
            melee.meleeContainerTr->setRotation(agent.tr->rotation());
        }
    }

    bool controlledByLocalPlayer() const {
        return agent.oma->mindControlled() && agent.mindControlAgent && agent.mindControlAgent->localPlayer;
    }

    /// At the object it was told to hit, or, in a special lunge, along the charge.
    void aimAtAttackObject() const {
        // A special lunge follows the charging angle and turns the agent here as well. The
        // ordinary case turns just the container and leaves the agent's own rotation to the
        // caller.
        if (melee.specialLunge) {
            melee.meleeContainerTr->setRotation(agent.combat->chargingAngle);
            turnAgent(agent, agent.combat->chargingAngle);
        } else {
            turnTo(melee.attackObject);
        }
    }

    // With an object to hit, the swing is announced with that object. Without one the agent looks
    // for its own target, and the swing is announced only when the local player is controlling its
    // mind.
    void aimAsOwnedNPC() {
        if (melee.attackObject) {
            aimAtAttackObject();
            agent.objectMult->MultAttackMelee(melee.attackObject, specialAbility, melee.specialLunge);
            return;
        }
        aimWithoutObject();
        if (controlledByLocalPlayer()) {
            agent.objectMult->MultAttackMelee({}, specialAbility, melee.specialLunge);
        }
    }

    // Handles agents that are neither a local player nor an NPC owned here. On a client whose own
    // player mind-controls the agent, the aim is worked out here and announced. Otherwise the
    // swing turns to the stored attackObject, or to attackPosition when there is none.
    void aimAsReplay() {
        if (!gc->serverPlayer && agent.oma->mindControlled() && agent.mindControlAgent == gc->playerAgent) {
            if (melee.attackObject) {
                aimAtAttackObject();
            } else {
                aimWithoutObject();
            }
            agent.objectMult->MultAttackMelee(melee.attackObject, specialAbility, melee.specialLunge);
        } else if (melee.attackObject) {
            turnTo(melee.attackObject);
        } else {
            melee.meleeContainerMovement->RotateToPositionTr(melee.attackPosition);
        }
        takeContainerRotation();
        if (agent.combat->clientMelee) {
            agent.objectMult->MultAttackMelee(melee.attackObject, specialAbility, melee.specialLunge);
        }
    }

    void aim() {
        // On the server an agent with isPlayer 0 is owned, and so is a player's agent that is out
        // of control. Elsewhere such an agent also needs localPlayer set, or it is handled as a
        // replay. The local player test below comes first, so it wins when both hold.
        const bool ownsNPC = (agent.isPlayer == 0 || agent.outOfControl) && (gc->serverPlayer || agent.localPlayer);
        const SwingAim subject{self(), specialAbility};
        if (isLocalPlayer(agent)) {
            guarded("Attack Error 5 ", subject, [&] { aimAsLocalPlayer(); });
        } else if (ownsNPC) {
            guarded("Attack Error 7 ", subject, [&] { aimAsOwnedNPC(); });
        } else {
            guarded("Attack Error 6 ", subject, [&] { aimAsReplay(); });
        }
    }

    // Works out the lunge strengths along with the size, so it must run before the table row
    // pushes the agent. A diminutive agent gets both scales multiplied: 1.3 times 1.5 makes 1.95
    // in x and y, while z stays 1.
    void scaleContainer() {
        lunge = lungeStrengths(agent, melee.specialLunge);
        Vec3 scale = melee.meleeScale;
        if (isDiminutive(agent)) {
            scale = {scale.x * melee.diminutiveScale.x, scale.y * melee.diminutiveScale.y, scale.z};
        }
        melee.meleeContainerTr->setLocalScale(scale);
    }

    // Decides whether a local player with the Backstabber trait stabs instead of swinging. It can
    // set mustDoBackstab but does not clear it; HideMelee and RevertAllVars do that.
    void checkBackstab() const {
        const Ref<Agent> victim = aimTarget.as<Agent>();
        if (!isLocalPlayer(agent) || !victim || !agent.statusEffects->hasTrait("Backstabber")) {
            return;
        }
        // A victim counts as unaware when it is neither fighting nor fleeing, or is frozen, or
        // cannot see an invisible attacker.
        const bool unaware =
            !oneOf(victim->mostRecentGoalCode, {goalType::Battle, goalType::Flee}) || victim->frozen || agent.invisible;
        if (!unaware || victim->movement->HasLOSObjectBehind(self()) || victim->sleeping() || victim->dead()) {
            return;
        }
        // The victim's helper node is borrowed as a probe: it is moved 0.64 behind the victim, its
        // world position is checked for a wall, and it is put back at zero before the result is
        // used. A wall there rules the backstab out.
        victim->agentHelperTr->setLocalPosition({kBehindTarget, 0, 0});
        const bool wallBehind =
            static_cast<bool>(gc->tileInfo->IsOverlapping(victim->agentHelperTr->position(), "Wall"));
        victim->agentHelperTr->setLocalPosition({});
        if (!wallBehind) {
            melee.mustDoBackstab = true;
        }
    }

    // Pushes along the agent's current rotation, so the aim has to be settled first.
    void lungeBy(Lunge kind) const {
        float strength = 0;
        if (kind == Lunge::Large) {
            strength = lunge.large;
        } else if (kind == Lunge::Small) {
            strength = lunge.small;
        } else if (kind == Lunge::Tiny) {
            strength = lunge.tiny;
        }
        if (kind != Lunge::None) {
            agent.movement->KnockForward(agent.tr->rotation(), strength, true);
        }
    }

    // The size and offset go both into the hit box's stored defaults and onto the live collider,
    // which keeps the two in agreement.
    void setHitbox(HitboxBox box) const {
        const Ref<MeleeHitbox> hitbox = melee.meleeHitbox;
        hitbox->boxColliderDefaultSizeX = box.sizeX;
        hitbox->boxColliderDefaultSizeY = box.sizeY;
        hitbox->boxColliderDefaultOffsetX = box.offsetX;
        hitbox->boxColliderDefaultOffsetY = box.offsetY;
        hitbox->boxCollider2D->setSize({box.sizeX, box.sizeY});
        hitbox->boxCollider2D->setOffset({box.offsetX, box.offsetY});
    }

    void play(std::string_view clip) const { melee.meleeContainerAnim->play(clip, 0); }

    // Hides the body's arms so that they do not show beside the swing's own; HideMelee brings both
    // back. twoHandSwing is only raised here and is lowered by HideMelee or RevertAllVars.
    void hideArms(Arms arms) const {
        const Ref<AgentHitbox> body = agent.agentHitboxScript;
        if (arms == Arms::Arm1 || arms == Arms::TwoHands || arms == Arms::TwoHandsMoving) {
            body->arm1->setEnabled(false);
        }
        if (arms == Arms::Arm2 || arms == Arms::TwoHands || arms == Arms::TwoHandsMoving) {
            body->arm2->setEnabled(false);
        }
        if (arms == Arms::TwoHands || arms == Arms::TwoHandsMoving) {
            melee.twoHandSwing = true;
        }
    }

    // An empty name means no sound, as for the Blowtorch. A special lunge silences the rest unless
    // the row asks for its sound regardless.
    void playSound(std::string_view sound, bool always) const {
        if (!sound.empty() && (always || !melee.specialLunge)) {
            gc->audioHandler->Play(self(), std::string(sound));
        }
    }

    void setParticles(Vec3 position) const {
        // The node is looked up by name in onCreate, so it can be null when the arm has no such
        // child.
        if (melee.hitParticlesTr) {
            melee.hitParticlesTr->setLocalPosition(position);
        }
    }

    /// The fist is a punch, or a claw for those that have them.
    void fist() const {
        const Shared<InvItem> fistItem = agent.inventory->fist;
        const Ref<StatusEffects> effects = agent.statusEffects;
        const bool werewolf = agent.agentName() == "WerewolfB";
        const bool claws = werewolf || effects->hasTrait("FleshFeast") || effects->hasTrait("FleshFeast2");
        melee.SetWeaponCooldown(1);
        melee.meleeContainerAnim->speed = 5;
        if (claws) {
            // The sound type is written on the agent's fist item itself and outlives the swing.
            // Both branches therefore set it, or an agent that lost its claws would keep their
            // sound.
            fistItem->hitSoundType = "WerewolfSlash";
            // During a special lunge even claws use a punch clip, the punch box and the "Fist"
            // class.
            if (melee.specialLunge) {
                play("Melee-PunchBig");
                setHitbox(kPunchBox);
                melee.animClass = "Fist";
            } else {
                play(werewolf ? "Melee-SwingClawBig" : "Melee-SwingClawMed");
                // The claw hides the first arm itself, because the arm choice at the end applies
                // to the "Fist" class.
                agent.agentHitboxScript->arm1->setEnabled(false);
                setHitbox({0.08f, 0.08f, 0, 0});
                melee.animClass = "Claw";
            }
        } else {
            fistItem->hitSoundType = "Normal";
            play("Melee-Punch");
            setHitbox(kPunchBox);
            melee.animClass = "Fist";
        }
        // A killer robot is pushed with the large strength, 80 instead of 40 when no trait or
        // special lunge changes them.
        lungeBy(agent.killerRobot ? Lunge::Large : Lunge::Small);
        melee.canMove = false;
        setParticles({});
        playSound("SwingWeaponFist", false);
        const Shared<InvItem> ability = agent.inventory->equippedSpecialAbility;
        // A special ability with its own texture takes the first arm's place, whichever item is
        // being swung. Otherwise a random draw picks the arm to hide, so punches vary between the
        // two.
        if (ability && ability->specialMeleeTexture) {
            agent.agentHitboxScript->arm1->setEnabled(false);
        } else if (melee.animClass == "Fist" && gc->loadComplete) {
            if (rng::range(0, 2) == 0) {
                agent.agentHitboxScript->arm2->setEnabled(false);
            } else {
                agent.agentHitboxScript->arm1->setEnabled(false);
            }
        }
    }

    // Applies a row field by field; an empty optional leaves the current value alone. The order
    // matters towards the end of the swing: finish() may allow movement again and scales the speed
    // set here.
    void runRow(const SwingRow& row) const {
        if (row.cooldown) {
            melee.SetWeaponCooldown(*row.cooldown);
        }
        if (row.speed) {
            melee.meleeContainerAnim->speed = *row.speed;
        }
        if (!row.clip.empty()) {
            play(row.clip);
        }
        if (row.hitbox) {
            setHitbox(*row.hitbox);
        }
        lungeBy(row.lunge);
        hideArms(row.arms);
        // The agent is held in place for the swing unless the row opts out, either through
        // setsCanMove or by using TwoHandsMoving.
        if (row.setsCanMove && row.arms != Arms::TwoHandsMoving) {
            melee.canMove = false;
        }
        playSound(row.sound, row.soundAlways);
        if (row.animClass) {
            melee.animClass = std::string(*row.animClass);
        }
        if (row.hitParticles) {
            setParticles(*row.hitParticles);
        }
    }

    // Runs after the row, so its clip and particle position replace the row's. A backstab turns
    // the swing into a knife stab and returns before a trail is spawned.
    void trail() const {
        if (melee.mustDoBackstab) {
            play("Melee-Knife");
            setParticles(kStabParticles);
            return;
        }
        play("Melee-SwingShort");
        const Ref<Node> hitbox = melee.meleeHitbox->node();
        melee.particles = gc->spawnerMain->SpawnParticleEffect("MeleeTrail", hitbox->position(), 0, hitbox);
        if (melee.particles) {
            melee.particles->setLocalPosition(kTrailOffset);
            // The sprite's x scale is used on all three axes, so the trail grows and shrinks
            // evenly with the agent.
            const float size = agent.sprTr->localScale().x;
            melee.particles->setLocalScale({size, size, size});
        }
        setParticles(kSwingParticles);
    }

    void runTable() {
        const std::string& name = weapon->invItemName;
        const SwingRow& row = swingRow(name);
        guarded(fmt::format("Attack Error 9 {} - ", describe(self())), name, [&] {
            if (name == "Fist") {
                fist();
            } else {
                runRow(row);
            }
        });
        // Added after the row or the fist has chosen its class, so "Swing" becomes "SwingLunge".
        if (melee.specialLunge) {
            melee.animClass += "Lunge";
        }
        if (row.trail && name != "Fist") {
            trail();
        }
    }

    void finish() const {
        const Ref<StatusEffects> effects = agent.statusEffects;
        // Has to follow runTable, which sets canMove to false for most weapons; either mobility
        // trait undoes that.
        if (effects->hasTrait("MeleeMobility") || effects->hasTrait("MeleeMobility2")) {
            melee.canMove = true;
        }
        melee.nonLethal = weapon->nonLethal;
        float factor = 1;
        // One factor applies, not a product: a special lunge ignores the FastMelee traits, and the
        // stronger trait hides the weaker. A row speed of 4 becomes 6 with FastMelee2, and 5
        // becomes 4 in a special lunge.
        if (melee.specialLunge) {
            factor = 0.8f;
        } else if (effects->hasTrait("FastMelee2")) {
            factor = 1.5f;
        } else if (effects->hasTrait("FastMelee")) {
            factor = 1.25f;
        }
        melee.meleeContainerAnim->speed *= factor;
        // The use is counted for local players, and bare fists are left out.
        if (isLocalPlayer(agent) && weapon->invItemName != "Fist") {
            gc->stats->AddToStat(self(), "MeleeUsed", true);
        }
    }
};

}  // namespace

// Carries out the swing without testing cooldown, pause or blocked input; CheckAttack does that
// before calling. It settles the weapon, shows it and then runs the steps of Swing.
void Melee::Attack(bool specialAbility) {
    if (gc->testMe2 && agent->isPlayer == 0) {
        return;
    }
    guarded("Attack Error 1 ", agent, [&] { agent->statusEffects->ExitBox(false); });

    Shared<InvItem> weapon =
        specialAbility ? agent->inventory->equippedSpecialAbility : agent->inventory->equippedWeapon;
    // A missing or empty weapon becomes the fist. For an ordinary attack it is also stored as the
    // equipped weapon, which matters because ShowMelee reads the inventory again. An ability slot
    // is left as it was.
    if (!weapon || weapon->IsEmpty()) {
        if (gc->loadComplete) {
            logError("Attack Error 3 {} - {}", describe(agent), specialAbility);
        }
        weapon = agent->inventory->fist;
        if (!specialAbility) {
            agent->inventory->equippedWeapon = weapon;
        }
    }
    // A weapon with a count of 0 is used up: a player's agent chooses another, and no swing takes
    // place on this call. The fist is exempt, so its count does not matter.
    if (!specialAbility && weapon->invItemCount < 1 && weapon->invItemName != "Fist") {
        if (agent->isPlayer > 0) {
            agent->inventory->ChooseWeapon();
            logInfo("Melee Broken");
        }
        return;
    }

    guarded(fmt::format("Attack Error 4 {} - {}", describe(agent), specialAbility), [&] { ShowMelee(specialAbility); });
    invItem = weapon;
    // Further attacks are refused by CheckAttack until this is true again, and a repeat noted
    // during the previous swing is dropped.
    canAttackAgain = false;
    didAttackAgain = false;

    // The steps depend on each other: checkBackstab reads the target found by aim, runTable uses
    // the lunge from scaleContainer and the backstab decision, and finish adjusts the speed and
    // movement that runTable set.
    Swing swing{*this, *agent, specialAbility, weapon};
    swing.aim();
    guarded(fmt::format("Attack Error 8 {} - {}", describe(agent), specialAbility), [&] { swing.scaleContainer(); });
    swing.checkBackstab();
    swing.runTable();
    swing.finish();
}

}  // namespace gorvanth
