// Reads the text of sprite sources into a flat list of definitions: strips comments, follows the `@` directives and
// expands macros. What the words of a definition mean is sprite_recipes.h's business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvanth::engine {

struct SpriteFile {
    /// As error messages show it.
    std::string name;
    std::string text;
};

/// One `Name = words...` of a source.
struct SpriteDefinition {
    const SpriteFile* file = nullptr;
    /// For a macro's definitions, the line of its call.
    int line = 0;
    std::string collection;
    std::string name;
    std::vector<std::string> words;
    /// Stands under `@outline on`.
    bool outlined = false;
};

/// The definitions point into `files`. Mistakes are appended to `errors`.
std::vector<SpriteDefinition> readSpriteDefinitions(const std::vector<SpriteFile>& files,
                                                    std::vector<std::string>& errors);

/// Splits at blanks; a `[grid]` or a `(recipe)` is one word.
std::vector<std::string> splitSpriteWords(std::string_view text);

/// Adds up a tile index written as a sum ("110+16"); any other name is returned as it is.
std::string plainSpriteName(std::string_view name);

std::string spriteErrorText(const SpriteFile& file, int line, std::string_view problem);

}  // namespace gorvanth::engine
