// The timed parts of the feelings: locked doors, radiation and status flashes, falling bombs and the giant blast.
#include <array>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "level/level_feelings.h"
#include "level/spawner_main.h"
#include "menus/screens/fader.h"
#include "net/object_mult.h"
#include "net/room_server.h"
#include "quests/quest.h"
#include "world/objects/furniture/door.h"
#include "world/objects/hazards/bomb_falling.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

/// A flash rises by this much per fixed step up to full, then falls by the other, in steps of 0 to 255.
constexpr float kFlashRise = 40;
// From 0 the flash goes 40, 80 and so on to 240, then is capped at 255 on the seventh step. The
// fall takes 43 more: 42 steps lead down to 3, and the last is cut off at 0.
constexpr float kFlashFall = 6;
constexpr float kFlashFull = 255;
constexpr float kRadiationDamage = 20;
// Serves both as the length of each effect and as the wait between shifts, so one runs out about
// when the next arrives.
constexpr int kStatusShiftSeconds = 10;
constexpr float kNearBomb = 0.32f;
constexpr float kFarBomb = 3.84f;

// What sets one flash apart from another; the timing is the same for both.
struct FlashLook {
    int coverOrder;
    std::string sound;
    Color cover;
    /// The sky at full strength: each channel that is not 255 goes down by the flash.
    std::array<bool, 3> skyFades;
};

// At full strength red and blue are gone from the sky and green alone is left, raised to 3.55. The
// status shift does the reverse and leaves red and blue.
const FlashLook kRadiationLook{-5, "RadiationBlast", Color::bytes(9, 255, 33), {true, false, true}};
const FlashLook kStatusShiftLook{0, "StatusEffectShift", Color::bytes(255, 0, 255), {false, true, false}};

// Takes a strength from 0 to 255. A missing cover is allowed, and the sky is then tinted all the
// same.
void showFlash(const Ref<SpriteRenderer>& floorCover, const FlashLook& look, float alpha) {
    if (floorCover) {
        // The cover stays partly clear even at the height: 255 gives an opacity of about 0.67.
        floorCover->color = look.cover.withAlpha(alpha / 1.5f / 255);
        // A clear sheet over the whole view would still cost its pixels.
        floorCover->setEnabled(alpha > 0);
    }
    // At strength 0 both factors are 1, so the last step of a flash leaves the ambient light plain
    // white.
    const float faded = (255 - alpha) / 255;
    const float intensity = alpha / 100 + 1;
    engine::Lighting::ambient = {(look.skyFades[0] ? faded : 1) * intensity, (look.skyFades[1] ? faded : 1) * intensity,
                                 (look.skyFades[2] ? faded : 1) * intensity, 1};
}

bool outdoors(const Ref<Agent>& agent) {
    return !gc->tileInfo->IsIndoors(agent->tr->position().xy(), false);
}

// Decides on each machine whom that machine may hurt. The host takes the agents that aren't
// players and its own local player, a client only its local player, so no player is hurt by two
// machines.
bool radiationReaches(const Ref<Agent>& agent) {
    const bool player = agent->isPlayer > 0;
    // Hiding saves other agents but not players, as the return below shows.
    const bool hidden = agent->hiddenInObject || agent->hiddenInBush;
    const bool gone = agent->disappeared() && gc->questNotification->gameIsOver;
    const bool remotePlayer = player && !agent->localPlayer;
    const bool mine = gc->serverPlayer || (player && agent->localPlayer);
    return outdoors(agent) && !agent->finishedLevel && !agent->reachedExit && !agent->objectAgent && !agent->ghost &&
           !agent->inhuman && (!hidden || player) && !agent->fellInHole() && !gone && !remotePlayer && mine;
}

void radiationBurst() {
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        if (radiationReaches(agent)) {
            // The cause is written before the damage, so that it is already in place if the damage
            // kills.
            agent->deathMethod = "RadiationBlast";
            agent->deathKiller = "Nature";
            agent->statusEffects->ChangeHealth(-kRadiationDamage);
        }
    }
}

const List<std::string> kAgentShifts = {
    "Slow",      "Fast",         "Strength",       "Weak",       "Paralyzed", "Accurate",     "RegenerateHealth",
    "Confused",  "Shrunk",       "AlwaysCrit",     "Invincible", "Invisible", "Resurrection", "Dizzy",
    "BadVision", "ElectroTouch", "HearingBlocked", "Frozen"};
// Unlike other agents, players are never paralyzed, shrunk, frozen, or given BadVision or
// HearingBlocked. They can become Giant or KillerThrower instead.
const List<std::string> kPlayerShifts = {
    "Slow",       "Fast",       "Strength",  "Weak",         "Accurate", "RegenerateHealth", "Confused",     "Giant",
    "AlwaysCrit", "Invincible", "Invisible", "Resurrection", "Dizzy",    "ElectroTouch",     "KillerThrower"};

bool takesStatusShift(const Ref<Agent>& agent) {
    // A hidden player still takes the shift; another agent in hiding does not.
    const bool hiddenOther = agent->isPlayer == 0 && (agent->hiddenInObject || agent->hiddenInBush);
    return !agent->dead() && !agent->ghost && !agent->disappeared() && !agent->teleporting && !agent->finishedLevel &&
           !agent->reachedExit && !agent->fellInHole() && !agent->fakeDead && !agent->objectAgent && !hiddenOther;
}

std::string drawShift(const Ref<Agent>& agent) {
    const bool player = agent->isPlayer > 0;
    // A copy, so that taking out Dizzy for a courier does not change the shared list.
    List<std::string> choices = player ? kPlayerShifts : kAgentShifts;
    if (player && agent->bigQuest == "Courier") {
        choices.remove("Dizzy");
    }
    std::string shift;
    // The list always holds more than one name, so a different one comes soon.
    do {
        shift = choices[rng::range(0, choices.size())];
    } while (shift == agent->previousStatusEffectChange);
    return shift;
}

/// One flash of the floor cover and the sky; the radiation hurts at its height.
Routine flash(Ref<SpriteRenderer> floorCover, FlashLook look, bool hurts) {
    if (floorCover) {
        // The two looks share one cover, so each flash sets its own order before it shows.
        floorCover->sortingOrder = look.coverOrder;
    }
    float myAlpha = 0;
    int part2 = 0;
    gc->audioHandler->Play(gc->playerAgent, look.sound);
    while (true) {
        // The phase is tested before the strength, since the strength is 0 at the start as well as
        // at the end.
        if (part2 == 0) {
            myAlpha += kFlashRise;
            if (myAlpha >= kFlashFull) {
                myAlpha = kFlashFull;
                part2 = 1;
                // The phase has just changed, so this branch is passed once and the radiation
                // strikes once in each flash.
                if (hurts) {
                    radiationBurst();
                }
            }
        } else if (myAlpha == 0) {
            // Reached one step after strength 0 was shown, so the cover is already off and the sky
            // plain again.
            co_return;
        } else {
            myAlpha = std::max(myAlpha - kFlashFall, 0.0f);
        }
        showFlash(floorCover, look, myAlpha);
        // Fixed steps make the length of a flash independent of the frame rate.
        co_await fixedStep();
    }
}

}  // namespace

Routine LevelFeelings::LockDoors() {
    // The routine is started while the floor is still being built, so it waits until loading is
    // complete, and then one frame more, before it walks the objects.
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    co_await nextFrame();
    for (int i = 0; i < gc->objectRealList.size(); ++i) {
        const auto door = gc->objectRealList[i].as<Door>();
        if (door && door->objectName() == "Door" && door->outsideDoor) {
            door->Lock();
        }
    }
}

void LevelFeelings::HarmAtInterval() {
    if (gc->multiplayerMode && gc->serverPlayer) {
        // Sent before the host's own flash starts. The number tells the flashes apart: 0 is the
        // radiation, 1 the status shift. Since radiationReaches passes over remote players on the
        // host, a client's player is hurt only by a flash on its own machine.
        gc->playerAgent->objectMult->LevelFeelingEvent(0);
    }
    start(HarmAtIntervalEffect(), "HarmAtIntervalEffect");
}

Routine LevelFeelings::HarmAtIntervalEffect() {
    // Hands on the routine of flash without being a coroutine itself; flash takes its arguments by
    // value, so they last as long as it runs.
    return flash(floorCover, kRadiationLook, true);
}

Routine LevelFeelings::StatusEffectChangeEffect() {
    return flash(floorCover, kStatusShiftLook, false);
}

// Picks one player in play at random for each bomb. The targets are gathered anew on every call,
// because players die, revive or finish in between.
void LevelFeelings::DropBomb() {
    List<Ref<Agent>> targets;
    for (int i = 0; i < gc->playerAgentList.size(); ++i) {
        const Ref<Agent> player = gc->playerAgentList[i];
        // A room server's own player hides out of play: no bomb falls where it hides.
        if (player && (!player->dead() || player->fakeDead) && !player->ghost && !player->finishedLevel &&
            !RoomServer::IsServerPlayer(*player)) {
            targets.add(player);
        }
    }
    // With nobody to aim at, this bomb is left out, and there is no draw from an empty list.
    if (targets.empty()) {
        return;
    }
    const Ref<Agent> target = targets[rng::range(0, targets.size())];
    const Vec2 near = target->tr->position().xy();
    Vec2 spot =
        gc->tileInfo->FindLocationNearLocation(near, target, kNearBomb, kFarBomb, {.accountForObstacles = false});
    // A zero position is taken to mean that no place was found, and the bomb then comes down on
    // the player.
    if (spot == Vec2()) {
        spot = near;
    }
    if (const auto bomb = gc->spawnerMain->SpawnBombFalling(Vec3(spot, 0), "Normal")) {
        start(bomb->DropBomb(), "DropBomb");
    }
}

// Sets off an explosion at each target of the player's first quest that still holds a BigBomb,
// then plays the giant blast whether or not there was one.
void LevelFeelings::FindBombsExplode() {
    try {
        const auto& quests = gc->playerAgent->myQuests;
        if (!quests.empty()) {
            const auto quest = quests[0];
            for (const auto& target : {quest->questTarget1, quest->questTarget2, quest->questTarget3}) {
                const auto carrier = target.as<Agent>();
                // Agents and objects keep their items in different fields; with no target the
                // inventory is null and the test below fails.
                const auto inventory = carrier  ? carrier->inventory
                                       : target ? target->objectInvDatabase
                                                : Ref<InvDatabase>();
                if (target && inventory && inventory->HasItem("BigBomb")) {
                    gc->spawnerMain->SpawnExplosion(target, target->tr->position(), "Ridiculous");
                }
            }
        }
    } catch (const std::exception&) {
        // The blast goes off whatever became of the carriers.
    }
    PlayGiantBombAnimation();
    gc->playerAgent->objectMult->SpawnScreenEffect("GiantExplosion");
}

void LevelFeelings::PlayGiantBombAnimation() {
    giantBombsExploded = true;
    // The fade is optional, but the flag above and the silence below apply in any case.
    if (gc->mainGUI->fader2) {
        if (const auto fader = gc->mainGUI->fader2->get<Fader>()) {
            fader->GiantExplosionFade();
        }
    }
    gc->audioHandler->StopAllSounds();
    gc->stopThreeDSounds = true;
}

Routine LevelFeelings::StatusEffectChange() {
    while (true) {
        // Clients are told on every round, so that their flash goes with the host's.
        if (gc->multiplayerMode && gc->serverPlayer) {
            gc->playerAgent->objectMult->LevelFeelingEvent(1);
        }
        start(StatusEffectChangeEffect(), "StatusEffectChangeEffect");
        for (int i = 0; i < gc->agentList.size(); ++i) {
            const Ref<Agent> agent = gc->agentList[i];
            if (!takesStatusShift(agent)) {
                continue;
            }
            const std::string shift = drawShift(agent);
            // Remembered for drawShift, which never gives an agent the same effect twice in a row.
            agent->previousStatusEffectChange = shift;
            agent->statusEffects->AddStatusEffect(shift, {.specificTime = kStatusShiftSeconds});
        }
        // The wait stands at the end, so the first shift comes at once and the next ones at
        // ten-second intervals.
        co_await seconds(static_cast<float>(kStatusShiftSeconds));
    }
}

}  // namespace gorvanth
