#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/render/light.h"

namespace gorvanth {

/// A light that stays for the whole level: a room's, an object's or an agent's.
class LightReal : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Node> fancyLightGo;
    Ref<Agent> playerAgent;
    Ref<Agent> playerAgent2;
    Ref<Agent> playerAgent3;
    Ref<Agent> playerAgent4;
    Ref<Light> myLight;
    Ref<SpriteRenderer> myMeshRenderer;
    Ref<Light> fancyLight;
    /// The other shape that the template offers; the farm's lights take it.
    engine::LightShape pointLightSpecial = engine::LightShape::Square;
    int lightRealID = 0;
    int startingChunk = 0;
    Ref<Chunk> startingChunkReal;
    Vec2 curPosition;
    float curPosX = 0.0f;
    float curPosY = 0.0f;

    // Look
    Color lightReal2Color = Color::black();  // black keeps the template's colour
    Color originalColor;
    int lightRange = 0;
    int lightSize = -1;
    int lightSizeMedX = 0;
    int lightSizeMedY = 0;  // scale under medium lighting; 0 is not set
    bool agentLight = false;
    bool isLightReal2 = false;
    /// Whether `gc->lightRealsList` holds this light, so that adding it once takes no search of a long list.
    bool listed = false;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void RevertAllVars();
    void StartLight();
    Routine LightRefresh();
    /// Shows the light's own picture only while player 1 is within 15 units.
    Routine LightUpWhenClose();
};

}  // namespace gorvanth
