// The 32 layers: what lies on each, which of them meet (layers.cpp), and the masks that rays and cameras use.
//
// A node's layer is also what cameras filter by, and split screen gives 1, 2, 8, 9 and 14-17 to single players. So a
// node that physics may put on one of those (the root of a wall, an object or an agent) draws nothing itself.
//
//   thing (tag)                                   collider      body        layer
//   --------------------------------------------  ------------  ----------  ------------------------------------------
//   wall piece ("Wall")                           solid box     none        Wall, HardWall, or Object for glass
//   world object ("ObjectReal")                   solid box     none        Object; Wall when it blocks the view
//     door                                        solid box     none        Wall, with PathBlocking::Never
//     window, bars, whatever throws fly through   solid box     none        ItemsPassObject
//     lying on the floor, or a child collider     trigger box   none        Object
//     one that can move                           either        kinematic   Object at rest, Hazard on the move
//     its sprite ("ObjectRealSprite")             trigger box   kinematic   ObjectHitbox
//     a laser's beam                              trigger box   any         Beam
//     "MovingObjectItemCollider"                  solid box     kinematic   ItemPusher
//     "PathingHelper"                             trigger box   none        PathHelper; a fire's: PathBlocking::Always
//   agent ("Agent")                               solid circle  dynamic     Agent, SmashingAgent or Ghost
//     contact boxes ("AgentSprite")               trigger box   kinematic   AgentHitbox
//     "AgentItemCollider"                         solid box     kinematic   ItemBlocker
//     "DangerDetector"                            trigger       none        DangerDetector
//     both wall destroy detectors                 trigger       kinematic   WallDetector
//     interaction range, aim target, sight probe  trigger       none        Sensor
//     melee boxes ("MeleeHitbox")                 trigger box   none        Hazard
//   item ("Item"), wreckage                       solid circle  dynamic     Item, FlyingItem, Wreckage
//     its image ("ItemImage")                     trigger       none        ItemHitbox
//   bullet and its colliders, explosion, gas      trigger       bullet: kinematic   Projectile
//   fire ("Fire")                                 trigger       none        Hazard; Object on an item
//   hole, water, belt, level edge, event floor    trigger box   none        Terrain
//     a no-walk zone that paths must avoid        solid box     none        NoWalkZone
//   danger zone ("Danger")                        trigger       none        Danger
//   "MouseBox", penalty markers, quest markers    trigger box   none        Marker
//
// Give a child a body of its own where the game switches that body; a child without one goes in and out of the
// simulation with the body above it. Two colliders of one body never meet.
#pragma once

#include "engine/engine.h"

namespace gorvanth {

namespace Layer {

/// Meets nothing.
inline constexpr int Default = 0;
/// A destroyed wall or object: meets nothing and blocks no path.
inline constexpr int Broken = 1;
/// Only queries find it.
inline constexpr int Marker = 3;
inline constexpr int Terrain = 4;
/// A giant's body sprites; also the interface of the shared view. A collider on it acts as an AgentHitbox.
inline constexpr int BodySprite = 5;
inline constexpr int Interface = 5;
inline constexpr int Danger = 6;
/// Only rays find it.
inline constexpr int DangerDetector = 7;
/// Brick and wood walls, closed doors, and objects that block the view.
inline constexpr int Wall = 8;
/// Border and steel walls, which hold ghosts and smashing agents too.
inline constexpr int HardWall = 9;
/// An agent that flies or charges through what its wall detector breaks.
inline constexpr int SmashingAgent = 10;
inline constexpr int WallDetector = 11;
inline constexpr int Sensor = 12;
/// Stops flying items.
inline constexpr int ItemBlocker = 13;
inline constexpr int Wreckage = 16;
inline constexpr int Ghost = 17;
inline constexpr int Item = 18;
inline constexpr int FlyingItem = 19;
/// Agents pass through each other here; they part by the bumps of their hitboxes.
inline constexpr int Agent = 20;
/// Ordinary objects, glass walls, factory items, and the helper of a fire that blocks paths.
inline constexpr int Object = 21;
/// Meets nothing and blocks no path.
inline constexpr int PathHelper = 22;
/// Fire, melee boxes and moving objects.
inline constexpr int Hazard = 23;
/// Shoves items, flying or not.
inline constexpr int ItemPusher = 24;
/// Also the body sprites of everyone but a giant on dry land.
inline constexpr int AgentHitbox = 25;
/// Meets nothing, but blocks paths.
inline constexpr int NoWalkZone = 26;
/// Meets what Hazard does, but stays out of the sight rays.
inline constexpr int Projectile = 27;
inline constexpr int ItemHitbox = 28;
inline constexpr int ObjectHitbox = 29;
/// An object that stops agents, while thrown items fly through it and hit its sprite.
inline constexpr int ItemsPassObject = 30;
/// An ObjectHitbox that items trip too, and that a hand cannot reach through.
inline constexpr int Beam = 31;

/// In split screen, a highlight or bar that only this player (1-4) sees.
constexpr int highlightOf(int player) {
    return Array<int, 4>{1, 2, 8, 9}[player - 1];
}

/// In split screen, the world-space interface and reticles of this player (1-4).
constexpr int interfaceOf(int player) {
    return 13 + player;
}

}  // namespace Layer

namespace Mask {

// Groups
inline constexpr LayerMask Walls = LayerMask::of(Layer::Wall, Layer::HardWall);
/// Every wall and every object at rest.
inline constexpr LayerMask Solids = Walls | LayerMask::of(Layer::Object, Layer::ItemsPassObject);
/// Without ghosts.
inline constexpr LayerMask Agents = LayerMask::of(Layer::Agent, Layer::SmashingAgent);
inline constexpr LayerMask Items = LayerMask::of(Layer::Item, Layer::FlyingItem);
inline constexpr LayerMask AgentHitboxes = LayerMask::of(Layer::AgentHitbox, Layer::BodySprite);
inline constexpr LayerMask ObjectHitboxes = LayerMask::of(Layer::ObjectHitbox, Layer::Beam);
inline constexpr LayerMask Hitboxes = AgentHitboxes | ObjectHitboxes | LayerMask::of(Layer::ItemHitbox);

/// `myLayerMaskEfficient` of everything that has one: any hit blocks the view.
inline constexpr LayerMask Sight = Walls;
/// `myLayerMask` of Movement and of the sight probe: all that can be seen or stand in the way, sorted out by tag.
inline constexpr LayerMask SightTargets =
    Solids | Agents | Items | AgentHitboxes | LayerMask::of(Layer::Ghost, Layer::Hazard, Layer::DangerDetector);
/// `myLayerMaskItemsCanPass`.
inline constexpr LayerMask ItemsCanPass = Walls | LayerMask::of(Layer::ItemsPassObject);
/// `myLayerMaskAllObjects`: the walls, and all that can be interacted with.
inline constexpr LayerMask AllObjects = Solids | Agents | Items | Hitboxes | LayerMask::of(Layer::Ghost, Layer::Hazard);
/// `myLayerMaskAllObjectsAndDoors`.
inline constexpr LayerMask AllObjectsAndDoors = Solids | LayerMask::of(Layer::Beam);
/// `myLayerMaskGlassWall`. An arena's glass is a HardWall during the fight.
inline constexpr LayerMask GlassWall = LayerMask::of(Layer::Object, Layer::HardWall);
/// `myLayerMask` of melee and bullet hitboxes, explosions (`myLayerMaskOther` too) and the wall destroy detector.
inline constexpr LayerMask Cover = Solids;
/// `myLayerMask` of security beams and of the rays that find where a spray stops.
inline constexpr LayerMask BeamStops = Solids | ObjectHitboxes;

// Aiming by touch
/// `_layers_enemy`.
inline constexpr LayerMask AimAgents = LayerMask::of(Layer::ItemBlocker);
/// `_layers_trash`.
inline constexpr LayerMask AimObjects = ObjectHitboxes;
/// `_layers_shoot_able`.
inline constexpr LayerMask AimLineOfFire = AimAgents | AimObjects;
/// `_layers_wall`.
inline constexpr LayerMask AimWalls = Walls;
/// `targetLayers`.
inline constexpr LayerMask AimSnap = Hitboxes;

/// For the path grids.
inline constexpr LayerMask PathObstacles = Solids | LayerMask::of(Layer::NoWalkZone);

}  // namespace Mask

}  // namespace gorvanth
