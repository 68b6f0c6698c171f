/*
 * Defines the strip's main methods through NOT_BUILT instead of working bodies. A program can link
 * this or buff_display.cpp, not both, since they define the same methods.
 */
#include "effects/buff_display.h"

namespace gorvanth {

void BuffDisplay::onCreate() NOT_BUILT()

    void BuffDisplay::RealStart() NOT_BUILT()

        void BuffDisplay::RealStartB() NOT_BUILT()

            void BuffDisplay::AddSpecialAbility() NOT_BUILT()

                void BuffDisplay::RemoveSpecialAbility() NOT_BUILT()

                    void BuffDisplay::AddArmor(std::string armorType) NOT_BUILT()

                        void BuffDisplay::RemoveArmor(std::string armorType) NOT_BUILT()

                            void BuffDisplay::LateUpdateBuffDisplay() NOT_BUILT()

}  // namespace gorvanth
