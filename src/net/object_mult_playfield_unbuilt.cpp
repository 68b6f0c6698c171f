#include "net/object_mult_playfield.h"
#include "engine/engine.h"

namespace gorvanth {

Ref<Node> ObjectMultPlayfield::FindServerLocalObject(std::uint32_t id) const NOT_BUILT({})

Ref<Node> ObjectMultPlayfield::FindClientLocalObject(std::uint32_t id) const NOT_BUILT({})

void ObjectMultPlayfield::UpdateObjectMultPlayfield() NOT_BUILT()

Routine ObjectMultPlayfield::StartLerpingPosition(bool shortTime) NOT_BUILT({})

void ObjectMultPlayfield::StopLerpingPosition() NOT_BUILT()

void ObjectMultPlayfield::TempDisableNetworkTransform(Ref<PlayfieldObject> myObject) NOT_BUILT()

Routine ObjectMultPlayfield::DeadSetPos() NOT_BUILT({})

Routine ObjectMultPlayfield::GiveClientControl(Ref<Agent> myClient) NOT_BUILT({})

void ObjectMultPlayfield::StopGiveClientControl(bool givingControl) NOT_BUILT()

void ObjectMultPlayfield::DestroyKeyItem(Ref<PlayfieldObject> myPlayfieldObject, std::string myItemType) NOT_BUILT()

void ObjectMultPlayfield::DestroySlaveHelmetRemote(Ref<PlayfieldObject> myPlayfieldObject, int helmetItemCode)
    NOT_BUILT()

void ObjectMultPlayfield::SpawnParticleEffect(std::string effectType, Vec2 particlePosition, float myAngle,
    bool doParent, Ref<PlayfieldObject> myObject) NOT_BUILT()

void ObjectMultPlayfield::SpawnStateIndicator(std::string indicatorType) NOT_BUILT()

void ObjectMultPlayfield::StateIndicatorOff() NOT_BUILT()

void ObjectMultPlayfield::SpawnStatusText(std::string textType, std::string myText, std::string textDB,
    std::uint32_t cameFromClient, std::string extraText1, std::string extraText2) NOT_BUILT()

void ObjectMultPlayfield::CmdPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient) NOT_BUILT()

void ObjectMultPlayfield::CmdStopAudio(std::uint32_t playfieldObjectID, int clipNum) NOT_BUILT()

void ObjectMultPlayfield::CmdFadeAudio(std::uint32_t playfieldObjectID, int clipNum) NOT_BUILT()

void ObjectMultPlayfield::CmdSetMultPos(std::uint32_t myAgentID, Vec2 agentPos) NOT_BUILT()

void ObjectMultPlayfield::CmdSetMultPosAndAngle(std::uint32_t myAgentID, Vec2 agentPos, float rot) NOT_BUILT()

void ObjectMultPlayfield::CmdStopCombat(std::uint32_t myAgentID) NOT_BUILT()

void ObjectMultPlayfield::RpcDestroy(bool destroyingDisappear) NOT_BUILT()

void ObjectMultPlayfield::RpcDestroyAtPosition(Vec3 myPos, bool destroyingDisappear) NOT_BUILT()

void ObjectMultPlayfield::RpcDisappearWarZoneSpecial() NOT_BUILT()

void ObjectMultPlayfield::RpcPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient) NOT_BUILT()

void ObjectMultPlayfield::RpcPlayAudioObject(std::uint32_t playfieldObjectID, int clipNum, std::uint32_t cameFromClient)
    NOT_BUILT()

void ObjectMultPlayfield::RpcStopAudio(std::uint32_t playfieldObjectID, int clipNum) NOT_BUILT()

void ObjectMultPlayfield::RpcFadeAudio(std::uint32_t playfieldObjectID, int clipNum) NOT_BUILT()

void ObjectMultPlayfield::RpcSpawnStatusText(std::string textType, std::string myText, std::string textDB,
    std::uint32_t cameFromClient, std::string extraText1, std::string extraText2) NOT_BUILT()

}  // namespace gorvanth
