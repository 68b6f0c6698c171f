// The custom-content panels of the title: the choice between campaigns and chunk packs, the campaign list and the
// chunk-pack list with its switch for using only the packs' chunks. Opened over the multiplayer menu, the same panels
// choose the online game's content instead of starting a game.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "editor/custom_game_info_pad.h"
#include "editor/custom_map_data_groups.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// Old entries of a list are switched off at once and destroyed a moment later.
constexpr float kOldEntriesLinger = 0.1F;
// In the lobby OpenChunkPackMenu hides the start button, so the two that remain move together by
// 25: the mode button from 0 to 25 and the back button from -50 to -25. The distance between them
// stays 50 in both layouts.
constexpr Vec3 kModeButtonFromLobby{0, 25, 0};
constexpr Vec3 kModeButton{0, 0, 0};
constexpr Vec3 kBackButtonFromLobby{0, -25, 0};
constexpr Vec3 kBackButton{0, -50, 0};
/// The lists mark the names of downloaded files so; the rows and the level loader take it off again.
constexpr std::string_view kDownloadMark = "_xxD";

void play(std::string clip) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::move(clip));
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(std::string(key), "Interface");
}

// An unset node counts as hidden, so a menu that has no such panel takes the ordinary single-game
// path.
bool shown(const Ref<Node>& node) {
    return node && node->activeInHierarchy();
}

Ref<Selectable> selectableIn(const Ref<Node>& parent, std::string_view name) {
    return componentOf<Selectable>(findBelow(parent, name));
}

Ref<Label> labelIn(const Ref<Node>& parent, std::string_view name) {
    return componentOf<Label>(findBelow(parent, name));
}

/// The store builds read only the player's own folder.
bool storeBuild() {
    return gc->usingUWP || gc->usingUWPFake || gc->usingGDK;
}

bool multiplayerMenuShown(const MenuGUI& menu) {
    return shown(menu.multiplayerMenu);
}

/// "Campaigns are read from" and the folders.
std::string folderLine(const MenuGUI& menu, std::string_view key, std::string_view own, std::string_view downloads) {
    // For the campaigns this gives the translated text, the data path with "/Campaigns/" and,
    // outside the store builds, " + " and the data path with "/CampaignDownloads/". The folder
    // names must therefore bring their own slashes.
    const std::string text = interfaceText(key) + " " + gc->MyDataPath() + std::string(own);
    return storeBuild() ? text : text + " + " + gc->MyDataPath() + std::string(downloads);
}

/// What both lists share as they open.
struct ListOpening {
    // The menu and the helper list are references, so the methods below change the menu's own
    // state although they are const. The object serves one opening call and must not be kept
    // beyond it.
    MenuGUI& menu;
    Ref<Node> panel;
    Ref<Node> browser;
    Ref<Node> listContent;
    List<Ref<MenuButtonHelper>>& helpers;
    CustomGameType type;
    std::string_view entryName;

    // Has to run before fill, because it empties the helper list and matchesGo, which fill then
    // builds up again. The hover mark is taken off before the caller selects another button.
    void showPanel() const {
        panel->setActive(true);
        menu.instructionText = labelIn(panel, "InstructionText");
        if (menu.instructionText) {
            menu.instructionText->text.clear();
        }
        clearHoverMark(menu.curSelected);
        helpers.clear();
        // matchesGo is shared by both lists, so opening one also clears away the rows that the
        // other left behind.
        for (const Ref<Node>& old : menu.matchesGo) {
            if (old) {
                destroy(old);
            }
        }
        menu.matchesGo.clear();
    }

    Ref<ToggleGroup> toggleGroup() const {
        // The list content outlives its rows, so the group is added once and found again at the
        // next opening. Without an empty choice allowed, one of the phone's toggles stays on.
        const Ref<ToggleGroup> group = listContent->getOrAdd<ToggleGroup>();
        group->allowsNone = false;
        return group;
    }

    void dropOldEntries() const {
        // This goes by the children of the list content and not by matchesGo, so it also catches
        // entries that fill did not make. Switching them off first keeps them from showing beside
        // the new rows until they are destroyed.
        for (const Ref<Node>& child : listContent->children()) {
            child->setActive(false);
            destroy(child, kOldEntriesLinger);
        }
    }

    /// The phone lists the maps that come with the game as toggles of one group; the desktop lists the player's own
    /// files as buttons that the pad walks through by their helpers.
    void fill(const List<std::string>& names) const {
        dropOldEntries();
        const Ref<ToggleGroup> group = toggleGroup();
        List<Ref<CustomGameToggle>> toggles;
        // The phone's prefab serves campaigns and chunk packs alike; only the desktop tells the
        // two types apart here.
        const std::string_view prefab = gc->phoneVersion ? std::string_view(menu.campaignListingPrefabM)
                                        : type == CustomGameType::CampaignData
                                            ? std::string_view(menu.campaignListingPrefab)
                                            : std::string_view(menu.chunkPackListingPrefab);
        for (int index = 0; index < names.size(); ++index) {
            const Ref<Node> entry = instantiate(prefab, {.position = listContent->position(), .parent = listContent});
            entry->name = fmt::format("{}{}", entryName, index);
            // The rows shown are the ones that the wheel's step counts, and the next list to open clears away.
            menu.matchesGo.add(entry);
            // The offset counts from the prefab's own height: row 0 stays there, row 1 lies 60
            // lower and row 3 lies 180 lower.
            entry->setLocalPosition({0, entry->localPosition().y - static_cast<float>(index) * kEntryStep, 0});
            // A prefab may carry a toggle, a helper, both or neither; a row without one of them is
            // simply left out of the matching list. The indexes of these lists therefore need not
            // equal the row's index.
            if (const Ref<CustomGameToggle> toggle = entry->get<CustomGameToggle>()) {
                toggle->SetKey(names[index], type, index);
                toggle->SetToggleGroup(group);
                toggles.add(toggle);
            }
            if (const Ref<MenuButtonHelper> helper = entry->get<MenuButtonHelper>()) {
                describe(entry, helper, names[index]);
                helpers.add(helper);
            }
        }
        // The first toggle is switched on only after every row has its key and its group. An empty
        // list has nothing to switch on.
        if (!toggles.empty()) {
            toggles[0]->SetIsOn(true);
        }
        // Only the phone's maps have an info pad; the menu stays usable without it.
        if (!gc->phoneVersion) {
            return;
        }
        if (CustomGameInfoPad::Instance) {
            // The pad receives the toggles of the list opened last, in place of those it held
            // before.
            CustomGameInfoPad::Instance->gameToggles = toggles;
        } else {
            logError("The custom maps have no info pad to show their entries");
        }
    }

    /// A desktop row names its file and the version that the file holds. A downloaded file's row shows its plain
    /// name and reads it from the downloads folder.
    void describe(const Ref<Node>& entry, const Ref<MenuButtonHelper>& helper, const std::string& listed) const {
        const bool campaign = type == CustomGameType::CampaignData;
        const bool downloaded = listed.ends_with(kDownloadMark);
        // "Harbor_xxD" has 10 characters and the mark 4, so the name becomes "Harbor". The plain
        // name is needed for loading too, since the mark is no part of the folder's name on disk.
        const std::string name = downloaded ? listed.substr(0, listed.size() - kDownloadMark.size()) : listed;
        helper->downloadsDir = downloaded;
        if (const Ref<Label> title = labelIn(entry, campaign ? "CampaignName" : "ChunkPackName")) {
            title->text = name;
        }
        // Without a version label the file is not loaded at all, as the version is the only thing
        // wanted from it here.
        const Ref<Label> version = labelIn(entry, "VersionNum");
        if (!version) {
            return;
        }
        if (campaign) {
            // The whole file is loaded for each row just to read its version, so a long list makes
            // the opening slower. A file that can't be loaded keeps its row, with an empty
            // version.
            const Shared<CampaignData> data = menu.LoadFileCampaign(name, downloaded);
            version->text = data ? std::to_string(data->versionNum) : std::string();
        } else {
            const Shared<ChunkPackData> data = menu.LoadFileChunkPack(name, downloaded);
            version->text = data ? std::to_string(data->versionNum) : std::string();
        }
    }

    // The distance between two rows, in the local units of the list content.
    static constexpr float kEntryStep = 60;
};

}  // namespace

// The custom-content panel

void MenuGUI::PressedCustomContentMenu() {
    if (!gc->allowLevelEditor) {
        play("CantDo");
        return;
    }
    play("OpenMenu");
    SessionDataBig& session = *gc->sessionDataBig;
    // In the lobby the button works in two ways: while content is chosen, a press takes it away
    // and goes back to the standard game, and only the next press opens the panel.
    if (multiplayerMenuShown(*this) && (session.multCampaignData || !session.multChunkPackData.empty())) {
        session.multCampaignData = {};
        session.multChunkPackData.clear();
        chunkPackModeMult = false;
        SetMultCustomContentText();
        return;
    }
    OpenCustomContentMenu();
}

void MenuGUI::OpenCustomContentMenu() {
    if (!customContentMenu) {
        return;
    }
    // The flag is only ever raised here and lowered by CloseCustomContentMenu. In between, the
    // campaign and chunk-pack panels read it to decide whether a choice starts a game or goes to
    // the lobby.
    if (multiplayerMenuShown(*this)) {
        customContentFromMultiplayer = true;
    }
    customContentMenu->setActive(true);
    instructionText = labelIn(customContentMenu, "InstructionText");
    if (instructionText) {
        instructionText->text.clear();
    }
    clearHoverMark(curSelected);
    setCurrentSelect(selectableIn(customContentMenuContent, "LoadCampaignButton"));
    if (storeBuild()) {
        setActiveIfPresent(findBelow(customContentMenuContent, "WorkshopButtonButton"), false);
    }
}

void MenuGUI::CloseCustomContentMenu() {
    if (customContentMenu) {
        customContentMenu->setActive(false);
        clearHoverMarksOfChildren(customContentMenuContent);
    }
    // The flag decides which menu gets the selection back, so it is read first and lowered in the
    // same branch. Left standing, it would make the next single game's choice go to the lobby.
    if (customContentFromMultiplayer) {
        customContentFromMultiplayer = false;
        if (multiplayerMenuContent) {
            setCurrentSelect(selectableIn(multiplayerMenuContent, "MultCustomContentMenuButton"));
        }
    } else if (gameStartMenuContent) {
        setCurrentSelect(selectableIn(gameStartMenuContent, "CustomContentMenuButton"));
    }
}

void MenuGUI::PressedCloseCustomContentMenu() {
    play("OpenMenu");
    CloseCustomContentMenu();
}

void MenuGUI::PressedLoadCampaign() {
    play("OpenMenu");
    OpenCampaignMenu();
}

void MenuGUI::PressedLoadChunkPack() {
    play("OpenMenu");
    OpenChunkPackMenu();
}

// Opens the same list as PressedLoadChunkPack; the game itself is started from there by
// PressedStartChunkPackGame.
void MenuGUI::PressedQuickStartCustom() {
    play("OpenMenu");
    OpenChunkPackMenu();
}

// Goes straight to the character choice and hands over neither a campaign nor packs.
void MenuGUI::PressedHomeBaseCustom() {
    play("OpenMenu");
    OpenCharSelect("HomeBaseCustomChunks");
    logInfo(std::string(30, '_'));
}

std::string MenuGUI::GetCustomContentDir(std::string_view dirType) const {
    // The slashes are added here, so the type is passed bare: "Campaigns" gives the data path
    // followed by "/Campaigns/".
    return gc->MyDataPath() + "/" + std::string(dirType) + "/";
}

// The campaign menu

void MenuGUI::OpenCampaignMenu() {
    // Leaves before anything has changed, so the panel below keeps its selection and its
    // instruction text.
    if (!campaignMenu || !campaignBrowserContent) {
        return;
    }
    const ListOpening opening{.menu = *this,
                              .panel = campaignMenu,
                              .browser = campaignBrowser,
                              .listContent = campaignBrowserContent,
                              .helpers = campaignHelpers,
                              .type = CustomGameType::CampaignData,
                              .entryName = "CampaignListing"};
    opening.showPanel();
    const List<std::string> names = GetFullCampaignFileList();
    opening.fill(names);
    if (const Ref<Label> instructions = labelIn(campaignMenu, "CampaignMenuInstructions")) {
        instructions->text = folderLine(*this, "CampaignMenuInstructions", "/Campaigns/", "/CampaignDownloads/");
    }
    const Ref<Label> message = labelIn(campaignBrowser, "CampaignBrowserMessage");
    if (message) {
        message->text = names.empty() ? interfaceText("NoCampaigns") : std::string();
    }
    const Ref<Node> beside = campaignBrowser ? campaignBrowser->parent() : Ref<Node>();
    // With no campaign to start, the selection goes to the back button, so that a pad player has a
    // way out.
    setCurrentSelect(names.empty() ? selectableIn(campaignMenuContent, "GoBackCampaignMenu")
                                   : selectableIn(beside, "StartCampaignGame"));
    start(SetCampaignListingScrolling(true), "SetCampaignListingScrolling");
}

void MenuGUI::CloseCampaignMenu() {
    if (campaignMenu) {
        campaignMenu->setActive(false);
        clearHoverMarksOfChildren(campaignMenuContent);
    }
    // Only the helpers are let go here. The rows stay in matchesGo under the hidden panel until
    // the next list opens and showPanel destroys them.
    campaignHelpers.clear();
    // The custom-content panel is in front again, so both the selection and the label for
    // instructions have to point back into it.
    if (gameStartMenuContent) {
        setCurrentSelect(selectableIn(customContentMenuContent, "LoadCampaignButton"));
        instructionText = labelIn(customContentMenu, "InstructionText");
    }
}

void MenuGUI::PressedCloseCampaignMenu() {
    play("OpenMenu");
    CloseCampaignMenu();
}

namespace {

/// Waits a frame where asked, then puts the list's scroll bar at the top and hands it to the pad.
Routine scrollListToTop(Ref<MenuGUI> menu, Ref<Node> browser, bool doYield) {
    if (doYield) {
        co_await nextFrame();
    }
    // The menu or the browser can be gone after the frame's wait, so both are tested only here. A
    // browser without a scroll bar leaves curScrollBar empty, which also lets go of the bar of
    // another list.
    if (!menu || !browser) {
        co_return;
    }
    menu->curScrollBar = componentOf<ScrollBar>(findBelow(browser, "Scrollbar"));
    if (menu->curScrollBar) {
        menu->curScrollBar->setValue(1);
    }
}

}  // namespace

// The routine takes a Ref to the menu instead of the bare pointer, so that it can notice after its
// wait that the menu no longer exists.
Routine MenuGUI::SetCampaignListingScrolling(bool doYield) {
    return scrollListToTop(Ref<MenuGUI>(this), campaignBrowser, doYield);
}

Routine MenuGUI::SetChunkPackListingScrolling(bool doYield) {
    return scrollListToTop(Ref<MenuGUI>(this), chunkPackBrowser, doYield);
}

void MenuGUI::PressedStartSelectedCampaignMenu() {
    play("OpenMenu");
    if (!gc->phoneVersion) {
        // The desktop's rows are its own files: the start takes the row under the pointer, or else the first.
        Ref<MenuButtonHelper> chosen = campaignHelpers.empty() ? Ref<MenuButtonHelper>() : campaignHelpers[0];
        // The search runs to the end, so if several rows are marked as entered, the last of them
        // is taken.
        for (const Ref<MenuButtonHelper>& row : campaignHelpers) {
            if (row && row->mouseEnteredSlot) {
                chosen = row;
            }
        }
        if (chosen) {
            chosen->PressedLoadCampaign();
        }
        return;
    }
    // The phone has no rows to press: its toggles leave the chosen name in this key. An empty key,
    // or one whose campaign can't be loaded, ends the press with nothing but the sound.
    const std::string& key = CustomMapDataGroups::SelectedKeyCampaign;
    if (const Shared<CampaignData> campaign = key.empty() ? Shared<CampaignData>() : LoadFileCampaign(key, false)) {
        PressedLoadCampaignReal(campaign);
        CustomMapDataGroups::SetCustomKeyDirty(CustomGameType::CampaignData);
    }
}

void MenuGUI::PressedLoadCampaignReal(Shared<CampaignData> myCampaign) {
    play("OpenMenu");
    // Outside the lobby the campaign goes along to the character choice and the session's
    // multiplayer fields stay as they are.
    if (!customContentFromMultiplayer) {
        OpenCharSelect("QuickStart", myCampaign);
        return;
    }
    SessionDataBig& session = *gc->sessionDataBig;
    // The lobby plays either a campaign or chunk packs, so setting one clears the other;
    // PressedLoadChunkPackReal does the reverse.
    session.multChunkPackData.clear();
    session.multCampaignData = myCampaign;
    SetMultCustomContentText();
    // The inner panel closes first. It puts the selection on a button of the custom-content panel,
    // and closing that panel next moves the selection on to the lobby. The other way round the
    // selection would end in a hidden panel.
    CloseCampaignMenu();
    CloseCustomContentMenu();
}

// The chunk-pack menu

void MenuGUI::OpenChunkPackMenu() {
    if (!chunkPackMenu || !chunkPackBrowserContent) {
        return;
    }
    const ListOpening opening{.menu = *this,
                              .panel = chunkPackMenu,
                              .browser = chunkPackBrowser,
                              .listContent = chunkPackBrowserContent,
                              .helpers = chunkPackHelpers,
                              .type = CustomGameType::ChunkPackData,
                              .entryName = "ChunkPackListing"};
    opening.showPanel();
    const List<std::string> names = GetFullChunkPackFileList();
    opening.fill(names);
    const Ref<Node> beside = chunkPackBrowser ? chunkPackBrowser->parent() : Ref<Node>();
    // The lobby needs no start button, because every press on a pack there goes into the session
    // at once.
    setActiveIfPresent(findBelow(beside, "StartChunkPackGame"), !customContentFromMultiplayer);
    if (const Ref<Node> mode = findBelow(chunkPackMenuContent, "ChunkPackModeButton")) {
        mode->setLocalPosition(customContentFromMultiplayer ? kModeButtonFromLobby : kModeButton);
    }
    if (const Ref<Node> back = findBelow(chunkPackMenuContent, "GoBackChunkPackMenu")) {
        back->setLocalPosition(customContentFromMultiplayer ? kBackButtonFromLobby : kBackButton);
    }
    if (const Ref<Label> instructions = labelIn(chunkPackMenu, "ChunkPackMenuInstructions")) {
        instructions->text = folderLine(*this, "ChunkPackMenuInstructions", "/ChunkPacks/", "/ChunkPackDownloads/");
    }
    if (const Ref<Label> message = labelIn(chunkPackBrowser, "ChunkPackBrowserMessage")) {
        message->text = names.empty() ? interfaceText("NoChunkPacks") : std::string();
    }
    setCurrentSelect(names.empty() ? selectableIn(chunkPackMenuContent, "GoBackChunkPackMenu")
                                   : selectableIn(beside, "StartChunkPackGame"));
    SetChunkPackModeText();
    start(SetChunkPackListingScrolling(true), "SetChunkPackListingScrolling");
    const SessionDataBig& session = *gc->sessionDataBig;
    if (customContentFromMultiplayer && !session.multChunkPackData.empty()) {
        *selectedChunkPacksReal = session.multChunkPackData;
        // CloseChunkPackMenu empties the menu's lists, while the session keeps the lobby's packs.
        // Bringing them back lets the next press add to the earlier choice or take from it instead
        // of replacing it. The list of names is rebuilt so that it matches the packs.
        selectedChunkPacks.clear();
        for (const Shared<ChunkPackData>& pack : *selectedChunkPacksReal) {
            selectedChunkPacks.add(pack->chunkPackName);
        }
    }
}

void MenuGUI::CloseChunkPackMenu() {
    if (chunkPackMenu) {
        chunkPackMenu->setActive(false);
        clearHoverMarksOfChildren(chunkPackMenuContent);
    }
    chunkPackHelpers.clear();
    // The choice lasts only while the panel is open. The list object itself stays and is just
    // emptied, and chunkPackModeMult is left alone, so the lobby keeps its switch.
    selectedChunkPacks.clear();
    selectedChunkPacksReal->clear();
    chunkPackMode = false;
    if (gameStartMenuContent) {
        setCurrentSelect(selectableIn(customContentMenuContent, "LoadChunkPackButton"));
        instructionText = labelIn(customContentMenu, "InstructionText");
    }
    const SessionDataBig& session = *gc->sessionDataBig;
    // Once packs are chosen for the lobby there is nothing left to do in the custom-content panel,
    // so it closes too. Without a choice it stays open, and a campaign can still be picked.
    if (customContentFromMultiplayer && !session.multChunkPackData.empty()) {
        CloseCustomContentMenu();
    }
}

void MenuGUI::PressedCloseChunkPackMenu() {
    play("OpenMenu");
    CloseChunkPackMenu();
}

void MenuGUI::SetChunkPackModeText() {
    // The single game and the lobby have a switch each, and the one button shows and turns
    // whichever belongs to the place the panel was opened from.
    const bool on = customContentFromMultiplayer ? chunkPackModeMult : chunkPackMode;
    if (const Ref<Label> text = labelIn(findBelow(chunkPackMenuContent, "ChunkPackModeButton"), "Text2")) {
        text->text = interfaceText(on ? "On" : "Off");
    }
}

void MenuGUI::PressedIncreaseChunkPackMode() {
    play("MenuMove");
    if (customContentFromMultiplayer) {
        chunkPackModeMult = !chunkPackModeMult;
    } else {
        chunkPackMode = !chunkPackMode;
    }
    SetChunkPackModeText();
}

void MenuGUI::PressedLoadChunkPackReal(Shared<ChunkPackData> myChunkPack) {
    chunkPackMode = false;
    chunkPackModeMult = false;
    play("MenuMove");
    if (!myChunkPack) {
        return;
    }
    // A second choice of the same pack, name and version alike, takes it out again.
    bool removed = false;
    List<Shared<ChunkPackData>>& chosen = *selectedChunkPacksReal;
    // Going backwards keeps the remaining indexes valid after a removal. With A version 1 and B
    // version 1 chosen, pressing A version 1 again leaves B, while pressing A version 2 adds a
    // third entry.
    for (int index = chosen.size() - 1; index >= 0; --index) {
        // This is a pointer of its own and not a reference into the list, so the pack's name can
        // still be read after removeAt has dropped the entry.
        const Shared<ChunkPackData> pack = chosen[index];
        if (pack->chunkPackName == myChunkPack->chunkPackName && pack->versionNum == myChunkPack->versionNum) {
            chosen.removeAt(index);
            selectedChunkPacks.remove(pack->chunkPackName);
            removed = true;
        }
    }
    if (!removed) {
        selectedChunkPacks.add(myChunkPack->chunkPackName);
        chosen.add(myChunkPack);
    }
    if (!customContentFromMultiplayer) {
        return;
    }
    // The session takes the whole list after every press, also when the press took a pack out.
    // Once the last pack is gone, the lobby's button opens the panel again instead of clearing a
    // choice.
    SessionDataBig& session = *gc->sessionDataBig;
    session.multCampaignData = {};
    session.multChunkPackData = *selectedChunkPacksReal;
    SetMultCustomContentText();
}

void MenuGUI::PressedStartChunkPackGame() {
    play("OpenMenu");
    const std::string& key = CustomMapDataGroups::SelectedKeyChunkPack;
    if (gc->phoneVersion && !key.empty()) {
        // On the phone the toggle has only named a pack, so it is loaded and entered into the
        // choice here. If loading fails, the choice stays as it was.
        if (const Shared<ChunkPackData> pack = LoadFileChunkPack(key, false)) {
            PressedLoadChunkPackReal(pack);
            CustomMapDataGroups::SetCustomKeyDirty(CustomGameType::ChunkPackData);
        }
    }
    // The next menu opens in every case, also with no pack chosen, and is handed the menu's own
    // list.
    OpenGameTypeSelect("QuickStartCustomChunks", {}, selectedChunkPacksReal);
}

}  // namespace gorvanth
