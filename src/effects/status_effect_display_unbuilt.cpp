/*
 * Gives StatusEffectDisplay's methods a NOT_BUILT macro in place of a written body, with false
 * handed to it for HasPiece, the one method here that returns a value. The same methods have
 * working bodies in status_effect_display.cpp, so a program takes one set or the other: linking
 * both would define them twice. A signature changed in the class has to be changed here as well.
 */
#include "effects/status_effect_display.h"

namespace gorvanth {

void StatusEffectDisplay::onCreate() NOT_BUILT()

    void StatusEffectDisplay::onUpdate() NOT_BUILT()

        void StatusEffectDisplay::RealStart() NOT_BUILT()

            void StatusEffectDisplay::RealStartB() NOT_BUILT()

                void StatusEffectDisplay::SetupPosition() NOT_BUILT()

                    void StatusEffectDisplay::ResetTraitDisplayMod() NOT_BUILT()

                        void StatusEffectDisplay::AddDisplayPiece(Shared<StatusEffect> myStatusEffect,
                                                                  Shared<Trait> myTrait) NOT_BUILT()

                            void StatusEffectDisplay::RemoveDisplayPiece(Shared<StatusEffect> myStatusEffect,
                                                                         Shared<Trait> myTrait) NOT_BUILT()

                                void StatusEffectDisplay::RefreshStatusEffectText() NOT_BUILT()

                                    bool StatusEffectDisplay::HasPiece(std::string_view pieceName) const
    NOT_BUILT(false)

        void StatusEffectDisplay::DestroyDisplayPiece(Shared<StatusEffectDisplayPiece> myPiece) NOT_BUILT()

            void StatusEffectDisplay::DestroyAllDisplayPieces() NOT_BUILT()

}  // namespace gorvanth
