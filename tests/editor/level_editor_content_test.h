// The level editor with files of the test's own: chunks, levels, packs and campaigns, made through its buttons and
// lists, and the rows of its load window picked as the pointer picks them.
#pragma once

#include "engine/io/files.h"
#include "engine/ui/widgets/recycling_list.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level_editor_test.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "save/record_stream.h"
#include "support/logged_errors.h"

namespace gorvanth {

/// The editor's level, pack and campaign files, made and read back through its own buttons and lists.
class LevelEditorContainers : public LevelEditorTest {
protected:
    static std::string root() { return gc->MyDataPath(); }

    template <class T>
    static Shared<T> readFile(const std::string& relative) {
        return readRecordStream(engine::readFile(root() + relative)).as<T>();
    }

    /// A chunk file of that name with one wooden wall, made through the chunk canvas.
    void saveHut(std::string name = "Hut") {
        newChunk("0");
        editor->EnterDrawMode();
        type(editor->tileNameWall, "Wood");
        editor->LeftClickAction(cell(editor->wallTiles, 3, 3));
        type(editor->chunkNameField, std::move(name));
        editor->PressedSave();
        editor->PressedYesButton();
    }

    /// Writes a chunk file directly, for lists that need many.
    static void writeChunk(const std::string& name) {
        const Shared<ChunkData> chunk = makeShared<ChunkData>();
        chunk->chunkName = name;
        chunk->userCreated = true;
        engine::writeFile(root() + "/Chunks/" + name + ".dat", writeRecordStream(chunk));
    }

    /// A pack's folder of that name whose file holds a pack called `packName`.
    static void writePackFolder(const std::string& folder, const std::string& packName) {
        const Shared<ChunkPackData> pack = makeShared<ChunkPackData>();
        pack->chunkPackName = packName;
        engine::makeFolder(root() + "/ChunkPacks/" + folder);
        engine::writeFile(root() + "/ChunkPacks/" + folder + "/" + folder + ".dat", writeRecordStream(pack));
    }

    /// Picks the pack `good` into the campaign from the load window, then `bad`, whose folder gives no pack of its
    /// name: the first is marked and is the campaign's only pack, the second is neither and its failure is logged.
    void expectOnlyTheReadablePackJoins(const std::string& good, const std::string& bad) {
        editor->PressedLoadChunkPacksToCampaign();
        runFrames(2);
        pick(good);
        EXPECT_TRUE(marked(good));
        ASSERT_EQ(editor->curChunkPackToCampaignList.size(), 1);
        EXPECT_EQ(editor->curChunkPackToCampaignList[0]->chunkPackName, good);

        LoggedErrors errors;
        pick(bad);
        EXPECT_FALSE(marked(bad));
        EXPECT_EQ(editor->curChunkPackToCampaignList.size(), 1);
        EXPECT_TRUE(errors.errors.contains("Couldn't load chunk pack data: " + bad));
    }

    /// Pack mode with the written chunk "Alpha" picked into the pack from the load window, which stays open.
    void pickOneChunkIntoPack() {
        writeChunk("Alpha");
        editor->PressedChunkPacksButton();
        editor->PressedYesButton();
        runFrames(2);
        editor->PressedLoadChunkPackChunks();
        runFrames(2);
        pick("Alpha");
    }

    /// The pack of the chunk "Alpha", its load window closed, named "Set".
    void packOfOneChunk() {
        pickOneChunkIntoPack();
        editor->DeactivateLoadMenu();
        type(editor->chunkNameField, "Set");
    }

    int rowIndex(std::string_view key) const {
        return editor->buttonsDataLoad.findIndex(
            [&](const Shared<ButtonData>& row) { return row->scrollingButtonType == key; });
    }

    /// Picks the row of that key as the pointer would: through the cell that shows it.
    void pick(std::string_view key) {
        const int index = rowIndex(key);
        ASSERT_GE(index, 0) << key;
        const Ref<RecyclingList> view = editor->scrollerControllerLoad->myScroller;
        view->scrollToRow(index);
        runFrames(2);
        const Ref<ButtonHelper> shown = view->cellAt(index).as<ButtonHelper>();
        ASSERT_TRUE(shown) << key;
        editor->PressedScrollingMenuButton(shown);
        runFrames(1);
    }

    bool marked(std::string_view key) const {
        const int index = rowIndex(key);
        return index >= 0 && editor->buttonsDataLoad[index]->scrollingHighlighted;
    }

    void enterCampaignMode() {
        editor->PressedLevelsButton();
        editor->PressedYesButton();
        editor->PressedCampaignsButton();
        editor->PressedYesButton();
        runFrames(2);
    }

    /// Level mode with "Hut" from its file in cell (2, 2), saved as "Town".
    void saveTown() {
        saveHut();
        enterLevelMode();
        editor->PressedLoadChunksFile();
        runFrames(2);
        pick("Hut");
        ASSERT_TRUE(editor->loadedChunkData);
        editor->EnterDrawMode();
        editor->LeftClickAction(cell(editor->chunkTiles, 2, 2));
        type(editor->chunkNameField, "Town");
        editor->PressedSave();
        editor->PressedYesButton();
    }

    /// The town saved, then "Hut" loaded on the chunk canvas with a steel wall added at (8, 8), still unsaved, so
    /// that the town holds the older copy.
    void saveTownThenEditHut() {
        saveTown();
        newChunk("0");
        editor->LoadData("Hut");
        editor->EnterDrawMode();
        type(editor->tileNameWall, "Steel");
        editor->LeftClickAction(cell(editor->wallTiles, 8, 8));
        type(editor->chunkNameField, "Hut");
    }
};

}  // namespace gorvanth
