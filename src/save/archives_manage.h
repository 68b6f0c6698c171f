// The phone's panel for moving the unlock file and the saved run between the device and the cloud archives by hand:
// the local and the cloud state of both side by side, the player's user slots in the cloud, and an upload page.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "save/cloud_archive_manager.h"

namespace gorvanth {

class YesNoWindow;

/// One panel of the archive screen: a fixed one, or one listed user slot.
class PanelArchives : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> textTip;
    Ref<Label> textTitle;
    Ref<Label> textButton;
    Ref<Button> button;
    Ref<ButtonJoySelector> buttonSelector;

    int id = -1;        // a listed slot's archive id
    std::string title;  // its display title, or the title last sent from it
    bool _is_local = false;
    bool _is_locked = false;

    bool IsLocal() const { return _is_local; }
    void setIsLocal(bool value);
    bool IsLocked() const { return _is_locked; }
    void setIsLocked(bool value);
    void SwitchIsLocal() { setIsLocal(!_is_local); }
    void SwitchIsLocked() { setIsLocked(!_is_locked); }

    void PressedUploadGameplay();
    void PressedDownloadGameplay();
    void AcceptUploadGameplay();
    void AcceptDownloadGameplay();

private:
    Routine UploadGameplay(int slotId, std::string localTitle, std::string content);
    Routine DownloadGameplay(int slotId);
};

class ArchivesManage : public Component {
public:
    static inline Ref<ArchivesManage> instance;
    static Ref<ArchivesManage> Instance() { return instance; }

    // Parts of the layout
    Ref<Agent> alienAgent;
    Ref<CanvasGroup> canvasGroup;
    Ref<YesNoWindow> yesOrNo;
    Ref<Node> loadingMask;
    Ref<ScrollView> scrollingMain;
    Ref<RectNode> scrollingContent;
    Ref<ScrollView> scrollingUpload;
    Ref<RectNode> uploadContent;
    std::string slotTemplate = "PanelArchives";
    Ref<PanelArchives> panelUnlockLocal;
    Ref<PanelArchives> panelUnlockCloud;
    Ref<PanelArchives> panelGameLocal;
    Ref<PanelArchives> panelGameCloud;
    Ref<ButtonJoySelector> refreashSelector;
    Ref<ButtonJoySelector> closeSelector;
    Ref<ButtonJoySelector> returnSelector;
    Ref<ButtonJoySelector> close2Selector;
    Ref<ButtonJoySelectionBox> selectionBox1;
    Ref<ButtonJoySelectionBox> selectionBox2;
    /// The confirmation's own frame, and its "cancel" on which the frame comes up.
    Ref<ButtonJoySelectionBox> selectionBox3;
    Ref<ButtonJoySelector> noSelector;

    // Layout numbers
    float panelDistance = 110;
    float panelOrigin = -500;
    float heightMore = 60;
    int gameSlotCount = 8;
    Vec2 contentMinSize{960, 800};

    // State
    bool localGamePlayAvailable = false;
    List<Ref<PanelArchives>> _active_panels;
    List<Ref<PanelArchives>> _active_game_panels;
    List<CloudArchiveData> _game_slot_beans;  // the user slots of the last listing, by id
    Vec2 scrollingVelovity;
    bool mainMenuWasOpened = false;
    /// The page's frames that wait hidden while the confirmation asks, so that the arrows move its frame alone.
    List<Ref<ButtonJoySelectionBox>> framesBehindConfirmation;

    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onLateUpdate() override;

    void ShowUp();
    void CloseMe();
    /// Whether the panel is on the screen.
    static bool isOpen();
    void TryRefreashShowUp();
    void RefreashUploadPage();
    /// Goes back from the upload page to the main page.
    void ShowMainPage();
    static std::string DisplayGameTitle(std::string input);
    void SetLoadingMask(bool visible);
    void HideYesOrNo();
    void CheckSelectionBox();

    void AlienAgent(Ref<Agent> agent);
    void AlienSay();

    // Confirmations, and what they start
    void PressedUploadUnlock();
    void PressedDownloadUnlock();
    void PressedDownloadGameplay();
    void PressedUploadGameplay(Ref<PanelArchives> panel);
    void PressedDownloadGameplay(Ref<PanelArchives> panel);
    void AcceptUploadUnlock();
    void AcceptDownloadUnlock();
    void AcceptDownloadGameplay();

    /// Puts a downloaded run in place as the saved run and the last-play copy of the current slot.
    static void InstallDownloadedRun(Shared<Record> record, const std::string& title);
    /// The shown titles of the fixed panels after the unlock data changed.
    void ShowUnlockCounts(int count);

private:
    Routine FadeIn();
    Routine ListArchives();
    Routine DownloadUnlock(int id);
    Routine DownloadGameplay(int id);
    void DestroySlotPanels(List<Ref<PanelArchives>>& panels, Ref<RectNode> content);
    void Confirm(std::string yes, std::string message, std::function<void()> action);
    void FitContent(Ref<RectNode> content, float height);
};

}  // namespace gorvanth
