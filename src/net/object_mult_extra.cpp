// The two resets of an agent's run-wide values. Every value is written, whether or not it changes.
#include "net/object_mult_agent.h"
#include "net/object_mult_extra_vars.h"

namespace gorvanth {

namespace {

/// What the agent's own reset writes to the level theme, which no lane holds.
constexpr int kNoLevelTheme = -1;

}  // namespace

// Needs `oma` to be set first, since it is dereferenced without a test. Every write goes through a
// setter of the agent's component, not to the fields directly. It covers only part of the agent's
// values: the game code, level theme, quest and status values are left to
// ObjectMultExtraVars::RevertAllVars.
void ObjectMultExtra::RevertAllVars() {
    ObjectMultAgent& packed = *oma;
    packed.NetworkrandomSeedLetter("");
    packed.NetworkrandomSeedNum(0);
    packed.setClientDifficulty(0);
    packed.setCurLevel(0);
    packed.setCurLevelEndless(0);
    packed.setLevelFeeling(0);
    packed.setLevelType(0);
    packed.setHasTracks(false);
    packed.setQuickGame(false);
    packed.NetworkserverVersion("");
    packed.setPvp(false);
    packed.setServerInitiallyFull(false);
    packed.setNotReadyToEnterLevel(false);
    packed.setFinishedLevel(false);
    packed.NetworkmultPos({});
    packed.setHidden(false);
    packed.setSittingDir(0);
    packed.setDidAsk(false);
    packed.setClockTime(0);
    packed.setRelPlayer2(0);
    packed.setRelPlayer3(0);
    packed.setRelPlayer4(0);
    packed.setBodyColor(0);
    packed.NetworkbodyType("");
    packed.setLegsColor(0);
    packed.setEyesType(0);
    packed.setEyesColor(0);
    packed.setStartingHeadPiece(0);
    packed.NetworkrealName("");
    packed.setEffectsOnSpawn(false);
}

// Does not call the ObjectMultExtra method of the same name, and the two write separate sets of
// values, so a full reset needs both calls. `oma` must be set here too.
void ObjectMultExtraVars::RevertAllVars() {
    ObjectMultAgent& packed = *oma;
    packed.NetworkgameCode("");
    // The one number in this reset that does not go to 0.
    packed.setLevelTheme(kNoLevelTheme);
    packed.NetworkbigQuestObjectCount(0);
    packed.setBigQuestObjectCountTotal(0);
    packed.NetworkbigQuestTarget1("");
    packed.NetworkbigQuestTarget2("");
    packed.setContinues(0);
    packed.NetworkoriginalName("");
    packed.setHasMayorBadge(false);
    packed.setSecretWerewolf(false);
    packed.setAssassinTarget(false);
    packed.setAssassinTargetExtra(false);
    packed.setOfferedOfficeDrone(false);
    packed.setCantDoMoreTasks(false);
    packed.setEndingCrowdAgent(0);
    packed.setMayorTurnover(0);
    packed.setDefaultGoalCode(0);
    packed.setSuperSpecialAbility(false);
    packed.setEquippedSpecialAbility(0);
    packed.setDiminutive(false);
    // The previous values are plain members, written beside their flags so that each pair agrees
    // afterwards. Clearing only the flag of an agent that was diminutive would leave false against
    // a previous true.
    packed.previousDiminutive = false;
    packed.setShirtless(false);
    packed.previousShirtless = false;
    packed.setPantsless(false);
    packed.previousPantsless = false;
}

}  // namespace gorvanth
