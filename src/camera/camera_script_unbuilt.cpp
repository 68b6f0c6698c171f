/*
 * Defines four CameraScript members, used in switching between shared and split views, solely
 * through the NOT_BUILT macro.
 */
#include "camera/camera_script.h"

namespace gorvanth {

void CameraScript::ChangeLayers(bool doChangeInterfaceSizes) NOT_BUILT()

    void CameraScript::ChangeLayersBack() NOT_BUILT()

        void CameraScript::ChangeInterfaceSizes() NOT_BUILT()

            void CameraScript::HideQuestSheet() NOT_BUILT()

}  // namespace gorvanth
