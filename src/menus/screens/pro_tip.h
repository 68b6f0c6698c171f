#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The loading screen: a headline with the floor's name and the progress, and one tip, over the black of the fader.
/// Its texts and tip lists live in the session data, so that the next scene's panel goes on where this one stopped.
class ProTip : public Component {
public:
    // Parts of the panel
    Ref<Node> tr;
    Ref<Label> myText;
    Ref<Label> protipText;
    Ref<Label> protipEscText;
    Ref<Label> protipEscTextJ;
    Ref<Image> protipEscImage;

    // Progress, counted in load steps
    float loadTotal = 8.0f;
    float loadAmount = 0.0f;
    bool protipOnScreen = false;
    bool startingClient = false;
    bool noPercentage = false;
    RoutineHandle waitingForHostRoutine;
    /// Seconds until the panel hides itself; only counted while above 0.
    float textTimer = 0;
    /// Hidden while the panel shows, and shown while it does not.
    Ref<Node> blackText;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    /// The headline, or nothing when the panel has no label.
    std::string text() const;
    void setText(std::string headline);
    void SetActualText();
    void IncreaseLoadAmount();
    void ClearProTip();
    /// Puts the panel on the screen with the headline it holds, as a game that is being started or joined from the
    /// menus waits for its first floor.
    void ShowForTheStart();
    void SetProTipEscText();
    void SetupEscText();
    /// Fills the tip list in use once it has run dry.
    void SetupProtips();
    static std::string PercentText(int percent);
    /// Shows the screen and then changes the level.
    Routine SetProTipLevelEnd();
    Routine WaitingForHost(bool isInitial);
    /// Once, when the scene's panel first runs: takes up the stored headline and the count.
    Routine SetProTipLevelStart();

private:
    /// The session data's list that this panel draws from: the beginner tips until every one was shown.
    List<std::string>& tipList();
    void showPanel(bool shown);
    /// A level's count starts at its first step.
    void startCount();
    Routine LeaveFromLoadingScreen();

    bool tipListChosen_ = false;
    bool usesEarlyTips_ = false;
    bool leaving_ = false;
};

/// Sets up the loading panel's parts on its node.
void buildProTip(Ref<ProTip> proTip);

}  // namespace gorvanth
