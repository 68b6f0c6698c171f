// The desktop store facade: each operation by the build's flags, and the copy of subscribed workshop items into the
// data folder.
#include "platform/steam_gog.h"

#include <filesystem>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "engine/io/files.h"
#include "hud/main_gui.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "net/network_manager_uwp.h"
#include "platform/deployment_settings.h"
#include "platform/gdk_functions.h"
#include "platform/steam_script.h"
#include "platform/store_service.h"
#include "save/record_stream.h"

namespace gorvanth {
namespace {

namespace fs = std::filesystem;

// The lobby kind of every CreateLobby call; a caller of the facade chooses only the member limit.
constexpr int kPublicLobby = 2;

// Looked up at each call, so no operation here keeps its own reference to the service between
// frames.
StoreService& store() {
    return StoreService::current();
}

// Reads gc and its session data without a null test, so both must exist before any operation that
// asks this.
bool usingSteam() {
    return gc->sessionDataBig->usingSteam;
}

/// The desktop store may be asked: this run uses it, and the other store's client is not in its place.
bool storeInUse() {
    return usingSteam() && !gc->usingGalaxy;
}

/// The other store's build with its client running.
bool galaxyGog() {
    // Needs both flags. With usingGalaxy set and usingGog clear, storeInUse() already refuses the
    // lobby calls, while achievements, which test this function, still go to the store when
    // usingSteam() holds.
    return gc->usingGalaxy && gc->usingGog;
}

// Does not look at usingGalaxy, unlike storeInUse(): with usingSteam and usingGalaxy set but not
// usingGog, lobbies are refused and the workshop still works.
bool workshopUsable() {
    return !gc->usingGog && usingSteam();
}

// Read from the settings at each use; creating an item and opening its update both take it from
// here, so the two name the same application.
std::string appId() {
    return DeploymentSettings::get("store.appId");
}

/// An ordinary item that a player made.
constexpr int kCommunityItem = 0;
// Matches the value that myFileId starts with, so a facade that has created nothing yet fails
// validItem().
constexpr std::uint64_t kNoItem = 0;

// Two values mean no item: zero, and the marker that character creation uses. Both have to be
// refused, as myFileId is public and other code can set it.
bool validItem(std::uint64_t item) {
    return item != kNoItem && item != CharacterCreation::kInvalidPublishedFileID;
}

/// Whose upload this is: the level editor's while it is open, else character creation's.
struct Owner {
    // At most one of the two is set. With neither, each call below does nothing, so callers need
    // no test of their own.
    Ref<LevelEditor> editor;
    Ref<CharacterCreation> creation;

    // The owner is looked up at each step and not stored with the upload. levelEditing therefore
    // has to keep its value from CreateItem to the last answer for one screen to hear them all.
    static Owner now() {
        if (gc->levelEditing) {
            return {.editor = gc->levelEditor};
        }
        // Before the main GUI exists this gives an empty owner, not a failure.
        return {.creation = gc->mainGUI ? gc->mainGUI->characterCreationScript : Ref<CharacterCreation>()};
    }
    // The reason is a fixed word for the screen, not text from the store: NotLoggedIntoSteam,
    // GenericWorkshopFail or NeedWorkshopAgreeTos.
    void fail(std::string reason) const {
        if (editor) {
            editor->WorkshopFail(std::move(reason));
        } else if (creation) {
            creation->WorkshopFail(std::move(reason));
        }
    }
    // Called when the new item has its number and its content is saved; no update has been opened
    // for it at this point.
    void submit2() const {
        if (editor) {
            editor->SubmitWorkshopContent2();
        } else if (creation) {
            creation->SubmitWorkshopContent2();
        }
    }
    // Called by StartItemUpdate once ugcUpdateHandle is non-zero, which the property setters and
    // SubmitItemUpdate both require.
    void submit3() const {
        if (editor) {
            editor->SubmitWorkshopContent3();
        } else if (creation) {
            creation->SubmitWorkshopContent3();
        }
    }
    // Reached only when the store accepted the submitted update; a refused one goes through fail()
    // instead.
    void finished() const {
        if (editor) {
            editor->FinishedWorkshopSubmit();
        } else if (creation) {
            creation->FinishedWorkshopSubmit();
        }
    }
};

std::string withoutDat(std::string name) {
    // The search starts again from the front after each cut, so the result holds no ".dat" at all:
    // "Castle.dat" gives "Castle", and "a.d.datat" becomes "a.dat" and then "a".
    for (std::size_t at = name.find(".dat"); at != std::string::npos; at = name.find(".dat")) {
        name.erase(at, 4);
    }
    return name;
}

/// Where a downloaded item of that record's kind goes, below the data folder; empty for a record of no such kind.
std::string destinationOf(const Shared<Record>& record) {
    // The kind comes from the type of the record that was read, not from the file's name. Each
    // path starts and ends with a slash, because copyItem joins it directly between the data path
    // and the item's name.
    if (record.as<CampaignData>()) {
        return "/CampaignDownloads/";
    }
    if (record.as<ChunkPackData>()) {
        return "/ChunkPackDownloads/";
    }
    if (record.as<SaveCharacterData>()) {
        return "/CloudData/Characters/";
    }
    return {};
}

// A raw tick count of the file clock, fit for comparing two files in the log but not for reading
// as a date.
std::string writeTimeText(const fs::file_time_type& time) {
    return std::to_string(time.time_since_epoch().count());
}

/// Copies every file of an installed item whose copy in the destination is missing or was written at another time.
void copyItemFiles(const std::string& source, const std::string& destination) {
    for (const std::string& file : listFiles(source)) {
        const fs::path from = source + "/" + file;
        // The destination already ends in a slash, while the source folder gets one added.
        const fs::path to = destination + file;
        const fs::file_time_type sourceTime = fs::last_write_time(from);
        // Existence is tested first because last_write_time throws for a missing file. Times must
        // be equal, not just newer, so a copy that was changed in the data folder is overwritten
        // at the next pass.
        if (fs::exists(to) && fs::last_write_time(to) == sourceTime) {
            logInfo("Files Match: " + source + "/" + file + " and " + destination + file);
            continue;
        }
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        // The copy keeps the source's time, so that a later start sees the two as the same.
        fs::last_write_time(to, sourceTime);
        logInfo("Copied " + source + "/" + file + " to " + destination + file);
        // The second time is read back from disk, so the log shows whether the file system kept
        // the source's time exactly.
        logInfo(writeTimeText(sourceTime) + " - " + writeTimeText(fs::last_write_time(to)));
    }
}

// Finds the item's first .dat file, reads it to learn the kind, and then copies the whole folder.
// With "Castle.dat" holding a CampaignData record, the files go to "/CampaignDownloads/Castle/"
// below the data path.
void copyItem(std::uint64_t item, const std::string& dataPath) {
    // The item's state is only logged; whether there is something to copy is decided by the files
    // in its folder.
    logInfo("Workshop File Info: " + std::to_string(item) + " - " + std::to_string(store().itemState(item)));
    const StoreService::InstallInfo info = store().installInfo(item);
    logInfo("Workshop File Info 2: " + std::to_string(info.sizeOnDisk) + " - " + info.folder + " - " +
            std::to_string(info.timeStamp));
    const List<std::string> files = listFiles(info.folder);
    // A folder without files is passed over without an error, unlike one that has files but no
    // .dat among them.
    if (files.empty()) {
        return;
    }
    std::string datFile;
    for (const std::string& file : files) {
        // The first match in listing order settles both the kind and the folder name; further .dat
        // files are copied along with the rest.
        if (file.find(".dat") != std::string::npos) {
            datFile = file;
            break;
        }
    }
    if (datFile.empty()) {
        logError("Couldn't find .dat file");
        return;
    }
    std::string destination;
    // Content that cannot be read is treated like a record of an unknown kind. Catching it here
    // skips this one item, where a throw that left copyItem would end the pass over all the
    // others.
    try {
        destination = destinationOf(readRecordStream(readFile(info.folder + "/" + datFile)));
    } catch (const std::exception&) {
        destination.clear();
    }
    // The item's name becomes a folder of the data folder: it must be one plain name, or the copies would land
    // elsewhere.
    const std::string name = withoutDat(datFile);
    // The name can be empty too: a file called just ".dat" has nothing left after the cut, and its
    // files would land directly in the shared downloads folder.
    if (destination.empty() || name.empty() || !isPathComponent(name)) {
        logError("Couldn't figure out file type");
        return;
    }
    const std::string folder = dataPath + destination + name + "/";
    // The folder has to exist before the copies start, since copy_file does not create missing
    // directories.
    makeFolder(folder);
    copyItemFiles(info.folder, folder);
}

}  // namespace

void SteamGog::onEnable() {
    // The controller may not be there yet when the scene's objects are made; the start tries again.
    if (!gc || gc->usingUWP || gc->usingGDK || gc->phoneVersion || Callback_ItemInstalled) {
        return;
    }
    // The store keeps the listener, which may be called when this component is gone, so it tests
    // the reference first.
    const Ref<SteamGog> self(this);
    store().onItemInstalled([self](std::string app, std::uint64_t item) {
        if (self) {
            self->OnItemInstalled(std::move(app), item);
        }
    });
    // This flag is also the guard above that keeps the listener from being registered twice. The
    // other two are set with it, though their answers come through the callbacks given in
    // CreateItem and SubmitItemUpdate.
    Callback_ItemInstalled = true;
    Callresult_createItemResult = true;
    Callresult_submitItemUpdateResult = true;
}

void SteamGog::onStart() {
    onEnable();
}

// Only logs the notice; the files reach the data folder when CopyWorkshopItems runs.
void SteamGog::OnItemInstalled(std::string app, std::uint64_t publishedFileId) {
    logInfo("OnItemInstalled: " + app + " - " + std::to_string(publishedFileId));
}

// Builds without a desktop store answer true, as there is nothing to start. On the others, a store
// that throws counts as not started.
bool SteamGog::Initialized() const {
    if (gc->phoneVersion || gc->usingUWP || gc->usingGDK) {
        return true;
    }
    try {
        return store().initialized();
    } catch (const std::exception&) {
        return false;
    }
}

// For a desktop store, being initialized is taken as being logged on. The GDK build needs a
// player's gamer tag, and UWP is never logged on here.
bool SteamGog::LoggedOn() const {
    if (gc->usingUWP) {
        return false;
    }
    if (gc->usingGDK) {
        const Ref<XboxServicesWrapper> wrapper =
            gc->gdkFunctions ? gc->gdkFunctions->xboxSdk : Ref<XboxServicesWrapper>();
        return wrapper && !wrapper->gamerTag.empty();
    }
    try {
        return store().initialized();
    } catch (const std::exception&) {
        return false;
    }
}

// An empty string means that no name is known, whether the build has no store or the GDK wrapper
// is not there yet.
std::string SteamGog::GetPersonaName() const {
    if (gc->usingUWP) {
        return {};
    }
    if (gc->usingGDK) {
        const Ref<XboxServicesWrapper> wrapper =
            gc->gdkFunctions ? gc->gdkFunctions->xboxSdk : Ref<XboxServicesWrapper>();
        return wrapper ? wrapper->gamerTag : std::string();
    }
    return usingSteam() ? store().personaName() : std::string();
}

// Returns nothing: the new lobby's number arrives later at the network manager's OnLobbyCreated,
// provided RegisterLobbyCallbacks was called with the store in use.
void SteamGog::CreateLobby(int maxMembers) {
    if (storeInUse()) {
        store().createLobby(kPublicLobby, maxMembers);
    }
}

void SteamGog::SetLobbyData(std::uint64_t id, std::string key, std::string value) {
    if (storeInUse()) {
        store().setLobbyData(id, std::move(key), std::move(value));
    }
}

std::string SteamGog::GetLobbyData(std::uint64_t id, std::string_view key) const {
    // Wider than storeInUse(): usingGalaxy blocks the call only when usingUWP, usingUWPFake and
    // usingOldMatchmaking are all clear. With usingGalaxy, usingOldMatchmaking and usingSteam set
    // and usingGDK clear, the store is asked.
    if ((gc->usingGalaxy && !gc->usingUWP && !gc->usingUWPFake && !gc->usingOldMatchmaking) || !usingSteam() ||
        gc->usingGDK) {
        return {};
    }
    try {
        return store().lobbyData(id, key);
    } catch (const std::exception&) {
        // The caller gets the same empty string for a failed lookup as for a build that does not
        // ask, so only the log tells them apart.
        logError("GetLobbyData Error 2: " + std::to_string(id) + " - " + std::string(key));
        return {};
    }
}

std::uint64_t SteamGog::GetLobbyByIndex(int indexNum) const {
    return storeInUse() ? store().lobbyByIndex(indexNum) : 0;
}

void SteamGog::RequestLobbyData(std::uint64_t lobbyID) {
    if (storeInUse()) {
        store().requestLobbyData(lobbyID);
    }
}

void SteamGog::LeaveLobby(std::uint64_t id) {
    if (storeInUse()) {
        store().leaveLobby(id);
    }
}

void SteamGog::AddRequestLobbyListStringFilter(std::string /*key*/, std::string /*value*/) {}

void SteamGog::AddRequestLobbyListDistanceFilter(std::string distance) {
    using Distance = StoreService::LobbyDistance;
    const Map<std::string, Distance> kDistances{
        {"Close", Distance::Close}, {"Far", Distance::Far}, {"Worldwide", Distance::Worldwide}};
    // The names match exactly, case included: "Far" sets a filter, while "far" or any other word
    // leaves the request as it was.
    if (storeInUse() && kDistances.contains(distance)) {
        store().addLobbyListDistanceFilter(kDistances[distance]);
    }
}

int SteamGog::GetLobbyPing(std::uint64_t id) const {
    // Only a desktop store's own lobbies have a host that the store has timed.
    if (gc->phoneVersion || gc->usingUWP || gc->usingGDK || (!usingSteam() && !gc->usingGalaxy)) {
        return 0;
    }
    // Either flag is enough to get here, unlike the calls behind storeInUse(): with usingGalaxy
    // set and usingSteam clear, the ping is still asked for.
    return store().lobbyPing(id);
}

void SteamGog::RegisterLobbyCallbacks() {
    if (!storeInUse()) {
        return;
    }
    // The controller and the network manager may be gone before an answer comes.
    const Ref<GameController> controller = gc;
    // Taken as it is now. If the manager is empty or is replaced later, the handlers below do not
    // reach the new one until this method runs again.
    const Ref<NetworkManagerUWP> manager = gc->networkManagerUWP;
    // Created, entered and listed go to the network manager alone, and join requests to the
    // controller alone. Updated lobby data goes to both, the controller first.
    store().onLobbyEvents({
        .created =
            [manager](bool success, std::uint64_t lobby) {
                if (manager) {
                    manager->OnLobbyCreated(success, lobby);
                }
            },
        .entered =
            [manager](bool success, std::uint64_t lobby) {
                if (manager) {
                    manager->OnLobbyEntered(success, lobby);
                }
            },
        .listed =
            [manager](int count) {
                if (manager) {
                    manager->OnGetLobbiesList(count);
                }
            },
        .dataUpdated =
            [controller, manager](std::uint64_t lobby) {
                if (controller) {
                    controller->OnGetLobbyInfo(lobby);
                }
                if (manager) {
                    manager->OnGetLobbyInfo(lobby);
                }
            },
        .joinRequested =
            [controller](std::uint64_t lobby, std::uint64_t friendId) {
                if (controller) {
                    controller->OnGameLobbyJoinRequested(lobby, friendId);
                }
            },
    });
}

void SteamGog::RequestLobbyList() {
    if (storeInUse()) {
        store().requestLobbyList();
    }
}

std::string SteamGog::GetCurrentGameLanguage() const {
    // The phone has no desktop store to ask.
    if (galaxyGog() || gc->usingUWP || gc->usingGDK || gc->consoleVersion || gc->phoneVersion) {
        return {};
    }
    return store().gameLanguage();
}

// Zero means no user, also after an error. The GDK flag is tested before usingSteam, so with both
// set the number comes from the GDK.
std::uint64_t SteamGog::GetID() const {
    if (galaxyGog() || gc->usingUWP) {
        return 0;
    }
    if (gc->usingGDK) {
        try {
            return gc->gdkFunctions ? gc->gdkFunctions->GetUserID() : 0;
        } catch (const std::exception&) {
            logError("Failed to GetID 2");
            return 0;
        }
    }
    if (usingSteam()) {
        try {
            return store().userId();
        } catch (const std::exception&) {
            logError("Failed to GetID 3");
            return 0;
        }
    }
    return 0;
}

void SteamGog::SetAchievement(std::string achievementName) {
    if (galaxyGog() || gc->usingUWP) {
        return;
    }
    if (gc->usingGDK) {
        if (gc->gdkFunctions) {
            gc->gdkFunctions->SetAchievement(std::move(achievementName));
        }
    } else if (usingSteam()) {
        // This does not call storeStats(); that is the separate StoreStats operation.
        store().setAchievement(std::move(achievementName));
    }
}

// Has no GDK branch, unlike SetAchievement, so on that build nothing is cleared.
void SteamGog::ClearAchievement(std::string achievementName) {
    if (usingSteam() && !galaxyGog() && !gc->usingUWP && !gc->usingGDK) {
        store().clearAchievement(std::move(achievementName));
    }
}

void SteamGog::StoreStats() {
    if (usingSteam() && !galaxyGog() && !gc->usingUWP && !gc->usingGDK) {
        store().storeStats();
    }
}

void SteamGog::RequestUserStatsAndAchievements() {}

// The answer is -1 for every id; a lobby's measured ping comes from GetLobbyPing.
int SteamGog::GetPingWith(std::uint64_t /*id*/) const {
    return -1;
}

void SteamGog::ShowOverlayInviteDialog() {
    // Only the other store's client has this dialog.
    if (galaxyGog()) {
        store().openOverlayDialog("Invite");
    }
}

void SteamGog::CloudSave(std::string /*absoluteInputPath*/) {}

void SteamGog::CopyWorkshopItems() {
    // Asks for usingSteamReal and not usingSteam, which guards the other workshop operations.
    if (gc->usingGog || !gc->sessionDataBig->usingSteamReal) {
        return;
    }
    // One try surrounds the whole loop, so a file error while copying one item ends the pass, and
    // copiedWorkshopItems is not set by it.
    try {
        const List<std::uint64_t> items = store().subscribedItems();
        logInfo("Got Workshop Items: " + std::to_string(items.size()));
        const std::string dataPath = gc->MyDataPath();
        for (const std::uint64_t item : items) {
            copyItem(item, dataPath);
        }
        // Says that the pass reached its end, not that each item was copied: it is also set with
        // no subscriptions, or when copyItem skipped some.
        gc->sessionDataBig->copiedWorkshopItems = true;
    } catch (const std::exception&) {
        logError("Error: Couldn't Copy Workshop Items");
    }
}

void SteamGog::onUpdate() {
    // Tests usingSteam() alone, so workshop answers are still delivered on a build where
    // storeInUse() is false.
    if (usingSteam()) {
        store().poll();
    }
}

// Sharing through the workshop

void SteamGog::CreateItem() {
    // An upload runs in order: CreateItem, OnCreateItemResult, StartItemUpdate, the property
    // setters, SubmitItemUpdate, OnSubmitItemUpdateResult. The owner is told after the first
    // answer, after the update opens and at the end, or as soon as one of these steps fails it.
    if (gc->usingGog || !usingSteam()) {
        Owner::now().fail("NotLoggedIntoSteam");
        return;
    }
    startedWorkshopHandlers = true;
    logError("CREATEITEM");
    const Ref<SteamGog> self(this);
    store().createItem(appId(), kCommunityItem, [self](int result, std::uint64_t item, bool needsAgreement) {
        if (self) {
            self->OnCreateItemResult(result, item, needsAgreement);
        }
    });
}

void SteamGog::OnCreateItemResult(int result, std::uint64_t publishedFileId, bool needsAgreement) {
    // Looked up once, so the number, the save and the next step all go to the same screen.
    const Owner owner = Owner::now();
    if (result != StoreService::kResultOK) {
        logInfo("Item created -- failure ...");
        owner.fail("GenericWorkshopFail");
        return;
    }
    logInfo("Item created -- SUCCESS!");
    // Kept before the agreement is checked, so OpenWorkshopItemPage can show the new item even
    // though the upload stops there.
    myFileId = publishedFileId;
    if (needsAgreement) {
        owner.fail("NeedWorkshopAgreeTos");
        return;
    }
    // The new item's files are what was just saved: a save that failed would send an older folder, or none, and
    // the share would be reported as done.
    bool saved = true;
    if (owner.editor) {
        // The number is set before the save runs, so that the save can already see it. In neither
        // of the two modes nothing is saved here, and saved stays true.
        owner.editor->curPublishedFileID = myFileId;
        if (owner.editor->campaignMode) {
            saved = bool(owner.editor->SaveCampaign(true));
        } else if (owner.editor->chunkPacksMode) {
            saved = bool(owner.editor->SaveChunkPack(true));
        }
    } else if (owner.creation) {
        owner.creation->curPublishedFileID = myFileId;
        saved = owner.creation->SaveCharacter();
        // The character joins the selection list only after its save succeeded, and only if that
        // screen exists.
        if (saved && gc->mainGUI && gc->mainGUI->characterSelectScript) {
            gc->mainGUI->characterSelectScript->AddCustomCharacter(owner.creation->slotNumber);
        }
    }
    if (!saved) {
        owner.fail("GenericWorkshopFail");
        return;
    }
    owner.submit2();
}

void SteamGog::StartItemUpdate() {
    const Owner owner = Owner::now();
    // Tested again although CreateItem did so, because this method can be called on its own with a
    // myFileId set elsewhere.
    if (gc->usingGog || !usingSteam()) {
        owner.fail("NotLoggedIntoSteam");
        return;
    }
    if (!validItem(myFileId)) {
        owner.fail("GenericWorkshopFail");
        return;
    }
    ugcUpdateHandle = store().startItemUpdate(appId(), myFileId);
    // An update that the store did not open could never be submitted, and its overlay would wait for ever.
    if (ugcUpdateHandle == 0) {
        owner.fail("GenericWorkshopFail");
        return;
    }
    owner.submit3();
}

void SteamGog::SubmitItemUpdate() {
    // Without a valid item and an open update this returns with no call to the owner, so
    // StartItemUpdate must have succeeded first.
    if (!workshopUsable() || !validItem(myFileId) || ugcUpdateHandle == 0) {
        return;
    }
    const Ref<SteamGog> self(this);
    store().submitItemUpdate(ugcUpdateHandle, "", [self](int result) {
        if (self) {
            self->OnSubmitItemUpdateResult(result);
        }
    });
}

void SteamGog::OnSubmitItemUpdateResult(int result) {
    // Neither outcome changes myFileId, so the item's page can still be opened afterwards.
    if (result == StoreService::kResultOK) {
        logInfo("Item submitted -- SUCCESS!");
        Owner::now().finished();
    } else {
        logInfo("Item submitted -- failure ...");
        Owner::now().fail("GenericWorkshopFail");
    }
}

void SteamGog::GetItemUpdateProgress() {
    if (ugcUpdateHandle != 0) {
        [[maybe_unused]] const std::uint64_t sent = store().itemUpdateProgress(ugcUpdateHandle);
    }
}

namespace {

/// A property of the open update, when there is one to give it to.
void setProperty(const SteamGog& facade, std::string property, std::string value) {
    // A property given before StartItemUpdate has opened an update is dropped without notice, so
    // the setters belong between it and SubmitItemUpdate.
    if (workshopUsable() && validItem(facade.myFileId) && facade.ugcUpdateHandle != 0) {
        store().setItemProperty(facade.ugcUpdateHandle, std::move(property), std::move(value));
    }
}

}  // namespace

// This and the setters below differ only in the property name they hand on; setProperty does the
// checks for them all.
void SteamGog::SetItemTitle(std::string myTitle) {
    setProperty(*this, "title", std::move(myTitle));
}

void SteamGog::SetItemDescription(std::string myDescription) {
    setProperty(*this, "description", std::move(myDescription));
}

void SteamGog::SetItemUpdateLanguage(std::string myLanguage) {
    setProperty(*this, "language", std::move(myLanguage));
}

void SteamGog::SetItemContent(std::string myFolder) {
    setProperty(*this, "content", std::move(myFolder));
}

void SteamGog::SetItemPreview(std::string myPreviewFile) {
    setProperty(*this, "preview", std::move(myPreviewFile));
}

void SteamGog::SetItemPreviewVideo(std::string myPreviewVideo) {
    setProperty(*this, "previewVideo", std::move(myPreviewVideo));
}

void SteamGog::SetItemTags(std::string myTag) {
    setProperty(*this, "tags", std::move(myTag));
}

void SteamGog::OpenWorkshopItemPage() {
    if (workshopUsable()) {
        // The number is appended in decimal with nothing between, so item 42 adds just "42" and
        // the address must end where it belongs.
        store().openOverlayPage(store().itemPageAddress() + std::to_string(myFileId));
    }
}

void SteamScript::onStart() {
    // Asks the service directly, with none of the facade's build flags; a store that has not
    // started is not asked for a name.
    if (StoreService::current().initialized()) {
        logInfo("Store persona: " + StoreService::current().personaName());
    }
}

// The overlay's text entry

bool SteamGog::ShowGamepadTextInput(std::string description, std::uint32_t maxCharacters, std::string existingText) {
    // False tells the caller that no entry was opened. The store must also have started, which the
    // flags alone do not show.
    if (!storeInUse() || gc->usingUWP || gc->usingGDK || !store().initialized()) {
        return false;
    }
    return store().showGamepadTextInput(std::move(description), maxCharacters, std::move(existingText));
}

std::string SteamGog::GetEnteredGamepadTextInput(std::uint32_t maxBytes) const {
    return storeInUse() ? store().enteredGamepadText(maxBytes) : std::string();
}

void SteamGog::RegisterGamepadTextInputDismissed(std::function<void(bool submitted)> listener) {
    // On a build without this entry the listener is dropped and will not be called.
    if (storeInUse() && !gc->usingUWP && !gc->usingGDK) {
        store().onGamepadTextInputDismissed(std::move(listener));
    }
}

}  // namespace gorvanth
