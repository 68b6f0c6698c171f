// The list of the characters saved on this device: opening it, loading a row into the editor, and the delete mode
// in which a row press asks to delete that character instead.
#include <regex>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "level/content/content_files.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_files.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "platform/console_functions.h"
#include "platform/gdk_functions.h"
#include "platform/uwp_functions.h"
#include "save/save_files.h"

namespace gorvanth {

namespace {

constexpr Color kDeleteModeColor = Color::bytes(197, 0, 94);
constexpr Color kNormalModeColor = Color::bytes(60, 56, 204);
/// How long the debugging listing waits before it shows its rows.
constexpr float kDebugListDelay = 5;

void play(std::string clip) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::move(clip));
}

// A missing agent counts as not on a gamepad, so callers need no null check of their own before
// asking.
bool onGamepad(const Ref<Agent>& agent) {
    return agent && agent->controllerType == "Gamepad";
}

void show(const Ref<Node>& node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

// The spaces in which a question or notice lies over the editor. PressedLoad does nothing in
// these, so the list can't open on top of an unanswered prompt.
bool promptIsCurrent(std::string_view space) {
    return oneOf(space, {"Notification", "SavePrompt", "DeletePrompt", "CancelPrompt", "ClearCharacterPrompt",
                         "WorkshopSubmitPrompt"});
}

/// The input block that keeps rows from being pressed while a listing or a load is under way.
void blockInterfaceInput(bool blocked) {
    // Each call with true needs a later call with false, or the interface stays locked.
    // OpenLoadExtra releases the block for a listing and DoLoad2 for a load. Without a menu GUI
    // only the two flags change.
    gc->mainGUI->noInterfaceControlExternal = blocked;
    gc->mainGUI->noInterfaceControl = blocked;
    if (const Ref<MenuGUI> menu = gc->mainGUI->menuGUI; menu && menu->blackScreenCanvasGroup) {
        menu->blackScreenCanvasGroup->blocksRaycasts = blocked;
    }
}

/// The record of a character folder, if its file is there, readable, and names that same folder.
Shared<SaveCharacterData> listedRecord(const std::string& folderName) {
    // A folder name that is no plain path component is turned away before a path is built from it.
    // A missing file gives an empty result without a log line.
    if (!isPathComponent(folderName) || !fileExists(savePath(characterFile(folderName)))) {
        return {};
    }
    try {
        Shared<SaveCharacterData> data = readCharacterFile(characterFile(folderName));
        // The folder name is what identifies a character on disk, so a record naming another one
        // is refused. The throw is caught just below: it is logged and this folder is skipped,
        // while the rest of the listing goes on.
        if (data->characterName != folderName) {
            throw std::runtime_error("the file in " + folderName + " names " + data->characterName);
        }
        return data;
    } catch (const std::exception& error) {
        logError(std::string("Couldn't load character data! ") + error.what());
        return {};
    }
}

/// A console that keeps saves of its own, rather than files.
bool consoleSaves() {
    // With consoleVersion and fakeConsole both set this is false, and the characters come from
    // files.
    return gc->consoleVersion && !gc->fakeConsole;
}

/// The builds whose listing and loads go through a save service that answers later.
bool serviceLoads() {
    // Wider than consoleSaves: a fake console counts here too. Its listing reads files, yet
    // OpenLoadExtra still lifts the input block for it and DoLoad2 still waits for
    // loadedCharacter.
    return gc->consoleVersion || gc->usingUWP || gc->usingGDK;
}

// Put before a character's name to form its key, so a character "Ann" is kept under "Ch_Ann". The
// searches accept the mark anywhere in a key, not just at its start.
constexpr std::string_view kServiceKeyMark = "Ch_";

/// Asks a save service to load every character it keeps, counting the loads that are pending.
template <class Service>
void askForEveryCharacter(Service& service) {
    // The results of an earlier listing are dropped first, since loadedCharacters reads whatever
    // these two lists hold.
    service.fileNamesMultiple.clear();
    service.fileObjectsMultiple.clear();
    service.loadingMultipleData = 0;
    // The loop walks its own copy of the names, so a change to the service's list during a request
    // can't upset it.
    for (const std::string& file : List<std::string>(service.fileNames)) {
        if (file.find(kServiceKeyMark) == std::string::npos) {
            continue;
        }
        // Counted before the request goes out, so that an answer arriving within the call finds
        // its load already in the count. With no matching file the count stays 0 and the caller's
        // wait has nothing to wait for.
        ++service.loadingMultipleData;
        // The two services take different arguments, so the choice is made at compile time; an
        // ordinary if would have to compile both calls for both services.
        if constexpr (std::is_same_v<Service, GDKFunctions>) {
            service.LoadMultipleData(file, "LoadCharacterLight", file);
        } else {
            service.LoadMultipleData(file, file);
        }
    }
}

/// The characters among what a save service loaded.
template <class Service>
List<Shared<SaveCharacterData>> loadedCharacters(const Service& service) {
    List<Shared<SaveCharacterData>> characters;
    // Names and objects belong together by index. The loop stops at the end of the shorter list,
    // so 3 names with 2 objects give at most 2 characters.
    for (int i = 0; i < service.fileNamesMultiple.size() && i < service.fileObjectsMultiple.size(); ++i) {
        const Shared<Record>& loaded = service.fileObjectsMultiple[i];
        if (service.fileNamesMultiple[i].find(kServiceKeyMark) != std::string::npos && loaded) {
            // A record of another type fails the cast and is left out, so the result holds no
            // empty entries. OpenLoadExtra depends on that.
            if (Shared<SaveCharacterData> character = loaded.template as<SaveCharacterData>()) {
                characters.add(std::move(character));
            }
        }
    }
    return characters;
}

/// The record of a file of the older layout, which kept the characters beside each other; none when unreadable.
Shared<SaveCharacterData> oldLayoutRecord(const std::string& relativePath) {
    // A missing file is an ordinary case and isn't logged; only a file that exists but can't be
    // read is.
    if (!fileExists(savePath(relativePath))) {
        return {};
    }
    try {
        return readCharacterFile(relativePath);
    } catch (const std::exception& error) {
        logError(std::string("Couldn't load character data! ") + error.what());
        return {};
    }
}

}  // namespace

void CharacterCreation::PressedLoad() {
    if (!promptIsCurrent(selectedSpace) && !gc->consoleVersion) {
        OpenLoad();
    }
}

// Three routes lead to OpenLoadExtra: a console asks for all characters and gets its rows when the
// answer comes, UWP and GDK builds wait in OpenLoadAsync, and the others read the folders at once.
void CharacterCreation::OpenLoad() {
    if (!openLoadPanel()) {
        return;
    }
    if (consoleSaves()) {
        // The panel is already up but has no new rows yet, so presses are held off until
        // OpenLoadExtra fills it.
        blockInterfaceInput(true);
        cantPressButtons = true;
        gc->consoleFunctions->LoadAllCharacters();
        return;
    }
    if (gc->usingUWP || gc->usingGDK) {
        start(OpenLoadAsync(), "OpenLoadAsync");
        return;
    }
    OpenLoadExtra(savedCharacters());
}

// Shows the panel and notes what to go back to when it closes. False means that buttons are
// blocked and nothing was changed, so the caller must stop there.
bool CharacterCreation::openLoadPanel() {
    if (cantPressButtons) {
        return false;
    }
    play("OpenMenu");
    show(loadMenu, true);
    // Must come before selectedSpace becomes "Load" below, or closing the list would lead back to
    // the list itself.
    previousSelectedSpace = selectedSpace;
    // After a delete the current selection is one from the list, not the editor's control. Saving
    // it would lose the place that CloseLoad returns the pad to, so the older value is kept while
    // justDeleted is set.
    if (!justDeleted && agent && agent->mainGUI) {
        previousCurSelectedMainGUI = agent->mainGUI->curSelected;
    }
    if (gc->mainGUI->menuGUI) {
        previousCurSelectedMenuGUI = gc->mainGUI->menuGUI->curSelected;
    }
    if (onGamepad(agent) && agent->mainGUI) {
        agent->mainGUI->curSelectedChild = 0;
    }
    selectedSpace = "Load";
    return true;
}

Routine CharacterCreation::OpenLoadAsync() {
    logInfo("OpenLoadAsync");
    blockInterfaceInput(true);
    cantPressButtons = true;
    List<Shared<SaveCharacterData>> dataList;
    // Without GDK this is null and the UWP branch is tried. If neither service is there, dataList
    // stays empty, and OpenLoadExtra still runs and lifts the input block.
    if (const Ref<GDKFunctions> service = gc->usingGDK ? gc->gdkFunctions : nullptr) {
        // Names from an earlier query are cleared before asking again, so that only what the
        // service now reports is loaded.
        service->fileNames.clear();
        service->GetContainerInfo();
        co_await until([service] { return !service || !service->gettingContainerInfo; });
        askForEveryCharacter(*service);
        co_await until([service] { return !service || service->loadingMultipleData < 1; });
        dataList = loadedCharacters(*service);
    } else if (const Ref<UWPFunctions> store = gc->uwpFunctions) {
        store->fileNames.clear();
        store->GetContainerInfo();
        co_await until([store] { return !store || !store->gettingContainerInfo; });
        askForEveryCharacter(*store);
        co_await until([store] { return !store || store->loadingMultipleData < 1; });
        dataList = loadedCharacters(*store);
    }
    logInfo("DataList Count: " + std::to_string(dataList.size()));
    for (const Shared<SaveCharacterData>& data : dataList) {
        logInfo(data->characterName);
    }
    OpenLoadExtra(std::move(dataList));
}

// The list is taken by value because the routine goes on after its caller has returned.
Routine CharacterCreation::Testt2(List<Shared<SaveCharacterData>> dataList) {
    logInfo("LOADING...");
    co_await seconds(kDebugListDelay);
    logInfo("LOADED!");
    OpenLoadExtra(std::move(dataList));
}

void CharacterCreation::OpenLoadOld() {
    if (!openLoadPanel()) {
        return;
    }
    const std::string folder = savePath(charactersFolder());
    if (!gc->consoleVersion) {
        ensureContentFolder(folder);
    }
    const List<std::string> files = listFiles(folder);
    numButtonsLoad = static_cast<float>(files.size());
    retireLoadRows(files.size());
    // OpenLoad2 counts the answers up from here.
    openLoadCount = 0;
    static const std::regex kExtension(".dat");
    for (const std::string& file : files) {
        const std::string name = std::regex_replace(file, kExtension, "");
        // The size before the add is the new row's index. It also travels with the request as its
        // number, so OpenLoad2 can match the answer. The row is added before the request, which
        // lets even an immediate answer find it.
        const int row = buttonsDataLoad.size();
        buttonsDataLoad.add(loadRow(name, {}, row));
        // A build that only pretends to be a console keeps its characters in files, as the phone does.
        if (consoleSaves()) {
            gc->consoleFunctions->LoadData(std::string(kServiceKeyMark) + name, "OpenLoad", false, row);
        } else if (gc->usingUWP) {
            gc->uwpFunctions->LoadData(std::string(kServiceKeyMark) + name, "OpenLoad", false, row);
        } else if (gc->usingGDK) {
            gc->gdkFunctions->LoadData(std::string(kServiceKeyMark) + name, "OpenLoad", false, row);
        } else if (isPathComponent(name)) {
            buttonsDataLoad[row]->saveCharacterData = oldLayoutRecord(oldFlatCharacterFile(name));
        }
    }
    if (!buttonsDataLoad.empty() && onGamepad(agent) && usingEfficientScroller && agent->mainGUI &&
        scrollerControllerLoad && scrollerControllerLoad->myScroller) {
        if (const Ref<ButtonHelper> first = scrollerControllerLoad->myScroller->cellAt(0).as<ButtonHelper>()) {
            agent->mainGUI->curSelected = first->selectable;
        }
    }
    // Holds presses back for one frame, so the press that opened the list can't also act on a row.
    start(CantPressButtons(), "CantPressButtons");
}

// Receives one answer to a request made by OpenLoadOld and attaches the record to its row. The
// answer is counted even if the row no longer exists.
void CharacterCreation::OpenLoad2(int buttonNum, Shared<Record> mySaveObject) {
    ++openLoadCount;
    // Looked up by number rather than used as an index, because the list may have been rebuilt
    // with fewer rows since the request.
    const int row = buttonsDataLoad.findIndex(
        [&](const Shared<ButtonData>& entry) { return entry->scrollingButtonNum == buttonNum; });
    if (row < 0) {
        return;
    }
    Shared<SaveCharacterData> data = mySaveObject ? mySaveObject.as<SaveCharacterData>() : nullptr;
    const std::string& name = buttonsDataLoad[row]->buttonText;
    // On GDK an answer without a usable record falls back to the character's file. If that fails
    // as well, the row keeps its name but has no record.
    if (!data && gc->usingGDK && isPathComponent(name)) {
        data = oldLayoutRecord(characterFile(name));
    }
    buttonsDataLoad[row]->saveCharacterData = data;
}

List<Shared<SaveCharacterData>> CharacterCreation::savedCharacters() {
    // A folder that cannot be made lists no characters.
    const std::string folder = savePath(charactersFolder());
    ensureContentFolder(folder);
    const List<std::string> folders = listFolders(folder);
    numButtonsLoad = static_cast<float>(folders.size());
    List<Shared<SaveCharacterData>> kept;
    for (const std::string& name : folders) {
        // Empty results are dropped here, so one damaged folder costs only its own row.
        const Shared<SaveCharacterData> data = listedRecord(name);
        if (data && data->hairType != "Boy") {
            kept.add(data);
        }
    }
    return kept;
}

void CharacterCreation::ConsoleCharacterDirectoryLoadCompleted(List<Shared<Record>> objectList) {
    List<Shared<SaveCharacterData>> characters;
    for (const Shared<Record>& object : objectList) {
        // Empty objects and records of other types are filtered out, since OpenLoadExtra reads
        // each entry's name without a check.
        if (Shared<SaveCharacterData> character =
                object ? object.as<SaveCharacterData>() : Shared<SaveCharacterData>()) {
            characters.add(std::move(character));
        }
    }
    OpenLoadExtra(std::move(characters));
}

// Every entry in dataList must be non-null. The old rows have to be retired before the loop,
// because retireLoadRows clears the list that the loop fills.
void CharacterCreation::OpenLoadExtra(List<Shared<SaveCharacterData>> dataList) {
    if (serviceLoads()) {
        blockInterfaceInput(false);
        cantPressButtons = false;
    }
    retireLoadRows(dataList.size());
    openLoadCount = 0;
    for (const Shared<SaveCharacterData>& data : dataList) {
        // The list's size before each add serves as the position, so the rows are numbered 0, 1, 2
        // in the order of dataList.
        buttonsDataLoad.add(loadRow(data->characterName, data, buttonsDataLoad.size()));
    }
    start(CantPressButtons(), "CantPressButtons");
    if (scrollerControllerLoad) {
        scrollerControllerLoad->RefreshMenuData(true);
    }
    // retireLoadRows scrolled too, but while the list was still empty; this time the new rows are
    // in place.
    scrollLoadListToTop();
    if (usingEfficientScroller) {
        // MakeButtonsVisible2, started by retireLoadRows, clears this a frame later, once it has
        // reloaded the view.
        refreshing = true;
    }
    if (gc->phoneVersion && !dataList.empty()) {
        hoverPhoneRow();
    }
}

/// The rows of the former listing go, and the list is sized for the new one and scrolled to its top.
void CharacterCreation::retireLoadRows(int rows) {
    if (scrollBarLoad) {
        // The bar shows only when the rows don't all fit: with room for 8, a list of 8 hides it
        // and a list of 9 shows it.
        scrollBarLoad->node()->setActive(static_cast<float>(rows) > numButtonsOnScreen);
    }
    // The entries are shared, so clearing the list doesn't end them for others who hold one. They
    // are marked inactive and put back to their plain look first.
    for (const Shared<ButtonData>& row : buttonsDataLoad) {
        row->isActive = false;
        row->interactable = true;
        row->highlightedSprite = solidObjectButton;
    }
    buttonsDataLoad.clear();
    // The content is as tall as all its rows: with a yOffset of 50, 4 rows give 200.
    totalSizeLoad = yOffset * static_cast<float>(rows);
    if (contentLoad) {
        contentLoad->setHeight(totalSizeLoad);
    }
    scrollLoadListToTop();
    // The routine waits a frame before it touches buttonsDataLoad, which gives the caller time to
    // add the new rows.
    start(MakeButtonsVisible2(), "MakeButtonsVisible2");
}

// Builds one entry without adding it to the list. The data may be empty, as in OpenLoadOld, where
// the record is attached later.
Shared<ButtonData> CharacterCreation::loadRow(const std::string& name, const Shared<SaveCharacterData>& data,
                                              int position) {
    const auto row = makeShared<ButtonData>();
    row->isActive = true;
    if (agent) {
        row->mainGUI = agent->mainGUI;
        row->worldSpaceGUI = agent->worldSpaceGUI;
    }
    row->characterCreation = Ref<CharacterCreation>(this);
    row->resizeTextForBestFit = true;
    row->scrollingButtonNum = position;
    row->agent = agent;
    row->canvasGroupAlpha = 1;
    row->menuType = "Load";
    row->scrollingButtonType = name;
    row->buttonText = name;
    row->interactable = true;
    row->highlightedSprite = solidObjectButton;
    row->saveCharacterData = data;
    return row;
}

void CharacterCreation::scrollLoadListToTop() {
    if (scrollBarLoad) {
        scrollBarLoad->setValue(1);
    }
    if (scrollerControllerLoad && scrollerControllerLoad->myScroller) {
        scrollerControllerLoad->myScroller->reload(listPosition(1));
    }
}

void CharacterCreation::hoverPhoneRow() {
    if (!scrollerControllerLoad || !scrollerControllerLoad->myScroller) {
        return;
    }
    // The row last touched may lie out of view, or past the rows the list now has; the nearest row in view stands in.
    const engine::NearestCell nearest = scrollerControllerLoad->myScroller->nearestVisibleCell(curSelectedButtonNum);
    if (!nearest.cell) {
        return;
    }
    // The remembered row is replaced by the one found, so it names a row that the list really has.
    curSelectedButtonNum = nearest.row;
    if (const Ref<ButtonHelper> button = nearest.cell.as<ButtonHelper>()) {
        button->EnteredSlot();
    }
}

// Loading a row

void CharacterCreation::DoLoad(std::string characterName) {
    play("OpenMenu");
    // The load is begun before DoLoad2 starts, because that routine only waits for the result and
    // tidies up after it.
    LoadCharacter(characterName, false);
    start(DoLoad2(), "DoLoad2");
}

Routine CharacterCreation::DoLoad2() {
    blockInterfaceInput(true);
    cantPressButtons = true;
    if (serviceLoads()) {
        // Where a service answers later, the frames pass here with input blocked until
        // loadedCharacter is set. Other builds go straight on.
        while (!loadedCharacter) {
            co_await nextFrame();
        }
    }
    // Released before the notice is checked below; otherwise the notice would come up with its
    // button blocked.
    blockInterfaceInput(false);
    cantPressButtons = false;
    for (const std::string_view kind : {"Abilities", "BigQuest", "Traits", "Items"}) {
        if (const std::optional<ChoiceList> list = choiceList(kind);
            list && list->controller && list->controller->myScroller) {
            // The visible cells were drawn for the former character and have to be drawn again to
            // show the loaded one's choices.
            list->controller->myScroller->refreshVisibleCells();
        }
    }
    // A notice raised by the load keeps the panel open and the current space as it is, so the
    // player can answer it first.
    if (notification && notification->activeSelf()) {
        co_return;
    }
    show(loadMenu, false);
    selectedSpace = previousSelectedSpace;
    if (onGamepad(agent) && agent->mainGUI) {
        agent->mainGUI->curSelected = previousCurSelectedMainGUI;
    }
    if (gc->mainGUI->menuGUI) {
        gc->mainGUI->menuGUI->curSelected = previousCurSelectedMenuGUI;
    }
}

// Delete mode

void CharacterCreation::SetDeleteMode(bool myMode) {
    // The mode is set even when there is no button to colour.
    deleteMode = myMode;
    if (!deleteButton) {
        return;
    }
    if (const Ref<MenuButtonHelper> button = deleteButton->get<MenuButtonHelper>()) {
        button->isRed = myMode;
        if (button->image) {
            button->image->color = myMode ? kDeleteModeColor : kNormalModeColor;
        }
        return;
    }
    // The editor's own delete button is a plain one, whose face the theme draws and a tint could only darken: in
    // delete mode it is painted flat in the mode's red, and afterwards it has its own face again.
    if (const Ref<Image> face = deleteButton->get<Image>()) {
        face->frame = myMode ? FrameStyle::Solid : FrameStyle::Button;
        face->color = myMode ? kDeleteModeColor : Color::white();
    }
}

void CharacterCreation::ToggleDeleteMode() {
    play("MenuMove");
    SetDeleteMode(!deleteMode);
}

void CharacterCreation::DoDelete() {
    play("OpenMenu");
    DeleteCharacterData();
    start(JustDeleted(), "JustDeleted");
    show(deletePrompt, false);
    // Must come before OpenLoad, which saves the current space as the one to return to. Otherwise
    // closing the list would lead back to the delete prompt.
    selectedSpace = previousSelectedSpace;
    if (onGamepad(agent) && agent->mainGUI) {
        agent->mainGUI->curSelected = previousCurSelectedMainGUILoad;
    }
    if (gc->mainGUI->menuGUI) {
        gc->mainGUI->menuGUI->curSelected = previousCurSelectedMenuGUI;
    }
    // Only noted here. SetPreviousCurSelectedChars takes these names out of the character select
    // and saves the unlocks after the editor closes.
    removeCustomCharacters.add(curDeleting);
    clearHoverMarksOfChildren(deletePrompt);
    OpenLoad();
    // The text may still describe the character that was just deleted.
    if (detailsTextLoad) {
        detailsTextLoad->text.clear();
    }
}

// Keeps the flag up for one frame, long enough for the reopening in DoDelete to see it.
Routine CharacterCreation::JustDeleted() {
    justDeleted = true;
    co_await nextFrame();
    justDeleted = false;
}

void CharacterCreation::CloseLoad() {
    if (cantPressButtons) {
        return;
    }
    play("CloseMenu");
    show(loadMenu, false);
    // The list shouldn't open next time with a row press still meaning delete.
    SetDeleteMode(false);
    selectedSpace = previousSelectedSpace;
    for (const Ref<Node>& button : {deleteButton, cancelButton2}) {
        if (const Ref<MenuButtonHelper> helper = button ? button->get<MenuButtonHelper>() : nullptr) {
            // The panel is hidden with the pointer possibly still on one of these buttons, so the
            // hover marks are cleared by hand.
            helper->mouseEnteredSlot = false;
        }
    }
    if (onGamepad(agent) && agent->mainGUI) {
        agent->mainGUI->curSelected = previousCurSelectedMainGUI;
    }
    if (gc->mainGUI->menuGUI) {
        gc->mainGUI->menuGUI->curSelected = previousCurSelectedMenuGUI;
    }
    // Blocks buttons for one frame, so the press that closed the list doesn't also reach the
    // editor behind it.
    start(CantPressButtons(), "CantPressButtons");
}

void CharacterCreation::PressedImport() {}

}  // namespace gorvanth
