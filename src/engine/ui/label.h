// Text on a canvas, on the screen or in the world, with the markup of text/rich_text.h. Set the fields at will: the
// text is laid out again when it is next measured or drawn.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/theme.h"

namespace gorvanth::engine {

/// What an input field shows on its label. Positions count characters.
struct TextCursor {
    int caret = 0;
    /// The other end of the selection.
    int anchor = 0;
    bool caretShown = true;
};

class Label : public Graphic {
public:
    std::string text;
    bool richText = true;
    /// Null is the standard font.
    const Font* font = nullptr;
    float fontSize = theme::kTextSize;
    bool bold = false;
    Align align = Align::Left;
    float lineSpacing = 1;

    // Fitting the rectangle.
    bool wraps = true;
    /// Leaves out the lines that run past the bottom.
    bool truncates = false;
    /// Shrinks from `fontSize` as far as `minFontSize`, until the text fits.
    bool bestFit = false;
    float minFontSize = 12;
    /// Shrinks a quad picture that asks for more height than its text has.
    bool fitPictures = true;

    // Effects; both are off at zero.
    float outlineWidth = 0;
    Color outlineColor = theme::kInk;
    Vec2 shadowOffset;
    Color shadowColor = theme::kInk;

    /// Draws only the first so many characters, each where it stands in the whole text. Below 0: all.
    int visibleCharacters = -1;

    // For input fields.
    std::optional<TextCursor> cursor;
    Vec2 scroll;

    /// Starts in the theme's text colour, and lets the pointer through.
    Label();
    ~Label() override;

    /// Without wrapping.
    float preferredWidth() const;
    /// At its present width, or at another.
    float preferredHeight() const;
    float preferredHeight(float width) const;
    int lineCount() const;
    /// Tags do not count; a picture counts as one.
    int characterCount() const;
    /// `fontSize`, or less after a best fit.
    float shownFontSize() const;
    /// What the lines take up in the rectangle as they are drawn, after a best fit.
    Vec2 shownSize() const;
    /// The height of `shownSize` down to the last line that draws something: blank lines at the end add nothing.
    float inkedHeight() const;

    /// The id of the link under a screen point.
    std::optional<std::string> linkAt(Vec2 screenPoint, Ref<Camera> camera = {}) const;
    // In the label's own space.
    /// The line of no width before a character, or behind the last.
    Rect caretRect(int position) const;
    int positionNearest(Vec2 point) const;

    void paint(Brush& brush, Rect area) const override;

private:
    struct Typeset;
    struct Kept;

    /// Up to date with the fields and the rectangle.
    const Typeset& typeset() const;
    /// Glyph by glyph.
    void paintText(Brush& brush, Rect area) const;
    /// From the picture of the text, once it has been drawn the same way for a while; false when it is not drawn so.
    bool paintKept(Brush& brush, Rect area) const;

    /// Made when the text is first measured or drawn: the labels of panels that are never opened never are, and a
    /// room server draws none.
    Typeset& typesetRecord() const;
    Kept& keptRecord() const;

    mutable std::unique_ptr<Typeset> typeset_;
    mutable std::unique_ptr<Kept> kept_;
};

}  // namespace gorvanth::engine
