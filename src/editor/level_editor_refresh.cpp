// The copies that levels, packs and campaigns hold of their parts: pushed into every container file after a part was
// edited, pulled into the open container from the parts' own files, and written out as files of their own.
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/io/files.h"
#include "level/chunk_load_basic.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/content_files.h"
#include "level/content/level_data.h"
#include "menus/characters/save_character_data.h"

namespace gorvanth {
namespace {

/// The names a notification lists after its text: a line break, then each name with ".dat", without repeats.
std::string listing(const List<std::string>& names) {
    // The names "Cave", "Hall", "Cave" come out as a line break and then "Cave.dat, Hall.dat".
    // Without names only the line break is left, and the refreshes still open their notification
    // with it.
    List<std::string> files;
    for (const std::string& name : names) {
        files.addOnce(name + ".dat");
    }
    return "\n" + join(files, ", ");
}

// Callers pass `folder` with a slash at both ends, because file names are appended to the result
// directly.
std::string under(std::string_view folder) {
    return levelEditorDataRoot() + std::string(folder);
}

// A loaded container together with the path it came from, so that rewrite puts it back in the same
// file even when the name inside the record differs from the file's name.
template <class C>
struct Container {
    std::string path;
    Shared<C> record;
};

/// Every readable container of a folder that holds the part; `ownFolders` for packs and campaigns. None at all when
/// the folder cannot be made, which ends the refresh.
template <class C, class Holds>
std::optional<List<Container<C>>> containersHolding(std::string_view folder, bool ownFolders, std::string_view failure,
                                                    Holds holds) {
    List<Container<C>> found;
    const std::string root = under(folder);
    if (!ensureContentFolder(root)) {
        return std::nullopt;
    }
    const List<std::string> names = ownFolders ? contentFoldersIn(root) : contentFilesIn(root);
    for (const std::string& name : names) {
        // A name from contentFilesIn is appended as it stands, without adding ".dat"; a folder
        // name is turned into the path of the file inside that folder.
        const std::string path = ownFolders ? contentFileInOwnFolder(root, name) : root + name;
        const Shared<C> record = loadContentFile<C>(path, failure, name);
        // A file that gave no record is passed over, so one unreadable container does not keep the
        // others from being refreshed.
        if (record && holds(*record)) {
            found.add({.path = path, .record = record});
        }
    }
    return found;
}

/// Puts the part in place of every entry of that name; true when one was replaced.
template <class T, class Name>
bool replaceNamed(List<Shared<T>>& list, const Shared<T>& part, Name nameOf) {
    // The comparison goes by the names inside the records, so `part` must not be null and must
    // already bear its final name. All matching entries end up sharing the one record, and null
    // entries stay as they are.
    bool replaced = false;
    for (Shared<T>& entry : list.items()) {
        if (entry && nameOf(*entry) == nameOf(*part)) {
            entry = part;
            replaced = true;
        }
    }
    return replaced;
}

// These accessors let the templates work on any kind of part. They return references into the
// record, which are good only as long as the record lives.
const auto chunkNameOf = [](const ChunkData& chunk) -> const std::string& { return chunk.chunkName; };
const auto levelNameOf = [](const LevelData& level) -> const std::string& { return level.levelName; };
const auto packNameOf = [](const ChunkPackData& pack) -> const std::string& { return pack.chunkPackName; };

// This test decides whether a container is rewritten at all, so it has to match names in the same
// way as replaceNamed. Null entries never match.
template <class T, class Name>
bool holdsNamed(const List<Shared<T>>& list, std::string_view name, Name nameOf) {
    return list.any([&](const Shared<T>& entry) { return entry && nameOf(*entry) == name; });
}

/// Rewrites each container, after its entries were replaced; the names of those written.
template <class C, class Replace, class Name>
List<std::string> rewrite(List<Container<C>> containers, Replace replace, Name containerName, bool logPaths) {
    List<std::string> written;
    for (const Container<C>& container : containers) {
        if (logPaths) {
            logInfo(container.path);
        }
        // The record is changed in memory first and then written, so the order of these two steps
        // matters. A container whose write fails is left out of the result and the loop goes on,
        // which means that some files can be renewed while others keep the old part.
        replace(*container.record);
        if (writeContentFile(container.path, container.record, "Couldn't refresh: ")) {
            logInfo("SET: " + containerName(*container.record));
            written.add(containerName(*container.record));
        }
    }
    return written;
}

const auto campaignNameOf = [](const CampaignData& campaign) { return campaign.campaignName; };

/// Every readable record of one kind of file, by the name of each file or folder.
template <class T>
List<Shared<T>> readAll(std::string_view folder, bool ownFolders, std::string_view failure, bool& readable) {
    // An empty result can mean two things, and `readable` tells them apart: it is false only when
    // the folder could not be made, and true when the folder simply gave no records.
    List<Shared<T>> records;
    const std::string root = under(folder);
    readable = ensureContentFolder(root);
    if (!readable) {
        return records;
    }
    for (const std::string& name : ownFolders ? contentFoldersIn(root) : contentFilesIn(root)) {
        const std::string path = ownFolders ? contentFileInOwnFolder(root, name) : root + name;
        if (const Shared<T> record = loadContentFile<T>(path, failure, name)) {
            records.add(record);
        }
    }
    return records;
}

/// Replaces the open container's entries by the records of their files; the names replaced.
template <class T, class Name>
List<std::string> pull(List<Shared<T>>& held, const List<Shared<T>>& records, Name nameOf) {
    // Entries are only replaced, never added: a record whose name is not in `held` is ignored, and
    // an entry without a file keeps its present record. A replaced entry still has the same name,
    // so if two files both hold a "Cave", the later one stays. The name is then gathered twice,
    // and listing shows it once.
    List<std::string> names;
    for (const Shared<T>& record : records) {
        if (replaceNamed(held, record, nameOf)) {
            logInfo("SET: " + nameOf(*record));
            names.add(nameOf(*record));
        }
    }
    return names;
}

// Loads the chunk of each main tile again by the tile's name, at the tile's own position, and
// builds the tiles once after all are loaded. Placeholder cells and cells that are not main tiles
// are skipped. The editor's chunk list must be up to date before this runs, because the chunks are
// taken from it.
void redrawLevel(LevelEditor& editor) {
    const ChunkLoadBasic* library = editor.chunkLoadBasic.get();
    for (const LevelEditor::Tile& cell : editor.chunkTiles) {
        const std::string name = cell->tileName();
        if (isPlaceholderChunk(name) || !cell->chunkMainTile()) {
            continue;
        }
        const int column = toInt(cell->posX);
        const int row = toInt(cell->posY);
        bool drawn = false;
        // Without a library both pointers are null, and the search goes straight on to the level's
        // own chunks.
        for (const List<Shared<ChunkData>>* builtIn :
             {library ? &library->chunkListBasic : nullptr, library ? &library->chunkListBasic2 : nullptr}) {
            // The flag is tested for each list and not for each chunk: a hit in the first list
            // keeps the second from being searched, while two chunks of one name within the same
            // list would both be loaded, the later one last.
            if (drawn || builtIn == nullptr) {
                continue;
            }
            for (const Shared<ChunkData>& chunk : *builtIn) {
                if (chunk->chunkName == name) {
                    editor.LoadChunkData(chunk, column, row, false, cell);
                    logInfo("REFRESHED: " + name);
                    drawn = true;
                }
            }
        }
        // A built-in chunk takes precedence: the level's own list is searched only for names that
        // neither built-in list has.
        if (drawn) {
            continue;
        }
        for (const Shared<ChunkData>& chunk : editor.chunkDataLevelList) {
            if (chunk->chunkName == name) {
                editor.LoadChunkData(chunk, column, row, false, cell);
                logInfo(fmt::format("REFRESHED: {} - {} - {}", name, cell->posX, cell->posY));
            }
        }
    }
    editor.BuildAllTiles();
}

}  // namespace

// The buttons: each asks first

void LevelEditor::PressedRefreshChunksInLevels() {
    // Nothing is refreshed here. The key only selects the question to open, and the same holds for
    // all the methods of this group.
    OpenYesNoSelection("RefreshChunksInLevelsYesNo");
}

void LevelEditor::PressedRefreshChunksInCampaigns() {
    OpenYesNoSelection("RefreshChunksInCampaignsYesNo");
}

void LevelEditor::PressedRefreshChunksInChunkPacks() {
    OpenYesNoSelection("RefreshChunksInChunkPacksYesNo");
}

void LevelEditor::PressedRefreshLevelsInCampaigns() {
    OpenYesNoSelection("RefreshLevelsInCampaignsYesNo");
}

void LevelEditor::PressedRefreshChunkPacksInCampaigns() {
    OpenYesNoSelection("RefreshChunkPacksInCampaignsYesNo");
}

void LevelEditor::PressedRefreshChunks() {
    OpenYesNoSelection("RefreshChunksYesNo");
}

void LevelEditor::PressedRefreshChunksPack() {
    OpenYesNoSelection("RefreshChunksPackYesNo");
}

void LevelEditor::PressedRefreshLevels() {
    OpenYesNoSelection("RefreshLevelsYesNo");
}

void LevelEditor::PressedRefreshChunkPacks() {
    OpenYesNoSelection("RefreshChunkPacksYesNo");
}

void LevelEditor::PressedRefreshCustomCharacters() {
    OpenYesNoSelection("RefreshCustomCharactersYesNo");
}

void LevelEditor::PressedExtractChunks() {
    OpenYesNoSelection("ExtractChunksYesNo");
}

void LevelEditor::PressedExtractChunksPack() {
    OpenYesNoSelection("ExtractChunksPackYesNo");
}

void LevelEditor::PressedExtractLevels() {
    OpenYesNoSelection("ExtractLevelsYesNo");
}

void LevelEditor::PressedExtractChunkPacks() {
    OpenYesNoSelection("ExtractChunkPacksYesNo");
}

void LevelEditor::PressedExtractCustomCharacters() {
    OpenYesNoSelection("ExtractCustomCharactersYesNo");
}

// Pushing an edited part into the containers on disk

void LevelEditor::RefreshChunksInLevels() {
    // The check comes first because the steps after it replace files on disk. The other methods
    // that push a part follow the same order: check, build the part, name it, find the containers,
    // rewrite them, report.
    if (!CheckCanSave()) {
        return;
    }
    const Shared<ChunkData> part = SaveChunkData(false, false);
    // The search below goes by `name`, while replaceNamed goes by the name inside the part.
    // Setting the one from the other keeps them equal; if they differed, a level would be found
    // and then written back without the new chunk.
    const std::string name = textOf(chunkNameField);
    part->chunkName = name;
    auto found =
        containersHolding<LevelData>("/Levels/", false, "Couldn't load level data: ", [&](const LevelData& level) {
            return holdsNamed(level.chunkList, name, chunkNameOf);
        });
    // No value means that the folder could not be made, and the method ends without a
    // notification. An empty list is a valid result: nothing is rewritten, and the notification
    // opens with no names.
    if (!found) {
        return;
    }
    // With "Cave" in the name field, a level that holds "Cave" twice gets both entries replaced
    // and its file written once; a level without it is not written. The notification lists the
    // names inside the levels, not the names of their files.
    const List<std::string> written = rewrite(
        *found, [&](LevelData& level) { replaceNamed(level.chunkList, part, chunkNameOf); }, levelNameOf, false);
    OpenNotification("RefreshedChunksInLevels", listing(written));
}

// The chunks lie one step deeper here, in the levels of each campaign, so both the search and the
// replacement go through levelList. Chunks inside the campaign's chunk packs are not looked at.
void LevelEditor::RefreshChunksInCampaigns() {
    if (!CheckCanSave()) {
        return;
    }
    const Shared<ChunkData> part = SaveChunkData(false, false);
    const std::string name = textOf(chunkNameField);
    part->chunkName = name;
    auto found = containersHolding<CampaignData>(
        "/Campaigns/", true, "Couldn't load campaign data: ", [&](const CampaignData& campaign) {
            return campaign.levelList.any([&](const Shared<LevelData>& level) {
                return level && holdsNamed(level->chunkList, name, chunkNameOf);
            });
        });
    if (!found) {
        return;
    }
    const List<std::string> written = rewrite(
        *found,
        [&](CampaignData& campaign) {
            // The search tells only that some level holds the chunk, not which one, so every level
            // is gone through again. If the second and the fourth level hold it, both get the new
            // record.
            for (const Shared<LevelData>& level : campaign.levelList) {
                if (level) {
                    replaceNamed(level->chunkList, part, chunkNameOf);
                }
            }
        },
        campaignNameOf, true);
    OpenNotification("RefreshedChunksInCampaigns", listing(written));
}

// Only the packs' own files are rewritten. A campaign holds its packs as part of its own record,
// so its copy keeps the old chunk until that pack is pushed with RefreshChunkPacksInCampaigns.
void LevelEditor::RefreshChunksInChunkPacks() {
    if (!CheckCanSave()) {
        return;
    }
    const Shared<ChunkData> part = SaveChunkData(false, false);
    const std::string name = textOf(chunkNameField);
    part->chunkName = name;
    auto found = containersHolding<ChunkPackData>("/ChunkPacks/", true,
                                                  "Couldn't load chunk pack data: ", [&](const ChunkPackData& pack) {
                                                      return holdsNamed(pack.chunkList, name, chunkNameOf);
                                                  });
    if (!found) {
        return;
    }
    const List<std::string> written = rewrite(
        *found, [&](ChunkPackData& pack) { replaceNamed(pack.chunkList, part, chunkNameOf); }, packNameOf, true);
    OpenNotification("RefreshedChunksInChunkPacks", listing(written));
}

// The level is replaced as a whole, its chunkList included, so the chunks inside the campaign's
// old copy of the level go with it.
void LevelEditor::RefreshLevelsInCampaigns() {
    if (!CheckCanSave()) {
        return;
    }
    const Shared<LevelData> part = SaveLevel(false);
    // The field for chunk names also gives the name of a level here, and of a pack in
    // RefreshChunkPacksInCampaigns.
    const std::string name = textOf(chunkNameField);
    part->levelName = name;
    auto found = containersHolding<CampaignData>("/Campaigns/", true,
                                                 "Couldn't load campaign data: ", [&](const CampaignData& campaign) {
                                                     return holdsNamed(campaign.levelList, name, levelNameOf);
                                                 });
    if (!found) {
        return;
    }
    const List<std::string> written = rewrite(
        *found, [&](CampaignData& campaign) { replaceNamed(campaign.levelList, part, levelNameOf); }, campaignNameOf,
        true);
    OpenNotification("RefreshedLevelsInCampaigns", listing(written));
}

// Packs sit directly in the campaign's chunkPackToCampaignList, so the levels of the campaign play
// no part in the search or the replacement.
void LevelEditor::RefreshChunkPacksInCampaigns() {
    if (!CheckCanSave()) {
        return;
    }
    const Shared<ChunkPackData> part = SaveChunkPack(false);
    const std::string name = textOf(chunkNameField);
    part->chunkPackName = name;
    auto found = containersHolding<CampaignData>(
        "/Campaigns/", true, "Couldn't load campaign data: ", [&](const CampaignData& campaign) {
            return holdsNamed(campaign.chunkPackToCampaignList, name, packNameOf);
        });
    if (!found) {
        return;
    }
    const List<std::string> written = rewrite(
        *found, [&](CampaignData& campaign) { replaceNamed(campaign.chunkPackToCampaignList, part, packNameOf); },
        campaignNameOf, true);
    OpenNotification("RefreshedChunkPacksInCampaigns", listing(written));
}

// Pulling the parts' own files into the open container

void LevelEditor::RefreshChunks() {
    // The opposite direction to the methods above: the files are the source, and the list of the
    // open level is what changes.
    bool readable = false;
    const auto chunks = readAll<ChunkData>("/Chunks/", false, "Couldn't load chunk data: ", readable);
    if (!readable) {
        return;
    }
    const List<std::string> names = pull(chunkDataLevelList, chunks, chunkNameOf);
    // This has to follow the pull, because redrawLevel takes chunks from chunkDataLevelList and
    // would otherwise load the old records. It runs even when no entry was replaced.
    redrawLevel(*this);
    OpenNotification("RefreshedChunks", listing(names));
}

// Reads the same chunk files as RefreshChunks but replaces entries of curChunkPackList, and the
// level is not redrawn.
void LevelEditor::RefreshChunksPack() {
    bool readable = false;
    const auto chunks = readAll<ChunkData>("/Chunks/", false, "Couldn't load chunk data: ", readable);
    if (!readable) {
        return;
    }
    OpenNotification("RefreshedChunks", listing(pull(curChunkPackList, chunks, chunkNameOf)));
}

// Levels are matched by the levelName inside each record, so a file that was renamed on disk still
// renews the entry whose name it carries inside.
void LevelEditor::RefreshLevels() {
    bool readable = false;
    const auto levels = readAll<LevelData>("/Levels/", false, "Couldn't load level data: ", readable);
    if (!readable) {
        return;
    }
    OpenNotification("RefreshedLevels", listing(pull(curLevelList, levels, levelNameOf)));
}

// Packs are read from folders of their own, and the whole pack record is replaced, with the chunks
// it holds.
void LevelEditor::RefreshChunkPacks() {
    bool readable = false;
    const auto packs = readAll<ChunkPackData>("/ChunkPacks/", true, "Couldn't load chunk pack data: ", readable);
    if (!readable) {
        return;
    }
    OpenNotification("RefreshedChunkPacks", listing(pull(curChunkPackToCampaignList, packs, packNameOf)));
}

void LevelEditor::RefreshCustomCharacters() {
    bool readable = false;
    const auto characters =
        readAll<SaveCharacterData>("/CloudData/Characters/", true, "Couldn't load custom character data: ", readable);
    if (!readable) {
        return;
    }
    List<std::string> names;
    // The characters are held in four separate members and not in a list, so pull cannot be used.
    // The loop goes over pointers to them, so that the assignment below reaches the editor's own
    // members and not copies.
    for (Shared<SaveCharacterData>* slot :
         {&curCustomCharacterData, &curCustomCharacterData2, &curCustomCharacterData3, &curCustomCharacterData4}) {
        // A character without a name is left alone; otherwise it would match any file whose record
        // has no name either.
        if (!*slot || (*slot)->characterName.empty()) {
            continue;
        }
        for (const Shared<SaveCharacterData>& character : characters) {
            // The search does not stop at a match, so of two files with the same character name
            // the later one stays. Two slots with the same character are both renewed, and listing
            // shows the name once.
            if (character->characterName == (*slot)->characterName) {
                *slot = character;
                logInfo("SET: " + character->characterName);
                names.add(character->characterName);
            }
        }
    }
    OpenNotification("RefreshedCustomCharacters", listing(names));
}

// Writing the parts out as files of their own

namespace {

// One thing to write out. Holding the record by its base type lets a single routine serve chunks,
// levels, packs and characters, and the name is kept beside it for the path and the question.
struct Part {
    std::string name;
    Shared<Record> record;
};

// Keys of the three possible closing notifications. They are views and are read only at the end of
// a routine that can last many frames, so they must refer to text that lives that long, as the
// string literals of the callers do.
struct Notices {
    std::string_view written;
    std::string_view refused;
    std::string_view none;
};

/// Asks before overwriting each file that is there already; a part of a name that is no plain name is skipped.
Routine extractParts(Ref<LevelEditor> editor, List<Part> parts, std::string folder, bool ownFolders, Notices notices) {
    // The parts are written one after another, and the routine waits wherever a file is already
    // there. The parameters are taken by value because the routine goes on after its caller's
    // locals are gone. The frame given up after showing the background lets it appear before the
    // file work, which does not pause by itself when nothing has to be asked.
    setShown(editor->extraBackground, true);
    co_await nextFrame();
    List<std::string> written;
    bool refused = false;
    for (const Part& part : parts) {
        // The second test is needed because isPlainFileName accepts the empty name. A skipped part
        // does not count as refused, so if all parts are skipped the closing notice is `none`.
        if (!isPlainFileName(part.name) || part.name.empty()) {
            continue;
        }
        const std::string path = ownFolders ? contentFileInOwnFolder(folder, part.name) : folder + part.name + ".dat";
        // An existing file means that its folder exists too, so the folder is made only in the
        // other branch. If two parts have the same name, the second finds the file that the first
        // has just written and asks about it.
        if (engine::fileExists(path)) {
            setShown(editor->extraBackground, false);
            editor->OpenYesNoSelection("OverwriteFile", part.name);
            // The answer is read only once the window has closed; until then recentYesNoChoice may
            // still hold the answer to an earlier question.
            while (editor && editor->yesNoSelection->activeSelf()) {
                co_await nextFrame();
            }
            setShown(editor->extraBackground, true);
            if (!editor->recentYesNoChoice) {
                refused = true;
                co_await nextFrame();
                continue;
            }
            co_await nextFrame();
        } else if (ownFolders && !ensureContentFolder(folder + part.name + "/")) {
            // A part that could not be written is one not extracted, as much as one the player declined.
            refused = true;
            continue;
        }
        // A failed write does not end the run: the remaining parts are still tried.
        if (writeContentFile(path, part.record, "Couldn't save: ")) {
            written.addOnce(part.name);
        } else {
            refused = true;
        }
    }
    setShown(editor->extraBackground, false);
    // One written file is enough for the first notice. With three parts, of which one is written,
    // one declined and one failed, only the written one is listed and the others are not
    // mentioned. `refused` is reported only when nothing was written.
    if (!written.empty()) {
        editor->OpenNotification(std::string(notices.written), listing(written));
    } else if (refused) {
        editor->OpenNotification(std::string(notices.refused));
    } else {
        editor->OpenNotification(std::string(notices.none));
    }
}

}  // namespace

// The folder is made before the routine starts, because for chunks and levels extractParts creates
// no folder itself. If that fails, nothing starts and no notification opens.
void LevelEditor::ExtractChunks() {
    const std::string folder = under("/Chunks/");
    if (ensureContentFolder(folder)) {
        start(ExtractChunks2(chunkDataLevelList, folder), "ExtractChunks2");
    }
}

// Uses the same routine as ExtractChunks and writes to the same folder; only the source list
// differs.
void LevelEditor::ExtractChunksPack() {
    const std::string folder = under("/Chunks/");
    if (ensureContentFolder(folder)) {
        start(ExtractChunks2(curChunkPackList, folder), "ExtractChunks2");
    }
}

void LevelEditor::ExtractLevels() {
    const std::string folder = under("/Levels/");
    if (ensureContentFolder(folder)) {
        start(ExtractLevels2(curLevelList, folder), "ExtractLevels2");
    }
}

void LevelEditor::ExtractChunkPacks() {
    const std::string folder = under("/ChunkPacks/");
    if (ensureContentFolder(folder)) {
        start(ExtractChunkPacks2(curChunkPackToCampaignList, folder), "ExtractChunkPacks2");
    }
}

void LevelEditor::ExtractCustomCharacters() {
    const std::string folder = under("/CloudData/Characters/");
    if (!ensureContentFolder(folder)) {
        return;
    }
    List<Shared<SaveCharacterData>> characters;
    for (const Shared<SaveCharacterData>& character :
         {curCustomCharacterData, curCustomCharacterData2, curCustomCharacterData3, curCustomCharacterData4}) {
        // Empty slots are dropped here, and ExtractCustomCharacters2 relies on it: it reads each
        // character's name without testing for null.
        if (character) {
            characters.add(character);
        }
    }
    start(ExtractCustomCharacters2(characters, folder), "ExtractCustomCharacters2");
}

// Chunks whose name ChunkNameUsed reports are left out before any question is asked. If that
// leaves no parts, the player gets the "NoChunksToExtract" notice.
Routine LevelEditor::ExtractChunks2(List<Shared<ChunkData>> myChunkList, std::string myDataPath) {
    List<Part> parts;
    for (const Shared<ChunkData>& chunk : myChunkList) {
        if (chunk && !ChunkNameUsed(chunk->chunkName)) {
            parts.add({.name = chunk->chunkName, .record = chunk});
        }
    }
    co_await extractParts(this, parts, myDataPath, false,
                          {.written = "ExtractedChunks", .refused = "ExtractedNoChunks", .none = "NoChunksToExtract"});
}

Routine LevelEditor::ExtractLevels2(List<Shared<LevelData>> myLevelList, std::string myDataPath) {
    List<Part> parts;
    for (const Shared<LevelData>& level : myLevelList) {
        // As with chunks, a level that LevelNameUsed reports never reaches the question about
        // overwriting.
        if (level && !LevelNameUsed(level->levelName)) {
            parts.add({.name = level->levelName, .record = level});
        }
    }
    co_await extractParts(this, parts, myDataPath, false,
                          {.written = "ExtractedLevels", .refused = "ExtractedNoLevels", .none = "NoLevelsToExtract"});
}

// Packs have no such filter by name: each one that is not null is handed on, and an existing file
// leads to the question.
Routine LevelEditor::ExtractChunkPacks2(List<Shared<ChunkPackData>> myChunkPackList, std::string myDataPath) {
    List<Part> parts;
    for (const Shared<ChunkPackData>& pack : myChunkPackList) {
        if (pack) {
            parts.add({.name = pack->chunkPackName, .record = pack});
        }
    }
    co_await extractParts(
        this, parts, myDataPath, true,
        {.written = "ExtractedChunkPacks", .refused = "ExtractedNoChunkPacks", .none = "NoChunkPacksToExtract"});
}

Routine LevelEditor::ExtractCustomCharacters2(List<Shared<SaveCharacterData>> myCustomCharacterList,
                                              std::string myDataPath) {
    List<Part> parts;
    for (const Shared<SaveCharacterData>& character : myCustomCharacterList) {
        parts.add({.name = character->characterName, .record = character});
    }
    co_await extractParts(this, parts, myDataPath, true,
                          {.written = "ExtractedCustomCharacters",
                           .refused = "ExtractedNoCustomCharacters",
                           .none = "NoCustomCharactersToExtract"});
}

}  // namespace gorvanth
