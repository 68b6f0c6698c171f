#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A map of the level, one pixel to a tile: the one in the corner or the big one on the quest sheet.
class Minimap : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Canvas> canvas;
    Ref<Image> startingChunk;
    Ref<Image> endingChunk;
    Vec2 streamingPos;

    void SetMinimapPosition();
    void UpdateMiniMap();
    void UpdateMiniMapTile(int x, int y);
    /// The "Light" forms only paint; `ApplyMinimapTexture` shows the result.
    void UpdateMiniMapTileLight(int x, int y);
    void UpdateMiniMapTileOozeLight(int x, int y);
    void ApplyMinimapTexture();

    // Player markers, numbered from 1
    void SetupPlayerMarkers();
    void SetPlayerMarkerActive(Ref<Agent> myAgent, int playerMarkerNum);
    void SetPlayerMarkerInactive(int playerMarkerNum);
    void SetPlayerMarkerInactiveLocal(int playerMarkerNum);
    void CloseAllMarkersExceptFirst();
    void OpenFirstMark();
    /// `index` counts from 0.
    Ref<Agent> GetMarkAgent(int index) const;
};

}  // namespace gorvanth
