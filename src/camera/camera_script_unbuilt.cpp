#include "camera/camera_script.h"

namespace gorvanth {

CameraScript::CameraScript() = default;

CameraScript::~CameraScript() = default;

void CameraScript::onUpdate() NOT_BUILT()

void CameraScript::onLateUpdate() NOT_BUILT()

void CameraScript::RealAwake() NOT_BUILT()

void CameraScript::RealAwakeB() NOT_BUILT()

void CameraScript::RealStart() NOT_BUILT()

void CameraScript::SetLighting() NOT_BUILT()

void CameraScript::ResetSmartCameraSize() NOT_BUILT()

void CameraScript::Targeter(Ref<Agent> myAgent) NOT_BUILT()

void CameraScript::RevertTarget(Ref<Agent> myAgent) NOT_BUILT()

void CameraScript::StartScreenShake(float time, float offset) NOT_BUILT()

void CameraScript::StartScreenBump(float bumpTimeTotal, int bumpOffset, Ref<Agent> myAgent) NOT_BUILT()

void CameraScript::ChangeLayers(bool doChangeInterfaceSizes) NOT_BUILT()

void CameraScript::ChangeLayersBack() NOT_BUILT()

void CameraScript::ChangeInterfaceSizes() NOT_BUILT()

void CameraScript::HideQuestSheet() NOT_BUILT()

}  // namespace gorvanth
