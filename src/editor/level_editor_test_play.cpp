// Playing what is being edited without saving it: the editor hands the chunk, level or campaign to the level builder
// in memory, hides itself while the run lasts and comes back with its content when the run ends.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "editor/level_editor_ui.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud/main_gui.h"
#include "level/chunk_load_basic.h"
#include "level/content/campaign_data.h"
#include "level/load_level.h"
#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {
namespace {

// Built afresh from the editor's fields on each call. Hiding for a run and showing on the return
// both go through this list, so a new layer's render node has to be added here or it stays drawn
// over the game.
List<Ref<Node>> renderObjects(const LevelEditor& editor) {
    return {editor.tilemapBackgroundRenderData, editor.tilemapFloorRenderData,   editor.tilemapFloor2RenderData,
            editor.tilemapFloor3RenderData,     editor.tilemapWallRenderData,    editor.tilemapPatrolPointRenderData,
            editor.tilemapItemRenderData,       editor.tilemapLightRenderData,   editor.tilemapObjectRenderData,
            editor.tilemapAgentRenderData,      editor.tilemapDividerRenderData, editor.tilemapSelectionBoxRenderData};
}

void showEditorLayers(const LevelEditor& editor, bool shown) {
    for (const Ref<Node>& node : renderObjects(editor)) {
        setShown(node, shown);
    }
}

// Fades the boxes through their colour and leaves their nodes' shown state alone: alpha 0 hides
// them for a run, alpha 1 brings them back. A box that is missing or has no sprite renderer is
// skipped.
void tintChunkBoxes(const LevelEditor& editor, float alpha) {
    for (const Ref<Node>& box : {editor.chunkSelectionBox, editor.chunkSelectionBox2}) {
        if (const Ref<SpriteRenderer> renderer = box ? box->get<SpriteRenderer>() : Ref<SpriteRenderer>()) {
            renderer->color = {1, 1, 1, alpha};
        }
    }
}

void showQuestBoxes(const LevelEditor& editor, bool shown) {
    for (const Ref<Node>& box : editor.questSelectionBoxes) {
        setShown(box, shown);
    }
}

/// False when there is nothing that can be played.
bool handOverContent(LevelEditor& editor) {
    GameController& game = *gc;
    LoadLevel& level = *game.loadLevel;
    // The modes are tested in a fixed order, campaign, level, chunk packs, and a single chunk is
    // what remains. The campaign and level checks come before any mode flag changes, so a refused
    // test leaves the game in editing mode.
    if (editor.campaignMode) {
        if (!editor.CanSaveCampaign()) {
            editor.OpenNotification("NeedCampaignLevel");
            return false;
        }
        game.levelEditing = false;
        game.wasLevelEditingCampaign = true;
        game.customLevel = true;
        game.customCampaign = true;
        game.staticChunk = "";
        const Shared<CampaignData> campaign = editor.SaveCampaign(false);
        // Adds to the list rather than replacing it, and so relies on PressedPlayButton having
        // emptied it first.
        level.chunkPacks.addAll(campaign->chunkPackToCampaignList);
        game.sessionDataBig->useOnlyChunkPackChunks = campaign->useOnlyChunkPacks;
        // On as soon as the campaign lists one pack, off when it lists none.
        game.sessionDataBig->useCustomLevelChunks = !campaign->chunkPackToCampaignList.empty();
        return true;
    }
    if (editor.levelMode) {
        if (!editor.CanSaveLevel()) {
            editor.OpenNotification("NeedElevator");
            return false;
        }
        game.levelEditing = false;
        game.wasLevelEditingLevel = true;
        game.customLevel = true;
        game.customCampaign = false;
        game.staticChunk = "";
        // Drops the campaign that an earlier test may have left in the loader.
        level.customCampaign = {};
        editor.SaveLevel(false);
        return true;
    }
    // Refused without a notification, unlike the two cases above.
    if (editor.chunkPacksMode) {
        return false;
    }
    // The chunk's record and the level that is built of it must agree on its name.
    if (editor.chunkName.empty()) {
        editor.chunkName = "Testing";
    }
    game.levelEditing = false;
    game.wasLevelEditingChunk = true;
    game.staticChunk = editor.chunkName;
    game.customLevel = false;
    game.customCampaign = false;
    // A single chunk is played with neither a level nor a campaign, so what earlier tests left of
    // both is dropped.
    level.customLevel = {};
    level.customCampaign = {};
    editor.SaveChunkData(false, false);
    return true;
}

// Custom character data wins over a chosen name. Without it the name is passed on as it is, except
// that "None" becomes an empty name.
void chooseTestCharacter(const LevelEditor& editor) {
    SessionDataBig& session = *gc->sessionDataBig;
    if (editor.testingCustomCharacterData) {
        session.newCharacter = "Custom";
        session.setCustomData1(editor.testingCustomCharacterData);
    } else {
        session.newCharacter = editor.testingCharacter == "None" ? std::string() : editor.testingCharacter;
    }
}

void showTheGame(bool shown) {
    if (gc->playerAgent) {
        gc->playerAgent->node()->setActive(shown);
    }
    setShown(gc->mainGUI->toolbar, shown);
    if (gc->nonClickableGUI) {
        // The node stays active and only turns transparent; its canvas group is added the first
        // time it is needed.
        gc->nonClickableGUI->node()->getOrAdd<CanvasGroup>()->alpha = shown ? 1.0F : 0.0F;
    }
}

}  // namespace

void LevelEditor::PressedPlayButton() {
    // Only a campaign fills these three again. Without the reset, a level or chunk tested after a
    // campaign would still run with that campaign's packs and switches.
    gc->loadLevel->chunkPacks.clear();
    gc->sessionDataBig->useOnlyChunkPackChunks = false;
    gc->sessionDataBig->useCustomLevelChunks = false;
    // Leaves before anything is hidden or restarted, so after a refusal the editor stays on
    // screen.
    if (!handOverContent(*this)) {
        return;
    }
    chooseTestCharacter(*this);
    gc->wasLevelEditing = true;
    showTheGame(true);
    showEditorLayers(*this, false);
    tintChunkBoxes(*this, 0);
    HideTopMenus();
    gc->loadLevel->LoadChunkListBasic();
    gc->cameraScript->actualCamera->lighting = true;
    setShown(loadingBlocker, true);
    // These fields outlive the run because the editor is only deactivated, so a press or drag
    // under way now must not still count on the return.
    holdingLeftMouse = false;
    holdingRightMouse = false;
    clickedOverInterface = false;
    usingSquare = false;
    showQuestBoxes(*this, false);
    gc->loadLevel->RestartGame(1);
    node()->setActive(false);
}

// Undoes PressedPlayButton: the mode flags are put back before the restart, and the editor's node,
// inactive during the run, is woken last with its fields still in place.
void LevelEditor::ReturnToLevelEditor() {
    gc->levelEditing = true;
    gc->wasLevelEditingChunk = false;
    gc->wasLevelEditingLevel = false;
    gc->wasLevelEditingCampaign = false;
    gc->wasLevelEditing = false;
    gc->staticChunk = "TestChunk";
    if (gc->chunksNest) {
        // Removes the chunk node left from the run, if there is one.
        if (const Ref<Node> played = gc->chunksNest->find("ChunkStatic")) {
            destroy(played);
        }
    }
    showEditorLayers(*this, true);
    tintChunkBoxes(*this, 1);
    setShown(loadingBlocker, true);
    showQuestBoxes(*this, true);
    if (chunkLoadBasic) {
        chunkLoadBasic->chunkListBasicTemp.clear();
    }
    gc->loadLevel->RestartGame(1);
    node()->setActive(true);
}

}  // namespace gorvanth
