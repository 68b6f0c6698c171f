// Winning over, scaring or angering a whole household at once, and the waves of attackers that a guard holds off.
#include <string>

#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// Enforcers this near an ally join in when a whole chunk is won over.
constexpr float kNearbyEnforcerDistance = 13.44F;
/// Commandable agents this near the player are scared along with the player's allies.
constexpr float kNearbyFollowerDistance = 15;
/// Owner ids whose chunk mates are never scared into submission together.
constexpr int kAnyOwner = 99;
constexpr int kNoOwnerMark = 255;
constexpr int kHate = Consts::defaultHate;

// An agent with an employer counts whoever that employer is.
bool allyOfPlayers(const Ref<Agent>& agent) {
    return agent->isPlayer > 0 || bool(agent->employer);
}

// Also true of an agent and itself, so callers that want only the others must exclude it
// themselves.
bool chunkMate(const Ref<Agent>& of, const Ref<Agent>& other) {
    return other->startingChunk() == of->startingChunk() && other->ownerID == of->ownerID;
}

float planarDistance(const Ref<Agent>& a, const Ref<Agent>& b) {
    return distance(a->tr->position().xy(), b->tr->position().xy());
}

// Relations have a direction: this is how the first agent regards the second, and the reverse may
// differ.
relStatus rel(const Ref<Agent>& from, const Ref<Agent>& to) {
    return from->relationships->GetRelCode(to);
}

/// The four lines of a door let open, by whether others than the player came along and whether a guard was won.
std::string passLine(bool group, bool protector) {
    if (group) {
        return protector ? "CanPassGroupProtector" : "CanPassGroup";
    }
    return protector ? "CanPassProtector" : "CanPass";
}

// Clears the secret hate as well, so that no hidden grudge stays behind the friendlier relation.
void befriend(const Ref<Agent>& agent, const Ref<Agent>& ally) {
    deals::warm(agent, ally);
    agent->relationships->SetSecretHate(ally, false);
}

// Makes the first agent submit to the second, unless it is already aligned or loyal, which
// submission would lower.
void scare(const Ref<Agent>& agent, const Ref<Agent>& other) {
    const relStatus relation = rel(agent, other);
    if (relation != relStatus::Aligned && relation != relStatus::Loyal) {
        agent->relationships->SetRel(other, "Submissive");
        // The other side is calmed too. If it stayed hostile or annoyed, it would go on treating
        // an agent that has given in as an enemy.
        const relStatus back = rel(other, agent);
        if (back == relStatus::Hostile || back == relStatus::Annoyed) {
            other->relationships->SetRel(agent, "Neutral");
        }
    }
    other->relationships->SetSecretHate(agent, false);
}

void anger(const Ref<Agent>& agent, const Ref<Agent>& other) {
    agent->relationships->SetRel(other, "Hateful");
    agent->relationships->SetRelHate(other, kHate);
}

/// Who the submissive variant counts as the player's side: the allies, and the commandable agents close by.
bool scaredOf(const Ref<Agent>& other, const Ref<Agent>& player) {
    // Allies count at any distance. Only agents that are merely aligned with or loyal to the
    // player have to be near.
    if (allyOfPlayers(other)) {
        return true;
    }
    const relStatus relation = rel(other, player);
    return (relation == relStatus::Aligned || relation == relStatus::Loyal) &&
           planarDistance(other, player) < kNearbyFollowerDistance;
}

}  // namespace

void AgentInteractions::AlignWithMe(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    // When this returns true the request has gone to the server, and nothing may be changed here.
    if (deals::forwardedToServer(agent, interactingAgent, "AlignWithMe")) {
        return;
    }
    // Done before the call below, whose loop skips anyone the agent is hostile to. Without it, a
    // player the agent had been hostile to would be passed over.
    agent->relationships->SetRel(interactingAgent, "Aligned");
    BecomeAlignedWithAllies(agent, interactingAgent, true);
}

void AgentInteractions::AlignWithMeAndFriends(Ref<Agent> agent, Ref<Agent> interactingAgent, bool sayDialog,
                                              bool includeNearbyEnforcers) {
    if (deals::forwardedToServer(agent, interactingAgent, "AlignWithMeAndFriends")) {
        return;
    }
    // As in AlignWithMe, this comes first so that an earlier hostility does not exclude the
    // interacting player.
    agent->relationships->SetRel(interactingAgent, "Aligned");
    BecomeAlignedWithAlliesAllInChunk(agent, interactingAgent, sayDialog, includeNearbyEnforcers);
}

// Aligns one agent with every player and employed agent it is not hostile to. The line spoken
// depends on whether anyone besides the interacting player was among them.
void AgentInteractions::BecomeAlignedWithAllies(Ref<Agent> agent, Ref<Agent> interactingAgent, bool sayDialog) {
    bool group = false;
    for (const Ref<Agent>& ally : gc->agentList) {
        if (!ally || ally == agent || !allyOfPlayers(ally) || rel(agent, ally) == relStatus::Hostile) {
            continue;
        }
        agent->relationships->SetSecretHate(ally, false);
        agent->relationships->SetRel(ally, "Aligned");
        group = group || ally != interactingAgent;
    }
    if (sayDialog) {
        agent->SayDialogue(group ? "CanPassGroup" : "CanPass");
    }
}

// Pairs each ally with the agent's chunk mates and, on request, with enforcers close to that ally.
// An existing hostility is respected pair by pair, so one mate may refuse an ally whom the rest
// accept.
void AgentInteractions::BecomeAlignedWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent, bool sayDialog,
                                                          bool includeNearbyEnforcers) {
    bool group = false;
    bool protector = false;
    for (const Ref<Agent>& ally : gc->agentList) {
        if (!ally || ally == agent || !allyOfPlayers(ally) || rel(agent, ally) == relStatus::Hostile) {
            continue;
        }
        agent->relationships->SetRel(ally, "Aligned");
        group = group || ally != interactingAgent;
        for (const Ref<Agent>& other : gc->agentList) {
            if (!other || other == ally) {
                continue;
            }
            const bool mate = chunkMate(agent, other);
            // The distance is measured from the ally, not from the agent won over, so enforcers
            // elsewhere on the map can join through an ally standing near them.
            const bool nearbyEnforcer =
                includeNearbyEnforcers && other->enforcer && planarDistance(other, ally) < kNearbyEnforcerDistance;
            if ((!mate && !nearbyEnforcer) || rel(other, ally) == relStatus::Hostile) {
                continue;
            }
            other->relationships->SetSecretHate(ally, false);
            other->relationships->SetRel(ally, "Aligned");
            protector = protector || mate;
        }
    }
    if (sayDialog) {
        agent->SayDialogue(passLine(group, protector));
    }
}

void AgentInteractions::BecomeFriendlyWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    for (const Ref<Agent>& ally : gc->agentList) {
        if (!ally || ally == agent || !allyOfPlayers(ally) || rel(agent, ally) == relStatus::Hostile) {
            continue;
        }
        befriend(agent, ally);
        // chunkMate compares owner ids for equality, so an id of 0 would match every ownerless
        // agent in the chunk. Such an agent therefore acts for itself alone.
        if (agent->ownerID == 0) {
            continue;
        }
        for (const Ref<Agent>& mate : gc->agentList) {
            if (mate && mate != agent && mate != ally && chunkMate(agent, mate) &&
                rel(mate, ally) != relStatus::Hostile) {
                befriend(mate, ally);
            }
        }
    }
}

void AgentInteractions::BecomeSubmissiveWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    // With one of these ids the agent still submits, but mates do not follow merely for sharing
    // it.
    const bool matesFollow = !oneOf(agent->ownerID, {0, kAnyOwner, kNoOwnerMark});
    for (const Ref<Agent>& other : gc->agentList) {
        if (!other || other == agent || !scaredOf(other, interactingAgent)) {
            continue;
        }
        scare(agent, other);
        for (const Ref<Agent>& mate : gc->agentList) {
            if (!mate || mate == agent || mate == other || mate->startingChunk() != agent->startingChunk()) {
                continue;
            }
            // Agents with slave owners submit whatever their own owner id is, provided they
            // started in the same chunk.
            if ((matesFollow && mate->ownerID == agent->ownerID) || !mate->slaveOwners.empty()) {
                scare(mate, other);
            }
        }
    }
}

// Unlike the friendly variants this has no test for existing hostility, so agents already hostile
// get the hate value as well.
void AgentInteractions::BecomeHatefulWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    for (const Ref<Agent>& ally : gc->agentList) {
        if (!ally || ally == agent || !allyOfPlayers(ally)) {
            continue;
        }
        anger(agent, ally);
        if (agent->ownerID == 0) {
            continue;
        }
        for (const Ref<Agent>& mate : gc->agentList) {
            if (mate && mate != agent && mate != ally && chunkMate(agent, mate)) {
                anger(mate, ally);
            }
        }
    }
}

void AgentInteractions::GuardSequence(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "GuardSequence")) {
        return;
    }
    agent->start(GuardSequence2(agent, interactingAgent), "GuardSequence2");
}

namespace {

/// The attackers of a guard sequence, drawn evenly; three are left out for players whom they would not fight.
List<std::string> attackerTypes(const Ref<Agent>& player) {
    List<std::string> types = {"Guard", "Guard2", "Assassin", "Bouncer", "Athlete"};
    if (player->agentName() != "Cannibal") {
        types.add("Cannibal");
    }
    types.add("Hobo");
    if (!player->statusEffects->hasTrait("MafiaAligned")) {
        types.add("Mafia");
    }
    if (player->agentName() != "Soldier") {
        types.add("Soldier");
    }
    for (const char* type : {"Thief", "Worker", "Wrestler"}) {
        types.add(type);
    }
    return types;
}

// The shared generator leaves out its upper bound, hence the added one: a draw from 4 to 9 can
// return 9.
int drawInclusive(int low, int high) {
    return rng::shared().range(low, high + 1);
}

/// How many more attackers the chunk's size and the floor call for.
int guardDifficulty(const Ref<Agent>& agent, int mates) {
    int level = gc->sessionDataBig->curLevelEndless;
    const Shared<LevelData> custom = gc->loadLevel->customLevel;
    // A custom level's own difficulty replaces the floor number unless it is 0.
    if (gc->customLevel && custom && custom->levelDifficulty != 0) {
        level = custom->levelDifficulty;
    }
    int bonus = 0;
    if (gc->debugMode && gc->sessionDataBig->curLevelEndless <= 3) {
        bonus = 3 * std::max(gc->levelTheme, 0);
    }
    // Integer division: two mates on level 4 give 2 + 4 / 3 = 3.
    return mates + (bonus + level) / 3;
}

Vec2 attackerPlace(const Ref<Agent>& agent) {
    const Vec2 home = agent->tr->position().xy();
    const NearLocationOptions options{.notInside = true, .accountForWalls = true};
    struct Band {
        float near;
        float far;
    };
    Vec2 place = home;
    // The bands are tried in turn, and a result equal to home counts as a failed search. If all of
    // them fail, the attacker appears at the guarded agent's own place.
    for (const Band band : {Band{6, 14}, Band{4, 14}, Band{10, 18}}) {
        place = gc->tileInfo->FindLocationNearLocation(home, agent, band.near, band.far, options);
        if (place != home) {
            break;
        }
    }
    return place;
}

// Sends the attacker to investigate where the guarded agent stands and gives it that agent's
// starting chunk and position. The guardSequence flag set here is how later attackers recognise it
// as one of their own.
void setUpAttacker(const Ref<Agent>& attacker, const Ref<Agent>& guarded) {
    attacker->investigatePosition = guarded->tr->position();
    attacker->SetDefaultGoal("Investigate");
    attacker->investigation = 1;
    attacker->alwaysActiveWanderFar = true;
    attacker->agentActive = true;
    attacker->oma->setMustBeGuilty(true);
    attacker->noEnforcerAlert = true;
    attacker->guardSequence = true;
    attacker->wontFlee = true;
    attacker->modToughness = 1;
    attacker->initialStartingChunk = guarded->startingChunk();
    attacker->setStartingChunk(guarded->startingChunk());
    attacker->setStartingPosition(guarded->startingPosition());
    attacker->spawnedInChunk = true;
    attacker->retreatedIndoors = true;
}

void setAttackerRelations(const Ref<Agent>& attacker, const Ref<Agent>& guarded) {
    const int chunk = guarded->startingChunk();
    for (const Ref<Agent>& other : gc->agentList) {
        if (!other || other == attacker) {
            continue;
        }
        // Has to come before the household test. Attackers are given the guarded agent's starting
        // chunk, so one with a nonzero owner id would otherwise be taken for an enemy.
        if (other->guardSequence) {
            attacker->relationships->SetRel(other, "Aligned");
            other->relationships->SetRel(attacker, "Aligned");
            continue;
        }
        // Chunk 0 and owner 0 never make a household, so unrelated agents that share those values
        // are left out of the fight.
        const bool household = other->startingChunk() == chunk && chunk != 0 && other->ownerID != 0;
        if (household || allyOfPlayers(other)) {
            attacker->relationships->SetRel(other, "Hateful");
            attacker->relationships->AddRelHate(other, kHate);
            other->relationships->SetRel(attacker, "Hateful");
            other->relationships->AddRelHate(attacker, kHate);
        }
    }
}

/// Marks the attacker as something the guard's mission counts, with a marker for a local guard.
void markAttacker(const Ref<Agent>& attacker) {
    List<Ref<PlayfieldObject>>& objects = gc->quests->bigQuestObjectList;
    // Keeps the same agent from being listed twice.
    if (!objects.contains(Ref<PlayfieldObject>(attacker))) {
        objects.add(attacker);
    }
    attacker->isBigQuestObject = true;
    attacker->bigQuestType = "Guard";
    attacker->guardTargetKill = true;
    attacker->brainUpdate->activeNextUpdate = true;
    for (const Ref<Agent>& player : gc->playerAgentList) {
        // The search ends at the first player with this quest, and the marker is made only if that
        // player is local.
        if (player && player->bigQuest == "Guard") {
            if (player->localPlayer) {
                attacker->showBigQuestMarker = true;
                attacker->bigQuestMarkerAlwaysSeen = true;
                logInfo("LOCAL");
                attacker->SpawnNewMapMarker();
            }
            break;
        }
    }
    attacker->bigQuestObjectCountTotalTemp++;
}

}  // namespace

// Runs the whole defence over many frames: win the household over, prepare it, fix the number of
// attackers, then spawn them one by one with pauses.
Routine AgentInteractions::GuardSequence2(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    co_await nextFrame();
    for (const Ref<Agent>& other : gc->agentList) {
        // An agent carrying this mark comes from a sequence already started, so a second one does
        // not begin on top of it.
        if (other && other != agent && other->guardTargetKill) {
            co_return;
        }
    }
    AlignWithMeAndFriends(agent, interactingAgent, false, agent->enforcer);
    int mates = 0;
    for (const Ref<Agent>& mate : gc->agentList) {
        // The agent itself is kept awake with its mates but is not counted among them.
        if (mate && chunkMate(agent, mate)) {
            mate->cantSleep = true;
            mates += mate == agent ? 0 : 1;
        }
    }
    const int difficulty = guardDifficulty(agent, mates);
    // A difficulty of 3 gives between 6 and 9 attackers.
    gc->quests->numGuardSequence = drawInclusive(difficulty + 3, difficulty + 6);
    for (const Ref<Agent>& player : gc->playerAgentList) {
        // Each further player on the same quest adds a share of its own: with two mates, 3 or 4
        // more attackers.
        if (player && player != interactingAgent && player->bigQuest == "Guard") {
            gc->quests->numGuardSequence += drawInclusive(mates + 1, mates + 2);
        }
    }
    agent->wontFlee = true;
    for (const Ref<Agent>& mate : gc->agentList) {
        // In chunk 0 only the agent itself is prepared, since others there need not belong to its
        // household. A toughness that is already set is kept.
        if (mate && chunkMate(agent, mate) && (agent->startingChunk() != 0 || mate == agent)) {
            if (mate->modToughness == 0) {
                mate->modToughness = 1;
            }
            mate->modVigilant = 0;
        }
    }
    const List<std::string> types = attackerTypes(interactingAgent);
    bool cameWithoutPause = false;
    // The total is read again on every pass, so a change made during one of the waits takes
    // effect.
    for (int i = 0; i < gc->quests->numGuardSequence; ++i) {
        const Vec2 place = attackerPlace(agent);
        const std::string type = types[rng::shared().range(0, types.size())];
        const Ref<Agent> attacker =
            gc->spawnerMain->SpawnAgent(Vec3(place, 0), {}, type, {.spawnType = "GuardSequence"});
        if (attacker) {
            setUpAttacker(attacker, agent);
            setAttackerRelations(attacker, agent);
            markAttacker(attacker);
            if (gc->multiplayerMode) {
                logInfo("MULT");
                co_await nextFrame();
                // Tested again because the attacker may have gone during the frame just waited.
                if (attacker) {
                    gc->playerAgent->objectMult->RpcCreateBigQuestMarker(attacker->objectNetID, "Guard", true);
                }
            }
        }
        // Two mates make this 49 percent. The flag rules out two skips in a row, so after an
        // attacker that came without a pause the next one always reaches the wait below.
        if (!cameWithoutPause && gc->percentChance(35 + 7 * mates)) {
            cameWithoutPause = true;
            continue;
        }
        cameWithoutPause = false;
        // The pause of 4 to 9 seconds is dropped while the player is more than 22 away, so the
        // remaining attackers then come without it.
        if (!interactingAgent || planarDistance(interactingAgent, agent) <= 22) {
            co_await seconds(static_cast<float>(drawInclusive(4, 9)));
        }
    }
}

}  // namespace gorvanth
