// The archive panel: opening and closing, the listing of the cloud archives, the two pages, the display form of a
// run's title, the confirmations and the pad's frames.
#include "save/archives_manage.h"

#include <ctime>
#include <memory>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "menus/widgets/button_joy_selection_box.h"
#include "menus/widgets/button_joy_selector.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "menus/widgets/yes_no_window.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/toast_utils.h"
#include "progression/unlock.h"
#include "save/cloud_archive_manager.h"
#include "save/qelv_archives_mono.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

constexpr float kFadeSeconds = 0.133f;
constexpr float kStartScale = 0.75f;
constexpr float kLockedAlpha = 0.333f;
// Slot ids run upward from here, and the number shown to the player is the id less kSlotIdBase: id
// 503 is slot 3. The two constants must move together.
constexpr int kFirstSlotId = 501;
constexpr int kSlotIdBase = 500;
constexpr std::size_t kShortNameLength = 3;
constexpr int kLevelsPerFloor = 3;
constexpr int kLastCountedFloor = 5;
// Seconds from the start of year 1 to the start of 1970. Run titles count time from the former,
// gmtime_r from the latter.
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

// The text "0" is ambiguous, so the caller decides. For the unlock archive the title is a count
// and "0" means nothing is stored, and the slots are treated alike. The run archive passes false
// and keeps such a title.
bool missingTitle(std::string_view title, bool zeroCounts) {
    return title.empty() || title == "None" || (zeroCounts && title == "0");
}

int unlockedInTheGame() {
    int count = 0;
    for (const Shared<Unlock>& unlock : gc->sessionDataBig->unlocks) {
        if (unlock->unlocked) {
            ++count;
        }
    }
    return count;
}

// Sets the way down and leaves the way up to the caller. An empty end makes the call do nothing,
// so a chain can be built without testing each selector first.
void link(Ref<ButtonJoySelector> upper, Ref<ButtonJoySelector> lower) {
    if (upper && lower) {
        upper->setNearbyDown(lower);
    }
}

void show(Ref<ButtonJoySelectionBox> box, bool visible) {
    if (box) {
        box->node()->setActive(visible);
    }
}

void moveBox(Ref<ButtonJoySelectionBox> box, Ref<ButtonJoySelector> selector, bool immediately) {
    if (box && selector) {
        box->SetCurrentSelector(selector, immediately);
    }
}

// Levels count from 0, three to a floor. Level 4 gives floor 4 / 3 + 1 = 2 and stage 4 % 3 + 1 =
// 2; level 14 gives floor 5, stage 3. From level 15 on there is no stage, just the one name for
// the sixth floor.
std::string floorText(std::int64_t level) {
    if (level >= kLastCountedFloor * kLevelsPerFloor) {
        return gc->nameDB->GetName("Floor6Name", "Interface");
    }
    const int floor = level <= 2 ? 1 : static_cast<int>(level / kLevelsPerFloor) + 1;
    return gc->FloorName(floor, static_cast<int>(level % kLevelsPerFloor) + 1);
}

std::string timeText(std::uint64_t seconds) {
    // Compared while still unsigned, before the subtraction below, so that a moment earlier than
    // 1970 is refused instead of turning into a negative time.
    if (seconds < static_cast<std::uint64_t>(kSecondsBefore1970)) {
        fail("a moment before the epoch");
    }
    const auto epoch = static_cast<std::time_t>(static_cast<std::int64_t>(seconds) - kSecondsBefore1970);
    // gmtime_r breaks the time down in UTC, so the text does not depend on the device's time zone.
    // An input of exactly 62135596800 gives " 1970-01-01 00:00", with the leading space.
    std::tm parts{};
    if (!gmtime_r(&epoch, &parts)) {
        fail("a moment out of range");
    }
    return fmt::format(" {:04}-{:02}-{:02} {:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min);
}

std::uint64_t hexNumber(const std::string& text) {
    std::size_t used = 0;
    const std::uint64_t value = std::stoull(text, &used, 16);
    // std::stoull stops quietly at the first character it can't use, so "1fz" would pass as 1f
    // without this comparison. Text with no digits, or a value too large, makes stoull itself
    // throw.
    if (used != text.size() || text.empty()) {
        fail("not a hexadecimal number: " + text);
    }
    return value;
}

/// The confirmation's action: `accept` on the panel, if the panel is still there when the player says yes.
std::function<void()> acceptLater(ArchivesManage* panel, void (ArchivesManage::*accept)()) {
    // The test runs at the click, not when the action is built. The Ref is captured instead of the
    // raw pointer, which would dangle if the panel were destroyed while the question stood open.
    return [self = Ref<ArchivesManage>(panel), accept] {
        if (self) {
            ((*self).*accept)();
        }
    };
}

}  // namespace

// The one panel

void PanelArchives::setIsLocal(bool value) {
    // A local panel offers an upload and a cloud panel a download. The tip and button texts are
    // overwritten here, so a caller that wants its own wording, such as a slot number or
    // "ArchivesWait", must set it after this call.
    _is_local = value;
    if (textTip) {
        textTip->text = fixedText(value ? "ArchivesLocalSave" : "ArchivesCloudSave");
    }
    if (textButton) {
        textButton->text = fixedText(value ? "ArchivesUpload" : "ArchivesDownload");
    }
}

// Locking replaces the title with the loading text, and unlocking does not bring the old one back.
// Callers therefore write the title after this call. Unlocking also makes the button interactable
// again.
void PanelArchives::setIsLocked(bool value) {
    _is_locked = value;
    if (canvasGroup) {
        canvasGroup->alpha = value ? kLockedAlpha : 1;
    }
    if (button) {
        button->interactable = !value;
    }
    if (value && textTitle) {
        textTitle->text = fixedText("ArchivesLoading");
    }
}

void PanelArchives::PressedUploadGameplay() {
    // The row does nothing by itself: it hands itself to the open panel, which asks the question
    // and later calls the row's accept method. With no panel registered the press is dropped.
    if (const Ref<ArchivesManage> panel = ArchivesManage::instance) {
        panel->PressedUploadGameplay(Ref<PanelArchives>(this));
    }
}

void PanelArchives::PressedDownloadGameplay() {
    if (const Ref<ArchivesManage> panel = ArchivesManage::instance) {
        panel->PressedDownloadGameplay(Ref<PanelArchives>(this));
    }
}

// Life of the panel

void ArchivesManage::onCreate() {
    instance = Ref<ArchivesManage>(this);
    guarded("Error linking the archive panels: ", this, [&] {
        // Builds the fixed upper part of the pad's path: cloud unlocks, local unlocks, cloud run,
        // local run. ListArchives continues it from the local run's panel through the slots to the
        // refresh button.
        link(panelUnlockCloud->buttonSelector, panelUnlockLocal->buttonSelector);
        link(panelUnlockLocal->buttonSelector, panelGameCloud->buttonSelector);
        link(panelGameCloud->buttonSelector, panelGameLocal->buttonSelector);
    });
}

void ArchivesManage::onDestroy() {
    // Another panel may have registered itself before this one is destroyed, and its entry must
    // not be wiped.
    if (instance == Ref<ArchivesManage>(this)) {
        instance = {};
    }
}

void ArchivesManage::onEnable() {
    // A question left open at the last closing must not greet the player again. The alpha goes to
    // 0 before the fade starts, so that the panel does not flash at full strength first.
    HideYesOrNo();
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
    start(FadeIn(), "FadeIn");
}

void ArchivesManage::onDisable() {
    // Closing during a listing ends that routine before it reaches its own call to lower the mask,
    // so the mask is taken down here.
    SetLoadingMask(false);
}

Routine ArchivesManage::FadeIn() {
    node()->setLocalScale(Vec3(kStartScale, kStartScale, 1));
    const float from = Time::realTime();
    for (float progress = 0; progress < 1;) {
        // The last step usually overshoots 1, and the clamps below then land alpha and scale
        // exactly on 1. Halfway through, at 0.0665 seconds, progress is 0.5, alpha 0.5 and scale
        // 0.75 + 0.25 * 0.5 = 0.875.
        progress = (Time::realTime() - from) / kFadeSeconds;
        if (canvasGroup) {
            canvasGroup->alpha = clamp01(progress);
        }
        const float scale = clamp(kStartScale + (1 - kStartScale) * progress, kStartScale, 1.0f);
        node()->setLocalScale(Vec3(scale, scale, 1));
        co_await nextFrame();
    }
}

bool ArchivesManage::isOpen() {
    return instance && instance->node()->activeInHierarchy();
}

void ArchivesManage::CloseMe() {
    node()->setActive(false);
    // Open again, or the menu would stand on the screen deaf to the back key, with the touch controls of play over it.
    if (mainMenuWasOpened && gc->menuGUI) {
        gc->menuGUI->showAgain();
    }
}

void ArchivesManage::SetLoadingMask(bool visible) {
    logInfo(std::string("加载遮罩") + (visible ? "True" : "False"));
    if (loadingMask) {
        loadingMask->setActive(visible);
    }
}

void ArchivesManage::HideYesOrNo() {
    if (yesOrNo) {
        yesOrNo->node()->setActive(false);
    }
}

// Puts one count on both sides, so it fits the moment when cloud and game hold the same unlocks.
// The cloud panel is unlocked as well, since ShowUp locks it.
void ArchivesManage::ShowUnlockCounts(int count) {
    panelUnlockCloud->setIsLocked(false);
    panelUnlockCloud->textTitle->text = fixedText("ArchivesUnlocksCloud", {std::to_string(count)});
    panelUnlockLocal->textTitle->text = fixedText("ArchivesUnlocksLocal", {std::to_string(count)});
}

// Opening and listing

void ArchivesManage::ShowUp() {
    // Both frames stay hidden while the cloud is read; ListArchives shows the main page's frame
    // again at its end, whether the reading worked or not.
    show(selectionBox1, false);
    show(selectionBox2, false);
    // ShowUp also serves as the refresh of an open panel. The menu is already hidden by then, so
    // asking again would record false and CloseMe would no longer bring the menu back.
    if (!node()->activeSelf()) {
        mainMenuWasOpened = gc->menuGUI && gc->menuGUI->node()->activeSelf();
        if (mainMenuWasOpened) {
            gc->menuGUI->node()->setActive(false);
        }
        node()->setActive(true);
    }
    ShowMainPage();
    panelGameLocal->setIsLocal(true);
    panelUnlockLocal->setIsLocal(true);
    // Worded anew at each showing, so that a language chosen since reaches them.
    panelGameCloud->setIsLocal(false);
    panelUnlockCloud->setIsLocal(false);
    // The cloud panels stay locked until ListArchives finds a usable title for them. If it finds
    // none, or the reading fails, they remain locked and just their title changes.
    panelUnlockCloud->setIsLocked(true);
    panelGameCloud->setIsLocked(true);
    panelUnlockLocal->textTitle->text = fixedText("ArchivesUnlocksLocal", {std::to_string(unlockedInTheGame())});
    std::string title;
    QelvArchivesMono::Instance()->CheckLocalGamePlay(title, localGamePlayAvailable);
    panelGameLocal->button->interactable = false;
    panelGameLocal->textButton->text = fixedText(localGamePlayAvailable ? "ArchivesWait" : "ArchivesNoSave");
    // The title is set after this call because locking writes the loading text over it. A missing
    // run thus ends up with its own title on a dimmed panel.
    panelGameLocal->setIsLocked(!localGamePlayAvailable);
    panelGameLocal->textTitle->text = DisplayGameTitle(title);
    _game_slot_beans.clear();
    DestroySlotPanels(_active_panels, scrollingContent);
    SetLoadingMask(true);
    start(ListArchives(), "ListArchives");
}

// Serves the lists of both pages. Entries already gone are skipped, the list is emptied so no row
// is destroyed twice, and the content returns to its resting place before new rows are laid out.
void ArchivesManage::DestroySlotPanels(List<Ref<PanelArchives>>& panels, Ref<RectNode> content) {
    for (const Ref<PanelArchives> panel : panels) {
        if (panel) {
            destroy(panel->node());
        }
    }
    panels.clear();
    if (content) {
        content->setAnchoredPosition({0, 0});
    }
}

// Enlarges the content when the rows need more than the minimum, and moves it down by half of the
// gain. With a minimum of 200 and a height of 280 the offset is -40, which keeps the top edge in
// place for a rect that grows equally both ways.
void ArchivesManage::FitContent(Ref<RectNode> content, float height) {
    if (content && height > contentMinSize.y) {
        content->setSizeDelta({contentMinSize.x, height});
        content->setAnchoredPosition({0, -(height - contentMinSize.y) / 2});
    }
}

Routine ArchivesManage::ListArchives() {
    co_await QelvArchivesMono::Instance()->WaitForTimeAllow(QelvArchivesMono::kSpacing);
    // The bridge keeps these callbacks until the cloud answers, which may be after the panel has closed and ended this
    // routine: the answer goes into a slot of its own, never into the routine's frame.
    const auto succeeded = std::make_shared<bool>(false);
    const auto onSuccess = [succeeded](std::string) { *succeeded = true; };
    const QuornelQELVSDK::OnFailed onFailed = {};
    if (QuornelQELVSDK::isqelv()) {
        co_await QuornelQELVSDK::SyncArchiveList_QELV(onSuccess, onFailed);
    } else if (QuornelQELVSDK::isqelv_ios()) {
        co_await QuornelQELVSDK::SyncArchiveList_IOS(onSuccess, onFailed);
    } else {
        co_await QuornelQELVSDK::SyncArchiveList(onSuccess, onFailed);
    }
    DestroySlotPanels(_active_panels, scrollingContent);
    if (!*succeeded) {
        panelGameCloud->textTitle->text = fixedText("ArchivesReadFailed");
        panelUnlockCloud->textTitle->text = fixedText("ArchivesReadFailed");
        panelGameLocal->textButton->text = "";
        ToastUtils::showToast(fixedText("ArchivesInfoFailed"));
        // With no slot rows on the page, the pad's path goes from the local run straight to the
        // refresh button. The upward links are cleared because they may still lead to rows of an
        // earlier listing.
        link(panelGameLocal->buttonSelector, refreashSelector);
        refreashSelector->setNearbyUp({});
        closeSelector->setNearbyUp({});
        show(selectionBox1, true);
        moveBox(selectionBox1, refreashSelector, true);
        SetLoadingMask(false);
        co_return;
    }
    bool foundRun = false;
    bool foundUnlocks = false;
    _game_slot_beans.clear();
    for (const CloudArchiveData archive : CloudArchiveManager::ArchiveDataList) {
        const int id = archive.GetArchivesId();
        const std::string name = archive.name.value_or("");
        if (id == QelvArchivesMono::kRunArchive) {
            if (!missingTitle(name, false)) {
                panelGameCloud->setIsLocked(false);
                panelGameCloud->textTitle->text = DisplayGameTitle(name);
                foundRun = true;
            }
        } else if (id == QelvArchivesMono::kUnlockArchive) {
            if (missingTitle(name, true)) {
                QelvArchivesMono::Instance()->setCloudUnlocks(0);
                continue;
            }
            panelUnlockCloud->setIsLocked(false);
            panelUnlockCloud->textTitle->text = fixedText("ArchivesUnlocksCloud", {name});
            QelvArchivesMono::Instance()->setCloudUnlocksTitle(name);
            foundUnlocks = true;
        } else if (id >= kFirstSlotId && id <= kSlotIdBase + gameSlotCount && !missingTitle(name, true)) {
            _game_slot_beans.add(archive);
        }
    }
    if (!foundRun) {
        panelGameCloud->textTitle->text = fixedText("ArchivesNoCloudSave");
    }
    if (!foundUnlocks) {
        panelUnlockCloud->textTitle->text = fixedText("ArchivesNoCloudSave");
    }
    if (localGamePlayAvailable) {
        panelGameLocal->button->interactable = true;
        panelGameLocal->textButton->text = fixedText("ArchivesUpload");
    }
    // Sorts by id in place, so that the slots appear in number order whatever order the cloud
    // lists them in. The upload page reads the same list later without asking the cloud again.
    for (int i = 0; i < _game_slot_beans.size(); ++i) {
        for (int j = i; j < _game_slot_beans.size(); ++j) {
            if (_game_slot_beans[j].GetArchivesId() < _game_slot_beans[i].GetArchivesId()) {
                std::swap(_game_slot_beans[i], _game_slot_beans[j]);
            }
        }
    }
    DestroySlotPanels(_active_panels, scrollingContent);
    // Carries the end of the pad's path through the loop. It starts at the local run, so with no
    // slots the link after the loop joins that panel directly to the refresh button.
    Ref<ButtonJoySelector> previous = panelGameLocal->buttonSelector;
    float y = panelOrigin;
    float height = 0;
    for (const CloudArchiveData archive : _game_slot_beans) {
        const Ref<Node> copy = instantiate(slotTemplate);
        const Ref<PanelArchives> panel = copy ? copy->get<PanelArchives>() : Ref<PanelArchives>();
        // A copy without the component is destroyed and skipped before y moves on, so the next row
        // takes its place and no gap is left.
        if (!panel) {
            if (copy) {
                destroy(copy);
            }
            continue;
        }
        copy->setActive(true);
        copy->setParent(scrollingContent->node(), Keep::Local);
        copy->get<RectNode>()->setAnchoredPosition({0, y});
        copy->setLocalScale(Vec3(1, 1, 1));
        panel->id = archive.GetArchivesId();
        panel->textTip->text = fixedText("ArchivesSlot", {std::to_string(panel->id - kSlotIdBase)});
        panel->title = DisplayGameTitle(archive.name.value_or(""));
        panel->textTitle->text = panel->title;
        // A copy may bring handlers along from the template; without this they would run beside
        // the one added below.
        panel->button->onClick.clear();
        panel->button->onClick.add([panel] {
            if (panel) {
                panel->PressedDownloadGameplay();
            }
        });
        _active_panels.add(panel);
        link(previous, panel->buttonSelector);
        panel->buttonSelector->scrollRect = scrollingMain;
        panel->buttonSelector->selectionBox = selectionBox1;
        previous = panel->buttonSelector;
        // y falls with each row, so this grows and ends as the depth of the lowest row plus
        // heightMore. A last row at -240 with heightMore 40 gives 280.
        height = heightMore - y;
        y -= panelDistance;
    }
    link(previous, refreashSelector);
    // link sets the way down alone, so the way back up to the last row is given to both buttons
    // here.
    refreashSelector->setNearbyUp(previous);
    closeSelector->setNearbyUp(previous);
    if (selectionBox1) {
        show(selectionBox1, true);
        moveBox(selectionBox1, panelUnlockCloud->buttonSelector, true);
        refreashSelector->selectionBox = selectionBox1;
        closeSelector->selectionBox = selectionBox1;
    }
    // Comes after the loop because it needs the final height, and after DestroySlotPanels, which
    // would set the position back to zero.
    FitContent(scrollingContent, height);
    std::string title;
    // The wait for the cloud can be long, so the local run is read afresh instead of trusting the
    // title ShowUp took earlier.
    QelvArchivesMono::Instance()->CheckLocalGamePlay(title, localGamePlayAvailable);
    panelGameLocal->textTitle->text = DisplayGameTitle(title);
    // The mask goes down last: onUpdate holds back the frames hidden by a confirmation for as long
    // as it is up.
    SetLoadingMask(false);
}

/// Each page is the group that holds its list and its buttons.
void ArchivesManage::ShowMainPage() {
    // The whole group is switched through the scroll view's parent, so the page's buttons go with
    // its list. Switching the view alone would leave them on screen.
    if (scrollingMain) {
        scrollingMain->node()->parent()->setActive(true);
    }
    if (scrollingUpload) {
        scrollingUpload->node()->parent()->setActive(false);
    }
}

void ArchivesManage::RefreashUploadPage() {
    if (scrollingMain) {
        scrollingMain->node()->parent()->setActive(false);
    }
    if (scrollingUpload) {
        scrollingUpload->node()->parent()->setActive(true);
    }
    show(selectionBox2, true);
    DestroySlotPanels(_active_game_panels, uploadContent);
    // Rows start heightMore below the top. With heightMore 40 and panelDistance 100, three rows
    // sit at -40, -140 and -240.
    float y = -heightMore;
    float height = 0;
    Ref<ButtonJoySelector> previous;
    for (int i = 0; i < gameSlotCount; ++i) {
        const Ref<Node> copy = instantiate(slotTemplate);
        const Ref<PanelArchives> panel = copy ? copy->get<PanelArchives>() : Ref<PanelArchives>();
        if (!panel) {
            if (copy) {
                destroy(copy);
            }
            continue;
        }
        // Must come before the tip and button texts below, since it writes both of them.
        panel->setIsLocal(true);
        copy->setActive(true);
        copy->setParent(uploadContent->node(), Keep::Local);
        copy->get<RectNode>()->setAnchoredPosition({0, y});
        copy->setLocalScale(Vec3(1, 1, 1));
        bool found = false;
        for (const CloudArchiveData archive : _game_slot_beans) {
            // Every slot gets a row, filled or not, so the archive is looked up by the id this
            // position stands for. The first row looks for 501.
            if (archive.GetArchivesId() == kFirstSlotId + i) {
                panel->textTitle->text = DisplayGameTitle(archive.name.value_or(""));
                found = true;
            }
        }
        panel->textTip->text = fixedText("ArchivesSlot", {std::to_string(i + 1)});
        if (!found) {
            panel->textTitle->text = fixedText("ArchivesEmptySlot");
        }
        panel->id = kFirstSlotId + i;
        panel->textButton->text = fixedText(found ? "ArchivesOverwrite" : "ArchivesUpload");
        panel->button->onClick.clear();
        panel->button->onClick.add([panel] {
            if (panel) {
                panel->PressedUploadGameplay();
            }
        });
        _active_game_panels.add(panel);
        // The first row built receives the frame; each later one gets its way up to the row before
        // it.
        if (!previous) {
            moveBox(selectionBox2, panel->buttonSelector, true);
        } else {
            panel->buttonSelector->setNearbyUp(previous);
        }
        panel->buttonSelector->scrollRect = scrollingUpload;
        panel->buttonSelector->selectionBox = selectionBox2;
        // Set again on each pass, so after the loop both buttons lead up to the last row that was
        // built.
        returnSelector->setNearbyUp(panel->buttonSelector);
        close2Selector->setNearbyUp(panel->buttonSelector);
        previous = panel->buttonSelector;
        height = heightMore - y;
        y -= panelDistance;
    }
    // With no row built, the frame would have nowhere to stand, so it goes to the return button.
    if (!previous) {
        moveBox(selectionBox2, returnSelector, true);
    }
    FitContent(uploadContent, height);
}

// Reads the cloud again just when the main page is in view. While the upload page is up, its
// list's content is inactive, and then the call does no more than close the question.
void ArchivesManage::TryRefreashShowUp() {
    HideYesOrNo();
    if (node()->activeInHierarchy() && scrollingContent && scrollingContent->node()->activeInHierarchy()) {
        ShowUp();
    }
}

// A title has four parts: kind, name, level and time, the last two in hexadecimal.
// "1;Alexander;4;E7791F700" becomes "Ale...", then FloorName(2, 2), then 1970-01-01 00:00. With
// another kind the second part is a hexadecimal number looked up in nameDB. Anything that isn't
// four parts, such as an empty title or "None", comes back unchanged.
std::string ArchivesManage::DisplayGameTitle(std::string input) {
    logInfo("当前本地存档名字为" + input);
    const List<std::string> parts = split(input, ';');
    if (parts.size() != 4) {
        return input;
    }
    try {
        std::string name;
        if (parts[0] == "1") {
            // Counted in letters, so that a Chinese name is neither cut inside a character nor shortened too soon.
            const std::u32string letters = engine::decodeUtf8(parts[1]);
            name = letters.size() > kShortNameLength
                       ? engine::encodeUtf8(std::u32string_view(letters).substr(0, kShortNameLength)) + "..."
                       : parts[1];
        } else {
            name = gc->nameDB->GetNameAgent(static_cast<int>(static_cast<std::uint32_t>(hexNumber(parts[1]))));
        }
        // The narrowing to 32 bits keeps the sign of a level written as a 32-bit number:
        // "ffffffff" is read as -1, not as 4294967295, which would count as a sixth-floor level.
        const auto level = static_cast<std::int64_t>(static_cast<std::int32_t>(hexNumber(parts[2])));
        return name + " " + floorText(level) + " " + timeText(hexNumber(parts[3]));
    } catch (const std::exception&) {
        // A damaged title must not stop the listing, so the raw text is shown instead.
        logWarning("存档名字有报错 " + input);
        return input;
    }
}

// Confirmations

void ArchivesManage::Confirm(std::string yes, std::string message, std::function<void()> action) {
    yesOrNo->node()->setActive(true);
    yesOrNo->textYes->text = std::move(yes);
    yesOrNo->textMessage->text = std::move(message);
    // The one window serves every question. Without clearing, a yes would also run the action of a
    // question the player had cancelled.
    yesOrNo->buttonYes->onClick.clear();
    yesOrNo->buttonYes->onClick.add(std::move(action));
    moveBox(selectionBox3, noSelector, true);
    // Hides the page's frame while the pad belongs to the question, and notes which one it was for
    // onUpdate to restore. A frame that is already hidden is not noted, so a second question on
    // top of the first adds no duplicate.
    for (const Ref<ButtonJoySelectionBox>& page : {selectionBox1, selectionBox2}) {
        if (page && page->node()->activeSelf()) {
            show(page, false);
            framesBehindConfirmation.add(page);
        }
    }
}

void ArchivesManage::PressedUploadUnlock() {
    Confirm(fixedText("ArchivesConfirmUpload"), fixedText("ArchivesUploadUnlocksQuestion"),
            acceptLater(this, &ArchivesManage::AcceptUploadUnlock));
}

void ArchivesManage::PressedDownloadUnlock() {
    Confirm(fixedText("ArchivesConfirmDownload"), fixedText("ArchivesDownloadUnlocksQuestion"),
            acceptLater(this, &ArchivesManage::AcceptDownloadUnlock));
}

void ArchivesManage::PressedDownloadGameplay() {
    Confirm(fixedText("ArchivesConfirmDownload"), fixedText("ArchivesDownloadGameQuestion"),
            acceptLater(this, &ArchivesManage::AcceptDownloadGameplay));
}

void ArchivesManage::PressedUploadGameplay(Ref<PanelArchives> panel) {
    // The row must be alive here, as its id goes into the question. It is tested again at the yes,
    // because a refresh may have destroyed it in between.
    Confirm(fixedText("ArchivesConfirmUpload"),
            fixedText("ArchivesUploadSlotQuestion", {std::to_string(panel->id - kSlotIdBase)}), [panel] {
                if (panel) {
                    panel->AcceptUploadGameplay();
                }
            });
}

void ArchivesManage::PressedDownloadGameplay(Ref<PanelArchives> panel) {
    Confirm(fixedText("ArchivesConfirmDownload"),
            fixedText("ArchivesDownloadSlotQuestion", {std::to_string(panel->id - kSlotIdBase)}), [panel] {
                if (panel) {
                    panel->AcceptDownloadGameplay();
                }
            });
}

// Pad and touch

void ArchivesManage::onUpdate() {
    // Looks at the window itself, not at how it was closed, so a yes, a cancel and the back key
    // all lead to the same return of the frames.
    const bool asking = yesOrNo && yesOrNo->node()->activeSelf();
    // Escape or a pad's back answers the confirmation as its cancel does, unless a notice over everything takes it.
    const bool back =
        !YesNoPopupOneBtn::holdsInput() && (engine::Input::buttonDown("Cancel") ||
                                            (gc->playerControl && gc->playerControl->anyPlayerPressed({"UICancel"})));
    if (asking && back) {
        HideYesOrNo();
        // The frames come back on the next update, when the window is seen to be closed.
        return;
    }
    // Once it is answered the page's frame comes back where it stood, unless the panel is reading the cloud again,
    // which shows the frame itself when it is done.
    if (!asking && !framesBehindConfirmation.empty() && !(loadingMask && loadingMask->activeSelf())) {
        for (const Ref<ButtonJoySelectionBox>& page : framesBehindConfirmation) {
            show(page, true);
        }
        framesBehindConfirmation.clear();
    }
}

void ArchivesManage::onLateUpdate() {
    const struct {
        Ref<ScrollView> view;
        Ref<ButtonJoySelectionBox> box;
        Ref<ButtonJoySelector> parking;
    } pages[] = {{scrollingMain, selectionBox1, refreashSelector}, {scrollingUpload, selectionBox2, returnSelector}};
    for (const auto& page : pages) {
        if (!page.view || !page.view->node()->activeInHierarchy() || !page.view->enabled()) {
            continue;
        }
        scrollingVelovity = page.view->velocity;
        // While a list moves faster than 1 in either direction, the frame is parked on a button of
        // the page instead of staying on a row that is sliding away. A page that isn't in view is
        // skipped above, so its frame is left alone.
        if (page.box && std::abs(scrollingVelovity.y) > 1) {
            moveBox(page.box, page.parking, false);
        }
    }
}

// Shows the frame of whichever page is in view. A page whose scroll view is inactive or disabled
// keeps its frame as it is.
void ArchivesManage::CheckSelectionBox() {
    if (scrollingMain && scrollingMain->node()->activeInHierarchy() && scrollingMain->enabled()) {
        show(selectionBox1, true);
    }
    if (scrollingUpload && scrollingUpload->node()->activeInHierarchy() && scrollingUpload->enabled()) {
        show(selectionBox2, true);
    }
}

// The home base's agent

void ArchivesManage::AlienAgent(Ref<Agent> agent) {
    // Remembered until AlienSay uses it. An empty agent is accepted and simply clears the memory.
    alienAgent = agent;
    if (agent && agent->worldSpaceGUI) {
        agent->worldSpaceGUI->HideObjectButtons();
    }
}

void ArchivesManage::AlienSay() {
    if (const Ref<Agent> agent = alienAgent) {
        agent->StopInteraction();
        agent->Say(fixedText("ArchivesResumeHint"));
        gc->audioHandler->Play(agent, "AgentTalk");
    }
    // Forgotten even if the agent was already gone, so the hint is spoken at most once for each
    // call of AlienAgent.
    alienAgent = {};
}

}  // namespace gorvanth
