// Missions while a floor is played online: the giver's mission accepted and handed in by a client, the banners, the
// mayor's podium, run-objective targets marked on the clients whose player has that objective, markers put back or
// removed, and a target marker that moves onto the mission's item once its holder is gone.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

// Index into the sheet's questSlot, so the sheet must have at least four slots.
constexpr int kGiverSlot = 3;
// Sent in place of a mission number when a banner has no mission. The receiver's range check turns
// it back into an empty mission.
constexpr int kNoMission = -1;
// The mayor mission's triggerPoint becomes 2 when the podium is created and 3 when it is
// destroyed.
constexpr int kPodiumStage = 2;
constexpr int kEndingBegun = 3;

/// The mission that an agent offers: the last of the floor's missions with a giver.
Shared<Quest> giverMission() {
    // The walk starts at the end, so with givers on missions 1 and 4 it returns 4. An empty list
    // starts at -1 and skips the loop.
    const List<Shared<Quest>>& missions = gc->quests->unchangingQuestList;
    for (int index = missions.size() - 1; index >= 0; --index) {
        if (missions[index]->questGiver) {
            return missions[index];
        }
    }
    // Empty means that no mission is on offer. Callers must test for it before they read the
    // mission.
    return {};
}

/// The player's own mission sheet shows it. A remote player has none on this peer, and its number here runs past the
/// local players' (its colour and more), so it is not a key to the local sheets.
void showInGiverSlot(Ref<Agent> player, const Shared<Quest>& mission) {
    const Ref<MainGUI> gui = player->localPlayer ? player->mainGUI : Ref<MainGUI>();
    if (gui && gui->questSheetScript) {
        gui->questSheetScript->questSlot[kGiverSlot]->myQuest = mission;
    }
}

// The first podium in list order, skipping empty entries, or an empty reference when the floor has
// none.
Ref<ObjectReal> firstPodium() {
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == "Podium") {
            return object;
        }
    }
    return {};
}

// Sets flags only. The caller still has to call SpawnNewMapMarker or MinimapDisplay afterwards.
void markAs(PlayfieldObject& object, std::string kind) {
    object.isBigQuestObject = true;
    object.bigQuestType = std::move(kind);
    object.showBigQuestMarker = true;
    object.bigQuestMarkerAlwaysSeen = true;
}

// Adding is guarded against duplicates, so a second message about the same target leaves one
// entry.
void list(Ref<PlayfieldObject> object) {
    List<Ref<PlayfieldObject>>& objects = gc->quests->bigQuestObjectList;
    if (!objects.contains(object)) {
        objects.add(object);
    }
}

// Turns a network id into this peer's own object. The result is empty when the id is not found
// here, so callers test it or wait.
Ref<PlayfieldObject> lookUp(const ObjectMult& self, std::uint32_t id) {
    const Ref<Node> found = self.FindClientLocalObject(id);
    return found ? found->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

// Mission types whose marker can move onto an item. For any other type
// CheckForQuestMarkerTransition2 ends at once.
bool retrievable(const Quest& mission) {
    return oneOf(mission.questType, {"Retrieve", "KillAndRetrieve", "DestroyAndRetrieve", "FindBombs", "MayorQuest"});
}

}  // namespace

// Accepting and handing in the giver's mission

void ObjectMult::AcceptQuest() {
    if (!gc->multiplayerMode) {
        return;
    }
    // A client changes nothing yet. Its command reaches OnCmdAcceptQuest on the server, and the
    // client's own sheet is filled only when RpcAcceptQuest comes back.
    if (!gc->serverPlayer) {
        CmdAcceptQuest();
        return;
    }
    RpcAcceptQuest();
    if (const Shared<Quest> mission = giverMission()) {
        SendChatAnnouncement("AcceptedQuest", mission->questType, "", 0);
    }
}

void ObjectMult::OnCmdAcceptQuest() {
    const Shared<Quest> mission = giverMission();
    if (!mission) {
        return;
    }
    // The server registers the mission before it tells the clients. It makes no chat announcement
    // here, because the accepting client makes it on receiving the call.
    gc->quests->AddQuestLight(agent, mission);
    showInGiverSlot(agent, mission);
    RpcAcceptQuest();
}

void ObjectMult::OnRpcAcceptQuest() {
    if (gc->serverPlayer) {
        return;
    }
    const Shared<Quest> mission = giverMission();
    if (!mission) {
        return;
    }
    // Runs on every client, but only the one where this agent is a local player with a sheet
    // changes anything.
    showInGiverSlot(agent, mission);
    // Only the client that owns this component can send through it, so the acceptance is announced once.
    if (agent == gc->playerAgent) {
        SendChatAnnouncement("AcceptedQuest", mission->questType, "", 0);
    }
}

void ObjectMult::CompleteQuest() {
    // Does nothing on the server or in single player; only a client needs the detour through the
    // command.
    if (gc->multiplayerMode && !gc->serverPlayer) {
        CmdCompleteQuest();
    }
}

void ObjectMult::OnCmdCompleteQuest() {
    // The command carries no mission, so the server finds the giver's mission in its own list.
    if (const Shared<Quest> mission = giverMission()) {
        gc->quests->CompleteQuest(agent, mission);
    }
}

// Banners

void ObjectMult::PlayQuestNotification(std::string notificationType, Shared<Quest> myQuest, Ref<Agent> myPlayer,
                                       std::string extraString) {
    if (gc->serverPlayer) {
        // Mission and player travel as numbers, -1 and 0 standing for none, and each client turns
        // them back into its own objects.
        RpcPlayQuestNotification(notificationType, myQuest ? myQuest->questSlotNum : kNoMission,
                                 myPlayer ? myPlayer->objectMult->netId() : 0, extraString);
    }
}

void ObjectMult::OnRpcPlayQuestNotification(std::string notificationType, int myQuestNum, std::uint32_t myPlayerID,
                                            std::string extraString) {
    if (gc->serverPlayer) {
        return;
    }
    // The sent questSlotNum is used as an index here, so it must match the mission's place in this
    // list on every peer. With five missions, 4 picks the last, while 5 and -1 both give none.
    const List<Shared<Quest>>& missions = gc->quests->unchangingQuestList;
    // A number outside the list counts as none.
    const Shared<Quest> mission =
        myQuestNum >= 0 && myQuestNum < missions.size() ? missions[myQuestNum] : Shared<Quest>();
    const Ref<PlayfieldObject> found = myPlayerID != 0 ? lookUp(*this, myPlayerID) : Ref<PlayfieldObject>();
    // An id that belongs to something other than an agent also ends up as no player.
    const Ref<Agent> player = found.as<Agent>();
    const Ref<QuestNotification> notification = gc->questNotification;
    if (notificationType == "MissionComplete") {
        // The banner still plays without a mission, with both rewards empty.
        start(notification->MissionComplete(mission ? mission->reward1 : Shared<InvItem>(),
                                            mission ? mission->reward2 : Shared<InvItem>(), player, mission),
              "MissionComplete");
        gc->mainGUI->HideQuestSheet();
    } else if (notificationType == "MissionFailed") {
        start(notification->MissionFailed(extraString, mission), "MissionFailed");
        gc->mainGUI->HideQuestSheet();
    } else if (notificationType == "FloorComplete") {
        // The mission sheet is left as it is here, unlike in the two cases above.
        start(notification->FloorComplete(), "FloorComplete");
    }
}

// The mayor's podium

void ObjectMult::OnRpcUpdateQuest(std::string newState) {
    if (gc->serverPlayer || (newState != "CreatePodium" && newState != "DestroyPodium")) {
        return;
    }
    const bool create = newState == "CreatePodium";
    // The podium may be missing. The mission's stage below changes all the same, and only the
    // marker work is skipped.
    const Ref<ObjectReal> podium = firstPodium();
    for (const Shared<Quest>& mission : gc->quests->mainQuestList) {
        if (mission->questType != "MayorQuest") {
            continue;
        }
        mission->triggerPoint = create ? kPodiumStage : kEndingBegun;
        if (create && podium) {
            gc->quests->CreateQuestMarker(podium, mission, "QuestTarget");
        } else if (!create && podium && podium->questObjectMarker) {
            // Destroys the marker's node; the podium itself stays.
            destroy(podium->questObjectMarker->node());
        }
    }
}

// Run-objective targets

void ObjectMult::OnRpcCreateBigQuestMarker(std::uint32_t myPlayerID, std::string questMarkerType, bool extraVar) {
    const Ref<Agent> first = gc->playerAgent;
    // Each client compares the marker's type with its own player's objective, so a player with
    // Courier ignores an Assassin target.
    if (gc->serverPlayer || myPlayerID == 0 || !first || first->bigQuest != questMarkerType) {
        return;
    }
    if (questMarkerType == "Guard") {
        // Guard alone waits for its target to appear on this client. The other types are dropped
        // below if the target is not found now.
        start(RpcCreateBigQuestMarker2(myPlayerID, questMarkerType, extraVar), "RpcCreateBigQuestMarker2");
        return;
    }
    const Ref<PlayfieldObject> target = lookUp(*this, myPlayerID);
    if (!target) {
        return;
    }
    const Ref<Agent> targetAgent = target.as<Agent>();
    if (questMarkerType == "Assassin" && targetAgent) {
        targetAgent->oma->setAssassinTargetExtra(true);
        list(target);
        markAs(*target, "Assassin");
        target->SpawnNewMapMarker();
        ++targetAgent->bigQuestObjectCountTotalTemp;
    } else if (questMarkerType == "MechPilot" && targetAgent) {
        markAs(*target, "MechPilot");
        target->bigQuestMarkerMustBeDiscovered = true;
        target->SpawnNewMapMarker();
    } else if (questMarkerType == "Firefighter" && targetAgent) {
        markAs(*target, "Firefighter");
        target->MinimapDisplay();
        // Only ever raises the value: 0 or 1 becomes 2, and 3 stays 3.
        if (first->needArsonist <= 1) {
            first->needArsonist = 2;
        }
    } else if (questMarkerType == "Courier") {
        // A courier's target is either an agent or an ATM, each with its own flag to set. Any
        // other object is left unmarked.
        if (targetAgent) {
            list(target);
            markAs(*target, "Courier");
            targetAgent->oma->setHasCourierPackage(true);
            target->SpawnNewMapMarker();
        } else if (const Ref<ATMMachine> machine = target.as<ATMMachine>()) {
            list(target);
            markAs(*target, "Courier");
            machine->setReadyForDelivery(true);
            target->SpawnNewMapMarker();
        }
    }
}

Routine ObjectMult::RpcCreateBigQuestMarker2(std::uint32_t myPlayerID, std::string questMarkerType, bool extraVar) {
    Ref<Agent> target = lookUp(*this, myPlayerID).as<Agent>();
    // The id is looked up afresh each frame until it yields an agent, so the message may arrive
    // before the agent exists here.
    while (!target) {
        co_await nextFrame();
        target = lookUp(*this, myPlayerID).as<Agent>();
    }
    const Ref<Agent> first = gc->playerAgent;
    first->objectMult->NetworkbigQuestTarget1("x");
    target->guardTargetKill = true;
    // Without extraVar the new target replaces the old ones. If another agent was the guard
    // target, its two flags are cleared and the new marker need not be discovered; if there was
    // none, the requirement stays true.
    if (!extraVar) {
        target->bigQuestMarkerMustBeDiscovered = true;
        for (const Ref<Agent> other : gc->agentList) {
            if (other && other != target && other->oma->guardTarget()) {
                other->guardTargetKill = false;
                other->oma->setGuardTarget(false);
                target->bigQuestMarkerMustBeDiscovered = false;
            }
        }
    }
    list(target);
    markAs(*target, "Guard");
    target->SpawnNewMapMarker();
    ++target->bigQuestObjectCountTotalTemp;
}

// Markers that every peer keeps for itself

void ObjectMult::OnRpcRecreateQuestMarker(std::uint32_t objectID) {
    if (gc->serverPlayer || objectID == 0) {
        return;
    }
    const Ref<PlayfieldObject> object = lookUp(*this, objectID);
    if (!object) {
        return;
    }
    if (object->nonQuestObjectMarker) {
        destroy(object->nonQuestObjectMarker->node());
    }
    const std::uint32_t id = object->objectMultPlayfield->netId();
    // Entries are matched by the saved object id, and every entry for this object goes, not just
    // the marker destroyed above.
    gc->questMarkerList.removeIf(
        [&](const Ref<QuestMarker>& marker) { return marker && marker->myObjectIDSaved == id; });
    // Cleared before MinimapDisplay runs, so that call sees an object that is no longer a
    // run-objective target.
    object->isBigQuestObject = false;
    object->MinimapDisplay();
}

void ObjectMult::OnRpcDestroyQuestMarker(std::uint32_t questMarkerObjectID) {
    if (gc->serverPlayer) {
        return;
    }
    // Matching on the id saved in the marker works even if the object itself cannot be found on
    // this client. The loop does not stop at the first match.
    for (const Ref<QuestMarker> marker : gc->questMarkerList) {
        if (marker && marker->myObjectIDSaved == questMarkerObjectID) {
            destroy(marker->node());
        }
    }
}

void ObjectMult::CheckForQuestMarkerTransition(Shared<Quest> quest) {
    start(CheckForQuestMarkerTransition2(quest), "CheckForQuestMarkerTransition2");
}

Routine ObjectMult::CheckForQuestMarkerTransition2(Shared<Quest> quest) {
    if (!quest || !retrievable(*quest)) {
        co_return;
    }
    // Looks through the floor's items once a frame until one bears the target's name, since the
    // item may appear only later. The first match gets the marker and ends the routine.
    while (true) {
        for (const Ref<Item> item : gc->itemList) {
            if (item && item->invItem && item->invItem->invItemName == quest->questTargetName1) {
                gc->quests->CreateQuestMarker(item, quest, "QuestTarget");
                co_await nextFrame();
                co_return;
            }
        }
        co_await nextFrame();
    }
}

// How many clients show their mission sheet

void ObjectMult::OnCmdOpenQuestSheet() {
    ++gc->mainGUI->questSheetScript->clientsShowingQuestSheet;
}

void ObjectMult::OnCmdCloseQuestSheet() {
    int& showing = gc->mainGUI->questSheetScript->clientsShowingQuestSheet;
    // The count stops at zero: one open followed by two closes gives 1, 0, 0.
    if (showing > 0) {
        --showing;
    }
}

}  // namespace gorvanth
