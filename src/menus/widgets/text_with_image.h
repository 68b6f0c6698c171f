#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A text with pictures among its words ("<quad name=Icon/Coin size=167 width=1 offset=20 />"), which types itself
/// out. It writes the label on its own object. Counts are of drawn glyphs: spaces and line feeds take none, a picture
/// one, and so does any other tag before a picture.
class TextWithImage : public Component {
public:
    /// The typing routine's step when no other is asked for, in seconds.
    static constexpr float kDefaultInterval = 0.1F;

    // Per picture of the text, in its order
    /// The last vertex of its placeholder glyph: four for each glyph before it, plus three.
    List<int> _images_vertex_index;
    /// How far it stands above its placeholder, in text units.
    List<float> _images_offset;
    /// Width and height, in text units.
    List<Vec2> _images_size;
    List<std::string> _images_name;

    std::string text() const { return text_; }
    /// Reads the pictures anew; the count and the flag stay.
    void setText(std::string text);
    /// How many glyphs show. The whole count or more also shows it fully.
    int DisplayCount() const { return _display_count; }
    void setDisplayCount(int count);
    bool DisplayFully() const { return _display_fully; }
    void setDisplayFully(bool fully);
    /// The number of glyphs of the text.
    int glyphCount() const { return glyphCount_; }
    /// Whether the typing has reached the picture's placeholder.
    bool pictureShown(int index) const;

    /// As the text is drawn: a count that has reached the end shows the text fully.
    void onLateUpdate() override;

    void SetDirty();
    void DisplayCountZero();
    void DisplayCountAddOne();
    void DisplayCountFull();
    void DoIncreasingDisplay();
    /// Types the text from its start, one glyph per `interval` seconds of game time. A second call starts over.
    void IncreasingDisplay(float interval);
    /// Empties the text and forgets its pictures.
    void CleanUp();
    /// Reads the quad tags of the text: their places, sizes, offsets and pictures.
    void UpdateQuadImage();

private:
    std::string text_;
    int _display_count = 100;
    bool _display_fully = true;
    RoutineHandle _increasing_coroutine;
    int glyphCount_ = 0;
    /// For each count of glyphs, how many characters of the label they take, spaces among them.
    List<int> charactersForGlyphs_;

    Ref<Label> label() const;
    /// The label's text: the pictures that cannot be read stand as a placeholder that draws nothing.
    std::string shownMarkup() const;
    void countGlyphs(const std::string& markup);
    /// The label shows what the count and the flag ask for; a count that reaches the end shows all.
    void refresh();
    Routine Increasing(float interval);
};

}  // namespace gorvanth
