#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Lets a player put up and pull down walls, lay and take up floors, and place and remove objects while playing.
/// Each change is made on the builder's peer and carried to the others by the builder's network component.
class BuildMode : public Component {
public:
    void BuildWall(Vec2 myPos, Ref<Agent> myAgent);
    void RemoveWall(Vec2 myPos, Ref<Agent> myAgent);
    void BuildFloor(Vec2 myPos, Ref<Agent> myAgent);
    void RemoveFloor(Vec2 myPos, Ref<Agent> myAgent);
    void BuildObject(Vec2 myPos, std::string objectName, Ref<Agent> myAgent);
    void RemoveObject(Ref<ObjectReal> myObject, Ref<Agent> myAgent);

    /// The world object under selection box `spriteNum`, else under the cursor; empty when there is none.
    Ref<Node> FindExistingObject(Vec2 cursorPos, int spriteNum);
    void SetSelectionBoxActive(int spriteNum);
    void SetSelectionBoxInactive(int spriteNum);

    // The four boxes that mark where a builder points, indexed 0 to 3, found in the world-space GUI
    List<Ref<Node>> buildSelectionBox;
    List<Ref<Node>> buildSelectionBoxTr;
    List<Ref<SpriteRenderer>> buildSelectionBoxSprite;

    bool buildingObject = false;  ///< while an object is being placed
};

}  // namespace gorvanth
