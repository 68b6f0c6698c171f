#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "input/touch/submit_press.h"

namespace gorvanth {

/// One player's figures for the floor and the run: shown when the floor is finished or the run is lost, where its
/// first showing after a finished floor also hands out the floor's awards. The character sheet holds a copy that shows
/// the running figures of the floor.
class StatsScreen : public Component, public engine::WheelHandler, public engine::PressHandler {
public:
    Ref<Agent> agent;  ///< whose figures; set by the owning interface or character sheet
    Ref<Canvas> canvas;

    // The labels of the rows
    Ref<Label> top;
    Ref<Label> killed;
    Ref<Label> knockedOut;
    Ref<Label> innocentsKilled;
    Ref<Label> angered;
    Ref<Label> damageTaken;
    Ref<Label> timeTaken;
    Ref<Label> destruction;
    Ref<Label> stoleItems;
    Ref<Label> floorNum;
    Ref<Label> totalDeaths;
    Ref<Label> deathMethod;
    Ref<Label> deathKiller;
    Ref<Label> electionScoreFloor;
    Ref<Label> electionScoreMain;

    // The floor's values ("Point" of each label)
    Ref<Label> killed2;
    Ref<Label> knockedOut2;
    Ref<Label> innocentsKilled2;
    Ref<Label> angered2;
    Ref<Label> damageTaken2;
    Ref<Label> timeTaken2;
    Ref<Label> destruction2;
    Ref<Label> stoleItems2;
    Ref<Label> floorNum2;
    Ref<Label> totalDeaths2;
    Ref<Label> deathMethod2;
    Ref<Label> deathKiller2;
    Ref<Label> electionScoreFloor2;
    Ref<Label> electionScoreMain2;

    // The run's totals ("Point2" of each label)
    Ref<Label> killed3;
    Ref<Label> knockedOut3;
    Ref<Label> innocentsKilled3;
    Ref<Label> angered3;
    Ref<Label> damageTaken3;
    Ref<Label> timeTaken3;
    Ref<Label> destruction3;
    Ref<Label> stoleItems3;

    // The prompt to go on; the phone's rich one may be missing
    Ref<Label> instructionText;
    Ref<Label> instructionTextPro;

    // Progress of one showing
    bool dontChangeStats = false;  ///< continue was pressed: the figures stand still
    bool gavePoints = false;       ///< the floor's awards are done
    bool gaveHighScore = false;    ///< the death was written to the log
    bool firstTimeNormal = true;   ///< rewrite every row of the floor's display
    bool firstTimeDeath = true;    ///< rewrite every row of the run's end
    float timeToNextStep = 0;      ///< seconds of game time since the panel was reset, while it shows
    bool dontGiveBonuses = false;
    int currentLevelElectionScore = 0;

    // Layout
    Ref<Node> backgroundImage;
    Ref<Node> panelEdges;
    Ref<ScrollBar> myScrollbar;
    Ref<ScrollView> scrollRect;
    Ref<RectNode> ContentRef;
    Ref<RectNode> TransRef;
    Ref<Node> instructionTextFourPlayer;
    Ref<Label> instructionText1FourPlayer;
    Ref<Image> instructionTextImage1FourPlayer;

    // The figures last written, so that only changes are written again
    int previousKilled = 0;
    int previousKnockedOut = 0;
    int previousInnocentsKilled = 0;
    int previousAngered = 0;
    int previousDamageTaken = 0;
    float previousTimeTaken = 0;
    int previousDestruction = 0;
    int previousStoleItems = 0;
    int previousTotalDeaths = 0;

    bool wasShowingStats = false;  ///< refreshed on the last frame
    bool didSetNormalVals = false;
    bool didSetFourPlayerVals = false;
    float MinScroll = 177;
    float MaxScroll = 0;
    float ScrollSpeed = 100;

    // The normal layout, as built: local positions (OP) and sizes (OS)
    Vec2 instructionTextOP;
    Vec2 backgroundImageOS;
    Vec2 backgroundImageOP;
    Vec2 panelEdgesOS;
    Vec2 panelEdgesOP;
    /// Where a row's value or run total stood in the normal layout, before the four-player layout took it into its
    /// scrolling rows.
    struct ColumnPlace {
        Ref<Label> column;
        Ref<Node> row;
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec2 sizeDelta;
        Vec2 anchoredPosition;
        float fontSize = 0;
        bool bestFit = false;
    };
    List<ColumnPlace> normalColumns;

    // The four-player exit routine's memory between frames
    int totalLevelsGained = 0;
    bool onScrollingMenu = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onWheel(const engine::PointerEvent& event) override;
    /// On the phone a finger on the touch player's own panel at the floor's end is the continue press.
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onDisable() override;

    void ShowStats();
    void DoStatsScreenUnlocks(int agentNum);
    /// Both arguments are kept for the callers; the score depends on neither.
    void GetElectionScore(int agentNum, bool endOfLevel);
    void Continue();
    void NextStep();
    void RevertValues();
    void SetFourPlayerVals();
    void SetNormalVals();
    /// Waits until every levelled-up player has chosen traits, then goes on to the next floor.
    Routine ExitFourPlayer();
    void OnScroll(const engine::PointerEvent& event);
    void DoScroll(float scrollDelta);

    /// Finds the rows and the layout's parts below the panel, and records the normal layout.
    void TakeParts();

private:
    SubmitPress submitPress_;  ///< a finger on the panel holds the phone's submit button
};

/// A panel of its own at the floor's end, or the narrower copy beside the character sheet.
enum class StatsLayout { Panel, BesideSheet };

/// Builds a statistics panel's rows, prompt, frame and the four-player scroll view onto a node that holds the screen.
void buildStatsScreen(Ref<Node> panel, StatsLayout layout = StatsLayout::Panel);

/// The name of the copy's template.
inline constexpr const char* kSheetStatsTemplate = "CharacterSheetStats";

}  // namespace gorvanth
