#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// How one kind of world object is placed. A shift amount of 0 stands for the default.
struct ObjectVar {
    bool fourDirection = false;
    bool shiftTowardWalls = false;
    bool shiftTowardWallsExclusive = false;
    bool faceAwayFromWalls = false;
    float shiftAmountN = 0.0f;
    float shiftAmountS = 0.0f;
    float shiftAmountEW = 0.0f;
    bool onFloor = false;
    bool onShadowLayer = false;
    int initialSpawns = 0;  // made ahead of play in a streaming world
    bool simpleObject = false;
    bool moveUpSlightly = false;
    std::string originalName;  // the base kind of a lettered variant
    bool beneathPlayer = false;
};

/// The placement table of the world-object kinds.
class ObjectVars : public Component {
public:
    Map<std::string, ObjectVar> objectVarDic;

    void onCreate() override;

    /// "BCD" for a kind that also has the templates "...B", "...C" and "...D".
    static std::string variantLetters(std::string_view kind);
    /// Whether the kind is drawn from the side when it faces east or west.
    static bool hasSideView(std::string_view kind);

    /// The offset to add to an object's position in a streaming world.
    Vec2 SetInitialPos(Vec2 originalPosReal, Vec2 originalPos, std::string_view objectName, std::string_view dir,
                       int chunkDirX, int chunkDirY, int chunkRotate);
    bool WallColliderExist(float newPosX, float newPosY);
    bool ColliderExistPos(float newPosX, float newPosY, std::string_view colliderType);
};

}  // namespace gorvanth
