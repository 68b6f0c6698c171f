// The game camera: it moves its container after a look-at helper that it places on the player, on what the player
// deals with, or ahead of the player's aim, keeps inside the level and zooms smoothly.
#include "camera/camera_script.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/world_space_gui.h"
#include "input/target.h"
#include "items/inv_database.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "tutorial/arcade_gui.h"
#include "tutorial/cinematics.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

constexpr float kSideShift = 1.5F;
constexpr float kCreditsShift = 4.1F;
constexpr float kCinematicZoom = 0.9F;
constexpr float kFastFollow = Consts::cameraSpeedNormal;
constexpr float kSlowestFollow = Consts::cameraSpeedSlow;
constexpr float kLevelLow = -30;
constexpr float kLevelHigh = 130;
constexpr float kWideTest = 1.777F;
constexpr float kWideRatio = 1.77777F;

bool localMultiplayer() {
    return gc->coopMode || gc->fourPlayerMode;
}

/// Which split camera this is, 1 to 4, or 0 for the shared one.
int splitNumber(const CameraScript& camera) {
    const std::string& name = camera.node()->name;
    return name.size() == 8 && name.starts_with("CameraS") ? name[7] - '0' : 0;
}

/// The sideways shift that puts a player's panels beside them rather than over them.
float panelShift(const Agent& agent) {
    if (agent.isPlayer >= 1 && agent.isPlayer <= 4) {
        if (gc->splitScreen) {
            return 0;
        }
        return agent.isPlayer % 2 == 0 ? kSideShift : -kSideShift;
    }
    return -kSideShift;
}

Vec3 flat(Vec2 point, float z) {
    return {point, z};
}

/// The camera-speed option of a pad player and the divisor of their velocity.
std::pair<float, float> padSpeed(const Agent& agent) {
    if (gc->debugMode) {
        return {Consts::cameraSpeedSlow, 2};
    }
    const SessionDataBig& session = *gc->sessionDataBig;
    const float pads[] = {session.cameraSpeedG1, session.cameraSpeedG2, session.cameraSpeedG3, session.cameraSpeedG4};
    int pad = 0;
    if (agent.isPlayer == 1) {
        pad = 1;
    } else if ((gc->fourPlayerMode && agent.isPlayer >= 2 && agent.isPlayer <= 4) ||
               (gc->coopMode && agent.isPlayer == 2)) {
        pad = session.player1Controller == "Keyboard" ? agent.isPlayer - 1 : agent.isPlayer;
    }
    const float speed = pad >= 1 && pad <= 4 ? pads[pad - 1] : 0;
    if (speed == Consts::cameraSpeedSlow) {
        return {speed, 2};
    }
    return {speed, speed == Consts::cameraSpeedFast ? 5.0F : 3.0F};
}

void aimCursors(CameraScript& camera) {
    for (const Ref<Agent> agent : gc->playerAgentList) {
        if (!agent || !agent->localPlayer || (!gc->phoneVersion && agent->controllerType != "Gamepad")) {
            continue;
        }
        const bool ownView = !gc->splitScreen || agent->agentCamera == &camera;
        const bool ghostOfTwo = agent->ghost && gc->coopMode;
        const bool alive = !agent->dead() || (!gc->multiplayerMode && !localMultiplayer());
        if (!gc->menuGUI->onMenu && ownView && !ghostOfTwo && alive) {
            camera.Targeter(agent);
        } else if (agent->dead() && localMultiplayer() && !agent->finishedLevel) {
            camera.RevertTarget(agent);
        }
    }
}

bool soleView() {
    const bool someoneFinished = static_cast<bool>(gc->finishedLevelPlayer);
    if (!localMultiplayer()) {
        return true;
    }
    const bool ghostPlayer = gc->playerAgentList.any([](Ref<Agent> player) { return player && player->ghost; });
    if (gc->coopMode) {
        return ghostPlayer || gc->splitScreen || someoneFinished;
    }
    const bool othersActive = static_cast<bool>(gc->mainGUI->arcadeGUIScript->CanGiveCamera());
    return !othersActive || gc->splitScreen || someoneFinished;
}

void placeHelperAt(CameraScript& camera, Vec2 point) {
    camera.cameraHelper->setPositionXY(point);
}

bool attentionTaken(const CameraScript& camera) {
    const Agent& agent = *camera.playerAgent;
    const MainGUI& gui = *agent.mainGUI;
    return gui.openedCharacterSheet || gui.openedInventory || gui.openedBigImage ||
           (gui.openedCharacterSelect && !gc->menuGUI->titleScreen) || gui.openedCharacterCreation ||
           gui.openedScrollingMenu || gui.openedScrollingMenuPersonal || gui.openedSetSeed || agent.dead() ||
           agent.fellInHole() || gc->levelEditing;
}

void lookAtInteraction(CameraScript& camera, const InteractionHelper& helper) {
    Agent& agent = *camera.playerAgent;
    const MainGUI& gui = *agent.mainGUI;
    const Vec2 object = helper.interactionObject->position().xy();
    const int number = splitNumber(camera);
    const bool splitView = number != 0 && gc->splitScreen;
    // Across a counter the view looks at the object as at one close by.
    const bool far = helper.interactingFar && !helper.interactingCounter;
    if (far) {
        const Vec2 toAgent = agent.tr->position().xy() - object;
        const float reach =
            splitView ? 2.0F * static_cast<float>(camera.cameraMaxDist) : static_cast<float>(camera.cameraMaxDist);
        const float pull = clamp(toAgent.length() * (splitView ? 0.5F : 0.25F), 0.0F, reach);
        placeHelperAt(camera, object + toAgent.normalized() * pull);
        if (splitView) {
            camera.zoomLevel = gc->coopMode ? 0.6F : 0.4F;
        }
    } else {
        placeHelperAt(camera, object);
    }
    const bool quietSplit = number != 0 && !agent.worldSpaceGUI->openedObjectButtons && !agent.isOperating();
    const bool panelOpen = gui.openedBigImage || (!far && gui.openedSetSeed);
    const float side = agent.isPlayer == 2 ? kSideShift : -kSideShift;
    if (quietSplit || panelOpen) {
        camera.cameraHelper->setPositionXY(camera.cameraHelper->position().xy() + Vec2(side, 0));
    } else if (!far && gc->fourPlayerMode && agent.worldSpaceGUI->openedObjectButtons && number != 0) {
        const float sideways = agent.isPlayer % 2 == 0 ? kSideShift : -kSideShift;
        camera.cameraHelper->setPositionXY(camera.cameraHelper->position().xy() + Vec2(sideways, -kSideShift));
    }
}

void lookAtChest(CameraScript& camera) {
    const Ref<InvDatabase> chest = camera.playerAgent->mainGUI->invInterface->chestDatabase;
    if (chest && chest->objectReal) {
        placeHelperAt(camera, chest->objectReal->tr->position().xy());
    } else if (chest && chest->agent) {
        placeHelperAt(camera, chest->agent->tr->position().xy());
    }
}

void lookAtPanels(CameraScript& camera) {
    const Agent& agent = *camera.playerAgent;
    const MainGUI& gui = *agent.mainGUI;
    placeHelperAt(camera, agent.tr->position().xy());
    float shift = 0;
    if (gui.openedInventory && agent.controllerType == "Gamepad") {
        shift = gc->levelEditing ? -kSideShift : panelShift(agent);
    } else if (gui.openedCharacterSheet) {
        shift = 3 * panelShift(agent);
    }
    camera.cameraHelper->setPositionXY(camera.cameraHelper->position().xy() + Vec2(shift, 0));
}

/// The helper turns from the player toward the pointer and leans out by a quarter of how far the pointer is from the
/// view's middle, so that the lean settles as the view comes round. Measured from the player instead, a pointer left
/// resting where the last menu button was clicked would carry the view as far off the player as it is off the middle.
void lookTowardPointer(CameraScript& camera, Vec2 from) {
    const Vec2 pointer = camera.originalCamera->screenToWorld(Input::mousePosition());
    const float fromView = (pointer - camera.tr->position().xy()).length();
    const float ahead = clamp(0.25F * fromView, 0.0F, static_cast<float>(camera.cameraMaxDist));
    placeHelperAt(camera, from + (pointer - from).normalized() * ahead);
}

void freePlay(CameraScript& camera) {
    Agent& agent = *camera.playerAgent;
    const Vec2 at = agent.tr->position().xy();
    if (agent.controllerType == "Keyboard") {
        if (gc->multiplayerMode && (agent.mainGUI->openedQuestSheet || gc->menuGUI->onMenu)) {
            camera.RevertTarget(camera.playerAgent);
            placeHelperAt(camera, at);
        } else {
            placeHelperAt(camera, at);
            if (gc->sessionDataBig->cameraSpeedKeyboard != 0 || gc->debugMode) {
                lookTowardPointer(camera, at);
            }
        }
    }
    if (!gc->menuGUI->onMenu) {
        const Vec2 helper = camera.cameraHelper->position().xy();
        camera.cameraHelper->setPosition(flat({helper.x, helper.y + (helper.y - at.y)}, camera.cameraZPos));
    }
    if (agent.controllerType == "Keyboard") {
        camera.pointerLeanGoal = camera.cameraHelper->position().xy() - at;
    }
    if (localMultiplayer() && Time::timeScale() > 0) {
        camera.UpdateSplitScreen();
    }
}

/// Where the view looks this frame: the first rule that applies wins.
void placeHelper(CameraScript& camera, bool sole) {
    camera.pointerLeanGoal = {};
    Agent& agent = *camera.playerAgent;
    const MainGUI& gui = *agent.mainGUI;
    const QuestSheet& sheet = *gui.questSheetScript;
    const InteractionHelper& helper = *agent.interactionHelper;
    const bool teleported = gc->streamingWorld && gc->coopMode && !gc->playerAgentList.any([](Ref<Agent> player) {
        return !player || !player->justTeleported;
    });
    const bool sheetClosed = !gui.openedQuestSheet;
    const bool serves = gc->serverPlayer || helper.clientInteracting;
    const auto reset = [&] { camera.RevertTarget(camera.playerAgent); };

    if (gc->cinematic && !gc->splitScreen) {
        reset();
        placeHelperAt(camera, gc->cinematics->cameraFocus->position().xy());
        camera.zoomLevel = kCinematicZoom;
        if (gui.openedCreditsList) {
            camera.cameraHelper->setPositionXY(camera.cameraHelper->position().xy() - Vec2(kCreditsShift, 0));
        }
    } else if (gc->multiplayerMode && !agent.localPlayer) {
        if (!camera.playerAgent) {
            gc->exitPoint->SwitchCameraMult(gc->playerAgent);
        }
        placeHelperAt(camera, camera.playerAgent->tr->position().xy());
    } else if (gui.openedQuestSheet && sheet.otherAgent && sheet.openedByPlayer == camera.playerAgent) {
        reset();
        placeHelperAt(camera, sheet.otherAgent->tr->position().xy());
    } else if (helper.interactionObject && sole && sheetClosed && serves) {
        reset();
        lookAtInteraction(camera, helper);
    } else if ((agent.worldSpaceGUI->openedChest || agent.worldSpaceGUI->openedNPCChest) && sole && sheetClosed) {
        reset();
        lookAtChest(camera);
    } else if (agent.disappeared() && !agent.finishedLevel && sole && !teleported) {
        reset();
        placeHelperAt(camera, agent.tr->position().xy());
    } else if (attentionTaken(camera) && sole && sheetClosed && !teleported) {
        reset();
        lookAtPanels(camera);
    } else {
        freePlay(camera);
    }
}

/// While a keyboard player's pointer rests on one of their panels in the world (an object's buttons, a chest's
/// slots), the view holds still. Those panels hang from their object, and the view going on toward the object
/// would slide the button from under the pointer between the moment it is seen there and the click.
bool heldForPointer(const Agent& agent) {
    return agent.controllerType == "Keyboard" && agent.worldSpaceGUI && agent.worldSpaceGUI->overInterface;
}

void follow(CameraScript& camera) {
    Agent& agent = *camera.playerAgent;
    if (heldForPointer(agent)) {
        return;
    }
    const bool pad = !agent.controllerType.empty() && agent.controllerType != "Keyboard";
    bool aimFollow = pad && camera.followTarget;
    if (aimFollow && splitNumber(camera) == 0 && localMultiplayer()) {
        const bool ghostPlayer = gc->playerAgentList.any([](Ref<Agent> player) { return player && player->ghost; });
        const bool nobodyElse = !gc->mainGUI->arcadeGUIScript->CanGiveCamera();
        aimFollow = (gc->coopMode ? ghostPlayer : nobodyElse) || gc->finishedLevelPlayer;
    }
    Vec3 goal;
    float factor = 0;
    if (aimFollow) {
        const auto [speed, divisor] = padSpeed(agent);
        const Vec2 lead = agent.rigidBody2D->velocity() / divisor;
        const Vec2 aim = agent.target ? agent.target->tr->position().xy() : agent.tr->position().xy();
        Vec2 point;
        if (camera.fastLerpTime > 0) {
            point = aim + lead;
            factor = kFastFollow;
        } else if (agent.mainGUI->showingTarget) {
            point = camera.targetHelperItemPos.xy() + lead;
            factor = kFastFollow;
        } else if (speed == 0) {
            point = agent.tr->position().xy() + lead;
            factor = kSlowestFollow;
        } else {
            point = aim + lead;
            factor = speed;
        }
        if (gc->phoneVersion) {
            const Vec2 base = agent.tr->position().xy();
            camera.agent2TargetOffset = smoothDamp(camera.agent2TargetOffset, point - base, camera.agent2TargetVelocity,
                                                   camera.agent2TargetTime, Time::deltaTime());
            point = base + camera.agent2TargetOffset;
        }
        goal = flat(point, camera.cameraZPos);
    } else {
        goal = camera.cameraHelper->position();
        const float keyboard = gc->sessionDataBig->cameraSpeedKeyboard;
        factor = camera.fastLerpTime > 0 || gc->debugMode ? kFastFollow : (keyboard == 0 ? kFastFollow : keyboard);
    }
    const float share = clamp01(factor * 60 * Time::deltaTime());
    camera.containerTr->setPosition(lerp(camera.containerTr->position(), goal, share));
    camera.pointerLean = lerp(camera.pointerLean, aimFollow ? Vec2() : camera.pointerLeanGoal, share);
}

void keepInLevel(CameraScript& camera) {
    const Vec3 at = camera.containerTr->position();
    const bool outside = at.x < kLevelLow || at.x > kLevelHigh || at.y < kLevelLow || at.y > kLevelHigh;
    const bool jump = gc->streamingWorld ? !localMultiplayer() && gc->playerAgent->justTeleported : outside;
    if (!jump) {
        return;
    }
    const Vec3 agentAt = flat(camera.playerAgent->tr->position().xy(), camera.cameraZPos);
    camera.containerTr->setPosition(agentAt);
    camera.cameraHelper->setPosition(agentAt);
    camera.pointerLean = {};
    if (camera.bumpHelper) {
        camera.bumpHelper->setPosition(agentAt);
    }
}

/// Near the edge of the tile grid the view would show the nothing beyond it, so the container is held back until
/// the view's edge meets the middle of the grid's outermost ring of tiles: that ring is never filled (outside the
/// level it is left bare, and a wall on it draws only its upper half), so nothing past its middle is ever drawn.
/// An axis in which the grid is narrower than the view is left alone, and so is the streaming world, whose grid
/// moves with the players. The level editor draws its own canvas over the grid and its beyond.
/// Where the view stands when it is asked to look at that point: inside the level, so that nothing beyond its edge
/// shows, unless the level is smaller than the view.
Vec2 heldInLevel(const CameraScript& camera, Vec2 point) {
    if (gc->streamingWorld || !gc->loadLevel || gc->levelEditing) {
        return point;
    }
    const Camera& view = *camera.originalCamera;
    const Rect pixels = view.pixelRect();
    const Vec2 half = Vec2(pixels.width, pixels.height) / (2 * view.pixelsPerUnit());
    const float low = 0;
    const float high = static_cast<float>(gc->loadLevel->levelSizeAxis * kTilesPerChunk - 1) * kTileSize;
    const auto hold = [&](float at, float halfSide) {
        return high - low < 2 * halfSide ? at : clamp(at, low + halfSide, high - halfSide);
    };
    return {hold(point.x, half.x), hold(point.y, half.y)};
}

/// How far inside the view's edge the followed player stays when the grid's edge holds the view.
constexpr float kPlayerInView = 0.5F;

/// A player who has walked past the grid's edge, onto the pit that rings the level or into it, is not left out of
/// sight: there the view follows it over the edge, by as much as keeps it inside the view.
Vec2 followedOverTheEdge(const CameraScript& camera, Vec2 held) {
    if (!camera.playerAgent || !camera.playerAgent->tr || gc->streamingWorld || !gc->loadLevel || gc->levelEditing) {
        return held;
    }
    const Camera& view = *camera.originalCamera;
    const Rect pixels = view.pixelRect();
    const Vec2 half = Vec2(pixels.width, pixels.height) / (2 * view.pixelsPerUnit());
    const Vec2 player = camera.playerAgent->tr->position().xy();
    const auto keep = [](float at, float on, float halfSide) {
        return halfSide <= kPlayerInView ? at : clamp(at, on - halfSide + kPlayerInView, on + halfSide - kPlayerInView);
    };
    return {keep(held.x, player.x, half.x), keep(held.y, player.y, half.y)};
}

void keepViewOnGrid(CameraScript& camera) {
    const Vec3 at = camera.containerTr->position();
    const Vec3 held = flat(followedOverTheEdge(camera, heldInLevel(camera, at.xy())), at.z);
    if (held != at) {
        camera.containerTr->setPosition(held);
    }
    // The lean as the view shows it: from where it would rest on its agent to where it stands with the lean, both
    // held inside the level. At the level's edge the view stays, and so must what hangs from its resting place.
    if (camera.playerAgent && camera.playerAgent->tr) {
        const Vec2 rest = camera.playerAgent->tr->position().xy();
        camera.shownPointerLean = heldInLevel(camera, rest + camera.pointerLean) - heldInLevel(camera, rest);
    } else {
        camera.shownPointerLean = camera.pointerLean;
    }
}

void zoom(CameraScript& camera) {
    const float wanted = camera.zoomLevel * camera.zoomLevelMul * camera.zoomScaleCam;
    const float now = lerp(camera.actualCamera->zoom(), wanted, clamp01(camera.zoomSpeed * Time::deltaTime() * 60));
    camera.actualCamera->setZoom(now);
    if (camera.worldSpaceCamera) {
        camera.worldSpaceCamera->setZoom(now);
    }
    camera.originalCamera->orthographicSize = Camera::kBaseSize / now;
}

/// A split view's part of the screen, with a gap between the parts for the dividers, and its starting zoom.
void setUpSplitView(CameraScript& camera, int number) {
    constexpr Rect kTwoWay[] = {{0, 0, 0.495F, 1}, {0.505F, 0, 0.495F, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    constexpr Rect kFourWay[] = {{0, 0.505F, 0.495F, 0.495F},
                                 {0.505F, 0.505F, 0.495F, 0.495F},
                                 {0, 0, 0.495F, 0.495F},
                                 {0.505F, 0, 0.495F, 0.495F}};
    const Rect viewport = gc->fourPlayerMode ? kFourWay[number - 1] : kTwoWay[number - 1];
    // Each split view draws its own player's highlights, world-space interface and reticles, and none of the other
    // players'. The shared view draws every layer, since all the players look through it.
    LayerMask players;
    for (int player = 1; player <= kMaxPlayers; ++player) {
        players = players | LayerMask::of(Layer::highlightOf(player), Layer::interfaceOf(player));
    }
    const LayerMask own = LayerMask::of(Layer::highlightOf(number), Layer::interfaceOf(number));
    for (const Ref<Camera> view : {camera.originalCamera, camera.worldSpaceCamera}) {
        if (view) {
            view->viewport = viewport;
            view->cullingMask = (view->cullingMask & ~players) | own;
        }
    }
    const SessionDataBig& session = *gc->sessionDataBig;
    const std::string& option = gc->fourPlayerMode ? session.splitScreenModeFourPlayer : session.splitScreenMode;
    if (option != "Split") {
        const float zoom = gc->fourPlayerMode ? 0.6F : 0.8F;
        camera.zoomLevel = zoom;
        camera.originalCamera->setZoom(zoom);
    }
}

}  // namespace

CameraScript::CameraScript() = default;

CameraScript::~CameraScript() = default;

void CameraScript::RealAwake() {
    containerTr = node()->parent();
    tr = node();
    originalCamera = get<Camera>();
    actualCamera = originalCamera;
    if (node()->childCount() > 1) {
        worldSpaceCamera = node()->childAt(1)->get<Camera>();
    }
    shakeHelper = containerTr->find("ShakeHelper");
    for (const auto& [image, name] :
         {std::pair{&dividerImage, "Divider"}, {&dividerImage2, "Divider2"}, {&player4Blocker, "Player4Blocker"}}) {
        *image = componentOf<Image>(findInScene(name));
        if (*image) {
            (*image)->setEnabled(false);
        }
    }
    const int number = splitNumber(*this);
    const std::string suffix = number == 0 ? "" : "S" + std::to_string(number);
    const Ref<Node> holder = containerTr->parent();
    cameraHelper = holder ? holder->find("CameraHelper" + suffix) : findInScene("CameraHelper" + suffix);
    bumpHelper = holder ? holder->find("CameraBumpHelper" + suffix) : findInScene("CameraBumpHelper" + suffix);
    cameraHelperMovement = componentOf<Movement>(cameraHelper);
    targetHome1 = targetHome2 = targetHome3 = targetHome4 = true;
    cameraMaxDist = 2;
    zoomLevel = 1;
    zoomSpeed = number == 0 && localMultiplayer() ? 0.05F : 0.1F;
    if (number != 0) {
        setUpSplitView(*this, number);
    }
    RealAwakeB();
    SetLighting();
    ResetSmartCameraSize();
}

/// The shared view follows player 1 and is every present player's camera; a split view is its own player's.
void CameraScript::RealAwakeB() {
    const int number = splitNumber(*this);
    if (number == 0) {
        playerAgent = gc->playerAgent;
        for (int player = 1; player <= kMaxPlayers; ++player) {
            const Ref<Agent> agent = gc->player(player);
            if (agent && !(player == kMaxPlayers && gc->sessionDataBig->threePlayer)) {
                agent->agentCamera = this;
            }
        }
        return;
    }
    const bool present = number == 1 || (number == 2 && localMultiplayer()) || (number > 2 && gc->fourPlayerMode);
    if (!present) {
        return;
    }
    playerAgent = gc->player(number);
    // A split view takes its player only while it is shown.
    if (playerAgent && node()->activeSelf()) {
        playerAgent->agentCamera = this;
    }
}

void CameraScript::RealStart() {
    realStarted = true;
    tr = node();
    bumpHelperMovement = componentOf<Movement>(bumpHelper);
    cameraScript = gc->cameraScript;
    if (localMultiplayer()) {
        cameraScriptS1 = gc->cameraScriptS1;
        cameraScriptS2 = gc->cameraScriptS2;
        cameraScriptS3 = gc->cameraScriptS3;
        cameraScriptS4 = gc->cameraScriptS4;
    }
    zoomLevelMul = prefs::getFloat("CameraSize", 1);
}

void CameraScript::SetLighting() {
    const bool lit = oneOf(gc->lightingType, {"Full", "Med"});
    if (originalCamera) {
        originalCamera->lighting = lit;
    }
    // Only full lighting lets walls stop the lights that ask for it.
    Lighting::shadows = gc->lightingType == "Full";
    if (!lit) {
        Lighting::ambient = Color::white();
    }
}

void CameraScript::ResetSmartCameraSize() {
    if (!gc->phoneVersion || !originalCamera) {
        return;
    }
    const float aspect = originalCamera->aspect();
    // The view keeps its height in world units, so a narrower phone sees as much of the level by zooming out.
    zoomScaleCam = aspect < kWideTest ? aspect / kWideRatio : 1;
}

void CameraScript::onUpdate() {
    if (!gc->gameEventsStarted || !playerAgent) {
        return;
    }
    aimCursors(*this);
    placeHelper(*this, soleView());
    follow(*this);
    UpdateScreenBump();
    if (fastLerpTime > 0) {
        fastLerpTime -= Time::deltaTime();
    }
    keepInLevel(*this);
    zoom(*this);
    keepViewOnGrid(*this);
    // Where the view is now, for the on-camera tests of the things in the world.
    curPosition = containerTr->position().xy();
}

void CameraScript::onLateUpdate() {
    if (!gc->gameEventsStarted) {
        return;
    }
    const int width = Screen::width();
    const int height = Screen::height();
    if (width != _cached_screen_width || height != _cached_screen_height) {
        if (guarded("Error in ResetSmartCameraSize: ", this, [&] { ResetSmartCameraSize(); })) {
            _cached_screen_width = width;
            _cached_screen_height = height;
        } else {
            _cached_screen_width = _cached_screen_height = -1;
        }
    }
}

}  // namespace gorvanth
