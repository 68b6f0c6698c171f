#pragma once

#include <memory>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/render/texture.h"

namespace gorvanth {

/// A map of the level, one pixel to a tile: the one in the corner or the big one on the quest sheet.
class Minimap : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Canvas> canvas;
    Ref<Image> startingChunk;
    Ref<Image> endingChunk;
    /// The start and end markers' pictures on the Chinese edition.
    const Sprite* spriteEnterChs = nullptr;
    const Sprite* spriteExitChs = nullptr;
    /// In the open world, the map's window in chunks: it counts down as the first player goes east or north.
    Vec2 streamingPos{8, 8};
    Ref<Image> image;  ///< where the map picture shows
    Ref<Minimap> minimapBig;
    bool isMinimapBig = false;
    Ref<CanvasGroup> canvasGroup;
    Vec3 originalPosition;  ///< where the scene put it

    // Where the open world's map last stood: the first player's place in map units on each map, and chunk
    Vec2 previousStreamingPos;
    Vec2 previousStreamingPosBig;
    // The picture starts four chunks before the player's chunk, so the picture and the markers agree while the window
    // and the player's chunk add up to 4: a window of (8, 8) counts from chunk (-4, -4).
    int previousPlayerWorldPosX = -4;
    int previousPlayerWorldPosY = -4;

    // The players' markers, in the order of their objects "PlayerMarker", "PlayerMarker2" and on
    List<Ref<RectNode>> playerMarkers;
    List<Ref<QuestMarkerSmall>> playerSmallMarkers;
    List<Ref<Image>> playerMarkerImages;
    List<Ref<Agent>> playerAgents;

    // One pixel to a tile, (0, 0) at the bottom left
    static constexpr int kMapSize = 160;
    std::shared_ptr<Texture> texture;
    Color waterColor{0.25F, 0.25F, 0.25F, 1};
    Color windowColor{0.375F, 0.375F, 0.375F, 1};
    Color blackColor{0, 0, 0, 1};
    Color grayColor{0.5F, 0.5F, 0.5F, 1};

    /// The colour that a full redraw gives the tile.
    Color TileColor(int x, int y) const;

    void SetMinimapPosition();
    void UpdateMiniMap();
    void UpdateMiniMapTile(int x, int y);
    /// The "Light" forms only paint; `ApplyMinimapTexture` shows the result.
    void UpdateMiniMapTileLight(int x, int y);
    void UpdateMiniMapTileOozeLight(int x, int y);
    void ApplyMinimapTexture();
    void UpdateMiniMapStreaming();
    void PlaceChunkMarkers();

    // Player markers, numbered from 1
    void SetupPlayerMarkers();
    void SetPlayerMarkerActive(Ref<Agent> myAgent, int playerMarkerNum);
    void SetPlayerMarkerInactive(int playerMarkerNum);
    void SetPlayerMarkerInactiveLocal(int playerMarkerNum);
    void CloseAllMarkersExceptFirst();
    void OpenFirstMark();
    /// `index` counts from 0.
    Ref<Agent> GetMarkAgent(int index) const;
    /// The node that the map's markers hang on, so that they move with the picture: the picture itself.
    Ref<Node> markerLayer() const;
    /// Anchors a marker made under this map at the picture's bottom left corner, from where map positions count.
    void AnchorAtPicture(Ref<RectNode> marker) const;

    void onStart() override;
    void onUpdate() override;

private:
    /// In the open world, the picture (with the markers on it) scrolls inside the small map's frame, and the big map
    /// under its sheet's masked area. This is what moves.
    Ref<RectNode> scrolledPart() const;
    void moveScrolledPart(Vec2 by) const;
    /// Keeps the first player's marker still while the player walks; the first time, puts it in the frame's middle.
    void scrollStreaming();
    /// Follows the first player into another chunk: moves both maps by whole chunks and updates `streamingPos`.
    void shiftStreaming(Vec2i playerChunk);
    /// The map units that the open world adds to every marker's place, so that the markers fit the picture.
    Vec2 streamingOffset() const;
    Color colorOf(bool wallTile, const TileData& tile) const;
    void showTexture();
    bool streamingScrollStarted_ = false;

    Routine SetMinimapPosition2();
    Routine SetStartingChunkLate();
    Routine SetEndingChunkLate();
    /// Interface units to a tile: 1.5 on the small map, 5 on the big one.
    float tileScale() const;
    /// Where a point of the world stands on this map.
    Vec2 markerPosition(Vec3 world) const;
    void placeMarker(Ref<Image> marker, Vec3 world) const;
    /// Online, hides the markers that follow no player on the floor.
    void hideMarkersOfNobody();
};

/// Gives a map the image that shows its picture: a child "MinimapImage" on the small map, its own on the big one;
/// with the markers of the level's start and end and of the four players over it.
void buildMinimapPicture(Minimap& map, bool big);

}  // namespace gorvanth
