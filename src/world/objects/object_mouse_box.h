#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

/// The hover area of a world object. It lies in front of everything else, and passes the pointer on to the sprite.
class ObjectMouseBox : public Component, public WorldPointerHandler {
public:
    Ref<Node> tr;
    Ref<BoxCollider> mouseBoxCollider;
    Ref<ObjectReal> objectReal;
    Ref<ObjectSprite> objectSprite;

    void onCreate() override;
    void onStart() override;
    Routine WaitToSetup();

    void onMouseOver() override;
    void onMouseExit() override;
    void onMouseDown() override;
};

}  // namespace gorvanth
