// What the traps on walls and floors share: facings, depths, repeatable draws, the zone they hold agents in, and the
// rule by which the owner of an agent decides its hits.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::hazards {

inline constexpr float kTile = 0.64f;
/// The path penalty of a zone that agents must keep out of.
inline constexpr int kZonePenalty = 100000;
/// The extent across a hazard's line that its danger zone covers.
inline constexpr float kZoneWidth = 3.0f;

/// One tile's step in a facing: "N" is +y, "E" is +x; anything else stands still.
Vec2 stepOf(std::string_view direction);
std::string opposite(std::string_view direction);
/// The angle about the view axis that turns an upright object to face that way.
float facingAngle(std::string_view direction);
bool alongY(std::string_view direction);

/// Lower things draw in front.
float depthAt(float y);
void moveWithDepth(Ref<Node> node, Vec2 position);
/// Sets the picture of a wall trap that turns with its facing upright again, `offset` lower on the screen when it
/// faces south and as far in front when it faces north. The place is measured on the screen from the trap itself, not
/// in the trap's turned frame, where lower would be higher for a trap that faces south.
void placeUprightPicture(ObjectReal& trap, float offset);

/// Each peer decides hits on its own player, the server on everyone else's agents.
bool decidesHitsOn(Ref<Agent> agent);
/// Agents that pass through harm untouched.
bool passesThroughHazards(Ref<Agent> agent);

/// The agents whose contact boxes stand in the zone.
List<Ref<Agent>> agentsInZone(Ref<Danger> danger);
/// Whether an agent that stands more than `margin` off the line through `linePoint` is about to walk across it.
bool aboutToCross(ObjectReal& hazard, Ref<Agent> agent, Vec2 linePoint, float margin);

/// The zone along a line of fire from `from` to `to`, as the wall traps lay it: 3 across, and a little short of the
/// far end.
void shapeFireLine(Ref<Danger> danger, std::string_view direction, Vec2 from, Vec2 to);
/// Centres the box of the helper on the segment and stretches it along the facing.
void shapePathingBox(Ref<PlayfieldObject> helper, std::string_view direction, Vec2 from, Vec2 to, float width);

/// What the wall traps that shoot along a line have in common at placement: set against a wall in one of four
/// facings and pushed toward it by those amounts, out of reach of hands, fireproof, of no interest, and a danger no one
/// flees.
void mountJetTrapOnWall(ObjectReal& trap, float shiftEW, float shiftN);

/// Which of a hazard's helpers its pooling steps reach. Most leave the path helper alone in the streaming world, where
/// it sleeps.
struct HelperReach {
    bool danger = true;
    bool pathingWhenStreaming = false;
};
/// Finds the hazard's "DangerHelper" and "PathingHelper" children; with `pathingSleepsWhenStreaming` the path helper is
/// switched off in the streaming world.
void findHelpers(ObjectReal& hazard, bool pathingSleepsWhenStreaming);
/// The helpers' own steps for a hazard handed out by its pool again.
void recycleHelpers(ObjectReal& hazard, HelperReach reach = {});
/// The helpers' own steps for a hazard going back to its pool.
void revertHelpers(ObjectReal& hazard, HelperReach reach = {});

/// The zone of `dangerType` on the hazard's danger helper: a new one, or the one the helper already holds, as a hazard
/// that is switched on again finds it. Empty without a helper.
Ref<Danger> zoneOnHelper(Ref<PlayfieldObject> helper, std::string dangerType);
/// The zone the hazard's danger helper holds; empty without either.
Ref<Danger> helperZone(const ObjectReal& hazard);
/// Weighs the path region of the helper's zone so heavily that agents keep out, and has it applied again once the
/// level has loaded. Nothing without a zone.
void weighZoneAfterLoad(ObjectReal& hazard);
/// A zone that stays where it is: nobody flees it, its path region is cleared and untagged, and the tiles under it have
/// their penalties laid anew.
void settleStandingZone(Ref<Danger> zone);
/// Gives the helper's path region that tag and applies it, for the agents whose tag sets steer them round it.
void tagRegion(Ref<PlayfieldObject> helper, int tag);

/// Switches a hazard the other way: off when it works, on when it does not.
void toggleFunctional(ObjectReal& hazard);
/// The object's own step for being mended, then the hazard marked working; `switchOn` runs only when it was not.
void makeFunctionalThen(ObjectReal& hazard, const std::function<void()>& switchOn);
/// The object's own step for being broken, then the hazard marked broken; `switchOff` runs only when it was working.
void makeNonFunctionalThen(ObjectReal& hazard, Ref<PlayfieldObject> damagerObject,
                           const std::function<void()>& switchOff);

/// Has every agent that walks by the path search plan its way again, once a hazard's zone has moved or changed.
void rePathWalkers();
/// Whether the hazard holds an agent back before it walks across the line through `linePoint`: never one that does
/// not stop for danger, nor a ghost.
bool holdsBackAtLine(ObjectReal& hazard, Ref<Agent> agent, Vec2 linePoint, float margin);

// Wall traps that slide along their wall once set off

/// The way along the wall for a facing: a quarter turn, "E" for "N", "W" for "S", "N" for "E", "S" for "W"; `otherwise`
/// for any other facing.
std::string slideWayFor(std::string_view facing, std::string_view otherwise);
/// Takes the trap out of reach of hands and puts it on the hazard layer as a trigger, with no broken picture.
void becomeSlider(ObjectReal& trap);
/// Fits the trap's collider to its way: short going north, a tile tall going south, a tile wide going east or west.
void fitSlideCollider(ObjectReal& trap, std::string_view way);
/// Whether a sliding trap turns back at what it touched: a wall or a limit (no object), or a real world object that
/// stands up; agents and anything else pass.
bool turnsBackAt(Ref<PlayfieldObject> collidingObject);

/// The host of an online game, or a game played alone: the peer that decides what hazards do.
bool decidesHere();

/// An explosion of the object's, once, on the host, as the object's destruction leaves it.
void explodeOnce(ObjectReal& object, std::string type, Ref<PlayfieldObject> damager, bool mustSpawnOnClients);

}  // namespace gorvanth::hazards
