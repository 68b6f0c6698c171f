// The scene "MainGame": the controller, its managers, the cameras and the interface. Levels are built inside it.
#pragma once

namespace gorvanth {

enum class Edition { Desktop, Phone };

/// Replaces the running scene at once. Later loads of "MainGame" by name keep the edition.
void loadMainGameScene(Edition edition);
/// The first scene, as the game comes up: on the desktop the start screen, which loads "MainGame" in its first
/// frame; the phone goes to "MainGame" at once.
void loadFirstScene(Edition edition);
/// Whether the scenes loaded from now on hold the open world of streamed chunks.
void setStreamingWorldScene(bool streamingWorld);
/// Whether the scenes loaded from now on have the Chinese edition's layout and texts.
void setChineseScene(bool chinese);
/// Whether the scenes loaded from now on are those of the arcade cabinet, whose four pads drop in and out of a game
/// that plays by itself between runs.
void setArcadeScene(bool arcade);

}  // namespace gorvanth
