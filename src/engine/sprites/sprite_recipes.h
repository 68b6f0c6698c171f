// Turns the words of a sprite definition into pixels: a first picture, then operations applied from left to right.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/sprites/sprite_palette.h"

namespace gorvanth::engine {

/// A sprite in the making, as other definitions see it: before the automatic outline.
struct SpriteDraft {
    struct Point {
        float x;
        float y;
    };

    SpriteImage image;
    /// None means the centre.
    std::optional<Point> pivot;
    /// Has its outline already, or wants none.
    bool bare = false;
};

/// Finds the draft of another sprite by the name that a recipe uses; throws `SpriteSourceError` when there is none.
using SpriteDraftLookup = std::function<const SpriteDraft&(std::string_view)>;

/// Throws `SpriteSourceError` on a bad recipe.
SpriteDraft followSpriteRecipe(std::span<const std::string> words, const SpritePalette& palette,
                               const SpriteDraftLookup& lookup);

SpriteImage finishSprite(SpriteDraft draft, bool outlined, const SpritePalette& palette);

}  // namespace gorvanth::engine
