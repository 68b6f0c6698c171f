// What the machines share: sending their actions, the explode-capable hacker, button rows, waits for the level's set-up
// and the draws that every peer and every replay of a floor must repeat.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/object_mult.h"

namespace gorvanth::machines {

/// The network hub to send through for the agent, or the local player's when there is none.
Ref<ObjectMult> hubOf(Ref<Agent> agent);

/// Sends an action for the object to the host, through the agent's hub.
void askHost(const PlayfieldObject& object, Ref<Agent> agent, std::string action, ObjectActionExtras extras = {});

/// The host tells every client; offline nothing is sent.
void tellClients(const PlayfieldObject& object, std::string action, ObjectActionExtras extras = {});

/// The hacker with its super ability, or anyone with the trait that blows hacked things up.
bool canHackExplode(Ref<Agent> agent);

/// Whether the agent now using the object does so from afar.
bool usingFar(const PlayfieldObject& object);

void addButton(PlayfieldObject& object, std::string key, std::string extra = {}, int price = 0);

/// Adds "HackExplode" for an agent that may blow the object up from afar.
void addHackExplode(PlayfieldObject& object);

/// A hack that changes the machine uses it up, except for an agent that may hack it again to blow it up.
void useUpHack(ObjectReal& object, Ref<Agent> causer);

/// An agent without the skill for technology says it cannot use the machine, and the interaction ends. Returns whether
/// the agent was turned away.
bool turnAwayWithoutTechSkill(ObjectReal& machine, Ref<Agent> agent);

/// Waits until the level's later set-up phase has begun or, in a streaming world, the object's chunk has loaded.
Routine WaitForSetupMore(Ref<ObjectReal> object);

/// Seeds the shared generator for a draw of this object on this floor, plus `extra` for a later one of several.
void seedForObject(const ObjectReal& object, int extra = 0);

/// The level clamped to 1-15, for price and limit rules.
int clampedLevel(int level);

/// Whether a pawn or loadout machine shows this player its menu, with the part to collect, rather than its stock.
bool offersMachineMenu(const PlayfieldObject& machine, Ref<Agent> agent);

/// The position moved toward the side the object faces ("N" +y, "S" -y, "E" +x, "W" -x).
Vec3 inFrontOf(const ObjectReal& object, float distance);

/// Where someone called up at a machine appears: the first open tile of south, north, east and west beside it, or, when
/// all four are walls, the nearest open tile around it; the machine's own spot when there is none near.
Vec2 arrivalBeside(Vec2 machine);

/// Stands the machine against the wall behind it, facing away from it in one of four ways, with the hit that breaks it.
void standAgainstWall(ObjectReal& machine, int damageThreshold);

/// A single hit of the machine's threshold or more destroys it.
void breakOnHeavyHit(ObjectReal& machine, Ref<PlayfieldObject> damagerObject, int damageAmount);

/// Switches the animator off and puts the picture that "MachineOperate" moves and scales back in its place.
void putBackRealSprite(ObjectReal& object);

/// A screen's two pictures take turns, one every `frameTime` seconds of `countdown`; a broken screen stays on the
/// first. `frame` is the one now shown, 0 or 1.
void flickerScreen(ObjectReal& screen, int firstPicture, int secondPicture, float frameTime, float& countdown,
                   int& frame);

/// Sends out the calls of a machine turned up: noises that draw people to the spot in front of it, one a second for
/// four seconds while it works, then its state indicator goes off.
Routine SpreadAttractNoises(Ref<ObjectReal> machine);

/// A working machine that is broken stops working and its light goes out.
void goDark(ObjectReal& machine);

}  // namespace gorvanth::machines
