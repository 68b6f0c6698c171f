#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

/// A player's character sheet: name, level and points, the four attributes, status effects, abilities and traits, in
/// a scrolling text, with a copy of the statistics panel beside it that shows the floor's figures as they run.
class CharacterSheet : public Component, public engine::WheelHandler {
public:
    Ref<Agent> agent;  ///< the owning interface's player
    Ref<Label> charText;
    Ref<StatusEffects> statusEffects;

    // The statistics beside the sheet
    Ref<StatsScreen> statsScreen;
    std::string statsScreenGO;  ///< the template of the copy
    Ref<Node> myStatsScreen;

    // Layout
    Ref<ScrollBar> scrollBar;
    Ref<ScrollView> scrollRect;
    Ref<RectNode> rectTransform;  ///< the scroll view's
    Ref<Node> backgroundImage;
    Ref<Node> panelEdges;
    Ref<RectNode> TransRef;    ///< the scroll bar's
    Ref<RectNode> ContentRef;  ///< the body text's
    float ScrollSpeed = 0;
    Ref<Node> instructionText;
    Ref<Label> instructionText1;
    Ref<Image> instructionTextImage1;
    Ref<Canvas> canvas;
    float MinScroll = 395;
    float MaxScroll = 0;

    // The normal layout, recorded as built: sizes and local positions
    Vec2 backgroundImageSize;
    Vec2 panelEdgesSize;
    Vec2 rectTransformSize;
    Vec2 rectTransformPosition;
    Vec2 textPosition;
    Vec2 transRefPosition;
    Vec2 transRefSize;
    Vec2 backgroundImagePosition;
    Vec2 panelEdgesPosition;
    Vec2 instructionTextPosition;

    // The smooth scroll's state between frames
    float scrollDistance = 0;
    float value2move = 0;
    float velocity = 0;
    float value = 0;

    void onCreate() override;
    void onUpdate() override;
    void onWheel(const engine::PointerEvent& event) override;

    void RealStart();
    void RealStartB();
    void UpdateStats();
    void ResetScrollBar();
    void OnScroll(const engine::PointerEvent& event);
    void DoScroll(float scrollDelta);
    Routine ScrollByGamepad(float scrollDistance);

    /// Finds the sheet's parts and records its normal layout.
    void TakeParts();
};

/// Builds the sheet's scrolling text, its scroll bar, frame and the prompt for pads onto the sheet's panel.
void buildCharacterSheet(Ref<Node> panel);

}  // namespace gorvanth
