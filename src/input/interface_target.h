#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The cursor of the quest sheet's big map, moved by a finger, the mouse, the arrows or a pad: it names what lies
/// under it and teleports to a map marker.
class InterfaceTarget : public Component {
public:
    Ref<GameController> gc;
    Ref<GameResources> gr;
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Image> myImage;
    Ref<Label> myText;
    Ref<Label> myText2;
    Ref<MainGUI> mainGUI;

    static inline bool spritesLoaded = false;
    static inline const Sprite* normalSprite = nullptr;
    static inline const Sprite* highlightedSprite = nullptr;
    static inline const Sprite* negativeSprite = nullptr;

    float _touch_hold_time = 0;  ///< seconds a finger has rested on the same thing

    void onCreate() override;
    /// Moves the cursor for as long as the sheet is open.
    Routine InterfaceTargetCoroutine();
    /// Acts at once on what lies under the cursor.
    void PressedTeleportButton();

    /// What one look under the cursor found: whether a tooltip or a name was shown.
    struct Shown {
        bool tooltip = false;
        bool name = false;
    };
    Shown LookUnder(bool act);

private:
    void loadSprites();
};

}  // namespace gorvanth
