// What one contact of a swing does: to an agent, to another swing (a parry), to a wall, to an item and to a world
// object. In a network game it also decides which peer applies the contact; the others only show it.
#include "agents/agent.h"
#include "agents/combat.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "platform/alien_fx.h"
#include "platform/quornel_qelv_sdk.h"
#include "progression/stats.h"
#include "tutorial/tutorial.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "weapons/weapon_rules.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace weapons;

namespace {

// Both uses compare against it strictly: a window whose test damage is 29 is not marked as hit
// through, one with 30 is.
constexpr int kWindowBreakDamage = 29;
constexpr int kGiantWallDamage = 200;
constexpr float kItemKnockBack = 250;
constexpr float kShellBounce = 240;
// A base value, not the final odds. It goes through DetermineLuck of the agent who gains from the
// knock before percentChance rolls it.
constexpr int kKnockWeaponChance = 15;
constexpr float kParryAlertDistance = 7.4f;
constexpr int kParryWear = 5;
// Passed to DepleteMelee when a blow destroys a wall, four times what a parry costs. With the
// trait MeleeDestroysWalls2 the lower figure below is used instead.
constexpr int kWallWear = 20;
constexpr int kWallWearStrong = 10;
constexpr float kKnockToDistance = 10;
// Rolled when a player's blow kills. Under the LowHealth challenge a second 50 percent roll
// follows, which leaves 12.5 percent overall.
constexpr int kSlowMotionChance = 25;

// Lowest damage that breaks a wall of each material. A hit below minimum breaks nothing, and Wood
// has no field of its own, so minimum alone decides for it. The members are filled by position in
// thresholds(), so their order must not change.
struct WallThresholds {
    int minimum = 30;
    int normal = 50;
    int steel = 200;
    int border = 50;
    int glass = 50;
};

Ref<Node> spriteNodeOf(Ref<Agent> agent) {
    return agent->objectSprite->node();
}

// True when some agent other than this peer's player holds the mind control. An agent under no
// control is neither this nor ours(), so one is not the negation of the other.
bool controlledRemotely(const Agent& agent) {
    return agent.mindControlAgent && agent.mindControlAgent != gc->playerAgent;
}

/// Ours on this peer: the local player, or an agent that it mind-controls.
bool ours(const Agent& agent) {
    // Decides on a client which contacts it applies and reports to the host, so a change here
    // shifts authority in the handlers for agents, parries, walls, items and objects alike.
    return isLocalPlayerAgent(agent) || (agent.mindControlAgent && agent.mindControlAgent == gc->playerAgent);
}

/// One contact of one swing.
struct Contact {
    // The references are to the swing's live state, which the handlers change as they go
    // (objectList, hitWall, justHitWindow). A Contact must therefore not outlive the call that
    // built it.
    MeleeHitbox& hitbox;
    Melee& melee;
    Ref<Agent> a;
    Shared<InvItem> inHand;  ///< the weapon in hand; the fist while a gun is equipped
    Shared<InvItem> meleeItem;
    // True when the host replays a contact that a client has reported. The reuse checks in
    // resolve() are then bypassed, and the knock-back of the target is not applied again here,
    // since the client sent its own result along.
    bool fromClient = false;

    // True for items such as the glove and the hankie that act on their target instead of wounding
    // it. Walls, items, objects and parries ignore such a swing; agents get noHitItem().
    bool noHit() const { return meleeItem && meleeItem->meleeNoHit; }
    bool isFist() const { return inHand && inHand->invItemName == "Fist"; }
    bool meleeItemIs(std::string_view name) const { return meleeItem && meleeItem->invItemName == name; }
    bool server() const { return gc->serverPlayer; }
    bool onlineServer() const { return gc->multiplayerMode && gc->serverPlayer; }
    bool client() const { return !gc->serverPlayer; }

    void noise(Vec3 position, float volume) const {
        gc->spawnerMain->SpawnNoise(position, volume, {}, "", {.searchAgentSource = a});
    }

    void particleBurst() const {
        // Both nodes are needed, one for the place and one for the direction, so a swing that
        // lacks either shows no burst.
        if (melee.hitParticlesTr && melee.meleeContainerTr) {
            gc->spawnerMain->SpawnParticleEffect("ObjectDestroyed", melee.hitParticlesTr->position(),
                                                 melee.meleeContainerTr->rotation() - 90);
        }
    }

    void vibrateByWeapon() const {
        // Without a melee item the damage counts as 0, which still gives the base rumble of 0.05
        // on both values.
        const float d = meleeItem ? static_cast<float>(meleeItem->meleeDamage) : 0;
        vibrate(d);
    }

    void vibrate(float d) const {
        // Damage 10 gives 0.15 and about 0.126. Both values reach their caps of 0.25 and 0.2 at
        // about 20 damage, so heavier blows feel the same.
        gc->playerControl->Vibrate(a->isPlayer, clamp(d / 100 + 0.05f, 0.0f, 0.25f),
                                   clamp(d / 132 + 0.05f, 0.0f, 0.2f));
    }

    /// Ten units along the swing: where a client says its target was knocked toward.
    Vec2 knockToPoint(Ref<PlayfieldObject> target) const {
        // Calling this has a side effect on the target: its network transform is switched off for
        // a while, so it belongs on the path that really reports a knock and not in a mere query.
        a->objectMultPlayfield->TempDisableNetworkTransform(target);
        const Ref<Node> helper = melee.meleeHelperTr;
        const float ownRotation = helper->localRotation();
        // The helper takes the swing's rotation before up() is read, because up() follows the
        // rotation the node has at that moment. With the container facing up at (3, 4), the result
        // is (3, 14).
        helper->setRotation(melee.meleeContainerTr->rotation());
        helper->setPosition(melee.meleeContainerTr->position());
        helper->setPosition(Vec3{helper->position().xy() + helper->up() * kKnockToDistance, helper->position().z});
        const Vec2 point = helper->position();
        // The helper is shared by later calls, so it is put back under its parent: local position
        // zero and the rotation saved above. An early return before this point would leave it
        // displaced.
        helper->setLocalPosition({});
        helper->setLocalRotation(ownRotation);
        return point;
    }

    void fake(Ref<Node> hitObject) const { hitbox.FakeHit(hitObject); }

    // Gate

    /// On the server, a remote player's own swing is only shown until its client reports the contact.
    bool remotePlayersSwingOnServer(Ref<Node> hitObject) {
        // The same contact comes through twice on the host: first from the swing seen here, which
        // ends in this gate, and then with fromClient set, which passes it and is resolved.
        // Offline, and for swings of NPCs or the host's player, the gate is open.
        if (!onlineServer() || !isRemotePlayerAgent(*a) || fromClient) {
            return false;
        }
        const std::string& tag = hitObject->tag;
        if (tag == "ObjectRealSprite") {
            const Ref<ObjectReal> object = objectOfSprite(hitObject);
            if (object) {
                if (const Ref<Window> window = object.as<Window>()) {
                    const int test = window->FindDamage(Ref<Melee>(&melee), {.testOnly = true});
                    // A blow too weak for the window stops here if hitWindowOnce() agrees.
                    // Otherwise the window is marked as hit, which lets the meleeCanPass test
                    // below succeed in treating it as a solid target.
                    if (test <= kWindowBreakDamage && window->hitWindowOnce()) {
                        return true;
                    }
                    hitbox.justHitWindow = true;
                }
                const bool cannotBeHit = !object->spr || !object->spr->enabled() || object->notRealObject ||
                                         object->OnFloor || (object->meleeCanPass && !hitbox.justHitWindow) ||
                                         object->tempNoMeleeHits;
                // Returning true without a fake hit drops the contact altogether: an object that
                // cannot be struck shows no reaction either.
                if (cannotBeHit) {
                    return true;
                }
            }
        }
        if (tag == "ObjectRealSprite" || tag == "ItemImage" || tag == "Wall") {
            fake(hitObject);
            return true;
        }
        if (tag == "AgentSprite") {
            const Ref<Agent> v = agentOfSprite(hitObject);
            // A hit on the host's own player is not faked but falls through, because the peer that
            // owns the struck player resolves the blow. Parries reach the final return as well and
            // are resolved on the host.
            if (v != gc->playerAgent && v != a) {
                fake(hitObject);
                return true;
            }
        }
        return false;
    }

    /// A trait may let the swing slip past a parry, or turn it back onto the swinger.
    Ref<Node> breakThrough(Ref<Node> hitObject) const {
        if (hitObject->tag != "MeleeHitbox") {
            return hitObject;
        }
        const Ref<MeleeHitbox> other = MeleeHitbox::OwnerOf(hitObject);
        if (!other) {
            return hitObject;
        }
        const Ref<Agent> otherAgent = other->myMelee->agent;
        const auto chanceOf = [](Ref<Agent> agent) {
            if (agent->statusEffects->hasTrait("BlocksSometimesHit2")) {
                return 60;
            }
            return agent->statusEffects->hasTrait("BlocksSometimesHit") ? 30 : 0;
        };
        // The swinger's trait takes precedence: if it has one, its roll settles the matter and the
        // opponent's trait is not looked at. With BlocksSometimesHit2, 60 parries in 100 become a
        // plain hit on the opponent's sprite, and the other 40 stay parries.
        if (const int own = chanceOf(a); own > 0) {
            return gc->percentChance(own) ? spriteNodeOf(otherAgent) : hitObject;
        }
        if (const int theirs = chanceOf(otherAgent); theirs > 0 && gc->percentChance(theirs)) {
            return spriteNodeOf(a);
        }
        return hitObject;
    }

    // The item is looked up again by name in the dropper's inventory, and nothing happens if it is
    // not there, as with a weapon already lost. The local handle keeps the item alive between its
    // removal from the inventory and its reappearance on the ground.
    void dropWeapon(Ref<Agent> dropper, Shared<InvItem> weapon) const {
        const Shared<InvItem> held = dropper->inventory->FindItem(weapon->invItemName);
        if (!held) {
            return;
        }
        dropper->inventory->DestroyItem(held);
        gc->spawnerMain->SpillItem(hitbox.tr->position(), held);
        gc->spawnerMain->SpawnStatusText(dropper, "OutOfAmmo", held->invItemName, {.textDB = "Item"});
        dropper->statusEffects->CreateBuffText("DroppedWeapon");
        dropper->dontPickUpWeapons = true;
    }

    // Agents

    bool peaceModeSpares(Ref<Agent> v) const {
        // Peace mode has an effect in single-player games alone. There it spares the dead from
        // everyone, while the living are spared only from the player's own blows, as
        // peaceModeAllows() decides; fights between other agents go on as usual.
        if (!QuornelQELVSDK::IsPeaceMode || gc->multiplayerMode || !v) {
            return false;
        }
        if (v->dead()) {
            return true;
        }
        if (a == gc->playerAgent && v != gc->playerAgent) {
            return !peaceModeAllows(a, v);
        }
        return false;
    }

    /// Whether this peer resolves the contact; a peer that does not only shows it.
    bool resolvesAgent(Ref<Agent> v) const {
        // The rules for host and client mirror each other and must be changed together. In general
        // the victim's peer decides for a player, and the swinger's peer for a player striking an
        // NPC. If two peers both declined, the blow would be shown everywhere and applied nowhere.
        if (!gc->multiplayerMode) {
            return true;
        }
        const bool vRemotePlayer = isRemotePlayerAgent(*v);
        if (server()) {
            // The struck player's own client resolves this one, through its isLocalPlayerAgent(*v)
            // test further down. An NPC hitting a remote player is thus shown on the host and
            // wounds on that client.
            if ((isLocalPlayerAgent(*a) || a->isPlayer == 0) && vRemotePlayer) {
                return false;
            }
            // NPCs steered by a client's player belong to that client, whether they strike or are
            // struck. Once the target is dead the exception ends and the host resolves the hit
            // again.
            if (a->isPlayer == 0 && controlledRemotely(*a) && v->isPlayer == 0 && !v->dead()) {
                return false;
            }
            if (a->isPlayer == 0 && v->isPlayer == 0 && !v->dead() && controlledRemotely(*v)) {
                return false;
            }
            return true;
        }
        if (isLocalPlayerAgent(*v)) {
            return true;
        }
        if (isLocalPlayerAgent(*a) && v->isPlayer == 0) {
            return true;
        }
        if (a->isPlayer == 0 && ours(*a) && v->isPlayer == 0 && !v->dead()) {
            return true;
        }
        // The swinger is an NPC that this client does not control, but its target is one that it
        // does, so the contact is resolved from the victim's side.
        if (a->isPlayer == 0 && !ours(*a) && v->isPlayer == 0 && !v->dead() && ours(*v)) {
            return true;
        }
        return v == a;
    }

    void noHitItem(Ref<Agent> v) {
        if (v->dead()) {
            return;
        }
        const std::string relation = v->relationships->GetRel(a);
        const bool friendly = relation == "Aligned" || relation == "Submissive";
        const bool glove = meleeItemIs("StealingGlove");
        const bool superGlove = glove && a->oma->superSpecialAbility();
        // The attempt fails in the open: the target is awake and has the swinger in sight, and the
        // swinger is a visible player without the glove's super ability. NPC swingers are never
        // counted as seen.
        const bool seen =
            v->movement->HasLOSObjectBehind(a) && !v->sleeping() && a->isPlayer > 0 && !a->invisible && !superGlove;
        if (seen) {
            if (glove && !friendly && a->movement->HasLOSObject(v, "360", {.includeSolidWindows = true}) &&
                !fromClient) {
                hitbox.HitAftermath(spriteNodeOf(v), fromClient, v, "StealingGloveFail");
            }
            if (server()) {
                noise(a->tr->position(), 0);
            }
        } else {
            // Ends the hits of this swing, since resolve() refuses further contacts while
            // canHitMore is false. One swing cannot therefore rob or drug several agents in a row.
            hitbox.canHitMore = false;
            if (meleeItemIs("ChloroformHankie") && !fromClient) {
                hitbox.HitAftermath(spriteNodeOf(v), fromClient, v, "ChloroformHankie");
            } else if (glove && superGlove) {
                hitbox.HitAftermath(spriteNodeOf(v), fromClient, v, "StealingGlove");
            } else if (glove && a->movement->HasLOSObject(v, "360", {.includeSolidWindows = true}) && !fromClient) {
                // The helper is moved to a point 0.64 units off the target in its own frame, and a
                // wall overlapping that point prevents the theft. A sleeping target can be robbed
                // even so.
                v->agentHelperTr->setLocalPosition({-0.64f, 0, 0});
                const bool wallBehind =
                    static_cast<bool>(gc->tileInfo->IsOverlapping(v->agentHelperTr->position(), "Wall"));
                if (!wallBehind || v->sleeping()) {
                    hitbox.HitAftermath(spriteNodeOf(v), fromClient, v, "StealingGlove");
                }
            }
        }
        if (meleeItemIs("ChloroformHankie") && !friendly && !fromClient) {
            hitbox.HitAftermath(spriteNodeOf(v), fromClient, v, "ChloroformHankieFail");
        }
    }

    float agentKnockBack(Ref<Agent> v, bool deadBefore) const {
        if (v->disappeared() || melee.successfullyBackstabbed || melee.successfullySleepKilled) {
            return 0;
        }
        // Uses damagedAmount, so it must run after Damage(). The floor of 80 covers blows up to 4
        // damage, and 10 damage gives 200. A body that was already dead gets a flat 80, and
        // CauseBiggerKnockback doubles either result.
        float strength = deadBefore ? 80 : clamp(20.0f * static_cast<float>(v->damagedAmount), 80.0f, 9999.0f);
        if (a->statusEffects->hasTrait("CauseBiggerKnockback")) {
            strength *= 2;
        }
        return strength;
    }

    // On the host, contacts between an NPC and a remote player are not pushed here, in either
    // direction. hitMelee() uses the same test for the recoil of a parry.
    bool shellSkipped(Ref<Agent> v) const {
        return onlineServer() &&
               ((a->isPlayer == 0 && isRemotePlayerAgent(*v)) || (isRemotePlayerAgent(*a) && v->isPlayer == 0));
    }

    void protectiveShell(Ref<Agent> v) const {
        // The shell counts while its lunge is being charged, and it covers the agent itself as
        // well as those it employs. The employer is read only when hasEmployer is set.
        const auto charging = [](Ref<Agent> agent) {
            return agent && agent->specialAbility == "ProtectiveShell" && agent->oma->chargingSpecialLunge;
        };
        if (!(charging(v) || (v->hasEmployer && charging(v->employer)))) {
            return;
        }
        // The recoil goes to the swinger, not the target, and has a fixed strength whatever the
        // damage. Losing the weapon is a separate roll on the host, made for armed NPCs only, so a
        // player keeps the weapon.
        if (!shellSkipped(v)) {
            a->movement->KnockBackBullet(v->node(), kShellBounce, true, v);
        }
        if (server() && a->isPlayer == 0 && !isFist() && !v->warZoneAgent &&
            gc->percentChance(v->DetermineLuck(kKnockWeaponChance, "ChanceToKnockWeapons", true))) {
            dropWeapon(a, inHand);
        }
    }

    void fleshFeast(Ref<Agent> v) const {
        const bool food = v->isPlayer == 0 && !v->dead() && v->agentName() != "Zombie" && !v->inhuman &&
                          !v->mechEmpty && !v->mechFilled && !v->statusEffects->hasStatusEffect("Invincible");
        // Healing is applied on the peer whose player swings, so other peers that process the same
        // blow do not heal that agent a second time. The stronger trait is tested first and
        // replaces the weaker one, giving 6 or 3, not 9.
        if (!food || !isLocalPlayerAgent(*a)) {
            return;
        }
        if (a->statusEffects->hasTrait("FleshFeast2")) {
            a->statusEffects->ChangeHealth(6);
        } else if (a->statusEffects->hasTrait("FleshFeast")) {
            a->statusEffects->ChangeHealth(3);
        }
    }

    void thorns(Ref<Agent> v) const {
        int amount = 0;
        if (v->statusEffects->hasTrait("AttacksDamageAttacker2")) {
            amount = 10;
        } else if (v->statusEffects->hasTrait("AttacksDamageAttacker")) {
            amount = 5;
        }
        if (amount == 0 || a->ghost || !gc->percentChance(v->DetermineLuck(20, "AttacksDamageAttacker", true))) {
            return;
        }
        // The killer and the cause are recorded before the health is taken, so that if this damage
        // kills the swinger, the death is already credited to the agent that was struck.
        a->lastHitByAgent = v;
        a->justHitByAgent2 = v;
        a->deathMethod = "AttacksDamageAttacker";
        a->deathKiller = v->agentName();
        a->statusEffects->ChangeHealth(static_cast<float>(-amount));
    }

    void slowMotion(Ref<Agent> v) const {
        // Time is slowed for the whole game, so it is limited to a single player: any shared mode
        // rules it out. justDied is the result of the Damage() call just made, which is why this
        // runs after it.
        if (!v->justDied || a->isPlayer == 0 || gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode ||
            !gc->sessionDataBig->slowMotionCinematic || !gc->percentChance(kSlowMotionChance)) {
            return;
        }
        if (gc->hasChallenge("LowHealth") && !gc->percentChance(50)) {
            return;
        }
        gc->start(gc->SetSecondaryTimeScale(0.1f, 0.13f), "SetSecondaryTimeScale");
    }

    void hitAgent(Ref<Node> hitObject) {
        // Listed before any test, so a contact that is refused below is not tried again on later
        // frames of the same swing while the entry lasts.
        hitbox.objectList.add(hitObject);
        const Ref<Agent> v = agentOfSprite(hitObject);
        if (!v || peaceModeSpares(v)) {
            return;
        }
        // Must come before everything that changes the target. From here on this peer owns the
        // outcome and may deal damage and send messages.
        if (!resolvesAgent(v)) {
            fake(hitObject);
            return;
        }
        if (v == a || v->ghost || v->fellInHole() || gc->cinematic || !hitbox.HasLOSMelee(v)) {
            return;
        }
        hitbox.objectList.add(v->melee->meleeHitbox->node());
        if (noHit()) {
            noHitItem(v);
            return;
        }
        if (!a->DontHitAlignedCheck(v)) {
            return;
        }
        // Both hitboxes now list each other, and the victim's also lists the swinger's sprite.
        // Without this the same exchange could still turn into a parry, or the victim's running
        // swing could land on the swinger.
        v->melee->meleeHitbox->objectList.add(hitbox.node());
        v->melee->meleeHitbox->objectList.add(spriteNodeOf(a));
        bool skipFeast = false;
        if (a->zombified) {
            if (v->isPlayer > 0) {
                skipFeast = true;
            } else if (!v->oma->bodyGuarded()) {
                // Has to be set before Damage(), so that a death caused by this very blow already
                // finds the flag.
                v->zombieWhenDead = true;
            }
        }
        if (!skipFeast) {
            // Also placed before Damage(): the target must still be alive to count as food, so
            // after a killing blow the swinger would get nothing.
            fleshFeast(v);
        }
        const bool deadBefore = v->dead();
        // On a client, an agent at zero health that is not yet marked dead gets no more damage.
        // The remaining steps still run, so the blow keeps its knock-back, effects and report to
        // the host.
        if (!(client() && v->health <= 0 && !v->dead())) {
            v->Damage(Ref<Melee>(&melee), fromClient);
        }
        a->relationships->FollowerAlert(v);
        thorns(v);
        slowMotion(v);

        const float strength = agentKnockBack(v, deadBefore);
        // A client reports where the target stood when the blow landed, and the velocity that its own knock-back
        // gave it, which the host replays.
        const Vec2 positionBefore = v->tr->position();
        if (!v->disappeared() && !fromClient) {
            v->movement->KnockBackBullet(melee.meleeContainerTr, strength, true, a);
        }
        protectiveShell(v);
        if (onlineServer()) {
            a->objectMult->RpcMeleeHitObjectFake(v->objectNetID);
        } else if (client() && ours(*a) && !a->testingNewClientLerps) {
            const Vec2 point = knockToPoint(v);
            const Vec2 velocity = v->rb->velocity();
            // A player reports through its own object. An NPC that is mind-controlled has its blow
            // sent by the controlling player's object, with the NPC's id added so the host knows
            // who struck.
            if (a->isPlayer > 0) {
                a->objectMult->CmdMeleeHitAgent(v->objectNetID, point, static_cast<int>(strength), positionBefore,
                                                velocity);
            } else {
                gc->playerAgent->objectMult->CmdMeleeHitAgentNPC(a->objectNetID, v->objectNetID, point,
                                                                 static_cast<int>(strength), positionBefore, velocity);
            }
        }
        if (isLocalPlayerAgent(*a) || isLocalPlayerAgent(*v)) {
            const float damage = static_cast<float>(v->damagedAmount);
            // Ten damage shakes with 150, and the cap of 500 is reached at 34. A kill shakes with
            // at least 160, so finishing an agent with a light blow of 5, worth 75, is still felt.
            gc->ScreenShake(v->justDied ? 0.25f : 0.2f, clamp(15 * damage, v->justDied ? 160.0f : 0.0f, 500.0f), {},
                            {});
        }
        gc->alienFX->PlayerHitEnemy(a);
        a->combat->meleeJustHitCooldown = a->combat->meleeJustHitTimeStart;
        a->combat->meleeJustHitCloseCooldown = a->combat->meleeJustHitCloseTimeStart;
        // Noise is made on the host. A kill in sleep is silent, a backstab is heard at 0.7 and an
        // ordinary hit at 1, so this relies on flags that must be settled before this line.
        if (server() && !melee.successfullySleepKilled) {
            noise(hitbox.tr->position(), melee.successfullyBackstabbed ? 0.7f : 1);
        }
        hitbox.MeleeHitEffect(hitObject);
        vibrate(static_cast<float>(v->damagedAmount));
        if (gc->levelType == "Tutorial") {
            gc->tutorial->MeleeTarget(v);
        }
    }

    // Parries

    void hurtByParry(Ref<Agent> hurt, Ref<Agent> by, Shared<InvItem> weapon) const {
        // Cause and killer are filled in before ChangeHealth(-1), so the single point lost here is
        // credited properly if it proves fatal.
        hurt->lastHitByAgent = by;
        hurt->justHitByAgent2 = by;
        hurt->deathMethodItem = weapon->invItemName;
        hurt->deathMethodObject = weapon->invItemName;
        hurt->deathMethod = weapon->invItemName;
        hurt->deathKiller = by->agentName();
        // On the host this excludes swings of remote players: the names above are recorded, but
        // the health is not taken on this peer.
        if (client() || isLocalPlayerAgent(*a) || a->isPlayer == 0) {
            if (by->zombified && hurt->isPlayer == 0 && !hurt->oma->bodyGuarded()) {
                hurt->zombieWhenDead = true;
            }
            hurt->statusEffects->ChangeHealth(-1);
        }
    }

    bool resolvesParry(Ref<Agent> v) const {
        // An NPC's swing against a remote player is left to that player's client, as in
        // resolvesAgent(). Unlike there, the refused contact is not shown as a fake hit.
        if (server() && a->isPlayer == 0 && isRemotePlayerAgent(*v)) {
            return false;
        }
        // For an NPC's swing a client takes part only if one side is its own, and the opponent is
        // alive. Its own player as opponent skips this test and is accepted.
        if (client() && a->isPlayer == 0 && !isLocalPlayerAgent(*v) && v != a) {
            if (!(ours(*v) || ours(*a)) || v->dead()) {
                return false;
            }
        }
        if (client() && isRemotePlayerAgent(*a) && !isLocalPlayerAgent(*v)) {
            return false;
        }
        return true;
    }

    void knockWeaponsAway(Ref<Agent> v) const {
        const auto knocker = [](Ref<Agent> agent) {
            return agent->statusEffects->hasTrait("ChanceToKnockWeapons") ||
                   agent->statusEffects->hasTrait("KnockWeapons");
        };
        const auto knocks = [](Ref<Agent> by) {
            // KnockWeapons always succeeds, while ChanceToKnockWeapons rolls the base chance
            // adjusted by luck. The callers test knocker() first, so agents with neither trait get
            // no roll at all.
            return by->statusEffects->hasTrait("KnockWeapons") ||
                   gc->percentChance(by->DetermineLuck(kKnockWeaponChance, "ChanceToKnockWeapons", true));
        };
        const Shared<InvItem> vWeapon = v->inventory->equippedWeapon;
        if (knocker(a) && v->isPlayer == 0 && vWeapon && vWeapon->invItemName != "Fist" && !v->warZoneAgent &&
            knocks(a)) {
            dropWeapon(v, vWeapon);
        }
        if (knocker(v) && a->isPlayer == 0 && !isFist() && !v->warZoneAgent && knocks(v)) {
            dropWeapon(a, inHand);
        }
    }

    void hitMelee(Ref<Node> hitObject) {
        const Ref<MeleeHitbox> other = MeleeHitbox::OwnerOf(hitObject);
        if (!other) {
            return;
        }
        // The other hitbox is listed before the tests below, so two swings that overlap for
        // several frames are judged once.
        hitbox.objectList.add(other->node());
        Melee& otherMelee = *other->myMelee;
        const Ref<Agent> v = otherMelee.agent;
        const auto glovesOrHankie = [](const Shared<InvItem>& item) {
            return item && oneOf(item->invItemName, {"StealingGlove", "ChloroformHankie"});
        };
        if (glovesOrHankie(meleeItem) || glovesOrHankie(otherMelee.invItem) || !resolvesParry(v)) {
            return;
        }
        // Two NPCs, at least one steered by a client's player: that client settles the parry and
        // the host just shows it. A dead opponent stays with the host.
        if (onlineServer() && a->isPlayer == 0 && v->isPlayer == 0 &&
            (controlledRemotely(*a) || controlledRemotely(*v)) && !v->dead()) {
            fake(hitObject);
            return;
        }
        // Agents drawn at scale 3, or at 0.34 and below, cannot parry or be parried. Both sides
        // have to pass.
        const auto sized = [](Ref<Agent> agent) {
            const float scale = agent->sprTr->localScale().x;
            return scale != 3 && scale > 0.34f;
        };
        if (!a->DontHitAlignedCheck(v) || v == a || !sized(a) || !sized(v) || noHit() || !hitbox.HasLOSMelee(v)) {
            return;
        }
        // The listing is mutual, so the opponent's hitbox does not process this parry again from
        // its side, and neither swing goes on to wound the other agent afterwards.
        other->objectList.add(hitbox.node());
        hitbox.objectList.add(spriteNodeOf(v));
        other->objectList.add(spriteNodeOf(a));

        // Each side is pushed by the strength of the other's weapon: ten times its test damage,
        // held between 100 and 200. A weapon that would deal 15 pushes with 150, one that would
        // deal 4 with 100. A special lunge pushes with 200 at once.
        const float aKnock =
            otherMelee.specialLunge
                ? 200.0f
                : clamp(10.0f * static_cast<float>(a->FindDamageTestOnly(Ref<Melee>(&otherMelee))), 100.0f, 200.0f);
        float vKnock = 0;
        if (melee.specialLunge && !fromClient) {
            vKnock = 200;
        } else if (!fromClient) {
            vKnock = clamp(10.0f * static_cast<float>(v->FindDamageTestOnly(Ref<Melee>(&melee))), 100.0f, 200.0f);
        }
        if (!shellSkipped(v)) {
            a->movement->KnockBackBullet(otherMelee.meleeContainerTr, aKnock, true, v);
            if (!fromClient) {
                v->movement->KnockBackBullet(melee.meleeContainerTr, vKnock, true, a);
            }
        }
        // Comes after the knock-back on purpose: a client sends the velocity that the push has
        // just given the other side.
        sendParry(v, otherMelee, aKnock);

        const Shared<InvItem> vWeapon = v->inventory->equippedWeapon;
        // A bare fist that meets a weapon loses one health, whichever side it is on. Two fists or
        // two weapons cost nothing but wear.
        if (!a->ghost && !v->ghost && vWeapon) {
            if (!isFist() && vWeapon->invItemName == "Fist") {
                hurtByParry(v, a, inHand);
            } else if (isFist() && vWeapon->invItemName != "Fist") {
                hurtByParry(a, v, vWeapon);
            }
        }
        a->inventory->DepleteMelee(kParryWear);
        v->inventory->DepleteMelee(kParryWear);
        hitbox.MeleeHitEffect(hitObject);
        if (isLocalPlayerAgent(*a) || isLocalPlayerAgent(*v)) {
            gc->ScreenShake(0.2f, 80, a->tr->position(), {});
            gc->FreezeFrames(1);
        }
        gc->alienFX->BlockAttack(a);
        gc->alienFX->BlockAttack(v);
        if (!a->killerRobot && !v->killerRobot) {
            gc->EnforcerAlertAttack(a, v, kParryAlertDistance);
            gc->EnforcerAlertAttack(v, a, kParryAlertDistance);
        }
        vibrateByWeapon();
        a->combat->meleeJustBlockedCooldown = a->combat->meleeJustBlockedTimeStart;
        v->combat->meleeJustBlockedCooldown = v->combat->meleeJustBlockedTimeStart;
        if (server()) {
            noise(hitbox.tr->position(), 1);
        }
        particleBurst();
        if (server()) {
            knockWeaponsAway(v);
        }
    }

    void sendParry(Ref<Agent> v, Melee& otherMelee, float aKnock) const {
        if (onlineServer()) {
            a->objectMult->RpcMeleeHitObjectFake(v->objectNetID);
            return;
        }
        if (!client()) {
            return;
        }
        // A client speaks for the side it controls, the swinger first if both are its own. If
        // neither is, there is nothing to report.
        const Ref<Agent> side = ours(*a) ? a : (ours(*v) ? v : Ref<Agent>());
        if (!side) {
            return;
        }
        const Ref<Agent> otherSide = side == a ? v : a;
        // When the client's side is the opponent, a temporary Contact is built around the other
        // swing, so the point is measured along that swing. It has no weapon set, which is fine
        // because knockToPoint() reads just the agent and the melee.
        const Vec2 point =
            side == a ? knockToPoint(v) : Contact{*otherMelee.meleeHitbox, otherMelee, v}.knockToPoint(a);
        logInfo("MeleeHitMelee KnockToPosition: {},{} - {},{}", point.x, point.y, v->tr->position().x,
                v->tr->position().y);
        const Vec2 velocity = otherSide->rb->velocity();
        if (side->isPlayer > 0) {
            side->objectMult->CmdMeleeHitMelee(otherSide->objectNetID, point, static_cast<int>(aKnock),
                                               v->tr->position(), velocity);
        } else {
            gc->playerAgent->objectMult->CmdMeleeHitMeleeNPC(side->objectNetID, otherSide->objectNetID, point,
                                                             static_cast<int>(aKnock), v->tr->position(), velocity);
        }
    }

    // Walls

    WallThresholds thresholds() const {
        // The stronger trait is tested before the weaker, and both before the challenge, so the
        // first match wins and nothing adds up. Traits do not help a bare fist, but the challenge
        // does: a fist then breaks a Normal wall from 10 damage.
        const Ref<StatusEffects> effects = a->statusEffects;
        if (!isFist() && effects->hasTrait("MeleeDestroysWalls2")) {
            return {0, 0, 0, 0, 0};
        }
        if (!isFist() && effects->hasTrait("MeleeDestroysWalls")) {
            return {0, 0, 200, 50, 0};
        }
        if (gc->hasChallenge("WallsEasilySmashed")) {
            return {5, 10, 200, 50, 50};
        }
        return {};
    }

    static bool breaks(int d, wallMaterialType material, const WallThresholds& limits) {
        // With the default limits, 40 damage breaks Wood but not Normal, and 50 breaks Normal,
        // Border and Glass. The equality with limits.steel lets the fixed 200 of a large swinger
        // through materials without a limit of their own, LockdownWall included, while the steel
        // limit is 200.
        if (d < limits.minimum) {
            return false;
        }
        using enum wallMaterialType;
        return material == Wood || (material == Normal && d >= limits.normal) ||
               (material == Steel && d >= limits.steel) || (material == Border && d >= limits.border) ||
               (material == Glass && d >= limits.glass) || (d == limits.steel && material != Steel) ||
               (d == limits.border && !oneOf(material, {Border, Steel, LockdownWall}));
    }

    void destroyWall(Ref<Node> wall, int d) {
        // Set before the tile goes, so that anything the destruction sets off can already read who
        // did it.
        Door::freerAgent = a;
        gc->tileInfo->DestroyWallTileAtPosition(
            wall->position().x, wall->position().y,
            {.checkPrisonWallDown = true, .lastHitByAgent = a, .makeNoise = true, .agentBody = a});
        gc->audioHandler->Play(a, "WallDestroy");
        if (wall->name.find("Glass") != std::string::npos) {
            gc->audioHandler->Play(a, "WallDestroyGlass");
        }
        wall->setLayer(1);
        if (wall->name.find("Border") == std::string::npos) {
            gc->stats->AddDestructionQuestPoints();
        }
        if (isLocalPlayerAgent(*a)) {
            gc->stats->AddToStat(a, "Destruction", 1);
        }
        gc->ScreenShake(0.25f, 160, a->tr->position(), {});
        // A large swinger can break several tiles in one swing. hitWall() puts hitWall2 at 1 on
        // the first, this moves it to 2, and later tiles no longer stop the picture. Ordinary
        // swings freeze for three frames on each wall they destroy.
        if (hitbox.hitWall2 == 1) {
            hitbox.hitWall2 = 2;
            gc->FreezeFrames(3);
        } else if (d != kGiantWallDamage) {
            gc->FreezeFrames(3);
        }
        if (!isFist()) {
            // Wear already taken in this attack is given back first, so that the wall's own charge
            // replaces it. If the attack had cost 5, those 5 return before 20 is charged. Clearing
            // the flag keeps the refund from being paid twice.
            if (melee.depletedDuringThisAttack && inHand->invItemCount > 0) {
                inHand->invItemCount += melee.depletedDuringThisAttackAmount;
                melee.depletedDuringThisAttack = false;
            }
            a->inventory->DepleteMelee(a->statusEffects->hasTrait("MeleeDestroysWalls2") ? kWallWearStrong : kWallWear);
        }
    }

    void hitWall(Ref<Node> wall) {
        hitbox.objectList.add(wall);
        // One wall per swing: after the first, hitWall turns away the others. They are still
        // listed above, so they are not tested again.
        if (hitbox.hitWall || noHit()) {
            return;
        }
        hitbox.hitWall = true;
        int d = a->FindDamage(Ref<Melee>(&melee), {.generic = true, .fromClient = fromClient});
        const wallMaterialType material = gc->tileInfo->GetTileData(wall->position())->wallMaterial;
        if (a->sprTr->localScale().x > 1) {
            // Above scale 1 the swing carries on into further tiles, so the flag is released
            // again. Steel and Glass do stop it, though the tile that was struck can still break.
            if (material != wallMaterialType::Steel && material != wallMaterialType::Glass) {
                hitbox.hitWall = false;
            }
            if (hitbox.hitWall2 == 0) {
                hitbox.hitWall2 = 1;
            }
            // Replaces the computed damage whatever the weapon. destroyWall() compares against
            // this same value to recognise such a swing, so the two must stay in step.
            d = kGiantWallDamage;
        }
        const bool destroyed = breaks(d, material, thresholds());
        if (destroyed) {
            destroyWall(wall, d);
        }
        particleBurst();
        const bool quiet = melee.successfullySleepKilled || a->statusEffects->hasTrait("HitObjectsNoNoise");
        // A client makes noise for agents of its own, the host for everyone. A broken wall is
        // heard twice, at the swinger and at the wall itself.
        if (!quiet && (server() || ours(*a))) {
            noise(a->tr->position(), 1);
            if (destroyed) {
                noise(wall->position(), 1);
            }
        }
        if (destroyed) {
            gc->OwnCheck(a, wall, "Normal", 0);
        }
        gc->audioHandler->Play(a, "BulletHitWall");
        vibrateByWeapon();
        if (client() && ours(*a)) {
            if (a->isPlayer > 0) {
                a->objectMult->CmdMeleeHitWall(wall->position());
            } else {
                gc->playerAgent->objectMult->CmdMeleeHitWallNPC(a->objectNetID, wall->position());
            }
        }
    }

    // Items

    void hitItem(Ref<Node> hitObject) {
        hitbox.objectList.add(hitObject);
        const Ref<Item> item = hitObject->parent()->get<Item>();
        if (!item) {
            return;
        }
        if (client() && !ours(*a)) {
            fake(hitObject);
            return;
        }
        // Items that have just been spilled are left alone, so a weapon knocked loose is not
        // struck again at once.
        if (item->justSpilled() || noHit() || item->itemObject || !hitbox.HasLOSMelee(item)) {
            return;
        }
        // Taken before the knock-back and the damage, because the host is told where the item lay
        // when it was hit.
        const Vec2 position = item->tr->position();
        if (!fromClient) {
            item->movement->KnockBackBullet(melee.meleeContainerTr, kItemKnockBack, true, a);
        }
        item->Damage(Ref<Melee>(&melee), fromClient);
        if (item->invItem && item->invItem->reactOnTouch) {
            item->TouchMe(a, "MeleeHitbox");
        }
        item->thrower = a;
        // Checked after Damage() and TouchMe(), either of which may have taken the item out of
        // play; a coroutine is started only on an item still active.
        if (item->node()->activeInHierarchy()) {
            item->start(item->HitCauserCoroutine(a), "HitCauserCoroutine");
        }
        if (server() && !melee.successfullySleepKilled && !a->statusEffects->hasTrait("HitObjectsNoNoise")) {
            noise(hitbox.tr->position(), 1);
        }
        if (server() && item->startingOwner != 0 && !a->statusEffects->hasTrait("NoStealPenalty")) {
            gc->OwnCheck(a, item->node(), "Normal", 1);
        }
        // The item is made to pass through its hitter, otherwise it could bounce off the agent's
        // own colliders as it flies away.
        if (item->itemCollider) {
            physics::ignoreCollision(item->itemCollider, a->agentCollider);
            if (a->agentItemCollider) {
                physics::ignoreCollision(item->itemCollider, a->agentItemCollider);
            }
        }
        hitbox.MeleeHitEffect(hitObject);
        vibrateByWeapon();
        if (client() && ours(*a)) {
            const Vec2 point = knockToPoint(item);
            const Vec2 velocity = item->rb ? item->rb->velocity() : Vec2{};
            if (a->isPlayer > 0) {
                a->objectMult->CmdMeleeHitItem(item->objectNetID, point, static_cast<int>(kItemKnockBack), position,
                                               velocity);
            } else {
                gc->playerAgent->objectMult->CmdMeleeHitItemNPC(a->objectNetID, item->objectNetID, point,
                                                                static_cast<int>(kItemKnockBack), position, velocity);
            }
        }
    }

    // World objects

    static bool cannotBeHit(const ObjectReal& object, bool justHitWindow) {
        return object.notRealObject || object.OnFloor || (object.meleeCanPass && !justHitWindow) ||
               object.tempNoMeleeHits;
    }

    void hitObject(Ref<Node> hitObject) {
        const Ref<ObjectReal> object = objectOfSprite(hitObject);
        if (!object) {
            return;
        }
        // An object drawn with several sprites has all of them listed at once, so a swing that
        // sweeps across them damages it a single time.
        if (object->extraSprites.empty()) {
            hitbox.objectList.add(hitObject);
        }
        for (const Ref<ObjectSprite> extra : object->extraSprites) {
            hitbox.objectList.add(extra->node());
        }
        // Window state is passed as false because the strength of the blow has not been tested
        // yet. An object that fails this test is not faked and goes on to the checks below.
        if (client() && !ours(*a) && object->spr && object->spr->enabled() && !cannotBeHit(*object, false)) {
            fake(hitObject);
            return;
        }
        if (!hitbox.HasLOSMelee(object) || !object->objectMeshRenderer || !object->objectMeshRenderer->enabled()) {
            return;
        }
        if (const Ref<Window> window = object.as<Window>()) {
            if (window->FindDamage(Ref<Melee>(&melee), {.testOnly = true, .fromClient = fromClient}) >
                kWindowBreakDamage) {
                // Must be set before cannotBeHit(): it lets a blow of 30 or more strike a window
                // that is marked meleeCanPass, while a weaker one passes without effect.
                hitbox.justHitWindow = true;
            }
            if (a->statusEffects->hasTrait("HitObjectsNoNoise")) {
                // Started before Damage(), so a window that breaks under this blow is already in
                // its quiet state.
                window->start(window->TempNoNoise(), "TempNoNoise");
            }
        }
        if (cannotBeHit(*object, hitbox.justHitWindow)) {
            return;
        }
        object->Damage(Ref<Melee>(&melee), fromClient);
        if (!object->noDamageNoise && !melee.successfullySleepKilled &&
            !a->statusEffects->hasTrait("HitObjectsNoNoise")) {
            noise(object->FindDamageNoisePos(object->tr->position()), static_cast<float>(object->noiseHitVol));
        }
        if (server()) {
            gc->OwnCheck(a, hitObject, "Normal", 1);
        }
        // Cleared once the damage is done, so the exception for windows does not carry over to the
        // next object the swing meets.
        hitbox.justHitWindow = false;
        particleBurst();
        if (isLocalPlayerAgent(*a)) {
            // destroying and justDamaged are read after Damage(), so the stronger shake and the
            // one-frame stop mark a blow that had an effect; others get half the shake time and no
            // stop.
            if ((object->destroying || object->justDamaged) && !object->noDestroyEffects) {
                gc->ScreenShake(0.2f, 80, a->tr->position(), {});
                gc->FreezeFrames(1);
            } else {
                gc->ScreenShake(0.1f, 80, a->tr->position(), {});
                gc->FreezeFrames(0);
            }
        }
        gc->alienFX->HitObject(a);
        hitbox.MeleeHitEffect(hitObject);
        vibrate(static_cast<float>(object->damagedAmount));
        if (client() && (a->isPlayer > 0 || ours(*a))) {
            if (a->isPlayer > 0) {
                a->objectMult->CmdMeleeHitObjectReal(object->objectNetID);
            } else {
                gc->playerAgent->objectMult->CmdMeleeHitObjectRealNPC(a->objectNetID, object->objectNetID);
            }
        } else if (onlineServer()) {
            a->objectMult->RpcMeleeHitObjectFake(object->objectNetID);
        }
    }

    void resolve(Ref<Node> hitObject) {
        // A swing hits each listed thing once, while it can do damage and has not been used up. A
        // contact reported by a client ignores this, since the host's own copy of the swing may
        // already have listed the target or ended.
        const bool allowed = !hitbox.ObjectListContains(hitObject) && melee.canDamage && hitbox.canHitMore;
        if (!allowed && !fromClient) {
            return;
        }
        if (remotePlayersSwingOnServer(hitObject)) {
            return;
        }
        // The node may be replaced here, so the tag has to be read afterwards: a parry that is
        // slipped past turns from MeleeHitbox into AgentSprite and is handled as a plain hit.
        hitObject = breakThrough(hitObject);
        const std::string& tag = hitObject->tag;
        if (tag == "ObjectRealSprite") {
            if (!noHit()) {
                this->hitObject(hitObject);
            }
        } else if (tag == "AgentSprite") {
            hitAgent(hitObject);
        } else if (tag == "ItemImage") {
            hitItem(hitObject);
        } else if (tag == "MeleeHitbox") {
            hitMelee(hitObject);
        } else if (tag == "BulletHitbox") {
            // A bullet is merely listed. Nothing is done to it here, and it is not examined again
            // in this swing.
            hitbox.objectList.add(hitObject);
        } else if (tag == "Wall") {
            hitWall(hitObject);
        }
    }
};

}  // namespace

void MeleeHitbox::HitObject(Ref<Node> hitObject, bool fromClient) {
    if (!hitObject) {
        return;
    }
    const Ref<Agent> a = myMelee->agent;
    Shared<InvItem> inHand = a->inventory->equippedWeapon;
    // Guns and empty slots count as fists, so a player striking with a gun equipped gets no armed
    // advantage in a parry and no wall traits. meleeItem comes from the melee itself and may be
    // null, which the helpers of Contact allow for.
    if (!inHand || inHand->IsEmpty() || inHand->itemType == "WeaponProjectile") {
        inHand = a->inventory->fist;
    }
    Contact{*this, *myMelee, a, inHand, myMelee->invItem, fromClient}.resolve(hitObject);
}

}  // namespace gorvanth
