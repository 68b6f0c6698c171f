#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A player's on-screen list of running effects, or of traits.
class StatusEffectDisplay : public Component {
public:
    void onCreate() override;
    void onUpdate() override;
    void RealStart();
    void RealStartB();
    void SetupPosition();
    void ResetTraitDisplayMod();
    /// These two take either an effect or a trait, never both.
    void AddDisplayPiece(Shared<StatusEffect> myStatusEffect, Shared<Trait> myTrait);
    void RemoveDisplayPiece(Shared<StatusEffect> myStatusEffect, Shared<Trait> myTrait);
    void RefreshStatusEffectText();
    bool HasPiece(std::string_view pieceName) const;
    void DestroyDisplayPiece(Shared<StatusEffectDisplayPiece> myPiece);
    void DestroyAllDisplayPieces();
    /// On the phone, player 1's sticks and buttons stand where other seats' lines would: the lines step aside toward
    /// the middle of the screen until they clear them.
    void StandClearOfTouchControls(bool animate);

    // Links
    Ref<RectNode> tr;
    Ref<Node> go;
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> statusEffectText;
    Ref<Agent> agent;
    Ref<StatusEffects> statusEffects;

    // Layout
    Vec2 realOriginalPosition;
    Vec2 originalPosition;
    Vec2 modPosition;           ///< used while the inventory is open
    float pieceXPosition = 0;   ///< where pieces enter and leave
    float pieceXPosition2 = 0;  ///< where live pieces rest
    float pieceYPosition = 0;
    float pieceYSeparation = 0;
    List<Shared<StatusEffectDisplayPiece>> textPieces;
    bool realStarted = false;
    float touchStep = 0;  ///< how far the lines stand aside from the touch controls, in units
};

}  // namespace gorvanth
