// Taking a mission on, paying it out, and handing it back or dropping it once it failed.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/quests/choose_quest_button.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/quests/quest_text.h"
#include "hud/widgets/clock.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "level/level_feelings.h"
#include "level/load_level.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "progression/skill_points.h"
#include "quests/quest.h"
#include "quests/quest_rules.h"
#include "quests/quests.h"

namespace gorvanth {
namespace {

using quest_rules::severalPlayers;

// Turns an offered mission into an accepted one and later settles it. AddQuest checks inventory
// room, marks the mission accepted, hands over its starting items and returns the sheet slot it
// took. QuestUpdateBig is the deferred end: a frame later it sends a completed mission to
// CompleteQuest, and a failed one that has a reason to RemoveQuest. CompleteQuest pays the
// rewards, starts the delayed skill points and finishes through RemoveQuest too, so membership in
// mainQuestList tells whether a mission is still open. RemoveQuest chooses between dropping and
// handing back by questStatus, which must be written before the call.
constexpr int kTimeBonus = 60;
constexpr float kSkillPointsDelay = 0.1F;
constexpr float kRewardMenuDelay = 0.4F;
// Difficulty passed on to AddPoints for a mission without a chosen chunk, where there is no
// difficultyLevel to read.
constexpr int kNoChunkDifficulty = 2;
// Vertical distance between neighbouring buttons on the sheet. removeButton closes a gap by
// exactly this much, so it has to match the spacing the buttons were laid out with.
constexpr float kButtonStep = 32;

// An absent item counts as needing no slot, and neither does a stackable one the agent already
// holds, since it can join that stack.
bool needsSlot(const Ref<Agent>& agent, const Shared<InvItem>& item) {
    return item && !(item->stackable && agent->inventory->HasItem(item->invItemName));
}

/// The main interfaces of the players at this machine: player 1's, then the others of local co-op.
List<Ref<MainGUI>> localGuis() {
    List<Ref<MainGUI>> guis;
    // Four-player mode is tested first and so wins over the co-op flag. Interfaces that don't
    // exist are left out, so a position in the result isn't a player number minus one.
    const int count = gc->fourPlayerMode ? 4 : (gc->coopMode ? 2 : 1);
    for (int number = 1; number <= count; ++number) {
        if (const Ref<MainGUI> gui = gc->mainGUIOf(number)) {
            guis.add(gui);
        }
    }
    return guis;
}

void closeLocalSheets() {
    for (const Ref<MainGUI> gui : localGuis()) {
        gui->HideQuestSheet();
    }
}

/// Takes the mission's button off one sheet and moves the buttons below it up into the gap.
void removeButton(const Ref<MainGUI>& gui, const Shared<Quest>& quest, List<Ref<ChooseQuestButton>>* agentList) {
    if (!gui || !gui->questSheetScript) {
        return;
    }
    // A reference, not a copy: the removal below has to edit the sheet's own list.
    List<Ref<ChooseQuestButton>>& buttons = gui->questSheetScript->chooseQuestButtonList;
    const int index =
        buttons.findIndex([&](Ref<ChooseQuestButton> button) { return button && button->quest == quest; });
    // A sheet that never showed this mission is an ordinary case and stays untouched.
    if (index < 0) {
        return;
    }
    const Ref<ChooseQuestButton> button = buttons[index];
    buttons.removeAt(index);
    // The agent's list may be the very list just edited. Comparing addresses avoids a second
    // removal there, while a different list still loses its entry for this button.
    if (agentList != nullptr && agentList != &buttons) {
        agentList->remove(button);
    }
    // After the removal, index holds the button that used to be next. With four buttons and index
    // 1, the former third and fourth sit at 1 and 2 and each moves up by 32; the one at 0 stays.
    for (int i = index; i < buttons.size(); ++i) {
        const Ref<Node> node = buttons[i]->node();
        node->setLocalPosition(node->localPosition() + Vec3{0, kButtonStep, 0});
    }
    // Destroyed last, once the lists edited here no longer refer to it.
    destroy(button->node());
}

// Ends the person's time as a follower after a Rescue or Escort: party, job, employer and goal are
// cleared, its health is set up anew and its feelings towards the players are rebuilt. It undoes
// what AddQuest set for an escort.
void releaseRescued(const Ref<Agent>& agent, const Ref<Agent>& person) {
    person->relationships->LeaveParty(agent);
    person->jobCode = jobType::None;
    person->jobBigCode = jobType::None;
    person->job.clear();
    person->jobBig.clear();
    person->SetFollowing({});
    person->SetEmployer({});
    person->SetTraversable("");
    person->prisonEscape = 0;
    person->SetDefaultGoal("Idle");
    // The spot where the mission ended becomes the person's new starting place, with the angle cut
    // to a whole number.
    person->setStartingPosition(person->tr->position().xy());
    person->startingAngle = static_cast<int>(person->tr->rotation());
    person->settingNewHealth = true;
    // The HalfHealth challenge keeps its halving even after the rescue; the other two reductions
    // below are lifted regardless.
    if (!gc->challenges->contains("HalfHealth")) {
        person->halfEndurance = false;
    }
    person->halfEndurancePlus = false;
    person->halfEndurancePlus2 = false;
    person->halfEndurancePlus3 = false;
    person->SetEndurance(person->enduranceStatMod);
    person->start(person->SetHealthDelay(person->healthMax), "SetHealthDelay");
    person->oma->setRescuingForQuest(false);
    // Both directions are first put to Neutral so that SetupRelationshipOriginal starts from a
    // clean relation. If that yields Aligned or Loyal it stands; anything else is raised to Loyal.
    // Only the person's side is raised, the player's side stays as set here.
    for (const Ref<Agent> player : gc->playerAgentList) {
        person->relationships->SetRel(player, "Neutral");
        person->relationships->SetupRelationshipOriginal(player);
        player->relationships->SetRel(person, "Neutral");
        const std::string rel = person->relationships->GetRel(player);
        if (rel != "Aligned" && rel != "Loyal") {
            person->relationships->SetRel(player, "Loyal");
        }
    }
}

}  // namespace

// Returns the sheet slot, or -1. A -1 from the room check leaves the mission untouched, while a -1
// from the end of the method comes after it has been accepted and merely found no slot on a sheet.
int Quests::AddQuest(Ref<Agent> myAgent, Shared<Quest> myQuest) {
    InvDatabase& inventory = *myAgent->inventory;
    int freeRoom = 0;
    for (const Shared<InvItem> record : inventory.InvItemList) {
        if (!record || record->invItemName.empty()) {
            freeRoom += 1;
        }
    }
    // Checked before anything changes, so a refusal leaves nothing to roll back. For example, with
    // no free slot, a stackable item already held plus a second, unheld item gives needed = 1 > 0
    // and the mission is refused; without the second item needed is 0 and it goes through.
    const int needed =
        (needsSlot(myAgent, myQuest->startingItem1) ? 1 : 0) + (needsSlot(myAgent, myQuest->startingItem2) ? 1 : 0);
    if (needed > freeRoom) {
        inventory.PlayerFullResponse(myAgent);
        return -1;
    }
    myAgent->myQuests.add(myQuest);
    myQuest->questStatusCode = questStatusType::Accepted;
    myQuest->wasAccepted = true;
    myQuest->questStatus = "Accepted";
    gc->audioHandler->Play(myAgent, "QuestAccept");
    myQuest->player = myAgent;
    if (myAgent->mainGUI) {
        myAgent->mainGUI->HideQuestSheet();
    }
    // Missions with a giver become the teleport goal of every player, not just of the one who
    // accepted.
    if (myQuest->hasQuestGiver) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            player->SetTeleportQuest(myQuest);
        }
    }
    // Fresh items are created from name and count, so the mission's own starting items aren't the
    // objects that end up in the inventory.
    for (const Shared<InvItem>& start : {myQuest->startingItem1, myQuest->startingItem2}) {
        if (start) {
            inventory.AddItem(InvItem::Create(start->invItemName, start->invItemCount));
        }
    }
    const Ref<Agent> target = quest_rules::agentOf(myQuest->questTarget1);
    const std::string& kind = myQuest->questType;
    if (kind == "Escort" || kind == "Rescue" || kind == "FreeSlave") {
        for (const Ref<Agent> player : gc->playerAgentList) {
            // Aligned is kept as it is; setting Loyal would overwrite it. Everyone else becomes
            // Loyal in both directions.
            if (target->relationships->GetRel(player) == "Aligned") {
                continue;
            }
            target->relationships->SetRel(player, "Loyal");
            player->relationships->SetRel(target, "Loyal");
            if (kind != "FreeSlave") {
                continue;
            }
            // Freeing one slave wins over the others that start in the same chunk too. The target
            // is skipped because it was handled just above.
            for (const Ref<Agent> slave : gc->agentList) {
                if (slave != target && slave->agentName() == "Slave" &&
                    slave->startingChunk() == target->startingChunk()) {
                    slave->relationships->SetRel(player, "Loyal");
                    player->relationships->SetRel(slave, "Loyal");
                }
            }
        }
    }
    // The escorted agent joins the accepting player's party and follows. The job is held twice, as
    // a code and as text, and both must be changed together.
    if (kind == "Escort") {
        const Ref<Agent> leader = myQuest->player;
        target->relationships->JoinParty(leader);
        target->jobCode = jobType::Follow;
        target->job = "Follow";
        target->SetEmployer(leader);
        target->SetTraversable("");
        target->SetFollowing(leader);
        target->prisonEscape = 0;
    }
    if (!questSheet) {
        return -1;
    }
    for (int slot = 0; slot < QuestSheet::numQuestSlots; ++slot) {
        const Ref<QuestSlot> entry = questSheet->questSlot[slot];
        // The first slot without a mission is taken, so a slot given up earlier is used again.
        if (entry && !entry->myQuest) {
            entry->myQuest = myQuest;
            return slot;
        }
    }
    return -1;
}

// Runs as a chain of separate guarded steps; a return inside one ends that step alone and the next
// still runs. The agent is captured by reference, so a step that replaces it changes who the later
// steps deal with.
void Quests::CompleteQuest(Ref<Agent> myAgent, Shared<Quest> myQuest) {
    Quest& quest = *myQuest;
    logInfo("Complete Quest: {} - {} - {}", quest.questType, quest.questGiver ? quest.questGiver->debugName() : "",
            myAgent ? myAgent->debugName() : "");
    Ref<Agent> agent = myAgent;
    guarded("Complete Quest Error 1", this, [&] {
        // Without an agent, the mission's player is used if still among the players, so the ender
        // has someone to befriend.
        if (!agent) {
            agent = gc->playerAgentList.find([&](Ref<Agent> player) { return player == quest.player; });
        }
        if (agent && quest.questEnder) {
            const std::string rel = quest.questEnder->relationships->GetRel(agent);
            // Friendly is given only where it improves matters: an Aligned or Loyal ender would
            // otherwise be set back.
            if (rel != "Aligned" && rel != "Loyal") {
                quest.questEnder->relationships->SetRel(agent, "Friendly");
            }
            quest.questEnder->agentInteractions->BecomeFriendlyWithAlliesAllInChunk(quest.questEnder, agent);
        }
    });
    const bool room = AgentHasSpaceForReward(agent, myQuest);
    if (!agent) {
        agent = quest.player;
    }
    guarded("Complete Quest Error 2", this, [&] {
        if (!oneOf(quest.questType,
                   {"Retrieve", "Deliver", "KillAndRetrieve", "RetrieveDontKill", "DestroyAndRetrieve"})) {
            return;
        }
        // One unit is taken per target name, from the first slot that matches. An empty name
        // matches nothing, which keeps missions with a single target from losing a second item.
        for (const std::string* name : {&quest.questTargetName1, &quest.questTargetName2}) {
            const List<Shared<InvItem>>& slots = agent->inventory->InvItemList;
            for (int slot = 0; slot < slots.size(); ++slot) {
                if (!name->empty() && slots[slot] && slots[slot]->invItemName == *name) {
                    // Held before the subtraction, because taking the last unit may empty the slot
                    // while the item is still needed for the call after it.
                    const Shared<InvItem> taken = slots[slot];
                    agent->inventory->SubtractFromItemCount(slot, 1, false);
                    agent->objectMult->DestroyInvItemByName(taken);
                    break;
                }
            }
        }
    });
    guarded("Complete Quest Error 3", this, [&] {
        if (quest.questType != "FindBombs") {
            return;
        }
        for (const Ref<Agent> player : gc->playerAgentList) {
            // Bombs may be spread over several players, so each inventory is searched until no
            // bomb is found. DestroyItem must really remove the item, or this loop wouldn't end.
            while (const Shared<InvItem> bomb = player->inventory->FindItem(quest.questTargetName1)) {
                player->inventory->DestroyItem(bomb);
                player->objectMult->DestroyInvItemByName(bomb);
            }
        }
        gc->clock->StopClock();
        gc->audioHandler->Stop(gc->playerAgent, "ExplodeGiant");
        gc->levelFeelingsScript->EndLevelFeeling();
    });
    guarded("Complete Quest Error 4", this, [&] {
        if (quest.questType == "Rescue" || quest.questType == "Escort") {
            releaseRescued(agent, quest_rules::agentOf(quest.questTarget1));
        }
    });
    guarded("Complete Quest Error 5", this, [&] {
        // With several players, a dead or ghost earner is replaced by a random living one, who
        // then collects the reward. If nobody lives, the agent stays.
        if (!severalPlayers() || (!agent->dead() && !agent->ghost)) {
            return;
        }
        List<Ref<Agent>> living;
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (!player->dead() && !player->ghost) {
                living.add(player);
            }
        }
        if (!living.empty()) {
            agent = living[rng::range(0, living.size())];
        }
    });
    guarded("Complete Quest Error 6", this, [&] {
        if (!quest.reward1) {
            return;
        }
        // This reward is a choice from a menu rather than an item, so the step ends here and
        // neither reward is added to the inventory.
        if (quest.reward1->invItemName == "TwitchMystery") {
            const bool streaming =
                gc->twitchMode || (gc->sessionDataBig->twitchOn && gc->sessionDataBig->twitchRewards);
            if (streaming && !gc->multiplayerMode) {
                start(GetTwitchReward(agent, myQuest), "GetTwitchReward");
            }
            return;
        }
        // Pickup sounds are muted only around the hand-over and must be switched on again
        // afterwards.
        agent->inventory->DontPlayPickupSounds(true);
        for (const Shared<InvItem>& reward : {quest.reward1, quest.reward2}) {
            if (!reward) {
                continue;
            }
            // Without room the rewards are dropped into the world as new items instead of being
            // added.
            if (room) {
                agent->inventory->AddItem(reward->invItemName, reward->invItemCount);
            } else {
                agent->inventory->DropNewItem(InvItem::Create(reward->invItemName, reward->invItemCount));
            }
        }
        agent->inventory->DontPlayPickupSounds(false);
    });
    guarded("Complete Quest Error 7", this, [&] {
        if (quest.hasQuestGiver) {
            agent->missionElectionBonus = true;
            // The server tells a remote player of the bonus; its own local player already has the
            // flag from the line above.
            if (gc->serverPlayer && gc->multiplayerMode && !agent->localPlayer) {
                agent->objectMult->RpcGiveMissionElectionBonus();
            }
        }
        // The earner gets full points, the other players in play the reduced amount.
        start(SkillPointsLate(agent, myQuest, true));
        if (severalPlayers()) {
            // A room server's own player hides out of play and earns nothing from the mission.
            for (const Ref<Agent> player : RoomServer::PlayersInPlay()) {
                if (player != agent) {
                    start(SkillPointsLate(player, myQuest, false));
                }
            }
        }
    });
    if (gc->mainGUI && gc->mainGUI->questNotification) {
        const Ref<QuestNotification> banner = gc->mainGUI->questNotification;
        banner->start(banner->MissionComplete(quest.reward1, quest.reward2, agent, myQuest), "MissionComplete");
    }
    guarded("Complete Quest Error 8", this, [&] {
        if (gc->challenges->contains("TimeLimitQuestsGiveMoreTime")) {
            gc->clock->AddMoreTime(kTimeBonus, true, agent);
        }
        // Must be set before RemoveQuest, which drops a mission only when it reads Done or Failed;
        // otherwise this one would be reset to NotAccepted and stay in the list.
        quest.questStatusCode = questStatusType::Done;
        quest.questStatus = "Done";
        RemoveQuest(agent, myQuest);
        if (quest.hasQuestGiver) {
            if (quest.questGiver) {
                quest.questGiver->questGiverQuest = {};
                quest.questGiver->hasQuestGiverQuest = false;
            }
            if (quest.questEnder) {
                quest.questEnder->questEnderQuest = {};
                quest.questEnder->hasQuestEnderQuest = false;
            }
        }
        if (!gc->multiplayerMode && gc->mainGUI) {
            gc->mainGUI->HideQuestSheet();
        }
    });
}

Routine Quests::SkillPointsLate(Ref<Agent> myAgent, Shared<Quest> myQuest, bool fullPoints) {
    co_await seconds(kSkillPointsDelay);
    // The level may have begun to change, or the agent may be gone, during the delay.
    if (gc->levelTransitioning || !myAgent) {
        co_return;
    }
    const Quest& quest = *myQuest;
    SkillPoints& points = *myAgent->skillPoints;
    // Bomb missions without a chunk pay one fixed award and none of the bonuses below.
    if (quest.questType == "FindBombs" && !quest.chosenChunk) {
        points.AddPoints("CompleteMissionFindBombs", 1);
        co_return;
    }
    const int difficulty = quest.chosenChunk ? quest.chosenChunk->difficultyLevel : kNoChunkDifficulty;
    if (fullPoints) {
        points.AddPoints("CompleteMission", difficulty);
        // One true entry is enough to lose the bonus, and the same holds for kills below.
        if (!quest.angeredOnQuest.contains(true)) {
            points.AddPoints("NotAlertedBonus");
        }
        if (!quest.killedOnQuest.contains(true)) {
            points.AddPoints("NoKillBonus");
        }
    } else if (myAgent->health != 0) {
        points.AddPoints("CompleteMissionReduced", difficulty);
    }
}

Routine Quests::GetTwitchReward(Ref<Agent> myAgent, Shared<Quest> myQuest) {
    co_await seconds(kRewardMenuDelay);
    if (gc->questNotification && gc->questNotification->gameIsOver) {
        co_return;
    }
    // Remembered before the menu opens, as the menu call itself isn't given the mission.
    twitchQuest = myQuest;
    gc->mainGUI->ShowScrollingMenu("Rewards", {}, myAgent);
}

void Quests::RemoveQuest(Ref<Agent> myAgent, Shared<Quest> myQuest) {
    Quest& quest = *myQuest;
    // A finished mission leaves the list for good. One in another state is handed back: it loses
    // its player and buttons but stays in mainQuestList as NotAccepted.
    if (quest.questStatus == "Failed" || quest.questStatus == "Done") {
        if (myAgent) {
            myAgent->myQuests.remove(myQuest);
        }
        mainQuestList.remove(myQuest);
    } else {
        quest.questStatusCode = questStatusType::NotAccepted;
        quest.chooseQuestButton = {};
        quest.chooseQuestButton2 = {};
        quest.questStatus = "NotAccepted";
        if (myAgent) {
            myAgent->myQuests.remove(myQuest);
        }
        quest.player = {};
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        player->ResetTeleportQuest();
    }
    const List<Ref<MainGUI>> guis = localGuis();
    // The sheets forget their current mission only when the agent has none left.
    if (!myAgent || myAgent->myQuests.empty()) {
        for (const Ref<MainGUI> gui : guis) {
            if (gui->questSheetScript) {
                gui->questSheetScript->myQuest = {};
            }
        }
    }
    // Passed along with the first interface only, so the agent's own list is cleaned even if its
    // interface isn't among the local ones.
    List<Ref<ChooseQuestButton>>* agentButtons = nullptr;
    if (myAgent && myAgent->mainGUI && myAgent->mainGUI->questSheetScript) {
        agentButtons = &myAgent->mainGUI->questSheetScript->chooseQuestButtonList;
    }
    for (int i = 0; i < guis.size(); ++i) {
        removeButton(guis[i], myQuest, i == 0 ? agentButtons : nullptr);
    }
    // Missions from a giver are optional, so the floor counts as complete once only those remain.
    // An empty list counts as well.
    const bool onlyGiversLeft = !mainQuestList.any([](const Shared<Quest>& left) { return !left->hasQuestGiver; });
    if (onlyGiversLeft) {
        floorComplete = true;
        if (gc->multiplayerMode && gc->playerAgent) {
            gc->playerAgent->objectMult->RpcFloorComplete();
        }
    }
    if (!gc->multiplayerMode && quest.wasAccepted) {
        closeLocalSheets();
    }
}

Routine Quests::QuestUpdateBig(Shared<Quest> myQuest, std::string questStatus) {
    co_await nextFrame();
    const bool gameOver = gc->questNotification && gc->questNotification->gameIsOver;
    // Everything is checked again after the frame. If two routines wait for one mission, the first
    // to finish it takes it off the list and the second stops here.
    if (gameOver || !mainQuestList.contains(myQuest) || gc->loadLevel->restartingGame || gc->levelType == "HomeBase") {
        co_return;
    }
    if (questStatus == "Completed") {
        CompleteQuest(myQuest->player, myQuest);
        co_return;
    }
    if (questStatus != "Failed" || myQuest->failureReason.empty()) {
        co_return;
    }
    // A mission that was never accepted goes away quietly. On a level with the mayor, failing an
    // accepted one starts the ending instead of the banner.
    if (myQuest->wasAccepted) {
        if (gc->loadLevel->LevelContainsMayor()) {
            gc->ending->setEnabled(true);
            gc->ending->StartCinematics2(gc->playerAgent);
        } else if (gc->questNotification) {
            start(gc->questNotification->MissionFailed(myQuest->failureReason, myQuest), "MissionFailed");
        }
    }
    RemoveQuest(myQuest->player, myQuest);
    if (QuestText::instance) {
        QuestText::instance->Init();
    }
}

}  // namespace gorvanth
