#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A local player's progress toward the next skill level, the level, and the captions of the points just earned.
/// A level-up flashes the bar and holds it still until the flashing ends.
class SkillBar : public Component {
public:
    Ref<Agent> agent;
    Ref<Node> face;  ///< the first child
    Ref<Label> skillText;
    /// When there is one, it holds the label and `skillText` only the numbers.
    Ref<Label> skillText2;
    Ref<Label> skillBarDynamicText;
    Ref<Label> skillBarLevelNum;
    std::string skillName;  ///< "SkillPoints" and a colon, in the game's language

    // The bars. The front one's x scale is the fraction of the level reached.
    Ref<Image> skillBarStaticImage;
    Color skillBarStaticColor;
    Ref<Node> skillBarDynamic;
    Ref<Image> skillBarDynamicImage;
    Color skillBarDynamicColor;
    Ref<Node> dTr;
    const Sprite* skillBarYellowSprite = nullptr;
    const Sprite* skillBarOrangeSprite = nullptr;
    const Sprite* skillBarRedSprite = nullptr;
    bool skillBarChanging = false;
    bool noChanges = false;  ///< during a level-up's flashing

    // The captions: the head of the queue is the one on screen
    Ref<Node> dynamicTextHolder;
    Ref<Animator> animator;
    List<std::string> DynamicTextQueue;
    List<Color> ColorQueue;

    void RealAwake();
    void RealAwakeB();
    /// Takes `skillName` from the game's language, as the wake does; a floor that reads a new language calls it again.
    void SetSkillName();
    void RealStart();
    void RealStartB();
    void SetSkillBar();
    void StartChange(bool newLevel);
    void StartAnim(int myPoints, std::string pointsType, Color myColor);
    void TextAnimationEnded();
    /// Once a frame; it moves the bar itself only in slow motion and at a standstill.
    void UpdateSkillBar();
    void UpdateSkillText();
    void ClearDynamicText();

    void onFixedUpdate() override;

private:
    float Fraction() const;
    void UpdateStuff();
    void SetBarWhite();
    void SetBarNormal();
    void PlayCaption();
    Routine SkillBarFlash(bool newLevel);
};

/// The caption's own part: its animation ends by handing the queue on.
class SkillBarDynamicText : public Component {
public:
    Ref<SkillBar> skillBar;
    Ref<Animator> animator;

    void onCreate() override;
    void onAnimationEvent(std::string_view event) override;
    void EndText();
};

}  // namespace gorvanth
