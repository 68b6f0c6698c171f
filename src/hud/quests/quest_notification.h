#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class QuestNotification;

/// Sits on the banner's text holder; its clip says when the text has gone, so that the next banner may come.
class QuestNotificationTextHolder : public Component {
public:
    Ref<QuestNotification> questNotification;

    void onCreate() override;
    void AnimationCompleted();
};

/// The banners that announce a level, a mission's outcome, an unlock and the end of the run, one at a time.
/// Banners queue on `messageOnScreen`; most of them stop the game until their clip ends or a player skips them.
/// The banner's node stays active, so that its routines run; the component is enabled while a banner shows.
class QuestNotification : public Component {
public:
    static constexpr int kContinuesUnknown = -99;

    // Parts, found by name when the banner is created
    Ref<Node> tr;
    Ref<Node> textHolder;
    Ref<Node> background;
    Ref<Image> backgroundImage;
    /// The strip's width as the layout made it.
    float backgroundWidth = 0;
    Ref<Label> myText;
    Ref<Label> myText2;
    Ref<Animator> animator;
    Ref<Image> itemImage;
    Ref<Label> rewardText;
    Ref<Label> rewardItemText;
    Ref<Label> rewardPlayerIdentifier;
    Ref<Label> itemCountText;  ///< kept hidden
    Ref<Label> extraText;      ///< the keyboard's hints at the end of a run
    Ref<Node> extraTextGamepad;
    Ref<Label> extraTextGamepad1;
    Ref<Label> extraTextGamepad2;
    Ref<Image> extraTextGamepadImage1;
    Ref<Image> extraTextGamepadImage2;
    Ref<Node> blocker;  ///< catches the pointer while a stopping banner shows
    Ref<CanvasGroup> canvasGroup;

    // Who holds the screen
    bool messageOnScreen = false;  ///< claimed or showing
    bool showingSoon = false;      ///< a mission or unlock banner is on its way
    bool canStopAnim = false;      ///< its clip allows a skip from here on
    bool fadingOut = false;
    std::string curAnim;  ///< "MissionComplete", "MissionFailed", "LevelStart", "FloorComplete", "Unlock" or "Dead"

    // What this level has shown
    bool showedLevelStart = false;  ///< every banner but the level's feeling waits for this
    bool showedFloorComplete = false;
    bool showingLevelFeeling = false;
    bool showingWinMessage = false;  ///< a big win message is up; the input layer clears it
    bool showingBigQuestCompleteMessage = false;
    bool showedBigQuestCompleteMessage = false;
    int addTimeForNotifications = 0;  // characters, challenges and floors unlocked while a level was loaded

    // The end of the run
    bool gameIsOver = false;
    bool deathSequenceBegan = false;
    bool deathAnimationComplete = false;  ///< the stats screens have opened; the hints' keys work from now on
    int continues = 0;
    int setContinues = kContinuesUnknown;  ///< as the host tells it

    // Where the elements stand, recorded at creation; the clips move them about
    Vec3 myTextPosition;
    Vec3 myText2Position;
    Vec3 itemImagePosition;
    Vec3 itemCountTextPosition;
    Vec3 rewardTextPosition;
    Vec3 rewardItemTextPosition;
    Vec3 rewardPlayerIdentifierPosition;
    Vec3 extraTextPosition;
    Vec3 extraTextGamepad1Position;
    Vec3 extraTextGamepad2Position;
    Vec3 extraTextGamepadImage1Position;
    Vec3 extraTextGamepadImage2Position;

    void onCreate() override;
    void onUpdate() override;
    void onAnimationEvent(std::string_view event) override;

    // Each is started by its caller.
    Routine LevelStart();
    Routine MissionComplete(Shared<InvItem> reward1, Shared<InvItem> reward2, Ref<Agent> completedAgent,
                            Shared<Quest> myQuest);
    Routine MissionFailed(std::string failureReason, Shared<Quest> myQuest);
    Routine FloorComplete();
    Routine Unlock(std::string unlockType, std::string unlockName, Ref<Agent> myAgent);
    Routine LevelFeeling();
    Routine Dead();

    bool CanDisplayNotification() const;
    /// Ends the banner on screen: by its clip, by a skip, or by the level change.
    void AnimationCompleted();
    void SetCanStopAnim();
    void ResetElements();
    Routine FadeOut();

    // The death banner's clip and what follows it
    void DeathAnimationCompleted();
    Routine WaitForStatsScreenAnim();

    // Used by the banners' steps
    /// Shows the banner's frame at full alpha; the component runs while it shows.
    void showBanner();
    void hideBanner();
    /// Shows the two lines and hides the reward block and the hints.
    void showLines(bool secondLine);
    /// Narrows the strip behind the lines to their width and a margin, so that the first hints of a floor at the
    /// screen's sides stay clear of it; `showBanner` gives it back its whole width.
    void fitStripToLines();
    /// A stopping banner holds the pointer and the sounds, and offline the game too.
    void stopTheGame();
    void placeTextHolder(float x, float y);
    /// Skips the banner when a player presses to go on; true when it did.
    bool skipPressed();
};

/// Fills the banner's node with its frame, texts, hints and clips, and sets up the two holders it moves between.
void buildQuestNotification(Ref<Node> banner);

}  // namespace gorvanth
