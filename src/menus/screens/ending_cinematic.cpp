// The winner's speech: the crowd that walks up below the podium, the victory lines of the winner's character with the
// crowd's answers, the closing narration, the dancing and the credits.
#include <algorithm>
#include <cmath>
#include <vector>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "level/exit_point.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "platform/ro_zarudire.h"
#include "progression/skin_quests.h"
#include "tutorial/cinematics.h"
#include "world/objects/machines/podium.h"

namespace gorvanth {

namespace {

// Seconds
constexpr float dialogTime = 4.5F;   ///< the usual pause after a line
constexpr float dialogTime2 = 5.5F;  ///< the longer one
constexpr float t1 = dialogTime;
constexpr float t2 = dialogTime2;
// Also the test for a late crowd: once the waiting time reaches this value, the victory lines and
// the dancing are skipped and the narration says so, even if some members have arrived.
constexpr float timeLimitWaiting = 25;  ///< the longest wait for the crowd
constexpr float kBeforeGathering = 0.2F;
constexpr float kClientCrowdDelay = 3;
constexpr float kEmptyCrowdPause = 3;
constexpr float kBeforeScript = 2;
constexpr float kAfterNoOne = 1;
constexpr float kDancingBeforeCredits = 4;
constexpr float kBeforeCredits = 0.5F;
// Pause after a member stops walking, before its distance from the spot is measured.
constexpr float kSettleAtSpot = 0.5F;

// The crowd's area below the podium, and how far it is gathered from
constexpr float kCrowdHalfWidth = 2;
constexpr float kCrowdTop = 1;
// Both distances are measured downwards from the podium's y, so the crowd stands in a band four
// units high. With the podium at (10, 20), the area runs from x 8 to 12 and from y 15 to 19.
constexpr float kCrowdBottom = 5;
// Radii around the winner, tried from the smallest up. The wider ones are used only while the
// crowd is still too small.
constexpr float kCrowdReach[] = {20, 30, 40};
// A gathering below this size is dropped altogether, and the scene then goes on as if nobody had
// come.
constexpr int kSmallestCrowd = 3;
// The speech starts as soon as this many have arrived; the others may still be walking.
constexpr int kListenersNeeded = 3;
constexpr float kAtSpot = 1;
constexpr int kFacingFrames = 10;
constexpr int kCrowdDraws = 50;
// Of the 50 draws, the first 26 take from the preferred speakers and draws 27 to 50 from everyone
// who listens.
constexpr int kCandidateDraws = 26;
constexpr float kWinnerAbovePodium = 0.32F;

// The bouncer's musician, fetched when far away
constexpr float kMusicianFar = 14;
// Offset from the winner's position, in x and y; the musician keeps its own z.
constexpr Vec2 kMusicianBeside{1.28F, -4};

// C1 to C3 are the members last drawn by FindRandomCrowdPeople. Crowd3 makes all three say the
// same line.
enum class Who { Winner, Musician, C1, C2, C3, Crowd3 };

/// Everyone who listens laughs, or joins the zombie's song; the gorilla's listeners are puzzled.
enum class Chorus { None, Laugh, Zombies, QuestionMarks };

struct Say {
    Who who;
    const char* key;
};

// One beat of a speech. VictoryScript handles it in a fixed order: draw people, say the lines, run
// the chorus, then wait. A step with nothing but a wait is a plain pause. The designated
// initializers in the table need the members to stay in this order.
struct Step {
    // Zero keeps the people drawn earlier, so the same member goes on talking. In the "Alien"
    // script one person is drawn for the first answer and also gives the second and third.
    int pick = 0;  ///< draws so many answering crowd members first
    std::vector<Say> lines;
    float wait = t1;
    Chorus chorus = Chorus::None;
};

struct Script {
    const char* winner;
    float afterFirst;  ///< the wait after "Win1"
    std::vector<Step> steps;
};

// Shorthand for a step in which only the winner speaks.
Step w(const char* key, float wait) {
    return {.lines = {{Who::Winner, key}}, .wait = wait};
}

// Shorthand for a step in which the first drawn member answers. Leave `pick` at 0 to continue with
// the same person; the first answer in a script needs a pick, or nobody has been drawn for it.
Step c1(const char* key, float wait, int pick = 0) {
    return {.pick = pick, .lines = {{Who::C1, key}}, .wait = wait};
}

/// The victory scripts, by the winner's name. Every one begins with the winner's "Win1".
const std::vector<Script>& scripts() {
    // Built once, on the first call, and kept until the program ends, so the pointers handed out
    // by scriptFor stay valid across the waits of a speech.
    static const std::vector<Script> kScripts = {
        {"Alien",
         t2,
         {c1("AlienCrowdWin1", t2, 1), w("Win2", t2), c1("AlienCrowdWin2", t2), w("Win3", t2),
          c1("AlienCrowdWin3", t2)}},
        {"Assassin", t1, {w("Win2", t1), w("Win3", t2)}},
        {"Athlete",
         t1,
         {{.pick = 2, .lines = {{Who::C1, "AthleteCrowdWin1"}, {Who::C2, "AthleteCrowdWin2"}}, .wait = t2},
          w("Win2", t1),
          {.pick = 2, .lines = {{Who::C1, "AthleteCrowdWin1"}, {Who::C2, "AthleteCrowdWin2"}}, .wait = t2},
          w("Win3", t1),
          w("Win4", t1),
          w("Win5", 7),
          {.pick = 2, .lines = {{Who::C1, "AthleteCrowdWin1"}, {Who::C2, "AthleteCrowdWin2"}}, .wait = t1}}},
        {"Bartender",
         t1,
         {w("Win2", 3),
          c1("BartenderCrowdWin1", t2, 2),
          w("Win3", 3),
          {.lines = {{Who::C2, "BartenderCrowdWin2"}}, .wait = t2},
          w("Win4", 7),
          w("Win5", t2)}},
        {"Bouncer",
         t1,
         {w("Win2", t1),
          w("Win3", t2),
          {.lines = {{Who::Musician, "Win1"}}, .wait = t1},
          {.lines = {{Who::Musician, "Win2"}}, .wait = t2},
          w("Win4", t2)}},
        {"Businessman",
         t1,
         {w("Win2", t1), w("Win3", t2), c1("BusinessmanCrowdWin1", t1, 1), c1("BusinessmanCrowdWin2", t2),
          w("Win4", t2)}},
        {"Cannibal",
         t2,
         {w("Win2", t2), c1("CannibalCrowdWin1", t2, 1), w("Win3", t2), w("Win4", t2), c1("CannibalCrowdWin2", t2),
          w("Win5", t2), c1("CannibalCrowdWin3", t2)}},
        {"Comedian",
         t1,
         {w("Win2", t2), c1("ComedianCrowdWin1", t2, 3), w("Win3", 2), {.wait = t1, .chorus = Chorus::Laugh}}},
        {"Cop", t1, {w("Win2", t1), w("Win3", t1), w("Win4", t2)}},
        {"Courier", t1, {w("Win2", t1), w("Win3", t2), c1("CourierCrowdWin1", t2, 1), w("Win4", t2)}},
        {"Demolitionist", t1, {w("Win2", t1), w("Win3", t2), c1("DemolitionistCrowdWin1", t2, 1), w("Win4", t2)}},
        {"Doctor",
         t1,
         {w("Win2", t1),
          w("Win3", t2),
          {.pick = 3,
           .lines = {{Who::C1, "DoctorCrowdWin1"}, {Who::C2, "DoctorCrowdWin2"}, {Who::C3, "DoctorCrowdWin3"}},
           .wait = t2},
          w("Win4", t2),
          {.lines = {{Who::C1, "DoctorCrowdWin4"}, {Who::C2, "DoctorCrowdWin5"}, {Who::C3, "DoctorCrowdWin6"}},
           .wait = t2},
          w("Win5", t2)}},
        {"Firefighter", t1, {w("Win2", t1), w("Win3", t2)}},
        {"Gangbanger", t1, {w("Win2", t1), w("Win3", t1), w("Win4", t2)}},
        {"GangbangerB", t1, {w("Win2", t1), w("Win3", t2)}},
        // The gorilla who is understood; its second line depends on whether it needs the translator.
        {"Gorilla",
         t1,
         {c1("GorillaCrowdWin1", t2, 3), w("Win8", t2), c1("GorillaCrowdWin2", t2), w("Win6", t2),
          c1("GorillaCrowdWin3", t2), w("Win7", t2)}},
        {"GorillaUnderstoodByNoOne",
         3,
         {{.pick = 3, .wait = 3, .chorus = Chorus::QuestionMarks}, w("Win2", t2), w("Win3", t1), w("Win4", t2)}},
        {"Guard", t1, {w("Win2", t1), w("Win3", t2), c1("GuardCrowdWin1", t2, 1), w("Win4", t2)}},
        {"Hacker",
         t1,
         {w("Win2", t1),
          w("Win3", t1),
          w("Win4", 7),
          {.pick = 3,
           .lines = {{Who::C1, "HackerCrowdWin1"}, {Who::C2, "HackerCrowdWin2"}, {Who::C3, "HackerCrowdWin3"}},
           .wait = t1}}},
        {"Hobo", t1, {w("Win2", t1), w("Win3", t1), {.wait = 2}, w("Win4", t2)}},
        {"Mafia", t1, {w("Win2", t1), w("Win3", t1), w("Win4", t2), c1("MafiaCrowdWin1", t2, 3), w("Win5", t2)}},
        {"MechPilot",
         t1,
         {w("Win2", t2), c1("MechPilotCrowdWin1", t2, 1), w("Win3", t2), c1("MechPilotCrowdWin2", t2), w("Win4", t2),
          c1("MechPilotCrowdWin3", t2), w("Win5", t2)}},
        {"RobotPlayer",
         t1,
         {w("Win2", t2), c1("RobotPlayerCrowdWin1", t2, 3), w("Win3", t2), c1("RobotPlayerCrowdWin2", t2),
          w("Win4", t1), w("Win5", t2)}},
        {"Scientist",
         t1,
         {w("Win2", t1),
          w("Win3", t1),
          w("Win4", t1),
          {.pick = 2, .lines = {{Who::C1, "ScientistCrowdWin1"}, {Who::C2, "ScientistCrowdWin2"}}, .wait = t2},
          w("Win5", t2)}},
        {"ShapeShifter", t1, {w("Win2", t1), w("Win3", t1), w("Win4", t2), w("Win5", t2), w("Win6", t2)}},
        {"Shopkeeper",
         t1,
         {w("Win2", t2),
          c1("ShopkeeperCrowdWin1", t1, 3),
          c1("ShopkeeperCrowdWin2", t2),
          w("Win3", t2),
          {.lines = {{Who::Crowd3, "ShopkeeperCrowdWin3"}}, .wait = t1}}},
        {"Slavemaster", t1, {w("Win2", t1), w("Win3", t2)}},
        {"Soldier", t1, {w("Win2", t1), w("Win3", t1), w("Win4", t2)}},
        {"Thief", t1, {w("Win2", t1), w("Win3", t2)}},
        {"Vampire",
         t1,
         {w("Win2", t1),
          w("Win3", t1),
          c1("VampireCrowdWin1", 2, 3),
          {.lines = {{Who::C2, "VampireCrowdWin2"}}, .wait = 2},
          {.lines = {{Who::C3, "VampireCrowdWin3"}}, .wait = t1}}},
        {"Werewolf",
         t1,
         {w("Win2", t1), w("Win3", t2), w("Win4", t1), {.wait = 3, .chorus = Chorus::Laugh}, w("Win5", t1)}},
        {"Wrestler",
         t1,
         {w("Win2", t1),
          {.pick = 3, .lines = {{Who::Crowd3, "WrestlerCrowdWin1"}}, .wait = t2},
          w("Win3", t1),
          {.pick = 3, .lines = {{Who::Crowd3, "WrestlerCrowdWin2"}}, .wait = t2},
          w("Win4", t2)}},
        {"Zombie",
         t1,
         {w("Win2", t1),
          w("Win3", t2),
          w("Win4", t2),
          w("Win5", t2),
          {.wait = t2, .chorus = Chorus::Zombies},
          w("Win6", t2)}},
    };
    return kScripts;
}

// Exact match on the name. Null means the character has no speech, and VictoryScript then ends
// without even the first line.
const Script* scriptFor(std::string_view name) {
    for (const Script& script : scripts()) {
        if (script.winner == name) {
            return &script;
        }
    }
    return nullptr;
}

// An empty speaker is skipped silently. The scripts rely on this: when fewer people could be drawn
// than a step asks for, their lines drop out while the step's wait still runs.
void say(const Ref<Agent>& speaker, const std::string& key) {
    if (speaker) {
        speaker->SayDialogue(key, {.playerSayToAll = false});
    }
}

// Distance in x and y only; a difference in z does not count.
float planeDistance(const Agent& a, const Agent& b) {
    const Vec2 apart = a.node()->position().xy() - b.node()->position().xy();
    return std::sqrt(apart.x * apart.x + apart.y * apart.y);
}

/// The bouncer's band: the last musician that works for the winner, else the last one there is.
Ref<Agent> findMusician(const Ref<Agent>& winner) {
    Ref<Agent> employed;
    Ref<Agent> any;
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> each = gc->agentList[i];
        if (!each || each->agentName() != "Musician") {
            continue;
        }
        // Later matches overwrite earlier ones, which is why the last musician in the list wins in
        // both groups.
        any = each;
        if (each->employer == winner) {
            employed = each;
        }
    }
    return employed ? employed : any;
}

void wakeUp(Agent& musician) {
    musician.SetBrainActive(true);
    musician.AgentOnCamera();
    musician.AgentLateUpdate();
}

/// A bouncer speaks with the band: the musicians it employs come back to life and come close.
void fetchMusicians(const Ref<Agent>& winner) {
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> musician = gc->agentList[i];
        if (!musician || musician->agentName() != "Musician" || musician->employer != winner) {
            continue;
        }
        // Read before the resurrection, because the branches below must still know whether the
        // musician had been dead.
        const bool wasDead = musician->dead();
        if (wasDead) {
            musician->statusEffects->Resurrect(false);
        }
        // A musician is moved only when more than 14 units away. One that is alive and nearer is
        // left exactly as it is; one that was dead but near is only woken.
        if (planeDistance(*musician, *winner) > kMusicianFar) {
            // The effect plays twice, at the old place before the move and at the new one after
            // it.
            musician->SpawnParticleEffect("Spawn", musician->node()->position());
            const Vec3 beside{winner->node()->position().x + kMusicianBeside.x,
                              winner->node()->position().y + kMusicianBeside.y, musician->node()->position().z};
            musician->node()->setPosition(beside);
            musician->SpawnParticleEffect("Spawn", beside);
            gc->audioHandler->Play(musician, "SpawnOnClients");
            wakeUp(*musician);
        } else if (wasDead) {
            wakeUp(*musician);
        }
    }
}

bool musicOn() {
    return gc->sessionDataBig->musicOn;
}

Ref<ObjectReal> findPodium() {
    for (int i = 0; i < gc->objectRealList.size(); ++i) {
        const Ref<ObjectReal> object = gc->objectRealList[i];
        if (object && object->objectName() == "Podium") {
            return object;
        }
    }
    return {};
}

/// The crowd's area below the podium.
struct CrowdArea {
    float westPos = 0;
    float eastPos = 0;
    float northPos = 0;
    float southPos = 0;

    explicit CrowdArea(Vec3 podium)
        : westPos(podium.x - kCrowdHalfWidth),
          eastPos(podium.x + kCrowdHalfWidth),
          northPos(podium.y - kCrowdTop),
          southPos(podium.y - kCrowdBottom) {}

    // The caller passes the agent's own z, so only x and y are drawn. Nothing keeps two members
    // from drawing spots close together.
    Vec3 drawSpot(float z) const {
        const float x = engine::rng::range(westPos, eastPos);
        const float y = engine::rng::range(southPos, northPos);
        return {x, y, z};
    }
};

void rebuildListeners(List<Ref<Agent>>& listening) {
    listening.clear();
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> each = gc->agentList[i];
        // The mark on the agent carries its progress: 1 while it is on its way, 2 once
        // WalkToPodium has finished. WalkToPodium is started only on the host, so the other
        // machines build their list of listeners from this mark.
        if (each && each->oma->endingCrowdAgent() == 2) {
            listening.add(each);
        }
    }
}

/// The winner speaks as the character it came from.
bool takeSpeakingName(Agent& winner) {
    // Only names that have no script of their own are listed. "Cop2", for example, becomes "Cop"
    // and gets that speech; under its own name scriptFor would find nothing.
    static const std::pair<const char*, const char*> kSpeaksAs[] = {
        {"Cop2", "Cop"}, {"Guard2", "Guard"}, {"UpperCruster", "Hobo"}, {"MechFilled", "MechPilot"}};
    for (const auto& [from, to] : kSpeaksAs) {
        if (winner.agentName() == from) {
            // The agent itself is renamed, not just the key for the search, so whatever reads its
            // name during the speech sees the new one. The result tells the caller that a change
            // was made.
            winner.setAgentName(to);
            return true;
        }
    }
    return false;
}

}  // namespace

// Adds to crowdAgents without clearing it, so it can be called again with a larger radius: members
// already found are skipped and not listed twice. Distance is measured from the winner and not
// from the podium. `winnerAgent` must be set before the call.
void Ending::FindCrowdAgents(float myDist, float /*westPos*/, float /*eastPos*/, float /*southPos*/,
                             float /*northPos*/) {
    const Ref<Agent> winner = winnerAgent;
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> each = gc->agentList[i];
        if (!each || each == winner || each->dead() || each->objectAgent || each->hologram || each->prisoner != 0 ||
            each->mechEmpty || each->slaveOwners.contains(winner) || crowdAgents.contains(each)) {
            continue;
        }
        // Agents with an inactive brain are left out, except for a local player.
        if (!each->brain->active && !each->localPlayer) {
            continue;
        }
        // Local players join from any distance; everybody else must be nearer than `myDist`.
        if (each->localPlayer || planeDistance(*each, *winner) < myDist) {
            crowdAgents.add(each);
        }
    }
}

// Draws up to three different listeners and stores them in the three person fields, replacing the
// previous draw. Fields beyond `numPeople` end up empty, and so does a field whose draw failed, so
// users must expect empty references.
void Ending::FindRandomCrowdPeople(int numPeople) {
    randomCrowdPerson1 = {};
    randomCrowdPerson2 = {};
    randomCrowdPerson3 = {};
    // The host's list is filled by WalkToPodium as members arrive; elsewhere it is renewed from
    // the marks before each draw.
    if (!gc->serverPlayer) {
        rebuildListeners(crowdAgentsListening);
    }
    List<Ref<Agent>> candidates;
    for (const Ref<Agent> each : crowdAgentsListening) {
        if (each && !each->statusEffects->hasTrait("CantSpeakEnglish") && !each->mechEmpty && !each->copBot &&
            !each->hologram) {
            candidates.add(each);
        }
    }
    // With too few suitable speakers, everybody who listens becomes a candidate. If three are
    // wanted and only one of three listeners qualifies, all three may be drawn, including those
    // the filter had left out.
    if (candidates.size() < numPeople) {
        candidates = crowdAgentsListening;
    }
    // Draws at random and tries again on an empty reference or a person already taken. The limit
    // on attempts keeps this from looping forever when there are fewer people than asked for: with
    // two listeners, the third draw misses every time and returns nobody.
    const auto draw = [&](std::initializer_list<Ref<Agent>> taken) {
        for (int attempt = 1; attempt <= kCrowdDraws; ++attempt) {
            const List<Ref<Agent>>& from = attempt <= kCandidateDraws ? candidates : crowdAgentsListening;
            if (from.empty()) {
                // An empty candidate list only uses up the attempt; the later attempts look at the
                // listeners instead.
                continue;
            }
            const int index = engine::rng::range(0, from.size());
            const Ref<Agent> chosen = from[index];
            bool missed = !chosen;
            for (const Ref<Agent>& other : taken) {
                missed = missed || chosen == other;
            }
            if (!missed) {
                return chosen;
            }
        }
        return Ref<Agent>();
    };
    randomCrowdPerson1 = draw({});
    if (numPeople >= 2) {
        randomCrowdPerson2 = draw({randomCrowdPerson1});
    }
    if (numPeople >= 3) {
        randomCrowdPerson3 = draw({randomCrowdPerson1, randomCrowdPerson2});
    }
}

// Brings one member to its spot and reports it as a listener. The caller must have set `podiumPos`
// and the destination first. The member can vanish during any wait, so it is tested again after
// each one.
Routine Ending::WalkToPodium(Ref<Agent> myWalkingAgent) {
    const Ref<Agent> member = myWalkingAgent;
    // Waits for the walk to begin. Without this, the wait for its end would pass at once, because
    // the member is not walking yet right after receiving its destination.
    while (member && !member->walking) {
        member->SetTraversable("AttackFlee");
        co_await nextFrame();
    }
    co_await until([member] { return !member || !member->walking; });
    co_await seconds(kSettleAtSpot);
    if (!member) {
        co_return;
    }
    // Uses the member without a test, so check that it still exists before calling this.
    const auto awayFromSpot = [member] {
        const Vec2 apart = member->node()->position().xy() - member->podiumPos.xy();
        return std::sqrt(apart.x * apart.x + apart.y * apart.y) > kAtSpot;
    };
    // A walk can end short of the spot. If the member stands more than one unit away, it is sent
    // there once more.
    if (awayFromSpot()) {
        member->SetFinalDestPosition(member->podiumPos);
        member->SetFinalDestObject({});
        member->pathing = 1;
    }
    // There is no time limit here. A member that never gets near its spot stays in this wait and
    // never counts as a listener; the limit in EndingCinematic keeps the scene from hanging on it.
    co_await until([member, awayFromSpot] { return !member || !awayFromSpot(); });
    co_await until([member] { return !member || !member->walking; });
    // Turns towards the winner over ten frames, one call per frame, and stops early if either of
    // them is gone.
    for (int frame = 0; frame < kFacingFrames && member && winnerAgent; ++frame) {
        member->movement->RotateToObject(Ref<PlayfieldObject>(winnerAgent));
        co_await nextFrame();
    }
    if (member) {
        // The arrival is recorded twice: in the list, which the host counts, and as mark 2 on the
        // agent, from which the other machines rebuild theirs.
        crowdAgentsListening.add(member);
        member->oma->setEndingCrowdAgent(2);
    }
}

// Runs every frame for as long as the level is loaded. It is started well before the dancing and
// follows `readyForDancing`, so setting that flag is all it takes to start the dance.
Routine Ending::SetDancingWhenPossible() {
    while (gc->loadComplete) {
        List<Ref<Agent>> dancers;
        if (gc->serverPlayer) {
            // The host knows its crowd directly. Elsewhere the dancers are collected anew each
            // frame from the marks, 1 and 2 alike, so those still on their way are included.
            dancers = crowdAgents;
        } else {
            for (int i = 0; i < gc->agentList.size(); ++i) {
                const Ref<Agent> each = gc->agentList[i];
                if (each && (each->oma->endingCrowdAgent() == 1 || each->oma->endingCrowdAgent() == 2)) {
                    dancers.add(each);
                }
            }
        }
        for (const Ref<Agent> member : dancers) {
            if (!member) {
                continue;
            }
            if (readyForDancing) {
                // A member that is still walking does not dance yet; it begins in the first frame
                // after it stops.
                member->setDancing(!member->walking);
            } else if (member->dancing()) {
                member->setDancing(false);
            }
        }
        co_await nextFrame();
    }
}

// Plays the speech that belongs to the winner's name, one step after another. The answers come
// from the people drawn last and the choruses from crowdAgentsListening, so it should run only
// after the crowd has gathered.
Routine Ending::VictoryScript(Ref<Agent> winner) {
    // A gorilla counts as not understood only if it has the trait and carries no translator. It
    // then gets a script of its own under a name that no agent needs to have.
    const bool gorillaUnheard = winner->agentName() == "Gorilla" &&
                                winner->statusEffects->hasTrait("CantSpeakEnglish") &&
                                !winner->inventory->HasItem("Translator");
    const Script* script = scriptFor(gorillaUnheard ? "GorillaUnderstoodByNoOne" : winner->agentName());
    if (!script) {
        co_return;
    }
    // Spoken before the table's steps, which therefore begin with the second line.
    say(winner, "Win1");
    co_await seconds(script->afterFirst);
    // The band answers when its turn comes, from among the musicians there by then: the winner's own before any other.
    Ref<Agent> musicianAgent;
    // A separate flag, because the search may find nobody. It is made only once, so both of the
    // band's lines come from the same musician.
    bool lookedForMusician = false;
    for (const Step& step : script->steps) {
        if (step.pick > 0) {
            FindRandomCrowdPeople(step.pick);
        }
        const bool bandsTurn =
            std::ranges::any_of(step.lines, [](const Say& line) { return line.who == Who::Musician; });
        if (bandsTurn && !lookedForMusician) {
            musicianAgent = findMusician(winner);
            lookedForMusician = true;
        }
        for (const Say& line : step.lines) {
            std::string key = line.key;
            // The understood gorilla's second line tells whether it needs the translator.
            if (key == "Win8" && winner->statusEffects->hasTrait("CantSpeakEnglish")) {
                key = "Win5";
            }
            switch (line.who) {
                case Who::Winner:
                    say(winner, key);
                    break;
                case Who::Musician:
                    say(musicianAgent, key);
                    break;
                case Who::C1:
                    say(randomCrowdPerson1, key);
                    break;
                case Who::C2:
                    say(randomCrowdPerson2, key);
                    break;
                case Who::C3:
                    say(randomCrowdPerson3, key);
                    break;
                case Who::Crowd3:
                    for (const Ref<Agent>& person : {randomCrowdPerson1, randomCrowdPerson2, randomCrowdPerson3}) {
                        say(person, key);
                    }
                    break;
            }
        }
        if (step.chorus == Chorus::Laugh) {
            // Each listener draws its own number from 1 to 4, so the laughs differ, while the
            // sound below plays once, at the winner.
            for (const Ref<Agent> member : crowdAgentsListening) {
                say(member, "Laugh_" + std::to_string(gc->Choose(1, 2, 3, 4)));
            }
            gc->audioHandler->Play(winner, "AgentLaugh");
        } else if (step.chorus == Chorus::Zombies) {
            for (const Ref<Agent> member : crowdAgentsListening) {
                // Listeners who are zombies themselves stay silent; the rest each draw one of
                // three lines.
                if (member && member->agentName() != "Zombie") {
                    say(member, "ZombieCrowdWin" + std::to_string(gc->Choose(1, 2, 3)));
                }
            }
        } else if (step.chorus == Chorus::QuestionMarks) {
            // Unlike the other choruses, this one uses only the drawn people, so the step needs a
            // pick of its own.
            for (const Ref<Agent>& person : {randomCrowdPerson1, randomCrowdPerson2, randomCrowdPerson3}) {
                if (person && person->agentName() != "Gorilla") {
                    say(person, "QuestionMarks");
                }
            }
        }
        // Waits even if nobody could speak, so the length of a speech does not depend on who was
        // found.
        co_await seconds(step.wait);
    }
}

// Runs the whole scene on the host and on the other machines. The host chooses the crowd and makes
// it walk; the others read the marks on the agents and wait on their own clock. Two values decide
// the later course: whether crowdAgents is empty, and whether timeWaiting reached its limit.
Routine Ending::EndingCinematic(Ref<Agent> myWinnerAgent) {
    const Ref<Agent> winner = myWinnerAgent;
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
        touch->SetTotalDisplay(false);
    }
    logInfo("EndingCinematic {} - {}", winner->agentID, winner->agentName());
    // A first focus for the time until the podium is found; a podium with its own focus replaces
    // it below.
    gc->cinematics->cameraFocus = winner->node();
    co_await until([] { return gc->loadComplete; });
    if (gc->exitPoint) {
        gc->exitPoint->DoExitUnlocks();
    }
    if (!gc->multiplayerMode) {
        co_await nextFrame();
        co_await until([] { return !gc->mainGUI->questNotification->messageOnScreen; });
    }
    // Must be set before the gathering: FindCrowdAgents measures from this field and WalkToPodium
    // turns the members towards it.
    winnerAgent = winner;
    if (gc->multiplayerMode && gc->serverPlayer) {
        winner->objectMult->RpcStartEndingCinematic();
    }

    // The podium
    Vec3 myPodiumPos;
    if (const Ref<ObjectReal> podium = findPodium()) {
        myPodiumPos = podium->node()->position();
        // Only the machine on which the winner is a local player moves it.
        if (winner->localPlayer) {
            winner->node()->setPosition(
                {myPodiumPos.x, myPodiumPos.y + kWinnerAbovePodium, winner->node()->position().z});
        }
        if (const Ref<Podium> stand = podium.as<Podium>(); stand && stand->cameraFocus) {
            gc->cinematics->cameraFocus = stand->cameraFocus;
        }
    }
    if (gc->serverPlayer && winner->agentName() == "Bouncer") {
        fetchMusicians(winner);
    }
    co_await nextFrame();

    // The crowd gathers
    if (winner->localPlayer) {
        winner->movement->RotateToPosition(myPodiumPos);
    }
    const CrowdArea area(myPodiumPos);
    // Stops every agent and dissolves the gangs before the gathering, so that old paths do not
    // compete with the destinations given below.
    for (int i = 0; i < gc->agentList.size(); ++i) {
        if (const Ref<Agent> each = gc->agentList[i]) {
            each->movement->PathStop();
            each->gang = 0;
        }
    }
    co_await seconds(kBeforeGathering);
    if (gc->serverPlayer) {
        for (const float reach : kCrowdReach) {
            // The first radius is always tried. If 20 units yield two members, 30 is tried too; if
            // that brings a third, 40 is left out.
            if (reach != kCrowdReach[0] && crowdAgents.size() > kSmallestCrowd - 1) {
                break;
            }
            FindCrowdAgents(reach, area.westPos, area.eastPos, area.northPos, area.southPos);
        }
        // One or two members are let go, and the empty list then stands for "nobody came" in all
        // the later branches.
        if (crowdAgents.size() < kSmallestCrowd) {
            crowdAgents.clear();
        }
        for (const Ref<Agent> member : crowdAgents) {
            const Vec3 spot = area.drawSpot(member->node()->position().z);
            member->SetFinalDestPosition(spot);
            member->SetFinalDestObject({});
            // The walking routine compares the member's position with this, so it is stored before
            // the routine starts.
            member->podiumPos = spot;
            member->pathing = 1;
            member->SetTraversable("AttackFlee");
            member->dontWalkGang = false;
            // Started on the member and not on this component, one routine for each.
            member->start(WalkToPodium(member), "WalkToPodium");
            member->oma->setEndingCrowdAgent(1);
        }
    } else if (gc->playerAgent != winner) {
        const Ref<Agent> me = gc->playerAgent;
        // Here the player is placed in the crowd directly instead of walking there.
        me->node()->setPosition(area.drawSpot(me->node()->position().z));
        me->movement->RotateToObject(Ref<PlayfieldObject>(winner));
    }
    setDancingRoutine = start(SetDancingWhenPossible(), "SetDancingWhenPossible");
    say(winner, "Ahem");
    float timeWaiting = 0;
    if (gc->serverPlayer) {
        // With no crowd, timeWaiting stays 0. The time alone therefore cannot show that nobody
        // came, and the later tests check the list as well.
        if (crowdAgents.empty()) {
            co_await seconds(kEmptyCrowdPause);
        } else {
            // Ends with the third listener or after 25 seconds, whichever comes first.
            while (crowdAgentsListening.size() < kListenersNeeded && timeWaiting < timeLimitWaiting) {
                co_await nextFrame();
                timeWaiting += Time::deltaTime();
            }
        }
    } else {
        // Leaves the host time to choose the crowd and for its marks to arrive; whoever is marked
        // after this pause forms the local crowd.
        co_await seconds(kClientCrowdDelay);
        for (int i = 0; i < gc->agentList.size(); ++i) {
            const Ref<Agent> each = gc->agentList[i];
            if (each && each->oma->endingCrowdAgent() > 0) {
                crowdAgents.add(each);
            }
        }
        while (!crowdAgents.empty() && crowdAgentsListening.size() < kListenersNeeded &&
               timeWaiting < timeLimitWaiting) {
            // Renewed every frame, because arrivals show up here only as marks that change from 1
            // to 2.
            rebuildListeners(crowdAgentsListening);
            co_await nextFrame();
            timeWaiting += Time::deltaTime();
        }
    }
    co_await seconds(kBeforeScript);

    // The victory lines
    logInfo("EndingCinematic 2 {} - {} - {} - {}", winner->agentID, winner->agentName(), crowdAgents.size(),
            timeWaiting);
    const bool cameInTime = !crowdAgents.empty() && timeWaiting < timeLimitWaiting;
    if (cameInTime) {
        const bool changedName = takeSpeakingName(*winner);
        co_await VictoryScript(winner);
        // Without this test, a winner who really is a "Cop" or a "Hobo" would be renamed after the
        // speech.
        if (changedName) {
            if (winner->agentName() == "Cop") {
                winner->setAgentName("Cop2");
            } else if (winner->agentName() == "Hobo") {
                winner->setAgentName("UpperCruster");
            }
        }
    }

    // The speech in the dialogue box
    SetDialogueBox("Large");
    gc->mainGUI->ShowDialogueBox();
    const std::string turnover = TurnoverName(winner->oma->mayorTurnover());
    // An empty name means no turnover was recorded or its number is unknown; the narration then
    // starts without this line.
    if (!turnover.empty()) {
        co_await ShowLine("Ending" + turnover);
    }
    // One line fits the outcome: the crowd came too late, a custom character was heard, or any
    // other winner was heard. With no crowd at all, only the gorilla gets a line and a quest point
    // here.
    if (!crowdAgents.empty()) {
        if (timeWaiting >= timeLimitWaiting) {
            co_await ShowLine("EndingNoOneNearby3");
        } else if (winner->agentName() == "Custom") {
            co_await ShowLine("EndingDialogCustom");
        } else {
            co_await ShowLine("EndingDialog1");
        }
    } else if (winner->agentName() == "Gorilla") {
        if (gc->multiplayerMode) {
            gc->playerAgent->objectMult->CmdHandleAddQuest("Gorilla", 1, "斗战胜佛", 0);
        } else {
            SkinQuests::Instance()->AddSkinQuestPoint("Gorilla", 1, "斗战胜佛", 0);
        }
        co_await ShowLine("EndingNoOneNearby1");
    }
    for (const char* line : {"EndingDialog2", "EndingDialog3", "EndingDialog4", "EndingDialog5"}) {
        co_await ShowLine(line);
    }
    if (musicOn()) {
        // Started without waiting for it, so the music's ending runs alongside the last two lines
        // of narration.
        start(MusicEnd(), "MusicEnd");
    }
    co_await ShowLine("EndingDialog6");
    co_await ShowLine("EndingDialog7");
    // The exact opposite of `cameInTime`: without a crowd in time there is one more line and a
    // short pause, but no dancing.
    if (crowdAgents.empty() || timeWaiting >= timeLimitWaiting) {
        co_await ShowLine("EndingNoOneNearby2");
        gc->mainGUI->HideDialogueBox();
        co_await seconds(kAfterNoOne);
    } else {
        gc->mainGUI->HideDialogueBox();
        // If the music has already ended by now, or is switched off, a fixed half second takes the
        // place of the wait for its end.
        if (musicOn() && endingMusic) {
            co_await until([this] { return !endingMusic; });
        } else {
            co_await seconds(kBeforeCredits);
        }
        // SetDancingWhenPossible picks this up on its next pass; the pause below lets the dance be
        // seen before the credits cover it.
        readyForDancing = true;
        co_await seconds(kDancingBeforeCredits);
    }
    gc->mainGUI->ShowCreditsList();
    ROZarudire::LogCustomEvent_GameFinish(gc->playerAgent ? gc->playerAgent->agentName() : std::string());
    endingState = 2;
}

}  // namespace gorvanth
