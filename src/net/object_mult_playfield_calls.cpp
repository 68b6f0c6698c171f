// The remote calls of a playfield thing's network component: destruction, key items, sounds, particle effects,
// state indicators, status texts, and the positions and fights of agents that a client drives.
#include "agents/agent.h"
#include "agents/body/state_indicator.h"
#include "agents/combat.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "net/name_table.h"
#include "net/network_client.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "net/remote_call.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

using Self = ObjectMultPlayfield;

// An effect name crosses the network as one byte: SpawnParticleEffect sends what codeOf gives, and
// the two handlers turn it back with nameOf. Sender and receiver must therefore hold the same
// names under the same codes.
const NameTable kParticleEffects{"NoAnim", "Smoke",    "Hack",           "Hack2",
                                 "Spawn",  "BloodHit", "BloodHitYellow", "SmokePuffs"};
// These names travel the same way, but only from the server to the clients: SpawnStateIndicator
// encodes one and OnRpcSpawnStateIndicator decodes it.
const NameTable kStateIndicators{"NoAnim",          "StartBattle",         "Flee",           "MusicNotes",
                                 "HighVolume",      "HighVolumeRepeating", "Search",         "SearchStatic",
                                 "Sleep",           "DizzyStars",          "DizzyStarsHigh", "DizzyBStars",
                                 "DizzyBStarsHigh", "WerewolfAwareness",   "Electrocuted"};

// Each row ties a handler to the name of its call, and the send stub for that call names the same
// handler. A new call needs all three: a stub, a handler and a row here.
const CallTable kCalls{
    callRow<&Self::OnCmdDestroyKeyItem>("CmdDestroyKeyItem"),
    callRow<&Self::OnCmdDestroySlaveHelmetRemote>("CmdDestroySlaveHelmetRemote"),
    callRow<&Self::OnCmdPlayAudioPlayer>("CmdPlayAudioPlayer"),
    callRow<&Self::OnCmdStopAudio>("CmdStopAudio"),
    callRow<&Self::OnCmdFadeAudio>("CmdFadeAudio"),
    callRow<&Self::OnCmdSpawnParticleEffect>("CmdSpawnParticleEffect"),
    callRow<&Self::OnCmdSpawnStatusText>("CmdSpawnStatusText"),
    callRow<&Self::OnCmdSetMultPos>("CmdSetMultPos"),
    // Only the client whose player mind-controls an agent places and turns it so.
    callRow<&Self::OnCmdSetMultPosAndAngle>("CmdSetMultPosAndAngle", {.sender = SenderClass::DrivenNpc}),
    callRow<&Self::OnCmdStopCombat>("CmdStopCombat"),
    callRow<&Self::OnRpcDestroy>("RpcDestroy"),
    callRow<&Self::OnRpcDestroyAtPosition>("RpcDestroyAtPosition"),
    callRow<&Self::OnRpcDisappearWarZoneSpecial>("RpcDisappearWarZoneSpecial"),
    callRow<&Self::OnRpcDestroyKeyItem>("RpcDestroyKeyItem"),
    callRow<&Self::OnRpcDestroySlaveHelmetRemote>("RpcDestroySlaveHelmetRemote"),
    callRow<&Self::OnRpcPlayAudioPlayer>("RpcPlayAudioPlayer"),
    callRow<&Self::OnRpcPlayAudioObject>("RpcPlayAudioObject"),
    callRow<&Self::OnRpcStopAudio>("RpcStopAudio"),
    callRow<&Self::OnRpcFadeAudio>("RpcFadeAudio"),
    callRow<&Self::OnRpcSpawnParticleEffect>("RpcSpawnParticleEffect"),
    callRow<&Self::OnRpcSpawnStateIndicator>("RpcSpawnStateIndicator"),
    callRow<&Self::OnRpcStateIndicatorOff>("RpcStateIndicatorOff"),
    callRow<&Self::OnRpcSpawnStatusText>("RpcSpawnStatusText"),
};

// The sending wrappers ask this first, so in a single-player game they return without sending
// anything.
bool online() {
    return gc->multiplayerMode;
}

/// The thing that the id names in the server's table, or none.
Ref<PlayfieldObject> serverThing(const Self& component, std::uint32_t id) {
    const Ref<Node> node = component.FindServerLocalObject(id);
    return node ? node->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

// The client-side twin of serverThing. The result is empty when this peer does not know the id or
// when the node carries no PlayfieldObject, so callers test it before use.
Ref<PlayfieldObject> clientThing(const Self& component, std::uint32_t id) {
    const Ref<Node> node = component.FindClientLocalObject(id);
    return node ? node->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

Ref<Agent> clientAgent(const Self& component, std::uint32_t id) {
    const Ref<Node> node = component.FindClientLocalObject(id);
    return node ? node->get<Agent>() : Ref<Agent>();
}

/// Whether the agent that the id names is this peer's own player, which showed the effect already.
bool causedHere(const Self& component, std::uint32_t cameFromClient) {
    // An id of 0 means that no client caused the effect, so nobody has shown it yet and it must
    // not be held back.
    if (cameFromClient == 0) {
        return false;
    }
    const Ref<Agent> origin = clientAgent(component, cameFromClient);
    // An origin that this peer cannot find counts as somebody else, and the effect is then shown.
    return origin && origin->localPlayer;
}

/// The clip that a client's command names by its number; none, after a line, for a number past the clip list.
std::optional<std::string> clipFromClient(int clipNum, std::string_view command) {
    // The number comes from another machine, so it is checked before it reaches the lookup. With
    // 40 clips, 0 to 39 pass, while -1 and 40 are logged and dropped.
    if (clipNum < 0 || clipNum >= gc->audioHandler->audioClipList.size()) {
        logWarning("{} names clip {}, which is not one, and is dropped.", command, clipNum);
        return std::nullopt;
    }
    return gc->audioHandler->FindClipName(clipNum);
}

// 0 stands for "no thing" on the wire, in line with the other ids here, where 0 means no origin or
// not spawned.
std::uint32_t netIdOf(const Ref<PlayfieldObject>& thing) {
    return thing ? thing->objectNetID : 0;
}

}  // namespace

// Goes from the id to the identity in the server's table and from there to its node; an unknown id
// gives an empty reference instead of an error.
Ref<Node> ObjectMultPlayfield::FindServerLocalObject(std::uint32_t id) const {
    const Ref<NetworkIdentity> identity = NetworkServer::FindLocalObject(id);
    return identity ? identity->node() : Ref<Node>();
}

Ref<Node> ObjectMultPlayfield::FindClientLocalObject(std::uint32_t id) const {
    const Ref<NetworkIdentity> identity = NetworkClient::FindLocalObject(id);
    return identity ? identity->node() : Ref<Node>();
}

// Sending wrappers

void ObjectMultPlayfield::DestroyKeyItem(Ref<PlayfieldObject> myPlayfieldObject, std::string myItemType) {
    if (!online()) {
        return;
    }
    // The host tells the clients directly, while a client can only ask the host, where
    // OnCmdDestroyKeyItem does the work. Things travel as ids, since a reference means nothing on
    // another machine.
    if (gc->serverPlayer) {
        RpcDestroyKeyItem(netIdOf(myPlayfieldObject), std::move(myItemType));
    } else {
        CmdDestroyKeyItem(netIdOf(myPlayfieldObject), std::move(myItemType));
    }
}

void ObjectMultPlayfield::DestroySlaveHelmetRemote(Ref<PlayfieldObject> myPlayfieldObject, int helmetItemCode) {
    if (!online()) {
        return;
    }
    if (gc->serverPlayer) {
        // The sending side logs with "(Origin)" and the command handler logs the same code on
        // arrival, so the two logs can be matched when a command seems to be lost.
        logInfo("RpcDestroySlaveHelmetRemote (Origin) {} - {}", helmetItemCode, describe(myPlayfieldObject));
        RpcDestroySlaveHelmetRemote(netIdOf(myPlayfieldObject), helmetItemCode);
    } else {
        logInfo("CmdDestroySlaveHelmetRemote (Origin) {} - {}", helmetItemCode, describe(myPlayfieldObject));
        CmdDestroySlaveHelmetRemote(netIdOf(myPlayfieldObject), helmetItemCode);
    }
}

void ObjectMultPlayfield::SpawnParticleEffect(std::string effectType, Vec2 particlePosition, float myAngle,
                                              bool doParent, Ref<PlayfieldObject> myObject) {
    if (!online()) {
        return;
    }
    const auto code = static_cast<std::uint8_t>(kParticleEffects.codeOf(effectType));
    // The angle travels as a whole number, cut toward zero: 45.9 is sent as 45 and -45.9 as -45.
    // The handlers turn it back into a float, so the fraction is gone on the other peers.
    const int angle = static_cast<int>(myAngle);
    if (gc->serverPlayer) {
        // The id of myObject goes into the call's cameFromClient parameter.
        // OnRpcSpawnParticleEffect uses it only to find a place for the effect when the position
        // sent is (0, 0), so it need not name a client's player.
        RpcSpawnParticleEffect(code, particlePosition, angle, doParent, netIdOf(myObject));
    } else if (hasAuthority()) {
        // A client speaks only through its own player's component. The host's effects on every other agent reach
        // this client already, and its replay of them here goes no further.
        CmdSpawnParticleEffect(code, particlePosition, angle, doParent);
    }
}

// A thing that the network has not spawned is on no client: the home base's, which every peer makes for itself and
// whose indicators each peer shows by its own rules, never are.
void ObjectMultPlayfield::SpawnStateIndicator(std::string indicatorType) {
    // No command matches this call, so on a client the wrapper does nothing; indicators are passed
    // on by the host alone.
    if (online() && gc->serverPlayer && netId() != 0) {
        RpcSpawnStateIndicator(static_cast<std::uint8_t>(kStateIndicators.codeOf(indicatorType)));
    }
}

void ObjectMultPlayfield::StateIndicatorOff() {
    if (online() && gc->serverPlayer && netId() != 0) {
        RpcStateIndicatorOff();
    }
}

void ObjectMultPlayfield::SpawnStatusText(std::string textType, std::string myText, std::string textDB,
                                          std::uint32_t cameFromClient, std::string extraText1,
                                          std::string extraText2) {
    // Works in the client's direction only: the command brings the text to the host, whose handler
    // passes it to the spawner there. Called on the host, this does nothing.
    if (online() && !gc->serverPlayer) {
        CmdSpawnStatusText(std::move(textType), std::move(myText), std::move(textDB), cameFromClient,
                           std::move(extraText1), std::move(extraText2));
    }
}

// Send stubs

void ObjectMultPlayfield::CmdDestroyKeyItem(std::uint32_t myPlayfieldObjectID, std::string myItemType) {
    // sendCall takes the receiving handler as its template argument, so the arguments in a stub
    // must keep the order and types of that handler's parameters. Change the two together. Strings
    // arrive by value and are moved on, which saves a second copy.
    sendCall<&Self::OnCmdDestroyKeyItem>(this, myPlayfieldObjectID, std::move(myItemType));
}

void ObjectMultPlayfield::CmdDestroySlaveHelmetRemote(std::uint32_t myPlayfieldObjectID, int helmetItemCode) {
    sendCall<&Self::OnCmdDestroySlaveHelmetRemote>(this, myPlayfieldObjectID, helmetItemCode);
}

void ObjectMultPlayfield::CmdPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient) {
    sendCall<&Self::OnCmdPlayAudioPlayer>(this, clipNum, cameFromClient);
}

void ObjectMultPlayfield::CmdStopAudio(std::uint32_t playfieldObjectID, int clipNum) {
    sendCall<&Self::OnCmdStopAudio>(this, playfieldObjectID, clipNum);
}

void ObjectMultPlayfield::CmdFadeAudio(std::uint32_t playfieldObjectID, int clipNum) {
    sendCall<&Self::OnCmdFadeAudio>(this, playfieldObjectID, clipNum);
}

void ObjectMultPlayfield::CmdSpawnParticleEffect(std::uint8_t effectTypeByte, Vec2 particlePosition, int myAngle,
                                                 bool doParent) {
    // The command carries neither an object nor an origin id; the server applies it to the agent
    // of the component that it arrives on.
    sendCall<&Self::OnCmdSpawnParticleEffect>(this, effectTypeByte, particlePosition, myAngle, doParent);
}

void ObjectMultPlayfield::CmdSpawnStatusText(std::string textType, std::string myText, std::string textDB,
                                             std::uint32_t cameFromClient, std::string extraText1,
                                             std::string extraText2) {
    sendCall<&Self::OnCmdSpawnStatusText>(this, std::move(textType), std::move(myText), std::move(textDB),
                                          cameFromClient, std::move(extraText1), std::move(extraText2));
}

void ObjectMultPlayfield::CmdSetMultPos(std::uint32_t myAgentID, Vec2 agentPos) {
    sendCall<&Self::OnCmdSetMultPos>(this, myAgentID, agentPos);
}

void ObjectMultPlayfield::CmdSetMultPosAndAngle(std::uint32_t myAgentID, Vec2 agentPos, float rot) {
    sendCall<&Self::OnCmdSetMultPosAndAngle>(this, myAgentID, agentPos, rot);
}

void ObjectMultPlayfield::CmdStopCombat(std::uint32_t myAgentID) {
    sendCall<&Self::OnCmdStopCombat>(this, myAgentID);
}

void ObjectMultPlayfield::RpcDestroy(bool destroyingDisappear) {
    sendCall<&Self::OnRpcDestroy>(this, destroyingDisappear);
}

// Carries all three coordinates, unlike the particle and agent position calls, because the handler
// overwrites the node's whole position, z included.
void ObjectMultPlayfield::RpcDestroyAtPosition(Vec3 myPos, bool destroyingDisappear) {
    sendCall<&Self::OnRpcDestroyAtPosition>(this, myPos, destroyingDisappear);
}

void ObjectMultPlayfield::RpcDisappearWarZoneSpecial() {
    sendCall<&Self::OnRpcDisappearWarZoneSpecial>(this);
}

void ObjectMultPlayfield::RpcDestroyKeyItem(std::uint32_t myPlayfieldObjectID, std::string myItemType) {
    sendCall<&Self::OnRpcDestroyKeyItem>(this, myPlayfieldObjectID, std::move(myItemType));
}

void ObjectMultPlayfield::RpcDestroySlaveHelmetRemote(std::uint32_t myPlayfieldObjectID, int helmetItemCode) {
    sendCall<&Self::OnRpcDestroySlaveHelmetRemote>(this, myPlayfieldObjectID, helmetItemCode);
}

void ObjectMultPlayfield::RpcPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient) {
    sendCall<&Self::OnRpcPlayAudioPlayer>(this, clipNum, cameFromClient);
}

// Names its thing by id, whereas RpcPlayAudioPlayer needs none, since its sound belongs to the
// agent of the component itself. One component can thus carry sounds for other things.
void ObjectMultPlayfield::RpcPlayAudioObject(std::uint32_t playfieldObjectID, int clipNum,
                                             std::uint32_t cameFromClient) {
    sendCall<&Self::OnRpcPlayAudioObject>(this, playfieldObjectID, clipNum, cameFromClient);
}

void ObjectMultPlayfield::RpcStopAudio(std::uint32_t playfieldObjectID, int clipNum) {
    sendCall<&Self::OnRpcStopAudio>(this, playfieldObjectID, clipNum);
}

void ObjectMultPlayfield::RpcFadeAudio(std::uint32_t playfieldObjectID, int clipNum) {
    sendCall<&Self::OnRpcFadeAudio>(this, playfieldObjectID, clipNum);
}

void ObjectMultPlayfield::RpcSpawnParticleEffect(std::uint8_t effectTypeByte, Vec2 particlePosition, int myAngle,
                                                 bool doParent, std::uint32_t cameFromClient) {
    sendCall<&Self::OnRpcSpawnParticleEffect>(this, effectTypeByte, particlePosition, myAngle, doParent,
                                              cameFromClient);
}

void ObjectMultPlayfield::RpcSpawnStateIndicator(std::uint8_t indicatorTypeByte) {
    sendCall<&Self::OnRpcSpawnStateIndicator>(this, indicatorTypeByte);
}

void ObjectMultPlayfield::RpcStateIndicatorOff() {
    sendCall<&Self::OnRpcStateIndicatorOff>(this);
}

void ObjectMultPlayfield::RpcSpawnStatusText(std::string textType, std::string myText, std::string textDB,
                                             std::uint32_t cameFromClient, std::string extraText1,
                                             std::string extraText2) {
    sendCall<&Self::OnRpcSpawnStatusText>(this, std::move(textType), std::move(myText), std::move(textDB),
                                          cameFromClient, std::move(extraText1), std::move(extraText2));
}

// Commands, run on the server

void ObjectMultPlayfield::OnCmdDestroyKeyItem(std::uint32_t myPlayfieldObjectID, std::string myItemType) {
    const Ref<PlayfieldObject> thing = serverThing(*this, myPlayfieldObjectID);
    // Logged before the test below, so a command whose id finds nothing on the server still leaves
    // a trace.
    logInfo("CmdDestroyKeyItem {} - {}", myItemType, describe(thing));
    if (thing) {
        thing->DestroyKeyItem(std::move(myItemType), false);
    }
}

void ObjectMultPlayfield::OnCmdDestroySlaveHelmetRemote(std::uint32_t myPlayfieldObjectID, int helmetItemCode) {
    const Ref<PlayfieldObject> thing = serverThing(*this, myPlayfieldObjectID);
    logInfo("CmdDestroySlaveHelmetRemote {} - {}", helmetItemCode, describe(thing));
    if (thing) {
        thing->DestroySlaveHelmetRemote(helmetItemCode, false);
    }
}

void ObjectMultPlayfield::OnCmdPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient) {
    const std::optional<std::string> clip = clipFromClient(clipNum, "CmdPlayAudioPlayer");
    // The sound is played on this component's own agent; the client chooses the clip but not who
    // makes the sound. The origin's id goes along because causedHere needs it on the clients to
    // keep the origin from hearing its sound twice.
    if (agent && clip) {
        gc->audioHandler->Play(agent, *clip, cameFromClient);
    }
}

void ObjectMultPlayfield::OnCmdStopAudio(std::uint32_t playfieldObjectID, int clipNum) {
    // The clip is checked first, so a bad number is logged even when the thing no longer exists.
    // Both must be found before anything is stopped.
    const std::optional<std::string> clip = clipFromClient(clipNum, "CmdStopAudio");
    if (const Ref<PlayfieldObject> thing = serverThing(*this, playfieldObjectID); thing && clip) {
        gc->audioHandler->StopOnClients(thing, *clip);
    }
}

void ObjectMultPlayfield::OnCmdFadeAudio(std::uint32_t playfieldObjectID, int clipNum) {
    const std::optional<std::string> clip = clipFromClient(clipNum, "CmdFadeAudio");
    if (const Ref<PlayfieldObject> thing = serverThing(*this, playfieldObjectID); thing && clip) {
        gc->audioHandler->FadeOnClients(thing, *clip);
    }
}

void ObjectMultPlayfield::OnCmdSpawnParticleEffect(std::uint8_t effectTypeByte, Vec2 particlePosition, int myAngle,
                                                   bool doParent) {
    const std::string& name = kParticleEffects.nameOf(effectTypeByte);
    // A code without a name is dropped, as is an effect for a component that has no agent.
    if (name.empty() || !agent) {
        return;
    }
    // For a parented effect the server uses its own position of the agent and ignores the one
    // sent. If the client sends (3, 4) and the agent stands at (10, 2) here, the effect starts at
    // (10, 2).
    const Vec2 position = doParent ? agent->node()->position().xy() : particlePosition;
    agent->SpawnParticleEffect(name, {position, 0}, {.myAngle = static_cast<float>(myAngle), .doParent = doParent});
}

void ObjectMultPlayfield::OnCmdSpawnStatusText(std::string textType, std::string myText, std::string textDB,
                                               std::uint32_t cameFromClient, std::string extraText1,
                                               std::string extraText2) {
    // The origin's id must be passed along here: OnRpcSpawnStatusText compares it with the local
    // player to avoid showing the text twice on the client that sent it.
    gc->spawnerMain->SpawnStatusText(playfieldObject, std::move(textType), std::move(myText),
                                     {.textDB = std::move(textDB),
                                      .cameFromClient = cameFromClient,
                                      .extraText1 = std::move(extraText1),
                                      .extraText2 = std::move(extraText2)});
}

void ObjectMultPlayfield::OnCmdSetMultPos(std::uint32_t myAgentID, Vec2 agentPos) {
    const Ref<Agent> target = clientAgent(*this, myAgentID);
    // The order matters: the missing target is ruled out before anything reads it. A report can
    // never move the host's own player, and for others the sender must first have a right to the
    // agent and then report an acceptable place.
    if (!target || (target->isPlayer != 0 && target->localPlayer) || !senderMayActOn("CmdSetMultPos", target) ||
        !senderMayReportPlace("CmdSetMultPos", target, agentPos)) {
        return;
    }
    // The report goes into the published position, not onto the node. While a client has control,
    // serverPositionStep then draws the body toward it bit by bit.
    target->oma->NetworkmultPos(agentPos);
}

void ObjectMultPlayfield::OnCmdSetMultPosAndAngle(std::uint32_t myAgentID, Vec2 agentPos, float rot) {
    const Ref<Agent> target = clientAgent(*this, myAgentID);
    if (target && senderMayActOn("CmdSetMultPosAndAngle", target)) {
        target->oma->NetworkmultPos(agentPos);
        // The rotation is set on the node at once, whereas the position goes through the published
        // value and is eased in.
        target->node()->setRotation(rot);
    }
}

void ObjectMultPlayfield::OnCmdStopCombat(std::uint32_t myAgentID) {
    const Ref<Agent> target = clientAgent(*this, myAgentID);
    // A stop that arrives after the agent has left its battle is ignored, so the flag is not left
    // standing for a fight that is already over.
    if (target && target->mostRecentGoal == "Battle" && senderMayActOn("CmdStopCombat", target)) {
        target->combat->clientSaysStop = true;
    }
}

// Server calls, run on every client; the host has already acted

void ObjectMultPlayfield::OnRpcDestroy(bool destroyingDisappear) {
    if (gc->serverPlayer) {
        return;
    }
    // The flag has to be in place before DestroyMe runs. Only a real object carries it; for an
    // agent or an item the argument has no effect.
    if (objectReal && destroyingDisappear) {
        objectReal->destroyingDisappear = true;
    }
    playfieldObject->DestroyMe(true);
}

void ObjectMultPlayfield::OnRpcDestroyAtPosition(Vec3 myPos, bool destroyingDisappear) {
    if (gc->serverPlayer) {
        return;
    }
    // The node is moved first, so that the destruction takes place where the server saw it and not
    // where this client last drew the thing. OnRpcDestroy is then called as a plain method, with
    // no further network call.
    node()->setPosition(myPos);
    OnRpcDestroy(destroyingDisappear);
}

void ObjectMultPlayfield::OnRpcDisappearWarZoneSpecial() {
    if (!gc->serverPlayer) {
        // The node is only switched off, not destroyed, so references and ids that point to it
        // stay usable on this client.
        node()->setActive(false);
    }
}

void ObjectMultPlayfield::OnRpcDestroyKeyItem(std::uint32_t myPlayfieldObjectID, std::string myItemType) {
    if (gc->serverPlayer) {
        return;
    }
    if (const Ref<PlayfieldObject> thing = clientThing(*this, myPlayfieldObjectID)) {
        thing->DestroyKeyItem(std::move(myItemType), false);
    }
}

void ObjectMultPlayfield::OnRpcDestroySlaveHelmetRemote(std::uint32_t myPlayfieldObjectID, int helmetItemCode) {
    if (gc->serverPlayer) {
        return;
    }
    if (const Ref<PlayfieldObject> thing = clientThing(*this, myPlayfieldObjectID)) {
        thing->DestroySlaveHelmetRemote(helmetItemCode, false);
    }
}

void ObjectMultPlayfield::OnRpcPlayAudioPlayer(int clipNum, std::uint32_t cameFromClient) {
    if (gc->serverPlayer || causedHere(*this, cameFromClient) || !agent) {
        return;
    }
    // The origin is given as 0 because the test above has already turned away the client that
    // caused the sound.
    gc->audioHandler->Play(agent, gc->audioHandler->FindClipName(clipNum), 0, true);
}

void ObjectMultPlayfield::OnRpcPlayAudioObject(std::uint32_t playfieldObjectID, int clipNum,
                                               std::uint32_t cameFromClient) {
    if (gc->serverPlayer || causedHere(*this, cameFromClient)) {
        return;
    }
    const Ref<PlayfieldObject> thing = clientThing(*this, playfieldObjectID);
    // A thing can opt out of sounds that come over the network through dontPlayMultAudio.
    // OnRpcPlayAudioPlayer has no such test.
    if (thing && !thing->dontPlayMultAudio) {
        gc->audioHandler->Play(thing, gc->audioHandler->FindClipName(clipNum), 0, true);
    }
}

void ObjectMultPlayfield::OnRpcStopAudio(std::uint32_t playfieldObjectID, int clipNum) {
    if (gc->serverPlayer) {
        return;
    }
    if (const Ref<PlayfieldObject> thing = clientThing(*this, playfieldObjectID)) {
        gc->audioHandler->Stop(thing, gc->audioHandler->FindClipName(clipNum));
    }
}

void ObjectMultPlayfield::OnRpcFadeAudio(std::uint32_t playfieldObjectID, int clipNum) {
    if (gc->serverPlayer) {
        return;
    }
    if (const Ref<PlayfieldObject> thing = clientThing(*this, playfieldObjectID)) {
        gc->audioHandler->Fade(thing, gc->audioHandler->FindClipName(clipNum));
    }
}

void ObjectMultPlayfield::OnRpcSpawnParticleEffect(std::uint8_t effectTypeByte, Vec2 particlePosition, int myAngle,
                                                   bool doParent, std::uint32_t cameFromClient) {
    // Skips this client's own player: a client sends its effects through that player's component
    // and has already shown them locally.
    if (gc->serverPlayer || (agent && agent->localPlayer)) {
        return;
    }
    const std::string& name = kParticleEffects.nameOf(effectTypeByte);
    Vec2 position = particlePosition;
    // A position of exactly (0, 0) together with an id means "at the origin". With id 57 and thing
    // 57 at (12, 8), the effect goes to (12, 8); if 57 is unknown here, it stays at (0, 0). A
    // position such as (0, 5) is taken as sent.
    if (cameFromClient != 0 && particlePosition.x == 0 && particlePosition.y == 0) {
        if (const Ref<PlayfieldObject> origin = clientThing(*this, cameFromClient)) {
            position = origin->node()->position().xy();
        }
    }
    if (name.empty()) {
        return;
    }
    // A real object gets neither angle nor parenting, only the position. A component with neither
    // a real object nor an agent shows nothing.
    if (objectReal) {
        objectReal->SpawnParticleEffect(name, {position, 0});
    } else if (agent) {
        // Parenting wins over both the sent position and the origin's, since the effect has to
        // start on the agent that it will follow.
        const Vec2 at = doParent ? agent->node()->position().xy() : position;
        agent->SpawnParticleEffect(name, {at, 0}, {.myAngle = static_cast<float>(myAngle), .doParent = doParent});
    }
}

void ObjectMultPlayfield::OnRpcSpawnStateIndicator(std::uint8_t indicatorTypeByte) {
    // Indicators that arrive while the level is still loading are dropped, not kept for later.
    if (gc->serverPlayer || !gc->loadComplete || (agent && agent->localPlayer)) {
        return;
    }
    gc->spawnerMain->SpawnStateIndicator(playfieldObject, kStateIndicators.nameOf(indicatorTypeByte));
}

void ObjectMultPlayfield::OnRpcStateIndicatorOff() {
    if (gc->serverPlayer || (agent && agent->localPlayer)) {
        return;
    }
    // The thing may have no indicator on this client, for instance because its spawn call came
    // during loading and was dropped.
    if (playfieldObject->stateIndicator) {
        playfieldObject->stateIndicator->StateIndicatorOff();
    }
}

void ObjectMultPlayfield::OnRpcSpawnStatusText(std::string textType, std::string myText, std::string textDB,
                                               std::uint32_t cameFromClient, std::string extraText1,
                                               std::string extraText2) {
    if (gc->serverPlayer) {
        return;
    }
    const Ref<Agent> origin = cameFromClient != 0 ? clientAgent(*this, cameFromClient) : Ref<Agent>();
    if (origin) {
        // mindControlAgent is the agent that controls the origin. The text is therefore skipped
        // both on the client that caused it and on the one whose player is steering the agent that
        // caused it.
        if (origin->localPlayer || origin->mindControlAgent == gc->playerAgent) {
            return;
        }
        const bool healthDown = oneOf(textType, {"NPCHealthDown", "NPCHealthDownCrit"});
        // A health loss on an agent that this player controls is skipped as well, but only when
        // the call names an origin that is found here; without one the text is shown.
        if (agent && healthDown && agent->mindControlAgent == gc->playerAgent) {
            return;
        }
    }
    // Unlike the command handler, this leaves cameFromClient at its default, as the origin has
    // been dealt with above.
    gc->spawnerMain->SpawnStatusText(
        playfieldObject, std::move(textType), std::move(myText),
        {.textDB = std::move(textDB), .extraText1 = std::move(extraText1), .extraText2 = std::move(extraText2)});
}

}  // namespace gorvanth
