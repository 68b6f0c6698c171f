/*
 * Gives nine Item methods bodies through the NOT_BUILT macro; Explode alone returns a value, so it
 * hands the macro false.
 */
#include "items/item.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

// UpdateItem calls SpecialDamage and TimeRunOut from its frame pass, so a change to either is felt
// by items in the level.
void Item::ActionsAfterDrop() NOT_BUILT()

    void Item::ThrowAsWeapon() NOT_BUILT()

        void Item::TouchMe(Ref<PlayfieldObject> playfieldObject, std::string touchType) NOT_BUILT()

            void Item::SpecialDamage(Ref<PlayfieldObject> damagerObject) NOT_BUILT()

                void Item::IncendiaryDamage(Ref<PlayfieldObject> damagerObject) NOT_BUILT()

                    bool Item::Explode() NOT_BUILT(false)

                        void Item::TimeRunOut() NOT_BUILT()

                            void Item::FireworksFire(int bulletNetID, float bulletRotation, Ref<Agent> fireworksOwner)
                                NOT_BUILT()

                                    void Item::StopItemAudio() NOT_BUILT()

}  // namespace gorvanth
