// The player list of an online game on the character sheet: a row a player with its name, id and role, a friend
// request, and for the host kick and ban behind a confirmation; a second page lists the banned players to unban.
// The server also uses it to find two players who logged in as one.
#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class MultiplayerAgentsGUIGird;
class BanUnitGUI;

class MultiplayerAgentsGUI : public Component {
public:
    /// The user id that a room server's own player goes by; it is never listed online.
    static constexpr std::uint64_t kRoomServerUserId = 100000000000001ULL;

    static inline Ref<MultiplayerAgentsGUI> instance;

    // Parts of the panel
    Ref<CanvasGroup> canvasGroup;
    Ref<RectNode> mainRect;
    Ref<RectNode> banRect;
    Ref<Node> quitRootMain;
    Ref<ScrollView> banScroll;
    Ref<RectNode> banContent;
    std::string banUnitPrefab;
    /// Whether the panel takes the pointer.
    Ref<CanvasGroup> raycaster;
    List<Ref<MultiplayerAgentsGUIGird>> agentGirdList;
    Ref<CanvasGroup> girdCanvasGroup;
    /// The rows' view on the player page and what it moves, for a room of more players than the page holds.
    Ref<ScrollView> agentScroll;
    Ref<RectNode> agentContent;
    /// What the content keeps above its first row.
    float agentRowsTop = 0;
    Ref<Node> okWindow;
    Ref<Label> okText;
    Ref<Label> okName;
    Ref<Button> okButton;

    // State
    List<Ref<BanUnitGUI>> banUnits;
    int agentsCount = 1;
    int banCount = 0;
    bool showUp = false;
    float mainFade = 0;
    float mainSizeWidth = -16;
    float sizeHeightVelocity = 0;
    float mainFadeVelocity = 0;
    int displayMode = 0;
    int kickIndex = -1;
    int banIndex = -1;
    std::uint64_t kickUserId = 0;
    std::uint64_t banUserId = 0;
    std::uint64_t unbanUid = 0;
    float sizeHeightFix = 160;
    List<std::string> dirtyNames;

    static Ref<MultiplayerAgentsGUI> Instance() { return instance; }
    /// While the confirmation stands, and in the frame it went, the keys and the pads are its own: what lies behind it
    /// reads none of their presses, so the press that answers it does nothing more.
    static bool confirmationHoldsInput();
    /// The same, and while the keys or the pads have a button of the list selected, and in the frame they left it.
    static bool holdsInput();
    /// Forgets the frames of the last presses: a new start of the clock counts its frames from nought again.
    static void forgetPressFrames();

    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void ShowUp();
    void HideDown();
    int DisplayMode() const { return displayMode; }
    /// 0 the player page, 1 the ban page; any other value is 0.
    void DisplayMode(int mode);
    void RefreashAgents();
    void RefreashBanList();
    void DelayRefreashAgents();
    Routine DelayRefreashAgents2();
    void TryToKick(int index);
    void TryToBan(int index);
    void DoKickPlayer();
    void DoBanPlayer();
    void Unban(std::uint64_t userId);
    void DoUnban();
    /// On the server: two players with one user id are warned about, and one of them is kicked 5 s later.
    void CheckDuplicate();
    static Routine DelayKickById(std::uint64_t id);
    List<Ref<Agent>> CreateVisiblePlayerList() const;
    void AddDirty(std::string playerName);
    void DebugTestAddBan();
    float MainSizeHeight() const { return mainSizeHeight; }
    void MainSizeHeight(float height);

    /// "<color=…>name</color>" in the player's chat colour.
    static std::string ColouredName(const Agent& agent);

private:
    /// Who the player page should show, one entry a row: the agent's network id, colour, name and user id, and the
    /// host's user id, which decides the roles.
    List<std::string> listedPlayers() const;
    void writeCaptions();
    void showConfirmation(const std::string& name, const char* question, void (MultiplayerAgentsGUI::*confirm)());
    /// A kick or ban asked for while the confirmation is open or missing, which goes out at once.
    void removeAtOnce(int index, bool ban, const List<Ref<Agent>>& visible);
    /// The rows' view takes the page but for what its height keeps beside the rows, `sizeHeightFix`: above the first
    /// row the content's own margin, the rest below the view. It scrolls through the rows in use.
    void fitRowsView();
    void moveShown(float dt);
    void moveHidden(float dt);
    /// The keys and the pads answer the confirmation as they answer the menus' questions.
    void answerConfirmationByKeys(Vec2 step);
    /// The keys and the pads reach the list's buttons: a step right from the sheet enters the page, the arrows step
    /// between its buttons, Return or a pad's confirm presses one, and Escape or a pad's back goes back a page, or from
    /// the player page out to the sheet.
    void browseByKeys(Vec2 step);
    /// Selects a button of the page, scrolled into view; none leaves the list.
    void selectInList(const Ref<Selectable>& control);

    float mainSizeHeight = 160;
    /// The confirmation stood in the last frame; where the pads pointed then.
    bool confirmationUp = false;
    Vec2 confirmationPadHeld;
    static inline int confirmationClosedFrame = -1;
    static inline int listLeftFrame = -1;
    /// The list's button that the keys had selected when the confirmation came up, to go back to after it.
    Ref<Node> confirmationAskedFrom;
    /// What `listedPlayers` gave when the rows were last filled.
    List<std::string> shownPlayers;
};

/// A row of the player page.
class MultiplayerAgentsGUIGird : public Component {
public:
    Ref<Label> agentName;
    Ref<Label> agentID;
    Ref<Label> playerType;
    Ref<Node> lanRoot;
    /// Holds the kick and ban buttons.
    Ref<Node> hostRoot;
    Ref<Button> AddFriendButton;
    Ref<Agent> cachedAgent;
    int agentIndex = 0;
    /// How far the name reaches: up to the host's kick and ban buttons, or up to the friend button alone.
    float nameWidthBesideHostButtons = 0;
    float nameWidthBesideFriendButton = 0;

    /// While enabled it hears of changes to the friends and their requests.
    void onEnable() override;
    void onDisable() override;
    void ClickKickPlayer();
    void ClickBanPlayer();
    void AddFriend();
    /// The friend button shows only for a player with a messaging id who is not yet a friend.
    void FriendInit();
    /// Fits the name to the buttons the row shows.
    void fitNameBeside(bool hostButtons);
};

/// A row of the ban page.
class BanUnitGUI : public Component {
public:
    int index = 0;
    std::uint64_t userId = 0;
    Ref<Label> name;
    Ref<Button> button;
    Ref<CanvasGroup> canvasGroup;

    bool IsUseAble() const { return isUseable; }
    void IsUseAble(bool useable);
    void UpdateFade(float dt);
    void Unban();

private:
    bool isUseable = false;
};

/// The panel, its rows and its confirmation, on a sheet of the interface.
void buildMultiplayerAgentsPanel(const Ref<Node>& parent);

}  // namespace gorvanth
