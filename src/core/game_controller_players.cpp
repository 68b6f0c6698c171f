// Making the local players and the reserved agents, and tying each player to their aim target and panels.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/target.h"
#include "input/target_image.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/non_clickable_gui.h"
#include "platform/qelv_config.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {

namespace {

constexpr float kPlayerFacing = 270;
constexpr float kScaledDownSize = 0.66f;
constexpr int kAttractLevel = 201;

// The reserved agents stand far outside the level.
constexpr float kReservedY = 500;
constexpr float kReservedFacing = 90;
constexpr float kDummyX = 500;
constexpr float kSharedBackupX = 512;
constexpr float kBackupSpacing = 3;
// Together with the four numbered backups this makes 14 backup agents, besides the dummy.
constexpr int kSharedBackups = 10;

const char* controllerName(bool usesPad) {
    return usesPad ? "Xbox" : "Keyboard";
}

// Player 1 must exist already, since the new player is placed on their position. The agent goes
// through AddMultPlayerDetails like player 1, which renames the node, sets isPlayer and lists it,
// and is then marked as local here.
Ref<Agent> makeCoopPlayer(int number, bool usesPad) {
    const Ref<Node> node = instantiate(*gc->spawnerMain->agentPrefab,
                                       {.position = gc->playerAgent->node()->position(), .rotation = kPlayerFacing});
    // Like player 1, a co-op player stands in as "Playerr" until the level gives it its character.
    node->get<Agent>()->setAgentName("Playerr");
    const Ref<Agent> agent = gc->AddMultPlayerDetails(node, number);
    agent->dirtyObject = true;
    agent->localPlayer = true;
    agent->controllerTypeSpecific = controllerName(usesPad);
    return agent;
}

// Everything is found by scene name built from the number, so player 2 gets "Target2",
// "TargetImage2" and "TargetImageThrow2". These nodes must be in the scene, as the results are
// used without a check. Player and target images are linked in both directions.
void bindTargets(int number) {
    const Ref<Agent> player = gc->player(number);
    player->target = findInScene(fmt::format("Target{}", number))->get<Target>();
    player->targetImage = findInScene(fmt::format("TargetImage{}", number))->get<TargetImage>();
    player->targetImageThrow = findInScene(fmt::format("TargetImageThrow{}", number))->get<TargetImage>();
    // In a three-player game the fourth seat still has an agent and a target, but the sprite on
    // the image's first child is not switched on for it.
    if (number < kMaxPlayers || !gc->sessionDataBig->threePlayer) {
        player->targetImage->node()->childAt(0)->get<SpriteRenderer>()->setEnabled(true);
    }
    player->targetImage->agent = player;
    player->targetImageThrow->agent = player;
    if (gc->localCoop()) {
        player->targetImageThrow->spr->setSprite(fmt::format("TargetP{}", number));
    }
}

void setTints(GameController& game) {
    // Ambient light is a darker grey, 58 of 255, under "Full" and "Med" lighting, and 79 under any
    // other setting.
    const int grey = oneOf(game.lightingType, {"Full", "Med"}) ? 58 : 79;
    Lighting::ambient = Color::bytes(grey, grey, grey);
    game.normalColor = Color::bytes(255, 255, 255);
    game.darkerColor = Color::bytes(170, 170, 170);
    game.lightUpColor = Color::bytes(82, 75, 50);
    game.brightColor = Color::bytes(25, 25, 25);
    game.flashColor = Color::bytes(254, 254, 254, 254);
    game.burntColor = Color::bytes(64, 64, 64);
    game.frozenColor = Color::bytes(0, 150, 255);
}

/// Switches a co-op player's copy of a panel tree on, without the parts that only player 1's copy shows.
void activateCopy(Ref<Node> root, std::initializer_list<std::string_view> sharedParts) {
    root->setActive(true);
    for (const std::string_view name : sharedParts) {
        // A part that is not found is skipped, so a copy that has already lost its parts can be
        // activated again.
        if (const Ref<Node> part = root->find(name)) {
            destroy(part);
        }
    }
}

// Walks through all the seats: those beyond the local player slots get their panel and holder
// switched off, the others are tied to their agent and their MainGUI. The agents of the used slots
// must exist by then, so CreateMultPlayerAgent makes them before it calls RealAwake.
void bindWorldSpaceGUIs() {
    for (int number = 1; number <= kMaxPlayers; ++number) {
        const Ref<WorldSpaceGUI> gui = gc->worldSpaceGUIOf(number);
        if (number > gc->localPlayerSlots()) {
            setActiveIfPresent(nodeOf(gui), false);
            setActiveIfPresent(gc->worldSpaceHolderOf(number), false);
            continue;
        }
        // Player 1's panel is the full one and is left as it is; only the copies for players 2 to
        // 4 are switched on and stripped.
        if (number > 1) {
            activateCopy(gui->node(), {"TalkTextNest", "StatusEffectTextNest"});
            gc->worldSpaceHolderOf(number)->setActive(true);
        }
        gc->player(number)->worldSpaceGUI = gui;
        gui->agent = gc->player(number);
        gui->mainGUI = gc->mainGUIOf(number);
    }
}

void bindNonClickableGUIs() {
    for (int number = 1; number <= kMaxPlayers; ++number) {
        const Ref<NonClickableGUI> gui = gc->nonClickableGUIOf(number);
        if (number > gc->localPlayerSlots()) {
            setActiveIfPresent(nodeOf(gui), false);
            continue;
        }
        // With three players the fourth seat sits out: its HUD stays awake for its agent but is never drawn.
        if (number == kMaxPlayers && gc->fourPlayerMode && gc->sessionDataBig->threePlayer) {
            // Only the canvas is disabled, not the node, because a deactivated node would stop the
            // HUD's own work as well.
            gui->get<Canvas>()->setEnabled(false);
        }
        if (number > 1) {
            activateCopy(gui->node(), {"Minimap", "MinimapBig"});
        }
        // Unlike the other two panel kinds, the link here goes one way, from panel to agent.
        gui->agent = gc->player(number);
    }
}

void dressForArcade() {
    // On level 0 and the attract level no player's HUD is drawn. This runs after
    // bindNonClickableGUIs, so it has the last word on those canvases.
    if (oneOf(gc->sessionDataBig->curLevel, {0, kAttractLevel})) {
        for (int number = 1; number <= kMaxPlayers; ++number) {
            gc->nonClickableGUIOf(number)->get<Canvas>()->setEnabled(false);
        }
    }
    setActiveIfPresent(findBelow(gc->mainGUI->node(), "TitleTextBottom"), true);
}

void bindMainGUIs() {
    if (gc->localCoop()) {
        gc->mainGUI->node()->setActive(true);
    }
    for (int number = 1; number <= kMaxPlayers; ++number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        // A seat without a local player may have no MainGUI at all, hence the check before it is
        // put to sleep.
        if (number > gc->localPlayerSlots()) {
            if (gui) {
                // Deactivating ends its routines, so a later co-op game must start them again.
                gui->startedMainGUITasks = false;
                gui->node()->setActive(false);
            }
            continue;
        }
        if (number > 1) {
            // The loading screen's tip stands beside the fader here, not inside it, and goes with it: only player 1's
            // screen shows the tip, and only player 1's is cleared when the level fades in.
            activateCopy(gui->node(), {"Fader", "ProTip", "MainMenu", "DemoMenu", "FPSCounter", "Timer",
                                       "FeedbackButton", "VersionText", "VersionText2", "Divider", "Curtains"});
        }
        gc->player(number)->mainGUI = gui;
        gui->agent = gc->player(number);
    }
    if (gc->fourPlayerMode) {
        gc->menuGUI->SetResolutionAspect();
    }
}

// Shared by the dummy and the backups. The node is spawned active and stays registered like any
// other agent until SpawnDummyAndBackupAgents takes it out of the lists.
Ref<Agent> makeReservedAgent(std::string name, float x) {
    const Ref<Node> node =
        instantiate(*gc->spawnerMain->agentPrefab, {.position = Vec3(x, kReservedY, 0), .rotation = kReservedFacing});
    const Ref<Agent> agent = node->get<Agent>();
    agent->dirtyObject = true;
    node->name = std::move(name);
    return agent;
}

Ref<Agent> makeBackupAgent(std::string name, float x) {
    const Ref<Agent> agent = makeReservedAgent(std::move(name), x);
    agent->SetupSpecialInvDatabase();
    agent->isBackup = true;
    return agent;
}

/// The dummy stays active so that it can be dressed, but it must cost nothing and touch nothing.
void makeInert(Agent& dummy) {
    // Components are switched off one by one instead of deactivating the node: colliders so that
    // nothing touches it, rigid bodies so that physics leaves them out, animators so that no frame
    // time goes into them. A collider, body or animator added to the agent prefab later has to be
    // added to these lists too, or the dummy will keep it running.
    WallDestroyDetector& detector = *dummy.wallDestroyDetector;
    AgentHitbox& body = *dummy.agentHitboxScript;
    dummy.rigidBody2D->setContinuous(false);
    detector.rb->setContinuous(false);
    for (const Ref<Collider> collider : List<Ref<Collider>>{
             dummy.agentCollider, dummy.agentColliderNormal, dummy.agentColliderDead, dummy.agentItemCollider,
             dummy.dangerDetector, dummy.wallDestroyDetectorCollider, detector.mySmallerDetectorCollider}) {
        collider->setEnabled(false);
    }
    for (const Ref<RigidBody> rigidBody :
         {dummy.rigidBody2D, dummy.agentColliderNormalRb, dummy.agentColliderDeadRb, dummy.agentItemColliderRb,
          detector.rb, dummy.agentMouseBoxNormalRb, dummy.agentMouseBoxDeadRb}) {
        rigidBody->setSimulated(false);
    }
    for (const Ref<Animator> animator :
         {dummy.agentSpriteAnimator, dummy.gun->gunAnim, dummy.gun->gunContainerAnim, dummy.melee->meleeContainerAnim,
          body.headAnim, body.bodyAnim, body.armsAnim, body.legsAnim, body.wholeBodyAnim}) {
        animator->setEnabled(false);
    }
}

}  // namespace

// Names the node first, because the name then decides whether the agent is listed as a player on
// this machine. The node must carry an Agent. Both the network's players and the local co-op
// players pass through here.
Ref<Agent> GameController::AddMultPlayerDetails(Ref<Node> object, int playerNumber) {
    const Ref<Agent> agent = object->get<Agent>();
    if (playerNumber == 1) {
        object->name = "Playerr";
        if (multiplayerMode && sessionDataBig->customData1) {
            agent->customCharacterData = sessionDataBig->customData1;
        }
    } else if (playerNumber > 1 && playerNumber <= localPlayerSlots()) {
        object->name = fmt::format("Playerr{}", playerNumber);
    } else if (multiplayerMode) {
        object->name = "PlayerrX";
    }

    // The server lists every player. Another machine lists only its "Playerr" and "Playerr2", so a
    // "PlayerrX" there stays out of playerAgentList.
    const bool listedHere = serverPlayer || oneOf(object->name, {"Playerr", "Playerr2"});
    // A player not listed here still keeps their number once playerUniqueNum is set; with a zero
    // there, isPlayer falls back to 0.
    if (listedHere || agent->playerUniqueNum() != 0) {
        agent->isPlayer = playerNumber;
        if (!agent->networkVisibilityPlayer) {
            agent->updateNetworkVisibilityPlayer = true;
        }
    } else {
        agent->isPlayer = 0;
    }
    agent->stopTime = true;
    if (listedHere) {
        playerAgentList.add(agent);
    }
    return agent;
}

// The path by which a run gets its first player: the agent is set up, the co-op agents follow, and
// for player 1 the panels are bound and the level's objects awakened. WaitForRealStart calls it
// offline with number 1.
void GameController::CreateMultPlayerAgent(Ref<Node> object, int playerNumber) {
    logInfo("CreateMultPlayerAgent {} - {}", describe(object), playerNumber);
    loadLevel->creatingMultPlayerAgent = true;
    const Ref<Agent> agent = AddMultPlayerDetails(object, playerNumber);
    // Number 2 also becomes playerAgent. The second player of a local co-op game does not come in
    // this way but is made by makeCoopPlayer below, which needs playerAgent to be set for its
    // position.
    if (playerNumber <= 2) {
        playerAgent = agent;
        agent->localPlayer = true;
        agent->controllerTypeSpecific = controllerName(player1Joy);
    }
    if (localCoop()) {
        playerAgent2 = makeCoopPlayer(2, player2Joy);
    }
    if (fourPlayerMode) {
        // Players 3 and 4 are given a pad without asking; only the first two seats have a choice
        // of keyboard.
        playerAgent3 = makeCoopPlayer(3, true);
        playerAgent4 = makeCoopPlayer(4, true);
    }
    logInfo("37%");
    proTip->IncreaseLoadAmount();

    // This comes after all local agents are made, since RealAwake reaches for each of them by
    // number.
    if (playerNumber == 1) {
        // The type is taken over and emptied in one step so that it counts for one level only.
        // Awake3 leaves "Attract" in the session, and the check here keeps that leftover from
        // overwriting levelType.
        if (!oneOf(sessionDataBig->nextLevelType, {"", "Attract"})) {
            levelType = std::exchange(sessionDataBig->nextLevelType, {});
        }
        RealAwake();
        AwakenObjects();
    }
    playerAgent->steamID = QelvConfig::IntUserID();
}

// Ties the agents to the scene: targets, tints, then the three kinds of panel for each seat. Every
// player up to localPlayerSlots must exist before the call.
void GameController::RealAwake() {
    if (scaledDown) {
        playerAgent->node()->setLocalScale({kScaledDownSize, kScaledDownSize, 1});
    }
    for (int number = 1; number <= localPlayerSlots(); ++number) {
        // Player 1 always gets targets, since they may switch devices or use the mouse; the others
        // get them only when they do not play on the keyboard.
        if (number == 1 || player(number)->controllerTypeSpecific != "Keyboard") {
            bindTargets(number);
        }
    }
    setTints(*this);
    bindWorldSpaceGUIs();
    bindNonClickableGUIs();
    if (arcadeMode) {
        dressForArcade();
    }
    bindMainGUIs();
}

// Takes an agent out of the live lists, so that loops over agentList do not meet it. With
// keepAsBackup it stays in the lists that include backups and can still be found there by its
// agentID.
void GameController::Unregister(Ref<Agent> agent, bool keepAsBackup) {
    agentList.remove(agent);
    playfieldObjectDic.remove(agent->UID);
    if (!keepAsBackup) {
        agentListWithBackups.remove(agent);
        agentDicWithBackups.remove(agent->agentID);
    }
}

// Sets aside one dummy, ten shared backups and one backup for each of the four numbered lists. All
// are first made as normal agents and only then unregistered, the dummy completely, the backups
// from the live lists alone.
void GameController::SpawnDummyAndBackupAgents() {
    const Ref<Agent> dummy = makeReservedAgent("DummyAgent", kDummyX);
    for (int index = 0; index < kSharedBackups; ++index) {
        backupAgent0.add(makeBackupAgent(fmt::format("BackupAgent0_{}", index), kSharedBackupX));
        // Only the ten shared backups are marked as available; the four numbered ones are not.
        backupAgent0.last()->availableBackupAgent = true;
    }
    List<Ref<Agent>> backups = backupAgent0;
    int number = 1;
    // Spacing them by 3 from 500 gives x = 503, 506, 509 and 512, so the fourth stands on the same
    // spot as the shared ones. They do not collide there, as all backups are deactivated below.
    for (Ref<Agent>* backup : {&backupAgent1, &backupAgent2, &backupAgent3, &backupAgent4}) {
        *backup = makeBackupAgent(fmt::format("BackupAgent{}", number), kDummyX + kBackupSpacing * number);
        backups.add(*backup);
        ++number;
    }

    dummyAgent = dummy;
    dummy->isDummy = true;
    Unregister(dummy, false);
    for (const Ref<Agent> backup : backups) {
        Unregister(backup, true);
        // Backups sleep until needed, while the dummy stays active and is made inert instead.
        backup->node()->setActive(false);
    }
    makeInert(*dummy);
}

}  // namespace gorvanth
