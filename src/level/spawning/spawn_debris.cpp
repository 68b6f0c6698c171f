// Rubble, remains and stains: pictures on the floor that nothing can touch.
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"

namespace gorvanth {

using namespace spawning;

namespace {

// Scatters sprites on the floor for broken walls, objects and bodies. The pile methods choose a
// sprite stem and a piece count, and layPile wanders from the given position, spawning one
// numbered piece per step and, for bodies, a stain under each. The single-piece methods take the
// sprite from its prefab and add its node to a list on the game controller.
constexpr int kPiecesOfObject = 5;
constexpr int kPiecesOfBody = 5;
constexpr int kPiecesOfWall = 3;

void addFloorPicture(Ref<Node> root, std::string_view collection, int order) {
    const Ref<SpriteRenderer> picture = root->add<SpriteRenderer>();
    picture->setCollection(Sprites::collection(collection));
    picture->sortingLayer = SortingLayer::Floors;
    picture->sortingOrder = order;
}

const Template kWreckage2("Wreckage2", [](Ref<Node> root) { addFloorPicture(root, "Items", 0); });
// The order of -1, against 0 for wreckage, sorts stains beneath the pieces in the same layer.
const Template kFloorDecal("FloorDecal", [](Ref<Node> root) { addFloorPicture(root, "Effects", -1); });

struct WallRubble {
    std::string_view wallType;
    std::string_view prefix;
    // When set, the level theme's word goes between the prefix and "Wreckage".
    bool themed = true;
};

constexpr WallRubble kWallRubble[] = {
    {"Normal", "WallBrick"},     {"Wood", "WallWood"},          {"Steel", "WallSteel"},        {"Border", "WallBorder"},
    {"Cave", "WallCave", false}, {"Glass", "WallGlass", false}, {"Hedge", "WallHedge", false},
};

// Indexed by levelTheme, so the order matters. The empty first entry gives theme 0 the plain name.
constexpr std::string_view kThemeWords[] = {"", "Industrial", "Outdoor", "Downtown", "Uptown", "Mayor"};

struct Decal {
    std::string_view decalType;
    std::string_view sprite;
};

constexpr Decal kDecals[] = {
    {"Explosion", "ExplosionDecal"},
    {"BloodExplosion", "BloodDecal"},
    {"BloodExplosionGhost", "BloodGhostDecal"},
};

// Normal in theme 1 gives "WallBrickIndustrialWreckage", while Glass gives "WallGlassWreckage" in
// any theme. A theme outside the table adds no word. An unknown wall type has no prefix but is
// still themed, so theme 2 gives "OutdoorWreckage".
std::string wallRubbleName(std::string_view wallType) {
    const auto* row = std::ranges::find(kWallRubble, wallType, &WallRubble::wallType);
    const WallRubble rubble = row != std::end(kWallRubble) ? *row : WallRubble{};
    const bool themed = rubble.themed && gc->levelTheme >= 0 && gc->levelTheme < std::ssize(kThemeWords);
    return fmt::format("{}{}Wreckage", rubble.prefix, themed ? kThemeWords[gc->levelTheme] : "");
}

/// Each piece lies near the one before, so a pile straggles.
void layPile(Vec2 position, std::string_view stem, int pieces, bool burnt, std::string_view stain = {}) {
    for (int piece = 1; piece <= pieces; ++piece) {
        // The offsets add up on the local copy of the position: each step shifts at most half a
        // tile per axis, so a fifth piece lies at most 2.5 tiles away on either axis.
        position.x += rng::range(-kHalfTileSize, kHalfTileSize);
        position.y += rng::range(-kHalfTileSize, kHalfTileSize);
        // Pieces count from 1, so "Giblet" asks for the sprites "Giblet1" to "Giblet5".
        gc->spawnerMain->SpawnWreckage2(position, fmt::format("{}{}", stem, piece), burnt);
        if (!stain.empty()) {
            gc->spawnerMain->SpawnFloorDecal(position, std::string(stain));
        }
    }
}

}  // namespace

void SpawnerMain::SpawnWreckage2(Vec3 wreckagePos, std::string wreckageType, bool burnt) {
    // Only the pieces are dropped in multiplayer. The stains of a body pile are still laid, as
    // SpawnFloorDecal has no such check.
    if (gc->multiplayerMode) {
        return;
    }
    const Ref<SpriteRenderer> piece = take<SpriteRenderer>(wreckage2Prefab, wreckagePos, gc->wreckageNest);
    piece->setSprite(wreckageType);
    // White is set explicitly so that a reused piece does not keep a burnt tint.
    piece->color = burnt ? gc->burntColor : Color::white();
    gc->wreckageList2.add(piece->node());
}

void SpawnerMain::SpawnWreckagePileWall(Vec3 wreckagePos, std::string wallType, bool burnt) {
    layPile(wreckagePos, wallRubbleName(wallType), kPiecesOfWall, burnt);
}

void SpawnerMain::SpawnWreckagePileObject(Vec3 wreckagePos, std::string objectType, bool burnt) {
    layPile(wreckagePos, objectType + "Wreckage", kPiecesOfObject, burnt);
}

void SpawnerMain::SpawnWreckagePileGibs(Vec3 wreckagePos, bool /*ice*/) {
    layPile(wreckagePos, "Giblet", kPiecesOfBody, false, "BloodExplosion");
}

void SpawnerMain::SpawnFloorDecal(Vec3 decalPos, std::string decalType) {
    const Ref<SpriteRenderer> decal = take<SpriteRenderer>(floorDecalPrefab, {decalPos, streamingDepth(decalPos.y)});
    gc->floorDecalsList.add(decal->node());
    // A type outside the table still yields a listed decal, but its sprite and rotation are left
    // alone. Known ones turn in steps of 90 degrees so that repeated stains look less alike.
    if (const auto* row = std::ranges::find(kDecals, decalType, &Decal::decalType); row != std::end(kDecals)) {
        decal->setSprite(row->sprite);
        decal->node()->setRotation(90.0f * rng::range(0, 4));
    }
}

}  // namespace gorvanth
