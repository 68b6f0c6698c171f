// What a finished floor earns: the big quest's result, the floor's bonuses, the unlocks and the election score.
#include <fmt/format.h>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/screens/stats_screen.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "progression/stats.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "weapons/gun.h"

namespace gorvanth {

namespace {

// The big quests' floors, counted in `curLevel`
constexpr int kAreaLength = 3;
constexpr int kAreaLengthQuick = 2;
// Both run lengths divide into five areas, 15 / 3 and 10 / 2, which matches the five names in
// areaBonus. A change to a run end or an area length has to keep that.
constexpr int kRunEnd = 15;
constexpr int kRunEndQuick = 10;

// The election score of the run stays within these
constexpr int kElectionCap = 15;
constexpr int kElectionCapQuick = 10;
// A floor starts five points down. Five points gained end at 0, which leaves the run's score
// alone, and the sixth makes the floor positive and lifts the run's score by one.
constexpr int kElectionStart = -5;

// A floor's bonuses
constexpr int kManyDestroyed = 30;
constexpr int kManyStolen = 15;
constexpr int kManyKilled = 20;
constexpr int kManyKnockedOut = 20;
constexpr float kQuickFloor = 120;
constexpr int kAthleteDestruction = 75;
constexpr int kWrestlerFloors = 3;
constexpr int kLastWrestlerFloor = 3;

// The boy's reward for a floor
constexpr int kPopcorn = 3;
constexpr int kSuperPopcorn = 1;
constexpr int kPopcornAmmo = 10;

/// The big quests that are reached by a total over the floors.
bool basedOnTotal(const std::string& bigQuest) {
    // A name in this list sends the quest through the first branch of bigQuest, where the area is
    // judged on an area's last floor and the run on the run's last floor.
    return oneOf(bigQuest, {"Cop", "Doctor", "Hobo", "Businessman", "Firefighter", "Mafia", "Bouncer", "Courier"});
}

bool quick() {
    return gc->challenges->contains("QuickGame");
}

bool themesChanged() {
    // levelUnlocks and floorProgress read an area from the bare floor number, so both give nothing
    // while one of these challenges is on.
    for (const char* challenge : {"NoSlums", "NoIndustrial", "NoPark", "NoDowntown", "NoUptown", "RandomLevelThemes"}) {
        if (gc->challenges->contains(challenge)) {
            return true;
        }
    }
    return false;
}

/// The five counters of the election, each giving one point for every so many agents of its kind.
struct Tally {
    int score = kElectionStart;
    int friendly = 0;
    int boughtFriendly = 0;
    int loyal = 0;
    int aligned = 0;
    int sameKind = 0;

    /// True when the agent's visit ends here.
    bool count(int& counter, int limit) {
        // The test comes before the increment, so the agent that finds the counter full scores and
        // is not counted itself. With a limit of 4, four agents fill the counter and the fifth
        // gives the point and sets it back to 0: one point for every five.
        if (counter == limit) {
            counter = 0;
            ++score;
            return true;
        }
        ++counter;
        return false;
    }
};

bool skippedByElection(const Agent& other) {
    // Death is not tested here, because visit gives points for some dead agents.
    return other.isPlayer != 0 || other.inhuman || other.prisoner != 0 ||
           oneOf(other.agentName(), {"ShapeShifter", "Alien"}) || other.ghost || other.warZoneAgent ||
           other.objectAgent || other.npcFromPreviousLevel != 0;
}

int changePoints(const Agent& other, int shownNumber) {
    // In multiplayer the first field serves whatever the player's number is. Otherwise players 1
    // to 4 each have a field of their own, and any other number adds nothing.
    if (gc->multiplayerMode) {
        return other.changeElectionPoints;
    }
    switch (shownNumber) {
        case 1:
            return other.changeElectionPoints;
        case 2:
            return other.changeElectionPoints2;
        case 3:
            return other.changeElectionPoints3;
        case 4:
            return other.changeElectionPoints4;
        default:
            return 0;
    }
}

/// One agent's part in the election, by how it stands toward the player now and stood at the floor's start.
void visit(Tally& tally, Agent& other, const Ref<Agent>& player, const Agent& shown) {
    // Takes the cases in order, and the first one that settles the agent's score returns. An agent
    // that merely fills a counter goes on to the same-kind test and its own change points. An
    // agent without a relationship to the player adds nothing.
    const Shared<Relationship> rel = other.relationships->GetRelationship(player);
    if (!rel) {
        return;
    }
    const relStatus r = rel->relTypeCode;
    const relStatus r0 = rel->initialRelTypeCode;
    // An agent that reached the exit counts as living even when dead() holds, so it is judged by
    // how it stands now.
    const bool alive = !other.dead() || other.reachedExit;
    if (!alive) {
        // A dead agent is worth a point if it began the floor annoyed, or began it hostile and was
        // neither zombified nor a rioter. Other deaths neither add nor take points.
        const bool wasHostile = r0 == relStatus::Hostile && !other.zombified && !other.oma->rioter();
        if (r0 == relStatus::Annoyed || wasHostile) {
            ++tally.score;
        }
        return;
    }
    const auto either = [](relStatus kind, relStatus a, relStatus b) { return kind == a || kind == b; };
    // Won over during the floor without cologne: a full point at once. With didCologne set, the
    // agent falls through to the boughtFriendly counter, where it takes seven of them to make one
    // point.
    if (r == relStatus::Friendly && r0 != relStatus::Friendly && !rel->didCologne) {
        ++tally.score;
        return;
    }
    if (r == relStatus::Friendly && r0 == relStatus::Friendly) {
        if (tally.count(tally.friendly, 4)) {
            return;
        }
    } else if (r == relStatus::Friendly) {
        if (tally.count(tally.boughtFriendly, 6)) {
            return;
        }
    } else if (r == relStatus::Loyal && r0 == relStatus::Loyal) {
        if (tally.count(tally.loyal, 3)) {
            return;
        }
    } else if (r == relStatus::Aligned && r0 == relStatus::Aligned) {
        if (tally.count(tally.aligned, 2)) {
            return;
        }
    } else if (either(r, relStatus::Aligned, relStatus::Loyal) && !either(r0, relStatus::Aligned, relStatus::Loyal)) {
        // Rising to Aligned or Loyal from anything lower scores at once. A change between those
        // two matches no case here and goes on to the same-kind test.
        ++tally.score;
        return;
    } else if (either(r, relStatus::Annoyed, relStatus::Hostile) &&
               !either(r0, relStatus::Annoyed, relStatus::Hostile)) {
        // Turning annoyed or hostile during the floor costs a point. An agent that already was
        // either at the start costs nothing.
        --tally.score;
        return;
    }
    // Agents that share the player's agent name give a bonus, but not while the player is
    // possessing someone, when the name compared would be that of the shown agent. Zombies score
    // one each, other kinds one for every four.
    if (other.agentName() == shown.agentName() && !shown.possessing) {
        if (other.agentName() == "Zombie") {
            ++tally.score;
            return;
        }
        if (tally.count(tally.sameKind, 3)) {
            return;
        }
    }
    // Reached by agents whose visit has not ended above, so one that has just scored or cost a
    // point does not add its change points as well.
    tally.score += changePoints(other, shown.isPlayer);
}

/// The awards of one panel's player, in the order in which they are given.
/// How the floor's people stand toward the player, as the election counts them.
int floorElectionScore(const Ref<Agent>& agent) {
    Ref<Agent> player = agent;
    // While possessing, relationships are looked up toward the backup agent, if there is one. The
    // name, the player number and the possessing flag are still read from the agent passed in,
    // which is why visit takes both.
    if (agent->possessing) {
        if (const Ref<Agent> body = gc->backupAgentOf(agent->isPlayer)) {
            player = body;
        }
    }
    Tally tally;
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> other = gc->agentList[i];
        if (!other || skippedByElection(*other)) {
            continue;
        }
        visit(tally, *other, player, *agent);
    }
    // Possessing at the floor's end costs one further point, so a tally of 1 becomes 0 and no
    // longer lifts the run's score.
    return agent->possessing ? tally.score - 1 : tally.score;
}

// Holds references, so the const methods can still change the screen, the agent and the session.
// Its own state is fistsOnly and noKills, which floorPerformance sets and wrestler and
// characterUnlocks read later.
struct Awards {
    StatsScreen& screen;
    Agent& agent;
    int n;         ///< the player's number
    int agentNum;  ///< the index into the floor's statistics
    bool alive;
    bool fistsOnly = false;
    bool noKills = false;

    void points(const char* type) const { agent.skillPoints->AddPoints(type); }
    void unlock(std::string name, std::string type) const { gc->unlocks->DoUnlock(std::move(name), std::move(type)); }
    // Big quests go by curLevel through this method, while the unlocks go by curLevelEndless
    // through floorEndless(). The two are not interchangeable.
    int floor() const { return gc->sessionDataBig->curLevel; }
    int floorEndless() const { return gc->sessionDataBig->curLevelEndless; }

    bool areaEnd() const {
        const int length = quick() ? kAreaLengthQuick : kAreaLength;
        // True on floors 3, 6, 9, 12 and 15, or 2, 4, 6, 8 and 10 in a quick game. The lower bound
        // keeps out floor 0, whose remainder would also be 0.
        return floor() >= 1 && floor() <= (quick() ? kRunEndQuick : kRunEnd) && floor() % length == 0;
    }
    bool runEnd() const { return floor() == (quick() ? kRunEndQuick : kRunEnd); }

    void areaBonus() const {
        if (!alive) {
            return;
        }
        static const char* const kAreaBonus[] = {"BigQuestBonusSlums", "BigQuestBonusIndustrial", "BigQuestBonusPark",
                                                 "BigQuestBonusDowntown", "BigQuestBonusUptown"};
        // The theme is the index into the names, so a theme outside 0 to 4 earns no area bonus.
        if (gc->levelTheme >= 0 && gc->levelTheme < 5) {
            points(kAreaBonus[gc->levelTheme]);
        }
    }

    void bigQuest() const {
        Quests& quests = *gc->quests;
        const Ref<Agent> self = Ref<Agent>(&agent);
        if (!quests.CanHaveBigQuest(self)) {
            return;
        }
        bool runHeld = false;
        SessionData& session = *gc->sessionData;
        // Quests fall into three groups: those reached by a total, those with objects to handle on
        // this floor, and the rest, which on this floor are judged by area and run alone. Death
        // withholds the points but not the run's completion.
        if (basedOnTotal(agent.bigQuest)) {
            // The Firefighter's floor bonus also needs needArsonist to have reached 2; for the
            // other quests this is true from the start.
            const bool arsonDone = agent.bigQuest != "Firefighter" || agent.needArsonist >= 2;
            if (quests.CheckIfBigQuestCompleteFloor(self) && alive && arsonDone) {
                points("BigQuestBonusFloor");
            }
            if (areaEnd() && quests.CheckIfBigQuestCompleteTheme(self, false)) {
                areaBonus();
            }
            if (runEnd()) {
                runHeld = quests.CheckIfBigQuestCompleteRun(self, false);
            }
        } else if (agent.oma->bigQuestObjectCountTotal() != 0) {
            if (quests.CheckIfBigQuestCompleteFloor(self)) {
                if (alive) {
                    points("BigQuestBonusFloor");
                }
                const bool areaHeld = quests.CheckIfBigQuestCompleteTheme(self, false);
                runHeld = quests.CheckIfBigQuestCompleteRun(self, false);
                if (areaHeld) {
                    areaBonus();
                }
            } else {
                // One failed floor marks both the game and the area as failed, except where the
                // status says the quest is waiting for a new start. The status lists start at 0,
                // hence n - 1, whereas electionScore and usedOnlyFists are indexed by n itself.
                std::string& game = session.bigQuestStatusGame[n - 1];
                if (!oneOf(game, {"QuestWaitForNextGame", "QuestStartFromBeginning"})) {
                    game = "QuestFailed";
                }
                std::string& theme = session.bigQuestStatusTheme[n - 1];
                if (theme != "QuestWaitForNextArea") {
                    theme = "QuestFailed";
                }
            }
        } else if (quests.CheckIfBigQuestCompleteTheme(self, false)) {
            runHeld = quests.CheckIfBigQuestCompleteRun(self, false);
            areaBonus();
        }
        // Added after the checks above and on every path that gets this far, including a failed
        // floor or a dead player.
        session.bigQuestCountGame[n - 1] += agent.objectMult->bigQuestObjectCount();
        session.bigQuestCountTheme[n - 1] += agent.objectMult->bigQuestObjectCount();
        if (runHeld && !gc->challenges->contains("Endless")) {
            completeRun();
        }
    }

    void completeRun() const {
        SessionData& session = *gc->sessionData;
        // The flag and the status are set in a custom campaign too, which then stops before the
        // unlocks, the super special ability and the points.
        agent.finishedBigQuestRun = true;
        session.bigQuestStatusGame[n - 1] = "QuestCompleted";
        if (gc->customCampaign) {
            return;
        }
        // Sandbox or too many characters withholds the unlocks and their banner only. The super
        // special ability below is still granted.
        if (!gc->challenges->contains("Sandbox") && !gc->unlocks->CharactersExceed()) {
            unlock(agent.bigQuest + "_BQ", "BigQuest");
            unlock("CompleteAnyBigQuest", "Extra");
            if (const Ref<QuestNotification> banner = gc->mainGUI->questNotification) {
                screen.start(banner->Unlock("BigQuest", agent.bigQuest + "_BQ", Ref<Agent>(&agent)), "Unlock");
            }
        }
        agent.oma->setSuperSpecialAbility(true);
        // A player who is not the server player also sends the command; the local change below is
        // made in both cases.
        if (!gc->serverPlayer) {
            agent.objectMult->CmdBecomeSuperSpecial();
        }
        becomeSuperSpecial();
        session.agentsCompletedBigQuest.add(n);
        if (alive) {
            points("BigQuestBonusGame");
        }
    }

    void becomeSuperSpecial() const {
        // Three agent names are replaced by another one here, and the Cop also gets a new default
        // head armour. This happens within bigQuest, ahead of the other awards, so those that read
        // the agent's name afterwards work with the new one.
        const std::string& name = agent.agentName();
        if (name == "Cop") {
            agent.setAgentName("Cop2");
            const Shared<InvItem> hat = makeShared<InvItem>();
            hat->invItemName = "Cop2Hat";
            hat->SetupDetails(false);
            hat->invItemCount = 1;
            agent.inventory->defaultArmorHead = hat;
            if (agent.agentHitboxScript) {
                agent.agentHitboxScript->prevDir = "XX";  // draws the new head at once
            }
        } else if (name == "Guard") {
            agent.setAgentName("Guard2");
        } else if (name == "Hobo") {
            agent.setAgentName("UpperCruster");
        }
    }

    // Must run before characterUnlocks and wrestler, which depend on the two flags set here. The
    // bonuses add up: a floor fought with neither guns nor melee weapons earns both NoGuns and
    // OnlyFists.
    void floorPerformance() {
        const Stats& stats = *gc->stats;
        const int i = agentNum;
        if (!stats.gunsUsed[i]) {
            points("NoGuns");
        }
        if (!stats.gunsUsed[i] && !stats.meleeUsed[i]) {
            points("OnlyFists");
            fistsOnly = true;
        }
        // 30 or more earns one bonus and exactly 0 the other; 1 to 29 earns neither.
        if (stats.destruction[i] >= kManyDestroyed) {
            points("Destruction");
        } else if (stats.destruction[i] == 0) {
            points("NoDestruction");
        }
        if (stats.stoleItems[i] >= kManyStolen) {
            points("StoleLots");
        }
        if (stats.angered[i] == 0) {
            points("NoAngerLevel");
        }
        // Indirect kills spoil the bonus too, and with it noKills, which the Assassin unlock
        // needs.
        if (stats.killed[i] == 0 && stats.indirectlyKilled[i] == 0) {
            points("NoKillLevel");
            noKills = true;
        }
        if (stats.killed[i] >= kManyKilled) {
            points("Massacre");
        }
        if (stats.knockedOut[i] >= kManyKnockedOut) {
            points("ManySleeping");
        }
        if (stats.damageTaken[i] == 0) {
            points("NoDamageTaken");
        }
        // The limit itself is too slow: 119.9 earns the bonus, 120 does not.
        if (stats.timeTaken[i] < kQuickFloor) {
            points("TimeBonus");
        }
        unlock("CompleteAnyLevel", "Extra");
    }

    void levelUnlocks() const {
        // The floor numbers in the table are those of a full-length run with its themes in the
        // usual order, so they would name the wrong area otherwise.
        if (themesChanged() || quick()) {
            return;
        }
        struct FloorUnlocks {
            int floor;
            const char* extra;
            const char* challenge;
        };
        static const FloorUnlocks kFloors[] = {
            {3, "CompleteLevel1", "NoSlums"},   {6, "CompleteLevel2", "NoIndustrial"}, {9, "CompleteLevel3", "NoPark"},
            {11, nullptr, "MixedUpLevels"},     {12, "CompleteLevel4", "NoDowntown"},  {13, nullptr, "QuickGame"},
            {14, nullptr, "RandomLevelThemes"}, {15, "CompleteLevel5", "NoUptown"},
        };
        for (const FloorUnlocks& row : kFloors) {
            if (row.floor != floorEndless()) {
                continue;
            }
            // Floors 11, 13 and 14 have no extra. The test is needed because unlock takes a
            // std::string, which must not be built from a null pointer.
            if (row.extra) {
                unlock(row.extra, "Extra");
            }
            unlock(row.challenge, "Challenge");
        }
    }

    void characterUnlocks() const {
        const Stats& stats = *gc->stats;
        // Stricter than the NoKillLevel bonus: nobody may have been made hostile either.
        if (noKills && stats.hostiled[agentNum] == 0) {
            unlock("Assassin", "Agent");
        }
        if (stats.destruction[agentNum] >= kAthleteDestruction) {
            unlock("Athlete", "Agent");
        }
        if (stats.killed[agentNum] >= kManyKilled) {
            unlock("Cannibal", "Agent");
        }
        if (agent.agentName() != "Custom") {
            gc->unlocks->DoUnlockProgress("ShapeShifter", "Agent", agent.agentName());
        }
    }

    void boyReward() const {
        if (!agent.agentHitboxScript || agent.agentHitboxScript->hairType != "Boy") {
            return;
        }
        logInfo("This is Boy!");
        // The log texts below spell out the amounts 3 and 1, so they have to be changed along with
        // kPopcorn and kSuperPopcorn.
        agent.inventory->AddItem("BoyPopcorn", kPopcorn);
        logInfo("奖励3粒爆米花");
        agent.inventory->AddItem("BoyPopcornS", kSuperPopcorn);
        logInfo("奖励1粒炒鸡爆米花");
        // A failed reload is logged and goes no further, so the popcorn already added stays and
        // the remaining awards are still given.
        try {
            bool needNext = false;
            agent.gun->GunReloadSpecialAbility(kPopcornAmmo, needNext);
        } catch (const std::exception& failure) {
            logInfo("The popcorn gun could not be reloaded: {}", failure.what());
        }
    }

    void floorProgress() const {
        if (gc->sessionData->charactersExceed || themesChanged() || quick()) {
            return;
        }
        // A custom character's progress is recorded under its real name, since all of them share
        // the agent name "Custom".
        const std::string item = agent.agentName() == "Custom" ? agent.agentRealName : agent.agentName();
        static const char* const kFloorUnlocks[] = {"Floor2", "Floor3", "Floor4", "Floor5"};
        for (int area = 1; area <= 4; ++area) {
            // Finishing an area counts toward the next one: floor 6 matches area 2, which takes
            // index 1, "Floor3". The fifth area has no successor, so floor 15 matches nothing.
            if (floorEndless() == area * kAreaLength) {
                gc->unlocks->DoUnlockProgress(kFloorUnlocks[area - 1], "Floor", item);
            }
        }
    }

    void challengeUnlocks() const {
        if (!gc->challenges->contains("TimeLimit")) {
            return;
        }
        // TimeLimit2 needs the last floor of a full-length run, while the unlock below comes with
        // any floor finished under the time limit, quick games included.
        if (!quick() && floorEndless() == kRunEnd) {
            unlock("TimeLimit2", "Challenge");
        }
        unlock("TimeLimitQuestsGiveMoreTime", "Challenge");
    }

    void wrestler() const {
        if (!fistsOnly || quick()) {
            return;
        }
        // The count is kept in the session between floors. Starting from 0, fists alone on floors
        // 1, 2 and 3 bring it to 3 and unlock the Wrestler. A floor with other weapons returns
        // above without adding, so missing floor 2 leaves 2 after floor 3, which is not enough.
        int& floors = gc->sessionData->usedOnlyFists[n];
        if (floorEndless() >= 1 && floorEndless() <= kLastWrestlerFloor) {
            ++floors;
            if (floors >= kWrestlerFloors) {
                unlock("Wrestler", "Agent");
            }
        } else {
            floors = 0;
        }
    }

    void vampire() const {
        if (agent.agentName() == "Vampire" && !quick() && floorEndless() == 3) {
            unlock("Zombie", "Agent");
        }
    }

    /// True when some local player is hated by everyone free to hate.
    static bool everyoneHates() {
        // Looks at each local player and not just the one whose panel this is. The dead, the
        // hired, players and object agents are passed over, and the first agent that is not
        // Hateful clears the player being tested.
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (!player->localPlayer) {
                continue;
            }
            bool all = true;
            for (const Ref<Agent> other : gc->agentList) {
                if (other->isPlayer != 0 || other->dead() || other->employer || other->objectAgent) {
                    continue;
                }
                if (other->relationships->GetRel(player) != "Hateful") {
                    all = false;
                    break;
                }
            }
            if (all) {
                return true;
            }
        }
        return false;
    }

    void election() const {
        // Has to come first, as it writes the currentLevelElectionScore that the next line reads.
        screen.GetElectionScore(n, true);
        if (moveElectionScore(gc->sessionData->electionScore[n], screen.currentLevelElectionScore)) {
            points("ElectabilityBonus");
        }
        keepGuestsElectionScores();
    }

    /// A floor's standing moves the run's score by one, within the caps. Tells whether it rose.
    static bool moveElectionScore(int& score, int floorScore) {
        const int cap = quick() ? kElectionCapQuick : kElectionCap;
        // Only the sign of the floor's score matters: 1 and 7 both add one. At the cap the score
        // stays at 15, yet the result is still true, so the bonus is earned all the same. A floor
        // score of 0 changes nothing.
        if (floorScore > 0) {
            score = std::min(score + 1, cap);
            return true;
        }
        if (floorScore < 0) {
            score = std::max(score - 1, -cap);
        }
        return false;
    }

    /// Each guest's own screen moves that guest's score and tells nobody. The host keeps its copy of every guest's
    /// score in step by the same rule from the same floor, which it decides, so that what a guest's run for office
    /// is judged by is the host's own figure.
    void keepGuestsElectionScores() const {
        // Runs for the host's own player alone. If the panel of another local player did it as
        // well, each guest's score would move more than once for the same floor.
        if (!gc->multiplayerMode || !gc->serverPlayer || &agent != gc->playerAgent.get()) {
            return;
        }
        for (const Ref<Agent> player : gc->playerAgentList) {
            // Local players are left out because their scores are moved by election() from their
            // own panels. The number is checked against the list's size before it serves as an
            // index.
            if (player && !player->localPlayer && player->isPlayer >= 1 &&
                player->isPlayer < gc->sessionData->electionScore.size()) {
                moveElectionScore(gc->sessionData->electionScore[player->isPlayer], floorElectionScore(player));
            }
        }
    }
};

}  // namespace

void StatsScreen::DoStatsScreenUnlocks(int agentNum) {
    // The values follow the order in which Awards declares its fields, so the two must change
    // together. Nothing here remembers an earlier call: a second one for the same floor would give
    // the points, quest counts and election step again.
    Awards awards{*this, *agent, agent->isPlayer, agentNum, agent->health > 0};
    // The big quest and the election are settled for a dead player too; everything between them
    // needs the player alive.
    awards.bigQuest();
    if (awards.alive) {
        awards.floorPerformance();
        awards.levelUnlocks();
        awards.characterUnlocks();
        awards.boyReward();
        awards.floorProgress();
        awards.challengeUnlocks();
        awards.wrestler();
        awards.vampire();
        if (Awards::everyoneHates()) {
            awards.unlock("EveryoneHatesYou", "Challenge");
        }
    }
    awards.election();
}

void StatsScreen::GetElectionScore(int /*agentNum*/, bool /*endOfLevel*/) {
    currentLevelElectionScore = floorElectionScore(agent);
}

}  // namespace gorvanth
