#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// How a non-player agent fights: keeping its distance, strafing, and choosing when to swing or shoot.
class Combat : public Component {
public:
    void onCreate() override;
    void onStart() override;
    void RecycleStart();
    void RevertAllVars();
    void UpdateCombat();
    void FixedUpdateCombat();
    void LateUpdateCombat();

    // The AI's combat step
    void CombatCheck();
    void CombatEngage();
    void FleeCombatEngage();
    void ShootFar(Shared<Relationship> rel, float dist);
    void SetSawProjectileWeapon(Ref<Agent> opponent, Shared<Relationship> rel);
    void DoRapidFire();
    void SetPersonalCooldown();
    void CollideCheck();
    void ClientMelee();
    Routine ClientMelee2();
    /// Ends this client's run of the agent's close fight at once, as the routine ends when the agent loses its
    /// opponent: for when the host has handed the fight to another client or taken it back.
    void EndClientMelee();

    // Links
    Ref<Agent> agent;
    Ref<Node> tr;
    Ref<Node> go;

    // Footwork
    bool inMeleeRange = false;
    bool canChangeDirection = false;
    int advanceRetreat = 0;  ///< 0 hold, 1 advance, 2 retreat
    int forwardBackChoice = 0;
    int strafe = 0;  ///< 0 none, 1 and 2 the two sides
    Ref<Danger> avoidDanger;
    Ref<Agent> moveAwayFromAgent;
    Ref<Agent> moveAwayFromInCombatAgent;
    bool hasAvoidDanger = false;
    bool hasMoveAwayFromAgent = false;
    bool hasMoveAwayFromInCombatAgent = false;
    float distOffset = 0;  ///< the unit of combat distances

    // Attacks and their cooldowns, in seconds
    float holdingAttack = 0;
    float AIHold = 0;
    int meleeStrength = 0;
    float personalCooldown = 0;
    float meleeJustHitCooldown = 0;
    float meleeJustHitTimeStart = 0;
    float meleeJustHitCloseCooldown = 0;
    float meleeJustHitCloseTimeStart = 0;
    float meleeJustBlockedCooldown = 0;
    float meleeJustBlockedTimeStart = 0;
    float rapidFireTime = 0;
    float rapidFireTimeAfter = 0;
    Shared<InvItem> rapidFireWeapon;
    float specialAttackTime = 0;   ///< time left
    float specialAttackTime2 = 0;  ///< time elapsed
    float chargingAngle = 0;
    float gunPercentMod = 0;
    bool choseMeleeForLowObject = false;
    bool onSearch = false;
    bool canTakeDrugs = false;
    bool usingSpecialAbilityWeapon = false;
    bool wasUsingSpecialAbilityWeapon = false;
    Ref<Agent> previousMeleeOpponent;

    // Melee that the server has handed to a client
    bool clientMelee = false;
    bool clientBattle = false;
    bool clientCanSee = false;
    bool clientSaysStop = false;
    Vec3 clientLastSawPosition;

private:
    // Steps of the combat step
    void ClearIntentions();
    void Chase(Ref<Agent> opponent);
    void Hold();
    Shared<InvItem> ChooseFightingItem(Agent& opponent, Shared<InvItem> item);
    void WalkToLastSighting(Agent& opponent, const Relationship& rel);
    Ref<Item> WeaponToFetch(Agent& opponent, const Shared<InvItem>& item);
    void FetchWeapon(Ref<Item> weapon);
    void ChooseDangerToAvoid();
    void ChooseNeighbours(Agent& opponent);
    void MeleeFootwork(Agent& opponent, float away);
    void MeleeBranch(Ref<Agent> opponent, const Shared<Relationship>& oppRel, const Shared<InvItem>& item);
    void MeleeAttack(Ref<Agent> opponent, const Shared<Relationship>& oppRel, float away);
    void RangedBranch(Ref<Agent> opponent, const Shared<Relationship>& rel, const Shared<InvItem>& item);
    bool FireIfAble(Agent& opponent, bool noLineMeansNoShot);

    // Steps of the client's melee
    void EndClientBattle();
    void ClientMeleeBattle();
    void ClientMeleeFleeing();
};

}  // namespace gorvanth
