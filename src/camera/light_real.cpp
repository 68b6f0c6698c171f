// The lights that stay for a whole level: a room's lamp, the glow of a pool, what a thing carries.
#include "camera/light_real.h"

#include <utility>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "level/chunk.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

/// Half the width of a light at scale 1, in world units; the spawner scales it to the room.
constexpr float kBaseRadius = 0.5F;

/// Both templates are alike; the second serves the light objects and is told apart by its name.
void buildLightReal(Ref<Node> root) {
    root->setLayer(Layer::Default);
    // The root's own light is switched off here; the one that StartLight colours and LightRefresh
    // switches sits on the child, which onCreate finds by its name.
    root->add<Light>()->setEnabled(false);
    const Ref<Node> glow = root->addChild("FancyLight");
    const Ref<Light> light = glow->add<Light>();
    light->radius = kBaseRadius;
    light->color = Color::bytes(255, 244, 214, 150);
    root->add<LightReal>();
}

const Template kLightReal("LightReal", buildLightReal);
const Template kLightReal2("LightReal2", buildLightReal);

// Medium lighting indoors has its own steps: size 1 gives 4 and size 2 gives 7, or 6 and 9 in a
// greenhouse, and other sizes are multiplied by 3 or 4. Everywhere else the factor is 6, so size 2
// gives 12.
float sizeScale(const LightReal& light) {
    const int size = light.lightSize;
    const bool indoors = gc->tileInfo->IsIndoors(light.tr->position().xy());
    if (gc->lightingType == "Med" && indoors) {
        const bool greenhouse = light.startingChunkReal && light.startingChunkReal->description == "Greenhouse";
        if (size == 2) {
            return greenhouse ? 9.0F : 7.0F;
        }
        if (size == 1) {
            return greenhouse ? 6.0F : 4.0F;
        }
        return static_cast<float>((greenhouse ? 4 : 3) * size);
    }
    return static_cast<float>(6 * size);
}

void chooseScale(LightReal& light) {
    const bool medium = gc->lightingType == "Med";
    // One of the two medium sizes being set is enough to override lightSize.
    if (medium && (light.lightSizeMedX != 0 || light.lightSizeMedY != 0)) {
        light.tr->setLocalScale({static_cast<float>(light.lightSizeMedX), static_cast<float>(light.lightSizeMedY), 1});
        return;
    }
    const bool indoorsMedium = medium && gc->tileInfo->IsIndoors(light.tr->position().xy());
    // Without a size the node keeps the scale it already has.
    if (!indoorsMedium && light.lightSize == -1) {
        return;
    }
    // A size of -1 gets here only under medium lighting indoors. Outside a greenhouse it gives -3,
    // which correctSign turns to 3 when no parent is mirrored.
    const float scale = sizeScale(light);
    light.tr->setLocalScale({scale, scale, 1});
}

/// A light under a mirrored parent must not come out inside out.
void correctSign(LightReal& light) {
    // The world scale carries the parent's sign. With a parent at -1 and a local x of 7 the world
    // x is -7, so the local x becomes -7 and the world x comes out as 7.
    const Vec3 world = light.tr->worldScale();
    Vec3 local = light.tr->localScale();
    if (world.x < 0) {
        local.x = -local.x;
    }
    if (world.y < 0) {
        local.y = -local.y;
    }
    light.tr->setLocalScale(local);
}

}  // namespace

void LightReal::onCreate() {
    go = node();
    tr = node();
    myLight = get<Light>();
    myMeshRenderer = get<SpriteRenderer>();
    playerAgent = gc->playerAgent;
    playerAgent2 = gc->playerAgent2;
    playerAgent3 = gc->playerAgent3;
    playerAgent4 = gc->playerAgent4;
    lightRealID = gc->lightRealCount++;
    if (const Ref<Node> glow = node()->find("FancyLight")) {
        fancyLightGo = glow;
        fancyLight = glow->get<Light>();
    }
    lightReal2Color = Color::black();
    lightSize = -1;
    isLightReal2 = node()->name.find("LightReal2") != std::string::npos;
}

// In a streaming world the light waits for a direct call to StartLight.
void LightReal::onStart() {
    if (!gc->streamingWorld) {
        StartLight();
    }
}

void LightReal::onDestroy() {
    if (gc) {
        gc->lightRealsList.remove(this);
    }
    listed = false;
}

// Leaves `listed` as it is, since the light may still be in gc->lightRealsList and StartLight must
// not add it twice.
void LightReal::RevertAllVars() {
    startingChunk = 0;
    startingChunkReal = {};
    lightReal2Color = Color::black();
    lightSize = -1;
    lightSizeMedX = 0;
    lightSizeMedY = 0;
    curPosition = {};
    curPosX = 0;
    curPosY = 0;
    agentLight = false;
}

void LightReal::StartLight() {
    if (lightReal2Color != Color::black() && fancyLight) {
        fancyLight->color = lightReal2Color;
    }
    chooseScale(*this);
    // The exchange marks the light and hands back the old value, so a second StartLight adds
    // nothing; an agent's light fails the first test and stays unmarked.
    if (!agentLight && !std::exchange(listed, true)) {
        gc->lightRealsList.add(this);
    }
    // Must follow chooseScale, which writes its scale without regard to the parent.
    correctSign(*this);
    if (gc->streamingWorld && fancyLight) {
        start(LightRefresh());
    }
}

Routine LightReal::LightUpWhenClose() {
    constexpr float kNear = 15;
    while (playerAgent) {
        if (myMeshRenderer) {
            myMeshRenderer->setEnabled((playerAgent->tr->position().xy() - tr->position().xy()).length() <= kNear);
        }
        co_await seconds(0.2F);
    }
}

Routine LightReal::LightRefresh() {
    fancyLight->setEnabled(false);
    co_await nextFrame();
    fancyLight->setEnabled(true);
}

}  // namespace gorvanth
