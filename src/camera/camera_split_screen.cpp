// Local co-op views: one shared view that keeps the group in sight, or one view per player, and the rules that
// switch between them as the players move apart and together.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/player_indicator.h"
#include "level/load_level.h"
#include "menus/screens/fader.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {
namespace {

// Spreads of two players, in world units, at which the view splits and merges again
constexpr float kSplitX = 24;
constexpr float kSplitY = 13.5f;
// The merge limits lie below the split limits, so a pair hovering at one distance does not flip
// the view back and forth. At a spread of 22 across, a shared view stays shared and a split view
// stays split.
constexpr float kMergeX = 20;
constexpr float kMergeY = 11.5f;
constexpr float kSplitZoomTwo = 0.8f;
constexpr float kSplitZoomFour = 0.6f;
constexpr float kSharedZoom = 0.9f;
constexpr float kSwitchSlowMotion = 0.3f;
constexpr float kSwitchSlowTime = 0.55f;
constexpr float kPanelShift = 2;
constexpr float kSheetShift = 4.6f;
constexpr float kRowShift = 1.12f;

// Also true in a game of three: that is this mode with threePlayer set on top.
bool fourPlayers() {
    return gc->fourPlayerMode;
}

bool threePlayers() {
    return gc->sessionDataBig->threePlayer;
}

bool homeBase() {
    return gc->levelType == "HomeBase";
}

bool restarting() {
    return gc->loadLevel->restartingGame;
}

bool vanishedInArcade(const Agent& agent) {
    return gc->arcadeMode && agent.disappearedArcade;
}

/// A player who has stepped into the exit is finished for the views, though the level records it a second later: they
/// stand hidden on the exit, and counting them would split the view there or pull a partner onto it.
bool leftTheFloor(const Agent& agent) {
    return agent.finishedLevel || agent.finishedLevelImmediate;
}

// Decides who counts towards the two players needed for a split or a framed group. With
// four-player mode on and arcade mode off, a ghost still counts, although spreadOfPlayers leaves
// ghosts out of the measured box.
bool active(const Ref<Agent>& agent) {
    if (!agent) {
        return false;
    }
    if (!agent->ghost && !leftTheFloor(*agent)) {
        return true;
    }
    return fourPlayers() && !gc->arcadeMode && agent->ghost && !leftTheFloor(*agent);
}

// Missing players are skipped, so an index in this list equals the player number minus one only
// while nobody earlier is missing. The four-way split pairs cameras with players by this index.
List<Ref<Agent>> localPlayers() {
    List<Ref<Agent>> players;
    const int count = fourPlayers() ? (threePlayers() ? 3 : 4) : 2;
    for (int number = 1; number <= count; ++number) {
        if (const Ref<Agent> agent = gc->player(number)) {
            players.add(agent);
        }
    }
    return players;
}

// The extents are kept per axis and compared with separate limits, because the view is wider than
// it is high.
struct Spread {
    float dx = 0;
    float dy = 0;
    Vec2 centre;
};

// In two-player mode both agents are read without a check. UpdateSplitScreen calls this only with
// two active players, which in that mode means both exist.
Spread spreadOfPlayers() {
    Spread spread;
    if (!fourPlayers()) {
        const Vec2 first = gc->playerAgent->tr->position().xy();
        const Vec2 second = gc->playerAgent2->tr->position().xy();
        spread.dx = std::abs(first.x - second.x);
        spread.dy = std::abs(first.y - second.y);
        spread.centre = (first + second) * 0.5f;
        return spread;
    }
    // The box starts inverted and closes around the first player it meets. These starting values
    // need world positions between 0 and 10000 on both axes.
    Vec2 low{10000, 10000};
    Vec2 high{0, 0};
    for (const Ref<Agent> agent : localPlayers()) {
        if (agent->ghost || leftTheFloor(*agent) || vanishedInArcade(*agent)) {
            continue;
        }
        const Vec2 at = agent->tr->position().xy();
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    spread.dx = high.x - low.x;
    spread.dy = high.y - low.y;
    // This is the middle of the box, not the mean of the players: at x 2, 4 and 12 it gives 7,
    // where the mean would be 6. One far player therefore pulls the view as much as a whole
    // cluster does.
    spread.centre = (low + high) * 0.5f;
    return spread;
}

// Index 0 belongs to the first player's view. A camera may be null here; switchCamera and
// setLighting pass over null, while placeOn needs a real one.
std::array<Ref<CameraScript>, 4> splitCameras() {
    return {gc->cameraScriptS1, gc->cameraScriptS2, gc->cameraScriptS3, gc->cameraScriptS4};
}

void switchCamera(const Ref<CameraScript>& camera, bool on) {
    if (camera) {
        camera->node()->setActive(on);
        camera->originalCamera->setEnabled(on);
    }
}

/// Off and on again, so that a keyboard player's camera takes the pointer afresh.
void cycleCamera(const Ref<CameraScript>& camera) {
    switchCamera(camera, false);
    switchCamera(camera, true);
}

void setLighting(const Ref<CameraScript>& camera, bool on) {
    if (camera && camera->originalCamera) {
        camera->originalCamera->lighting = on;
    }
}

bool litLevel() {
    return oneOf(gc->lightingType, {"Full", "Med"});
}

void setImage(const Ref<Image>& image, bool on) {
    if (image) {
        image->setEnabled(on);
    }
}

// Container and helper move together, so the view has no distance left to travel. The framing of
// the group, by contrast, moves the helper alone.
void placeOn(const Ref<CameraScript>& camera, Vec2 at) {
    camera->containerTr->setPosition({at, camera->cameraZPos});
    camera->cameraHelper->setPosition(camera->containerTr->position());
}

void showIndicators(const List<Ref<Agent>>& players, float seconds) {
    for (const Ref<Agent> agent : players) {
        agent->start(agent->DisplayPlayerIndicator(seconds), "DisplayPlayerIndicator");
    }
}

// The multiplayer check sits here, so callers need not repeat it before asking for the slow
// motion.
void slowDown() {
    if (!gc->multiplayerMode) {
        gc->start(gc->SetSecondaryTimeScale(kSwitchSlowMotion, kSwitchSlowTime), "SetSecondaryTimeScale");
    }
}

void splitFade() {
    // While the screen goes black for a level change, a flash would take the fader from that fade, whose end is what
    // carries the level change on.
    if (gc->levelEnded) {
        return;
    }
    const Ref<Fader> fader = gc->streamingWorld ? gc->mainGUI->faderP1Real : gc->mainGUI->faderReal;
    if (fader) {
        fader->FadeSplit();
    }
}

void placeMinimap() {
    if (gc->minimap) {
        gc->minimap->SetMinimapPosition();
    }
}

void announceSwitch(CameraScript& camera) {
    gc->audioHandler->Play(camera.playerAgent, "SplitScreenSwitch");
}

/// The indicators sit at the lower left of the shared view.
void indicatorsToCorner(const List<Ref<Agent>>& players) {
    const CameraScript& shared = *gc->cameraScript;
    const float size = shared.originalCamera->orthographicSize;
    // The same size is taken off both axes: a view centred on (30, 20) with size 5 gives (25, 15).
    // The shared camera must already stand in its new place, so callers run this after
    // leaveToShared.
    const Vec2 corner = shared.containerTr->position().xy() - Vec2(size, size);
    for (const Ref<Agent> agent : players) {
        if (agent->playerIndicator) {
            agent->playerIndicator->node()->setPositionXY(corner);
        }
    }
}

// Swaps the shared camera for one camera per player, hands each agent its own, and only then
// raises the split flag and restores the lights. The effects that go with a switch come last and
// need a loaded level.
void enterTwoWay(CameraScript& camera) {
    const Ref<CameraScript> first = gc->cameraScriptS1;
    const Ref<CameraScript> second = gc->cameraScriptS2;
    // The first camera's light stays off while cameras and layers change; it comes back below on
    // lit levels only.
    setLighting(first, false);
    switchCamera(gc->cameraScript, false);
    switchCamera(second, true);
    // The first player's controller decides this, yet it is the second camera that is cycled,
    // before the first one is switched on.
    if (gc->playerAgent->controllerType == "Keyboard") {
        cycleCamera(second);
    }
    switchCamera(first, true);
    placeOn(first, gc->playerAgent->tr->position().xy());
    placeOn(second, gc->playerAgent2->tr->position().xy());
    gc->playerAgent->agentCamera = first;
    gc->playerAgent2->agentCamera = second;
    setImage(camera.dividerImage, true);
    // UpdateSplitScreen reads this flag to tell which view is up, so it must change together with
    // the cameras.
    gc->splitScreen = true;
    camera.ChangeLayers(true);
    if (litLevel()) {
        setLighting(second, true);
        setLighting(first, true);
    }
    camera.HideQuestSheet();
    // During loading the views are set up without slow motion, flash, indicators or sound. The
    // split itself is already complete at this point.
    if (!gc->loadComplete) {
        return;
    }
    slowDown();
    splitFade();
    showIndicators({gc->playerAgent, gc->playerAgent2}, 0.6f);
    placeMinimap();
    announceSwitch(camera);
    // One teleporting player is enough to hold back the CameraSwitch call.
    if (!gc->playerAgent->teleporting && !gc->playerAgent2->teleporting) {
        gc->CameraSwitch();
    }
}

// The four-player counterpart of enterTwoWay, also used for three players. It needs a split camera
// for each local player, since each one is placed and handed over without a null check.
void enterFourWay(CameraScript& camera) {
    const auto cameras = splitCameras();
    const int count = threePlayers() ? 3 : 4;
    setLighting(cameras[0], false);
    switchCamera(gc->cameraScript, false);
    for (int index = 0; index < count; ++index) {
        switchCamera(cameras[index], true);
        // With the first player on a keyboard, every split camera in use except the first is
        // cycled.
        if (index > 0 && gc->playerAgent->controllerType == "Keyboard") {
            cycleCamera(cameras[index]);
        }
    }
    const List<Ref<Agent>> players = localPlayers();
    for (int index = 0; index < players.size(); ++index) {
        placeOn(cameras[index], players[index]->tr->position().xy());
        players[index]->agentCamera = cameras[index];
    }
    setImage(camera.dividerImage, true);
    setImage(camera.dividerImage2, true);
    // Set on every entry rather than only switched on, so a four-player game also clears a blocker
    // left from a game of three.
    setImage(camera.player4Blocker, threePlayers());
    gc->splitScreen = true;
    camera.ChangeLayers(true);
    if (litLevel()) {
        // Runs over all four cameras even with three players; the fourth gets its light flag
        // although it was not switched on here.
        for (const Ref<CameraScript> each : cameras) {
            setLighting(each, true);
        }
    }
    camera.HideQuestSheet();
    if (!gc->loadComplete) {
        return;
    }
    slowDown();
    splitFade();
    showIndicators(players, 0.6f);
    announceSwitch(camera);
}

/// Back to the one shared view, for every local player.
void leaveToShared(CameraScript& camera, Vec2 centre, bool switchOffAll) {
    // The shared camera goes on before the split ones go off, so there is no moment without an
    // enabled camera.
    switchCamera(gc->cameraScript, true);
    const auto cameras = splitCameras();
    // Without switchOffAll only the first two cameras go off, which is all a two-way split has
    // switched on. The second divider follows the same choice further down.
    for (int index = 0; index < (switchOffAll ? 4 : 2); ++index) {
        switchCamera(cameras[index], false);
    }
    const Ref<CameraScript> shared = gc->cameraScript;
    shared->containerTr->setPosition({centre, shared->cameraZPos});
    shared->cameraHelper->setPosition(shared->containerTr->position());
    // Each agent must get the shared camera back, since bringStraysBack judges through agentCamera
    // whether a player is off screen.
    for (const Ref<Agent> agent : localPlayers()) {
        agent->agentCamera = shared;
    }
    setImage(camera.dividerImage, false);
    if (switchOffAll) {
        setImage(camera.dividerImage2, false);
    }
    setImage(camera.player4Blocker, false);
    gc->splitScreen = false;
    camera.ChangeLayers(true);
    if (litLevel()) {
        // Off first, so that the light is set afresh even if the shared camera still had it on
        // from before the split.
        setLighting(shared, false);
        setLighting(shared, true);
    }
    camera.HideQuestSheet();
}

void leaveTwoWay(CameraScript& camera) {
    // Taken before any camera changes. Both agents must exist, as in spreadOfPlayers.
    const Vec2 middle = (gc->playerAgent->tr->position().xy() + gc->playerAgent2->tr->position().xy()) * 0.5f;
    leaveToShared(camera, middle, false);
    if (gc->loadComplete) {
        if (!gc->cinematic) {
            slowDown();
        }
        const bool bothTeleporting = gc->playerAgent->teleporting && gc->playerAgent2->teleporting;
        const MainGUI& gui = *gc->mainGUI;
        // When both players teleport in a streaming world and both of their faders are already
        // black, the black is handed over to the first player's fader. A flash from splitFade
        // would play over that black screen instead, so it runs only in the other cases.
        if (gc->streamingWorld && bothTeleporting && gui.faderP1CoopReal && gui.faderP2CoopReal &&
            gui.faderP1CoopReal->fadedOutStreaming && gui.faderP2CoopReal->fadedOutStreaming) {
            gui.faderP1CoopReal->FadedInStreaming();
            gui.faderP2CoopReal->FadedInStreaming();
            if (gui.faderP1Real) {
                gui.faderP1Real->FadedOutStreaming();
            }
        } else {
            splitFade();
        }
        // In a cinematic the midpoint of the players does not matter: the view moves on to the
        // agent held by the shared camera's own script, and no indicators show.
        if (gc->cinematic) {
            placeOn(gc->cameraScript, gc->cameraScript->playerAgent->tr->position().xy());
        } else {
            showIndicators({gc->playerAgent, gc->playerAgent2}, 2);
        }
        placeMinimap();
        announceSwitch(camera);
    }
    // Outside the load check, so the indicators also land in the corner of the new view when the
    // merge happens during loading.
    indicatorsToCorner({gc->playerAgent, gc->playerAgent2});
}

void leaveFourWay(CameraScript& camera) {
    const List<Ref<Agent>> players = localPlayers();
    if (!gc->cinematic) {
        // Starts at 1 because the others are sent to the first player, who stays put. A cinematic
        // leaves everybody where they are.
        for (int index = 1; index < players.size(); ++index) {
            players[index]->TeleportToOtherPlayer(gc->playerAgent);
        }
    }
    Vec2 sum;
    for (const Ref<Agent> agent : players) {
        sum += agent->tr->position().xy();
    }
    // The view opens on the mean of all local players, ghosts included: x 10, 20 and 60 give 30.
    // The list cannot be empty here, because the caller has counted at least two active players.
    leaveToShared(camera, sum / static_cast<float>(players.size()), true);
    if (gc->loadComplete) {
        if (!gc->multiplayerMode && !gc->cinematic) {
            slowDown();
        }
        splitFade();
        if (gc->cinematic) {
            placeOn(gc->cameraScript, gc->cameraScript->playerAgent->tr->position().xy());
        } else {
            showIndicators(players, 2);
        }
        announceSwitch(camera);
    }
    indicatorsToCorner(players);
}

/// When the players spread too far in a shared-only game, the strays come back.
void bringStraysBack(const Spread& spread) {
    if (gc->cinematic) {
        return;
    }
    if (!fourPlayers()) {
        // With two players the split limits serve as a leash: past 24 across or 13.5 up and down,
        // the second player is brought to the first. Being past one of them is enough.
        if (spread.dy > kSplitY || spread.dx > kSplitX) {
            gc->playerAgent2->TeleportToOtherPlayer();
            if (gc->loadComplete && !gc->playerAgent->teleporting) {
                slowDown();
                showIndicators({gc->playerAgent2}, 0.6f);
            }
        }
        return;
    }
    const List<Ref<Agent>> players = localPlayers();
    for (const Ref<Agent> agent : players) {
        if (agent->dead() || !agent->agentCamera) {
            continue;
        }
        // With more players the test is the screen rather than a distance, seen through the
        // agent's own camera. A player exactly on the edge still counts as on screen.
        const Vec2 screen = agent->agentCamera->originalCamera->worldToScreen(agent->tr->position().xy());
        const bool offScreen = screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::width()) ||
                               screen.y > static_cast<float>(engine::Screen::height());
        if (!offScreen) {
            continue;
        }
        Ref<Agent> nearest;
        float best = 10000;
        for (const Ref<Agent> other : players) {
            if (other == agent || vanishedInArcade(*other)) {
                continue;
            }
            // The target is the player closest to the group's centre, not to the stray. With
            // others at 3 and 8 units from the centre, the first is chosen even if the second
            // stands beside the stray.
            const float distance = (other->tr->position().xy() - spread.centre).length();
            if (distance < best) {
                best = distance;
                nearest = other;
            }
        }
        // Stays null if no other player qualifies; the stray then keeps its place.
        if (nearest) {
            agent->TeleportToOtherPlayer(nearest);
            if (gc->loadComplete) {
                showIndicators({agent}, 2);
            }
        }
    }
}

/// Where the shared view looks and how far it zooms out to keep the group in sight.
void frameGroup(CameraScript& camera, const Spread& spread) {
    float zoom = kSharedZoom;
    if ((spread.dy > 1 || spread.dx > 2) && !gc->cinematic) {
        // Height counts double, as the view is lower than it is wide. A spread of 6 by 1 gives 0.9
        // - (4 + 0.2) / 40 = 0.795. The upper bound matters for a tall, narrow spread: 0 by 1.5
        // would otherwise zoom in to 0.92.
        zoom = std::clamp(kSharedZoom - ((spread.dx - 2) + 2 * (spread.dy - 0.9f)) / 40, 0.72f, kSharedZoom);
    }
    Vec2 shift;
    bool anyPanel = false;
    bool left = false;
    bool right = false;
    bool upper = false;
    bool lower = false;
    const List<Ref<Agent>> players = localPlayers();
    for (const Ref<Agent> agent : players) {
        const MainGUI& gui = *agent->mainGUI;
        const int number = agent->isPlayer;
        // The first player's inventory moves the view only when that player uses a gamepad; for
        // the other players it always counts.
        const bool inventory = gui.openedInventory && (number != 1 || agent->controllerType == "Gamepad");
        const bool sidePanel = inventory || gui.openedBigImage;
        const bool open = sidePanel || gui.openedCharacterSheet || gui.openedScrollingMenuPersonal;
        if (!open) {
            continue;
        }
        anyPanel = true;
        // Odd players have their panels on one side and even players on the other, so the view
        // shifts left for 1 and 3 and right for 2 and 4.
        const float side = number % 2 == 1 ? -1.0f : 1.0f;
        // With two players the side panel and character sheet shifts add up: the first player with
        // both open gives -2 - 4.6 = -6.6, and side panels of both players cancel out. With more
        // players only flags are set, so two panels on one side shift the view once.
        if (!fourPlayers()) {
            if (sidePanel) {
                shift.x += kPanelShift * side;
            }
            if (gui.openedCharacterSheet) {
                shift.x += kSheetShift * side;
            }
            if (gui.openedScrollingMenuPersonal) {
                (number == 1 ? left : right) = true;
                upper = true;
            }
        } else {
            (side < 0 ? left : right) = true;
            (number <= 2 ? upper : lower) = true;
        }
    }
    // In a four-player game with panels open for players 1 and 3, x moves by -2 while the upper
    // and lower rows cancel to 0.
    shift.x += (left ? -kPanelShift : 0) + (right ? kPanelShift : 0);
    shift.y += (upper ? kRowShift : 0) + (lower ? -kRowShift : 0);
    if (anyPanel) {
        // Applied after the clamp, so an open panel can take the zoom below the usual floor, from
        // 0.72 to 0.62.
        zoom -= 0.1f;
    }
    // For the first 1.5 seconds after loading only the speed is set and zoomLevel keeps its value;
    // debug mode skips this wait.
    if (gc->timeSinceLoad > 1.5f || gc->debugMode) {
        camera.zoomLevel = zoom;
        camera.zoomSpeed = 0.05f;
    } else {
        camera.zoomSpeed = 0.1f;
    }
    const Vec2 look = fourPlayers()
                          ? spread.centre + shift
                          : Vec2(shift.x + spread.centre.x,
                                 (gc->playerAgent->tr->position().y + gc->playerAgent2->tr->position().y) / 2);
    camera.cameraHelper->setPosition({look, camera.cameraZPos});
    for (const Ref<Agent> agent : {gc->playerAgent, gc->playerAgent2}) {
        if (!agent || agent->controllerType != "Gamepad") {
            continue;
        }
        const InteractionHelper& helper = *agent->interactionHelper;
        // On the server an interaction object is enough, while a client must also be marked as
        // interacting.
        const bool interacting = helper.interactionObject && (gc->serverPlayer || helper.clientInteracting);
        // A pad player busy with an object or an interface has the aim drawn back, so no reticle
        // is left standing in the scene.
        if (interacting || agent->mainGUI->showingInterface) {
            camera.RevertTarget(agent);
        }
    }
}

/// With fewer than two players in play the shared view takes over again.
void fallBackToShared(CameraScript& camera) {
    if (gc->splitScreen) {
        // Centres on the first player, or on the second when the first is out of play. If neither
        // is active the second is still used, provided that agent exists.
        Vec2 centre = gc->playerAgent->tr->position().xy();
        if (!active(gc->playerAgent) && gc->playerAgent2) {
            centre = gc->playerAgent2->tr->position().xy();
        }
        // All four split cameras and both dividers go, so that no view of a four-way split is left behind.
        leaveToShared(camera, centre, true);
        gc->cameraScript->actualCamera->setZoom(0.5f);
        splitFade();
    }
    // The script running this may belong to a split camera, whose zoom must not be overwritten
    // here.
    if (&camera == &*gc->cameraScript) {
        camera.zoomLevel = kSharedZoom;
    }
}

}  // namespace

// Counts the active players, then enters or leaves a split, calls strays back and frames the
// group, in that order. Two-player and four-player games each have their own mode setting, and the
// home base keeps the shared view under either.
void CameraScript::UpdateSplitScreen() {
    const List<Ref<Agent>> players = localPlayers();
    int activeCount = 0;
    for (const Ref<Agent> agent : players) {
        activeCount += active(agent) ? 1 : 0;
    }
    // Taken once, before any switch, so the tests for entering a split see the state this call
    // began with.
    const bool sharedView = !gc->splitScreen;
    const std::string& mode = gc->splitScreenMode;
    const std::string& fourMode = gc->splitScreenModeFourPlayer;
    if (activeCount >= 2) {
        const Spread spread = spreadOfPlayers();
        // Keeps a split entered in this call from being left again in the same call, and holds
        // back the return of strays.
        bool switched = false;
        if (!fourPlayers() && !homeBase()) {
            const bool apart = spread.dy > kSplitY || spread.dx > kSplitX;
            // Split mode divides the view at any distance. FullAndSplit waits until the players
            // are past a limit and camera switching is allowed. A restart or a cinematic blocks
            // both.
            if (sharedView && !restarting() && !gc->cinematic &&
                (mode == "Split" || (mode == "FullAndSplit" && !gc->noCameraSwitch && apart))) {
                enterTwoWay(*this);
                switched = true;
            }
        } else if (fourPlayers() && !homeBase() && fourMode == "Split" && sharedView && !restarting() &&
                   !gc->cinematic) {
            enterFourWay(*this);
            switched = true;
        }
        if (!switched) {
            if ((!fourPlayers() && (mode == "Full" || homeBase())) ||
                (fourPlayers() && (fourMode == "Full" || homeBase()))) {
                bringStraysBack(spread);
            }
        }
        if (!fourPlayers() && gc->splitScreen && !switched && !restarting()) {
            const bool close = spread.dy < kMergeY && spread.dx < kMergeX && !gc->noCameraSwitch;
            // Both axes must be inside the merge limits: 19 by 11 merges, 19 by 12 does not. A
            // cinematic merges at any distance and in any mode, so even Split mode gives way to
            // it.
            if ((close || gc->cinematic) && (mode == "FullAndSplit" || mode == "Full" || homeBase() || gc->cinematic)) {
                leaveTwoWay(*this);
            }
        } else if (fourPlayers() && gc->splitScreen && !switched && !restarting() &&
                   (fourMode == "Full" || homeBase() || gc->cinematic)) {
            leaveFourWay(*this);
        }
        if (this == &*gc->cameraScript && !gc->splitScreen) {
            // Measured again rather than reusing the earlier spread, because a return of strays or
            // a merge above may have moved players.
            frameGroup(*this, spreadOfPlayers());
        }
    } else if (!(fourPlayers() && fourMode == "Split" && !homeBase() && !gc->cinematic)) {
        fallBackToShared(*this);
    }
    if (this != &*gc->cameraScript && gc->splitScreen && !gc->debugControls) {
        // Split views use a fixed zoom, since each follows one player and has no group to fit in.
        // Debug controls keep their own zoom.
        zoomLevel = fourPlayers() ? kSplitZoomFour : kSplitZoomTwo;
    }
}

}  // namespace gorvanth
