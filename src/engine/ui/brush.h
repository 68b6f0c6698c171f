// Draws for one graphic, in the graphic's own space. Unless that is turned, everything lands on whole screen pixels.
#pragma once

#include "engine/render/painter.h"
#include "engine/ui/geometry.h"

namespace gorvanth::engine {

/// One character of a label.
struct Letter {
    const Font* font = nullptr;
    char32_t code = 0;
    bool bold = false;
    float size = 0;
    /// Above 0: its shape grown by so much.
    float outline = 0;
};

class Brush {
public:
    /// The clip is in screen pixels. It only spares work: the painter does the cutting.
    Brush(Painter& painter, const Affine& toScreen, Rect clip, float alpha);

    bool reaches(Rect area) const { return toScreen_.boundsOf(area).overlaps(clip_); }
    Painter& painter() const { return painter_; }
    const Affine& toScreen() const { return toScreen_; }
    Rect clip() const { return clip_; }
    float alpha() const { return alpha_; }
    /// The nearest length that is a whole number of pixels, and at least one.
    float crisp(float length) const;
    /// The nearest area whose edges lie between pixels.
    Rect snapped(Rect area) const;

    void fill(Rect area, Color color) { fill(area, color, color); }
    void fill(Rect area, Color top, Color bottom);
    /// The texels are pixels of the texture, from its top left corner. With no texture it is plain colour. Unless
    /// `snap` is false, the area is snapped.
    void draw(const Texture* texture, Rect texels, Rect area, Color color, bool snap = true);
    void draw(const TextureRegion& region, Rect area, Color color);
    /// Any shape, not snapped.
    void draw(const Texture* texture, Quad quad);
    /// The pen is on the baseline.
    void draw(const Letter& letter, Vec2 pen, Color color);

    /// Runs the step with drawing cut to the area.
    template <class Step>
    void clipped(Rect area, Step step) {
        pushClip(painter_, toScreen_.boundsOf(area));
        step();
        painter_.popClip();
    }
    /// Whatever coordinates the painter is in.
    static void pushClip(Painter& painter, Rect pixels);

private:
    Vec2 toPixel(Vec2 point) const;
    void drawInPixels(const Texture* texture, Quad quad);

    Painter& painter_;
    Affine toScreen_;
    Rect clip_;
    float alpha_;
    float pixelsPerUnit_;
    bool upright_;
};

}  // namespace gorvanth::engine
