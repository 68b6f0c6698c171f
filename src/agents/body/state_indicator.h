/*
 * Declares the component that the StateIndicator template puts on its root node, beside an
 * Animator and above an icon image. Clips played by that Animator raise named events as they end,
 * and onAnimationEvent takes them in. The fields hold links to nodes, the sprites for the icon and
 * the flags that the methods share.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The pooled icon over an agent or object that shows it searching, fleeing, sleeping, dizzy or making noise.
class StateIndicator : public Component {
public:
    void onCreate() override;
    void onLateUpdate() override;
    // Pop-up clips end with the name StateIndicatorOff, and Search ends with SearchStatic, so a
    // renamed event has to change here too.
    void onAnimationEvent(std::string_view name) override;
    void RealAwake();
    void SetupStateIndicator();
    void TempAwake();
    Routine TempAwake2();
    void DoEnable();
    void FakeSetActive();
    void FakeSetInactive();
    void PlayAnim(std::string myAnim);
    void StateIndicatorOff();
    void VeskVisionCheck();
    void StateIndicatorDisappear();
    void StateIndicatorReappear();
    void DestroyMe();
    Routine Wait1Second();

    // Links and icons
    Ref<Node> go;
    Ref<Node> tr;
    Ref<PlayfieldObject> playfieldObject;
    Ref<Image> image;
    Ref<Animator> animator;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    const Sprite* startBattleSpr = nullptr;
    const Sprite* searchSpr = nullptr;
    const Sprite* fleeSpr = nullptr;
    const Sprite* sleepSpr = nullptr;
    const Sprite* musicNotesSpr = nullptr;
    const Sprite* highVolumeSpr = nullptr;
    const Sprite* werewolfAwarenessSpr = nullptr;
    Ref<Node> dizzyStars1;
    Ref<Node> dizzyStars2;
    Ref<ParticleEffect> particleEffect;

    // State
    std::string curAnim = "NoAnim";
    // Starts empty, unlike curAnim, which starts on the clip that scales the icon to zero.
    std::string prevAnim;
    bool setSearchToNoAnim = false;
    bool setupStateIndicator = false;
    bool useDizzyStars = false;
    bool useElectrocuted = false;
    bool fakeActive = false;
    bool previouslyOnCamera = false;
    bool hasSetParent = false;
    bool veskVision = false;
    bool awoken = false;
    bool doTempAwake = false;
};

}  // namespace gorvanth
