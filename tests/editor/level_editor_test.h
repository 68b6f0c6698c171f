// The level editor, opened the way `--editor` opens it, in a data folder of the test's own.
#pragma once

#include "editor/level_editor.h"
#include "editor/level_editor_sprites.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/input/input.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/widgets/input_field.h"
#include "support/game_test.h"

namespace gorvanth {

class LevelEditorTest : public GameTest {
protected:
    void SetUp() override {
        startGame({.editor = true});
        editor = gc->levelEditor;
        runFrames(2);
    }

    /// The chunks button, yes, and the shape button that passes `shape`.
    void newChunk(std::string shape) {
        editor->PressedChunksButton();
        editor->PressedYesButton();
        editor->PressedInitialSelectionOKButton(std::move(shape));
        runFrames(2);
    }

    void enterLevelMode() {
        editor->PressedLevelsButton();
        editor->PressedYesButton();
        runFrames(2);
    }

    /// Types into a field and leaves it, as a player confirms an edit.
    static void type(Ref<InputField> field, std::string text) {
        field->setText(std::move(text));
        field->onEndEdit(field->text());
    }

    static void key(engine::Key which, bool down) { engine::Input::post(engine::KeyEvent{.key = which, .down = down}); }

    void press(engine::Key which) {
        key(which, true);
        runFrames(1);
        key(which, false);
        runFrames(1);
    }

    /// The centre of a wall or floor cell, and of a half-tile cell such as an object's.
    static Vec2 tileCentre(int x, int y) { return {0.64F * static_cast<float>(x), 0.64F * static_cast<float>(y)}; }
    static Vec2 halfTileCentre(int x, int y) { return {0.32F * static_cast<float>(x), 0.32F * static_cast<float>(y)}; }

    /// The pointer moved to a point of the level, or of the screen, with the frames between that the editor reads it.
    void moveTo(Vec2 at) {
        pointAt(at);
        runFrames(2);
    }
    void moveOnScreenTo(Vec2 screenPoint) {
        engine::Input::post(engine::MouseMoveEvent{.position = screenPoint});
        runFrames(2);
    }

    /// A mouse button pressed or let go where the pointer is, with the frames between.
    void mouse(int button, bool down) {
        mouseButton(button, down);
        runFrames(2);
    }

    /// A left click on a point of the screen.
    void clickOnScreen(Vec2 screenPoint) {
        moveOnScreenTo(screenPoint);
        mouse(0, true);
        mouse(0, false);
    }

    /// A left drag from one cell to another, through the mouse.
    void drag(Vec2 from, Vec2 to) {
        moveTo(from);
        mouse(0, true);
        moveTo(to);
        mouse(0, false);
    }

    LevelEditor::Tile cell(const LevelEditor::TileList& tiles, int x, int y) const {
        return tiles.find(
            [&](const LevelEditor::Tile& tile) { return toInt(tile->posX) == x && toInt(tile->posY) == y; });
    }

    static std::string spriteAt(const Ref<TileMap>& map, const LevelEditorSprites& sprites, int x, int y) {
        return sprites.nameOf(map->tile(x, y));
    }

    Ref<LevelEditor> editor;
};

}  // namespace gorvanth
