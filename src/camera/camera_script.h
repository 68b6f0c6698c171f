#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One view of the level: the shared one, or a player's part of the split screen. It follows its agent, zooms,
/// shakes, and moves the aim cursor of a pad or touch player.
class CameraScript : public Component {
public:
    CameraScript();
    ~CameraScript() override;

    // Links
    Ref<Agent> playerAgent;  // the agent it follows
    Ref<CameraScript> cameraScript;
    Ref<CameraScript> cameraScriptS1;
    Ref<CameraScript> cameraScriptS2;
    Ref<CameraScript> cameraScriptS3;
    Ref<CameraScript> cameraScriptS4;
    Ref<Node> tr;
    Ref<Node> containerTr;
    Ref<Node> shakeHelper;
    Ref<Node> cameraHelper;
    Ref<Node> bumpHelper;
    Ref<Movement> cameraHelperMovement;
    Ref<Movement> bumpHelperMovement;
    Ref<Camera> originalCamera;
    Ref<Camera> actualCamera;
    Ref<Camera> worldSpaceCamera;
    Ref<Image> dividerImage;
    Ref<Image> dividerImage2;
    Ref<Image> player4Blocker;
    bool realStarted = false;
    // The screen size seen after the last frame; -1 until measured
    int _cached_screen_width = -1;
    int _cached_screen_height = -1;

    // Following and zoom
    Vec2 curPosition;
    /// How far the view leans toward a keyboard player's pointer, as it follows, and how far it is heading to lean.
    /// The view rests this far back, and the first hints beside a run's start hang from there.
    Vec2 pointerLean;
    Vec2 pointerLeanGoal;
    /// The part of that lean that the view shows: by the level's edge the view stops, however far the pointer asks.
    Vec2 shownPointerLean;
    float cameraZPos = -10.0f;
    float fastLerpTime = 0.0f;  // seconds left of catching up quickly
    int cameraMaxDist = 0;
    float zoomLevel = 0.0f;
    float zoomSpeed = 0.0f;
    float zoomScaleCam = 1.0f;  // corrects for a phone's shape
    float zoomLevelMul = 1.0f;  // the player's camera-size preference

    // Aiming
    bool followTarget = false;
    bool justTargetedWithGamepad = false;
    bool targetHome1 = false;
    bool targetHome2 = false;
    bool targetHome3 = false;
    bool targetHome4 = false;
    Vec3 targetHelperItemPos;
    Vec2 agent2TargetOffset;
    Vec2 agent2TargetVelocity;
    float agent2TargetTime = 0.25f;

    // Shake and bump
    int shakeNum = 0;
    float shakeTime = 0.0f;
    float decreaseFactor = 1.0f;
    float bumpTime = 0.0f;
    bool bumping = false;
    int bumpAmount = 0;
    Ref<Agent> bumpAgent;

    // Where interface pieces stood before they were first resized
    Vec3 originalHealthBarPos1;
    Vec3 originalHealthBarPos2;
    Vec3 originalHealthBarPos3;
    Vec3 originalHealthBarPos4;
    Vec3 originalBuffDisplayPos1;
    Vec3 originalBuffDisplayPos2;
    Vec3 originalBuffDisplayPos3;
    Vec3 originalBuffDisplayPos4;

    void onUpdate() override;
    void onLateUpdate() override;
    void RealAwake();
    void RealAwakeB();
    void RealStart();
    void SetLighting();
    void ResetSmartCameraSize();

    void Targeter(Ref<Agent> myAgent);
    void RevertTarget(Ref<Agent> myAgent);
    void StartScreenShake(float time, float offset);
    /// One shake: jitters the view around its container until its time is used up or a newer one starts.
    Routine ScreenShake(float time, float offset);
    /// The bump's share of this frame's view.
    void UpdateScreenBump();
    /// Between the shared view and the split views, for two to four local players; run each frame of free play.
    void UpdateSplitScreen();

    /// `bumpTimeTotal` is in sixtieths of a second.
    void StartScreenBump(float bumpTimeTotal, int bumpOffset, Ref<Agent> myAgent);

    // Switching between the shared and the split view
    void ChangeLayers(bool doChangeInterfaceSizes);
    /// Waits for the level to load, then puts each player's interface on the layer of the view shown.
    Routine ChangeLayers2(bool doChangeInterfaceSizes);
    void ChangeLayersBack();
    void ChangeInterfaceSizes();
    void HideQuestSheet();
};

}  // namespace gorvanth
