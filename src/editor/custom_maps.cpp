// The custom campaigns and chunk packs that come with the phone edition: their list, their records and their pages,
// read from the game's assets, and the player's choice among them, kept in the preferences.
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "editor/custom_campaign_config.h"
#include "editor/custom_chunk_pack_config.h"
#include "editor/custom_game_info_config.h"
#include "editor/custom_map_data_groups.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "level/chunk_load_basic.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/content_files.h"
#include "level/content/level_data.h"

namespace gorvanth {
namespace {

namespace prefs = engine::prefs;

// A player's stored choice lies under exactly these strings; with a changed string it would no
// longer be found, and storedKey would turn to the fallback.
constexpr const char* kCampaignKey = "qelv.custom.campaign";
constexpr const char* kChunkPackKey = "qelv.custom.chunk.pack";
/// Read when the specific key is empty; nothing here writes it.
constexpr const char* kFallbackKey = "qelv.custom.game.key";

// One line of an asset: "floor Random" gives the word "floor" and the rest "Random", while a word
// standing alone has an empty rest.
struct Line {
    std::string word;
    std::string rest;
};

/// Where each resource path of the custom maps lies among the game's assets.
constexpr std::pair<std::string_view, std::string_view> kResourceFolders[] = {
    {"Custom Map/Campaigns/", "custom_maps/campaigns/"},
    {"Custom Map/Chunk Packs/", "custom_maps/chunk_packs/"},
    {"Custom Map/Info/", "custom_maps/info/"},
};
// A complete resource path and not a folder, so readAsset handles it apart from the table above
// and ignores the key.
constexpr std::string_view kConfigResource = "Custom Map/Custom Map Config";
constexpr std::string_view kConfigAsset = "custom_maps/custom_map_config.txt";

/// The lines of the asset of a resource path, each split at its first blank; comments and blank lines left out. Empty
/// when there is no such asset, or when the key is no plain name.
std::optional<List<Line>> readAsset(std::string_view folder, std::string_view key) {
    std::string relative;
    if (folder == kConfigResource) {
        relative = std::string(kConfigAsset);
    } else {
        // The key becomes part of a file path, so it must be a single path component; otherwise it
        // could lead out of its folder.
        if (!engine::isPathComponent(key)) {
            return std::nullopt;
        }
        // "Custom Map/Info/" with the key "demo" becomes "custom_maps/info/demo.txt". A folder
        // that isn't in the table leaves the path empty, which counts as a missing asset below.
        for (const auto& [resource, asset] : kResourceFolders) {
            if (resource == folder) {
                relative = std::string(asset) + std::string(key) + ".txt";
            }
        }
    }
    const std::string path = engine::assetPath(relative);
    if (relative.empty() || !engine::fileExists(path)) {
        return std::nullopt;
    }
    List<Line> lines;
    for (const std::string& raw : split(engine::readFile(path), '\n')) {
        const std::string line(trim(raw));
        if (line.empty() || line.starts_with("//")) {
            continue;
        }
        // Only a space parts the word from the rest; a tab would stay inside the word. Further
        // spaces belong to the rest, so "title Old Mine" keeps "Old Mine" whole. Without a space,
        // substr takes the entire line as the word.
        const std::size_t blank = line.find(' ');
        lines.add({.word = line.substr(0, blank),
                   .rest = blank == std::string::npos ? std::string() : std::string(trim(line.substr(blank + 1)))});
    }
    return lines;
}

// Looks through the basic list before the second one, so a name held by both yields the basic
// chunk. The result is the library's own shared object: a change made to it through a pack would
// show in the library too.
Shared<ChunkData> builtInChunk(std::string_view name) {
    const ChunkLoadBasic* library = ChunkLoadBasic::chunkLoadBasic.get();
    if (!library) {
        return {};
    }
    for (const List<Shared<ChunkData>>* list : {&library->chunkListBasic, &library->chunkListBasic2}) {
        if (const Shared<ChunkData> chunk =
                list->find([&](const Shared<ChunkData>& c) { return c->chunkName == name; })) {
            return chunk;
        }
    }
    return {};
}

// Null for an unknown name and also before the game's resources exist; the caller then leaves the
// picture out.
const Sprite* previewSprite(const std::string& name) {
    if (!gc || !gc->gameResources) {
        return nullptr;
    }
    const Sprite* const* found = gc->gameResources->objectDic.find(name);
    return found ? *found : nullptr;
}

}  // namespace

// The list and the choice

Shared<CustomMapDataGroups> CustomMapDataGroups::Try2GetConfig() {
    // Reads the asset again on each call and returns a new object, so changes made to one result
    // don't reach the next. An asset without usable lines gives an empty list, whereas a missing
    // one gives no object.
    const std::optional<List<Line>> lines = readAsset(kConfigResource, "");
    if (!lines) {
        return {};
    }
    const Shared<CustomMapDataGroups> groups = makeShared<CustomMapDataGroups>();
    for (const Line& line : *lines) {
        // Each accepted name goes into the list of its type, which the pad steps through, and into
        // dataUnits, which keeps both types in the order of the file. Names that can't be a file
        // name are passed over.
        if (line.word == "campaign" && engine::isPathComponent(line.rest)) {
            groups->campaignNames.add(line.rest);
            groups->dataUnits.add({.fileName = line.rest, .dataType = CustomGameType::CampaignData});
        } else if (line.word == "pack" && engine::isPathComponent(line.rest)) {
            groups->chunkPackNames.add(line.rest);
            groups->dataUnits.add({.fileName = line.rest, .dataType = CustomGameType::ChunkPackData});
        }
    }
    return groups;
}

// Raises only the mark. The key itself is read when it is saved, so a choice changed in between is
// stored in its later form.
void CustomMapDataGroups::SetCustomKeyDirty(CustomGameType gameType) {
    (gameType == CustomGameType::CampaignData ? _keyIsDirtyCampaign : _keyIsDirtyChunkPack) = true;
}

// Writes only a marked choice, so merely checking an entry in the menu doesn't reach the
// preferences. The mark is lowered after the write, and a second call does nothing.
void CustomMapDataGroups::SaveCustomKeyCampaign() {
    if (_keyIsDirtyCampaign) {
        prefs::setString(kCampaignKey, SelectedKeyCampaign);
        _keyIsDirtyCampaign = false;
    }
}

void CustomMapDataGroups::SaveCustomKeyChunkPack() {
    if (_keyIsDirtyChunkPack) {
        prefs::setString(kChunkPackKey, SelectedKeyChunkPack);
        _keyIsDirtyChunkPack = false;
    }
}

namespace {

// An empty stored key counts as none, so a cleared choice also falls back to the shared key.
std::string storedKey(const char* key) {
    const std::string stored = prefs::getString(key, "");
    return stored.empty() ? prefs::getString(kFallbackKey, "") : stored;
}

}  // namespace

// While the mark is up, the choice in memory is newer than the stored one and is returned in its
// place. SelectedKeyCampaign itself is not changed here.
std::string CustomMapDataGroups::LoadCustomKeyCampaign() {
    return _keyIsDirtyCampaign ? SelectedKeyCampaign : storedKey(kCampaignKey);
}

std::string CustomMapDataGroups::LoadCustomKeyChunkPack() {
    return _keyIsDirtyChunkPack ? SelectedKeyChunkPack : storedKey(kChunkPackKey);
}

// A missing file fails silently, while one that can't be read or is of another kind is logged. The
// record is assigned before its kind is checked, so after a false return the caller must not rely
// on it; dataType changes only on success.
bool CustomMapDataGroups::DataUnit::LoadFile(const std::string& filePath, Shared<Record>& record) {
    if (!engine::fileExists(filePath)) {
        return false;
    }
    try {
        record = readContentRecord(filePath);
    } catch (const std::exception& error) {
        logError(fileName);
        logError(error.what());
        return false;
    }
    // The kind comes from the record's actual type and not from the dataType set before; as gives
    // an empty result for any other type.
    const bool campaign = static_cast<bool>(record.as<CampaignData>());
    if (!campaign && !record.as<ChunkPackData>()) {
        logError(fileName);
        logError("neither a campaign nor a chunk pack");
        return false;
    }
    dataType = campaign ? CustomGameType::CampaignData : CustomGameType::ChunkPackData;
    // The message says that the file was parsed successfully and names its type.
    logInfo(fmt::format("成功解析文件：“{}”，文件类型：“{}”", fileName, campaign ? "CampaignData" : "ChunkPackData"));
    return true;
}

// The records and their pages

Shared<CustomGameInfoConfig> CustomGameInfoConfig::Try2GetConfig(std::string_view fileName) {
    // Takes the lines in any order. A repeated title, author or description replaces the earlier
    // one, while each preview line adds a picture.
    const std::optional<List<Line>> lines = readAsset("Custom Map/Info/", fileName);
    if (!lines) {
        return {};
    }
    const Shared<CustomGameInfoConfig> info = makeShared<CustomGameInfoConfig>();
    info->fileName = std::string(fileName);
    // The Chinese edition reads a map's name and description from their Chinese lines where a page has them.
    const bool chinese = gc && gc->chineseVersion;
    // Held back until all lines are read, so that a plain title standing after the Chinese one
    // can't overwrite it.
    std::string chineseTitle;
    std::string chineseDescription;
    for (const Line& line : *lines) {
        if (line.word == "title") {
            info->title = line.rest;
        } else if (line.word == "title.chinese") {
            chineseTitle = line.rest;
        } else if (line.word == "author") {
            info->author = line.rest;
        } else if (line.word == "description") {
            info->description = line.rest;
        } else if (line.word == "description.chinese") {
            chineseDescription = line.rest;
        } else if (line.word == "pack") {
            info->gameType = CustomGameType::ChunkPackData;
        } else if (line.word == "preview") {
            // Pictures without a sprite are skipped, so the later ones move up and the pad shows
            // no empty page.
            if (const Sprite* sprite = previewSprite(line.rest)) {
                info->previewTextures.add(sprite);
            }
        }
    }
    // Name and description are replaced separately; a page with only a Chinese name keeps its
    // plain description.
    if (chinese && !chineseTitle.empty()) {
        info->title = chineseTitle;
    }
    if (chinese && !chineseDescription.empty()) {
        info->description = chineseDescription;
    }
    // Being listed as a pack is enough, even if the page has no "pack" line. The reverse doesn't
    // hold: a "pack" line is not undone by the list.
    const Shared<CustomMapDataGroups> groups = CustomMapDataGroups::Try2GetConfig();
    if (groups && groups->chunkPackNames.contains(info->fileName)) {
        info->gameType = CustomGameType::ChunkPackData;
    }
    return info;
}

// Only the pack's own asset is required. Without an information page the pack is still built, with
// an empty description.
Shared<CustomChunkPackConfig> CustomChunkPackConfig::Try2GetConfig(std::string_view fileName) {
    const std::optional<List<Line>> lines = readAsset("Custom Map/Chunk Packs/", fileName);
    if (!lines) {
        return {};
    }
    const Shared<CustomChunkPackConfig> config = makeShared<CustomChunkPackConfig>();
    config->fileName = std::string(fileName);
    config->info = CustomGameInfoConfig::Try2GetConfig(fileName);
    // Both names refer to the same object, so what is filled in through pack is what the config
    // holds.
    const Shared<ChunkPackData> pack = config->data = makeShared<ChunkPackData>();
    pack->chunkPackName = std::string(fileName);
    pack->chunkPackDescription = config->info ? config->info->description : std::string();
    pack->versionNum = 1;
    for (const Line& line : *lines) {
        if (line.word != "chunk") {
            continue;
        }
        // An unknown chunk is logged and left out, and the rest of the pack is kept. The chunk
        // library must therefore be there before this is called, or the pack comes out empty.
        if (const Shared<ChunkData> chunk = builtInChunk(line.rest)) {
            pack->chunkList.add(chunk);
        } else {
            logError("A built-in chunk pack names no chunk: " + line.rest);
        }
    }
    return config;
}

// Builds the campaign from its lines and pulls in the packs they name, each through the pack
// lookup above. As there, a missing information page doesn't stop it.
Shared<CustomCampaignConfig> CustomCampaignConfig::Try2GetConfig(std::string_view fileName) {
    const std::optional<List<Line>> lines = readAsset("Custom Map/Campaigns/", fileName);
    if (!lines) {
        return {};
    }
    const Shared<CustomCampaignConfig> config = makeShared<CustomCampaignConfig>();
    config->fileName = std::string(fileName);
    config->info = CustomGameInfoConfig::Try2GetConfig(fileName);
    const Shared<CampaignData> campaign = config->data = makeShared<CampaignData>();
    campaign->campaignName = std::string(fileName);
    campaign->versionNum = 1;
    for (const Line& line : *lines) {
        if (line.word == "floor") {
            // The campaigns that come with the game are made of generated floors.
            if (line.rest != "Random") {
                logError("A built-in campaign's floor is no generated one: " + line.rest);
                continue;
            }
            // One name per floor, repeats included, while levelList holds each level once. Three
            // "floor Random" lines give three names but a single LevelData.
            campaign->levelNameList.add(line.rest);
            const bool held =
                campaign->levelList.any([&](const Shared<LevelData>& l) { return l->levelName == line.rest; });
            if (!held) {
                const Shared<LevelData> level = makeShared<LevelData>();
                level->levelName = line.rest;
                campaign->levelList.add(level);
            }
        } else if (line.word == "pack") {
            // A pack that can't be found is left out without ending the campaign. Its data is
            // shared with the campaign, and the config around it is let go.
            if (const Shared<CustomChunkPackConfig> pack = CustomChunkPackConfig::Try2GetConfig(line.rest)) {
                campaign->chunkPackToCampaignList.add(pack->data);
            }
        } else if (line.word == "mutator") {
            campaign->mutatorList.add(line.rest);
        } else if (line.word == "onlyPacks") {
            // Only the exact word "yes" turns this on; any other rest turns it off, and the last
            // such line decides.
            campaign->useOnlyChunkPacks = line.rest == "yes";
        } else if (line.word == "character") {
            campaign->character = line.rest;
        }
    }
    return config;
}

}  // namespace gorvanth
