/*
 * Defines LockdownWall's members through the NOT_BUILT macro. Overrides of an ObjectReal method
 * hand it the base call with the same arguments, wallUp hands it false, and the rest hand it
 * nothing. A member added to the header for other code to call needs an entry here as well.
 */
#include "world/objects/object_real.h"
#include "world/tiles/lockdown_wall.h"

namespace gorvanth {

// No semicolon follows an entry, because the macro call stands where the function body would. The
// argument must suit the return type, hence false for bool.
bool LockdownWall::wallUp() const NOT_BUILT(false)

    void LockdownWall::setWallUp(bool value) NOT_BUILT()

        void LockdownWall::onCreate() NOT_BUILT(ObjectReal::onCreate())

            void LockdownWall::onStart() NOT_BUILT(ObjectReal::onStart())

                void LockdownWall::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

                    void LockdownWall::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

                        void LockdownWall::SetVars() NOT_BUILT()

                            void LockdownWall::DestroyMe(Ref<PlayfieldObject> damagerObject)
                                NOT_BUILT(ObjectReal::DestroyMe(damagerObject))

                                    void LockdownWall::DamagedObject(Ref<PlayfieldObject> damagerObject,
                                                                     int damageAmount)
                                        NOT_BUILT(ObjectReal::DamagedObject(damagerObject, damageAmount))

                                            void LockdownWall::SetWallUpAnim() NOT_BUILT()

                                                void LockdownWall::SetWallDownAnim() NOT_BUILT()

                                                    void LockdownWall::SetWallUp() NOT_BUILT()

                                                        void LockdownWall::SetWallDown() NOT_BUILT()

                                                            void LockdownWall::SetLockdownSprite() NOT_BUILT()

}  // namespace gorvanth
