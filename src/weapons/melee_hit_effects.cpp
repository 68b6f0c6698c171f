// What follows a melee contact: its sound, blood and freeze frames; the contact that another peer resolves, shown
// here; and the knock-out and the theft of the two melee items that do no damage.
#include "agents/agent.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "input/player_control.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "progression/skin_quests.h"
#include "progression/stats.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "weapons/weapon_rules.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace weapons;

namespace {

// Seconds for which a contact stays in recentFakeHitObjects. MeleeHitboxUpdate counts the matching
// timer down by the frame time and drops the entry once it reaches zero.
constexpr float kFakeHitMemory = 0.15f;
constexpr int kChloroformDamage = 200;
// Written into the special ability's invItemCount by chloroform(), so the count doubles as the
// cooldown.
constexpr int kChloroformCooldownCount = 5;
constexpr int kAngryHate = Consts::defaultHate;
constexpr int kYoinkChance = 10;

// Falls back to the inventory's fist when nothing usable for melee is equipped: a null weapon, an
// empty one, or a projectile weapon. The null test has to stay first, since the other two
// dereference the pointer.
Shared<InvItem> weaponInHand(Ref<Agent> agent) {
    const Shared<InvItem> weapon = agent->inventory->equippedWeapon;
    return (!weapon || weapon->IsEmpty() || weapon->itemType == "WeaponProjectile") ? agent->inventory->fist : weapon;
}

bool isCut(const Shared<InvItem>& item) {
    return item && item->hitSoundType == "Cut";
}

// One band of damage. The field below is an exclusive upper bound, and the two effect names are
// for ordinary and yellow blood.
struct BloodRow {
    int below;
    std::string_view effect;
    std::string_view yellow;
    int freezeFrames;
};

// Rows must stay in ascending order of their bound, because bloodFor takes the first one that
// fits. The last bound is the largest int, which leaves the top band open.
constexpr BloodRow kBlood[] = {
    {1, "ObjectDestroyed", "ObjectDestroyed", 1},
    {10, "BloodHit", "BloodHitYellow", 1},
    {15, "BloodHitMed", "BloodHitYellowMed", 2},
    {std::numeric_limits<int>::max(), "BloodHitLarge", "BloodHitYellowLarge", 3},
};

// Damage 12 fails the bounds 1 and 10 but is below 15, so it gets BloodHitMed and 2 freeze frames.
// Damage of 0 or less falls into the first row and shows ObjectDestroyed instead of blood.
const BloodRow& bloodFor(int damage) {
    for (const BloodRow& row : kBlood) {
        if (damage < row.below) {
            return row;
        }
    }
    // Reached only when damage equals the largest int, which is not below the last bound. The
    // index must follow the table if rows are added or removed.
    return kBlood[3];
}

void vibratePair(Ref<Agent> a, Ref<Agent> v) {
    gc->playerControl->Vibrate(a->isPlayer, 0.15f, 0.2f);
    gc->playerControl->Vibrate(v->isPlayer, 0.15f, 0.2f);
}

// The test keeps the hate from being added again for an agent that is already Hateful, so repeated
// thefts do not pile it up through this path.
void turnHateful(Ref<Agent> agent, Ref<Agent> toward) {
    if (agent->relationships->GetRel(toward) != "Hateful") {
        agent->relationships->SetRel(toward, "Hateful");
        agent->relationships->AddRelHate(toward, kAngryHate);
    }
}

}  // namespace

// Plays the sound, particles and freeze frames for one contact and applies no damage; the strength
// is read from the target's damagedAmount. It does its own check against the recent contacts, so
// FakeHit must call it before remembering the object, or the effect would be dropped.
void MeleeHitbox::MeleeHitEffect(Ref<Node> hitObject) {
    const Ref<Agent> a = myMelee->agent;
    const Shared<InvItem> inHand = weaponInHand(a);
    const std::string& tag = hitObject->tag;
    const List<Ref<Node>>& recent = myMelee->recentFakeHitObjects;

    if (tag == "ObjectRealSprite") {
        const Ref<ObjectReal> object = objectOfSprite(hitObject);
        if (!object || recent.contains(object->node())) {
            return;
        }
        // An object that took less than its threshold and does not add up damage sounds like a
        // wall or an indestructible thing, and the sound comes from the object. Otherwise the
        // sound comes from the attacker. The flag noDamageSound silences just that second case.
        if (object->damagedAmount < object->damageThreshold() && !object->damageAccumulates()) {
            gc->audioHandler->Play(object, object->noMetallicSound ? "BulletHitWall" : "BulletHitIndestructibleObject");
        } else if (!object->noDamageSound) {
            gc->audioHandler->Play(
                a, object->specialDamageSound.empty() ? std::string("BulletHitObject") : object->specialDamageSound);
        }
    } else if (tag == "AgentSprite") {
        const Ref<Agent> v = agentOfSprite(hitObject);
        // The fakeHitAgent flag limits a swing to one agent effect, which is why FakeHit sets it
        // after this call and not before.
        if (!v || myMelee->fakeHitAgent || recent.contains(v->node()) || v->ghost || v->hologram || v->objectAgent) {
            return;
        }
        // The limits for sound are separate from the blood bands: cuts turn large at 12, other
        // hits at 10. A cut of 11 therefore plays the small sound but still shows medium blood.
        const int d = v->damagedAmount;
        if (isCut(inHand)) {
            gc->audioHandler->Play(a, d < 12 ? "MeleeHitAgentCutSmall" : "MeleeHitAgentCutLarge");
        } else {
            const std::string band = d < 10 ? "MeleeHitAgentSmall" : "MeleeHitAgentLarge";
            // WerewolfSlash replaces the banded sound. From 15 damage the large hit is played in
            // addition, so a slash of 20 gives the slash plus the large hit, while a slash of 12
            // gives the slash alone.
            gc->audioHandler->Play(a, inHand->hitSoundType == "WerewolfSlash" ? std::string("WerewolfSlash") : band);
            if (d >= 15) {
                gc->audioHandler->Play(a, "MeleeHitAgentLarge");
            }
        }
        const BloodRow& blood = bloodFor(d);
        const bool yellow = v->inhuman || v->mechFilled || v->mechEmpty;
        gc->spawnerMain->SpawnParticleEffect(std::string(yellow ? blood.yellow : blood.effect), v->tr->position(),
                                             myMelee->meleeContainerTr->rotation() - 90);
        // Freezing affects the whole local view, so it is kept to fights in which this peer's
        // player is the attacker or the victim.
        if (isLocalPlayerAgent(*a) || isLocalPlayerAgent(*v)) {
            gc->FreezeFrames(blood.freezeFrames);
        }
    } else if (tag == "ItemImage") {
        gc->audioHandler->Play(a, "BulletHitWall");
        if (isLocalPlayerAgent(*a)) {
            gc->ScreenShake(0.1f, 80, a->tr->position(), {});
            gc->FreezeFrames(0);
        }
    } else if (tag == "MeleeHitbox") {
        // The node touched may be one of several colliders of the other weapon, so the hitbox
        // behind it is looked up first. It can be null.
        const Ref<MeleeHitbox> other = OwnerOf(hitObject);
        if (!other) {
            return;
        }
        const Ref<Agent> otherAgent = other->myMelee->agent;
        if (recent.contains(otherAgent->node())) {
            return;
        }
        // One cutting weapon on either side is enough for the blade sound. The other agent may
        // have nothing equipped, which isCut accepts as not cutting.
        const bool blade = isCut(inHand) || isCut(otherAgent->inventory->equippedWeapon);
        gc->audioHandler->Play(a, blade ? "MeleeHitMeleeBlade" : "MeleeHitMelee");
    }
}

// Shows a contact on this peer with flashes, particles and sound, without dealing damage. Each
// branch checks the sight line, plays the effect unless the target is excluded, and then remembers
// the target. That last step must come after MeleeHitEffect, which ignores remembered targets.
void MeleeHitbox::FakeHit(Ref<Node> hitObject) {
    Melee& melee = *myMelee;
    const Ref<Agent> a = melee.agent;
    const Shared<InvItem> inHand = weaponInHand(a);
    // These two items show no impact. Their contacts are still remembered below, and an agent
    // contact still uses up the swing's single agent hit.
    const bool noHitItem = melee.invItem && oneOf(melee.invItem->invItemName, {"ChloroformHankie", "StealingGlove"});
    // The two lists are parallel: entry i of one belongs to entry i of the other, so they must
    // always grow together. Touching a remembered object again adds a second entry, which extends
    // the memory: contacts at 0 and 0.1 seconds keep it until about 0.25.
    const auto remember = [&](Ref<Node> object) {
        melee.recentFakeHitObjects.add(object);
        melee.recentFakeHitObjectTimers.add(kFakeHitMemory);
    };
    const auto burst = [&] {
        if (melee.hitParticlesTr && melee.meleeContainerTr) {
            gc->spawnerMain->SpawnParticleEffect("ObjectDestroyed", melee.hitParticlesTr->position(),
                                                 melee.meleeContainerTr->rotation() - 90);
        }
    };
    const std::string& tag = hitObject->tag;

    if (tag == "ObjectRealSprite") {
        const Ref<ObjectReal> object = objectOfSprite(hitObject);
        if (!object || !HasLOSMelee(object)) {
            return;
        }
        const bool excluded = melee.recentFakeHitObjects.contains(object->node()) || noHitItem;
        if (!excluded) {
            if (object->damageAccumulates()) {
                object->objectSprite->Flash();
            }
            burst();
            MeleeHitEffect(hitObject);
        }
        // Done for excluded contacts too, so the memory runs from the latest contact and not from
        // the first.
        remember(object->node());
        return;
    }
    // Objects are handled above this check and so still react after an agent was hit. Further
    // agents and weapons are ignored until SetDisabled clears the flag at the end of the swing.
    if (melee.fakeHitAgent) {
        return;
    }
    if (tag == "AgentSprite") {
        const Ref<Agent> v = agentOfSprite(hitObject);
        if (!v || !v->DontHitAlignedCheck(a) || !HasLOSMelee(v) || v == a) {
            return;
        }
        const bool excluded = melee.recentFakeHitObjects.contains(v->node()) || noHitItem;
        if (!excluded) {
            v->objectSprite->Flash();
            MeleeHitEffect(hitObject);
        }
        // Set even when the effect was skipped, and only after MeleeHitEffect, which returns early
        // for an agent once the flag is up.
        melee.fakeHitAgent = true;
        remember(v->node());
    } else if (tag == "MeleeHitbox") {
        const Ref<MeleeHitbox> other = OwnerOf(hitObject);
        if (!other) {
            return;
        }
        const Ref<Agent> otherAgent = other->myMelee->agent;
        const Shared<InvItem> otherWeapon = otherAgent->inventory->equippedWeapon;
        // Goes on only when this agent holds something other than the fist and the other agent has
        // the fist equipped. The null test on the other weapon must come before its name is read.
        if (!HasLOSMelee(otherAgent) || otherAgent == a || inHand->invItemName == "Fist" || !otherWeapon ||
            otherWeapon->invItemName != "Fist") {
            return;
        }
        const bool excluded = melee.recentFakeHitObjects.contains(otherAgent->node()) || noHitItem;
        if (!excluded) {
            burst();
            MeleeHitEffect(hitObject);
        }
        melee.fakeHitAgent = true;
        remember(otherAgent->node());
    }
}

namespace {

/// The aftermath of a no-damage melee item on one victim.
struct Aftermath {
    // The agent who used the item, held by reference. HitAftermath builds this struct on the stack
    // after its null checks and uses it within the same call, so it must not be stored.
    Agent& a;
    Ref<Agent> v;

    Ref<Agent> self() const { return Ref<Agent>(&a); }

    void enforcerAlert() const { gc->EnforcerAlert(self(), 0, {}, 0); }

    // Decides whether w could notice the act at all; the sight line itself is checked later in
    // alertWitnesses. The reach is the sight range divided by how hard the attacker is to see: a
    // range of 10 and a factor of 2 give 5, and a witness at exactly 5 does not count.
    bool witnesses(Ref<Agent> w) const {
        const float range = w->LOSRange / a.hardToSeeFromDistance;
        if (distance(w->tr->position(), a.tr->position()) >= range || w == self() || w == v) {
            return false;
        }
        if (w->zombified || w->ghost || w->oma->hidden()) {
            return false;
        }
        // An attacker above the law is ignored by enforcers, unless the victim is an enforcer too.
        if (a.aboveTheLaw && w->enforcer && !v->enforcer) {
            return false;
        }
        // Prisoners notice only what prisoners do, and free agents only what free agents do.
        return w->prisoner == a.prisoner && !a.invisible && !v->noEnforcerAlert;
    }

    // Goes through all agents and turns witnesses against the attacker. Both relationships are
    // read before anything changes, so the second test still judges the old feeling even if the
    // first one has just added strikes.
    void alertWitnesses() const {
        for (const Ref<Agent> w : gc->agentList) {
            if (!w || !witnesses(w)) {
                continue;
            }
            const std::string toA = w->relationships->GetRel(self());
            const std::string toV = w->relationships->GetRel(v);
            const bool hasLOS = w->relationships->GetRelationship(self())->hasLOS;
            if (toV != "Hateful" && toV != "Annoyed") {
                if ((toA == "Neutral" || toA == "Friendly") && hasLOS) {
                    w->sawBiteList.add(v);
                    // A Neutral or Friendly witness turns on the attacker only when bound to the
                    // victim, as Aligned or Loyal. Otherwise the act is just noted in sawBiteList.
                    const bool alignedToV = toV == "Aligned" && toA != "Aligned";
                    const bool loyalToV = toV == "Loyal" && toA != "Aligned" && toA != "Loyal";
                    if (alignedToV || loyalToV) {
                        w->relationships->SetRelHate(self(), kAngryHate);
                    }
                } else {
                    w->relationships->SetStrikes(self(), 2);
                }
            }
            // Someone already Annoyed with the attacker needs no sympathy for the victim: seeing
            // the act is enough to start hating, even if the victim is Hateful to them.
            if (toA == "Annoyed" && hasLOS) {
                w->sawBiteList.add(v);
                w->relationships->SetRelHate(self(), kAngryHate);
            }
        }
    }

    // Knocks the victim out. The state is set on every peer that runs this, while the health
    // change, the sound and the alerts are limited to particular peers. Invincible, inhuman and
    // dead victims are left alone, as are players when pvp is off.
    void chloroform() const {
        if (v->statusEffects->hasStatusEffect("Invincible") || v->inhuman || (v->isPlayer > 0 && !gc->pvp) ||
            v->dead()) {
            return;
        }
        v->setKnockedOut(true);
        v->knockedOutLocal = true;
        if (gc->serverPlayer) {
            gc->tileInfo->DirtyWalls();
        }
        v->lastHitByAgent = self();
        v->justHitByAgent2 = self();
        // Must be stored before ChangeHealth below. With 80 health, 80 is kept here and only then
        // are the 200 points taken off.
        v->healthBeforeKnockout = v->health;
        v->deathMethod = "Chloroform";
        v->deathKiller = a.agentName();
        if (gc->serverPlayer) {
            gc->audioHandler->Play(self(), "ChloroformAgent");
        }
        // Applied by the server and by the victim's own peer; other clients only show the
        // knock-out.
        if (gc->serverPlayer || isLocalPlayerAgent(*v)) {
            v->statusEffects->ChangeHealth(static_cast<float>(-kChloroformDamage));
        }
        gc->ScreenShake(0.25f, 160, a.tr->position(), {});
        vibratePair(self(), v);
        const Shared<InvItem> ability = a.inventory->equippedSpecialAbility;
        // The cooldown is set on the attacker's own peer, where the ability slot is displayed. The
        // ability pointer is tested because it may be null, and buffDisplay and its slot are
        // tested for the same reason.
        if (isLocalPlayerAgent(a) && !a.oma->superSpecialAbility() &&
            !a.statusEffects->hasTrait("NoChloroformCooldown") && ability) {
            ability->invItemCount = kChloroformCooldownCount;
            if (a.inventory->buffDisplay && a.inventory->buffDisplay->specialAbilitySlot) {
                a.inventory->buffDisplay->specialAbilitySlot->MakeNotUsable();
            }
        }
        if (gc->serverPlayer) {
            // A zombified victim raises no enforcer alert, but ordinary witnesses are still told.
            if (!v->zombified) {
                enforcerAlert();
            }
            alertWitnesses();
        }
    }

    // Decides how many units are taken. An NPC loses the whole stack, and weapons and armour are
    // never split because their count is not a number of pieces to share out. A count below 1 is
    // returned unchanged, which also keeps the random range from being empty.
    int amountFrom(const Shared<InvItem>& item) const {
        const bool whole = item->weaponCode == weaponType::WeaponProjectile ||
                           item->weaponCode == weaponType::WeaponMelee || item->isArmor || item->isArmorHead;
        if (v->isPlayer == 0 || whole || item->invItemCount < 1) {
            return item->invItemCount;
        }
        return rng::range(1, item->invItemCount + 1);
    }

    // Settles the feelings after a theft, for computer-controlled agents only. An NPC thief turns
    // on its victim at once; an NPC victim turns on the thief only if it has a line of sight to
    // them. The two tests are independent, so both may apply.
    void thiefTurnsOnVictim() const {
        if (a.isPlayer == 0) {
            a.SetStealingFromAgent(v);
            turnHateful(self(), v);
        }
        if (v->isPlayer == 0 && v->movement->HasLOSAgent(self())) {
            turnHateful(v, self());
        }
    }

    void yoink() const {
        if (gc->percentChance(kYoinkChance)) {
            a.SayDialogue("Yoink");
        }
    }

    // The thief gets a new item and the victim's stack is reduced, so a partial theft works:
    // taking 2 from 5 creates a copy of 2 and subtracts 2 from the original. Capacity and contents
    // are carried over by hand, since Create is given just the name and the amount.
    void takeFromPlayer(const Shared<InvItem>& item, int amount) const {
        const Shared<InvItem> copy = InvItem::Create(item->invItemName, amount);
        copy->maxAmmo = std::max(copy->maxAmmo, item->maxAmmo);
        copy->contents = item->contents;
        copy->doSpill = true;
        a.inventory->AddItem(copy);
        v->inventory->SubtractFromItemCount(item, amount);
        // In multiplayer, the victim's own peer reports the loss over the network, unless it is
        // the server and the thief is an NPC. In the other cases the pickup text is shown here.
        const bool sendInstead = gc->multiplayerMode && isLocalPlayerAgent(*v) && (!gc->serverPlayer || a.isPlayer > 0);
        if (sendInstead) {
            v->objectMult->TakeItemFromPlayer(item, amount, self());
        } else {
            copy->ShowPickingUpText(self());
        }
    }

    // An NPC's item is handed over whole, as the same object, which is why the amount is not
    // needed here.
    void takeFromNPC(const Shared<InvItem>& item) const {
        a.objectMult->TakeItemFromAgent(v, item->invItemName);
        a.inventory->AddItem(item);
        if (a.isPlayer > 0) {
            // Quest points follow the value of the whole stack: 3 pieces worth 20 each give 60.
            const int points = item->invItemCount * item->itemValue;
            if (gc->multiplayerMode) {
                a.objectMult->CmdHandleAddQuest("Thief", points, "vovo", 0);
            } else {
                SkinQuests::Instance()->AddSkinQuestPoint("Thief", points, "vovo", 0);
            }
        }
        v->inventory->DestroyItem(item);
        // The caller's shared pointer keeps the item alive after DestroyItem, so it can still be
        // read for the text.
        item->ShowPickingUpText(self());
    }

    // Runs the theft in stages: choose an item, drop out if the theft is not allowed or not this
    // peer's business, move the item, then raise the alarm. An early return skips the alarm as
    // well.
    void steal() const {
        v->agentHelperTr->setLocalPosition({});
        const Shared<InvItem> item = v->inventory->StealItem(a.isPlayer > 0, false);
        const bool bothPlayers = a.isPlayer > 0 && v->isPlayer > 0 && !gc->pvp;
        // On a client, only the victim's own peer continues. Players cannot rob each other without
        // pvp, and an invisible victim cannot be robbed.
        if (bothPlayers || v->invisible || (!gc->serverPlayer && !isLocalPlayerAgent(*v))) {
            return;
        }
        if (a.isPlayer == 0 &&
            (v->statusEffects->hasTrait("HonorAmongThieves") || v->statusEffects->hasTrait("HonorAmongThieves2"))) {
            return;
        }
        if (item && !item->IsEmpty()) {
            const int amount = amountFrom(item);
            // Room in the inventory is tested on the server alone; a client carries out the
            // transfer without judging it again.
            if (a.inventory->hasEmptySlotForItem(item) || !gc->serverPlayer) {
                // When the thief plays on another machine, the vibration and sound belong there.
                // The server sends StealingGloveClient, which HitAftermath on that peer turns into
                // thiefsClient().
                if (gc->serverPlayer && isRemotePlayerAgent(a)) {
                    a.objectMult->RpcMeleeHitAftermath(v->objectNetID, "StealingGloveClient");
                } else {
                    vibratePair(self(), v);
                    a.inventory->PlayPickupSound(self(), item);
                    yoink();
                    thiefTurnsOnVictim();
                }
                // Silences the sounds of the AddItem calls below, as the theft has its own. It
                // must be switched back on at the end of this block, so no return may be added in
                // between.
                a.inventory->DontPlayPickupSounds(true);
                // Worn headgear is taken off before the item leaves the inventory, so that the
                // slot does not keep pointing at it.
                if (item == v->inventory->equippedArmorHead) {
                    v->inventory->UnequipArmorHead();
                }
                if (item->invItemName == "MayorHat" && v->isMayor && gc->ending) {
                    gc->ending->SetMayorTurnover("StoleHat");
                }
                if (v->isPlayer > 0) {
                    takeFromPlayer(item, amount);
                } else {
                    takeFromNPC(item);
                }
                // Only the first three thefts from an NPC pay: with the counter at 0, 1 or 2 the
                // thief is rewarded, at 3 no longer. Robbing an Aligned agent or a player brings
                // nothing.
                if (v->relationships->GetRel(self()) != "Aligned" && v->isPlayer == 0 && v->pickpocketedTimes <= 2) {
                    ++v->pickpocketedTimes;
                    gc->stats->AddToStat(self(), "StoleItems", 1);
                    a.skillPoints->AddPoints("PickpocketPoints");
                }
                a.inventory->DontPlayPickupSounds(false);
            } else {
                a.inventory->PlayerFullResponse(self());
            }
        } else {
            // Nothing to take, but the attempt still has consequences: feelings change as after a
            // real theft, and the victim's client reports the failure to the server.
            v->inventory->MoneyCheck();
            gc->spawnerMain->SpawnStatusText(self(), "ItemPickup", "Empty", {.textDB = "Item"});
            thiefTurnsOnVictim();
            if (isLocalPlayerAgent(*v) && !gc->serverPlayer) {
                v->objectMult->CmdTakeItemFromPlayerFail(a.objectNetID);
            }
        }
        // An NPC thief runs whether it got something, found nothing or had no room.
        if (a.isPlayer == 0) {
            a.SetFleeDontMakeNoise();
        }
        if (!a.oma->superSpecialAbility() && !a.statusEffects->hasTrait("AgentsDontSeePickpocket")) {
            enforcerAlert();
            if (a.relationships->HurtFriendCheck(v, false)) {
                gc->spawnerMain->SpawnNoise(a.tr->position(), 0, {}, "", {.searchAgentSource = self()});
            }
        }
    }

    void thiefsClient() const {
        gc->audioHandler->Play(self(), "SelectItem");
        vibratePair(self(), v);
        yoink();
    }

    // Handles an attempt that went wrong: the victim turns to the attacker and hates them. Only
    // the glove also makes noise. Unlike turnHateful, this adds hate on every failure, even if the
    // victim is Hateful already.
    void failed(bool noisy) const {
        gc->tileInfo->DirtyWalls();
        // A victim that is walking somewhere is redirected to the attacker.
        if (v->pathing == 1) {
            v->SetFinalDestPosition(a.tr->position());
            v->SetFinalDestObject(self());
        }
        if (noisy) {
            gc->spawnerMain->SpawnNoise(a.tr->position(), 0.8f, {}, "", {.searchAgentSource = self()});
        }
        v->movement->RotateToPosition(Vec3{a.curPosLateUpdate, 0});
        v->relationships->SetRel(self(), "Hateful");
        v->relationships->AddRelHate(self(), kAngryHate);
    }
};

}  // namespace

// Picks the aftermath by the name in meleeType, which is also what travels over the network, so
// the strings must match on all peers. A name that is not listed does nothing here.
void MeleeHitbox::HitAftermath(Ref<Node> hitObject, bool fromClient, Ref<Agent> otherAgent, std::string meleeType) {
    const Ref<Agent> a = myMelee->agent;
    if (!a || !otherAgent) {
        return;
    }
    // A player steering another agent by mind control acts through it, so that player's client
    // must report the hit as if it were its own. The client then goes on to run the aftermath
    // locally too, without waiting for the server.
    const bool controlledHere = a->mindControlAgent && a->mindControlAgent->localPlayer;
    if (!gc->serverPlayer && (isLocalPlayerAgent(*a) || controlledHere)) {
        a->objectMult->CmdMeleeHitAftermath(otherAgent->objectNetID, meleeType);
    }
    const Aftermath aftermath{*a, otherAgent};
    if (meleeType == "ChloroformHankie") {
        aftermath.chloroform();
    } else if (meleeType == "StealingGlove") {
        aftermath.steal();
    } else if (meleeType == "StealingGloveClient") {
        aftermath.thiefsClient();
    } else if (meleeType == "ChloroformHankieFail") {
        aftermath.failed(false);
    } else if (meleeType == "StealingGloveFail") {
        aftermath.failed(true);
    }
}

}  // namespace gorvanth
