// Where the pieces of a figure sit, for the template, the clips and the code that dresses them.
// Heights are world units from the middle of the body; a smaller depth is nearer the camera.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace gorvanth::BodyLayout {

inline constexpr float kPixel = 0.04F;

inline constexpr float kHeadY = 0.28F;
inline constexpr float kTorsoY = -0.08F;
inline constexpr float kHandX = 0.24F;
inline constexpr float kHandY = -0.08F;
inline constexpr float kLegX = 0.08F;
inline constexpr float kLegY = -0.28F;
inline constexpr float kShadowY = -0.32F;

/// Above the middle of the head.
inline constexpr float kHeadPieceY = 0.16F;
inline constexpr float kTallHeadPieceY = 0.28F;

// The angles of a figure that lies down
inline constexpr float kOnBack = 90;
inline constexpr float kOnFace = 270;

// The height of the water mask, below the sprite container
inline constexpr float kWaterMaskY = -0.82F;
inline constexpr float kGiantWaterMaskY = -1.44F;

// Depths from the torso. One pixel to the north is 0.00004 deeper, so a figure must stay thin.
inline constexpr float kShadowDepth = 0.0001F;
inline constexpr float kLegDepth = 0.00002F;
inline constexpr float kBackHandDepth = 0.00001F;
inline constexpr float kHeadDepth = -0.00001F;
/// A held item lies 0.00005 behind its hand, and must still clear the hat.
inline constexpr float kFrontHandDepth = -0.000075F;

// Depths of a head piece from the hair
inline constexpr float kOverHairDepth = -0.000002F;
inline constexpr float kUnderHairDepth = 0.000001F;

/// The order of every list of sprite names.
inline constexpr Array<const char*, 8> kFacings{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

/// -1 for anything else.
constexpr int facingIndex(std::string_view facing) {
    for (int index = 0; index < kFacings.size(); ++index) {
        if (facing == kFacings[index]) {
            return index;
        }
    }
    return -1;
}

/// The walk cycles count their facings from 0 for east, clockwise.
inline constexpr Array<const char*, 8> kWalkFacings{"E", "SE", "S", "SW", "W", "NW", "N", "NE"};

}  // namespace gorvanth::BodyLayout
