// Noises: how far each is heard, the relays through windows, the one agent who answers a knock or a rap, and the
// watch that settles the crimes a noise gave away once the victim sees the culprit.
#include "agents/ai/noise.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/noise_react_goal.h"
#include "agents/ai/noise_crime.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "level/spawner_main.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/furniture/window.h"
#include "world/objects/furniture/window_helper.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kNoiseLifetime = 1.1F;
constexpr float kStandardInitialPause = 0.2F;
constexpr float kCrimeWatchStep = 0.1F;
constexpr float kWindowHelperHold = 0.5F;
// Larger than any distance the searches are meant to meet, so the first candidate always becomes
// the best so far.
constexpr float kNoBest = 100000;
constexpr int kHatefulHate = Consts::defaultHate;

struct Hearing {
    float volume;
    float distance;
};

// Rows are matched by exact equality in SetupNoise, not by range. A volume of 0.7 finds its row,
// while 0.6 matches none and leaves noiseDistance unchanged. A new volume therefore needs its own
// row.
constexpr Hearing kHearingByVolume[] = {
    {0, Consts::hearingDistanceSoft},       {0.2F, Consts::hearingDistanceSoftish},
    {0.5F, Consts::hearingDistanceSoftish}, {0.7F, Consts::hearingDistanceSoftish},
    {0.8F, Consts::hearingDistanceSoftMed}, {1, Consts::hearingDistanceMed},
    {2, Consts::hearingDistanceLoud},       {3, Consts::hearingDistanceLoud},
    {4, Consts::hearingDistanceLoudest},
};

Vec2 flat(Ref<Node> node) {
    return node->position().xy();
}

// Takes the current count as the ID and then advances it, so successive noises get different IDs.
// The dictionary and the list must both receive the noise.
void registerNoise(Noise& noise) {
    noise.noiseID = gc->noiseCount++;
    gc->noiseDic.set(noise.noiseID, &noise);
    gc->noiseList.add(&noise);
}

/// The agent's floor is walkable ground, not a void.
bool standsOnFloor(Ref<Agent> agent) {
    // An agent with no tile data counts as not standing on floor, which rules it out as an
    // answerer.
    return agent->curTileData && agent->curTileData->floorMaterial != floorMaterialType::None;
}

bool anyoneGuardsMayor() {
    for (const Ref<Agent> agent : gc->activeBrainAgentList) {
        if (agent && agent->guardingMayor) {
            return true;
        }
    }
    return false;
}

/// The victim sees the agent: in its sight record, in its view and not invisible.
bool victimSees(Ref<Agent> victim, Ref<Agent> other) {
    if (!other) {
        return false;
    }
    const Shared<Relationship> rel = victim->relationships->GetRelationship(other);
    return rel && rel->HasLOS("") && victim->movement->InVisionBoundsAgent(other) && !other->invisible;
}

/// Strikes 0 make the victim hateful; above 0 they are given; below 0 nothing happens.
void settleCrime(Ref<Agent> victim, Ref<Agent> criminal, int strikes, bool setStrikes) {
    if (strikes == 0) {
        victim->relationships->SetRelHate(criminal, kHatefulHate);
    } else if (strikes > 0) {
        // WatchCrimes adds strikes for a crime with one criminal and sets them for a crime with
        // two.
        if (setStrikes) {
            victim->relationships->SetStrikes(criminal, strikes);
        } else {
            victim->relationships->AddStrikes(criminal, strikes);
        }
    }
}

}  // namespace

// Life cycle

void Noise::onCreate() {
    isNoise = true;
    // Base set-up runs once per life. RevertAllVars clears awoken, so a reused noise goes through
    // it again.
    if (awoken) {
        return;
    }
    PlayfieldObject::onCreate();
    awoken = true;
    tr = node();
    standardInitialPause = kStandardInitialPause;
    playfieldObjectNoise = this;
}

void Noise::RevertAllVars() {
    awoken = false;
    PlayfieldObject::RevertAllVars();
}

void Noise::DestroyMe(bool reset) {
    // Ends OwnCheck at its next step, since the loop there tests this flag.
    stopInvoke = true;
    PlayfieldObject::DestroyMe(reset);
}

void Noise::FakeSetActive() {
    PlayfieldObject::FakeSetActive();
    // With pooling on, this is where a reused noise is registered; DoEnable registers only when
    // pooling is off, so each activation enters the lists once.
    registerNoise(*this);
    DoEnable();
}

void Noise::FakeSetInactive() {
    PlayfieldObject::FakeSetInactive();
}

// Returns a noise to its defaults, so nothing from an earlier use survives. Volume, type and
// source are overwritten here and so have to be assigned after this call and before SetupNoise,
// which reads them.
void Noise::DoEnable() {
    if (doTempAwake) {
        return;
    }
    if (!gc->activePooling) {
        registerNoise(*this);
    }
    volume = 1;
    initialPause = standardInitialPause;
    timeLeft = kNoiseLifetime;
    distraction = false;
    state = 0;
    closestWindow = {};
    type.clear();
    type2.clear();
    playfieldObject = {};
    searchAgentSource = {};
    dontAttract = false;
    targetAgent = {};
    bulletMadeNoise = false;
    doorHelperAgent = {};
    windowHelperAgent = {};
    outsideWindowNoise = {};
    outsideWindowNoisePos = {};
    // Cleared so that OwnCheck can run again after an earlier DestroyMe or RemoveCrime stopped it.
    stopInvoke = false;
    if (gc->showDebugInfo) {
        if (const Ref<SpriteRenderer> marker = get<SpriteRenderer>()) {
            marker->setEnabled(true);
        }
    }
    noiseCrimes = {};
    agentsHeard = {};
}

// Set-up

void Noise::SetupNoise() {
    curTileData = gc->tileInfo->GetTileData(curPosition);
    for (const Hearing& row : kHearingByVolume) {
        if (row.volume == volume) {
            noiseDistance = row.distance;
        }
    }
    // Clients need only the tile and the hearing distance. Relays, answerers and the crime watch
    // are decided on the server.
    if (!gc->serverPlayer) {
        return;
    }
    const bool fromDoor = playfieldObject && playfieldObject->objectName() == "Door";
    // A relay has the type WindowHelper, so excluding that type stops relays from spawning relays
    // of their own without end.
    if (!oneOf(type, {"WindowHelper", "DoorHelper"}) && !fromDoor) {
        RelayThroughWindows();
    }
    if (type == "DoorHelper") {
        ChooseDoorAnswerer();
    }
    if (type == "WindowHelper") {
        ChooseWindowAnswerer();
    }
    if (node()->activeInHierarchy()) {
        start(OwnCheck(), "OwnCheck");
    }
}

void Noise::RelayThroughWindows() {
    closestWindow = {};
    windowHelpers = {};
    float best = kNoBest;
    for (const Ref<Window> window : gc->windowList) {
        if (!window || !window->activeObject || !window->windowHelper) {
            continue;
        }
        const float toWindow = distance(curPosition, flat(window->node()));
        const float toHelper = distance(curPosition, flat(window->windowHelper->node()));
        // Keeps windows in earshot that are closer to the noise than their helper is, meaning the
        // sound comes from the side away from the helper. With noiseDistance 5, a window at 3 with
        // its helper at 4 is kept; with the helper at 2 it is dropped.
        if (toWindow > noiseDistance || toWindow >= toHelper) {
            continue;
        }
        windowHelpers.add(window->windowHelper);
        if (toWindow < best) {
            closestWindow = window;
            best = toWindow;
        }
    }
    // A joke still records closestWindow and windowHelpers but spawns no relays.
    if (type == "Joke") {
        return;
    }
    if (closestWindow && closestWindow->prisonObject() == 0) {
        if (const Ref<Noise> relay = SpawnRelay(closestWindow->windowHelper)) {
            // Only the relay at the nearest window carries closestWindow; the relays spawned below
            // do not.
            relay->closestWindow = closestWindow;
        }
    }
    for (int index = 0; index < windowHelpers.size(); ++index) {
        const Ref<WindowHelper> helper = windowHelpers[index];
        // The nearest window has been dealt with above and is left out here, so it does not get a
        // second relay. Prison windows pass nothing on.
        if (helper && helper->window != closestWindow && helper->window && helper->window->prisonObject() == 0) {
            SpawnRelay(helper);
        }
    }
}

// The relay keeps the full volume and remembers the noise it came from and where that was. It may
// be null, which the caller also checks.
Ref<Noise> Noise::SpawnRelay(Ref<WindowHelper> helper) {
    const Ref<Noise> relay = gc->spawnerMain->SpawnNoise(helper->node()->position(), volume, helper, "WindowHelper");
    if (relay) {
        relay->outsideWindowNoise = this;
        relay->outsideWindowNoisePos = node()->position();
    }
    return relay;
}

void Noise::ChooseDoorAnswerer() {
    const Ref<DoorHelper> helper = playfieldObject.as<DoorHelper>();
    if (!helper || !helper->door) {
        logError("Noise: a door knock without a door helper: {}", describe(playfieldObject));
        return;
    }
    const Ref<Door> door = helper->door;
    // Worked out once, as the answer is the same for every candidate. While anyone guards the
    // mayor, the mayor does not answer the door.
    const bool mayorGuarded = anyoneGuardsMayor();
    float best = kNoBest;
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> agent = gc->activeBrainAgentList[index];
        if (!agent) {
            continue;
        }
        const bool eligible = (!agent->isMayor || !mayorGuarded) && agent->startingChunk() == door->startingChunk() &&
                              door->owner() == agent->ownerID && !agent->dead() && agent->prisoner == 0 &&
                              standsOnFloor(agent);
        if (!eligible) {
            continue;
        }
        // An eligible agent tied to a quest wins over nearer ones and ends the search. It also
        // answers during a lockdown, when nobody else does.
        if (agent->questGiverQuest || agent->questEnderQuest) {
            doorHelperAgent = agent;
            break;
        }
        const float toDoor = distance(agent->curPosition, flat(door->node()));
        if (toDoor < best && gc->levelFeeling != "Lockdown") {
            doorHelperAgent = agent;
            best = toDoor;
        }
    }
    if (doorHelperAgent) {
        doorHelperAgent->brainUpdate->slowAIWait = 0;
    }
}

void Noise::ChooseWindowAnswerer() {
    const Ref<WindowHelper> helper = playfieldObject.as<WindowHelper>();
    if (!helper || !helper->window) {
        logError("Noise: a sound at a window without a window helper: {}", describe(playfieldObject));
        return;
    }
    const Ref<Window> window = helper->window;
    float best = kNoBest;
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> agent = gc->activeBrainAgentList[index];
        // The agent must share the window's chunk and owner, and its prisoner number must equal
        // the window's, so a prisoner answers only at a matching prison window.
        if (!agent || agent->startingChunk() != window->startingChunk() || window->owner() != agent->ownerID ||
            window->prisonObject() != agent->prisoner || agent->dead() || !standsOnFloor(agent)) {
            continue;
        }
        const float toWindow = distance(agent->curPosition, flat(window->node()));
        const float toHelper = distance(agent->curPosition, flat(helper->node()));
        // The agent must be nearer to the helper than to the window, which places it on the
        // helper's side. At 3 from the window and 2 from the helper it qualifies; at 2 and 3 it
        // does not.
        if (toWindow < best && toHelper < toWindow && !agent->hasWindow) {
            windowHelperAgent = agent;
            best = toWindow;
        }
    }
    if (!windowHelperAgent) {
        return;
    }
    // Reserves the agent for half a second, so another window noise in that time has to choose
    // someone else.
    windowHelperAgent->hasWindow = true;
    if (node()->activeInHierarchy()) {
        start(HasWindowFalse(windowHelperAgent));
    }
    windowHelperAgent->brainUpdate->slowAIWait = 0;
}

Routine Noise::HasWindowFalse(Ref<Agent> myAgent) {
    co_await seconds(kWindowHelperHold);
    // The agent may be gone by the end of the wait.
    if (myAgent) {
        myAgent->hasWindow = false;
    }
}

// Every frame

void Noise::UpdateNoise() {
    // The lifetime runs during the initial pause too: of the 1.1 seconds, the first 0.2 are
    // normally spent in state 0.
    timeLeft -= Time::deltaTime();
    if (state == 1) {
        // Must come before the expiry test, so that a victim still reacting can renew timeLeft
        // before the noise is destroyed.
        KeepAliveForVictims();
        if (timeLeft <= 0) {
            DestroyMe(true);
            return;
        }
    }
    if (initialPause >= 0 && state == 0) {
        initialPause -= Time::deltaTime();
        if (initialPause <= 0) {
            state = 1;
        }
    }
}

/// The noise lives on while a victim of one of its crimes is reacting to it, or busy with a job.
void Noise::KeepAliveForVictims() {
    // Remembers that an earlier victim still holds the noise, so a later victim busy with
    // something else can't cut timeLeft to zero.
    bool kept = false;
    for (int index = 0; index < noiseCrimes.size(); ++index) {
        const Ref<Agent> victim = noiseCrimes[index]->victim;
        // Victims that are missing, dead or without goals neither prolong nor end the noise. The
        // size test also protects the read of Goals[0].
        if (!victim || victim->dead() || victim->brain->Goals.size() == 0) {
            continue;
        }
        const Shared<Goal> goal = victim->brain->Goals[0];
        if (goal->goalCode == goalType::NoiseReact) {
            const Shared<GoalNoiseReact> reaction = goal.as<GoalNoiseReact>();
            // The reaction must be to this very noise. A victim reacting to another one leaves the
            // timer untouched.
            if (reaction && reaction->noise == Ref<Noise>(this)) {
                timeLeft = 1;
                kept = true;
            }
        } else if (goal->goalCode == goalType::DoJob) {
            kept = true;
            // A job prevents the cut to zero, but it renews the timer only when the victim also
            // has hasFollowing set.
            if (victim->hasFollowing) {
                timeLeft = 1;
            }
        } else if (!kept) {
            timeLeft = 0;
        }
    }
}

// The crime watch

Routine Noise::OwnCheck() {
    // The first check happens at once, and later ones about 0.1 seconds apart.
    while (!stopInvoke) {
        WatchCrimes();
        co_await seconds(kCrimeWatchStep);
    }
}

/// Settles at most one crime.
void Noise::WatchCrimes() {
    for (int index = 0; index < noiseCrimes.size(); ++index) {
        const Shared<NoiseCrime> crime = noiseCrimes[index];
        if (!crime->hasCriminal) {
            continue;
        }
        const Ref<Agent> victim = crime->victim;
        if (!crime->hasCriminal2) {
            // Strikes wait until the victim actually sees the criminal; until then the crime stays
            // in the list and is tested again on the next step.
            if (victim && !victim->dead() && victimSees(victim, crime->criminal)) {
                settleCrime(victim, crime->criminal, crime->strikes, false);
                RemoveCrime(crime);
                return;
            }
            // A missing or dead victim can no longer witness anything, so the crime is dropped
            // unsettled.
            if (!victim || victim->dead()) {
                RemoveCrime(crime);
                if (noiseCrimes.size() == 0) {
                    return;
                }
            }
            continue;
        }
        // Sight of either culprit settles the matter for both, except one with the
        // NoOwnCheckOnBreak trait, who is passed over.
        if (victim && (victimSees(victim, crime->criminal) || victimSees(victim, crime->criminal2))) {
            for (const Ref<Agent> criminal : {crime->criminal, crime->criminal2}) {
                if (criminal && !criminal->statusEffects->hasTrait("NoOwnCheckOnBreak")) {
                    settleCrime(victim, criminal, crime->strikes, true);
                }
            }
            RemoveCrime(crime);
            return;
        }
    }
}

// Removing the last crime also ends the watch. A noise that never had a crime does not come
// through here and goes on polling until DestroyMe.
void Noise::RemoveCrime(Shared<NoiseCrime> crime) {
    noiseCrimes.remove(crime);
    if (noiseCrimes.size() == 0) {
        stopInvoke = true;
    }
}

// The template

namespace {

void buildNoise(Ref<Node> root) {
    root->tag = "Noise";
    const Ref<SpriteRenderer> marker = root->add<SpriteRenderer>();
    marker->setSprite("Agents", "Clear");
    // The marker starts hidden; DoEnable shows it when debug information is on.
    marker->setEnabled(false);
    root->add<Noise>();
}

// Ties the name Noise to the builder above, which puts together the node, its marker and the
// component.
const Template kNoise("Noise", buildNoise);

}  // namespace

}  // namespace gorvanth
