#include "editor/level_editor.h"
#include "editor/level_editor_tile.h"

namespace gorvanth {

bool LevelEditor::CanSaveCampaign() NOT_BUILT(false)

bool LevelEditor::CanSaveLevel() NOT_BUILT(false)

bool LevelEditor::CanSaveChunkPack() NOT_BUILT(false)

Shared<CampaignData> LevelEditor::SaveCampaign(bool saveToFile) NOT_BUILT({})

Shared<LevelData> LevelEditor::SaveLevel(bool saveToFile) NOT_BUILT({})

Shared<ChunkPackData> LevelEditor::SaveChunkPack(bool saveToFile) NOT_BUILT({})

void LevelEditor::PressedLoadLevelButton(Ref<ButtonHelper> cell) NOT_BUILT()

void LevelEditor::PressedLoadCampaignButton(Ref<ButtonHelper> cell) NOT_BUILT()

void LevelEditor::PressedLoadChunkPackButton(Ref<ButtonHelper> cell) NOT_BUILT()

void LevelEditor::PressedLoad() NOT_BUILT()

void LevelEditor::PressedLoadPrefab() NOT_BUILT()

void LevelEditor::PressedLoadDownloads() NOT_BUILT()

void LevelEditor::PressedLoadLevels() NOT_BUILT()

void LevelEditor::PressedLoadCampaigns() NOT_BUILT()

void LevelEditor::PressedLoadLevelListCampaign() NOT_BUILT()

void LevelEditor::PressedLoadLevelThemesChunk() NOT_BUILT()

void LevelEditor::PressedCancelLoad() NOT_BUILT()

void LevelEditor::PressedExtraLoad() NOT_BUILT()

void LevelEditor::DeactivateLoadMenu() NOT_BUILT()

void LevelEditor::CloseLongDescription() NOT_BUILT()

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

void LevelEditor::PressedPlayButton() NOT_BUILT()

void LevelEditor::CreateRandomizeLevelContentList() NOT_BUILT()

void LevelEditor::CreateRandomizeQuestsList() NOT_BUILT()

void LevelEditor::CreateAllowTeleportList() NOT_BUILT()

void LevelEditor::CreateUseOnlyChunkPacksList() NOT_BUILT()

void LevelEditor::ReturnToLevelEditor() NOT_BUILT()

void LevelEditor::PressedScrollingMenuButton(Ref<ButtonHelper> myButtonHelper) NOT_BUILT()

void LevelEditor::ShowDetails(Ref<ButtonHelper> myButtonHelper) NOT_BUILT()

}  // namespace gorvanth
