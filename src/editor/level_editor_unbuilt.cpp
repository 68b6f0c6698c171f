#include "editor/level_editor.h"
#include "editor/level_editor_tile.h"

namespace gorvanth {

void LevelEditor::ExtractChunks() NOT_BUILT()

void LevelEditor::ExtractChunksPack() NOT_BUILT()

void LevelEditor::ExtractLevels() NOT_BUILT()

void LevelEditor::ExtractChunkPacks() NOT_BUILT()

void LevelEditor::ExtractCustomCharacters() NOT_BUILT()

void LevelEditor::RefreshChunks() NOT_BUILT()

void LevelEditor::RefreshChunksPack() NOT_BUILT()

void LevelEditor::RefreshLevels() NOT_BUILT()

void LevelEditor::RefreshChunkPacks() NOT_BUILT()

void LevelEditor::RefreshCustomCharacters() NOT_BUILT()

void LevelEditor::RefreshChunksInLevels() NOT_BUILT()

void LevelEditor::RefreshChunksInCampaigns() NOT_BUILT()

void LevelEditor::RefreshChunksInChunkPacks() NOT_BUILT()

void LevelEditor::RefreshLevelsInCampaigns() NOT_BUILT()

void LevelEditor::RefreshChunkPacksInCampaigns() NOT_BUILT()

void LevelEditor::OpenWorkshopSubmission() NOT_BUILT()

void LevelEditor::SubmitWorkshopContent() NOT_BUILT()

void LevelEditor::ShowDetails(Ref<ButtonHelper> myButtonHelper) NOT_BUILT()

}  // namespace gorvanth
