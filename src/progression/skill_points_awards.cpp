// Skill-point awards: the table of amounts per points type, the scaling, and the level-ups they bring.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/special_ability_body_change.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/skill_bar.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "platform/alien_fx.h"
#include "progression/skill_points.h"
#include "progression/skin_quests.h"
#include "progression/stats.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr float kAfterPause = 0.2f;
constexpr float kAwardDelay = 0.3f;
constexpr float kJustGainedLevelTime = 0.1f;
// The highest value to which raiseStat lifts a stat.
constexpr int kTopStat = 3;
const Color kGainColor{255, 216, 0, 255};
const Color kLossColor{255, 0, 0, 255};

// Matched before the other types in baseAward; being bonuses, these amounts grow with the
// skill-point traits.
struct FixedAward {
    std::string_view pointsType;
    int amount;
};

// Bonuses of a fixed size
constexpr FixedAward kFixedAwards[] = {
    {"DestructionPoints", 1},
    {"DestructionPoints2", 2},
    {"FireExtinguishPoints", 5},
    {"HackPoints", 20},
    {"LockpickPoints", 20},
    {"UnlockSafePoints", 20},
    {"DisarmDetonatorPoints", 20},
    {"RemoveWindowPoints", 20},
    {"RemoveSlaveHelmetPoints", 20},
    {"PoisonAirPoints", 20},
    {"TamperGeneratorPoints", 20},
    {"TamperLaserEmitterPoints", 20},
    {"TamperPoliceBoxPoints", 20},
    {"TamperSatelliteDishPoints", 20},
    {"IndirectlyKill", 30},
    {"Enslaved", 30},
    {"KillPoints", 50},
    {"KnockOutPoints", 75},
    {"IndirectlyKillRival", 90},
    {"ArrestedPoints", 100},
    {"ShakedownPoints", 100},
    {"Massacre", 100},
    {"NoKillBonus", 100},
    {"NotAlertedBonus", 100},
    {"ElectabilityBonus", 100},
    {"NoAngerLevel", 100},
    {"TimeBonus", 100},
    {"ManySleeping", 100},
    {"NoKillLevel", 100},
    {"NoDamageTaken", 100},
    {"KillPointsRival", 150},
    {"KnockOutPointsRival", 150},
    {"Destruction", 200},
    {"StoleLots", 200},
    {"TwoPlayerWinner1", 200},
    {"TwoPlayerWinner2", 200},
    {"NoDestruction", 200},
    {"NoGuns", 200},
    {"BigQuestBonusFloor", 300},
    {"BigQuestBonusDowntown", 500},
    {"BigQuestBonusIndustrial", 500},
    {"BigQuestBonusPark", 500},
    {"BigQuestBonusSlums", 500},
    {"BigQuestBonusUptown", 500},
    {"CompleteMissionFindBombs", 700},
    {"KilledRobot", 1000},
    {"WonElectionPoints", 1000},
    {"BigQuestBonusGame", 1000},
};

/// What the Law loses for each kind of harm to the innocent: not the Law, with "LessArrestXPLoss", without either.
/// "NoArrestXPLoss" loses nothing.
struct LawAward {
    std::string_view pointsType;
    int notLaw;
    int lessLoss;
    int fullLoss;
};

// A knocked-out innocent costs the Law 40, or 20 with "LessArrestXPLoss", while anybody else gains
// 10. "PickpocketPoints" is the one row judged as stealing, so "NoStealPenalty" turns its loss
// into the gain of 15.
constexpr LawAward kLawAwards[] = {
    {"KillPointsInnocent", 10, -20, -40},     {"KnockOutPointsInnocent", 10, -20, -40},
    {"IndirectlyKillInnocent", 10, -15, -30}, {"ArrestedPointsInnocent", 10, -40, -80},
    {"PickpocketPoints", 15, -10, -15},
};

/// These show no caption: they come too often.
bool isQuiet(std::string_view pointsType) {
    // Being quiet also shortens the delay in AddPointsLate to a single frame.
    return oneOf(pointsType, {"DestructionPoints", "DestructionPoints2", "FireExtinguishPoints"});
}

/// The base amount of one award, with the caption it shows; none when the type or its number gives nothing.
struct Award {
    int amount = 0;
    // Cleared for losses, so that a trait meant to raise gains does not deepen a penalty.
    bool bonus = true;  // trait multipliers apply
    // Goes on to ApplyAward in place of the points type, and may differ from it, as
    // "FreedPrisoners" does for more than one prisoner.
    std::string caption;
};

enum class Law { No, LessLoss, NoLoss, FullLoss };

// Sorts the agent by how a penalty strikes it. An active super special ability suspends the Law's
// penalties, and "NoStealPenalty" does so for stealing alone. "LessArrestXPLoss" is tested first,
// so an agent with both loss traits still loses the smaller amount.
Law lawOf(const Agent& agent, bool stealing) {
    const StatusEffects& effects = *agent.statusEffects;
    const bool isLaw = effects.hasTrait("TheLaw") && !agent.oma->superSpecialAbility() &&
                       !(stealing && effects.hasTrait("NoStealPenalty"));
    if (!isLaw) {
        return Law::No;
    }
    if (effects.hasTrait("LessArrestXPLoss")) {
        return Law::LessLoss;
    }
    return effects.hasTrait("NoArrestXPLoss") ? Law::NoLoss : Law::FullLoss;
}

// For amounts multiplied by a count: the sign follows the count, a negative result is treated as a
// loss without trait multipliers, and zero gives no award and so no caption.
std::optional<Award> signedAward(int amount, std::string caption) {
    if (amount == 0) {
        return std::nullopt;
    }
    return Award{.amount = amount, .bonus = amount > 0, .caption = std::move(caption)};
}

std::optional<Award> lawAward(const Agent& agent, int notLaw, int lessLoss, int fullLoss, bool stealing,
                              const std::string& pointsType) {
    switch (lawOf(agent, stealing)) {
        case Law::No:
            return Award{.amount = notLaw, .caption = pointsType};
        case Law::LessLoss:
            return Award{.amount = lessLoss, .bonus = false, .caption = pointsType};
        case Law::NoLoss:
            // No award at all, rather than one of zero points, so no caption appears either.
            return std::nullopt;
        case Law::FullLoss:
            return Award{.amount = fullLoss, .bonus = false, .caption = pointsType};
    }
    return std::nullopt;
}

void countSoldierFistsQuest() {
    // Progress counts up to curLevel 7, and it is gc->playerAgent that must be the Soldier,
    // whichever agent receives the award.
    if (gc->sessionDataBig->curLevel <= 7 && gc->playerAgent && gc->playerAgent->agentName() == "Soldier") {
        SkinQuests::Instance()->AddSkinQuestPoint("Soldier", 1, "降魔天神", 1);
    }
}

// Looks the type up in the two tables, then among the types that depend on `extraNum`. It is more
// than a lookup: "FindTreasure" adds to a statistic and "OnlyFists" to a quest, so it must run
// once for each award. An unknown type gives none.
std::optional<Award> baseAward(Agent& agent, const std::string& pointsType, int extraNum) {
    for (const FixedAward& fixed : kFixedAwards) {
        if (fixed.pointsType == pointsType) {
            return Award{.amount = fixed.amount, .caption = pointsType};
        }
    }
    for (const LawAward& law : kLawAwards) {
        if (law.pointsType == pointsType) {
            return lawAward(agent, law.notLaw, law.lessLoss, law.fullLoss, pointsType == "PickpocketPoints",
                            pointsType);
        }
    }
    // For these types a number outside the range gives nothing: "CompleteMission" pays 300 for 1
    // to 5 and has no award for 6.
    const bool oneToFive = extraNum >= 1 && extraNum <= 5;
    const bool oneToThree = extraNum >= 1 && extraNum <= 3;
    if (pointsType == "CompleteMission" && oneToFive) {
        return Award{.amount = 300, .caption = pointsType};
    }
    if (pointsType == "CompleteMissionReduced" && oneToFive) {
        return Award{.amount = 150, .caption = pointsType};
    }
    if (pointsType == "StealPoints" && oneToThree) {
        return Award{.amount = 10 * extraNum, .caption = pointsType};
    }
    if (pointsType == "StealPointsNegative" && oneToThree) {
        // With a grade of 2 the Law loses 20, or 10 with "LessArrestXPLoss", whereas an agent
        // outside the Law gains 20.
        return lawAward(agent, 10 * extraNum, -5 * extraNum, -10 * extraNum, true, pointsType);
    }
    if (pointsType == "FreedPrisoner") {
        // Three prisoners give 60 points under the plural caption, one gives 20 under the type's
        // own.
        return signedAward(20 * extraNum, extraNum > 1 ? "FreedPrisoners" : pointsType);
    }
    if (pointsType == "FreedSlave") {
        return signedAward(50 * extraNum, extraNum > 1 ? "FreedSlaves" : pointsType);
    }
    if (pointsType == "Joke") {
        return signedAward(30 * extraNum, pointsType);
    }
    if (pointsType == "FindTreasure") {
        gc->stats->AddToStat(Ref<Agent>(&agent), "TreasuresFound", 1);
        return Award{.amount = 100, .caption = pointsType};
    }
    if (pointsType == "OnlyFists") {
        countSoldierFistsQuest();
        return Award{.amount = 200, .caption = pointsType};
    }
    if (pointsType == "ShakedownFailPoints") {
        // A loss for everyone, the Law or not.
        return Award{.amount = -100, .bonus = false, .caption = pointsType};
    }
    return std::nullopt;
}

// Applies the traits first and the level factor last, dropping the fraction after each step, so
// the order affects the result. With both traits 75 becomes 97 and then 145.
int scaled(const Agent& agent, const Award& award) {
    float amount = static_cast<float>(award.amount);
    if (award.bonus) {
        if (agent.statusEffects->hasTrait("MoreSkillPoints")) {
            amount = std::trunc(amount * 1.3f);
        }
        if (agent.statusEffects->hasTrait("MoreSkillPoints2")) {
            amount = std::trunc(amount * 1.5f);
        }
    }
    const bool quick = gc->challenges->contains("QuickGame");
    // The clamp makes both modes end at the same factor: 0.1125 times 10 and 0.075 times 15 each
    // add 1.125, giving 2.125. There a base of 100 pays 212. The factor applies to losses as well,
    // so -40 becomes -85.
    const int level = clamp(gc->sessionDataBig->curLevelEndless, 1, quick ? 11 : 16);
    const float perLevel = quick ? 0.1125f : 0.075f;
    const float factor = perLevel * static_cast<float>(level - 1) + 1.0f;
    return toInt(std::trunc(factor * amount));
}

/// The player's own body while it possesses or transforms.
Ref<Agent> ownBody(const Agent& agent, bool transformingToo) {
    // Transforming counts only when the caller asks for it: raiseStat does, healOnLevelUp does
    // not.
    if (!agent.possessing && !(transformingToo && agent.transforming)) {
        return Ref<Agent>(const_cast<Agent*>(&agent));
    }
    const Ref<Agent> backup = agent.isPlayer != 0 ? body_change::heldBackup(agent) : Ref<Agent>();
    // Without a held backup the agent itself stands in, so callers can dereference the result
    // without a check.
    return backup ? backup : Ref<Agent>(const_cast<Agent*>(&agent));
}

// Raises one random stat on every even level. GainLevel has already increased the level, so the
// first rise comes on reaching an even number. The points go to the player's own body, not to the
// one it possesses.
void raiseStat(Agent& agent) {
    const Ref<Agent> body = ownBody(agent, true);
    Agent& own = *body;
    const int level = gc->sessionData->skillLevel[agent.isPlayer];
    // The check for four topped stats also guarantees that the loop below ends, since that loop
    // draws until it finds a stat with room.
    if (level % 2 != 0 || (own.strengthStatMod >= kTopStat && own.enduranceStatMod >= kTopStat &&
                           own.accuracyStatMod >= kTopStat && own.speedStatMod >= kTopStat)) {
        return;
    }
    while (true) {
        const std::string stat = gc->Choose("Strength", "Endurance", "Accuracy", "Speed");
        if (stat == "Strength" && own.strengthStatMod < kTopStat) {
            own.SetStrength(own.strengthStatMod + 1, true);
        } else if (stat == "Endurance" && own.enduranceStatMod < kTopStat) {
            own.SetEndurance(own.enduranceStatMod + 1, true);
        } else if (stat == "Accuracy" && own.accuracyStatMod < kTopStat) {
            own.SetAccuracy(own.accuracyStatMod + 1, true);
        } else if (stat == "Speed" && own.speedStatMod < kTopStat) {
            own.SetSpeed(own.speedStatMod + 1, true);
        } else {
            // The drawn stat is already at the top, so another is drawn.
            continue;
        }
        gc->spawnerMain->SpawnStatusText(body, "BuffSpecial", stat, {.extraText1 = "BuffSpecial", .extraText2 = ""});
        return;
    }
}

void healOnLevelUp(Agent& agent) {
    if (agent.health <= 0 || gc->menuGUI->demoOver) {
        // A dead agent is not healed here, which would bring health back without a resurrection;
        // the flag records that full health is owed.
        agent.fullHealthAfterResurrect = true;
        return;
    }
    if (agent.possessing) {
        const Ref<Agent> body = ownBody(agent, false);
        // The player's own body is filled directly, while the possessed one keeps its health.
        body->health = body->healthMax;
        gc->spawnerMain->SpawnStatusText(body, "HealthUpSlower", "FullHealth", {.textDB = "StatusEffect"});
        return;
    }
    agent.statusEffects->ChangeHealth(agent.healthMax);
}

// Completion takes precedence when both flags are set; with neither set nothing is shown.
void bigQuestText(const Ref<Agent>& agent, bool slower) {
    if (agent->completingBigQuestLevel) {
        gc->quests->SpawnBigQuestCompletedText2(agent, slower);
    } else if (agent->failingBigQuestLevel) {
        gc->quests->SpawnBigQuestFailedText2(agent, slower);
    }
}

}  // namespace

void SkillPoints::onCreate() {
    agent = node()->get<Agent>();
}

void SkillPoints::RevertAllVars() {
    levelsGained = 0;
    justGainedLevel = false;
}

// Decides whether and on which machine an award counts, then leaves the amount to AddPointsLate.
// Agents that are not players get nothing, and awards during a level transition or after the
// game's end are dropped, not postponed.
void SkillPoints::AddPoints(std::string pointsType, int extraNum) {
    if (!agent || agent->isPlayer < 1) {
        return;
    }
    if (gc->questNotification->gameIsOver || gc->levelTransitioning) {
        return;
    }
    if (gc->multiplayerMode) {
        // The server forwards the award of a remote player and starts nothing itself; a client
        // handles its own player alone. Without this split the same award could be counted on both
        // sides.
        if (gc->serverPlayer && !agent->localPlayer) {
            agent->objectMult->RpcAddSkillPoints(std::move(pointsType), extraNum);
            return;
        }
        if (!gc->serverPlayer && (!agent->localPlayer || gc->mainGUI->doingInitialCharacterSelect)) {
            return;
        }
    }
    start(AddPointsLate(std::move(pointsType), extraNum));
}

// The base amount, traits and level factor are read after the waits, so they reflect the agent as
// it is when the award lands, not when it was earned.
Routine SkillPoints::AddPointsLate(std::string pointsType, int extraNum) {
    if (isQuiet(pointsType)) {
        co_await nextFrame();
    } else {
        co_await seconds(kAwardDelay);
    }
    // In single player an award that comes due during a pause is held until time runs again.
    // Multiplayer does not wait for the time scale.
    if (Time::timeScale() == 0 && !gc->multiplayerMode) {
        co_await until([] { return Time::timeScale() != 0; });
        co_await seconds(kAfterPause);
    }
    const std::optional<Award> award = baseAward(*agent, pointsType, extraNum);
    if (!award) {
        co_return;
    }
    ApplyAward(award->caption, scaled(*agent, *award));
}

// Books the points, then shows them either here or, on a level-up, through GainLevel, so that one
// award is displayed once.
void SkillPoints::ApplyAward(std::string pointsType, int points) {
    SessionData& session = *gc->sessionData;
    const int player = agent->isPlayer;
    const bool shown = agent->localPlayer && !isQuiet(pointsType);
    session.skillPoints[player] += points;
    Color colour = kGainColor;
    if (points < 0) {
        colour = kLossColor;
        // A loss cannot cost a level. If the previous level ended at 500, a player at 510 who
        // loses 40 stops at 500, though the caption still shows -40.
        const int floor = findLevelThreshold(session.skillLevel[player] - 1);
        if (session.skillPoints[player] < floor) {
            session.skillPoints[player] = floor;
        }
    }
    // Reaching the threshold exactly is already a level-up. Points are running totals, so nothing
    // is subtracted and any surplus counts towards the next level.
    if (session.skillPoints[player] < findLevelThreshold(session.skillLevel[player])) {
        if (shown) {
            if (gc->fourPlayerMode) {
                SpawnSkillPointsStatusText(pointsType, points);
                bigQuestText(agent, false);
            } else {
                agent->skillBar->StartChange(false);
                agent->skillBar->StartAnim(points, pointsType, colour);
            }
        }
    } else {
        GainLevel(pointsType, points, colour, shown);
    }
    if (agent->localPlayer) {
        agent->skillBar->UpdateSkillText();
    }
}

// The level is raised first because the announcement and raiseStat read the new number; healing
// follows raiseStat and so uses healthMax as it stands after the rise.
void SkillPoints::GainLevel(const std::string& pointsType, int points, Color colour, bool shown) {
    SessionData& session = *gc->sessionData;
    const int player = agent->isPlayer;
    gc->audioHandler->Play(agent, "LevelUp");
    if (player == 1) {
        gc->alienFX->GainLevel();
    }
    session.skillLevel[player]++;
    session.levelsGained[player]++;
    levelsGained++;
    justGainedLevel = true;
    // The flag stays up for kJustGainedLevelTime and is then cleared by this routine.
    start(CancelJustGainedLevel());
    if (gc->unlocks->CanDoUnlocks()) {
        // "MoreSkillPoints2" speeds up levelling, and each level-up pays 2 nuggets instead of 3 in
        // return.
        const bool fewer = agent->statusEffects->hasTrait("MoreSkillPoints2");
        gc->unlocks->AddNuggets(fewer ? 2 : 3);
        gc->spawnerMain->SpawnStatusText(
            agent, "ItemPickupSlower", "Nuggets",
            {.textDB = "Item", .extraText1 = fewer ? "Add2Nuggets" : "Add3Nuggets", .extraText2 = ""});
    }
    // A room server's own player rises with the others out of sight; under its owner's name its rise would be
    // read as the owner's a second time.
    if (!RoomServer::IsServerPlayer(*agent)) {
        agent->objectMult->SendChatAnnouncement("LevelUp", std::to_string(session.skillLevel[player]), "");
    }
    if (agent->localPlayer && agent->skillBar->dTr) {
        Vec3 scale = agent->skillBar->dTr->localScale();
        // Empties the bar's width before StartAnim runs for the new level.
        scale.x = 0;
        agent->skillBar->dTr->setLocalScale(scale);
    }
    if (!agent->finishedLevel) {
        gc->spawnerMain->SpawnStatusText(agent, "LevelUp", "LevelUp", {.textDB = "Interface"});
    }
    if (agent->statusEffects->hasTrait("IncreaseStatEvery2Levels")) {
        raiseStat(*agent);
    }
    healOnLevelUp(*agent);
    if (shown) {
        if (gc->fourPlayerMode) {
            SpawnSkillPointsStatusText(pointsType, points);
        } else {
            agent->skillBar->StartChange(true);
            agent->skillBar->StartAnim(points, pointsType, colour);
        }
    }
    // Goes through all agents, not just the one that rose, and skips empty entries; those with no
    // big quest ending show nothing.
    for (const Ref<Agent>& other : gc->agentList) {
        if (other) {
            bigQuestText(other, true);
        }
    }
}

Routine SkillPoints::CancelJustGainedLevel() {
    co_await seconds(kJustGainedLevelTime);
    justGainedLevel = false;
}

void SkillPoints::SpawnSkillPointsStatusText(std::string pointsType, int myPoints) {
    const std::string kind = myPoints >= 0 ? "SkillPointsUp" : "SkillPointsDown";
    gc->spawnerMain->SpawnStatusText(agent, kind, pointsType,
                                     {.extraText1 = kind, .extraText2 = std::to_string(myPoints)});
    // Losses are not logged; the line puts a plus sign before the number.
    if (myPoints >= 0) {
        logInfo(gc->nameDB->GetName(pointsType, "Interface") + " +" + std::to_string(myPoints));
    }
}

// Sets matching values to 1, both on loose items and on those held in chests. Empty references are
// skipped, as is a chest without an inventory.
void SkillPoints::RemoveTreasureVal(int treasureVal) {
    for (const Ref<Item>& item : gc->itemList) {
        if (item && item->invItem && item->invItem->treasureVal == treasureVal) {
            item->invItem->treasureVal = 1;
        }
    }
    for (const Ref<ObjectReal>& chest : gc->chestList) {
        if (!chest || !chest->objectInvDatabase) {
            continue;
        }
        for (const Shared<InvItem>& held : chest->objectInvDatabase->InvItemList) {
            if (held && held->treasureVal == treasureVal) {
                held->treasureVal = 1;
            }
        }
    }
}

}  // namespace gorvanth
