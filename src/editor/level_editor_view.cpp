// The view over the canvas: the game's camera follows the hidden player agent, which the editor moves, and zooms by
// the camera's `zoomLevel`, larger being closer.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "editor/level_editor.h"

namespace gorvanth {
namespace {

constexpr float kZoomStep = 0.1F;
constexpr float kClosest = 1;
constexpr float kFarthestLevel = 0.1F;
constexpr float kFarthestChunk = 0.4F;

struct StartView {
    int shape;
    Vec2 anchor;
    float zoom;
};

constexpr StartView kStartViews[] = {
    {0, {9.08F, 5.02F}, 0.8F},
    {5, {11.12F, 10.06F}, 0.4F},
    {6, {20.12F, 10.06F}, 0.4F},
};

constexpr StartView kLevelView{0, {86.26F, 54.44F}, 0.1F};

Ref<Node> anchor() {
    return gc->playerAgent ? gc->playerAgent->node() : Ref<Node>();
}

void placeView(Vec2 place, float zoom) {
    if (const Ref<Node> node = anchor()) {
        const Vec3 old = node->position();
        node->setPosition({place.x, place.y, old.z});
    }
    gc->cameraScript->zoomLevel = zoom;
}

/// One step is longer the farther out the view is.
float scrollStep() {
    return 0.1F * (2 + 6 * (1 - gc->cameraScript->zoomLevel));
}

void moveAnchor(Vec2 direction) {
    if (const Ref<Node> node = anchor()) {
        const Vec3 old = node->position();
        const float step = scrollStep();
        node->setPosition({old.x + direction.x * step, old.y + direction.y * step, old.z});
    }
}

}  // namespace

void LevelEditor::SetInitialCameraPos() {
    for (const StartView& view : kStartViews) {
        if (view.shape == chunkShape) {
            placeView(view.anchor, view.zoom);
        }
    }
}

void LevelEditor::PositionCamera() {
    if (levelMode) {
        placeView(kLevelView.anchor, kLevelView.zoom);
    } else {
        SetInitialCameraPos();
    }
}

// The limits are tested before the step, so the view may end one step beyond them.
void LevelEditor::ScrollN() {
    const float limit = levelMode ? 100 : chunkShape == 5 || chunkShape == 6 ? 20 : 10;
    if (anchor() && anchor()->position().y < limit) {
        moveAnchor({0, 1});
    }
}

void LevelEditor::ScrollS() {
    if (anchor() && anchor()->position().y > 0) {
        moveAnchor({0, -1});
    }
}

void LevelEditor::ScrollE() {
    const float limit = levelMode ? 115 : chunkShape == 6 ? 25 : 15;
    if (anchor() && anchor()->position().x < limit) {
        moveAnchor({1, 0});
    }
}

void LevelEditor::ScrollW() {
    if (anchor() && anchor()->position().x > 0) {
        moveAnchor({-1, 0});
    }
}

void LevelEditor::ZoomIn() {
    float& zoom = gc->cameraScript->zoomLevel;
    zoom = std::min(zoom + kZoomStep, kClosest);
}

void LevelEditor::ZoomOut() {
    float& zoom = gc->cameraScript->zoomLevel;
    zoom -= kZoomStep;
    const float farthest = levelMode ? kFarthestLevel : kFarthestChunk;
    if (zoom < farthest) {
        zoom = farthest;
    }
}

}  // namespace gorvanth
