#pragma once

#include <array>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A local player's health: three stacked bars, the numbers and a small portrait. The front bar glides to a new value
/// at once; the second waits a moment and follows more slowly, so that a recent loss stays in sight.
class HealthBar : public Component {
public:
    HealthBar();
    ~HealthBar() override;

    Ref<Agent> agent;
    Ref<Node> face;  ///< "HealthBarFace", beside the bar
    Ref<Label> healthText;
    /// When there is one, it holds the label and `healthText` only the numbers.
    Ref<Label> healthText2;
    Ref<Label> pingText;
    std::string healthName;  ///< "Health" and a colon, in the game's language

    // The bars. Their x scale is the share of health that they show.
    Ref<Image> healthBarStaticImage;
    Color healthBarStaticColor;
    Ref<Node> healthBarDynamic;
    Ref<Node> healthBarDynamic2;
    Ref<Image> healthBarDynamicImage;
    Ref<Image> healthBarDynamic2Image;
    Color healthBarDynamic2Color;
    Ref<CanvasGroup> healthBarFlash;
    Ref<Node> dTr;
    Ref<Node> dTr2;
    Vec3 myLocalScale{1, 1, 1};

    // A change in progress
    bool healthBarChanging = false;
    bool healthBar2Changing = false;
    float healthBar2ChangeTime = 0;  ///< seconds before the second bar follows
    bool healthBarFlashingPeriodic = false;

    // The bars of one and two players, and of each of four
    const Sprite* healthBarYellowSprite = nullptr;
    const Sprite* healthBarOrangeSprite = nullptr;
    const Sprite* healthBarRedSprite = nullptr;
    std::array<const Sprite*, 4> healthBarYellowPlayerSprites{};
    std::array<const Sprite*, 4> healthBarOrangePlayerSprites{};
    std::array<const Sprite*, 4> healthBarRedPlayerSprites{};
    /// The portrait was asked for while the bar was hidden.
    bool faceWaiting = false;

    void RealAwake();
    void RealAwakeB();
    /// Takes `healthName` from the game's language, as the wake does; a floor that reads a new language calls it again.
    void SetHealthName();
    void RealStart();
    void RealStartB();
    void SetHealthBarSprite();
    void SetHealthBar();
    void StartChange();
    /// Once a frame; it moves the bars itself only in slow motion and at a standstill.
    void UpdateHealthBar();
    void UpdateHealthText();
    void SetupFace();
    /// Rebuilds the portrait once the agent's new looks are there.
    Routine SetupFaceAfterTick();

    void onFixedUpdate() override;
    void onEnable() override;

private:
    void UpdateStuff();
    /// Builds the portrait once the level has loaded; a bar that is hidden then builds it when it shows again.
    void startFace();
    Routine WaitToSetupFace();
    Routine HealthBarFlash();
};

}  // namespace gorvanth
