/*
 * Gives each QuestNotification method here a NOT_BUILT body in place of working code. The routines
 * pass the macro an empty value to return, while AnimationCompleted, which returns nothing, passes
 * no argument.
 */
#include "hud/quests/quest_notification.h"
#include "progression/unlock.h"

namespace gorvanth {

// A method that returns something needs the braces; a void one must leave the brackets empty.
Routine QuestNotification::LevelStart() NOT_BUILT({})

    Routine QuestNotification::MissionComplete(Shared<InvItem> reward1, Shared<InvItem> reward2,
                                               Ref<Agent> completedAgent, Shared<Quest> myQuest) NOT_BUILT({})

        Routine QuestNotification::MissionFailed(std::string failureReason, Shared<Quest> myQuest) NOT_BUILT({})

            Routine QuestNotification::FloorComplete() NOT_BUILT({})

                Routine QuestNotification::Unlock(std::string unlockType, std::string unlockName, Ref<Agent> myAgent)
                    NOT_BUILT({})

                        void QuestNotification::AnimationCompleted() NOT_BUILT()

}  // namespace gorvanth
