#pragma once

#include <cstdint>
#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The desktop stores: the account, achievements, lobbies and the workshop. Each operation looks at the build's
/// flags first and either asks the store, answers a neutral value or does nothing; the phone gets the neutral answers.
class SteamGog : public Component {
public:
    // Declared for a filter of the lobby list, which no store call uses
    std::string lobbyListKeyFilter;
    std::string lobbyListValueFilter;
    /// The store's notice of installed workshop items is listened to.
    bool Callback_ItemInstalled = false;
    /// The store's results of creating an item and of submitting its update are listened to.
    bool Callresult_createItemResult = false;
    bool Callresult_submitItemUpdateResult = false;
    /// The open update of a workshop item; 0 when none.
    std::uint64_t ugcUpdateHandle = 0;
    bool startedWorkshopHandlers = false;

    void onEnable() override;
    void onStart() override;
    /// Lets the store deliver its answers, on the main thread.
    void onUpdate() override;
    void OnCreateItemResult(int result, std::uint64_t publishedFileId, bool needsAgreement);
    void OnSubmitItemUpdateResult(int result);
    void GetItemUpdateProgress();
    void SetItemUpdateLanguage(std::string myLanguage);
    void SetItemPreviewVideo(std::string myPreviewVideo);
    void CreateLobby(int maxMembers);
    void SetLobbyData(std::uint64_t id, std::string key, std::string value);
    std::uint64_t GetLobbyByIndex(int indexNum) const;
    void LeaveLobby(std::uint64_t id);
    void AddRequestLobbyListStringFilter(std::string key, std::string value);
    /// "Far", "Worldwide" or "Close": how far away the listed lobbies' hosts may be.
    void AddRequestLobbyListDistanceFilter(std::string distance);
    void RequestLobbyList();
    int GetPingWith(std::uint64_t id) const;
    void ShowOverlayInviteDialog();
    void OnItemInstalled(std::string appId, std::uint64_t publishedFileId);

    bool Initialized() const;
    bool LoggedOn() const;
    std::uint64_t GetID() const;
    std::string GetPersonaName() const;
    /// The overlay's text entry for pads, single-line; true when it showed.
    bool ShowGamepadTextInput(std::string description, std::uint32_t maxCharacters, std::string existingText);
    std::string GetEnteredGamepadTextInput(std::uint32_t maxBytes) const;
    /// The menu hears of every close of that entry.
    void RegisterGamepadTextInputDismissed(std::function<void(bool submitted)> listener);
    std::string GetCurrentGameLanguage() const;
    std::string GetLobbyData(std::uint64_t id, std::string_view key) const;
    /// The ping to the lobby's host in milliseconds, as the store measured it.
    int GetLobbyPing(std::uint64_t id) const;
    /// The answer comes later, through the controller's OnGetLobbyInfo.
    void RequestLobbyData(std::uint64_t lobbyID);
    void SetAchievement(std::string achievementName);
    void ClearAchievement(std::string achievementName);
    void StoreStats();
    void RequestUserStatsAndAchievements();
    void CloudSave(std::string absoluteInputPath);
    void CopyWorkshopItems();
    /// From then on the store reports accepted invitations and lobby data to the controller.
    void RegisterLobbyCallbacks();

    // The workshop: one upload at a time, whose owner (the level editor or character creation) the store calls back
    /// The item being created or updated; 0 is none.
    std::uint64_t myFileId = 0;
    void CreateItem();
    void StartItemUpdate();
    void SubmitItemUpdate();
    void SetItemTitle(std::string myTitle);
    void SetItemDescription(std::string myDescription);
    void SetItemContent(std::string myFolder);
    void SetItemPreview(std::string myPreviewFile);
    void SetItemTags(std::string myTag);
    void OpenWorkshopItemPage();
};

/// The preview picture of a workshop item: the first file of its folder, in listing order, whose extension is ".png",
/// ".jpg" or ".gif" in any case; empty when there is none.
std::string workshopPreviewIn(const std::string& folder);

}  // namespace gorvanth
