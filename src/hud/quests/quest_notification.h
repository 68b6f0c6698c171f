#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The banners that announce a level, a mission's outcome, an unlock and the end of the run, one at a time.
class QuestNotification : public Component {
public:
    static constexpr int kContinuesUnknown = -99;

    Ref<CanvasGroup> canvasGroup;
    bool messageOnScreen = false;
    bool showingSoon = false;
    bool canStopAnim = false;
    bool showedLevelStart = false;
    bool showedFloorComplete = false;
    bool showingLevelFeeling = false;
    bool showingWinMessage = false;
    bool showingBigQuestCompleteMessage = false;
    bool showedBigQuestCompleteMessage = false;
    int addTimeForNotifications = 0;  // characters, challenges and floors unlocked while a level was loaded

    // The end of the run
    bool gameIsOver = false;
    bool deathSequenceBegan = false;
    bool deathAnimationComplete = false;
    int continues = 0;
    int setContinues = kContinuesUnknown;

    Routine LevelStart();
    Routine MissionComplete(Shared<InvItem> reward1, Shared<InvItem> reward2, Ref<Agent> completedAgent,
                            Shared<Quest> myQuest);
    Routine MissionFailed(std::string failureReason, Shared<Quest> myQuest);
    Routine FloorComplete();
    Routine Unlock(std::string unlockType, std::string unlockName, Ref<Agent> myAgent);
    Routine Dead();
    void AnimationCompleted();
};

}  // namespace gorvanth
