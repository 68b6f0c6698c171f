#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "effects/trait_records.h"
#include "engine/engine.h"

namespace gorvanth {

struct AddEffectOptions {
    bool showText = true;
    Ref<Agent> causingAgent;
    /// The network id of the player on whose client the call began. Unset: the agent's own `IsFromClient()`.
    std::optional<std::uint32_t> cameFromClient;
    bool dontPrevent = false;  ///< passes the agent's `preventStatusEffects`
    int specificTime = -1;     ///< seconds, or -1 for the effect's usual duration
    /// A hidden agent stays hidden: the effect is one it had before it hid, and this peer learns of it late.
    bool keepHidden = false;
};

struct InflictEffectOptions {
    bool dontAddHate = false;
    bool dontPrevent = false;
};

struct RemoveEffectOptions {
    bool showText = true;
    std::optional<std::uint32_t> cameFromClient;  ///< unset: the agent's own `IsFromClient()`
    bool playSound = true;
};

struct AddTraitOptions {
    bool isStarting = false;   ///< part of the character's starting set
    bool justRefresh = false;  ///< only repeat the action of a trait already held
};

struct DisappearOptions {
    bool noDead = false;
    bool warZoneSpecialDisappear = false;
};

/// Everything that befalls an agent: timed effects and traits, changes of health, death and coming back from it, and
/// its special ability with the changes of body that some abilities bring.
class StatusEffects : public Component {
public:
    StatusEffects();
    ~StatusEffects() override;

    // Life cycle
    void onCreate() override;
    void onStart() override;
    void RecycleStart();
    void RevertAllVars();
    Routine RetrieveStatusEffects();
    void StatusEffectsUpdate();

    // Queries
    bool hasStatusEffect(std::string_view statusEffectName) const;
    bool FoundEffect(std::string_view statusEffectName) const;
    bool hasTrait(std::string_view traitName) const;
    bool hasSpecialAbility(std::string_view specialAbilityName) const;
    static bool IsAntidoteEffect(std::string_view statusEffectName);
    static bool isPositiveStatusEffect(std::string_view statusEffectName);

    // Timed effects
    void AddStatusEffect(std::string statusEffectName, AddEffectOptions options = {});
    /// Adds the effect and makes this agent hate `otherAgent` for it.
    void AddStatusEffect(std::string statusEffectName, Ref<Agent> otherAgent, Ref<Agent> causingAgent,
                         InflictEffectOptions options = {});
    /// The way in for weapons and items. Returns the name of the effect actually given.
    std::string AddStatusEffectSpecial(std::string effect, Ref<Agent> damagerAgent, Ref<Agent> causingAgent,
                                       bool shooting);
    Routine AddStatusEffectDelayed(std::string myStatusEffect, Ref<Agent> myAgent);
    int GetStatusEffectTime(std::string statusEffectName);
    int GetStatusEffectHate(std::string statusEffectName);
    void ChangeStatusEffectTime(std::string statusEffectName, int timeChange);
    Routine UpdateStatusEffect(Shared<StatusEffect> myStatusEffect, bool showTextOnRemoval);
    void RemoveStatusEffect(std::string statusEffectName, RemoveEffectOptions options = {});
    void RemoveAllStatusEffects(bool showText = true);
    void RemoveAllStatusEffectsNotBetweenLevels();
    void AddictCheck();
    void CantDoAnything(std::string cantPressButtonsType);
    void ApplyNiceSmelling();
    void IdentifySyringe(std::string syringeContents);
    void CreateBuffText(std::string buffText, std::uint32_t cameFromClient = 0);
    void CreateDebuffText(std::string debuffText, std::uint32_t cameFromClient = 0);

    // Random effects
    std::string GiveRandomStatusEffect();
    std::string GiveRandomStatusEffect(Ref<Agent> otherAgent, Ref<Agent> causingAgent);
    std::string GiveRandomBadStatusEffect();
    std::string GiveRandomDartStatusEffect();
    std::string ChooseRandomStatusEffectLake();
    std::string ChooseRandomBadStatusEffect();
    std::string ChooseRandomDartStatusEffect();
    std::string ChooseRandomDrugDealerStatusEffect();

    // Hiding, invisibility and boxes
    void BecomeHidden(Ref<ObjectReal> hiddenInObject);
    void BecomeNotHidden();
    Routine WaitForAgentUnhide();
    void SetInvisibleGraphics();
    void StartInvisibleLimited();
    void CanGoInvisible();
    void CantGoInvisible();
    void RemoveInvisibleLimited();
    void EnterBox();
    void ExitBox(bool destroyBox);
    Routine ExitBox2();
    void TempExitBox();
    Routine TempExitBox2();
    Routine UpdateAnim();

    // Traits and size
    void AddTrait(std::string traitName, AddTraitOptions options = {});
    void RemoveTrait(std::string traitName, bool onlyLocal = false);
    void RemoveAllTraits();
    void RemoveOriginalTraits();
    Routine UpdateTrait(Shared<Trait> myTrait);
    Routine BecomeGiant();
    Routine BecomeShrunk();
    Routine BecomeNormal();
    void BecomeGiantLight();

    // Health
    /// Unlike the other two forms, this one does nothing in the home base.
    void ChangeHealth(float healthNum);
    void ChangeHealth(float healthNum, Ref<PlayfieldObject> damagerObject);
    /// `clientFinalHealthNum` is the amount a client worked out, or -999. `extraVar` is 1 for a backstab or sleep kill,
    /// 2 for a rubber bullet.
    void ChangeHealth(float healthNum, Ref<PlayfieldObject> damagerObject, std::uint32_t cameFromClient,
                      float clientFinalHealthNum, std::string damagerObjectName, int extraVar);
    bool GotStatusEffectDamage() const;
    bool GotNonHitDamage() const;
    Routine EndJustHitByAgent();

    // Judging and rewarding a kill
    bool IsInnocent(Ref<Agent> playerGettingPoints);
    bool AgentIsRival(Ref<Agent> myAgent);
    void ActivateKillProfiter();
    void ActivateKillProfiterAmmo();
    void ActivateKillProfiterHealth();
    void ActivateBloodlust(int healthNum);
    void RealKillRepercussions(bool killedOnClient);

    // Death and its aftermath
    void SetupDeath(Ref<PlayfieldObject> damagerObject, bool killedOnClient, bool noSFX = false);
    Routine JustDiedChange();
    Routine EndLevelDeadWait();
    void ExplodeAfterDeathChecks();
    void StopInteractionsDead();
    void FreeSlavesOnDeath();
    Routine CheckAssassinTargets(Ref<Agent> myHitter);
    Routine UnequipSlaveHelmetLate();
    void SlaveHelmetBlow();
    Routine ExplodeBody();
    void NormalGib();
    void IceGib();
    void GhostGib();
    void Disappear(DisappearOptions options = {});
    void Vanish();
    Routine DisappearOnClient();
    Routine DestroySoon();
    Routine RemoveFromTriggerListAgain(Ref<Agent> myPlayerAgent);
    void Reappear();

    // Ghosts and resurrection
    Routine WaitForArcadeContinue();
    Routine WaitForGhostRespawn();
    void RespawnAsGhost(bool mustRespawn = false, bool startingLevel = false);
    Routine RespawnAsGhost2(bool mustRespawn, bool startingLevel);
    void StopRespawnAsGhost();
    void RestartRespawnAsGhost();
    void ReturnFromGhost(int myHealth);
    Routine ReturnFromGhost2();
    Routine ResurrectSequence();
    void Resurrect(bool wasKnockedOut);

    // The special ability
    void GiveSpecialAbility(std::string abilityName);
    void RechargeSpecialAbility(std::string abilityName);
    Routine RechargeSpecialAbility2();
    bool CanRecharge();
    void RechargeSpecialAbilityImmediate();
    Routine RechargedWerewolfNPC();
    void RechargeRechargeable();
    void UseQuickEscapeTeleporter(bool isEndOfFrame);
    void PressedSpecialAbility();
    void HeldSpecialAbility();
    void ReleasedSpecialAbility();
    void PressedMechTransform();
    Ref<PlayfieldObject> FindSpecialAbilityObject();
    Ref<Agent> CanSpecialAttack(bool doAttack);
    bool CanShowSpecialAbilityIndicator();
    void SpecialAbilityInterfaceCheck();
    Routine SpecialAbilityInterfaceCheck2();

    // Abilities used on others
    void StartBiting(Ref<Agent> chosenAgent);
    Routine Bite(Ref<Agent> chosenAgent);
    void StopBiting(Ref<Agent> chosenAgent);
    void StartCannibalizing(Ref<Agent> chosenAgent);
    Routine Cannibalize(Ref<Agent> chosenAgent);
    void StopCannibalizing(Ref<Agent> chosenAgent, bool doGibs);
    Routine Joke();
    void Toss(Ref<ObjectReal> chosenObject);
    Routine ReEnableTossItemParticles(Shared<InvItem> tossItem);
    void Stomp();
    Routine Stomp2();
    void StartArrest(Ref<Agent> chosenAgent);
    Routine Arrest();
    void StartEnslave(Ref<Agent> chosenAgent);
    Routine Enslave();

    // Possession; the "Start" forms decide on the server, the plain ones run on every peer
    void PossessStart(Ref<Agent> chosenAgent);
    void Possess(Ref<Agent> chosenAgent);
    Routine Possess2();
    void PossessClientLight(std::string agentType);
    void CantPossess();
    void DepossessStart(Shared<InvItem> item, bool isDead);
    void Depossess(Shared<InvItem> item, bool isDead);
    Routine Depossess2(Ref<Agent> depossessedAgent);
    Routine EmployerDepossess(Ref<Agent> curAgent, Ref<Agent> depossessedAgent);
    Routine ExchangeSlaveHelmet(Ref<Agent> depossessedAgent, Shared<InvItem> mySlaveHelmet);
    Routine RecentlyDepossessed();
    Routine ChangeHealthAfterPossessing();

    // Transformations
    void WerewolfTransformStart();
    void WerewolfTransform();
    Routine WerewolfTransform2(float myAngle);
    void WerewolfTransformBackStart(bool isDead);
    void WerewolfTransformBack(bool isDead);
    Routine WerewolfTransformBack2(float myAngle);
    void MechTransformStart(Ref<Agent> chosenMech);
    void MechTransform(Ref<Agent> chosenMech);
    Routine MechTransform2(float myAngle);
    void MechTransformBackStart(bool isDead);
    void MechTransformBack(bool isDead);
    Routine MechTransformBack2(Ref<Agent> pilot, float myAngle, Ref<Agent> mechEmpty, float mechHealth,
                               float agentHealth);
    void SupercopTransformStart();
    void SupercopTransform();
    Routine SupercopTransform2(float myAngle);
    void ZombieSwitchStart(Ref<Agent> chosenAgent);
    void ZombieSwitch(Ref<Agent> chosenAgent);

    // Links; the HUD ones are set for players only
    Ref<Agent> agent;
    Ref<HealthBar> healthBar;
    Ref<StatusEffectDisplay> myStatusEffectDisplay;
    Ref<StatusEffectDisplay> myTraitDisplay;

    // Effects and traits, in the order added
    List<Shared<StatusEffect>> StatusEffectList;
    TraitRecords TraitList;
    bool removeStatusEffectOnUpdate = false;
    bool removingAllStatusEffects = false;
    bool removingAllTraits = false;
    bool justExitedBox = false;
    bool justTempExitedBox = false;
    Ref<Node> electrocutionParticles;
    float timeSinceLastDamaged = 0;
    float timeSinceLastShot = 0;

    // Health and death
    bool playedPlayerDeath = false;
    bool ignoreInvincible = false;
    bool dontDoBloodExplosion = false;
    bool slaveHelmetGonnaBlow = false;
    bool justRevived = false;
    bool zombieResurrecting = false;
    bool killProfiterActivated = false;
    int killProfiterCharges = 0;
    int killProfiterAmmoCount = 0;
    RoutineHandle destroySoonCoroutine;
    RoutineHandle respawnAsGhostCoroutine;

    // The special ability
    Ref<PlayfieldObject> specialAttackAimObject;
    bool startedSpecialAbilityInterfaceCheck = false;
    bool startedRechargeSpecialAbility = false;
    bool rechargesSpecialAbility = false;
    bool makingJoke = false;
    List<Ref<Agent>> jokeAgents;
    int numPeopleToldJoke = 0;
    int numPeopleJokeBeforeJoin = -1;

    // Kept across a change of body
    List<Ref<Agent>> haters;
    List<Ref<Agent>> annoyeders;
    List<Shared<Trait>> tempTraitList;
    List<Shared<Trait>> tempTraitListPossessed1;
    List<Shared<Trait>> tempTraitListPossessed2;
    bool tempTraitListFilled = false;
    bool hadSuperSpecialAbilityPossess = false;
    bool customShapeShifter = false;
    bool recentlyPossessed = false;
    bool recentlyDepossessed = false;
    /// Game time of this agent's last depossession; another waits half a second after it.
    float lastDepossessTime = -1000;
    bool clientMechTransforming = false;
    std::string customShapeShifterOriginalName;
    std::string previousChargeLevel;
    int previousChargeTime = 0;
    int previousAddictTime = -10;  ///< seconds of "FeelingGood", -5 in withdrawal, -10 neither
    float storedTransformHealth = 0;
    std::string agentInMech;
    Shared<SaveCharacterData> agentInMechCustomCharacterData;
    int savedLaserAmmo = -1;
    int mechTiedToPlayerTemp = 0;
};

}  // namespace gorvanth
