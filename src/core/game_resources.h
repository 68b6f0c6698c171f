#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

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
    List<const Sprite*> mouseCursors;
    List<const Sprite*> gamepadCursors;
    List<const Sprite*> gui;
    List<const Sprite*> gamepadButtons;
    List<const Sprite*> stateIndicators;
    List<const Sprite*> minimapImagesOrigin;
    List<const Sprite*> minimapImagesChs;
    List<const Sprite*> minimapImagesAgents;

    void RealAwake();
    void SetupDics();

    /// The minimap markers of the running edition.
    const List<const Sprite*>& minimapImages() const;
    void CopyMiniMapListToMobileVersion();
    void CopyMiniMapListToOriginVersion();
};

}  // namespace gorvanth
