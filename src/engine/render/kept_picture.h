// What a graphic drew in quads that show pictures pixel for pixel, such as the glyphs of a text, laid together into one
// picture on a page that it shares with others, so that it draws again as one quad. Without a graphics card each quad
// costs far more than the pixels it fills.
#pragma once

#include <span>

#include "engine/render/painter.h"

namespace gorvanth::engine {

class KeptPicture {
public:
    KeptPicture() = default;
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;
    ~KeptPicture();

    /// Lays the quads over each other into the picture, in their order. Keeps nothing, and returns false, when one of
    /// them is not upright at whole pixels, in one colour and alpha blending, with its picture shown pixel for pixel,
    /// or when together they cover too large an area or the pages are full.
    bool keep(std::span<const PaintedQuad> quads);
    bool empty() const { return slot_ < 0; }
    /// Where the quads were on the screen, or so many pixels right and down of there.
    void draw(Painter& painter, Vec2i shift = {});
    /// Pictures that have not been drawn for a while are let go of by themselves.
    void forget();

private:
    int slot_ = -1;
    /// In screen pixels.
    PixelRect place_;
};

}  // namespace gorvanth::engine
