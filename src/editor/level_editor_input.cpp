// The mouse, the wheel and the keys of the editor: which cell lies under the pointer, the click, drag and rubber-band
// gestures, and the windows that Escape closes.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::Key;

// Wall and floor cells are this wide and centred on its multiples, so cell 3 spans 1.60 to 2.24.
// The other chunk layers use cells of kHalfTile, centred the same way.
constexpr float kTile = 0.64F;
constexpr float kHalfTile = 0.32F;
constexpr float kOffScreen = -0.64F;
constexpr int kGridTiles = 160;
constexpr float kLoadRowPixels = 46;
constexpr int kLoadRowsInView = 16;
constexpr float kHelpWheelStep = 0.2F;
/// How far into a cell the band looks up its record.
constexpr float kIntoCell = 0.1F;

bool wallOrFloorLayer(std::string_view layer) {
    return oneOf(layer, {"Walls", "Floors", "Floors2", "Floors3"});
}

bool wallOrFloorPanel(const LevelEditor& editor) {
    return editor.currentInterface == "Walls" || editor.currentInterface == "Floors";
}

bool chunkModeOnly(const LevelEditor& editor) {
    return !editor.levelMode && !editor.campaignMode && !editor.chunkPacksMode;
}

/// A rubber band is the gesture of the wall and floor panels, and of every layer in Select mode.
bool bandGesture(const LevelEditor& editor, int buttonNum) {
    // The right button is left out in Select mode, where a press acts at once through
    // RightClickAction. Drawing on a layer such as Objects begins no band either, so its left
    // press goes straight to LeftClickAction.
    return chunkModeOnly(editor) && (wallOrFloorPanel(editor) || editor.mode == "Select") &&
           !(buttonNum == 1 && editor.mode == "Select");
}

Ref<Camera> viewCamera() {
    return gc->cameraScript->actualCamera;
}

Vec2 pointerWorld() {
    return viewCamera()->screenToWorld(Input::mousePosition());
}

int truncated(float value) {
    return toInt(value);
}

bool isOpen(Ref<Node> window) {
    return window && window->activeSelf();
}

/// The range of cells that can be pointed at, by layer, shape and what Draw mode places.
Vec2i lastPointable(const LevelEditor& editor) {
    // The result is inclusive. In Draw mode the pointer marks the low corner of the chunk to be
    // placed, so the limit shrinks to keep it on the level: an upright shape 5 may start at row 8
    // at the latest and then fills rows 8 and 9.
    const std::string& layer = editor.currentLayer;
    if (layer == "Level") {
        if (editor.mode == "Draw") {
            const int rotation = checkboxNumber(editor.rotationChunk);
            if (editor.chunkShapelevelMode == 5) {
                return rotation != 0 ? Vec2i{8, 9} : Vec2i{9, 8};
            }
            if (editor.chunkShapelevelMode == 6) {
                return {8, 8};
            }
        }
        return {9, 9};
    }
    const int shape = editor.chunkShape;
    if (wallOrFloorLayer(layer)) {
        return shape == 5 ? Vec2i{15, 31} : shape == 6 ? Vec2i{31, 31} : Vec2i{15, 15};
    }
    // Half-size cells stop at 30 and not 31 because cell 30 is centred at 30 * 0.32 = 9.6, which
    // is the centre of wall tile 15 as well.
    return shape == 5 ? Vec2i{30, 62} : shape == 6 ? Vec2i{62, 62} : Vec2i{30, 30};
}

// Half a cell is added before the division because cells are centred on their coordinates. On the
// Level layer a cell is 16 tiles wide, so x = 15 gives 15.32 / 0.64 / 16, about 1.5, and column 1.
// The result is not limited to the layer; GetTile does that.
Vec2i cellUnder(const LevelEditor& editor, Vec2 point) {
    const std::string& layer = editor.currentLayer;
    if (layer == "Level") {
        return {truncated((point.x + kHalfTile) / kTile / 16), truncated((point.y + kHalfTile) / kTile / 16)};
    }
    if (wallOrFloorLayer(layer)) {
        return {truncated((point.x + kHalfTile) / kTile), truncated((point.y + kHalfTile) / kTile)};
    }
    return {truncated((point.x + kHalfTile / 2) / kHalfTile), truncated((point.y + kHalfTile / 2) / kHalfTile)};
}

void placePointerBox(LevelEditor& editor, Vec2i cell) {
    const Ref<Node> box = editor.chunkSelectionBox;
    box->setActive(true);
    const Ref<SpriteRenderer> renderer = box->get<SpriteRenderer>();
    // Dividing by the sprite's own width makes the box come out at the wanted size whatever sprite
    // is set. On a level, a 0.64 frame under the local scale of 16 covers 10.24 units.
    const float side = renderer->sprite() != nullptr ? renderer->sprite()->bounds().width : kTile;
    Vec2 centre;
    if (editor.currentLayer == "Level") {
        const int shape = editor.mode == "Draw" ? editor.chunkShapelevelMode : 0;
        const ChunkFrame frame = levelEditorChunkFrame(cell.x, cell.y, shape, checkboxNumber(editor.rotationChunk));
        box->setLocalScale({kChunkFrameScale, kChunkFrameScale, 1});
        renderer->scale = {frame.spriteSize.x / side, frame.spriteSize.y / side};
        centre = frame.centre;
    } else {
        const float size = wallOrFloorLayer(editor.currentLayer) ? kTile : kHalfTile;
        box->setLocalScale({1, 1, 1});
        renderer->scale = {size / side, size / side};
        centre = {size * static_cast<float>(cell.x), size * static_cast<float>(cell.y)};
    }
    const Vec3 old = box->position();
    box->setPosition({centre.x, centre.y, old.z});
}

// A chunk larger than one cell fills several level cells that share an ID, and one of them is its
// main cell. tile must not be empty, since its ID is read for the comparison; a tile whose chunk
// has no main cell is returned unchanged.
LevelEditor::Tile mainCellOf(LevelEditor& editor, const LevelEditor::Tile& tile) {
    for (const LevelEditor::Tile& cell : editor.chunkTiles) {
        if (cell->chunkMainTile() && cell->chunkID() == tile->chunkID()) {
            return cell;
        }
    }
    return tile;
}

/// The band's corners on the game's tile grid, low to high on each axis.
std::pair<Vec2i, Vec2i> bandBounds(const LevelEditor& editor) {
    const Vec2 end = pointerWorld();
    const Vec2 start{editor.squareSelectStart.x, editor.squareSelectStart.y};
    // Points past the far edge are pulled back to the last tile, while points before the first one
    // become -1 below, so that applyBand can skip them. A drag from x = -1 to x = 2 gives -1 to 3,
    // and tiles 0 to 3 are applied.
    const auto cell = [](float value) { return clamp(truncated((value + kHalfTile) / kTile), 0, kGridTiles - 1); };
    Vec2i low;
    Vec2i high;
    for (int axis = 0; axis < 2; ++axis) {
        const float a = axis == 0 ? start.x : start.y;
        const float b = axis == 0 ? end.x : end.y;
        // By the world coordinates, which order the cells as well: two ends that both fall in the first cell, one
        // of them off the canvas, make the same band whichever of them the drag began at.
        const float lowWorld = std::min(a, b);
        const float highWorld = std::max(a, b);
        const int lowCell = lowWorld < -kHalfTile ? -1 : cell(lowWorld);
        const int highCell = highWorld < -kHalfTile ? -1 : cell(highWorld);
        (axis == 0 ? low.x : low.y) = lowCell;
        (axis == 0 ? high.x : high.y) = highCell;
    }
    return {low, high};
}

void applyBand(LevelEditor& editor, int buttonNum) {
    auto [low, high] = bandBounds(editor);
    if (low == high && buttonNum == 0) {
        if (editor.mode == "Select" && Input::keyHeld(Key::LeftControl)) {
            editor.SelectAll(editor.GetTile());
        } else {
            editor.LeftClickAction(editor.GetTile());
        }
    }
    // bandBounds counts in whole tiles, and the layers of the other panels have two cells to a
    // tile on each axis. Tile 3 becomes cells 6 and 7, hence the extra 1 on the high side.
    if (!wallOrFloorPanel(editor)) {
        low = {low.x * 2, low.y * 2};
        high = {high.x * 2 + 1, high.y * 2 + 1};
    }
    const Ref<TileMap> map = editor.layerMap(editor.currentLayer);
    // While this is set, GetTile does not move the pointer box over the cells of the band. It must
    // be cleared again after the loop, or the box would stop following the pointer.
    editor.usingSquare = true;
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            if (x < 0 || y < 0 || x >= kGridTiles || y >= kGridTiles || !map) {
                continue;
            }
            const Vec3 corner = map->cellPosition(x, y);
            const Vec3 inside{corner.x + kIntoCell, corner.y + kIntoCell, corner.z};
            const LevelEditor::Tile tile = editor.GetTile(inside, true);
            if (buttonNum == 0) {
                editor.LeftClickAction(tile);
            } else {
                editor.RightClickAction(tile);
            }
        }
    }
    if (map) {
        map->build();
    }
    editor.usingSquare = false;
}

void hideBands(LevelEditor& editor) {
    for (const Ref<RectNode> band : {editor.squareSelect, editor.squareSelect2}) {
        if (band) {
            band->node()->setActive(false);
        }
    }
}

bool menuBusy() {
    return gc->menuGUI->genericJustClosed || gc->mainGUI->justOpenedClosedMenuMult || gc->menuGUI->onMenu;
}

}  // namespace

// Resolves the name through a table of member pointers, so the map is read from the editor at the
// time of the call. A name without a tile map, such as Level, gives an empty reference that
// callers must check.
Ref<TileMap> LevelEditor::layerMap(std::string_view layer) const {
    static constexpr std::pair<std::string_view, Ref<TileMap> LevelEditor::*> kMaps[] = {
        {"Walls", &LevelEditor::tilemapWall},     {"Floors", &LevelEditor::tilemapFloor},
        {"Floors2", &LevelEditor::tilemapFloor2}, {"Floors3", &LevelEditor::tilemapFloor3},
        {"Objects", &LevelEditor::tilemapObject}, {"Agents", &LevelEditor::tilemapAgent},
        {"Lights", &LevelEditor::tilemapLight},   {"PatrolPoints", &LevelEditor::tilemapPatrolPoint},
        {"Items", &LevelEditor::tilemapItem},
    };
    for (const auto& [name, member] : kMaps) {
        if (name == layer) {
            return this->*member;
        }
    }
    return {};
}

LevelEditor::Tile LevelEditor::GetTile() {
    return GetTile({}, false);
}

// Besides finding the record, this moves or hides the pointer box, and PointerLeftInterface calls
// it for that effect alone. The tile can be empty: the point may lie outside the layer, the layer
// may have no list, or no record may have that position. mousePos counts only when hasPos is true.
LevelEditor::Tile LevelEditor::GetTile(Vec3 mousePos, bool hasPos) {
    const Vec2 point = hasPos ? Vec2{mousePos.x, mousePos.y} : pointerWorld();
    const Vec2i cell = cellUnder(*this, point);
    const Vec2i last = lastPointable(*this);
    if (cell.x < 0 || cell.y < 0 || cell.x > last.x || cell.y > last.y) {
        setShown(chunkSelectionBox, false);
        return {};
    }
    if (!overInterface && !usingSquare) {
        placePointerBox(*this, cell);
    }
    TileList* tiles = layerTiles(currentLayer);
    if (tiles == nullptr) {
        return {};
    }
    return tiles->find([&](const Tile& tile) { return toInt(tile->posX) == cell.x && toInt(tile->posY) == cell.y; });
}

// Runs when onFixedUpdate sees the pointer reach another cell, and continues a drag there. A left
// drag carries on for walls, floors and Select mode, a right drag whatever the layer. GetTile
// still runs in the other editor modes, so the pointer box follows there too.
void LevelEditor::EnteredTile() {
    Tile tile = GetTile();
    const Vec2 point = pointerWorld();
    if (point.x < kOffScreen || point.y < kOffScreen) {
        setShown(chunkSelectionBox, false);
        tile = {};
    }
    if (!chunkModeOnly(*this) || !tile) {
        return;
    }
    if (holdingLeftMouse) {
        if (wallOrFloorPanel(*this) || mode == "Select") {
            LeftClickAction(tile);
        }
    } else if (holdingRightMouse) {
        RightClickAction(tile);
    }
}

void LevelEditor::PressedMouseButton(int buttonNum) {
    // A leftover band of this button is dropped before the checks below can return, so that a
    // press refused by a menu cannot lead to a band being applied on release.
    if (bandButton == buttonNum) {
        bandButton = -1;
    }
    if (menuBusy()) {
        return;
    }
    if (overInterface) {
        clickedOverInterface = true;
    }
    // A band press only records its start, in world units; the clicking waits for
    // ReleasedMouseButton, which calls applyBand.
    if (bandGesture(*this, buttonNum)) {
        const Vec2 point = pointerWorld();
        squareSelectStart = {point.x, point.y, 0};
        bandButton = buttonNum;
        return;
    }
    Tile tile = GetTile();
    const Vec2 point = pointerWorld();
    if (point.x < kOffScreen || point.y < kOffScreen) {
        setShown(chunkSelectionBox, false);
        tile = {};
    }
    if (!tile && !(buttonNum == 1 && mode == "Select")) {
        return;
    }
    // Level clicks act on the main cell of a chunk, whichever of its cells was hit. Placing with
    // the left button in Draw mode keeps the exact cell.
    if (levelMode && tile && !(buttonNum == 0 && mode == "Draw")) {
        tile = mainCellOf(*this, tile);
    }
    if (buttonNum == 1) {
        RightClickAction(tile);
        holdingRightMouse = true;
        HideTopMenus();
        return;
    }
    deselecting = mode == "Select" && selectedTiles.contains(tile);
    if (mode == "Select" && Input::keyHeld(Key::LeftControl)) {
        SelectAll(tile);
    } else {
        LeftClickAction(tile);
        holdingLeftMouse = true;
    }
    if (!overInterface) {
        HideTopMenus();
    }
}

void LevelEditor::HeldMouseButton(int buttonNum) {
    if (!bandGesture(*this, buttonNum) || bandButton != buttonNum || clickedOverInterface) {
        return;
    }
    const Ref<RectNode> band = mode == "Select" ? squareSelect : squareSelect2;
    const Ref<RectNode> other = mode == "Select" ? squareSelect2 : squareSelect;
    if (!band) {
        return;
    }
    // The band of the tool switched from while the button is held goes; one rectangle shows what is covered.
    if (other) {
        other->node()->setActive(false);
    }
    band->node()->setActive(true);
    const Vec2 end = Input::mousePosition();
    squareSelectEnd = {end.x, end.y, 0};
    // The start is kept in world units and projected again on each call, so the band stays fixed
    // to the level while the view scrolls or zooms. squareSelectEnd, by contrast, is in screen
    // pixels.
    const Vec2 start = viewCamera()->worldToScreen({squareSelectStart.x, squareSelectStart.y});
    // The band's canvas counts in units of its own, so many to a pixel.
    const Ref<Canvas> canvas = band->node()->getInParent<Canvas>();
    // With a scale factor of 2, a drag from 100 to 300 pixels gives a width of 200 * 0.5 = 100
    // units and a midpoint of 100.
    const float perPixel = canvas ? 1 / canvas->scaleFactor() : 1;
    band->setAnchoredPosition({(start.x + end.x) / 2 * perPixel, (start.y + end.y) / 2 * perPixel});
    band->setSizeDelta({std::abs(end.x - start.x) * perPixel, std::abs(end.y - start.y) * perPixel});
}

void LevelEditor::ReleasedMouseButton(int buttonNum) {
    (buttonNum == 0 ? holdingLeftMouse : holdingRightMouse) = false;
    // Remembered before bandButton is cleared, because the branches below still have to know
    // whether this button started a band.
    const bool bandBegun = bandButton == buttonNum;
    if (bandBegun) {
        bandButton = -1;
    }
    if (bandGesture(*this, buttonNum) || (chunkModeOnly(*this) && buttonNum == 1 && mode == "Select")) {
        if ((buttonNum == 1 && mode == "Select") || clickedOverInterface) {
            clickedOverInterface = false;
            return;
        }
        hideBands(*this);
        // A press that began no band (the tool was switched to one while the button was held) applies none.
        if (bandBegun) {
            applyBand(*this, buttonNum);
        }
    } else if (bandBegun) {
        // The tool was switched away from the band while it was held: it goes without being applied.
        hideBands(*this);
    }
    clickedOverInterface = false;
}

// Consulted before presses, tool keys, zooming and scrolling are acted on, so typing into a field
// does not also drive the editor. Empty entries in the list are passed over.
bool LevelEditor::InputFieldFocused() const {
    return inputFieldList.any([](const Ref<InputField>& field) { return field && field->isFocused(); });
}

// Pointer events of the editor's own panels

void LevelEditor::PointerEnteredInterface() {
    overInterface = true;
    setShown(chunkSelectionBox, false);
}

void LevelEditor::PointerLeftInterface() {
    // This has to be false before GetTile runs, otherwise the pointer box would not be placed. The
    // returned tile is not needed.
    overInterface = false;
    if (!campaignMode && !chunkPacksMode && gc->cameraScript && viewCamera()) {
        GetTile();
    }
}

void LevelEditor::PointerPressedInterface(int button) {
    if (button == 1) {
        holdingRightMouse = true;
        if (mode == "Select") {
            ClearSelections(false);
        }
    } else {
        deselecting = false;
        // Left unset for Ctrl in Select mode, so that dragging from the panel onto the canvas does
        // not click cell after cell through EnteredTile.
        if (!(mode == "Select" && Input::keyHeld(Key::LeftControl))) {
            holdingLeftMouse = true;
        }
    }
}

void LevelEditor::PointerReleasedInterface(int button) {
    (button == 0 ? holdingLeftMouse : holdingRightMouse) = false;
}

// Each frame and each physics step

namespace {

/// Whenever the player's agent shows (after the scene comes up and after a test play), the editor hides it again.
void hidePlayer(LevelEditor& editor) {
    const Ref<Agent> player = gc->playerAgent;
    // A hidden player means the work is already done, so although onUpdate calls this each frame,
    // the rest runs once per appearance. The left drag is dropped too, so that one begun before a
    // test play does not carry on after it.
    if (!player || !player->node()->activeSelf()) {
        return;
    }
    gc->playerControl->SetCantPressGameplayButtons("Cinematics", 1, 0);
    player->node()->setActive(false);
    setShown(gc->mainGUI->toolbar, false);
    if (gc->nonClickableGUI) {
        gc->nonClickableGUI->node()->getOrAdd<CanvasGroup>()->alpha = 0;
    }
    gc->mainGUI->invInterface->HideCursorText();
    viewCamera()->lighting = false;
    editor.holdingLeftMouse = false;
    editor.clickedOverInterface = false;
    editor.usingSquare = false;
}

bool anyTopMenuOpen(const LevelEditor& editor) {
    return isOpen(editor.fileButtons) || isOpen(editor.playSettingsButtons) || isOpen(editor.modeButtons);
}

/// The topmost window goes first; with none open, the pause menu opens. A top menu's list, which drops over
/// everything, is the topmost of all.
void answerEscape(LevelEditor& editor) {
    if (anyTopMenuOpen(editor)) {
        editor.HideTopMenus();
    } else if (isOpen(editor.loadMenu)) {
        editor.PressedCancelLoad();
    } else if (isOpen(editor.notification)) {
        editor.CloseNotification();
    } else if (isOpen(editor.longDescription)) {
        editor.CloseLongDescription();
    } else if (isOpen(editor.yesNoSelection)) {
        editor.PressedNoButton();
    } else if (isOpen(editor.helpScreen)) {
        editor.CloseHelpScreen();
    } else if (isOpen(editor.workshopSubmission) && !isOpen(editor.workshopSubmissionOverlay)) {
        setShown(editor.workshopSubmission, false);
    } else if (!gc->mainGUI->invInterface->justClosedMainMenu && !gc->menuGUI->onMenuReal &&
               !isOpen(editor.workshopSubmissionOverlay)) {
        gc->mainGUI->ShowMainMenu();
    }
}

void readButtonsAndKeys(LevelEditor& editor) {
    // Read once for the frame. A press is ignored while a field has focus, but releases are still
    // passed on, so a drag begun earlier can end.
    const bool typing = editor.InputFieldFocused();
    for (int button = 0; button < 2; ++button) {
        if (Input::mouseDown(button) && !typing) {
            editor.PressedMouseButton(button);
        }
    }
    for (int button = 0; button < 2; ++button) {
        if (Input::mouseUp(button)) {
            editor.ReleasedMouseButton(button);
        }
    }
    for (int button = 0; button < 2; ++button) {
        if (Input::mouseHeld(button)) {
            editor.HeldMouseButton(button);
        }
    }
    if (!typing && Input::keyDown(Key::Space)) {
        editor.SwitchDrawSelect();
    }
    if (!typing && Input::keyDown(Key::Delete) && !editor.campaignMode && !editor.chunkPacksMode) {
        editor.DeleteSelections();
    }
    // Held, the key keeps the current layer alone in view, also after another layer is chosen under it. Let go, it
    // brings every layer back, even while a field is being typed in or where it was let go over a window.
    const bool shiftHeld = Input::keyHeld(Key::LeftShift);
    if (shiftHeld && !typing) {
        editor.ShowOneLayer();
    } else if (!shiftHeld && editor.showingOneLayer) {
        editor.ShowAllLayers();
    }
}

void readZoom(LevelEditor& editor) {
    // The load list and the help screen use the wheel for their own scrolling, so the view must
    // not zoom under them.
    if (isOpen(editor.loadMenu) || isOpen(editor.helpScreen) || editor.InputFieldFocused()) {
        return;
    }
    const float wheel = Input::mouseWheel();
    if (wheel < 0 || Input::keyDown(Key::Z)) {
        editor.ZoomOut();
    } else if (wheel > 0 || Input::keyDown(Key::X)) {
        editor.ZoomIn();
    }
}

void scrollWindows(LevelEditor& editor) {
    const float wheel = Input::mouseWheel();
    if (wheel == 0) {
        return;
    }
    const float direction = wheel > 0 ? 1.0F : -1.0F;
    if (isOpen(editor.loadMenu) && editor.scrollBarLoad) {
        const float rows = static_cast<float>(editor.numButtonsLoad + 1 - kLoadRowsInView);
        // The row height cancels out and a notch moves two rows: with numButtonsLoad at 35, rows
        // is 20 and the step is 0.1 of the bar.
        const float step = 2 * kLoadRowPixels / (rows * kLoadRowPixels);
        editor.scrollBarLoad->setValue(clamp(editor.scrollBarLoad->value() + direction * step, 0.0F, 1.0F));
    } else if (isOpen(editor.helpScreen) && editor.scrollBarHelp) {
        const float value = editor.scrollBarHelp->value() + direction * kHelpWheelStep;
        editor.scrollBarHelp->setValue(clamp(value, 0.0F, 1.0F));
    }
}

/// A button let go while a menu or a window took the input (the pause menu that Escape opens mid-drag) sent its
/// editor no release: its gesture ends here, without being applied, so that the pointer moving on with no button
/// held neither draws, selects nor erases.
void endGesturesLetGoUnseen(LevelEditor& editor) {
    bool anyButton = false;
    for (int button = 0; button < 2; ++button) {
        // A button going up in this frame still counts as in use. onUpdate calls this before
        // readButtonsAndKeys, and ReleasedMouseButton needs bandButton intact to apply the band;
        // clearing it here would lose an ordinary drag at the moment it is let go.
        if (Input::mouseHeld(button) || Input::mouseUp(button)) {
            anyButton = true;
            continue;
        }
        (button == 0 ? editor.holdingLeftMouse : editor.holdingRightMouse) = false;
        if (editor.bandButton == button) {
            editor.bandButton = -1;
            hideBands(editor);
        }
    }
    // Nor does a press begun over the panels then keep the next drag on the canvas from drawing its band.
    if (!anyButton) {
        editor.clickedOverInterface = false;
    }
}

bool anyWindowBlocksTools(const LevelEditor& editor) {
    return isOpen(editor.loadMenu) || isOpen(editor.initialSelection) || isOpen(editor.workshopSubmission) ||
           isOpen(editor.longDescription);
}

}  // namespace

void LevelEditor::onUpdate() {
    if (!gc || !gc->levelEditing || !loadingBlocker) {
        return;
    }
    if (!gc->loadCompleteReally || gc->loadLevel->restartingGame) {
        loadingBlocker->setActive(true);
        return;
    }
    loadingBlocker->setActive(false);
    hidePlayer(*this);
    endGesturesLetGoUnseen(*this);
    // Called on its own line so that it runs on a frame with Escape down as well; inside the
    // condition below, the short-circuit would skip it.
    const bool padBack = readWindowKeys();
    if (Input::keyDown(Key::Escape) || padBack) {
        answerEscape(*this);
    }
    if (!gc->menuGUI->onMenu && !anyWindowBlocksTools(*this)) {
        readButtonsAndKeys(*this);
    }
    if (!isOpen(initialSelection)) {
        readZoom(*this);
    }
    scrollWindows(*this);
}

void LevelEditor::onFixedUpdate() {
    if (!gc || !gc->levelEditing || !loadingBlocker || !gc->loadCompleteReally || gc->loadLevel->restartingGame ||
        gc->menuGUI->onMenu || isOpen(loadMenu) || isOpen(helpScreen) || isOpen(initialSelection) ||
        isOpen(workshopSubmission) || isOpen(longDescription)) {
        return;
    }
    if (!InputFieldFocused()) {
        static constexpr std::pair<Key, void (LevelEditor::*)()> kScrolls[] = {
            {Key::A, &LevelEditor::ScrollW},
            {Key::D, &LevelEditor::ScrollE},
            {Key::W, &LevelEditor::ScrollN},
            {Key::S, &LevelEditor::ScrollS},
        };
        for (const auto& [key, scroll] : kScrolls) {
            if (Input::keyHeld(key)) {
                (this->*scroll)();
            }
        }
    }
    // Repeated here because EnteredTile below acts on the holding flags, and a physics step can
    // come before onUpdate has cleared them.
    endGesturesLetGoUnseen(*this);
    // Level also takes the half-size step here, finer than its real cells, so EnteredTile may run
    // again within the same cell. In level mode that only refreshes the pointer box, as no drag is
    // continued there.
    const bool whole = wallOrFloorLayer(currentLayer);
    const float size = whole ? kTile : kHalfTile;
    const float offset = whole ? kHalfTile : kHalfTile / 2;
    const Vec2 point = pointerWorld();
    const int x = truncated((point.x + offset) / size);
    const int y = truncated((point.y + offset) / size);
    // Coming back onto the canvas need not change the cell number. With a stored position of -0.8
    // and the pointer now at 0.1, a wall layer gives cell 0 for both, so the crossing of
    // kOffScreen is tested separately; without it the box would stay hidden until the next cell.
    // The test must precede the update of the stored position.
    const bool backX = previousMousePosX < kOffScreen && point.x >= kOffScreen;
    const bool backY = previousMousePosY < kOffScreen && point.y >= kOffScreen;
    if (x != previousMouseTileX || y != previousMouseTileY || backX || backY) {
        previousMouseTileX = x;
        previousMouseTileY = y;
        previousMousePosX = point.x;
        previousMousePosY = point.y;
        EnteredTile();
    }
}

}  // namespace gorvanth
