// Packs small pictures into a few large textures, so that many sprites can be drawn in one batch.
#pragma once

#include <cstddef>
#include <deque>

#include "engine/render/texture.h"

namespace gorvanth::engine {

class Atlas {
public:
    /// The region stays valid for as long as the atlas lives.
    TextureRegion add(const SpriteImage& image);
    /// Bytes of pixels that the pages hold in the program's memory: a window's device may keep them alone.
    std::size_t pageBytes() const;

private:
    std::deque<Texture> pages_;
    // The row of the last page that is being filled.
    int rowX_ = 0;
    int rowY_ = 0;
    int rowHeight_ = 0;
};

}  // namespace gorvanth::engine
