#pragma once

#include <array>
#include <regex>
#include <vector>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/label.h"

namespace gorvanth {

/// A label with pictures among its words ("<quad name=Icon/Coin size=167 width=1 offset=20 />"), which types itself
/// out. Each picture is an image of its own, kept in a pool under the label and set on the spot where the label leaves
/// room for it. Counts are of drawn glyphs: spaces and line feeds take none, a picture one.
class TextWithImage : public Label {
public:
    /// One corner of a glyph, in the label's own space around its pivot.
    struct UIVertex {
        Vec3 position;
    };

    /// The typing routine's step when no other is asked for, in seconds.
    static constexpr float kDefaultInterval = 0.1F;
    /// Read once for the class; the dot also takes a line feed.
    static const std::regex _regex_quad;
    static const std::regex _regex_color;

    // Per picture of the text, in its order
    /// The images that show them, reused from text to text.
    List<Ref<Image>> _images_pool;
    /// The last vertex of its placeholder glyph: four for each glyph before it, plus three.
    List<int> _images_vertex_index;
    /// How far it stands above its placeholder, in text units.
    List<float> _images_offset;

    /// Where the vertices of the last mesh stood.
    std::vector<Vec3> _v_points;

    /// The text as it was given; `text` holds what the label draws of it, each picture's room left empty.
    const std::string& sourceText() const { return source_; }
    /// Reads the pictures anew; the count and the flag stay.
    void setText(std::string text);

    /// How many glyphs show. The whole count or more shows the text fully, from the next mesh on.
    int DisplayCount() const { return _display_count; }
    void setDisplayCount(int count);
    bool DisplayFully() const { return _display_fully; }
    void setDisplayFully(bool fully);
    /// The number of glyphs of the text.
    int glyphCount() const { return glyphCount_; }

    /// The text changed: the mesh is made again, and the pictures are read anew.
    virtual void SetVerticesDirty();
    /// Reads the quad tags of the text: where their glyphs stand, their lifts, and the pool's pictures and sizes.
    void UpdateQuadImage();
    /// Lays the glyphs' corners out as the label draws them, puts each reached picture on its placeholder, which it
    /// folds to nothing, and gives the shown corners, four to a glyph.
    void OnPopulateMesh(List<UIVertex>& toFill);
    /// The corners of the last mesh.
    const List<UIVertex>& mesh() const { return mesh_; }

    void onLateUpdate() override;

    void SetDirty();
    void DisplayCountZero();
    void DisplayCountAddOne();
    void DisplayCountFull();
    void DoIncreasingDisplay();
    /// Types the text from its start, one glyph per `interval` seconds of game time. A second call starts over.
    void IncreasingDisplay(float interval);
    /// Empties the text and destroys its pictures.
    void CleanUp();

private:
    int _display_count = 100;
    bool _display_fully = true;
    RoutineHandle _increasing_coroutine;
    /// The quad that each glyph is written through.
    std::array<UIVertex, 4> m_TempVerts;

    std::string source_;
    /// What `text` was last set to here; a text set straight onto the label is taken up as a new source.
    std::string shownMarkup_;
    bool meshDirty_ = true;
    List<UIVertex> mesh_;
    int glyphCount_ = 0;
    /// For each count of glyphs, how many characters of the label they take, spaces among them.
    List<int> charactersForGlyphs_;

    /// The label's text: each picture stands as a placeholder of its size that draws nothing.
    std::string shownMarkup() const;
    void countGlyphs();
    /// The pool's image for the picture of that number, made when the pool is short.
    Ref<Image> poolImage(int index);
    /// The corners of every glyph as the label lays them out, four to a glyph.
    List<UIVertex> glyphCorners() const;
    Routine Increasing(float interval);
};

}  // namespace gorvanth
