#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Carries an item under the finger from one backpack slot to another, onto the tooltip to sort, or out to drop it.
/// A dotted trail runs from the slot it came from to the icon, and a text names what letting go would do. Its times
/// are real seconds, so it works while the game is paused or slowed.
class SlotDragLayer : public Component {
public:
    /// Set when it is built, cleared when it goes.
    static inline Ref<SlotDragLayer> Instance;

    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    // Its parts
    Ref<RectNode> touchFollowPoint;  ///< follows the finger, or the selected slot
    Ref<RectNode> selectionBox;      ///< the frame over the slot under the finger
    Ref<Image> icon;
    Ref<Image> iconExchange;  ///< the item that an exchange would bring back
    Ref<Label> textActionType;
    Color colorDrop = Color(1, 1, 1, 1);  ///< of the icon away from every slot
    Ref<RectNode> iconTr;
    Vec2 iconOffset{0, 64};  ///< from the finger, over a slot
    Vec2 iconOffsetDrop{0, 128};
    Ref<RectNode> pointsRoot;  ///< where the trail starts: on the slot dragged from
    List<Ref<RectNode>> pointsList;
    List<Ref<Image>> pointsImageList;
    Ref<Image> point0Image;  ///< the mark on the slot dragged from
    Ref<RectNode> point0Rect;
    Vec2 pointFadeSize0{108, 108};
    Vec2 pointFadeSize1{15, 15};
    Color pointFadeColor0 = Color(1, 1, 1, 0);
    Color pointFadeColor1 = Color(1, 1, 1, 1);
    int point0iteration = 6;  ///< the mark's colour follows the cycle to this power, plus one
    std::string pointTemplate = "SlotDragPoint";
    float pointsDistance = 25;
    float iconSmoothTime = 0.1f;  ///< seconds

    // The drag
    Ref<InvSlot> originSlot;
    Ref<InvSlot> targetSlot;
    bool onTooltip = false;
    bool dragging = false;
    float draggingDelay = 0.5f;  ///< held this long in place, the drag starts; seconds
    float lineLoop = 0.5f;       ///< one cycle of the trail, seconds
    std::string actionTypeNone;
    std::string actionTypeMove = "t_move";
    std::string actionTypeExchange = "t_exchange";
    std::string actionTypeDrop = "t_drop";
    std::string actionTypeSort = "t_sort";
    bool allow2Drop = false;  ///< the pressed item may be dropped
    Vec2 _icon_start_point;
    Vec2 _icon_smooth_point;
    Vec2 _icon_smooth_velocity;
    float _dragging_origin_time = 0;  ///< the real time at which holding starts the drag

    void PressedSlot(Ref<InvSlot> slot, Vec2 position);
    void UpdateDragPoint(Ref<InvSlot> slot, Vec2 position);
    void EnterSlot(Ref<InvSlot> slot);
    void ExitSlot(Ref<InvSlot> slot);
    void ReleaseSlot(Ref<InvSlot> slot);
    void SetOnTooltip(bool value);
    void SetDragging(bool value);
    void UpdateDragSlot(Ref<InvSlot> slot);
    void ForceClose();

private:
    void showText(const std::string& text);
    void showDropLook();
    void drawTrail();
};

/// Builds the drag layer over player 1's panels, closed until a backpack slot is pressed.
void buildSlotDragLayer(Ref<Node> mainGUIRoot);

}  // namespace gorvanth
