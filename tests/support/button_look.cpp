/*
 * Averages the brightness of a frame-shaped band of pixels around a button's box, leaving out
 * those deeper inside it than the band reaches.
 */
#include "support/button_look.h"

#include "engine/render/texture.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"

namespace gorvanth {

int edgeBrightness(const engine::Texture& picture, const Ref<Node>& button, EdgeBand band) {
    const Rect box = button->get<RectNode>()->screenRect();
    const int left = toInt(box.x);
    // The last column inside the box, counted in: x 100 and width 50 give the columns 100 to 149.
    const int right = toInt(box.x + box.width) - 1;
    const int bottom = toInt(box.y);
    const int top = toInt(box.y + box.height) - 1;
    long sum = 0;
    int count = 0;
    for (int y = bottom - band.outside; y <= top + band.outside; ++y) {
        for (int x = left - band.outside; x <= right + band.outside; ++x) {
            const bool deepInside = x >= left + band.inside && x <= right - band.inside && y >= bottom + band.inside &&
                                    y <= top - band.inside;
            if (deepInside) {
                continue;
            }
            // The picture's rows run from the top of the screen down, the button's box from the bottom up.
            const engine::Rgba pixel = picture.pixel(x, engine::Screen::height() - 1 - y);
            sum += pixel.r + pixel.g + pixel.b;
            ++count;
        }
    }
    // A band of 0 and 0 counts no pixel, since the whole box is deep inside; the answer is then 0.
    return count > 0 ? static_cast<int>(sum / count) : 0;
}

}  // namespace gorvanth
