/*
 * Gives the machine classes one set of rules for network messages, buttons, hacking, placement and
 * breaking. Actions travel both ways through an agent's ObjectMult: askHost sends a request up,
 * and tellClients spreads the host's result. The helpers keep no state of their own; they read the
 * game controller and change the object passed in. Those written as routines must be started by
 * the caller and spread their work over several frames.
 */
#include "world/objects/machines/machine_common.h"

#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/body/state_indicator.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth::machines {

Ref<ObjectMult> hubOf(Ref<Agent> agent) {
    // Falls back to the local player's agent, which must exist whenever the agent passed in is
    // empty.
    return (agent ? agent : gc->playerAgent)->objectMult;
}

void askHost(const PlayfieldObject& object, Ref<Agent> agent, std::string action, ObjectActionExtras extras) {
    hubOf(agent)->ObjectAction(object.objectNetID, std::move(action), std::move(extras));
}

void tellClients(const PlayfieldObject& object, std::string action, ObjectActionExtras extras) {
    // Does nothing offline or on a client, so callers can use it without testing for the host
    // first.
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->objectMult->ObjectAction(object.objectNetID, std::move(action), std::move(extras));
    }
}

bool canHackExplode(Ref<Agent> agent) {
    if (!agent) {
        return false;
    }
    // The name "Hacker" counts only together with the super ability, while the trait is enough for
    // any agent.
    return (agent->agentName() == "Hacker" && agent->oma->superSpecialAbility()) ||
           agent->statusEffects->hasTrait("HacksBlowUpObjects");
}

bool usingFar(const PlayfieldObject& object) {
    return object.interactingAgent && object.interactingAgent->interactionHelper->interactingFar;
}

void addButton(PlayfieldObject& object, std::string key, std::string extra, int price) {
    // The three lists grow together, so the same index in each describes one button. Adding to
    // only one of them would shift the texts and prices of later buttons.
    object.buttons.add(std::move(key));
    object.buttonsExtra.add(std::move(extra));
    object.buttonPrices.add(price);
}

void addHackExplode(PlayfieldObject& object) {
    if (usingFar(object) && canHackExplode(object.interactingAgent)) {
        addButton(object, "HackExplode");
    }
}

void useUpHack(ObjectReal& object, Ref<Agent> causer) {
    // An empty causer can't explode anything, so the object stops being hackable in that case too.
    if (!canHackExplode(causer)) {
        object.setHackable(false);
    }
}

bool turnAwayWithoutTechSkill(ObjectReal& machine, Ref<Agent> agent) {
    // The agent is used without a test, so callers must pass a real one.
    if (!agent->statusEffects->hasTrait("NoTechSkill")) {
        return false;
    }
    agent->SayDialogue("CantUseTech");
    machine.StopInteraction();
    return true;
}

Routine WaitForSetupMore(Ref<ObjectReal> object) {
    if (gc->streamingWorld) {
        // The object is tested on every pass and again after the loop, because it may disappear
        // while the routine waits for its chunk.
        while (object &&
               !gc->streamingWorldController->StreamingLoaded(object->startingChunk(), object->startingChunkReal)) {
            co_await nextFrame();
        }
        if (object) {
            object->streamingChunkLoaded = true;
        }
        // A streaming world waits for its chunk alone and never reaches the wait for the level's
        // set-up below.
        co_return;
    }
    while (!gc->loadLevel->startedSetupMore) {
        co_await nextFrame();
    }
}

void seedForObject(const ObjectReal& object, int extra) {
    // The seed depends on the level, the object and the draw, so the same three give the same
    // result again. On level 3, an object with id 40 and an extra of 1 offsets the level's seed by
    // 44.
    const int id = gc->streamingWorld ? object.streamingChunkObjectID : object.objectRealID;
    rng::seed(offsetSeed(gc->loadLevel->randomSeedNum, gc->sessionDataBig->curLevelEndless + id + extra));
}

int clampedLevel(int level) {
    // Level 0 becomes 1 and level 20 becomes 15.
    return clamp(level, 1, 15);
}

bool offersMachineMenu(const PlayfieldObject& machine, Ref<Agent> agent) {
    constexpr int kAlienParts = 2;
    if (usingFar(machine) || gc->loadLevel->LevelContainsMayor()) {
        return false;
    }
    // Counts of 0, 1 and 2 pass; at 3 the agent must qualify through the Soldier quest below,
    // which has to exist and still be locked.
    if (agent->bigQuest == "Alien" && agent->oma->bigQuestObjectCount() <= kAlienParts) {
        return true;
    }
    const Shared<SkinQuest> quest = SkinQuests::Instance()->GetQuest("Soldier");
    return agent->agentName() == "Soldier" && quest && !quest->UnlockState;
}

Vec3 inFrontOf(const ObjectReal& object, float distance) {
    // Works on a copy, and any direction other than the four letters leaves it at the object's own
    // position.
    Vec3 position = object.tr->position();
    const std::string& direction = object.direction();
    if (direction == "N") {
        position.y += distance;
    } else if (direction == "S") {
        position.y -= distance;
    } else if (direction == "E") {
        position.x += distance;
    } else if (direction == "W") {
        position.x -= distance;
    }
    return position;
}

namespace {

constexpr float kTile = 0.64f;
constexpr int kFreeTileSearch = 6;

bool freeTile(Vec2 position) {
    return gc->tileInfo->GetTileData(position)->wallMaterial == wallMaterialType::None;
}

}  // namespace

Vec2 arrivalBeside(Vec2 machine) {
    // The order matters: the first open side wins, so south is taken even when the others are open
    // too.
    for (const Vec2 offset : {Vec2(0, -kTile), Vec2(0, kTile), Vec2(kTile, 0), Vec2(-kTile, 0)}) {
        if (freeTile(machine + offset)) {
            return machine + offset;
        }
    }
    // Searches outward in square rings, up to six tiles or 3.84 units to a side. The first ring
    // with an open tile ends the search, so distances are compared only within one ring.
    for (int ring = 1; ring <= kFreeTileSearch; ++ring) {
        std::optional<Vec2> best;
        float bestDistance = 0;
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                // Keeps only the border of the square, as the inside was covered by smaller rings.
                // In ring 2 the offset (1, 1) is skipped, while (2, 0) at 1.28 units is preferred
                // to the corner (2, 2) at about 1.81.
                if (std::max(std::abs(dx), std::abs(dy)) != ring) {
                    continue;
                }
                const Vec2 candidate = machine + Vec2(static_cast<float>(dx) * kTile, static_cast<float>(dy) * kTile);
                const float away = distance(machine, candidate);
                if (freeTile(candidate) && (!best || away < bestDistance)) {
                    best = candidate;
                    bestDistance = away;
                }
            }
        }
        if (best) {
            return *best;
        }
    }
    return machine;
}

void standAgainstWall(ObjectReal& machine, int damageThreshold) {
    machine.shiftTowardWalls = true;
    machine.faceAwayFromWalls = true;
    machine.fourDirection = true;
    machine.shiftAmountEW = 0.2f;
    machine.shiftAmountN = 0.36f;
    machine.setDamageThreshold(damageThreshold);
}

void breakOnHeavyHit(ObjectReal& machine, Ref<PlayfieldObject> damagerObject, int damageAmount) {
    // Calls the machine's own DestroyMe, so a class that overrides it, like Jukebox, gets its
    // clean-up as well.
    if (damageAmount >= machine.damageThreshold()) {
        machine.DestroyMe(damagerObject);
    }
}

void goDark(ObjectReal& machine) {
    // A machine that has already stopped working is left alone, so the light is destroyed only
    // once.
    if (!machine.functional()) {
        return;
    }
    machine.setFunctional(false);
    machine.DestroyLightReal();
}

void putBackRealSprite(ObjectReal& object) {
    // The animation is stopped first; a clip still running could move the picture again after the
    // reset.
    object.StopAnim();
    // The picture is the sprite holder's child, as the clips that shake it name it.
    if (const Ref<Node> picture = object.node()->find("ObjectSprite/RealSprite")) {
        picture->setLocalPosition({});
        picture->setLocalScale({1, 1, 1});
    }
}

namespace {

constexpr int kAttractNoises = 4;
constexpr float kAttractVolume = 3;
constexpr float kAttractShift = 0.32f;

}  // namespace

Routine SpreadAttractNoises(Ref<ObjectReal> machine) {
    gc->audioHandler->Play(machine, "HighVolume");
    for (int count = 0; count < kAttractNoises; ++count) {
        // Tested anew on each pass. A machine that breaks midway makes no more noises, but the
        // loop still runs its four seconds before the indicator goes off.
        if (machine->functional() && !machine->destroyed()) {
            if (const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(inFrontOf(*machine, kAttractShift), kAttractVolume,
                                                                     machine, "Attract")) {
                noise->distraction = true;
            }
        }
        co_await seconds(1);
    }
    if (machine->stateIndicator) {
        machine->stateIndicator->StateIndicatorOff();
    }
}

void flickerScreen(ObjectReal& screen, int firstPicture, int secondPicture, float frameTime, float& countdown,
                   int& frame) {
    // The caller must keep countdown and frame between calls, since both carry over from one frame
    // to the next. With a frameTime of 0.5 and frame at 0, the second picture appears when the
    // countdown runs out, and the first returns half a second or slightly more later.
    countdown -= Time::deltaTime();
    if (countdown > 0) {
        return;
    }
    // A broken screen takes this branch every time, so it settles on the first picture when the
    // current countdown runs out, not at the moment it breaks.
    if (frame == 1 || !screen.functional()) {
        screen.ChangeSpriteByID(firstPicture);
        frame = 0;
    } else {
        screen.ChangeSpriteByID(secondPicture);
        frame = 1;
    }
    countdown = frameTime;
}

}  // namespace gorvanth::machines
