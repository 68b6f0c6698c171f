#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One picture of the strip that shows above a player who cycles through weapons.
class WeaponSelectImage : public Component {
public:
    void onCreate() override;
    void RealStart();
    Routine YieldUntilMultStart();
    void UpdateWeaponSelectImage();
    void LateUpdateWeaponSelectImage();
    void SelectUp();
    void SelectDown();
    void SlowTime();
    void SpeedUpTime();
    void SwitchImage();
    float GetCorrectXPos() const;
    int CompareTo(Ref<WeaponSelectImage> other) const;

    // Links
    Ref<Node> tr;
    Ref<Node> go;
    Ref<Node> parentTr;
    Ref<Node> worldSpaceGUIP;
    Ref<Agent> agent;
    Ref<Image> image;
    Ref<Label> myText;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> parentCanvasGroup;
    Shared<InvItem> item;

    // Place and timing
    float offsetX = 0;
    int curPos = 0;           ///< -4 to 4; 0 is the weapon in hand
    int weaponSelectNum = 0;  ///< picture 0 runs the strip's timer
    bool isActive = false;
    bool realStarted = false;
    float timeLeft = 0;
    float defaultTime = 0;
    float timeActive = 0;
    static inline int weaponSelectNumTotal = 0;

private:
    /// Seconds the strip stays up after a move.
    float showTime() const;
    void beginMove();
    void showCount();
    /// Picture 0's timer and fade of the whole strip.
    void runStrip();
};

/// Fills an empty weapon selection group: the label box and the nine pictures, each with its count.
void buildWeaponSelection(Ref<Node> group);

}  // namespace gorvanth
