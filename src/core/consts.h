/*
 * Gathers the compile-time numbers that tune scale, camera, AI, combat, drawing order,
 * path-finding and inventory. Every constant is inline constexpr, so all including files share one
 * definition and can use it where the language wants a constant, such as an array size. Inside
 * Consts each value is a literal of its own: equal values are not linked, and changing one leaves
 * its twins as they were. After Consts come aliases, shared counts and reserved values that mark a
 * special case.
 */
#pragma once

namespace gorvanth {

/// The numbers that the whole game agrees on. Distances are in world units, angles in degrees, times in seconds.
namespace Consts {

// Scale, camera and activity
inline constexpr float tileSize = 0.64f;
// Half of tileSize, written out rather than computed, so the two must change together.
inline constexpr float halfTileSize = 0.32f;
inline constexpr float defaultZoom = 0.9f;
inline constexpr float splitScreenZoom = 0.8f;
inline constexpr float splitScreenFourPlayerZoom = 0.6f;
inline constexpr float cameraSpeedFast = 0.3f;
inline constexpr float cameraSpeedNormal = 0.1f;
inline constexpr float cameraSpeedSlow = 0.025f;
inline constexpr float cameraRotationAmount = 45.0f;
// 13.44 is 21 tiles of 0.64.
inline constexpr float inactiveDistance = 13.44f;
inline constexpr float inactiveDistanceAgents = 16.0f;
inline constexpr float inactiveDistanceChunks = 16.0f;
inline constexpr float inactiveDistanceSendIntervals = 16.0f;
inline constexpr float inactiveDistanceClients = 16.0f;
inline constexpr float inactiveDistanceObjects = 18.0f;
inline constexpr float objectInfoDistanceCoopFull = 30.0f;
inline constexpr float bulletDisappearDistance = 13.0f;

// AI distances, sight and hearing
inline constexpr float interestDistance = 10.24f;
// 16 tiles of 0.64 make 10.24; interestDistance and canTeleportDistance carry the same literal.
inline constexpr float partyBenefitDistance = 10.24f;
inline constexpr float wanderDistance = 5.4f;
inline constexpr float canTeleportDistance = 10.24f;
inline constexpr float fleeDistance = 21.6f;
inline constexpr float leashGuardDistance = 20.0f;
inline constexpr float leashFollowDistance = 8.0f;
inline constexpr float dangerMinorRange = 12.0f;
inline constexpr float zombieNoticeDistance = 6.72f;
inline constexpr float hackDistance = 15.0f;
// Also 21 tiles, the same figure as inactiveDistance, though neither follows the other.
inline constexpr float lineOfSightRange = 13.44f;
inline constexpr float lineOfSightCone = 96.0f;
inline constexpr float cameraSightRange = 9.0f;
inline constexpr float cameraSightCone = 50.0f;
inline constexpr float securityBotSightRange = 5.4f;
inline constexpr float securityBotSightCone = 50.0f;
inline constexpr float aimAssistCone = 45.0f;
// The horizontal and vertical limits differ, so the area is wider than it is high.
inline constexpr float inVisionDistX = 12.0f;
inline constexpr float inVisionDistY = 7.5f;
// The hearing distances climb from 2 tiles (1.28) and 3 tiles (1.92) to 37.5 tiles (24).
// hearingRange, at 100, lies above them all.
inline constexpr float hearingDistanceSoft = 1.28f;
inline constexpr float hearingDistanceSoftish = 1.92f;
inline constexpr float hearingDistanceSoftMed = 4.7f;
inline constexpr float hearingDistanceMed = 7.4f;
inline constexpr float hearingDistanceLoud = 10.8f;
inline constexpr float hearingDistanceLoudest = 24.0f;
inline constexpr float hearingRange = 100.0f;

// Attacks, AI pace, timers and relationships
inline constexpr int gamepadAttackDirectionThreshold = 60;
inline constexpr float hardAttackTime = 0.75f;
inline constexpr float hardAttackThreshold = 0.35f;
inline constexpr float defaultAISpeed = 0.1f;
// The slow pace has the larger number, the opposite of a rate.
inline constexpr float slowAISpeed = 0.4f;
inline constexpr int dangerPrisonTime = 15;
inline constexpr int dangerHauntingTime = 10;
inline constexpr int dangerMinorTime = 7;
inline constexpr int dangerReallyMinorTime = 3;
inline constexpr int annoyedCountdown = 10;
inline constexpr int interestValueMax = 50;
inline constexpr int defaultHate = 5;
inline constexpr int extraHate = 15;
inline constexpr int lotsOfHate = 25;
// A hundred times defaultHate, where lotsOfHate is only five times it.
inline constexpr int ridiculousHate = 500;
inline constexpr int talkTextTime = 3;
inline constexpr int talkTextTimeLong = 5;
// At sixty frames a second this lasts four and a half frames; flashLengthObject lasts three.
inline constexpr float flashLengthAgent = 0.075f;
inline constexpr float flashLengthObject = 0.05f;

// Stats, breaking and damage
inline constexpr int strengthMaxDefault = 20;
inline constexpr int speedMaxDefault = 1750;
inline constexpr int healthMaxDefault = 100;
inline constexpr int wallBreakSpeedWeak = 17;
inline constexpr int wallBreakSpeedNormal = 22;
inline constexpr int objectBreakSpeed = 17;
inline constexpr int holeFallSpeed = 8;
inline constexpr int numWallsCanBeBroken = 5;
inline constexpr int damageAmtSmall = 5;
inline constexpr int damageAmtSmallMed = 10;
inline constexpr int damageAmtMed = 15;
inline constexpr int damageAmtLarge = 30;
inline constexpr int damageAmtLarger = 50;

// Drawing depths; more negative is nearer the camera
inline constexpr float zWorldSpaceButtons = 0.0f;
// The nearest of these depths; zWorldSpaceButtons, at 0, is the farthest.
inline constexpr float zTalkText = -8.0f;
inline constexpr float zStatusText = -7.0f;
inline constexpr float zQuestMarker = -6.0f;
inline constexpr float zOverlayTiles = -5.0f;
inline constexpr float zObjects = -2.0f;
inline constexpr float zLightReal = -0.5f;
inline constexpr float zShadowTiles = -0.4f;
inline constexpr float zWallTopTiles = -0.2f;
// Equal to zWallTopTiles, so depth alone does not order walls and their tops.
inline constexpr float zWallTiles = -0.2f;
// The floor layers are only thousandths apart. From the nearest they run liquid, 4, 3, the plain
// floor and then 2, so layer 2 lies beneath the plain floor despite its number.
inline constexpr float zFloorTilesLiquid = -0.007f;
inline constexpr float zFloorTiles4 = -0.005f;
inline constexpr float zFloorTiles3 = -0.003f;
inline constexpr float zFloorTiles = -0.002f;
inline constexpr float zFloorTiles2 = -0.001f;

// Path-finding penalties
inline constexpr int penaltyDangerMajor = 100000;
inline constexpr int penaltyDangerMedium = 2000;
inline constexpr int penaltyDangerMinor = 50;
// Zero adds nothing to the cost of a path.
inline constexpr int penaltyPrivateProperty = 0;

// First sprite index of each wall material and theme; "Top" is for the wall-top sheet
inline constexpr int offsetNormal = 0;
// Theme variants are no fixed step from their material's first index, so each needs its own
// constant. From offsetNormalOutdoor at 148 up to offsetBorderFinalFloor at 300, the starts on
// this sheet lie 8 apart.
inline constexpr int offsetNormalIndustrial = 116;
inline constexpr int offsetNormalOutdoor = 148;
inline constexpr int offsetNormalDowntown = 156;
inline constexpr int offsetNormalWealthy = 164;
inline constexpr int offsetNormalFinalFloor = 292;
// The wall-top sheet has its own numbering from 0, so a wall offset must not be used on it: wood
// starts at 36 among the walls but at 70 among the tops.
inline constexpr int offsetNormalTop = 0;
inline constexpr int offsetNormalTopIndustrial = 259;
inline constexpr int offsetNormalTopOutdoor = 329;
inline constexpr int offsetNormalTopDowntown = 399;
inline constexpr int offsetNormalTopWealthy = 469;
inline constexpr int offsetNormalTopFinalFloor = 1603;
inline constexpr int offsetWood = 36;
inline constexpr int offsetWoodIndustrial = 130;
inline constexpr int offsetWoodOutdoor = 172;
inline constexpr int offsetWoodDowntown = 180;
inline constexpr int offsetWoodWealthy = 188;
inline constexpr int offsetWoodFinalFloor = 276;
inline constexpr int offsetWoodTop = 70;
inline constexpr int offsetWoodTopIndustrial = 539;
inline constexpr int offsetWoodTopOutdoor = 609;
inline constexpr int offsetWoodTopDowntown = 679;
inline constexpr int offsetWoodTopWealthy = 749;
inline constexpr int offsetWoodTopFinalFloor = 1484;
inline constexpr int offsetBorder = 72;
inline constexpr int offsetBorderIndustrial = 244;
inline constexpr int offsetBorderOutdoor = 220;
inline constexpr int offsetBorderDowntown = 228;
inline constexpr int offsetBorderWealthy = 236;
inline constexpr int offsetBorderFinalFloor = 300;
inline constexpr int offsetBorderTop = 140;
inline constexpr int offsetBorderTopIndustrial = 1015;
inline constexpr int offsetBorderTopOutdoor = 1085;
inline constexpr int offsetBorderTopDowntown = 1155;
inline constexpr int offsetBorderTopWealthy = 1225;
inline constexpr int offsetBorderTopFinalFloor = 1673;
inline constexpr int offsetSteel = 108;
inline constexpr int offsetSteelIndustrial = 138;
inline constexpr int offsetSteelOutdoor = 196;
inline constexpr int offsetSteelDowntown = 204;
inline constexpr int offsetSteelWealthy = 212;
inline constexpr int offsetSteelFinalFloor = 284;
// Steel tops take 49 indices from one start to the next (210 to 259, 819 to 868), where normal and
// wood tops take 70 (0 to 70, 539 to 609). Code that steps through a range must allow for the
// difference.
inline constexpr int offsetSteelTop = 210;
inline constexpr int offsetSteelTopIndustrial = 819;
inline constexpr int offsetSteelTopOutdoor = 868;
inline constexpr int offsetSteelTopDowntown = 917;
inline constexpr int offsetSteelTopWealthy = 966;
inline constexpr int offsetSteelTopFinalFloor = 1554;
// Hedge, cave and glass have one start on each sheet and no theme variants.
inline constexpr int offsetHedge = 260;
inline constexpr int offsetHedgeTop = 1365;
inline constexpr int offsetCave = 252;
inline constexpr int offsetCaveTop = 1295;
inline constexpr int offsetGlass = 268;
inline constexpr int offsetGlassTop = 1435;

// Limits and inventory
inline constexpr int agentIDLimit = 150;
inline constexpr int nuggetLimit = 9999999;
// The 20 inventory slots and 5 toolbar slots together, and also playerSlotRows times
// playerSlotCols. Changing one of these calls for changing the others.
inline constexpr int playerInvSlotsTotal = 25;
inline constexpr int playerInvSlots = 20;
inline constexpr int toolbarSlots = 5;
inline constexpr int playerSlotRows = 5;
inline constexpr int playerSlotCols = 5;

}  // namespace Consts

// Follows Consts::tileSize, so the size is edited there.
inline constexpr float kTileSize = Consts::tileSize;
inline constexpr float kHalfTileSize = Consts::halfTileSize;
// At 0.64 units a tile, 16 tiles span 10.24 units.
inline constexpr int kTilesPerChunk = 16;
inline constexpr int kMaxPlayers = 4;
/// Entries of an array indexed by player number. A network player's number is its colour + 1, and a full room of
/// eight guests beside its server's own player reaches colour 9.
inline constexpr int kPlayerNumbers = 11;

/// A duration, in whole seconds, that never runs out.
inline constexpr int kNoTimeLimit = 9999;

/// No slow motion is running, or no freeze frame.
inline constexpr float kNoTimeScale = -1.0f;
// GameController::freezeFrame starts at this value; otherwise it holds the sixtieths of a second
// left.
inline constexpr float kNoFreezeFrame = -1.0f;

/// What FindDamage returns for a hit that was added to the end-of-frame total. The caller applies nothing.
inline constexpr int kDeferredDamage = 9999;

// Button prices that are paid with one item instead of money
inline constexpr int kPriceHiringVoucher = 6666;
// These numbers are reserved: a price in money must not equal one, or it could not be told from a
// payment in items.
inline constexpr int kPricePopcorn = 6667;
inline constexpr int kPriceBanana = 6789;

}  // namespace gorvanth
