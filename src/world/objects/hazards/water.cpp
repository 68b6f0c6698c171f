// The lake: the flood fill that maps, doses and cleans its tiles, their colours, and the timers of its doses.
#include "world/objects/hazards/water.h"

#include "agents/ai/danger.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/tiles/tile_map.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_generic.h"
#include "world/objects/hazards/dosing_machine.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// A lake: the trigger box that who wades in is told about, and a no-walk zone that the spawner switches off.
void buildWater(Ref<Node> root) {
    root->tag = "Water";
    root->setLayer(Layer::Terrain);
    addBoxTrigger(root, {kTileSize, kTileSize});
    root->add<PathArea>();
    // The solid box sits on a child of its own, so it can be switched off while the trigger on the
    // root stays in place.
    const Ref<Node> zone = root->addChild("WaterNoWalkZone");
    zone->setLayer(Layer::NoWalkZone);
    addSolidBox(zone, {kTileSize, kTileSize});
    zone->add<PathArea>()->blocking = PathBlocking::Always;
    root->add<ObjectMultGeneric>();
    root->add<Water>();
}

const Template kWater("Water", buildWater);

// The lake layer's tile ids by the state of the water. A dose moves clean water up by 88 (first style) or 260
// (second style); poisoning the whole level moves clean first-style water up by 112.
constexpr int kCleanFirst = 688;
constexpr int kCleanFirstEnd = 711;
constexpr int kCleanSecond = 1024;
constexpr int kCleanSecondEnd = 1043;
constexpr int kDosedFirst = 776;
constexpr int kDosedFirstEnd = 799;
constexpr int kDosedSecond = 1284;
constexpr int kDosedSecondEnd = 1303;
constexpr int kWholeLevel = 800;
constexpr int kWholeLevelEnd = 823;
constexpr int kFirstDose = 88;
constexpr int kSecondDose = 260;
// The difference between the two first-style offsets, 112 - 88. Tile 805 of a poisoned level
// becomes 781 when dosed.
constexpr int kWholeToDosed = 24;
constexpr float kDoseSeconds = 60;

enum ColourByte : std::uint8_t { kCleanColour = 0, kDosedColour = 1, kWholeLevelColour = 2 };

// Both ends count, so 688 to 711 covers 24 tile ids.
bool within(int id, int from, int to) {
    return id >= from && id <= to;
}

bool clean(int id) {
    return within(id, kCleanFirst, kCleanFirstEnd) || within(id, kCleanSecond, kCleanSecondEnd);
}

bool dosed(int id) {
    return within(id, kDosedFirst, kDosedFirstEnd) || within(id, kDosedSecond, kDosedSecondEnd);
}

bool wholeLevel(int id) {
    return within(id, kWholeLevel, kWholeLevelEnd);
}

// Turns a tile id into the byte that recordColour keeps. An id outside the dosed and whole-level
// ranges counts as clean.
std::uint8_t colourOf(int id) {
    if (dosed(id)) {
        return kDosedColour;
    }
    return wholeLevel(id) ? kWholeLevelColour : kCleanColour;
}

/// Wherever the rules ask, the first lake of the level stands for all.
bool levelPoisoned() {
    return !gc->watersList.empty() && gc->watersList.first() && gc->watersList.first()->poisonedWholeLevel;
}

Vec2i tileOf(Vec2 position) {
    const Shared<TileData> tile = gc->tileInfo->GetTileData(position);
    return {tile->posX, tile->posY};
}

void sendColour(Water& lake, std::string colour) {
    if (!gc->multiplayerMode) {
        return;
    }
    // On a poisoned level, cleaning returns dosed water to the whole-level tiles, not to clean
    // ones, so the clients must be told that colour instead.
    if (colour == "Clean" && levelPoisoned()) {
        colour = "Green";
    }
    gc->playerAgent->objectMult->ChangeLakeColor(&lake, std::move(colour));
}

void forgetColour(TileInfo& tiles, Vec2 tile) {
    // The tiles and their colours are two parallel lists, so an entry must leave both at the same
    // index. A tile that was never recorded is ignored.
    const int index = tiles.changedLakeColorTiles.indexOf(tile);
    if (index >= 0) {
        tiles.changedLakeColorTiles.removeAt(index);
        tiles.changedLakeColor.removeAt(index);
    }
}

void recordColour(TileInfo& tiles, Vec2 tile, std::uint8_t colour) {
    // A tile is listed at most once: a second dose overwrites its colour, and a new tile is added
    // to both lists together.
    const int index = tiles.changedLakeColorTiles.indexOf(tile);
    if (index >= 0) {
        tiles.changedLakeColor[index] = colour;
        return;
    }
    tiles.changedLakeColorTiles.add(tile);
    tiles.changedLakeColor.add(colour);
}

struct Dose {
    std::string effect;
    std::string timerKind;  ///< empty for no timer
};

// The order matters: an item that carries contents is dosed by its first content even if it would
// also count as a drug. An item that fits no case gives an empty effect and no timer.
Dose doseOf(const InvItem& item) {
    if (dosing::carriesContents(item)) {
        return {dosing::firstContent(item), "Syringe"};
    }
    if (dosing::isDrug(item)) {
        return {item.statusEffect, "Effect"};
    }
    if (item.itemType == "Consumable" && item.Categories.contains("Temp")) {
        return {item.statusEffect, "PermEffect"};
    }
    return {};
}

}  // namespace

void Water::onCreate() {
    PlayfieldObject::onCreate();
    // The order of this list matters, because levelPoisoned asks only its first lake.
    gc->watersList.add(this);
}

void Water::onStart() {
    originalLocation = tr->position();
    curPosition = tr->position().xy();
    tileInfo = gc->tileInfo;
    setObjectName("Water");
}

// Dosing, mapping and cleaning

void Water::SpreadPoisonStart(Shared<InvItem> item, bool doClean, Ref<Agent> myCauserAgent) {
    const Vec2i start = tileOf(tr->position().xy());
    TileInfo& tiles = *gc->tileInfo;
    // A client with an item leaves the dosing to the host. Without one it only maps the lake
    // locally, whatever doClean says.
    if (!gc->serverPlayer) {
        logInfo("SPREADPOISON");
        if (item) {
            dosing::askHostToInsert(*this, interactingAgent, *item);
        } else {
            SpreadPoison(start.x, start.y, true, "");
        }
        tiles.tilemapFloors4->build();
        return;
    }
    // Cleaning takes the recorded colours away again. It also clears the tiles' marks, including
    // the "Clean" left by this fill, which would otherwise stop the next cleaning.
    if (doClean) {
        causerAgent = {};
        SpreadPoison(start.x, start.y, true, "Clean");
        tiles.tilemapFloors4->build();
        sendColour(*this, "Clean");
        for (const Vec2& tile : waterTiles) {
            forgetColour(tiles, tile);
            tiles.GetTileDataInt(static_cast<int>(tile.x), static_cast<int>(tile.y))->poisonWaterType.clear();
        }
        return;
    }
    // With neither an item nor cleaning, the fill only maps: it links the tiles to this lake and
    // collects them in waterTiles, with no change of colour.
    if (!item) {
        causerAgent = myCauserAgent;
        SpreadPoison(start.x, start.y, true, "");
        return;
    }
    const Dose dose = doseOf(*item);
    // An item that doseOf cannot read has no timer kind, so no effect is listed, and its empty
    // effect makes the fill below a mapping run.
    if (!dose.timerKind.empty()) {
        EffectCountdown(dose.effect, dose.timerKind);
    }
    causerAgent = myCauserAgent;
    SpreadPoison(start.x, start.y, true, dose.effect);
    tiles.tilemapFloors4->build();
    // The marks serve only the fill that has just ended. Left in place, they would keep the same
    // effect from spreading again after a cleaning.
    for (const Vec2& tile : waterTiles) {
        tiles.GetTileDataInt(static_cast<int>(tile.x), static_cast<int>(tile.y))->poisonWaterType.clear();
    }
    // The colour is read back from the tile layer after the fill, so the record matches what was
    // actually set.
    for (const Vec2& tile : waterTiles) {
        const int id = tiles.tilemapFloors4->tile(static_cast<int>(tile.x), static_cast<int>(tile.y));
        recordColour(tiles, tile, colourOf(id));
    }
    sendColour(*this, dose.effect);
}

void Water::SpreadPoisonStart(std::string statusEffect) {
    // Wraps the effect in a made-up item so that it takes the same path as a real dose. The "Temp"
    // category is what doseOf turns into a "PermEffect", which has no countdown.
    const Shared<InvItem> temp = makeShared<InvItem>();
    temp->invItemName = "Temp";
    temp->itemType = "Consumable";
    temp->Categories.add("Temp");
    temp->statusEffect = std::move(statusEffect);
    // On the host this first call maps the lake, and the second one doses it.
    SpreadPoisonStart(nullptr, false, {});
    SpreadPoisonStart(temp, false, {});
}

void Water::SpreadPoisonWait(std::string statusEffect) {
    start(SpreadPoisonWait2(std::move(statusEffect)), "SpreadPoisonWait2");
}

Routine Water::SpreadPoisonWait2(std::string statusEffect) {
    // The fill reads and changes the level's tiles, so it waits until they are loaded.
    while (!gc->loadCompleteEarly) {
        co_await nextFrame();
    }
    SpreadPoisonStart(statusEffect);
}

// The fill keeps its own stack rather than recursing, since a lake can hold thousands of tiles. Each tile marks the
// effects that already reached it, so no tile is filled twice.
void Water::SpreadPoison(int posX, int posY, bool firstSpread, std::string effectType) {
    struct Step {
        int x;
        int y;
        bool first;
    };
    static constexpr Vec2i kNeighbours[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    TileInfo& tiles = *gc->tileInfo;
    const Ref<TileMap> lakeLayer = tiles.tilemapFloors4;
    const int width = tiles.tileArray->width();
    const int height = tiles.tileArray->height();
    std::vector<Step> pending{{posX, posY, firstSpread}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        // Tiles at the map's edge push neighbours that lie outside it. They are dropped here,
        // before the tile lookup.
        if (step.x < 0 || step.y < 0 || step.x >= width || step.y >= height) {
            logError(fmt::format("Error spreading poison to {}, {}", step.x, step.y));
            continue;
        }
        const Shared<TileData> tile = tiles.GetTileDataInt(step.x, step.y);
        const int id = lakeLayer->tile(step.x, step.y);
        // The starting tile passes the fill on even if its own state does not match. Any other
        // tile does so only when this run changes it, which is what ends the fill at the shore.
        bool spread = step.first;
        const auto recolour = [&](int newId) {
            lakeLayer->setTile(step.x, step.y, 0, newId);
            spread = true;
        };
        if (effectType == "Clean") {
            // Second-style tile 1290 goes back to 1030. First-style tile 780 goes back to 692, or
            // to 804 on a poisoned level. The mark matters there: 804 is in the whole-level range,
            // and without it a later visit would change the tile again.
            if (dosed(id) && !tile->poisonWaterType.contains("Clean")) {
                tile->poisonWaterType.add("Clean");
                recolour(id >= kDosedSecond ? id - kSecondDose
                                            : (levelPoisoned() ? id + kWholeToDosed : id - kFirstDose));
            } else if (wholeLevel(id) && !tile->poisonWaterType.contains("Clean")) {
                tile->poisonWaterType.add("Clean");
                recolour(id - kWholeToDosed);
            }
        } else if (effectType.empty()) {
            // Mapping leaves the tile id alone, so the poisonWaterFake flag is what stops a second
            // visit.
            if (clean(id) && !tile->poisonWaterFake) {
                tile->poisonWaterFake = true;
                tile->waterReal = this;
                tile->waterRealID = UID;
                spread = true;
            }
        } else if ((clean(id) || wholeLevel(id)) && !tile->poisonWaterType.contains(effectType)) {
            tile->poisonWaterType.add(effectType);
            tile->waterReal = this;
            tile->waterRealID = UID;
            // Clean tile 695 becomes 783 and clean tile 1030 becomes 1290, while whole-level tile
            // 805 becomes 781.
            recolour(clean(id) ? id + (id >= kCleanSecond ? kSecondDose : kFirstDose) : id - kWholeToDosed);
        }
        if (!spread) {
            continue;
        }
        const Vec2 here(static_cast<float>(step.x), static_cast<float>(step.y));
        // The list persists between fills, and SpreadPoisonStart walks it afterwards to record
        // colours and clear marks.
        waterTiles.addOnce(here);
        // Pushed in reverse, so that the neighbours are taken in their order.
        for (int index = 7; index >= 0; --index) {
            // A neighbour may be pushed several times from different sides. Later visits find it
            // already changed and drop it.
            pending.push_back({step.x + kNeighbours[index].x, step.y + kNeighbours[index].y, false});
        }
    }
}

// Dose timers

void Water::EffectCountdown(std::string effectName, std::string effectType) {
    start(EffectCountdown2(std::move(effectName), std::move(effectType)));
}

// Both strings are taken by value because the routine still needs them after the wait, when a
// caller's strings may be gone.
Routine Water::EffectCountdown2(std::string effectName, std::string effectType) {
    // Syringe contents and other effects have separate lists. Removing the name before adding it
    // keeps a repeated dose from being listed twice.
    const bool syringe = effectType == "Syringe";
    (syringe ? syringeContents : effectContents).remove(effectName);
    (syringe ? syringeContents : effectContents).add(effectName);
    // A permanent effect stays listed and never reaches the removal below, so it also counts among
    // the effects left when another dose runs out.
    if (effectType == "PermEffect") {
        co_return;
    }
    co_await seconds(kDoseSeconds);
    (syringe ? syringeContents : effectContents).remove(effectName);
    const int left = effectContents.size() + syringeContents.size();
    // The lake is cleaned once no effect is left. On a poisoned level one remaining entry is
    // allowed, since the level's own poison can stay listed there: with that and one timed dose,
    // the count falls from 2 to 1 and the dose's colour is taken away.
    if (left == 0 || (left == 1 && levelPoisoned())) {
        SpreadPoisonStart(nullptr, true, {});
    }
    if (danger) {
        danger->DestroyLate();
    }
}

}  // namespace gorvanth
