// The small picture of a chunk's walls: in the load window's details for the chunk under the pointer, and in level
// mode beside the chunk panel for the chunk about to be placed, turned and mirrored as that panel says.
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_ui.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"

namespace gorvanth {
namespace {

/// Where a shape's chunk space lies: half its extent, its cells, their offset, and the picture's side.
struct PreviewShape {
    Vec2 halfExtent;
    Vec2 cells;
    Vec2 offset;
    int side;
};

PreviewShape previewShapeOf(int shape) {
    if (shape == 5) {
        return {.halfExtent = {480, 960}, .cells = {15, 30}, .offset = {0, 1}, .side = 32};
    }
    if (shape == 6) {
        return {.halfExtent = {960, 960}, .cells = {30, 30}, .offset = {1, 1}, .side = 32};
    }
    return {.halfExtent = {480, 480}, .cells = {15, 15}, .side = 16};
}

struct Orientation {
    int rotation = 0;
    bool mirrorX = false;
    bool mirrorY = false;
};

/// The wall's cells in the picture, stored back into the record as scratch.
void turnAndMirror(SpawnerBasic& wall, int shape, const Orientation& turn) {
    const int lastX = shape == 6 ? 31 : 15;
    const int lastY = shape == 5 || shape == 6 ? 31 : 15;
    if (turn.mirrorX) {
        wall.leftPos = lastX - wall.leftPos;
        wall.rightPos = lastX - wall.rightPos;
    }
    if (turn.mirrorY) {
        wall.topPos = lastY - wall.topPos;
        wall.bottomPos = lastY - wall.bottomPos;
    }
    if (turn.rotation == 1) {
        const int pivot = shape == 5 ? 23 : shape == 6 ? 31 : 15;
        const int left = wall.leftPos;
        const int right = wall.rightPos;
        wall.leftPos = pivot - wall.topPos;
        wall.topPos = left;
        wall.rightPos = pivot - wall.bottomPos;
        wall.bottomPos = right;
    }
    if (wall.leftPos > wall.rightPos) {
        std::swap(wall.leftPos, wall.rightPos);
    }
    if (wall.topPos > wall.bottomPos) {
        std::swap(wall.topPos, wall.bottomPos);
    }
    if (turn.rotation == 1 && shape == 5) {
        // A turned 1 x 2 chunk lies across the middle of the square picture.
        wall.topPos += 8;
        wall.bottomPos += 8;
    }
}

void placeWall(SpawnerBasic& wall, const PreviewShape& space) {
    wall.simplePosX = space.offset.x + (wall.myPosX + space.halfExtent.x) / (2 * space.halfExtent.x) * space.cells.x;
    wall.simplePosY = space.offset.y + (wall.myPosY + space.halfExtent.y) / (2 * space.halfExtent.y) * space.cells.y;
    wall.leftPos = toInt(wall.simplePosX - wall.myScaleX / 2 + 0.5F);
    wall.rightPos = toInt(wall.simplePosX + wall.myScaleX / 2 - 0.5F);
    wall.topPos = toInt(wall.simplePosY - wall.myScaleY / 2 + 0.5F);
    wall.bottomPos = toInt(wall.simplePosY + wall.myScaleY / 2 - 0.5F);
}

/// Row 0 is the picture's bottom row; what lies outside it is left out.
void paintWall(Texture& picture, const SpawnerBasic& wall, int shift) {
    const int side = picture.width();
    for (int x = std::max(wall.leftPos + shift, 0); x <= std::min(wall.rightPos + shift, side - 1); ++x) {
        for (int y = std::max(wall.topPos, 0); y <= std::min(wall.bottomPos, side - 1); ++y) {
            picture.setPixel(x, side - 1 - y, toRgba(Color::black()));
        }
    }
}

}  // namespace

void LevelEditor::FillChunkPreviewWindow(Shared<ChunkData> myChunkData, bool editorPreview) {
    const Ref<Node> target = editorPreview ? chunkPreviewImageEditor : chunkPreviewImage;
    if (!myChunkData) {
        setShown(target, false);
        return;
    }
    if (editorPreview) {
        setShown(chunkPreviewImageEditor, true);
    }
    const PreviewShape space = previewShapeOf(myChunkData->shape);
    const auto picture = std::make_shared<Texture>(space.side, space.side, engine::TextureFilter::Nearest);
    picture->fill(toRgba(Color::gray()));
    const Orientation turn{.rotation = checkboxNumber(rotationChunk),
                           .mirrorX = checkboxNumber(directionXChunk) == 1,
                           .mirrorY = checkboxNumber(directionYChunk) == 1};
    for (const Shared<SpawnerBasic>& wall : myChunkData->spawnerList) {
        if (wall->spawnerType != "Wall") {
            continue;
        }
        placeWall(*wall, space);
        if (editorPreview) {
            turnAndMirror(*wall, myChunkData->shape, turn);
        }
        paintWall(*picture, *wall, myChunkData->shape == 5 ? 8 : 0);
    }
    if (const Ref<Image> image = componentOf<Image>(findBelow(target, "ChunkPreviewImageMap"))) {
        image->texture = picture;
    }
}

}  // namespace gorvanth
