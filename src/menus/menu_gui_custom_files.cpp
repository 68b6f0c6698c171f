// The campaigns and chunk packs that the menus offer: on the phone those that come with the game, elsewhere the
// player's own files and those downloaded from the workshop.
#include "core/game_controller.h"
#include "editor/custom_campaign_config.h"
#include "editor/custom_chunk_pack_config.h"
#include "editor/custom_map_data_groups.h"
#include "editor/level_editor_paths.h"
#include "engine/io/files.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/content_files.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

/// Marks the downloaded ones in the lists of files; the level loader takes it off again.
constexpr std::string_view kDownloadMark = "_xxD";

/// The player's own folders first, then the downloaded ones with their mark.
List<std::string> ownAndDownloaded(std::string_view own, std::string_view downloads) {
    List<std::string> names;
    for (const std::string& name : contentFoldersIn(levelEditorDataRoot() + std::string(own))) {
        names.add(name);
    }
    for (const std::string& name : contentFoldersIn(levelEditorDataRoot() + std::string(downloads))) {
        names.add(name + std::string(kDownloadMark));
    }
    return names;
}

template <class T>
Shared<T> readOwnFile(std::string_view folder, const std::string& fileName, std::string_view failure) {
    const std::optional<std::string> path = levelEditorFolderFilePath(folder, fileName);
    if (!path || !engine::fileExists(*path)) {
        return {};
    }
    return loadContentFile<T>(*path, failure, fileName);
}

}  // namespace

List<std::string> MenuGUI::GetFullCampaignFileList() const {
    if (gc->phoneVersion) {
        const Shared<CustomMapDataGroups> groups = CustomMapDataGroups::Try2GetConfig();
        return groups ? groups->campaignNames : List<std::string>();
    }
    return ownAndDownloaded("/Campaigns/", "/CampaignDownloads/");
}

List<std::string> MenuGUI::GetFullChunkPackFileList() const {
    if (gc->phoneVersion) {
        const Shared<CustomMapDataGroups> groups = CustomMapDataGroups::Try2GetConfig();
        return groups ? groups->chunkPackNames : List<std::string>();
    }
    return ownAndDownloaded("/ChunkPacks/", "/ChunkPackDownloads/");
}

Shared<CampaignData> MenuGUI::LoadFileCampaign(std::string fileName, bool fromDownloads) {
    if (gc->phoneVersion) {
        const Shared<CustomCampaignConfig> config = CustomCampaignConfig::Try2GetConfig(fileName);
        return config ? config->data : Shared<CampaignData>();
    }
    return readOwnFile<CampaignData>(fromDownloads ? "/CampaignDownloads/" : "/Campaigns/", fileName,
                                     "Couldn't load campaign data: ");
}

Shared<ChunkPackData> MenuGUI::LoadFileChunkPack(std::string fileName, bool fromDownloads) {
    if (gc->phoneVersion) {
        const Shared<CustomChunkPackConfig> config = CustomChunkPackConfig::Try2GetConfig(fileName);
        return config ? config->data : Shared<ChunkPackData>();
    }
    return readOwnFile<ChunkPackData>(fromDownloads ? "/ChunkPackDownloads/" : "/ChunkPacks/", fileName,
                                      "Couldn't load chunk pack data: ");
}

}  // namespace gorvanth
