// The one look of all panels: wet asphalt under a sodium street lamp. Lengths are units of the 1920 x 1080 canvas.
#pragma once

#include "engine/engine.h"

namespace gorvanth::engine {

class Brush;

/// The frames are drawn, not stretched, so they are sharp at every size.
enum class FrameStyle {
    None,
    /// A window, with a shadow and marked corners.
    Window,
    /// A plain panel: a tooltip, a corner of the HUD, a section.
    Panel,
    /// The title strip of a window.
    Header,
    /// Sunk in: behind lists, text fields, slots and bars.
    Well,
    Button,
    /// The button that a screen wants pressed.
    AccentButton,
    /// An entry of a list.
    Row,
    // White, to be given the image's colour.
    /// The filled part of a bar, a tick, a speech bubble.
    Solid,
    /// A line around nothing: a selection, a player's colour.
    Outline,
};

enum class WidgetState { Normal, Highlighted, Pressed, Selected, Disabled };

namespace theme {

inline constexpr Color kInk = Color::hex(0x09080D);
inline constexpr Color kWell = Color::hex(0x121118);
inline constexpr Color kPanel = Color::hex(0x1E1C27);
inline constexpr Color kRaised = Color::hex(0x353144);
inline constexpr Color kEdge = Color::hex(0x524C66);
inline constexpr Color kAccent = Color::hex(0xFFB02E);
inline constexpr Color kText = Color::hex(0xF3ECDD);
inline constexpr Color kDimText = Color::hex(0xA39CB3);
inline constexpr Color kGood = Color::hex(0x7BD66B);
inline constexpr Color kBad = Color::hex(0xF0584A);
/// Dims the game behind a window.
inline constexpr Color kBackdrop = kInk.withAlpha(0.72F);
/// How far a shade below a window reaches past it on every side: beyond the edges of the widest screen.
inline constexpr float kShadeReach = 3000;

inline constexpr float kSmallTextSize = 22;
inline constexpr float kTextSize = 27;
inline constexpr float kHeadingSize = 33;
inline constexpr float kTitleSize = 66;

/// The thickness of a frame's lines, and the size of a pixel of the art.
inline constexpr float kLine = 3;
inline constexpr float kGap = 12;
inline constexpr float kPadding = 24;
inline constexpr float kHeaderHeight = 66;
inline constexpr float kScrollBarWidth = 24;
inline constexpr Vec2 kControlSize{300, 54};

/// The tint multiplies every colour of the frame.
void paintFrame(Brush& brush, Rect area, FrameStyle style, WidgetState state, Color tint);

}  // namespace theme
}  // namespace gorvanth::engine
