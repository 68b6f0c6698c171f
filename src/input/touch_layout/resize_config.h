// The arrangement of the touch controls that the player may move and resize: one record per control and a list of
// areas that some controls may not be dropped onto. Each control mode keeps its own layout, as JSON text among the
// preferences.
#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::ResizeSettingLib::Core::Config {

/// The point of the screen area that a control is pinned to.
enum class AnchorTypeEnum : std::int32_t {
    LeftDown = 0,
    LeftTop = 1,
    RightTop = 2,
    RightDown = 3,
    Center = 4,
};

/// As shares of the parent's width and height; none for a value outside the five.
std::optional<Vec2> anchorPointOf(AnchorTypeEnum type);
/// Puts both anchors on the type's point; a value outside the five leaves them as they are.
void setAnchorOf(RectNode& rect, AnchorTypeEnum type);

class ConfigNodeBase : public Record {
public:
    std::int32_t id = 0;
    /// For the editor's views; never drawn.
    std::string name;
};

/// One movable control. Positions are canvas units from the anchor point, x to the right and y upwards; the control
/// is a square of `size`.
class DragObjectConfigNode : public ConfigNodeBase {
public:
    AnchorTypeEnum anchorType = AnchorTypeEnum::RightDown;
    double xpos = 0;
    double ypos = 0;
    double size = 0;
    double sizeMin = 0;
    double sizeMax = 0;
    /// What one press of plus or minus adds or takes.
    double sizeStep = 0;
    /// Into the editor's icons.
    std::int32_t spriteIndex = 0;

    Shared<DragObjectConfigNode> CopySelf() const;
    /// Lower and upper anchor.
    std::pair<Vec2, Vec2> GetAnchorPoint() const;
};

/// A pair of shares of the canvas, from and to.
struct Span {
    double Item1 = 0;
    double Item2 = 0;
};

/// An area that the listed controls may not be dropped onto.
class LimitAreaConfigNode : public ConfigNodeBase {
public:
    List<std::int32_t> limitIds;
    Span limitX;  ///< left and right edge, 0 at the left
    Span limitY;  ///< bottom and top edge, 0 at the bottom

    Shared<LimitAreaConfigNode> CopySelf() const;
};

/// One layout. The controls are keyed by their id in decimal, and the editor spawns them in this order.
class ResizeConfigData : public Record {
public:
    Map<std::string, Shared<DragObjectConfigNode>> buttonConfigNodes;
    List<Shared<LimitAreaConfigNode>> limitAreaConfigNodes;

    Shared<ResizeConfigData> CopySelf() const;

    std::string toJson() const;
    /// Empty for a text that is no layout.
    static Shared<ResizeConfigData> fromJson(std::string_view text);
};

}  // namespace gorvanth::ResizeSettingLib::Core::Config
