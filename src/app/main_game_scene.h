// The scene "MainGame": the controller, its managers, the cameras and the interface. Levels are built inside it.
#pragma once

namespace gorvanth {

enum class Edition { Desktop, Phone };

/// Replaces the running scene at once. Later loads of "MainGame" by name keep the edition.
void loadMainGameScene(Edition edition);
/// Whether the scenes loaded from now on hold the open world of streamed chunks.
void setStreamingWorldScene(bool streamingWorld);
/// Whether the scenes loaded from now on are those of the arcade cabinet, whose four pads drop in and out of a game
/// that plays by itself between runs.
void setArcadeScene(bool arcade);

}  // namespace gorvanth
