// Which agents and world objects of a floor count for a player's big quest, with the choices made once per floor
// while the first of them is offered: the secret werewolf, the arsonist, the athlete's kind of object, the guard
// target.
#include <algorithm>

#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "core/game_controller.h"
#include "hud/quests/quest_marker.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "quests/big_quest_rules.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr float kGuardCheckTime = 0.2F;
constexpr int kAthleteDraws = 100;
// The passes run from 0 to 2, and each later one loosens what guardCandidate asks for.
constexpr int kGuardPasses = 3;

/// The recurring steps of claiming a thing for player P.
struct Claim {
    // These are plain references, so a Claim must not outlive the offer it was made for. Setups
    // that walk over other agents build a fresh Claim for each one with the same quests and
    // player.
    Quests& quests;
    Agent& player;
    PlayfieldObject& thing;

    // May be repeated for the same thing: the list takes it once and the flags are written again.
    // For a player who isn't local the marker is suppressed on this machine.
    void claim() const {
        const Ref<PlayfieldObject> ref(&thing);
        if (!quests.bigQuestObjectList.contains(ref)) {
            quests.bigQuestObjectList.add(ref);
        }
        if (!player.localPlayer) {
            thing.noBigQuestMarker = true;
        }
        thing.isBigQuestObject = true;
        thing.bigQuestType = player.bigQuest;
    }

    // A non-empty bigQuestTarget1 means that the player's choice for the floor is made, and "x"
    // says so without naming anything. The vampire, firefighter and guard setups start only while
    // it is empty. For an athlete the field holds the chosen kind of object instead.
    void decide() const { player.objectMult->NetworkbigQuestTarget1("x"); }

    // Players who share the big quest share the choice, so none of them starts a second one.
    void decideForAll() const {
        for (const Ref<Agent>& other : gc->playerAgentList) {
            if (other->bigQuest == player.bigQuest) {
                other->objectMult->NetworkbigQuestTarget1("x");
            }
        }
    }

    void showAlways() const {
        thing.showBigQuestMarker = true;
        thing.bigQuestMarkerAlwaysSeen = true;
    }
};

bool multiplayerHost() {
    return gc->serverPlayer && gc->multiplayerMode;
}

// Does nothing outside multiplayer or without a playerAgent, so callers needn't test for either.
void sendBigQuestMarker(const Agent& agent, std::string kind, std::string_view logPrefix) {
    if (!gc->multiplayerMode || !gc->playerAgent) {
        return;
    }
    logInfo("{}{}", logPrefix, agent.debugName());
    gc->playerAgent->objectMult->RpcCreateBigQuestMarker(agent.objectNetID, std::move(kind), false);
}

// The common ground for a secret werewolf and a guard target: a living, visible agent who is no
// player and in no special state.
bool plainAgent(const Agent& agent) {
    return agent.isPlayer == 0 && !agent.dead() && !agent.objectAgent && !agent.oma->rioter() && !agent.ghost &&
           !agent.inhuman && !agent.beast && !agent.zombified && !agent.oma->hidden();
}

// The secret werewolf that a vampire hunts

bool werewolfCandidate(const Agent& agent) {
    return plainAgent(agent) && !agent.oma->secretWerewolf() &&
           !oneOf(agent.agentName(), {"Assassin", "Custom", "Vampire"}) && !agent.arsonist &&
           agent.hasStartingChunkReal && !agent.QuestInvolvementFull();
}

// Runs at most once per floor and looks for an existing secret werewolf first. If one is there it
// is claimed and nobody new is chosen, so a second vampire doesn't add another.
void setUpSecretWerewolf(Claim c) {
    if (!gc->loadLevel->LevelContainsMayor()) {
        List<Ref<Agent>> candidates;
        bool met = false;
        for (const Ref<Agent>& agent : gc->agentList) {
            if (agent->oma->secretWerewolf()) {
                Claim{c.quests, c.player, *agent}.claim();
                // claim() hides the marker only for remote players; here it has to be hidden for
                // the local one too, or it would give the secret away.
                agent->noBigQuestMarker = true;
                met = true;
            } else if (werewolfCandidate(*agent)) {
                candidates.add(agent);
            }
        }
        if (!met && !candidates.empty()) {
            // Keep the reseed right before the draw: another random draw in between would shift
            // which candidate is picked.
            bigquest::reseed(c.player);
            const Ref<Agent> chosen = candidates[rng::range(0, candidates.size())];
            chosen->oma->setSecretWerewolf(true);
            c.decide();
            Claim{c.quests, c.player, *chosen}.claim();
            chosen->noBigQuestMarker = true;
            logInfo("Secret Werewolf: {}", chosen->debugName());
        }
    }
    logInfo("Set Secret Werewolf");
    // Set even when nobody was chosen, as with a mayor or no candidates. bigQuestTarget1 stays
    // empty then, and only this flag keeps the next offered thing from repeating the search.
    gc->loadLevel->setSecretWerewolf = true;
}

// The arsonist that a firefighter stops

void setUpArsonist(Claim c) {
    if (!gc->loadLevel->LevelContainsMayor()) {
        for (const Ref<Agent>& agent : gc->agentList) {
            if (agent->arsonist) {
                Claim{c.quests, c.player, *agent}.claim();
                agent->noBigQuestMarker = true;
            }
        }
        bigquest::reseed(c.player);
        // No agent is turned into an arsonist here. The player only carries the request and a
        // whole number drawn from 20 up to 75, stored as a float.
        c.player.needArsonist = 1;
        c.player.arsonistAppearance = static_cast<float>(rng::range(20, 75));
    }
    // Set on levels with a mayor as well. Nothing here writes bigQuestTarget1, so this flag alone
    // prevents a second setup.
    gc->loadLevel->setArsonist = true;
}

// The athlete's kind of object to break

void chooseAthleteKind(Agent& player) {
    List<std::string> kinds;
    // Runs parallel to kinds: seen[i] is how many usable objects of kinds[i] the floor has, and at
    // least 1.
    List<int> seen;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (!object->breakForAthleteQuest || object->hasOptionalQuest) {
            continue;
        }
        const int index = kinds.indexOf(object->objectName());
        if (index < 0) {
            kinds.add(object->objectName());
            seen.add(1);
        } else {
            ++seen[index];
        }
    }
    // bigQuestTarget1 stays empty here, so the next offered thing tries again.
    if (kinds.empty()) {
        return;
    }
    bigquest::reseed(player);
    // How many objects of a kind are acceptable, from the preferred span to any number. A kind
    // with 14 objects fails 3 to 12 but passes 2 to 16. If the only kinds have 1 and 20 objects,
    // 200 draws fail and the first draw of the last span is taken, since it accepts every count.
    const int ranges[3][2] = {{3, 12}, {2, 16}, {1, 1 << 30}};
    for (const auto& range : ranges) {
        for (int draw = 0; draw < kAthleteDraws; ++draw) {
            const int index = rng::range(0, kinds.size());
            // Each draw is written at once, including those then rejected, so the field ends up
            // with the last kind drawn, which is the accepted one.
            player.objectMult->NetworkbigQuestTarget1(kinds[index]);
            if (seen[index] >= range[0] && seen[index] <= range[1]) {
                return;
            }
        }
    }
}

// The guard target that a guard protects

bool levelForbidsGuardTarget() {
    // A war zone forbids the target only on levelTheme 2, whereas a mayor, a lockdown or ooze
    // forbids it on any theme.
    return gc->loadLevel->LevelContainsMayor() || (gc->levelFeeling == "WarZone" && gc->levelTheme == 2) ||
           oneOf(gc->levelFeeling, {"Lockdown", "Ooze"});
}

bool inMissionChunk(const Agent& agent) {
    const int chunk = agent.startingChunk();
    return gc->quests->mainQuestList.any([&](Shared<Quest> quest) {
        return quest->chunkQuestGiver == chunk || quest->chunkQuestEnder == chunk || quest->chunkTarget == chunk;
    });
}

// Pass 0 takes only agents with a modProtectsProperty of 0 outside the main quests' chunks. Pass 1
// also admits a value of 2, and pass 2 also admits the main quests' chunks. Any other value, such
// as 1, is refused in all three. An agent without an owner never qualifies.
bool guardCandidate(const Agent& agent, int pass) {
    const int protects = agent.oma->modProtectsProperty();
    return plainAgent(agent) && !agent.oma->guardTarget() &&
           !oneOf(agent.agentName(), {"Assassin", "Custom", "Cannibal", "Guard", "Guard2", "Bouncer"}) &&
           !agent.arsonist && !agent.oma->secretWerewolf() && agent.startingChunkRealDescription() != "SlaveShop" &&
           agent.ownerID != 0 && (protects == 0 || (pass >= 1 && protects == 2)) && !agent.QuestInvolvementFull() &&
           (pass >= 2 || !inMissionChunk(agent));
}

void markGuardTarget(Agent& target, const Agent& player) {
    target.isBigQuestObject = true;
    target.bigQuestType = player.bigQuest;
    // The flags above are set on every machine that gets here, but the visible marker only where a
    // local player has the Guard quest. The show flags are set before the map marker is spawned.
    if (bigquest::anyLocalPlayerWith("Guard")) {
        target.showBigQuestMarker = true;
        target.bigQuestMarkerAlwaysSeen = true;
        target.bigQuestMarkerMustBeDiscovered = true;
        target.SpawnNewMapMarker();
    }
}

/// One pass over the floor; true when a guard target already stood there.
bool guardTargetPass(Claim c, int pass, List<Ref<Agent>>& candidates) {
    // Leaves candidates empty, so the caller goes through its remaining passes with the same
    // result, and nobody is picked.
    if (levelForbidsGuardTarget()) {
        logInfo("Set Guard Target");
        return false;
    }
    c.quests.start(c.quests.InitialGuardTargetCheck(), "InitialGuardTargetCheck");
    List<int> chunks;
    bool existing = false;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (guardCandidate(*agent, pass)) {
            candidates.add(agent);
            if (!chunks.contains(agent->startingChunk())) {
                chunks.add(agent->startingChunk());
            }
        } else if (agent->oma->guardTarget()) {
            existing = true;
            // Keeps an already marked target from being marked and sent again with every agent
            // offered.
            if (!agent->spawnedBigQuestMarkerRecently) {
                c.decide();
                markGuardTarget(*agent, c.player);
                sendBigQuestMarker(*agent, "Guard", "MULT ");
            }
        } else if (agent->guardTargetKill) {
            sendBigQuestMarker(*agent, "Guard", "SETGUARD ");
        }
    }
    // While guardTargetCheck is set, the candidates must come from 3 different chunks, or 2 on
    // levelTheme 2, so that the pick isn't made from too small a part of the floor. Candidates in
    // chunks 4 and 7 are enough on theme 2, but elsewhere only once the flag is cleared.
    const int needed = c.quests.guardTargetCheck ? (gc->levelTheme == 2 ? 2 : 3) : 1;
    if (!existing && !candidates.empty() && chunks.size() >= needed) {
        bigquest::reseed(c.player);
        const Ref<Agent> target = candidates[rng::range(0, candidates.size())];
        // From here on guardThing answers true for this agent, and guardCandidate refuses it.
        target->oma->setGuardTarget(true);
        c.decide();
        markGuardTarget(*target, c.player);
        if (gc->serverPlayer) {
            target->agentInteractions->BecomeFriendlyWithAlliesAllInChunk(target, Ref<Agent>(&c.player));
        }
        sendBigQuestMarker(*target, "Guard", "MULT");
        logInfo("Guard Target: {}", target->debugName());
    }
    logInfo("Set Guard Target");
    return existing;
}

// An agent with guardTargetKill counts at once, without any choice. For the others the offer may
// first pick the floor's target, so the agent asked about can become the target during this very
// call.
bool guardThing(Claim c, const Ref<Agent>& agent) {
    if (agent->guardTargetKill) {
        c.claim();
        c.showAlways();
        c.decide();
        c.decideForAll();
        return true;
    }
    List<Ref<Agent>> candidates;
    bool existing = false;
    for (int pass = 0; pass < kGuardPasses; ++pass) {
        // Tested before each pass because the one before may have changed it. One candidate is
        // enough to stop the looser passes, even if too few chunks kept it from being chosen;
        // bigQuestTarget1 is then still empty and a later offer starts again at pass 0.
        if (existing || !candidates.empty() || !c.player.objectMult->bigQuestTarget1().empty() || !gc->serverPlayer) {
            continue;
        }
        existing = guardTargetPass(c, pass, candidates);
    }
    return agent->oma->guardTarget();
}

// The mech pilot's targets

bool mechPilotKind(std::string_view kind) {
    return oneOf(kind,
                 {"Gangbanger", "GangbangerB", "Mafia", "DrugDealer", "Cannibal", "Slavemaster", "Thief", "Vampire"});
}

bool mechPilotThing(Claim c, Agent& agent) {
    if (!mechPilotKind(agent.objectName()) || agent.isPlayer != 0 || agent.rescueForQuest) {
        return false;
    }
    const bool local = c.player.localPlayer;
    // For a remote player anyone outside the war zone agents counts. For a local one a new target
    // counts only until loading is complete; after that it must already be marked, by
    // mechPilotTarget or, on a client, by isBigQuestObject.
    const bool counts = agent.mechPilotTarget || (!local && !agent.warZoneAgent) ||
                        (local && !gc->loadCompleteReally) || (local && !gc->serverPlayer && agent.isBigQuestObject);
    if (!counts) {
        return false;
    }
    // A client only reports the answer; claiming, rearming and sending markers are left to the
    // server.
    if (!gc->serverPlayer) {
        return true;
    }
    c.claim();
    agent.mechPilotTarget = true;
    agent.wontFlee = true;
    agent.bigQuestType = c.player.bigQuest;
    // Prisoners keep what they have. The others lose their equipped weapon, unless it is the fist,
    // and get a random one.
    if (agent.prisoner == 0) {
        const Shared<InvItem> weapon = agent.inventory->equippedWeapon;
        if (weapon && weapon->invItemName != "Fist") {
            agent.inventory->DestroyItem(weapon);
        }
        // Silences the pickup sound for the new weapon; the matching call with false must follow,
        // or later pickups would stay silent.
        agent.inventory->DontPlayPickupSounds(true);
        agent.inventory->AddRandWeapon();
        agent.inventory->DontPlayPickupSounds(false);
    }
    // A visible quest marker takes precedence, and the big quest's marker is added only where
    // there is none to be seen.
    if (!agent.questObjectMarker || agent.questObjectMarker->colorInvis) {
        if (bigquest::anyLocalPlayerWith("MechPilot")) {
            agent.showBigQuestMarker = true;
            agent.bigQuestMarkerAlwaysSeen = true;
            agent.bigQuestMarkerMustBeDiscovered = true;
        }
        sendBigQuestMarker(agent, "MechPilot", "MULT ");
    }
    c.decide();
    c.decideForAll();
    return true;
}

// Counts ends the walk over the players with true, and NotThis passes the thing on to the next
// player. Stop ends the walk with false, so players further down the list aren't asked about this
// thing.
enum class Verdict { Counts, NotThis, Stop };

Verdict fromBool(bool counts) {
    return counts ? Verdict::Counts : Verdict::NotThis;
}

/// The big quests that claim things as they are offered; any other asks only whether its choice is made.
enum class BigQuest {
    None,
    Gangbanger,
    GangbangerB,
    Gorilla,
    Thief,
    RobotPlayer,
    Soldier,
    Assassin,
    Bouncer,
    Courier,
    Scientist,
    MechPilot,
    Vampire,
    Firefighter,
    Athlete,
    Guard,
    Other,
};

// A quest missing from this table reads as Other, so a new enum value needs a row here before its
// branch in offer() can be reached.
constexpr std::pair<std::string_view, BigQuest> kBigQuests[] = {
    {"Gangbanger", BigQuest::Gangbanger},
    {"GangbangerB", BigQuest::GangbangerB},
    {"Gorilla", BigQuest::Gorilla},
    {"Thief", BigQuest::Thief},
    {"RobotPlayer", BigQuest::RobotPlayer},
    {"Soldier", BigQuest::Soldier},
    {"Assassin", BigQuest::Assassin},
    {"Bouncer", BigQuest::Bouncer},
    {"Courier", BigQuest::Courier},
    {"Scientist", BigQuest::Scientist},
    {"MechPilot", BigQuest::MechPilot},
    {"Vampire", BigQuest::Vampire},
    {"Firefighter", BigQuest::Firefighter},
    {"Athlete", BigQuest::Athlete},
    {"Guard", BigQuest::Guard},
};

/// Every thing of a floor is offered to every player, so the quest's text is read once per offer through this table
/// instead of being compared with each quest's name in turn.
BigQuest bigQuestOf(std::string_view quest) {
    if (quest.empty()) {
        return BigQuest::None;
    }
    const auto* found = std::ranges::find(kBigQuests, quest, &std::pair<std::string_view, BigQuest>::first);
    return found != std::end(kBigQuests) ? found->second : BigQuest::Other;
}

/// Whether the thing counts for player P, doing the claim's steps in the order its big quest asks.
Verdict offer(Quests& quests, Agent& player, const Ref<PlayfieldObject>& thing) {
    const Claim c{quests, player, *thing};
    const BigQuest quest = bigQuestOf(player.bigQuest);
    const std::string& kind = thing->objectName();
    // Every thing of the floor is offered as it starts; an agent knows itself by its link, which costs no cast.
    const Ref<Agent> agent = thing->playfieldObjectAgent;
    const bool npc = agent && agent->isPlayer == 0;
    const bool free = !thing->hasOptionalQuest;
    const bool hostOfMany = multiplayerHost();
    const std::string& target1 = player.objectMult->bigQuestTarget1();
    if (quest == BigQuest::None) {
        return Verdict::NotThis;
    }
    // Each gang counts the members of the other one, never its own.
    if ((quest == BigQuest::Gangbanger && kind == "GangbangerB") ||
        (quest == BigQuest::GangbangerB && kind == "Gangbanger")) {
        if (!npc || !free) {
            return Verdict::NotThis;
        }
        c.claim();
        c.decide();
        c.decideForAll();
        return Verdict::Counts;
    }
    if (quest == BigQuest::Gorilla) {
        if (kind != "Gorilla" || !npc || agent->prisoner == 0 || !free) {
            return Verdict::NotThis;
        }
        c.claim();
        c.decide();
        if (hostOfMany) {
            c.decideForAll();
        }
        return Verdict::Counts;
    }
    if (quest == BigQuest::Thief) {
        if (!oneOf(kind, {"ChestBasic", "Safe"}) || !free) {
            return Verdict::NotThis;
        }
        c.claim();
        if (hostOfMany) {
            c.decideForAll();
        }
        c.decide();
        return Verdict::Counts;
    }
    if ((quest == BigQuest::RobotPlayer && kind == "PowerBox") ||
        (quest == BigQuest::Soldier && oneOf(kind, {"Generator", "Generator2"}))) {
        if (!free) {
            return Verdict::NotThis;
        }
        c.claim();
        c.decide();
        if (hostOfMany) {
            c.decideForAll();
        }
        return Verdict::Counts;
    }
    // Things that didn't match these four quests end here; otherwise they would fall through to
    // the last step and mark the choice as made.
    if (oneOf(quest, {BigQuest::Gangbanger, BigQuest::GangbangerB, BigQuest::RobotPlayer, BigQuest::Soldier})) {
        return Verdict::NotThis;
    }
    if (quest == BigQuest::Assassin || quest == BigQuest::Bouncer) {
        const bool marked =
            npc && (quest == BigQuest::Assassin ? agent->oma->assassinTarget() || agent->oma->assassinTargetExtra()
                                                : agent->oma->bodyGuarded());
        if (!marked) {
            return Verdict::NotThis;
        }
        c.claim();
        c.showAlways();
        c.decide();
        c.decideForAll();
        return Verdict::Counts;
    }
    if (quest == BigQuest::Courier) {
        if (npc && agent->oma->hasCourierPackage()) {
            c.claim();
            c.showAlways();
            c.decide();
            c.decideForAll();
            return Verdict::Counts;
        }
        // A cash machine counts only while it is ready for a delivery, and unlike an agent with a
        // package it leaves bigQuestTarget1 alone.
        const Ref<ATMMachine> atm = thing.as<ATMMachine>();
        if (!agent && kind == "ATMMachine" && atm && atm->readyForDelivery()) {
            c.claim();
            c.showAlways();
            return Verdict::Counts;
        }
        return Verdict::NotThis;
    }
    if (quest == BigQuest::Scientist) {
        const Ref<Crate> crate = thing.as<Crate>();
        if (kind != "Crate" || !crate || crate->supplyCrate() != "Scientist") {
            return Verdict::NotThis;
        }
        c.claim();
        return Verdict::Counts;
    }
    if (quest == BigQuest::MechPilot) {
        return agent ? fromBool(mechPilotThing(c, *agent)) : Verdict::NotThis;
    }
    if (quest == BigQuest::Vampire) {
        // Any offered thing, even a crate, can trigger the setup. The answer is read afterwards,
        // so an agent chosen just now already counts.
        if (target1.empty() && gc->serverPlayer && !gc->loadLevel->setSecretWerewolf) {
            setUpSecretWerewolf(c);
        }
        return fromBool(agent && agent->oma->secretWerewolf());
    }
    if (quest == BigQuest::Firefighter) {
        if (target1.empty() && gc->serverPlayer && !gc->loadLevel->setArsonist) {
            setUpArsonist(c);
        }
        return fromBool(agent && agent->arsonist);
    }
    if (quest == BigQuest::Athlete) {
        if (player.objectMult->bigQuestTarget1().empty() && gc->serverPlayer) {
            chooseAthleteKind(player);
        }
        // Read again, because chooseAthleteKind may only now have filled it.
        const std::string& chosen = player.objectMult->bigQuestTarget1();
        if (chosen.empty() || kind != chosen) {
            return Verdict::NotThis;
        }
        c.claim();
        return Verdict::Counts;
    }
    if (quest == BigQuest::Guard) {
        return agent ? fromBool(guardThing(c, agent)) : Verdict::NotThis;
    }
    // Reached by quests outside the table, such as Cop or Doctor, which claim nothing here. The
    // first offer marks the choice as made and stops; later ones just pass the thing on.
    if (target1.empty()) {
        c.decide();
        return Verdict::Stop;
    }
    return Verdict::NotThis;
}

}  // namespace

// The first player for whom the thing counts settles the answer, so the order of playerAgentList
// matters. A null thing counts for nobody.
bool Quests::CheckIfBigQuestObject(Ref<PlayfieldObject> myObject) {
    if (!myObject) {
        return false;
    }
    // By position and not by a copy, which every thing of the floor would make; no offer adds or removes a player.
    const List<Ref<Agent>>& players = gc->playerAgentList;
    for (int index = 0; index < players.size(); ++index) {
        const Ref<Agent> player = players[index];
        // The server asks for every player, a client only for its local ones.
        if (!(player->localPlayer || gc->serverPlayer) || !CanHaveBigQuest(player)) {
            continue;
        }
        const Verdict verdict = offer(*this, *player, myObject);
        if (verdict == Verdict::Counts) {
            return true;
        }
        if (verdict == Verdict::Stop) {
            return false;
        }
    }
    return false;
}

// Opens the 0.2 second window in which guardTargetPass insists on candidates from several chunks;
// once it closes, a single chunk will do.
Routine Quests::InitialGuardTargetCheck() {
    guardTargetCheck = true;
    co_await seconds(kGuardCheckTime);
    guardTargetCheck = false;
}

}  // namespace gorvanth
