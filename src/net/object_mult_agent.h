#pragma once

#include <cstdint>

#include "net/interest_record.h"
#include "net/object_mult.h"

namespace gorvanth {

/// A flag of `boolsPack` that a client decides by itself for its own player, whatever the server sends.
#define CLIENT_OWNED_FLAG(bit, getter, setter)   \
    mutable bool _##getter = false;              \
    bool getter() const {                        \
        return readClientOwned(bit, _##getter);  \
    }                                            \
    void setter(bool value) {                    \
        writeClientOwned(bit, value, _##getter); \
    }

/// The one network component of an agent: `oma`, `objectMult` and `objectMultPlayfield` all name it.
/// It names the flags and the one-byte numbers inside the hub's packed words.
class ObjectMultAgent : public ObjectMult, public InterestRecord {
public:
    ObjectMultAgent();
    ~ObjectMultAgent() override;

    PACKED_FLAG(boolsPack2, 5, assassinTargetExtra, setAssassinTargetExtra)
    PACKED_FLAG(boolsPack2, 6, offeredOfficeDrone, setOfferedOfficeDrone)
    PACKED_FLAG(boolsPack2, 7, cantDoMoreTasks, setCantDoMoreTasks)
    PACKED_FLAG(boolsPack2, 8, hasTracks, setHasTracks)
    PACKED_FLAG(boolsPack2, 9, quickGame, setQuickGame)
    PACKED_FLAG(boolsPack2, 10, pvp, setPvp)
    PACKED_FLAG(boolsPack2, 11, serverInitiallyFull, setServerInitiallyFull)
    PACKED_FLAG(boolsPack2, 12, notReadyToEnterLevel, setNotReadyToEnterLevel)
    PACKED_FLAG(boolsPack2, 13, finishedLevel, setFinishedLevel)
    PACKED_FLAG(boolsPack2, 14, hostPlayer, setHostPlayer)
    PACKED_FLAG(boolsPack2, 15, combatInGunRange, setCombatInGunRange)
    PACKED_FLAG(boolsPack2, 16, combatCanSee, setCombatCanSee)
    PACKED_FLAG(boolsPack2, 17, combatTookDrugs, setCombatTookDrugs)
    PACKED_FLAG(boolsPack2, 18, secretWerewolf, setSecretWerewolf)
    PACKED_FLAG(boolsPack2, 19, assassinTarget, setAssassinTarget)
    PACKED_FLAG(boolsPack2, 20, ghost, setGhost)
    PACKED_FLAG(boolsPack2, 21, offeredDrink, setOfferedDrink)
    PACKED_FLAG(boolsPack2, 22, defaultSwimming, setDefaultSwimming)
    PACKED_FLAG(boolsPack2, 23, networkTransformOff, setNetworkTransformOff)
    PACKED_FLAG(boolsPack2, 24, secretShapeShifter, setSecretShapeShifter)
    PACKED_FLAG(boolsPack2, 25, explosiveStimulatorRunning, setExplosiveStimulatorRunning)
    PACKED_FLAG(boolsPack2, 26, emptyInventoryPickpocket, setEmptyInventoryPickpocket)
    PACKED_FLAG(boolsPack2, 27, shookDown, setShookDown)
    PACKED_FLAG(boolsPack2, 28, bodyGuarded, setBodyGuarded)
    PACKED_FLAG(boolsPack2, 29, hasCourierPackage, setHasCourierPackage)
    PACKED_FLAG(boolsPack2, 30, previouslyHadCourierPackage, setPreviouslyHadCourierPackage)
    PACKED_FLAG(boolsPack2, 31, guardTarget, setGuardTarget)

    CLIENT_OWNED_FLAG(0, frozen, setFrozen)
    PACKED_FLAG(boolsPack, 1, mindControlled, setMindControlled)
    PACKED_FLAG(boolsPack, 2, burnt, setBurnt)
    CLIENT_OWNED_FLAG(3, shrunk, setShrunk)
    PACKED_FLAG(boolsPack, 4, hasMayorBadge, setHasMayorBadge)
    PACKED_FLAG(boolsPack, 5, dancing, setDancing)
    PACKED_FLAG(boolsPack, 6, arrested, setArrested)
    CLIENT_OWNED_FLAG(7, disappeared, setDisappeared)
    CLIENT_OWNED_FLAG(8, underWater, setUnderWater)
    PACKED_FLAG(boolsPack, 9, sleeping, setSleeping)
    CLIENT_OWNED_FLAG(10, knockedOut, setKnockedOut)
    PACKED_FLAG(boolsPack, 11, multWalking, setMultWalking)
    CLIENT_OWNED_FLAG(12, dead, setDead)
    CLIENT_OWNED_FLAG(13, isOperating, setIsOperating)
    CLIENT_OWNED_FLAG(14, tripped, setTripped)
    CLIENT_OWNED_FLAG(15, fellInHole, setFellInHole)
    PACKED_FLAG(boolsPack, 16, hasKey, setHasKey)
    PACKED_FLAG(boolsPack, 17, hasSafeCombination, setHasSafeCombination)
    PACKED_FLAG(boolsPack, 18, hasQuestItem, setHasQuestItem)
    PACKED_FLAG(boolsPack, 19, hasAttacked, setHasAttacked)
    PACKED_FLAG(boolsPack, 20, rescuingForQuest, setRescuingForQuest)
    PACKED_FLAG(boolsPack, 21, mustBeGuilty, setMustBeGuilty)
    PACKED_FLAG(boolsPack, 22, mustBeInnocent, setMustBeInnocent)
    PACKED_FLAG(boolsPack, 23, rioter, setRioter)
    PACKED_FLAG(boolsPack, 24, effectsOnSpawn, setEffectsOnSpawn)
    CLIENT_OWNED_FLAG(25, hidden, setHidden)
    PACKED_FLAG(boolsPack, 26, didAsk, setDidAsk)
    PACKED_FLAG(boolsPack, 27, superSpecialAbility, setSuperSpecialAbility)
    PACKED_FLAG(boolsPack, 28, diminutive, setDiminutive)
    PACKED_FLAG(boolsPack, 29, shirtless, setShirtless)
    PACKED_FLAG(boolsPack, 30, pantsless, setPantsless)
    PACKED_FLAG(boolsPack, 31, beamsEnabled, setBeamsEnabled)

    PACKED_NUMBER(intsPack, 0, sittingDir, setSittingDir)  // 0 standing, 1 north, 2 south, 3 east, 4 west
    PACKED_NUMBER(intsPack, 1, healthMax, setHealthMax)
    PACKED_NUMBER(intsPack, 2, continues, setContinues)
    PACKED_NUMBER(intsPack, 3, syncAngle, setSyncAngle)
    PACKED_NUMBER(intsPack, 4, mostRecentGoalByte, setMostRecentGoalByte)
    PACKED_NUMBER(intsPack, 5, playerColor, setPlayerColor)  // player slot 1-4; 0 for anyone else
    PACKED_NUMBER(intsPack, 6, clockTime, setClockTime)      // whole seconds left on the level clock
    PACKED_NUMBER(intsPack, 7, defaultGoalCode, setDefaultGoalCode)

    PACKED_NUMBER(intsPack5, 4, securityTargets, setSecurityTargets)
    PACKED_NUMBER(intsPack5, 5, securityType, setSecurityType)
    PACKED_NUMBER(intsPack5, 6, levelType, setLevelType)
    PACKED_NUMBER(intsPack5, 7, levelFeeling, setLevelFeeling)

    PACKED_NUMBER(intsPack2, 0, relPlayer2, setRelPlayer2)
    PACKED_NUMBER(intsPack2, 1, relPlayer3, setRelPlayer3)
    PACKED_NUMBER(intsPack2, 2, relPlayer4, setRelPlayer4)
    PACKED_NUMBER(intsPack2, 3, levelTheme, setLevelTheme)
    PACKED_NUMBER(intsPack2, 4, bigQuestObjectCountTotal, setBigQuestObjectCountTotal)  // 255 while unset
    PACKED_NUMBER(intsPack2, 5, endingCrowdAgent, setEndingCrowdAgent)
    PACKED_NUMBER(intsPack2, 6, clientDifficulty, setClientDifficulty)
    PACKED_NUMBER(intsPack2, 7, curLevel, setCurLevel)

    PACKED_NUMBER(intsPack3, 0, curLevelEndless, setCurLevelEndless)
    PACKED_NUMBER(intsPack3, 1, modProtectsProperty, setModProtectsProperty)
    PACKED_NUMBER(intsPack3, 2, influenceAngle, setInfluenceAngle)
    PACKED_NUMBER(intsPack3, 3, skinColor, setSkinColor)
    PACKED_NUMBER(intsPack3, 4, hairColor, setHairColor)
    PACKED_NUMBER(intsPack3, 5, facialHairType, setFacialHairType)
    PACKED_NUMBER(intsPack3, 6, hairType, setHairType)
    PACKED_NUMBER(intsPack3, 7, questStatus1, setQuestStatus1)

    PACKED_NUMBER(intsPack4, 0, questStatus2, setQuestStatus2)
    PACKED_NUMBER(intsPack4, 1, questStatus3, setQuestStatus3)
    PACKED_NUMBER(intsPack4, 2, questStatus4, setQuestStatus4)
    PACKED_NUMBER(intsPack4, 3, bodyColor, setBodyColor)
    PACKED_NUMBER(intsPack4, 4, legsColor, setLegsColor)
    PACKED_NUMBER(intsPack4, 5, eyesColor, setEyesColor)
    PACKED_NUMBER(intsPack4, 6, eyesType, setEyesType)
    PACKED_NUMBER(intsPack4, 7, mayorTurnover, setMayorTurnover)

    PACKED_NUMBER(intsPack6, 0, prisoner, setPrisoner)
    PACKED_NUMBER(intsPack6, 1, combatMeleeOpponentNum, setCombatMeleeOpponentNum)
    PACKED_NUMBER(intsPack6, 2, ownerID, setOwnerID)
    PACKED_NUMBER(intsPack6, 3, job, setJob)
    PACKED_NUMBER(intsPack6, 4, equippedArmorHead, setEquippedArmorHead)
    PACKED_NUMBER(intsPack6, 5, startingHeadPiece, setStartingHeadPiece)
    PACKED_NUMBER(intsPack6, 6, equippedArmor, setEquippedArmor)
    PACKED_NUMBER(intsPack6, 7, equippedSpecialAbility, setEquippedSpecialAbility)

    /// On the server: the colour that `combatMeleeOpponentNum` last handed this agent's close fight to, kept when the
    /// fight is taken back or handed on, and the real time of that. The client of that colour may still send the
    /// fight's calls until the change has reached it.
    int handedBackFrom = 0;
    float handedBackAt = 0.0f;

    /// Forgets this peer's own view of the client-owned flags.
    void clearCachedFlags();

    // Names that travel as one byte. An unknown name is 0, and an unknown code the empty text ("None" for hair).
    static int convertColorToInt(std::string_view name);
    static const std::string& convertIntToColor(int code);
    static int convertHairTypeToInt(std::string_view name);
    static const std::string& convertIntToHairType(int code);
    static int convertFacialHairTypeToInt(std::string_view name);
    static const std::string& convertIntToFacialHairType(int code);
    static int convertQuestStatusToInt(std::string_view name);
    static const std::string& convertIntToQuestStatus(int code);
    static int convertEyesTypeToInt(std::string_view name);
    static const std::string& convertIntToEyesType(int code);
    static int convertMayorTurnoverToInt(std::string_view name);
    static const std::string& convertIntToMayorTurnover(int code);
    static int convertSecurityTypeToInt(std::string_view name);
    static const std::string& convertIntToSecurityType(int code);
    static int convertLevelTypeToInt(std::string_view name);
    static const std::string& convertIntToLevelType(int code);
    static int convertLevelFeelingToInt(std::string_view name);
    static const std::string& convertIntToLevelFeeling(int code);
    static int convertArmorHeadToInt(std::string_view name);
    static const std::string& convertIntToArmorHead(int code);
    static int convertArmorToInt(std::string_view name);
    static const std::string& convertIntToArmor(int code);
    static int convertSpecialAbilityToInt(std::string_view name);
    static const std::string& convertIntToSpecialAbility(int code);

    // What this player's connection has been brought up to date on
    Ref<Agent> netAgent;  ///< whose surroundings: normally the player's own agent
    static inline List<Shared<NetworkConnection>> primaryObserversList;
    Shared<NetworkConnection> prevConnectionToClient;

    void onCreate() override;
    void onStartLocalPlayer() override;
    void OnStartLocalPlayer();
    void OnStartLocalPlayer2();

    // Who the player is, and the server's check of it
    void GetNetIdentity();
    std::string MakeUniqueIdentity() const;
    void SetIdentity();
    void CmdTellServerMyIdentity(std::string myName, int myNum, std::string myX, std::uint64_t other, bool usingGDK,
                                 std::string deviceid);
    /// The name that the server lets a guest go by for the name it typed: the one that the guest's player then has.
    static std::string AdmittedName(std::string_view typed, std::uint32_t netId);
    void CmdTellServerMyIMID(std::string IMID);
    /// The services' token of the player's login, which the server has the services vouch for.
    void CmdProveMyLogin(std::string token);
    void RpcSetSteamID(std::uint64_t other, bool usingGDK);
    void RpcSetIMID(std::string other);
    void TargetVerify(Shared<NetworkConnection> target);
    void TargetGetOut(Shared<NetworkConnection> target, bool doBan);
    void OnCmdTellServerMyIdentity(std::string myName, int myNum, std::string myX, std::uint64_t other, bool usingGDK,
                                   std::string deviceid);
    void OnCmdTellServerMyIMID(std::string IMID);
    void OnCmdProveMyLogin(std::string token);
    Routine CheckLoginProof(std::string token, Shared<NetworkConnection> sender);
    Routine RefuseUnlessProven(Shared<NetworkConnection> sender);
    void OnRpcSetSteamID(std::uint64_t other, bool usingGDK);
    void OnRpcSetIMID(std::string other);
    void OnTargetVerify(Shared<NetworkConnection> target);
    void OnTargetGetOut(Shared<NetworkConnection> target, bool doBan);
    Routine GetOut2(bool doBan);
    Routine KickLate(bool doBan);
    void RefreshAll();
    void UpdateNetworkVisibilityPlayer();
    Routine RebuildChangedObjectsOverTime();
    void HasEntered(Ref<Collider> collider);
    void HasExited(Ref<Collider> collider);
    void TargetCompletedRebuildChangedObjectsOverTime(Shared<NetworkConnection> target);
    void OnTargetCompletedRebuildChangedObjectsOverTime(Shared<NetworkConnection> target);

private:
    static constexpr int kDeadBit = 12;

    /// This player's acceptance on this floor came: an identity sent again while the first answer was late is
    /// answered twice, and the floor is not asked for a second time.
    bool accepted_ = false;

    bool clientOwns(int bit) const;
    bool readClientOwned(int bit, bool& cached) const;
    void writeClientOwned(int bit, bool value, bool& cached);
};

}  // namespace gorvanth
