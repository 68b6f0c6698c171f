#pragma once

#include <cstdint>

#include "net/network_component.h"

namespace gorvanth {

/// Where the six fields that every playfield component has stand in one component's wire order.
struct CommonFieldPositions {
    int intsPack = 0;
    int intsPack5 = 0;
    int boolsPack2 = 0;
    int objectName = 0;
    int startingChunkRealDescription = 0;
    int startingPosition = 0;
};

/// The network component of anything on the playfield. It stores the state that all things share, offline too, and
/// online it smooths positions after a hit and lets a client drive an NPC.
class ObjectMultPlayfield : public NetworkComponent {
    /// First, since the common fields below are placed by it as they are built.
    CommonFieldPositions positions_;

public:
    /// Farther than this from where the other side has a thing, in world units, a client gives its easing up, and a
    /// place that a client reports of an agent is no view of it.
    static constexpr float kLostDistance = 8;

    ~ObjectMultPlayfield() override;

    // The thing and its other components
    Ref<PlayfieldObject> playfieldObject;
    Ref<ObjectReal> objectReal;
    Ref<Agent> agent;
    Ref<Item> item;
    Ref<ObjectMult> objectMult;
    Ref<ObjectMultAgent> oma;
    Ref<ObjectMultObject> objectMultObject;
    Ref<ObjectMultObject> ora;
    Ref<ObjectMultItem> objectMultItem;
    Ref<ObjectMultExtra> objectMultExtra;
    Ref<ObjectMultExtraVars> objectMultExtraVars;
    Ref<ObjectMultUnreliable> objectMultUnreliable;
    Ref<NetworkIdentity> networkIdentity;
    bool isAgent = false;
    bool isObjectReal = false;
    bool isItem = false;
    bool usingNetworkTransform = false;
    bool usingNetworkTransformMod = false;

    // Smoothing towards the server's position
    float justGotKnockedBackTimer = 0.0f;
    bool lerpingPosition = false;
    int lerpingA = 0;     ///< weight of the current position, 10 down to 0
    int lerpingB = 0;     ///< weight of the server's position, 0 up to 10
    int currentLerp = 0;  ///< id of the latest smoothing or control run
    List<int> stoppingLerp;
    bool deadSetPosOn = false;

    // A client driving this agent
    bool clientHasControl = false;
    bool givingClientControl = false;
    Ref<Agent> clientWithControl;
    RoutineHandle giveClientControlCoroutine;
    List<int> stoppingGiveClientControl;

    // Who sees this thing
    List<Shared<NetworkConnection>> playersObserving;
    bool isPlayer = false;
    bool clearObservers = false;
    /// The connections of every player agent, unless `clearObservers` is set.
    bool DoRebuildObservers(List<Shared<NetworkConnection>>& observers, bool initial);
    /// True for a player's object, which it then marks as one.
    bool DoCheckObserver(Shared<NetworkConnection> connection);

    // Replicated state
    SYNCED_WORD(positions_.intsPack, NumberWord, intsPack)
    SYNCED_WORD(positions_.intsPack5, NumberWord, intsPack5)
    SYNCED_WORD(positions_.boolsPack2, FlagWord, boolsPack2)
    SYNCED_FIELD(positions_.objectName, std::string, objectName)
    SYNCED_FIELD(positions_.startingChunkRealDescription, std::string, startingChunkRealDescription)
    SYNCED_FIELD(positions_.startingPosition, Vec2, startingPosition)
    PACKED_FLAG(boolsPack2, 0, functional, setFunctional)
    PACKED_FLAG(boolsPack2, 1, hackable, setHackable)
    PACKED_FLAG(boolsPack2, 2, interactable, setInteractable)
    PACKED_FLAG(boolsPack2, 3, someoneInteracting, setSomeoneInteracting)
    PACKED_FLAG(boolsPack2, 4, noHighlighting, setNoHighlighting)
    PACKED_NUMBER(intsPack5, 0, questNum, setQuestNum)
    PACKED_NUMBER(intsPack5, 1, startingChunk, setStartingChunk)
    PACKED_NUMBER(intsPack5, 2, startingSector, setStartingSector)
    PACKED_NUMBER(intsPack5, 3, hazardDamage, setHazardDamage)

    void onCreate() override;
    void onStart() override;
    /// Resets smoothing and client control only. The resets of `ObjectMult` and `ObjectMultObject` are separate steps.
    void RevertAllVars();

    /// The spawned object with that network id; empty when there is none.
    Ref<Node> FindServerLocalObject(std::uint32_t id) const;
    Ref<Node> FindClientLocalObject(std::uint32_t id) const;
    bool localPlayerAuthority() const;

    // Positions
    void UpdateObjectMultPlayfield();
    Routine StartLerpingPosition(bool shortTime);
    void StopLerpingPosition();
    void TempDisableNetworkTransform(Ref<PlayfieldObject> myObject);
    Routine DeadSetPos();
    Routine GiveClientControl(Ref<Agent> myClient);
    void StopGiveClientControl(bool givingControl);

    // Telling the other peers; these do nothing offline
    void DestroyKeyItem(Ref<PlayfieldObject> myPlayfieldObject, std::string myItemType);
    void DestroySlaveHelmetRemote(Ref<PlayfieldObject> myPlayfieldObject, int helmetItemCode);
    void SpawnParticleEffect(std::string effectType, Vec2 particlePosition, float myAngle, bool doParent,
                             Ref<PlayfieldObject> myObject);
    void SpawnStateIndicator(std::string indicatorType);
    void StateIndicatorOff();
    void SpawnStatusText(std::string textType, std::string myText, std::string textDB, std::uint32_t cameFromClient,
                         std::string extraText1, std::string extraText2);

    // Client to server: each sender, then its receiver on the server
    void CmdDestroyKeyItem(std::uint32_t myPlayfieldObjectID, std::string myItemType);
    void CmdDestroySlaveHelmetRemote(std::uint32_t myPlayfieldObjectID, int helmetItemCode);
    void CmdPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient);
    void CmdStopAudio(std::uint32_t playfieldObjectID, int clipNum);
    void CmdFadeAudio(std::uint32_t playfieldObjectID, int clipNum);
    void CmdSpawnParticleEffect(std::uint8_t effectTypeByte, Vec2 particlePosition, int myAngle, bool doParent);
    void CmdSpawnStatusText(std::string textType, std::string myText, std::string textDB, std::uint32_t cameFromClient,
                            std::string extraText1, std::string extraText2);
    void CmdSetMultPos(std::uint32_t myAgentID, Vec2 agentPos);
    void CmdSetMultPosAndAngle(std::uint32_t myAgentID, Vec2 agentPos, float rot);
    void CmdStopCombat(std::uint32_t myAgentID);
    void OnCmdDestroyKeyItem(std::uint32_t myPlayfieldObjectID, std::string myItemType);
    void OnCmdDestroySlaveHelmetRemote(std::uint32_t myPlayfieldObjectID, int helmetItemCode);
    void OnCmdPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient);
    void OnCmdStopAudio(std::uint32_t playfieldObjectID, int clipNum);
    void OnCmdFadeAudio(std::uint32_t playfieldObjectID, int clipNum);
    void OnCmdSpawnParticleEffect(std::uint8_t effectTypeByte, Vec2 particlePosition, int myAngle, bool doParent);
    void OnCmdSpawnStatusText(std::string textType, std::string myText, std::string textDB,
                              std::uint32_t cameFromClient, std::string extraText1, std::string extraText2);
    void OnCmdSetMultPos(std::uint32_t myAgentID, Vec2 agentPos);
    void OnCmdSetMultPosAndAngle(std::uint32_t myAgentID, Vec2 agentPos, float rot);
    void OnCmdStopCombat(std::uint32_t myAgentID);

    // Server to clients: each sender, then its receiver on every client
    void RpcDestroy(bool destroyingDisappear);
    void RpcDestroyAtPosition(Vec3 myPos, bool destroyingDisappear);
    void RpcDisappearWarZoneSpecial();
    void RpcDestroyKeyItem(std::uint32_t myPlayfieldObjectID, std::string myItemType);
    void RpcDestroySlaveHelmetRemote(std::uint32_t myPlayfieldObjectID, int helmetItemCode);
    void RpcPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient);
    void RpcPlayAudioObject(std::uint32_t playfieldObjectID, int clipNum, std::uint32_t cameFromClient);
    void RpcStopAudio(std::uint32_t playfieldObjectID, int clipNum);
    void RpcFadeAudio(std::uint32_t playfieldObjectID, int clipNum);
    void RpcSpawnParticleEffect(std::uint8_t effectTypeByte, Vec2 particlePosition, int myAngle, bool doParent,
                                std::uint32_t cameFromClient);
    void RpcSpawnStateIndicator(std::uint8_t indicatorTypeByte);
    void RpcStateIndicatorOff();
    void RpcSpawnStatusText(std::string textType, std::string myText, std::string textDB, std::uint32_t cameFromClient,
                            std::string extraText1, std::string extraText2);
    void OnRpcDestroy(bool destroyingDisappear);
    void OnRpcDestroyAtPosition(Vec3 myPos, bool destroyingDisappear);
    void OnRpcDisappearWarZoneSpecial();
    void OnRpcDestroyKeyItem(std::uint32_t myPlayfieldObjectID, std::string myItemType);
    void OnRpcDestroySlaveHelmetRemote(std::uint32_t myPlayfieldObjectID, int helmetItemCode);
    void OnRpcPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient);
    void OnRpcPlayAudioObject(std::uint32_t playfieldObjectID, int clipNum, std::uint32_t cameFromClient);
    void OnRpcStopAudio(std::uint32_t playfieldObjectID, int clipNum);
    void OnRpcFadeAudio(std::uint32_t playfieldObjectID, int clipNum);
    void OnRpcSpawnParticleEffect(std::uint8_t effectTypeByte, Vec2 particlePosition, int myAngle, bool doParent,
                                  std::uint32_t cameFromClient);
    void OnRpcSpawnStateIndicator(std::uint8_t indicatorTypeByte);
    void OnRpcStateIndicatorOff();
    void OnRpcSpawnStatusText(std::string textType, std::string myText, std::string textDB,
                              std::uint32_t cameFromClient, std::string extraText1, std::string extraText2);

protected:
    explicit ObjectMultPlayfield(const CommonFieldPositions& positions);

private:
    void copyReferencesFromThing();

    // The steps of the position pass
    bool wantsToPublish() const;
    void serverPositionStep();
    void clientPositionStep();
    void reportDeadPosition();
    /// (lerpingA x current + lerpingB x published) / 10.
    Vec2 blended(Vec2 current, Vec2 published) const;
    void pullToward(Vec2 target, float factor);
    void setNetworkTransform(bool on);
    /// 0-9999 once the level has loaded, and 0 before.
    int drawRunId() const;
};

}  // namespace gorvanth
