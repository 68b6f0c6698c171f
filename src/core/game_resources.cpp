/*
 * Fills the tables that turn the game's names into template names and sprites, and keeps one
 * component alive across scenes to hold them. SetupDics reads the name lists in resource_names and
 * consults gc for the edition, so gc must be set before it runs. Numbered pictures bypass the
 * tables: they are fetched from their collection at each access.
 */
#include "core/game_resources.h"

#include <span>

#include "core/game_controller.h"
#include "core/resource_names.h"
#include "engine/render/sprite.h"

namespace gorvanth {

namespace {

using Names = std::span<const std::string_view>;
using SpriteMap = Map<std::string, const Sprite*>;

void fillTemplates(Map<std::string, std::string>& map, Names names) {
    for (const std::string_view name : names) {
        map.set(std::string(name), std::string(name));
    }
}

void fillSprites(SpriteMap& map, std::string_view collection, Names names) {
    for (const std::string_view name : names) {
        map.set(std::string(name), Sprites::get(collection, name));
    }
}

// Puts other pictures under the existing keys, so callers look up the same names in each edition:
// "Cop" points "CopS" at "Cop_ChineseS" and "CopSE" at "Cop_ChineseSE".
void useChinesePortraits(SpriteMap& map, std::string_view collection, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        for (const std::string_view facing : {"S", "SE"}) {
            map[fmt::format("{}{}", piece, facing)] =
                Sprites::get(collection, fmt::format("{}_Chinese{}", piece, facing));
        }
    }
}

}  // namespace

const Sprite* IndexedSprites::operator[](int index) const {
    return Sprites::collection(collection)->tile(index);
}

GameResources::GameResources() = default;

GameResources::~GameResources() = default;

void GameResources::RealAwake() {
    // A later instance destroys its own node, and the first stays registered with its filled
    // tables.
    if (gameResources && gameResources != this) {
        destroy(node());
        return;
    }
    gameResources = this;
    node()->keepAcrossScenes();
}

void GameResources::SetupDics() {
    using namespace resource_names;
    // Sets the flag and tests its old value in one step, so only the first call fills the tables.
    if (std::exchange(loadedDics, true)) {
        return;
    }
    fillTemplates(wallPrefabDic, kWallTemplates);
    fillTemplates(objectPrefabDic, kObjectTemplates);
    objectPrefabList = objectPrefabDic.values();

    fillSprites(wallDic, "Walls", kWalls);
    fillSprites(floorDic, "Floors", kFloors);
    fillSprites(itemDic, "Items", kItems);
    fillSprites(objectDic, "Objects", kObjects);
    fillSprites(bodyDic, "Bodies", kBodies);
    fillSprites(bodyGDic, "Bodies", kGreyBodies);
    fillSprites(hairDic, "Hair", kHair);
    fillSprites(facialHairDic, "FacialHair", kFacialHair);
    fillSprites(eyesDic, "Agents", kEyes);
    fillSprites(headPiecesDic, "HeadPieces", kHeadPieces);
    fillSprites(headDic, "Agents", kHeads);

    // Has to follow the fills above, which would put the ordinary pictures back under these keys.
    if (gc->chineseVersion) {
        itemDic["MoneySign"] = Sprites::get("Items", "MoneySign_Chinese");
        useChinesePortraits(bodyDic, "Bodies", {"Cop", "Cop2", "Thief"});
        useChinesePortraits(headPiecesDic, "HeadPieces", {"CopHat", "Cop2Hat"});
    }
}

IndexedSprites GameResources::minimapImages() const {
    return gc->chineseVersion ? minimapImagesChs : minimapImagesOrigin;
}

// Copies just the collection's name. In the Chinese edition this assigns minimapImagesChs to
// itself.
void GameResources::CopyMiniMapListToMobileVersion() {
    minimapImagesChs = minimapImages();
}

void GameResources::CopyMiniMapListToOriginVersion() {
    minimapImagesOrigin = minimapImages();
}

}  // namespace gorvanth
