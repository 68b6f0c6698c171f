// The small services that the touch screen needs in place of keys and desktop menus: the joystick tutorial that some
// people give, the camera and character sheet of a player who is out of a multiplayer level, a ghost's safe return,
// the clipboard, the notice when the app goes to the background, the touch HUD's buttons, and developer helpers.
#include <numbers>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/base/base64.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/math/random.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/dialogue_box_hider.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/starting_point.h"
#include "menus/characters/character_select.h"
#include "menus/widgets/mono_trigger.h"
#include "net/fake_server_notice.h"
#include "net/object_mult.h"
#include "net/room_server.h"
#include "platform/toast_utils.h"
#include "progression/unlocks.h"
#include "save/qelv_archives_mono.h"
#include "save/record_stream.h"
#include "save/save_files.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "tutorial/tutorial.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// Seconds of real time before the same tutorial can be asked for again.
constexpr float kTutorialPause = 5;
constexpr int kControlPanelTutorial = 1001;
constexpr int kDialogueSortingOrder = 7;
/// A ring that is all wall has no free spot; after this many draws the origin itself is taken.
constexpr int kSafeDraws = 200;
constexpr float kTurn = 6.2831855F;
constexpr std::string_view kBackgroundNotice = "在多人游戏中切入后台，时间过长将导致断开连接。";

struct TutorialTalk {
    int extraVar;
    List<std::string> keys;
};

const TutorialTalk kTalks[] = {
    {1002, {"Tut_M_Joy_2_1", "Tut_M_Joy_2_2", "Tut_M_Joy_2_3", "Tut_M_Joy_2_4", "Tut_M_Joy_2_5"}},
    {1003, {"Tut_M_Joy_3_1", "Tut_M_Joy_3_2"}},
    {1004, {"Tut_M_Joy_4_1", "Tut_M_Joy_4_2", "Tut_M_Joy_4_3"}},
    {1005, {"Tut_M_Joy_5_1", "Tut_M_Joy_5_2", "Tut_M_Joy_5_3", "Tut_M_Joy_5_4"}},
};

const List<std::string> kWholeTalk = {
    "Tut_M_Joy_1_1", "Tut_M_Joy_1_2", "Tut_M_Joy_5_2", "Tut_M_Joy_5_3", "Tut_M_Joy_2_4",
    "Tut_M_Joy_5_4", "Tut_M_Joy_3_2", "Tut_M_Joy_2_1", "Tut_M_Joy_2_2", "Tut_M_Joy_2_3",
    "Tut_M_Joy_2_5", "Tut_M_Joy_4_1", "Tut_M_Joy_4_2", "Tut_M_Joy_4_3", "Tut_M_Joy_5_1",
};

const List<std::string>& talkOf(int extraVar) {
    for (const TutorialTalk& talk : kTalks) {
        if (talk.extraVar == extraVar) {
            return talk.keys;
        }
    }
    return kWholeTalk;
}

/// Out of play: dead for good, a ghost or through the exit, and neither teleporting nor fallen into a hole.
/// A room server's own player hides out of play: it is always gone, and never one to watch.
bool gone(const Agent& agent) {
    return RoomServer::IsServerPlayer(agent) ||
           (((agent.dead() && !agent.resurrect) || agent.ghost || agent.finishedLevel) && !agent.teleporting &&
            !agent.FellInHole());
}

bool playable(const Agent& agent) {
    return !agent.finishedLevel && (!agent.dead() || agent.resurrect) && !agent.ghost &&
           !RoomServer::IsServerPlayer(agent);
}

bool outOfPlay(const Agent& agent) {
    return agent.dead() || agent.ghost || agent.FellInHole();
}

/// The mobile dialogue box made the current one, forced on screen over the touch controls, while a tutorial talks.
Routine tutorialTalk(Ref<MobileControllerManager> manager, Ref<Agent> npcAgent) {
    if (gc->cinematic) {
        co_return;
    }
    Cinematics& cinematics = *gc->cinematics;
    const Ref<Agent> formerPlayer = cinematics.cinematicPlayer;
    const Ref<Node> formerFocus = cinematics.cameraFocus;
    cinematics.cinematicPlayer = gc->playerAgent;
    cinematics.cameraFocus = npcAgent->tr;
    gc->cinematic = true;

    MainGUI& gui = *gc->mainGUI;
    const Ref<DialogueBox> box = gui.dialogueBoxMobile->get<DialogueBox>();
    gc->dialogueBox = box;
    gui.dialogueBox = gui.dialogueBoxMobile;
    gui.dialogueBoxScript = box;
    const bool formerHiding = box->HidingInstruction();
    box->setHidingInstruction(false);
    gui.ShowDialogueBox();
    if (box->canvas) {
        box->canvas->overrideSorting = true;
        box->canvas->sortingOrder = kDialogueSortingOrder;
    }
    gc->worldSpaceGUI->HideObjectButtons();
    gc->worldSpaceGUI->HideObjectNameDisplay();
    DialogueBoxHider::ForceDisplay = true;
    if (manager->_ui_blocker) {
        manager->_ui_blocker->node()->setActive(true);
    }
    const Ref<Agent> formerTalker = box->talkingAgent;
    const std::string formerText = box->TextNormal();

    for (const std::string& key : talkOf(npcAgent->extraVar)) {
        (void)box->start(box->ShowText(npcAgent, gc->nameDB->GetName(key, "Dialogue")), "ShowText");
        co_await until([] { return gc->dialogueBox->finished; });
    }

    manager->_joy_tutorial_last_time = Time::realTime();
    npcAgent->StopInteraction();
    box->setHidingInstruction(formerHiding);
    if (formerTalker) {
        (void)box->start(box->ShowText(formerTalker, formerText), "ShowText");
    } else {
        gui.HideDialogueBox();
    }
    DialogueBoxHider::ForceDisplay = false;
    if (manager->_ui_blocker) {
        manager->_ui_blocker->node()->setActive(false);
    }
    cinematics.cinematicPlayer = formerPlayer;
    cinematics.cameraFocus = formerFocus;
    gc->cinematic = false;
}

}  // namespace

// The joystick tutorial

void MobileControllerManager::DisplayJoyTutorial(Ref<Agent> npcAgent) {
    if (npcAgent->extraVar == kControlPanelTutorial) {
        gc->tutorial->ControlPanel->setActive(true);
        return;
    }
    if (Time::realTime() < _joy_tutorial_last_time + kTutorialPause) {
        npcAgent->Say(gc->nameDB->GetName("TutorialMobileWait", "Interface"));
        return;
    }
    (void)start(tutorialTalk(Ref<MobileControllerManager>(this), npcAgent), "DisplayJoyTutorial");
}

// A player out of a multiplayer level

bool MobileControllerManager::checkAllAgentsHaveLeft(Ref<Agent> myAgent) {
    return !gc->playerAgentList.any([&](Ref<Agent> other) { return other && other != myAgent && !gone(*other); });
}

void MobileControllerManager::SwitchCameraMult() {
    const Ref<Agent> me = gc->playerAgent;
    if (!gc->multiplayerMode || !me || !me->finishedLevel) {
        return;
    }
    CameraScript& camera = *gc->cameraScript;
    const List<Ref<Agent>>& players = gc->playerAgentList;
    const bool allGone = checkAllAgentsHaveLeft(me);
    Ref<Agent> next;
    if (!allGone) {
        int index = players.indexOf(camera.playerAgent);
        for (int step = 0; step < players.size() && !next; ++step) {
            index = (index + 1) % players.size();
            const Ref<Agent> candidate = players[index];
            if (candidate && candidate != camera.playerAgent && playable(*candidate)) {
                next = candidate;
            }
        }
    }
    if (next) {
        camera.playerAgent = next;
        me->objectMult->SwitchCameraAtExit();
    } else if (allGone) {
        camera.playerAgent = me;
    } else {
        const Ref<Agent> first = players.find([](Ref<Agent> agent) { return agent && playable(*agent); });
        camera.playerAgent = first ? first : me;
        if (first) {
            me->objectMult->SwitchCameraAtExit();
        }
    }
    if (!gc->serverPlayer) {
        me->objectMult->CmdSwitchCameraForNetworkVisibility(camera.playerAgent->playerColor());
    }
}

void MobileControllerManager::ServerCharacterSheet() {
    if (!gc->multiplayerMode) {
        return;
    }
    MainGUI& gui = *gc->mainGUI;
    const bool someoneLeft = gc->playerAgentList.any([](Ref<Agent> agent) { return agent && !agent->finishedLevel; });
    if (!someoneLeft) {
        if (gui.openedCharacterSheet) {
            gui.HideCharacterSheet();
        }
        return;
    }
    if (outOfPlay(*gc->playerAgent)) {
        if (gui.openedCharacterSheet) {
            gui.HideCharacterSheet();
        } else {
            gui.ShowCharacterSheet();
        }
    }
}

void MobileControllerManager::ServerCloseCharacterSheet() {
    if (gc->multiplayerMode && outOfPlay(*gc->playerAgent) && gc->mainGUI->openedCharacterSheet) {
        gc->mainGUI->HideCharacterSheet();
    }
}

/// A returning ghost comes back close to the level's start.
void MobileControllerManager::TeleportStarting() {
    if (!gc->startingPoint) {
        return;
    }
    const Vec3 safe = GetSafePosition(gc->startingPoint->node()->position(), 0.5F, 2);
    gc->cameraScript->containerTr->setPosition(safe);
    gc->cameraScript->curPosition = safe.xy();
    gc->playerAgent->node()->setPosition(safe);
}

/// Draws until the spot is not in a wall. The number of draws is bounded, so a ring of walls gives the origin back.
Vec3 MobileControllerManager::GetSafePosition(Vec3 origin, float radiusMin, float radiusMax) {
    for (int draw = 0; draw < kSafeDraws; ++draw) {
        const float r = engine::rng::range(radiusMin, radiusMax);
        const float t = engine::rng::range(0.0F, kTurn);
        const Vec3 candidate = origin + Vec3(r * std::sin(t), r * std::cos(t), 0);
        if (!gc || !gc->tileInfo) {
            return candidate;
        }
        const Shared<TileData> tile = gc->tileInfo->GetTileData(candidate.xy());
        if (!tile || tile->wallMaterial == wallMaterialType::None) {
            return candidate;
        }
    }
    return origin;
}

// Clipboard

void MobileControllerManager::CopySeed() {
    std::string seed = gc->sessionDataBig->userSetSeed;
    if (seed.empty() && gc->levelType != "HomeBase" && gc->levelType != "Tutorial") {
        seed = gc->loadLevel->randomSeedLetter;
    }
    if (seed.empty()) {
        return;
    }
    engine::Input::setClipboard(seed);
    ToastUtils::showToast(fixedText("TouchSeedCopied", {seed}));
}

std::string MobileControllerManager::ClipboardString() const {
    return engine::Input::clipboard();
}

void MobileControllerManager::setClipboardString(std::string value) {
    engine::Input::setClipboard(std::move(value));
    ToastUtils::showToast(fixedText("TouchCopied"));
}

/// The window losing the player's attention stands for the app going to the background.
void MobileControllerManager::OnApplicationPause(bool paused) {
    if (!paused || !gc || !gc->multiplayerMode) {
        return;
    }
    ToastUtils::showToast(fixedText("TouchBackgroundNotice"));
    logInfo(fmt::format("提示: {}", kBackgroundNotice));
}

// Buttons of the touch HUD

void MobileControllerManager::onClickButtonCycleWeapon() {
    gc->playerAgent->inventory->CycleWeapon("Down");
}

void MobileControllerManager::onClickButtonHealthItem() {
    gc->playerAgent->inventory->ChooseHealthItem();
}

void MobileControllerManager::QuitGame() {
    engine::requestQuit();
}

void MobileControllerManager::SetSystemSelectedNull() {
    SystemSetSelectedNull();
}

void MobileControllerManager::RestorePlayData() {
    QelvArchivesMono::Instance()->RestorePlayData();
}

/// On arrival in the home base: the copy of the run made at its last save comes back, and a quick start pressed in
/// the menu goes straight on to the character choice for the first floor.
void MobileControllerManager::TryQuickStartGame() {
    RestorePlayData();
    if (!PressedQuickStart) {
        return;
    }
    logInfo("Pressed \"Quick Start\" before enter HomeBase!");
    PressedQuickStart = false;
    gc->mainGUI->ShowCharacterSelect();
    gc->sessionDataBig->elevatorLevel = 1;
    if (!gc->multiplayerMode) {
        return;
    }
    ObjectMult& mult = *gc->playerAgent->objectMult;
    if (!gc->serverPlayer) {
        mult.CmdForceShowCharacterSelect("");
    } else {
        mult.SendChatAnnouncement("WantsToGo", "", "");
        mult.RpcForceShowCharacterSelect();
    }
}

// Developer helpers

void MobileControllerManager::TestDebugLog(std::string logString) {
    logInfo(logString);
}

namespace {

/// The cops forgive the player what he owes them, and everyone on his side stands above the law.
void settleWithCops(Agent& player, std::string_view owed) {
    player.statusEffects->RemoveStatusEffect(std::string(owed));
    for (const Ref<Agent> agent : gc->agentList) {
        if (!agent) {
            continue;
        }
        const bool onSide = agent->isPlayer != 0 || (agent->employer && agent->employer != gc->dummyAgent);
        if (onSide && player.relationships->GetRel(agent) != "Hateful") {
            agent->statusEffects->AddStatusEffect("AboveTheLaw");
        }
    }
    for (const Ref<Agent> other : gc->playerAgentList) {
        if (other && other != Ref<Agent>(&player) && other->statusEffects->hasTrait("MustPayCops")) {
            if (!other->statusEffects->hasStatusEffect("AboveTheLaw")) {
                other->statusEffects->AddStatusEffect("AboveTheLaw");
            }
            other->statusEffects->RemoveStatusEffect(std::string(owed));
        }
    }
    gc->unlocks->DoUnlockProgress("Cop", "Agent", 1);
}

}  // namespace

void MobileControllerManager::TestFullHp() {
    if (!gc || !gc->playerAgent) {
        return;
    }
    Agent& player = *gc->playerAgent;
    gc->sessionDataBig->comingFromElevator = false;
    gc->loadLevel->didComeFromElevator = false;
    if (gc->floorNameNum == "5-3") {
        gc->sessionData->bigQuestStatusGame[player.isPlayer - 1] = "QuestCompleted";
    }
    if (player.statusEffects->hasStatusEffect("OweCops1")) {
        settleWithCops(player, "OweCops1");
    } else if (player.statusEffects->hasStatusEffect("OweCops2")) {
        settleWithCops(player, "OweCops2");
    }
    gc->sessionData->electionScore[player.isPlayer] = 999;
    player.SetSpeed(10);
    player.SetStrength(1);
    player.SetAccuracy(100);
    player.SetEndurance(10);
    player.healthMax = 9999;
    player.health = 9999;
    InvDatabase& inventory = *player.inventory;
    for (const char* item : {"BoyPopcorn", "BoyPopcornS", "MachineGun", "Revolver", "HackingTool"}) {
        inventory.AddItem(item, 1);
    }
    if (!inventory.HasItem("ItemTeleporter")) {
        inventory.AddItem("ItemTeleporter", 1);
    }
    for (const Shared<InvItem>& item : inventory.InvItemList) {
        if (!item || item->invItemName.empty()) {
            continue;
        }
        const bool few = item->invItemName == "HiringVoucher" || item->invItemName == "BoyPopcornS";
        item->invItemCount = std::max(item->invItemCount, few ? 1 : 9999);
    }
    inventory.AddItem("Money", 999);
    gc->unlocks->AddNuggets(99);
}

void MobileControllerManager::UnlockAllAgents() {
    for (const std::string& name : gc->mainGUI->characterSelectScript->AllAgentNames()) {
        gc->unlocks->DoUnlock(name, "Agent");
        for (const char* floor : {"Floor2", "Floor3", "Floor4", "Floor5"}) {
            gc->unlocks->DoUnlockProgress(floor, "Floor", name, 1);
        }
    }
    gc->unlocks->UnlockEverything();
}

/// Reads the cloud copy of the saved run every way it travels; the results are only looked at by a developer.
void MobileControllerManager::testXUlieHua() {
    const std::string relative = "/CloudData/SavedGame.dat";
    (void)readRecordFile(relative);
    const std::string bytes = engine::readFile(savePath(relative));
    (void)readRecordStream(bytes);
    (void)readRecordStream(engine::decodeBase64(engine::encodeBase64(bytes)));
}

void MobileControllerManager::TestServerNotice() {
    (void)start(FakeServerNotice::TryToGetNotice(), "TryToGetNotice");
}

// Kept for the scene's buttons of the developer build; they have nothing to do.
void MobileControllerManager::FastChatHost(std::string /*msg*/) {}
void MobileControllerManager::FastChatGuest(std::string /*msg*/) {}
void MobileControllerManager::Test_Writer_1() {}
void MobileControllerManager::Test_Writer_2() {}
void MobileControllerManager::KillEveryOne() {}
void MobileControllerManager::UnlockCharacter() {}
void MobileControllerManager::UnlockSkin() {}

}  // namespace gorvanth
