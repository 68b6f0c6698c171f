/*
 * Draws the frames of panels and controls out of filled rectangles. `paintFrame` turns a style and
 * a state into a `Look`, a set of colours, and a `FramePainter` lays those out from the outside
 * in, multiplying them by the tint. The title strip has no `Look` and is painted on a path of its
 * own. The y axis points up here: the top edge lies at `max().y`, and the shadow falls towards
 * smaller y.
 */
#include "engine/ui/theme.h"

#include "engine/ui/brush.h"

namespace gorvanth::engine::theme {
namespace {

constexpr Color kNothing = Color::clear();
constexpr Color kShadow = kInk.withAlpha(0.55F);

// The alpha of the colour is kept, since the target is given the same one before the blend.
constexpr Color lighter(Color color, float amount) {
    return lerp(color, kText.withAlpha(color.a), amount);
}

constexpr Color darker(Color color, float amount) {
    return lerp(color, kInk.withAlpha(color.a), amount);
}

/// A frame from the outside in: a dark line, an edge that is lit from above, and the face.
struct Look {
    Color outline = kInk;
    Color top;
    Color sides;
    Color bottom;
    Color faceTop;
    Color faceBottom;
};

// The top edge takes the full shine, the sides a third of it, and the bottom edge goes dark. A
// shine of 0.6 moves the top 60 % of the way to the text's colour and the sides 20 %.
constexpr Look raised(Color face, float shine) {
    return {kInk, lighter(face, shine), lighter(face, shine / 3), darker(face, 0.45F), face, darker(face, 0.12F)};
}

constexpr Look flat(Color outline, Color edge, Color face) {
    return {outline, edge, edge, edge, face, face};
}

constexpr Look edged(Look look, Color edge) {
    look.top = look.sides = edge;
    look.bottom = darker(edge, 0.25F);
    return look;
}

bool isLit(WidgetState state) {
    return state == WidgetState::Highlighted || state == WidgetState::Selected || state == WidgetState::Pressed;
}

Look buttonLook(Color face, float shine, Color litEdge, WidgetState state) {
    switch (state) {
        case WidgetState::Highlighted:
            return edged(raised(lighter(face, 0.12F), shine), litEdge);
        case WidgetState::Selected:
            return edged(raised(face, shine), litEdge);
        case WidgetState::Pressed:
            return edged(raised(darker(face, 0.3F), shine), darker(litEdge, 0.25F));
        case WidgetState::Disabled:
            // The face and edge passed in play no part, so a disabled button looks the same
            // whether it is an accent button or not.
            return flat(kInk, darker(kRaised, 0.15F), darker(kRaised, 0.35F));
        case WidgetState::Normal:
            break;
    }
    return raised(face, shine);
}

Look lookOf(FrameStyle style, WidgetState state) {
    switch (style) {
        case FrameStyle::Window:
            return {kInk, lighter(kEdge, 0.15F), kEdge, darker(kEdge, 0.25F), kPanel, darker(kPanel, 0.25F)};
        case FrameStyle::Well: {
            const Look well{kNothing, kInk, kInk, darker(kEdge, 0.3F), kWell, kWell};
            return isLit(state) ? edged(well, state == WidgetState::Highlighted ? kEdge : kAccent) : well;
        }
        case FrameStyle::Button:
            return buttonLook(kRaised, 0.22F, kAccent, state);
        case FrameStyle::AccentButton: {
            // Its face is the accent itself, whose bevel is already light: an edge of the text's colour would hardly
            // show on it, so the line round it takes that colour too.
            Look look = buttonLook(kAccent, 0.6F, kText, state);
            if (isLit(state)) {
                look.outline = kText;
            }
            return look;
        }
        case FrameStyle::Row: {
            const Color face = isLit(state) ? lerp(kRaised, kAccent, 0.14F) : darker(kRaised, 0.3F);
            return flat(kNothing, isLit(state) ? kAccent : face, face);
        }
        case FrameStyle::Solid: {
            // White times the tint is the tint itself, so the caller's colour comes through and
            // only the lower edge is darker, at 72 %.
            const Color face = state == WidgetState::Disabled ? Color::gray() : Color::white();
            return {kNothing, face, face, face * Color{0.72F, 0.72F, 0.72F, 1}, face, face};
        }
        case FrameStyle::Outline:
            return flat(kNothing, Color::white(), kNothing);
        default:
            // Opaque: a tooltip or a panel laid over text must not let that text show through its own.
            return flat(kInk, darker(kEdge, 0.2F), kPanel);
    }
}

/// Its pieces do not overlap, so that a frame fades evenly.
class FramePainter {
public:
    FramePainter(Brush& brush, Color tint) : brush_(brush), tint_(tint), line_(brush.crisp(kLine)) {}

    void frame(Rect area, const Look& look) {
        // The outline takes a line on each side, so more than 5 leaves more than 3 for the edge,
        // and the edge leaves more than 1 for the face. Smaller areas go without the outline, and
        // the smallest are face only.
        if (look.outline.a > 0 && hasRoom(area, 5)) {
            ring(area, look.outline, look.outline, look.outline);
            area = inner(area);
            // The next ring leaves its corners free; the outline's colour fills those four cells,
            // so that the dark line steps round the corner unbroken.
            corners(area, look.outline);
        }
        if (hasRoom(area, 2)) {
            ring(area, look.top, look.sides, look.bottom);
            area = inner(area);
        }
        brush_.fill(area, look.faceTop * tint_, look.faceBottom * tint_);
    }

    void shadow(Rect area) {
        const float drop = line_ * 3;
        // Both strips lie outside the area and meet at its right side without overlapping. With a
        // line of 3 the drop is 9: the lower strip starts 9 in from the left, and the right one
        // ends 9 below the top.
        fill({area.x + drop, area.y - drop, area.width - drop, drop}, kShadow);
        fill({area.max().x, area.y - drop + line_, drop, area.height - line_}, kShadow);
    }

    /// Angles of the accent colour on the lower corners of the edge.
    void brackets(Rect area) {
        // These lie on the edge that `frame` painted, so they must be drawn after it. The arms
        // start one line in from the corner, which the ring leaves free.
        const Rect edge = inner(area);
        const float arm = line_ * 6;
        fill({edge.x + line_, edge.y, arm, line_}, kAccent);
        fill({edge.x, edge.y + line_, line_, arm}, kAccent);
        fill({edge.max().x - line_ - arm, edge.y, arm, line_}, kAccent);
        fill({edge.max().x - line_, edge.y + line_, line_, arm}, kAccent);
    }

    /// A dark strip over an accent line, which ends in a piece of barrier tape.
    void header(Rect area) {
        constexpr int kStripes = 4;
        constexpr int kSteps = 6;
        brush_.fill({area.x, area.y + line_, area.width, area.height - line_}, darker(kRaised, 0.15F) * tint_,
                    darker(kRaised, 0.4F) * tint_);
        fill({area.x, area.y, area.width, line_}, kAccent);
        for (int stripe = 0; stripe < kStripes; ++stripe) {
            const Color color = kAccent.withAlpha(1 - static_cast<float>(stripe) / kStripes);
            for (int step = 0; step < kSteps; ++step) {
                // Counted in lines from the right end, the first stripe runs from -14 at the
                // bottom to -9 at the top, and each further one lies 6 to the left. Cells are 3
                // wide, so stripes and gaps are equal. The opacity falls from 1 to 0.25 on the
                // way.
                const Vec2 cell(step - 14 - stripe * 6, step + 1);
                fill({area.max().x + cell.x * line_, area.y + cell.y * line_, line_ * 3, line_}, color);
            }
        }
    }

private:
    bool hasRoom(Rect area, float lines) const { return std::min(area.width, area.height) > line_ * lines; }
    Rect inner(Rect area) const { return Insets(line_).inside(area); }
    void fill(Rect area, Color color) { brush_.fill(area, color * tint_); }

    /// Without its corners, which is what rounds the frame.
    void ring(Rect area, Color top, Color sides, Color bottom) {
        const Rect in = inner(area);
        fill({in.x, in.max().y, in.width, line_}, top);
        fill({area.x, in.y, line_, in.height}, sides);
        fill({in.max().x, in.y, line_, in.height}, sides);
        fill({in.x, area.y, in.width, line_}, bottom);
    }

    void corners(Rect area, Color color) {
        for (const float x : {area.x, area.max().x - line_}) {
            for (const float y : {area.y, area.max().y - line_}) {
                fill({x, y, line_, line_}, color);
            }
        }
    }

    Brush& brush_;
    Color tint_;
    float line_;
};

}  // namespace

void paintFrame(Brush& brush, Rect area, FrameStyle style, WidgetState state, Color tint) {
    // Snapped before anything is measured from it, so that frame, shadow and brackets share the
    // same edges.
    area = brush.snapped(area);
    FramePainter painter(brush, tint);
    if (style == FrameStyle::Header) {
        painter.header(area);
    } else if (style != FrameStyle::None) {
        painter.frame(area, lookOf(style, state));
    }
    if (style == FrameStyle::Window) {
        painter.shadow(area);
        painter.brackets(area);
    }
}

}  // namespace gorvanth::engine::theme
