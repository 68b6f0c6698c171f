// What the templates of the HUD and the panels share: whose copy is being built, and how one nests another.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace gorvanth {

/// The order in which the screen's canvases are drawn.
namespace hud_order {
inline constexpr int kHud = 0;
inline constexpr int kPanels = 1;
inline constexpr int kOverPanels = 2;
inline constexpr int kBombFlash = 5;
inline constexpr int kFader = 6;
inline constexpr int kCurtains = 7;
inline constexpr int kMenu = 8;
inline constexpr int kLoadingScreen = 9;
}  // namespace hud_order

/// The player, 1 to 4, whose copy of a GUI holds the node.
int hudSeatOf(Ref<Node> node);

constexpr bool isRightSeat(int seat) {
    return seat % 2 == 0;
}

constexpr bool isBottomSeat(int seat) {
    return seat > 2;
}

/// For builders, which run before `gc` is set.
bool buildingForPhone();

/// Runs the template on the part. False when no such template is registered.
bool nestTemplate(Ref<Node> part, std::string_view templateName);

/// Runs the template, by default the one named like the part, and sees that the component is on the part or below it.
template <class T>
Ref<T> nestPart(Ref<Node> part, std::string_view templateName = {}) {
    nestTemplate(part, templateName.empty() ? std::string(part->name) : std::string(templateName));
    const Ref<T> nested = part->getInChildren<T>(engine::Inactive::Include);
    return nested ? nested : part->add<T>();
}

/// A child with its centre at an offset from a corner, side or middle of its parent.
engine::Widget addPlaced(const engine::Widget& parent, std::string name, Vec2 size,
                         engine::Align anchor = engine::Align::Center, Vec2 offset = {});

/// Gives a part the canvas and the group by which it is hidden and faded.
engine::Widget makeFadeable(const engine::Widget& part);

/// The same, and switches the canvas off.
engine::Widget makeClosed(const engine::Widget& part);

/// The figure of a person, drawn from their looks, in the middle of a picture and moved up by `rise` (down when it is
/// less than nought): legs, body, arms and head, each part a picture of its own.
engine::Widget addPortraitFigure(const engine::Widget& picture, float rise);

}  // namespace gorvanth
