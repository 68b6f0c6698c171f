// What a new agent does on arrival, by the reason it was spawned; and the enforcers and butlers that are sent for.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "level/elevator.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "net/object_mult_agent.h"
#include "world/objects/machines/police_box.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace spawning;

namespace {

// The smallest and largest sums meant to be handed out. The draw passes the upper one plus one, so
// its bounds are 80 and 101.
constexpr int kLeastShapeshifterMoney = 80;
constexpr int kMostShapeshifterMoney = 100;
constexpr float kHackedBoxDamage = 200;
constexpr float kBodyguardSeconds = 10;

// What each reaction is given. The agent must be set, since the reactions use it untested. The
// source and the causer may be empty, so a reaction tests them before use.
struct Arrival {
    Ref<Agent> agent;
    Ref<PlayfieldObject> source;
    Ref<Agent> causer;
};

// The mute is a switch on the inventory, not a property of one call, so it has to be turned off
// again or later pickups would stay silent too.
void arm(Ref<Agent> agent) {
    agent->inventory->DontPlayPickupSounds(true);
    agent->inventory->AddRandWeapon();
    agent->inventory->DontPlayPickupSounds(false);
}

void showSpawnEffect(Ref<Agent> agent) {
    agent->SpawnParticleEffect("Spawn", agent->tr->position());
}

// Silent only as far as sound goes: the particles still show. The flag on the agent's oma is
// raised here, so reactions that skip this function leave it alone.
void appearSilently(const Arrival& arrival) {
    showSpawnEffect(arrival.agent);
    arrival.agent->oma->setEffectsOnSpawn(true);
}

void appear(const Arrival& arrival) {
    appearSilently(arrival);
    gc->audioHandler->Play(arrival.agent, "Spawn");
}

// Without a causer the agent simply stays unhired, and the rest of the arrival carries on.
void joinCauser(const Arrival& arrival) {
    if (arrival.causer) {
        arrival.causer->agentInteractions->HireUnofficially(arrival.agent, arrival.causer);
    }
}

// Sets the feeling one way only, from the newcomer towards those fighting the causer. The causer
// test matters inside the comparison: an empty causer would otherwise match the empty opponent of
// everybody who is fighting nobody.
void hateCausersOpponents(const Arrival& arrival) {
    for (const Ref<Agent> other : gc->agentList) {
        if (arrival.causer && other->opponent == arrival.causer) {
            arrival.agent->relationships->SetRelHate(other, Consts::defaultHate);
        }
    }
}

// Shared by both kinds of clone. It sets neither goal nor weapon, so the callers add those
// themselves.
void appearAsClone(const Arrival& arrival) {
    arrival.agent->clonedAgent = true;
    joinCauser(arrival);
    arrival.agent->SayDialogue("CloneMachineAgent");
    if (gc->multiplayerMode) {
        // The routine repeats the line on the next frame and again a second later. With the direct
        // call above, a multiplayer clone is told to speak three times, a single-player one once.
        gc->spawnerMain->start(gc->spawnerMain->SayDialogueAfterSpawn(arrival.agent, "CloneMachineAgent"));
    }
    appear(arrival);
    arrival.agent->canGoBetweenLevels = true;
}

void fromCloneMachine(const Arrival& arrival) {
    appearAsClone(arrival);
    arrival.agent->SetDefaultGoal("WanderFar");
    arm(arrival.agent);
}

// Unlike the clone machine's agent, this one gets no default goal here, but takes over the
// causer's quarrels.
void fromFriendPhone(const Arrival& arrival) {
    appearAsClone(arrival);
    hateCausersOpponents(arrival);
    arm(arrival.agent);
}

// Joins the causer and his quarrels as a clone does, but without sound, dialogue or a weapon from
// here.
void fromNecronomicon(const Arrival& arrival) {
    joinCauser(arrival);
    appearSilently(arrival);
    arrival.agent->canGoBetweenLevels = true;
    hateCausersOpponents(arrival);
}

// Serves both as a table entry of its own and as a step of the shapeshifter's arrival, so a change
// here reaches both.
void appearAsWanderer(const Arrival& arrival) {
    appear(arrival);
    arrival.agent->canGoBetweenLevels = true;
    arrival.agent->SetDefaultGoal("WanderFar");
}

// Sets up an agent that runs from the start: it flees, carries a little money and hates every
// player on the list. It gets no weapon here.
void asUnmaskedShapeshifter(const Arrival& arrival) {
    const Ref<Agent> agent = arrival.agent;
    agent->mustFlee = true;
    appearAsWanderer(arrival);
    agent->alwaysRun = true;
    agent->oma->setMustBeGuilty(true);
    agent->noEnforcerAlert = true;
    agent->start(agent->JustSpawnedNoHitbox());

    // The name and count are filled in before ItemSetup, and the item goes into the inventory only
    // when complete.
    const Shared<InvItem> money = makeShared<InvItem>();
    money->invItemName = "Money";
    money->invItemCount = rng::range(kLeastShapeshifterMoney, kMostShapeshifterMoney + 1);
    money->ItemSetup(false);
    agent->inventory->DontPlayPickupSounds(true);
    agent->inventory->AddItem(money);
    agent->inventory->DontPlayPickupSounds(false);
    // One-sided: the players' own feelings towards the agent are not touched here.
    for (const Ref<Agent> player : gc->playerAgentList) {
        agent->relationships->SetRelHate(player, Consts::defaultHate);
    }
}

// Does not go through appear, so this reaction adds no particles or sound and leaves the spawn
// flag on the oma as it was.
void fromMonkeyBarrel(const Arrival& arrival) {
    arrival.agent->barrelMonkey = true;
    arrival.agent->statusEffects->AddTrait("Diminutive");
    arrival.agent->statusEffects->AddStatusEffect("Enraged");
    arrival.agent->brainUpdate->activeNextUpdate = true;
}

// Looks and sounds like appear, but deliberately spelled out in parts: calling appear instead
// would also raise the effects flag on the oma.
void forGuardSequence(const Arrival& arrival) {
    showSpawnEffect(arrival.agent);
    gc->audioHandler->Play(arrival.agent, "Spawn");
    arrival.agent->guardSequence = true;
    arm(arrival.agent);
}

// The last touch shared by both ghosts. Without a causer the ghost keeps the direction it already
// has.
void hauntThePlace(const Arrival& arrival) {
    if (arrival.causer) {
        arrival.agent->movement->RotateToObject(arrival.causer->node());
    }
    arrival.agent->modLeashes = 1;
}

void fromGravestone(const Arrival& arrival) {
    const Ref<Agent> ghost = arrival.agent;
    // A causer with this trait may break the grave without being hated for it by this ghost.
    if (arrival.causer && !arrival.causer->statusEffects->hasTrait("NoOwnCheckOnBreak")) {
        ghost->relationships->SetRelHate(arrival.causer, Consts::defaultHate);
    }
    appear(arrival);
    ghost->SetDefaultGoal("Wander");
    // A client's request reaches the host without its source.
    const Ref<ObjectReal> grave = arrival.source.as<ObjectReal>();
    // The ghost inherits the grave's owner, chunk and sector. If there is no source, or it is not
    // an ObjectReal, the cast is empty and the ghost keeps the values it came with.
    if (grave) {
        ghost->ownerID = grave->owner();
        ghost->setStartingChunk(grave->startingChunk());
        setStartingChunkReal(ghost, grave->startingChunkReal);
        ghost->setStartingSector(grave->startingSector());
    }
    hauntThePlace(arrival);
    // Has to follow the copying above, because the comparison uses the ghost's starting chunk,
    // which by now is the grave's. The bond is set in both directions, and without a grave nobody
    // is aligned.
    for (const Ref<Agent> other : gc->agentList) {
        if (grave && other != ghost && other->startingChunk() == ghost->startingChunk()) {
            ghost->relationships->SetRelInitial(other, "Aligned");
            other->relationships->SetRelInitial(ghost, "Aligned");
        }
    }
}

// Here the owner and chunk come from the tile under the ghost, not from the source object. If the
// tile's chunk is not found, the owner is still set but the starting chunk stays as it was.
void fromBooUrn(const Arrival& arrival) {
    const Ref<Agent> ghost = arrival.agent;
    appearSilently(arrival);
    ghost->SetDefaultGoal("WanderInOwnedProperty");
    const Shared<TileData> tile = gc->tileInfo->GetTileData(ghost->tr->position());
    ghost->ownerID = tile->owner;
    if (const Ref<Chunk> chunk = findLevelChunk(tile->chunkID)) {
        setStartingChunkReal(ghost, chunk);
        ghost->setStartingChunk(chunk->chunkID);
    }
    hauntThePlace(arrival);
}

void afterPossession(const Arrival& arrival) {
    if (gc->multiplayerMode) {
        gc->spawnerMain->start(gc->spawnerMain->StateIndicatorAfterSpawn(arrival.agent, "DizzyStarsHigh"));
    }
}

// Pairs a reason with a plain function. Reactions hold no state, so everything they need must
// travel in the Arrival.
struct ArrivalRule {
    std::string_view spawnType;
    void (*react)(const Arrival&);
};

// Reasons are matched by exact text, and one that is absent gets no reaction. Some also stand in
// kSquads, which decides who is sent; this table only decides what happens when an agent arrives.
constexpr ArrivalRule kArrivalRules[] = {
    {"CloneMachine", fromCloneMachine},
    {"FriendPhone", fromFriendPhone},
    {"Necronomicon", fromNecronomicon},
    {"SatelliteDish", appearAsWanderer},
    {"SecretShapeshifter", asUnmaskedShapeshifter},
    {"MonkeyBarrel", fromMonkeyBarrel},
    {"GuardSequence", forGuardSequence},
    {"Gravestone", fromGravestone},
    {"BooUrn", fromBooUrn},
    {"DepossessedAgent", afterPossession},
    {"InstallMalware", appear},
    {"Hologram", appear},
    {"ButlerBot", appear},
    {"PoliceBox", appear},
    {"WarZoneHero", appear},
    {"MayorTrigger", appear},
};

// The defaults matter: a size of zero makes the spawning loop run no times, and an empty security
// type is skipped.
struct Squad {
    std::string_view spawnType;
    std::string_view agentType;
    int size = 0;
    /// What the robots' beams look for; empty for those without beams.
    std::string_view securityType;
};

// For example, "InstallMalware" sends four agents of type "CopBot", each given the security type
// "Laptop", while "PoliceBox" sends a single "Cop2" with none.
constexpr Squad kSquads[] = {
    {.spawnType = "PoliceBox", .agentType = "Cop2", .size = 1},
    {.spawnType = "InstallMalware", .agentType = "CopBot", .size = 4, .securityType = "Laptop"},
    {.spawnType = "MayorTrigger", .agentType = "CopBot", .size = 6, .securityType = "MayorTrigger"},
};

/// An unknown reason sends nobody.
Squad squadFor(std::string_view spawnType) {
    const auto* squad = std::ranges::find(kSquads, spawnType, &Squad::spawnType);
    return squad != std::end(kSquads) ? *squad : Squad{};
}

// An empty name leaves the enforcer's present setting alone rather than clearing it.
void applySecurityType(Ref<Agent> enforcer, const Squad& squad) {
    if (!squad.securityType.empty()) {
        enforcer->oma->setSecurityType(ObjectMultAgent::convertSecurityTypeToInt(squad.securityType));
    }
}

// Tries the four straight neighbours, lower y first, then higher y, higher x and lower x. Only
// walls rule a spot out. With walls on all sides the object's own position is used, so there is
// always an answer.
Vec2 freeSpotBeside(Vec2 position) {
    for (const Vec2 side : {Vec2{0, -1}, Vec2{0, 1}, Vec2{1, 0}, Vec2{-1, 0}}) {
        const Vec2 spot = position + side * kTileSize;
        if (!gc->tileInfo->WallExist(gc->tileInfo->GetTileData(spot))) {
            return spot;
        }
    }
    return position;
}

/// The first goes to the criminal, the second to the other place if there is one, and the rest comb the level.
void sendAfterCriminal(Ref<Agent> enforcer, int index, Ref<Agent> criminal, std::string_view spawnType,
                       Vec3 alternatePos) {
    // A zero vector stands for no other place. In a squad of six with one, index 0 goes to the
    // criminal, index 1 to the other place and 2 to 5 wander; without one, 1 to 5 wander.
    const bool toAlternate = index == 1 && alternatePos != Vec3{};
    enforcer->investigationTarget = criminal;
    enforcer->investigatePosition = toAlternate ? alternatePos : criminal->tr->position();
    if (index == 0 || toAlternate) {
        enforcer->SetDefaultGoal("Investigate");
        enforcer->investigation = 1;
    } else {
        enforcer->SetDefaultGoal("WanderFar");
    }
    // Police box enforcers and the criminal hate each other at once. The other squads set no
    // hatred here and are kept active instead, wherever they roam.
    if (spawnType == "PoliceBox") {
        enforcer->relationships->SetRelHate(criminal, Consts::defaultHate);
        criminal->relationships->SetRelHate(enforcer, Consts::defaultHate);
    } else {
        enforcer->alwaysActiveWanderFar = true;
        enforcer->agentActive = true;
    }
    arm(enforcer);
}

// Used when there is no criminal but a player caused the call. The bond is recorded on both
// agents, and the stay in the party is limited by kBodyguardSeconds.
void assignAsBodyguard(Ref<Agent> enforcer, Ref<Agent> player) {
    const Ref<Relationships> relationships = enforcer->relationships;
    relationships->start(relationships->joinPartyDelay(player, "HireAsProtection"));
    relationships->LeavePartyAfterSeconds(kBodyguardSeconds);
    enforcer->protectingAgent = player;
    player->hasProtector = true;
    enforcer->SetDefaultGoal("Investigate");
    enforcer->investigation = 5;
    arm(enforcer);
}

}  // namespace

// The Arrival is a temporary that lasts only for this call. A reaction that starts a routine must
// pass it the Ref itself, not a reference to the Arrival.
void SpawnerMain::ActionsAfterAgentSpawn(Ref<Agent> myAgent, Ref<PlayfieldObject> agentSource, Ref<Agent> cameFromAgent,
                                         std::string spawnType) {
    const auto* rule = std::ranges::find(kArrivalRules, spawnType, &ArrivalRule::spawnType);
    if (rule != std::end(kArrivalRules)) {
        rule->react({myAgent, agentSource, cameFromAgent});
    }
}

// Works in two passes: first the whole squad is spawned, then each member gets its orders. The
// object must be set, since its position is read at once.
void SpawnerMain::SpawnEnforcer(Ref<Agent> criminal, Ref<Agent> causerAgent, Ref<ObjectReal> spawnedFromObject,
                                std::string spawnType, Vec3 alternatePos) {
    const Vec2 spot = freeSpotBeside(spawnedFromObject->tr->position());
    const Squad squad = squadFor(spawnType);
    List<Ref<Agent>> enforcers;
    for (int count = 0; count < squad.size; ++count) {
        // Failed spawns are left out of the list, so the indexes count only those who came. If the
        // first of four fails, the second becomes index 0 and still goes to the criminal.
        if (const Ref<Agent> enforcer = SpawnAgent(spot, spawnedFromObject, std::string(squad.agentType),
                                                   {.spawnType = spawnType, .cameFromAgent = causerAgent})) {
            applySecurityType(enforcer, squad);
            enforcers.add(enforcer);
        }
    }
    const Ref<PoliceBox> box = spawnedFromObject.as<PoliceBox>();
    for (int index = 0; index < enforcers.size(); ++index) {
        const Ref<Agent> enforcer = enforcers[index];
        // A hacked box hurts its enforcer by 200 and gives no orders or weapon. Otherwise a
        // criminal comes before a causer, and with neither a criminal nor a player as causer the
        // enforcer gets no orders here.
        if (box && box->hackedParameters) {
            enforcer->statusEffects->ChangeHealth(-kHackedBoxDamage);
        } else if (criminal) {
            sendAfterCriminal(enforcer, index, criminal, spawnType, alternatePos);
        } else if (causerAgent && spawnType != "MayorTrigger" && causerAgent->isPlayer > 0) {
            assignAsBodyguard(enforcer, causerAgent);
        }
        // Stands outside the choice above, so it applies to every enforcer, even one without
        // orders.
        if (gc->levelFeeling == "Lockdown") {
            enforcer->oma->setModProtectsProperty(1);
        }
    }
}

// The butler appears one tile from the elevator towards lower y. No wall test is made for this
// spot.
void SpawnerMain::SpawnButlerBot() {
    const Vec2 spot = gc->elevatorDown->tr->position().xy() - Vec2{0, kTileSize};
    const Ref<Agent> butler = SpawnAgent(spot, {}, "ButlerBot", {.spawnType = "ButlerBot"});
    // Leaving here keeps an empty entry out of butlerBotList.
    if (!butler) {
        return;
    }
    gc->butlerBotList.add(butler);
    arm(butler);
    butler->brainUpdate->activeNextUpdate = true;
}

/// Said twice, because a client may not have its copy of the agent the first time.
Routine SpawnerMain::SayDialogueAfterSpawn(Ref<Agent> myAgent, std::string myDialogue) {
    co_await nextFrame();
    if (myAgent) {
        myAgent->SayDialogue(myDialogue);
    }
    co_await seconds(1);
    // Tested afresh after each wait, because the agent may be gone by then.
    if (myAgent) {
        myAgent->SayDialogue(myDialogue);
    }
}

Routine SpawnerMain::StateIndicatorAfterSpawn(Ref<Agent> myAgent, std::string /*myStateIndicator*/) {
    co_await nextFrame();
    co_await seconds(1);
    // Checked after the wait, so an agent that has stopped being dizzy in the meantime gets no
    // stars.
    if (myAgent && myAgent->dizzy) {
        SpawnStateIndicator(myAgent, "DizzyStarsHigh");
    }
}

// Gives a single agent the same setting SpawnEnforcer gives its squad, one frame later. A reason
// without a squad or security type changes nothing.
Routine SpawnerMain::SetSecurityType(Ref<Agent> myAgent, std::string spawnType) {
    co_await nextFrame();
    if (myAgent) {
        applySecurityType(myAgent, squadFor(spawnType));
    }
}

}  // namespace gorvanth
