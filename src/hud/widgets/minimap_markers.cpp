// What stands over the level's map: the markers of the players, and those of the chunks where the level starts and
// ends; and the placement of the small map for the level's layout.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/widgets/minimap.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/map_chunk.h"
#include "level/starting_point.h"
#include "level/streaming/streaming_world.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "net/room_server.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

constexpr float kTile = 0.64F;
constexpr float kSmallTileSize = 1.5F;
constexpr float kBigTileSize = 5;
constexpr int kChunkCells = 10;
/// A chunk is 16 tiles: 24 units on the small map and 80 on the big one, counted from the top on both.
constexpr float kSmallChunk = 24;
constexpr float kBigChunk = 80;
constexpr Vec3 kBigMarkerScale{1.5F, 1.5F, 1};

void show(Ref<Image> marker, bool shown) {
    if (marker) {
        marker->node()->setActive(shown);
    }
}

bool shown(Ref<Image> marker) {
    return marker && marker->node()->activeSelf();
}

void setAt(Ref<Image> marker, Vec2 at) {
    if (marker) {
        marker->rectNode()->setAnchoredPosition(at);
    }
}

}  // namespace

float Minimap::tileScale() const {
    // The big map places its markers while it is still closed, before its start has told it which map it is.
    const bool big = isMinimapBig || (gc->minimapBig && gc->minimapBig->node() == node());
    return big ? kBigTileSize : kSmallTileSize;
}

Vec2 Minimap::markerPosition(Vec3 world) const {
    return Vec2{world.x / kTile, world.y / kTile} * tileScale() + streamingOffset();
}

void Minimap::placeMarker(Ref<Image> marker, Vec3 world) const {
    setAt(marker, markerPosition(world));
}

void Minimap::SetupPlayerMarkers() {
    const int n = playerMarkers.size();
    playerSmallMarkers.clear();
    playerMarkerImages.clear();
    playerAgents.clear();
    const bool big = node()->name.find("Big") != std::string::npos;
    for (int i = 0; i < n; ++i) {
        const Ref<Node> marker = playerMarkers[i]->node();
        playerAgents.add({});
        playerSmallMarkers.add(marker->get<QuestMarkerSmall>());
        if (playerSmallMarkers[i]) {
            playerSmallMarkers[i]->markIndex = i;
        }
        const Ref<Node> picture = big && marker->find("Image1") ? marker->find("Image1") : marker;
        playerMarkerImages.add(picture->get<Image>());
    }
    if (gc->multiplayerMode) {
        for (int i = 0; i < n; ++i) {
            if (playerMarkerImages[i]) {
                playerMarkerImages[i]->sprite = gc->gameResources->minimapImagesAgents[std::max(i - 1, 0)];
            }
            // Online each marker shows once its player starts on the level, the host's too; a closed map does not
            // look at its markers until it opens.
            playerMarkers[i]->node()->setActive(false);
        }
        return;
    }
    const IndexedSprites pictures = gc->gameResources->minimapImages();
    for (int i = 0; i < n; ++i) {
        if (i >= 2 && i <= 3 && playerMarkerImages[i]) {
            playerMarkerImages[i]->sprite = pictures[i];
        }
        if (i >= 1) {
            playerMarkers[i]->node()->setActive(false);
        }
    }
}

void Minimap::SetPlayerMarkerActive(Ref<Agent> myAgent, int playerMarkerNum) {
    // A room server's own player hides out of play under its owner's name: a marker of it would show the owner where
    // nobody is.
    if (myAgent->finishedLevel || RoomServer::IsServerPlayer(*myAgent)) {
        return;
    }
    const int i = playerMarkerNum - 1;
    // A player's colour can arrive before the map has made its markers.
    if (i < 0 || i >= playerMarkers.size() || i >= playerAgents.size()) {
        return;
    }
    playerAgents[i] = myAgent;
    playerMarkers[i]->node()->setActive(true);
    if (i < playerSmallMarkers.size() && playerSmallMarkers[i]) {
        playerSmallMarkers[i]->NetworkmarkerName(myAgent->playerUniqueID());
    }
}

/// Online a marker shows only while it follows a player on the floor. The level's change shows the first marker before
/// its player has come, and a room server's own player, which plays no part, may be marked before its id tells what it
/// is: either would mark a place where nobody is, on the open map or the closed one.
void Minimap::hideMarkersOfNobody() {
    if (!gc->multiplayerMode) {
        return;
    }
    for (int i = 0; i < playerAgents.size() && i < playerMarkers.size(); ++i) {
        const Ref<Agent> player = playerAgents[i];
        if ((!player || RoomServer::IsServerPlayer(*player)) && playerMarkers[i]->node()->activeSelf()) {
            SetPlayerMarkerInactive(i + 1);
        }
    }
}

void Minimap::SetPlayerMarkerInactive(int playerMarkerNum) {
    const int i = playerMarkerNum - 1;
    if (i < 0 || i >= playerMarkers.size() || i >= playerAgents.size()) {
        return;
    }
    playerAgents[i] = {};
    playerMarkers[i]->node()->setActive(false);
}

void Minimap::SetPlayerMarkerInactiveLocal(int playerMarkerNum) {
    SetPlayerMarkerInactive(playerMarkerNum);
}

void Minimap::CloseAllMarkersExceptFirst() {
    for (int i = 1; i < playerMarkers.size(); ++i) {
        playerMarkers[i]->node()->setActive(false);
    }
}

void Minimap::OpenFirstMark() {
    if (!playerMarkers.empty()) {
        playerMarkers[0]->node()->setActive(true);
    }
}

void Minimap::AnchorAtPicture(Ref<RectNode> marker) const {
    if (!marker) {
        return;
    }
    // The small map's picture lies in the middle of its frame; the big map is its own picture.
    Vec2 corner{0, 0};
    const Ref<RectNode> frame = node()->get<RectNode>();
    const Ref<RectNode> picture = image ? image->rectNode() : Ref<RectNode>();
    const bool onPicture = picture && marker->node()->parent() == picture->node();
    if (frame && picture && picture != frame && !onPicture && frame->width() > 0 && frame->height() > 0) {
        const Vec2 inside = (frame->size() - picture->size()) / 2 + picture->anchoredPosition();
        corner = Vec2{inside.x / frame->width(), inside.y / frame->height()};
    }
    marker->setAnchors(corner, corner);
}

Ref<Agent> Minimap::GetMarkAgent(int index) const {
    return index >= 0 && index < playerAgents.size() ? playerAgents[index] : Ref<Agent>();
}

void Minimap::PlaceChunkMarkers() {
    const Ref<Minimap> big = minimapBig ? minimapBig : gc->minimapBig;
    const auto both = [&](auto&& step) {
        step(*this, false);
        if (big && big != Ref<Minimap>(this)) {
            step(*big, true);
        }
    };
    if (oneOf(gc->levelType, {"Tutorial", "HomeBase"})) {
        const bool tutorial = gc->levelType == "Tutorial";
        both([&](Minimap& map, bool) {
            show(map.startingChunk, tutorial);
            show(map.endingChunk, false);
            if (tutorial && gc->startingPoint) {
                map.placeMarker(map.startingChunk, gc->startingPoint->node()->position());
            }
        });
        return;
    }
    if (gc->streamingWorld && gc->streamingWorldController) {
        // The open world's start and end lie in the world's own region, not in the level builder's chunk map: each
        // marker stands over the middle of its cell, wherever the window has moved to.
        const StreamingWorld& world = *gc->streamingWorldController;
        for (const bool start : {true, false}) {
            const Vec2i cell = start ? world.startCell : world.endCell;
            if (cell.x == StreamingWorld::kNoCell) {
                continue;
            }
            const Vec2 centre = StreamingWorld::WorldCellCentre(cell);
            const bool wasHidden = !shown(start ? startingChunk : endingChunk);
            both([&](Minimap& map, bool) {
                const Ref<Image> marker = start ? map.startingChunk : map.endingChunk;
                map.placeMarker(marker, {centre.x, centre.y, 0});
                if (wasHidden) {
                    show(marker, true);
                }
            });
        }
    } else {
        const Grid<Shared<MapChunk>>& chunks = gc->loadLevel->mapChunkArray;
        for (int i = 0; i < kChunkCells && i < chunks.width(); ++i) {
            for (int j = 0; j < kChunkCells && j < chunks.height(); ++j) {
                const Shared<MapChunk> cell = chunks(i, j);
                if (!cell || !oneOf(cell->special, {"LevelStart", "LevelEnd"})) {
                    continue;
                }
                const bool start = cell->special == "LevelStart";
                const bool wasHidden = !shown(start ? startingChunk : endingChunk);
                both([&](Minimap& map, bool isBig) {
                    const float side = isBig ? kBigChunk : kSmallChunk;
                    const Vec2 at{side * static_cast<float>(i) + side / 2, side * 9.5F - side * static_cast<float>(j)};
                    setAt(start ? map.startingChunk : map.endingChunk, at);
                    if (wasHidden) {
                        show(start ? map.startingChunk : map.endingChunk, true);
                    }
                });
            }
        }
    }
    if (!gc->streamingWorld) {
        start(SetStartingChunkLate(), "SetStartingChunkLate");
        start(SetEndingChunkLate(), "SetEndingChunkLate");
    }
    if (gc->loadLevel->LevelContainsMayor()) {
        both([](Minimap& map, bool) { show(map.endingChunk, false); });
    }
}

Routine Minimap::SetStartingChunkLate() {
    while (!gc->startingPoint) {
        co_await nextFrame();
    }
    const Vec3 at = gc->startingPoint->node()->position();
    const bool wasHidden = !shown(startingChunk);
    for (const Ref<Minimap> map : {Ref<Minimap>(this), minimapBig}) {
        if (map) {
            map->placeMarker(map->startingChunk, at);
            if (wasHidden) {
                show(map->startingChunk, true);
            }
        }
    }
}

Routine Minimap::SetEndingChunkLate() {
    while (!gc->exitPoint) {
        co_await nextFrame();
    }
    const Vec3 at = gc->exitPoint->node()->position();
    const bool wasHidden = !shown(endingChunk);
    for (const Ref<Minimap> map : {Ref<Minimap>(this), minimapBig}) {
        if (map) {
            map->placeMarker(map->endingChunk, at);
            if (wasHidden && gc->levelType != "Tutorial") {
                show(map->endingChunk, true);
            }
        }
    }
}

void Minimap::onUpdate() {
    const bool streamingSmall = gc->streamingWorld && !isMinimapBig && gc->streamingWorldController;
    if (streamingSmall && gc->gameEventsStarted && gc->playerAgent && texture) {
        // The open world's picture is drawn around the first player's chunk: draw it again once the player leaves it.
        const Vec2i at = StreamingWorld::WorldCellAt(gc->streamingWorldController->playerCurWorldPos);
        if (at != Vec2i{previousPlayerWorldPosX, previousPlayerWorldPosY}) {
            UpdateMiniMap();
        }
    }
    hideMarkersOfNobody();
    if (!gc->gameEventsStarted || !canvas || !canvas->enabled()) {
        return;
    }
    if (streamingSmall) {
        scrollStreaming();
    }
    if (!gc->multiplayerMode) {
        if (gc->playerAgent && !playerMarkerImages.empty()) {
            placeMarker(playerMarkerImages[0], gc->playerAgent->node()->position());
        }
        return;
    }
    for (int i = 0; i < playerAgents.size(); ++i) {
        if (playerAgents[i]) {
            placeMarker(playerMarkerImages[i], playerAgents[i]->node()->position());
        }
    }
}

namespace {

enum class Opening { Nothing, Close, Open, OpenPlain };

struct MapPlacement {
    std::optional<Vec3> position;  ///< none keeps it
    std::optional<float> scale;
    Opening then;
};

/// Where the small map stands for the level's kind and the screen's layout, the first case that holds.
MapPlacement placementFor(Vec3 home) {
    const float x = home.x;
    const float y = home.y;
    const float z = home.z;
    const bool several = gc->coopMode || gc->fourPlayerMode;
    if (gc->levelType == "Tutorial") {
        return {{}, {}, Opening::Nothing};
    }
    if (gc->levelType != "Normal") {
        return several ? MapPlacement{Vec3{0, y, z}, 1, Opening::Close} : MapPlacement{home, 1, Opening::OpenPlain};
    }
    if (gc->menuGUI && gc->menuGUI->titleScreen) {
        return {home, 1, Opening::OpenPlain};
    }
    if (gc->fourPlayerMode && gc->sessionDataBig->threePlayer) {
        return gc->splitScreenModeFourPlayer == "Split" ? MapPlacement{Vec3{480, -270, z}, 2, Opening::Open}
                                                        : MapPlacement{Vec3{x, -y, z}, 1, Opening::Open};
    }
    if (gc->fourPlayerMode && gc->splitScreenModeFourPlayer == "Split") {
        return {Vec3{0, 0, z}, 1, Opening::Open};
    }
    if (gc->coopMode && ((gc->splitScreenMode == "Split" && !gc->ghostPlayer) || gc->splitScreen)) {
        return {Vec3{0, y, z}, 1, Opening::Open};
    }
    if (several) {
        return {Vec3{0, y, z}, 1, Opening::Close};
    }
    return {{}, {}, Opening::Nothing};
}

}  // namespace

void Minimap::SetMinimapPosition() {
    node()->setActive(true);
    start(SetMinimapPosition2(), "SetMinimapPosition2");
}

Routine Minimap::SetMinimapPosition2() {
    if (gc->loadComplete) {
        co_await nextFrame();
    }
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    const MapPlacement place = placementFor(originalPosition);
    if (place.position) {
        node()->setLocalPosition(*place.position);
    }
    if (place.scale) {
        node()->setLocalScale({*place.scale, *place.scale, 1});
    }
    MainGUI& gui = *gc->mainGUI;
    if (place.then == Opening::Close) {
        gui.openedMinimap = false;
        node()->setActive(false);
        gui.SetInterfaceActive("Minimap", false);
    } else if ((place.then == Opening::Open || place.then == Opening::OpenPlain) &&
               gc->sessionDataBig->minimapSetting == "AlwaysOn") {
        // While a cut scene plays, a layout of several players only marks the panel as in use: the map opens when
        // the scene is over.
        const bool onlyThePanel = place.then == Opening::Open && gc->cinematic;
        if (!onlyThePanel) {
            gui.openedMinimap = true;
            node()->setActive(true);
        }
        gui.SetInterfaceActive("Minimap", true);
        if (canvasGroup) {
            canvasGroup->alpha = 1;
        }
    }
    if (gc->cinematic) {
        node()->setActive(false);
    }
}

/// The markers over a map: the start and the end of the level, and one for each player.
void buildMinimapMarkers(Minimap& map, Ref<Node> picture, bool big) {
    const IndexedSprites pictures{"Minimap"};
    const auto addMarker = [&](std::string name, const Sprite* sprite) {
        const Ref<Node> marker = instantiate("QuestMarkerSmall", {.parent = picture});
        marker->name = std::move(name);
        const Ref<RectNode> rect = marker->get<RectNode>();
        rect->setAnchors({0, 0}, {0, 0});
        const Ref<Image> image = marker->get<Image>();
        image->color = Color(1, 1, 1, 1);
        image->sprite = sprite;
        if (big) {
            marker->setLocalScale(kBigMarkerScale);
        }
        return image;
    };
    map.startingChunk = addMarker("StartingChunk", pictures[4]);
    map.endingChunk = addMarker("EndingChunk", pictures[5]);
    map.spriteEnterChs = Sprites::get("Markers", "EnterChs");
    map.spriteExitChs = Sprites::get("Markers", "ExitChs");
    map.startingChunk->node()->setActive(false);
    map.endingChunk->node()->setActive(false);
    const char* const names[] = {"PlayerMarker", "PlayerMarker2", "PlayerMarker3", "PlayerMarker4"};
    const int sprites[] = {1, 10, 2, 3};
    for (int i = 0; i < 4; ++i) {
        map.playerMarkers.add(addMarker(names[i], pictures[sprites[i]])->rectNode());
        // A marker of a player who is not there would stand at the map's corner: each shows once its player comes.
        if (i >= 1) {
            map.playerMarkers[i]->node()->setActive(false);
        }
    }
}

}  // namespace gorvanth
