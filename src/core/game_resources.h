#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The pictures of a collection whose names are numbers.
struct IndexedSprites {
    std::string_view collection;

    const Sprite* operator[](int index) const;
};

/// Finds object templates and sprites by the names the game uses for them. Survives scene loads.
class GameResources : public Component {
public:
    GameResources();
    ~GameResources() override;

    static inline Ref<GameResources> gameResources;
    bool loadedDics = false;

    // From a kind's name to the registered name of its template
    Map<std::string, std::string> wallPrefabDic;
    Map<std::string, std::string> objectPrefabDic;
    List<std::string> objectPrefabList;

    // Sprites by name
    Map<std::string, const Sprite*> wallDic;
    Map<std::string, const Sprite*> floorDic;
    Map<std::string, const Sprite*> itemDic;
    Map<std::string, const Sprite*> objectDic;
    Map<std::string, const Sprite*> bodyDic;
    Map<std::string, const Sprite*> bodyGDic;
    Map<std::string, const Sprite*> hairDic;
    Map<std::string, const Sprite*> facialHairDic;
    Map<std::string, const Sprite*> eyesDic;
    Map<std::string, const Sprite*> headPiecesDic;
    Map<std::string, const Sprite*> headDic;

    // Sprites by index
    IndexedSprites mouseCursors{"MouseCursors"};
    IndexedSprites gamepadCursors{"GamepadCursors"};
    IndexedSprites gui{"Gui"};
    IndexedSprites gamepadButtons{"GamepadButtons"};
    IndexedSprites stateIndicators{"StateIndicators"};
    IndexedSprites minimapImagesOrigin{"Minimap"};
    IndexedSprites minimapImagesChs{"MinimapChinese"};
    IndexedSprites minimapImagesAgents{"MinimapAgents"};

    void RealAwake();
    void SetupDics();

    /// The minimap markers of the running edition.
    IndexedSprites minimapImages() const;
    void CopyMiniMapListToMobileVersion();
    void CopyMiniMapListToOriginVersion();
};

}  // namespace gorvanth
