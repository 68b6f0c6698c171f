/*
 * Defines the seven methods of SlimePuddle through NOT_BUILT: the overrides hand it the call to
 * their ObjectReal base, and the routine hands it an empty Routine. slime_puddle.cpp defines the
 * same seven, so one program can link only one of the two files.
 */
#include "weapons/slime_puddle.h"
#include "world/objects/object_real.h"

namespace gorvanth {

void SlimePuddle::onCreate() NOT_BUILT(ObjectReal::onCreate())

    void SlimePuddle::onStart() NOT_BUILT(ObjectReal::onStart())

        void SlimePuddle::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

            void SlimePuddle::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

                void SlimePuddle::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger)
                    NOT_BUILT(ObjectReal::ObjectCollide(collidingObject, isTrigger))

                        void SlimePuddle::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger)
                            NOT_BUILT(ObjectReal::ObjectCollideStay(collidingObject, isTrigger))

                                Routine SlimePuddle::WaitForLoadCompleteEarly() NOT_BUILT({})

}  // namespace gorvanth
