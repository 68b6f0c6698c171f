// Construction of an agent's network hub, and its reset for the pool.
#include "net/object_mult.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using Packed = ObjectMultAgent;

// Whatever is not listed here is left to the agent's own reset.
constexpr void (Packed::* kFlagsToReset[])(bool) = {&Packed::setAssassinTargetExtra,
                                                    &Packed::setOfferedOfficeDrone,
                                                    &Packed::setCantDoMoreTasks,
                                                    &Packed::setHasTracks,
                                                    &Packed::setQuickGame,
                                                    &Packed::setPvp,
                                                    &Packed::setServerInitiallyFull,
                                                    &Packed::setNotReadyToEnterLevel,
                                                    &Packed::setFinishedLevel,
                                                    &Packed::setHostPlayer,
                                                    &Packed::setSecretWerewolf,
                                                    &Packed::setAssassinTarget,
                                                    &Packed::setGhost,
                                                    &Packed::setOfferedDrink,
                                                    &Packed::setDefaultSwimming,
                                                    &Packed::setNetworkTransformOff,
                                                    &Packed::setSecretShapeShifter,
                                                    &Packed::setExplosiveStimulatorRunning,
                                                    &Packed::setEmptyInventoryPickpocket,
                                                    &Packed::setShookDown,
                                                    &Packed::setBodyGuarded,
                                                    &Packed::setHasCourierPackage,
                                                    &Packed::setPreviouslyHadCourierPackage,
                                                    &Packed::setGuardTarget,
                                                    &Packed::setFrozen,
                                                    &Packed::setMindControlled,
                                                    &Packed::setBurnt,
                                                    &Packed::setShrunk,
                                                    &Packed::setHasMayorBadge,
                                                    &Packed::setHasKey,
                                                    &Packed::setHasSafeCombination,
                                                    &Packed::setHasQuestItem,
                                                    &Packed::setHasAttacked,
                                                    &Packed::setRescuingForQuest,
                                                    &Packed::setMustBeGuilty,
                                                    &Packed::setMustBeInnocent,
                                                    &Packed::setRioter,
                                                    &Packed::setEffectsOnSpawn,
                                                    &Packed::setHidden,
                                                    &Packed::setDidAsk,
                                                    &Packed::setSuperSpecialAbility,
                                                    &Packed::setDiminutive,
                                                    &Packed::setShirtless,
                                                    &Packed::setPantsless};

// Setters of the packed numbers whose resting value is 0. A number that rests at something else
// must stay out of this table, as the level theme does, because the loop in `resetPackedState`
// writes 0 through each entry.
constexpr void (Packed::* kNumbersToReset[])(int) = {&Packed::setSittingDir,
                                                     &Packed::setContinues,
                                                     &Packed::setClockTime,
                                                     &Packed::setDefaultGoalCode,
                                                     &Packed::setLevelType,
                                                     &Packed::setLevelFeeling,
                                                     &Packed::setRelPlayer2,
                                                     &Packed::setRelPlayer3,
                                                     &Packed::setRelPlayer4,
                                                     &Packed::setBigQuestObjectCountTotal,
                                                     &Packed::setEndingCrowdAgent,
                                                     &Packed::setClientDifficulty,
                                                     &Packed::setCurLevel,
                                                     &Packed::setCurLevelEndless,
                                                     &Packed::setModProtectsProperty,
                                                     &Packed::setSkinColor,
                                                     &Packed::setHairColor,
                                                     &Packed::setFacialHairType,
                                                     &Packed::setHairType,
                                                     &Packed::setQuestStatus1,
                                                     &Packed::setQuestStatus2,
                                                     &Packed::setQuestStatus3,
                                                     &Packed::setQuestStatus4,
                                                     &Packed::setBodyColor,
                                                     &Packed::setLegsColor,
                                                     &Packed::setEyesColor,
                                                     &Packed::setEyesType,
                                                     &Packed::setMayorTurnover,
                                                     &Packed::setPrisoner,
                                                     &Packed::setOwnerID,
                                                     &Packed::setJob,
                                                     &Packed::setEquippedArmorHead,
                                                     &Packed::setStartingHeadPiece,
                                                     &Packed::setEquippedArmor,
                                                     &Packed::setEquippedSpecialAbility};

// Differs from 0, so a hub without a theme can be told from one whose theme number is 0.
constexpr int kNoLevelTheme = -1;

// Goes through the setters by pointer to member, so a new flag or number is reset by adding it to
// its table. The theme is written after the loops with its own value, and the cached flags are
// dropped last, once the words hold their resting values.
void resetPackedState(Packed& packed) {
    for (const auto setFlag : kFlagsToReset) {
        (packed.*setFlag)(false);
    }
    for (const auto setNumber : kNumbersToReset) {
        (packed.*setNumber)(0);
    }
    packed.setLevelTheme(kNoLevelTheme);
    packed.clearCachedFlags();
}

}  // namespace

// The base gets the numbers 0 to 5; the synced words and fields that this class declares carry on
// from 6 to 32. A new one must not reuse a number in that range.
ObjectMult::ObjectMult() : ObjectMultPlayfield({0, 1, 2, 3, 4, 5}) {}

// Defaulted here and not in the header, so files that include the header need not be able to
// destroy the members themselves.
ObjectMult::~ObjectMult() = default;

// The result is nonzero in one case only: on a client, for the hub of its own local player. The
// hubs of other players on that same client give 0, as do the server and an offline game.
std::uint32_t ObjectMult::IsFromClient() const {
    if (!gc->multiplayerMode || gc->serverPlayer) {
        return 0;
    }
    return agent->localPlayer ? agent->objectNetID : 0;
}

// Clears the hub in groups, from the packed words to the batches. The `ObjectMultAgent` component
// must be present on the same object, since it is used without a check. The base's method of the
// same name is hidden by this one and is not called from here.
void ObjectMult::RevertAllVars() {
    const auto packed = get<ObjectMultAgent>();
    resetPackedState(*packed);
    resetReplicatedFields();
    resetChangeDetectors();
    resetSessionProgress();
    resetBatches();

    chargingSpecialLunge = false;
    chargingSpecialCharge = false;
    leaveByExitHeld = false;
    // Dropping these references keeps a reused hub from pointing at agents of its earlier life.
    gettingBitByAgent = nullptr;
    mindControlOpponent = nullptr;
    provideRotationCount = 0;
    didSetRelPlayer2 = false;
    didSetRelPlayer3 = false;
    didSetRelPlayer4 = false;
    operatingFailSafe = nullptr;

    // Links the packed component to this hub's agent again, so `agent` must already be set when
    // the reset runs.
    packed->netAgent = agent;
    // Pending calls and routines belong to the earlier life; left running, they could write into
    // the fields that were just cleared.
    cancelAllCalls();
    stopAllRoutines();
}

// Values go through the `Network...` setters and not into the fields directly. The unique id and
// number, agent name, skin name, device id, assigned object id and current health are not part of
// this step and keep what they hold.
void ObjectMult::resetReplicatedFields() {
    NetworkequippedWeapon("");
    NetworkrandomSeedLetter("");
    NetworkserverVersion("");
    NetworkgameCode("");
    NetworkbigQuestTarget1("");
    NetworkbigQuestTarget2("");
    NetworkoriginalName("");
    NetworkbodyType("");
    NetworkrealName("");
    NetworkemployerID(0);
    NetworkfollowingID(0);
    NetworkopponentID(0);
    NetworkrandomSeedNum(0);
    NetworkbigQuestObjectCount(0);
    NetworkmultPos({});
}

// The remembered values must match what the reset has just written: 0 for employer, following,
// opponent, owner, prisoner and job, and false for the flags. Otherwise the next comparison would
// take the reset itself for a change.
void ObjectMult::resetChangeDetectors() {
    previousEmployerID = 0;
    previousFollowingID = 0;
    previousOpponentID = 0;
    previousOwnerID = 0;
    previousPrisoner = 0;
    // Empty braces give the enumerator of value 0, the same number that `setJob` receives in
    // `resetPackedState`.
    previousJob = {};
    previousHealth = 0.0f;
    previousHealthMax = 0.0f;
    previousQuestStatus.fill("");
    // The list holds addresses, so the loop writes into the members themselves; a new
    // `previous...` flag has to be added here by hand.
    for (bool* flag : {&previousGhost, &previousFrozen, &previousBurnt, &previousShrunk, &previousDiminutive,
                       &previousShirtless, &previousPantsless, &previousKnockedOut, &previousArrested, &previousTripped,
                       &previousJumped, &previousFellInHole, &previousHidden, &previousNetworkTransformOff,
                       &previousChargingSpecialLunge, &previousChargingSpecialCharge}) {
        *flag = false;
    }
}

// Puts back what one session gathers: the steps of the level load, the missions received, the end
// of a level and the chosen characters. A flag left true would make a step of the next session
// look already done.
void ObjectMult::resetSessionProgress() {
    for (bool* flag :
         {&retrievedLoadLevelStuff, &gotLoadLevelStuff3, &gotLoadLevelStuff4, &gotLoadLevelStuff5, &gotReadyForObjects,
          &gotPlayerReady, &gotGameState, &setupRetrieveLoadLevelStuff3, &setupRetrieveLoadLevelStuff4,
          &completedRebuildChangedObjectsOverTime, &gotAllQuests, &startedWaitForEveryoneToFinishLevelTimeout,
          &finishedLevelAll, &waitingForClientCharacterSelection, &doingFinalCheckBeforeSceneChange,
          &waitingForEveryoneToDie, &allDead}) {
        *flag = false;
    }
    // The one value in this group whose resting state is not zero, false or empty, apart from the
    // companions' floor below.
    timeLimitForPing = kPingTimeLimit;

    totalQuests = 0;
    questsRetrieved = 0;
    questsRetrievedStarting = 0;
    // Each array has one flag for each of the four mission slots, and `fill` clears the four
    // together.
    for (auto* retrieved : {&retrievedQuestGiver, &retrievedQuestEnder, &retrievedQuestTarget1, &retrievedQuestTarget2,
                            &retrievedQuestTarget3}) {
        retrieved->fill(false);
    }

    pauseEndLevelCountdowns.clear();
    for (std::string* character : {&firstCharacter, &setNewChar1, &setNewChar2, &setNewChar3, &setNewChar4}) {
        character->clear();
    }
    // A player's next life may start on a floor of the same number, after a restart or a continue.
    companionsStartedLevel = -1;
    // Cleared together with the floor number, because the four flags mean something only for the
    // floor recorded beside them.
    companionsStarted.fill(false);
}

// Throws away work that was put off to the end of a frame or until a player's kit is back. Done
// later, it would equip items or break walls in the name of whoever uses the hub next.
void ObjectMult::resetBatches() {
    endOfFrameWeapon = nullptr;
    endOfFrameArmor = nullptr;
    endOfFrameArmorHead = nullptr;
    equipSfx = false;
    // Equips still held were named against the earlier player's items, so they are dropped and not
    // judged.
    equipsAwaitingKit.clear();
    destroyingWallsEndOfFrame = false;
    destroyingWallsBurntDown = false;
    destroyingWallsMakeNoise = false;
    timeDestroyingWallsEndOfFrame = 0.0f;
    destroyingWallsAgentBody = nullptr;
    // The wall positions and object positions are filled side by side, so both lists are emptied
    // together.
    destroyingWallsPos.clear();
    destroyingWallsObjectPos.clear();
}

}  // namespace gorvanth
