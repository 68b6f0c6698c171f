// The markup of labels:
//   <color=yellow> <color=#ffa500>   <size=29> <size=78%>   <b>   <s>   <link=Id>      each closed by </name>
//   <sprite="Icon" name="Money">     <quad name=Icon/Coin size=167 width=1 offset=20 />
// Tags may cross, stay open or close nothing. Anything else between angle brackets is ordinary text, and so is a '<'
// that `literalMarkup` wrote.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace gorvanth::engine {

/// A sprite that stands in a line like a character.
struct InlinePicture {
    std::string collection;
    std::string name;
    /// In text units; 0 takes the size of the text around it.
    float height = 0;
    float widthPerHeight = 1;
    /// How far it is lifted, in text units.
    float offset = 0;
};

struct RichCharacter {
    char32_t code = 0;
    /// None takes the label's colour.
    std::optional<Color> color;
    /// In text units; 0 takes the label's size times `sizeFactor`.
    float size = 0;
    float sizeFactor = 1;
    bool bold = false;
    bool struck = false;
    /// Indexes into the text's `links` and `pictures`, or -1.
    int link = -1;
    int picture = -1;
};

struct RichText {
    std::vector<RichCharacter> characters;
    std::vector<std::string> links;
    std::vector<InlinePicture> pictures;

    static RichText parse(std::string_view markup);
    /// Takes every character as it stands.
    static RichText plain(std::string_view text);
};

/// Markup that shows the text as it stands, every '<' of it opening no tag: for a text that someone else wrote, such
/// as a player's name, set into markup of the game's own.
std::string literalMarkup(std::string_view text);

/// A colour's name, or "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

}  // namespace gorvanth::engine
