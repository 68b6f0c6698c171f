// The mouse cursor's picture, chosen once a frame from what player 1 is doing.
#include "hud/widgets/mouse_cursor_set.h"

#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

/// The crosshairs' hot spot, in pixels of the picture at its own size.
constexpr float kCrosshairCentre = 32;
constexpr float kReferenceHeight = 1080;

enum class HotSpot { Corner, Centre };

/// The known kinds of cursor: the picture each takes and where it points.
struct CursorKind {
    const char* type;
    // A pointer to a member, not to a picture: the table is fixed before any picture is loaded,
    // and SetCursor reads the member's current value.
    const Sprite* MouseCursorSet::* picture;
    HotSpot hotSpot;
};

constexpr CursorKind kCursorKinds[] = {
    {"Normal", &MouseCursorSet::cursorNormal, HotSpot::Corner},
    {"NormalRed", &MouseCursorSet::cursorNormalRed, HotSpot::Corner},
    {"Target", &MouseCursorSet::cursorTarget, HotSpot::Centre},
    {"Target2", &MouseCursorSet::cursorTarget2, HotSpot::Centre},
    {"TargetHighlight", &MouseCursorSet::cursorTargetHighlight, HotSpot::Centre},
};

bool remappingOpen() {
    const Ref<MenuGUI> menu = gc->menuGUI;
    if (!menu) {
        return false;
    }
    // A window counts only while its parents are active too, so one left switched on under a
    // closed menu is ignored.
    for (const Ref<Node> window : {menu->controlMapperCanvas, menu->controlMapper2Canvas}) {
        if (window && window->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

bool menuOpen() {
    return gc->menuGUI && gc->menuGUI->onMenu;
}

}  // namespace

void MouseCursorSet::onStart() {
    start(WaitForGameEvents(), "WaitForGameEvents");
}

Routine MouseCursorSet::WaitForGameEvents() {
    while (!gc->gameEventsStarted) {
        co_await nextFrame();
    }
    RealStart();
}

// Runs once gameEventsStarted holds. Until realStarted is set here, LateUpdatMouseCursorSet does
// no more than show the arrow over an open menu.
void MouseCursorSet::RealStart() {
    realStarted = true;
    mainGUI = gc->mainGUI;
    worldSpaceGUI = gc->worldSpaceGUI;
}

void MouseCursorSet::SetupCursors() {
    // A console has no mouse: its cursor is never set.
    if (gc->consoleVersion) {
        return;
    }
    const IndexedSprites& cursors = gc->gameResources->mouseCursors;
    softwareCursorMode = gc->sessionDataBig && gc->sessionDataBig->softwareCursor;
    // On a screen 1440 high a drawn cursor gets 0.5 * 1440 / 1080, about 0.67, which puts the
    // crosshairs' hot spot at about 21 instead of 32.
    cursorScale = softwareCursorMode ? 0.5f * (static_cast<float>(Screen::height()) / kReferenceHeight) : 1.0f;
    cursorNormal = cursors[0];
    cursorTarget = cursors[1];
    cursorTarget2 = cursors[2];
    cursorTargetHighlight = cursors[3];
    cursorNormalRed = cursors[5];
    // Forced, since curCursor may already be "Normal": without it, new pictures or a new scale
    // would wait for the next change of kind.
    SetCursor("Normal", true);
}

// An unforced repeat of the current type returns early, so it neither sets the picture nor unlocks
// the cursor again. A type that the table lacks is still remembered, but changes nothing on
// screen.
void MouseCursorSet::SetCursor(std::string cursorType, bool forceChange) {
    if (cursorType == curCursor && !forceChange) {
        return;
    }
    curCursor = cursorType;
    for (const CursorKind& kind : kCursorKinds) {
        if (cursorType != kind.type) {
            continue;
        }
        const Sprite* picture = this->*kind.picture;
        // With no picture loaded the old one stays, yet the type is already recorded, so only a
        // forced call or a change of type tries again.
        if (picture) {
            const float spot = kind.hotSpot == HotSpot::Centre ? kCrosshairCentre * cursorScale : 0;
            Cursor::setPicture(picture->image(), {spot, spot}, cursorScale);
        }
        gc->SetCursorLocked(false);
    }
}

void MouseCursorSet::LateUpdatMouseCursorSet() {
    if (gc->consoleVersion) {
        return;
    }
    // Before the start, with no menu open, the cursor keeps whatever was last set.
    if (!gc->gameEventsStarted || !realStarted) {
        if (menuOpen()) {
            SetCursor("Normal");
        }
        return;
    }
    // The arrow stands unless a case below replaces it, so it also serves cut scenes, open menus
    // and a missing mainGUI.
    std::string chosen = "Normal";
    const Ref<LevelEditor> editor = gc->levelEditor;
    const bool drawing = editor && editor->mode == "Draw" && !editor->overInterface &&
                         !(editor->loadMenu && editor->loadMenu->activeInHierarchy()) && !menuOpen();
    if (!gc->cinematic && gc->levelEditing) {
        if (drawing) {
            chosen = "NormalRed";
        }
    } else if (!gc->cinematic && !menuOpen() && mainGUI) {
        InvInterface& screen = *mainGUI->invInterface;
        const bool overWorldGUI = worldSpaceGUI && worldSpaceGUI->overInterface;
        // Targeting is tested before the panels, so its crosshair stays even while the mouse is
        // over one.
        if (mainGUI->showingTarget) {
            chosen = screen.cursorHighlight ? "TargetHighlight" : "Target2";
            if (screen.cursorTextBackgroundImage2) {
                screen.cursorTextBackgroundImage2->color =
                    screen.cursorHighlight ? screen.backgroundColorGreen : screen.backgroundColorRed;
            }
        } else if (!mainGUI->showingInterface && !mainGUI->overInterface && !overWorldGUI && !remappingOpen()) {
            chosen = "Target";
        }
    }
    // Unforced, so a frame that chooses the same type as the last costs only a comparison.
    SetCursor(chosen);
    showingInterface = false;
    overInterface = false;
    itemTargeting = false;
}

}  // namespace gorvanth
