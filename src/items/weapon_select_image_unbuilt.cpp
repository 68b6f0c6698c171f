/*
 * Defines the public methods of WeaponSelectImage through the NOT_BUILT macro, which is given a
 * value where a method returns one: an empty Routine, or 0 for the position and the comparison.
 */
#include "items/weapon_select_image.h"

namespace gorvanth {

// The definitions from here on all stand at namespace level; their growing indentation marks no
// nesting.
void WeaponSelectImage::RealStart() NOT_BUILT()

    Routine WeaponSelectImage::YieldUntilMultStart() NOT_BUILT({})

        void WeaponSelectImage::UpdateWeaponSelectImage() NOT_BUILT()

            void WeaponSelectImage::LateUpdateWeaponSelectImage() NOT_BUILT()

                void WeaponSelectImage::SelectUp() NOT_BUILT()

                    void WeaponSelectImage::SelectDown() NOT_BUILT()

                        void WeaponSelectImage::SlowTime() NOT_BUILT()

                            void WeaponSelectImage::SpeedUpTime() NOT_BUILT()

                                void WeaponSelectImage::SwitchImage() NOT_BUILT()

                                    float WeaponSelectImage::GetCorrectXPos() const NOT_BUILT(0)

                                        int WeaponSelectImage::CompareTo(Ref<WeaponSelectImage> other) const
    NOT_BUILT(0)

}  // namespace gorvanth
