// A picture on a canvas. It shows the first that it has of: texture, sprite, theme frame, plain colour.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/theme.h"

namespace gorvanth::engine {

/// Where a partly filled image starts. A clockwise one starts at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

class Image : public Graphic {
public:
    /// Changes to its pixels show at once. Its row 0 is drawn at the top.
    std::shared_ptr<const Texture> texture;
    const Sprite* sprite = nullptr;
    FrameStyle frame = FrameStyle::None;

    bool preserveAspect = false;
    /// Its edges are moved onto whole pixels. Layers that make one enlarged picture between them, each of a
    /// different size, are left where they are instead: snapped one by one, each would be stretched by a fraction of
    /// its own, and their texels would no longer meet.
    bool snapToPixels = true;
    /// The margins of a nine-slice picture, in its own pixels. They keep their thickness while the middle stretches.
    Insets slice;
    /// Canvas units to one pixel of the picture, for slices and `setNativeSize`.
    float pixelSize = theme::kLine;

    /// The share that is drawn, from 0 to 1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

    /// Sizes the rectangle to the picture.
    void setNativeSize();

    void paint(Brush& brush, Rect area) const override;
};

}  // namespace gorvanth::engine
