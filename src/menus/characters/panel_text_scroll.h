// Moves a long text of the character select inside its panel, which clips it: the wheel or a drag over the panel
// scrolls it, and left alone it runs slowly down to its end and starts again, so that a player on a pad reads it all.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

class PanelTextScroll : public Component, public WheelHandler, public DragHandler {
public:
    /// The text that is scrolled; its panel is the node of this component.
    Ref<Label> text;

    /// How far the text runs past the bottom of its rectangle, in the text's own units; 0 when it fits.
    float overflow() const;
    /// Shows the end of the text at once, as if the player had scrolled there.
    void scrollToEnd();

    void onLateUpdate() override;
    void onWheel(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    void scrollBy(float units);

    /// The text that was last shown, so that a new character's text starts at its top.
    std::string shownText_;
    /// Seconds of real time until the text runs on by itself; it waits at the top, at the end and after the player.
    float waiting_ = 0;
};

}  // namespace gorvanth
