// A call as it arrives: the checks that it may run here, on that component, from that sender, then its receiver.
#include <algorithm>
#include <limits>
#include <optional>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "level/exit_point.h"
#include "net/chat/room_owner.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "net/remote_call.h"
#include "net/sender_log_scope.h"

namespace gorvanth {

namespace {

Shared<NetworkConnection> runningSender;

bool rightSide(const CallRow& row, bool onServer) {
    if (row.kind == CallKind::Command && !onServer) {
        logError("Command {} called on client.", row.name);
        return false;
    }
    if (row.kind == CallKind::ClientCall && (onServer || !NetworkClient::active)) {
        logError("RPC {} called on server.", row.name);
        return false;
    }
    if (row.kind == CallKind::TargetCall && (onServer || !NetworkClient::active)) {
        logError("TargetRPC {} called on server.", row.name);
        return false;
    }
    return true;
}

Ref<NetworkComponent> addressed(const CallRow& row, std::uint32_t netId, int index, bool onServer) {
    const Ref<NetworkIdentity> identity =
        onServer ? NetworkServer::FindLocalObject(netId) : NetworkClient::FindLocalObject(netId);
    if (!identity) {
        // A host's own client shares the host's objects and hears of a call only once the guest's command that made
        // it has run: an object that the same command took off the network is gone from both, and the host has
        // already done to it what the call tells of.
        const Shared<NetworkConnection> own = netSession::clientConnection();
        if (onServer || !own || !own->isLocal()) {
            logWarning("{} for net id {}, which is not here, is dropped.", row.name, netId);
        }
        return {};
    }
    if (index >= identity->networkComponents.size() || !identity->networkComponents[index]) {
        logWarning("{} for component {} of net id {}, which has no such component, is dropped.", row.name, index,
                   netId);
        return {};
    }
    const Ref<NetworkComponent> component = identity->networkComponents[index];
    if (!row.accepts(*component)) {
        logWarning("{} for component {} of net id {}, which is of another class, is dropped.", row.name, index, netId);
        return {};
    }
    return component;
}

bool ownsComponent(const NetworkComponent& component, const Shared<NetworkConnection>& from) {
    // The host's own client speaks for everything that no client owns.
    const Ref<NetworkIdentity> identity = component.get<NetworkIdentity>();
    return identity && from &&
           (identity->connectionToClient == from || (!identity->connectionToClient && from->isLocal()));
}

/// The player agent that the connection plays; none for one that has no player yet.
Ref<Agent> playerOf(const Shared<NetworkConnection>& from) {
    return from && from->identity ? from->identity->get<Agent>() : Ref<Agent>();
}

/// The agent that a command's first argument names, as the server knows it.
Ref<Agent> namedAgent(std::string_view arguments) {
    WireReader reader(arguments);
    if (reader.left() < 4) {
        return {};
    }
    const Ref<NetworkIdentity> identity = NetworkServer::FindLocalObject(reader.u32());
    return identity ? identity->get<Agent>() : Ref<Agent>();
}

/// Whether the client of that player runs the agent: it mind-controls it, the host has given it the agent's
/// movement, or the host has handed it the agent's close fight with its player or with what its player mind-controls,
/// which that client takes up as soon as it sees the hand-over, before the host gives it the movement.
bool drives(const Agent& named, const Ref<Agent>& player) {
    if (!player) {
        return false;
    }
    if (named.mindControlAgent == player ||
        (named.objectMultPlayfield && named.objectMultPlayfield->clientWithControl == player)) {
        return true;
    }
    const int handedTo = named.oma ? named.oma->combatMeleeOpponentNum() : 0;
    if (handedTo != 0 && player->oma && handedTo == player->oma->playerColor()) {
        return true;
    }
    const Ref<Agent> foe = named.objectMult ? named.objectMult->mindControlOpponent : Ref<Agent>();
    return foe && foe->mindControlAgent == player;
}

/// Whether another peer than that player's runs the agent: another player (the host's among them) mind-controls it,
/// the host has given its movement to another client, or has handed its close fight to another client. The host
/// follows that peer's word of where the agent stands, and no other's.
bool drivenByAnother(const Agent& named, const Ref<Agent>& player) {
    if (named.mindControlAgent && named.mindControlAgent != player) {
        return true;
    }
    const Ref<ObjectMultPlayfield> playfield = named.objectMultPlayfield;
    if (playfield && playfield->clientHasControl && playfield->clientWithControl &&
        playfield->clientWithControl != player) {
        return true;
    }
    const int handedTo = named.oma ? named.oma->combatMeleeOpponentNum() : 0;
    return handedTo != 0 && !(player && player->oma && handedTo == player->oma->playerColor());
}

/// Real seconds in which the host still takes a driven agent's calls from the client whose player's fight with it
/// was just taken back or handed on. The change reaches that client with the agent's next update, its fight runs
/// on until its next step, and what it sent meanwhile is still on the way back: on a slow link all of that together
/// stays well under a second.
constexpr float kHandBackGrace = 1.0f;

/// Whether the fight of that player with the agent was taken back so lately that the change may not have reached
/// that player's client yet.
bool justHandedBack(const Agent& named, const Ref<Agent>& player) {
    return player && named.oma && player->oma && named.oma->handedBackFrom != 0 &&
           named.oma->handedBackFrom == player->oma->playerColor() &&
           Time::realTime() - named.oma->handedBackAt < kHandBackGrace;
}

bool refuse(const CallRow& row, const NetworkComponent& component, const Shared<NetworkConnection>& from,
            std::string_view why) {
    logWarning("Command {} on {} from connection {} is dropped: {}.", row.name, component.debugName(),
               from ? from->connectionId : -1, why);
    return false;
}

/// The commands that a connection may send before the server knows who it is: those of the join, which say who it
/// is and that it is still there, and the requests that only ask the server to send its state again.
bool allowedUnverified(const CallRow& row) {
    return row.sender == SenderClass::Join || row.beforeVerified;
}

bool senderVerified(const CallRow& row, const Shared<NetworkConnection>& from, bool onServer) {
    if (!onServer || row.kind != CallKind::Command || !from || from->isLocal() || from->verified ||
        allowedUnverified(row)) {
        return true;
    }
    if (!from->refusedUnverified.contains(row.id)) {
        from->refusedUnverified.add(row.id);
        logWarning("Command {} from connection {}, which has not said who it is, is dropped.", row.name,
                   from->connectionId);
    }
    return false;
}

/// A client that the server has let go may still have calls on the way, which the device hands over until the
/// link is down; none of them runs.
bool senderStillIn(const CallRow& row, const Shared<NetworkConnection>& from, bool onServer) {
    if (!onServer || !from || !from->letGo) {
        return true;
    }
    if (!from->refusedLetGo.contains(row.id)) {
        from->refusedLetGo.add(row.id);
        logWarning("Command {} from connection {}, which the host has let go, is dropped.", row.name,
                   from->connectionId);
    }
    return false;
}

void reportMalformed(const CallRow& row, const Shared<NetworkConnection>& from, std::string_view why) {
    if (from && from->reportedCalls.contains(row.id)) {
        return;
    }
    if (from) {
        from->reportedCalls.add(row.id);
    }
    logWarning("Malformed {} from connection {} is dropped: {}", row.name, from ? from->connectionId : -1, why);
}

}  // namespace

void calls::runReceiver(const CallRow& row, const std::function<void()>& body) {
    guarded("Error in remote call ", row.name, body);
}

bool senderMayRun(const CallRow& row, const NetworkComponent& component, const Shared<NetworkConnection>& from,
                  std::string_view arguments) {
    if (row.kind != CallKind::Command || row.sender == SenderClass::Any) {
        return true;
    }
    if (row.sender == SenderClass::Never) {
        return refuse(row, component, from, "nothing in the game sends it");
    }
    if (!ownsComponent(component, from)) {
        return refuse(row, component, from, "it does not own it");
    }
    switch (row.sender) {
        case SenderClass::RoomOwner: {
            // The owner is the connection whose login the services vouched for as the room's owner's, never one
            // that only claims the owner's id.
            if (!from->isLocal() && !provenRoomOwner(*from, playerOf(from).get())) {
                return refuse(row, component, from, "only the room's owner may");
            }
            return true;
        }
        case SenderClass::Npc:
        case SenderClass::DrivenNpc: {
            const Ref<Agent> named = namedAgent(arguments);
            if (!named || named->isPlayer != 0) {
                return refuse(row, component, from, "it names no agent that is not a player");
            }
            if (row.sender == SenderClass::Npc || from->isLocal()) {
                return true;
            }
            const Ref<Agent> player = playerOf(from);
            if (drives(*named, player) || justHandedBack(*named, player)) {
                return true;
            }
            const int handedTo = named->oma ? named->oma->combatMeleeOpponentNum() : 0;
            return refuse(row, component, from,
                          fmt::format("its player does not drive {}, whose close fight {}", named->debugName(),
                                      handedTo == 0 ? std::string("the host runs")
                                                    : fmt::format("is handed to player {}", handedTo)));
        }
        default:
            return true;
    }
}

Shared<NetworkConnection> currentSender() {
    return runningSender;
}

namespace {

/// Whether the running command came from another peer's connection: only such a sender's commands are checked.
bool fromAnotherPeer() {
    return runningSender && !runningSender->isLocal();
}

/// Logs that the running command is dropped and why, and returns false for the check to give.
template <class... T>
bool dropped(std::string_view command, fmt::format_string<const T&...> why, const T&... values) {
    logWarning("Command {} from connection {} {}, and is dropped.", command, runningSender->connectionId,
               fmt::format(why, values...));
    return false;
}

}  // namespace

bool senderMayActOn(std::string_view command, const Ref<Agent>& named) {
    if (!named || named->isPlayer == 0 || !fromAnotherPeer() || playerOf(runningSender) == named) {
        return true;
    }
    return dropped(command, "names another player's agent {}", named->debugName());
}

bool senderMayPlace(std::string_view command, const Ref<Agent>& named, Vec2 place) {
    if (!named || !fromAnotherPeer()) {
        return true;
    }
    // A client whose player it is, or whose player drives it, moves the agent, and the host follows. Any other client
    // shows the agent near where the host has it: a body that it knocked down, a fight that it was handed once and
    // still runs, and another player, whom its own game moves.
    const Ref<Agent> player = playerOf(runningSender);
    if (named == player || (named->isPlayer == 0 && drives(*named, player))) {
        return true;
    }
    const float away = distance(place, named->tr->position().xy());
    if (!(away <= ObjectMultPlayfield::kLostDistance)) {
        return dropped(command, "places {} {} units from where it is", named->debugName(), away);
    }
    return true;
}

bool senderMayReportPlace(std::string_view command, const Ref<Agent>& named, Vec2 place) {
    if (!named || !fromAnotherPeer()) {
        return true;
    }
    const Ref<Agent> player = playerOf(runningSender);
    // A report sent just before the sender's fight with the agent was taken back or handed on is still on its way.
    const bool drivenHere =
        named == player || (named->isPlayer == 0 && (drives(*named, player) || justHandedBack(*named, player)));
    if (!drivenHere && drivenByAnother(*named, player)) {
        return dropped(command, "places {}, whom another player drives", named->debugName());
    }
    return senderMayPlace(command, named, place);
}

bool senderMayPlaceThing(std::string_view command, const Ref<PlayfieldObject>& thing, Vec2 place) {
    if (const Ref<Agent> named = thing ? thing.as<Agent>() : Ref<Agent>()) {
        return senderMayPlace(command, named, place);
    }
    if (!thing || !fromAnotherPeer()) {
        return true;
    }
    const float away = distance(place, thing->tr->position().xy());
    if (!(away <= ObjectMultPlayfield::kLostDistance)) {
        logWarning("Command {} places {} {} units from where it is, and is dropped.", command,
                   thing->node()->debugName(), away);
        return false;
    }
    return true;
}

bool senderMayReach(std::string_view command, const Ref<Agent>& taker, const Ref<PlayfieldObject>& thing) {
    if (!thing || !fromAnotherPeer()) {
        return true;
    }
    const float away = taker ? distance(thing->tr->position().xy(), taker->tr->position().xy())
                             : std::numeric_limits<float>::infinity();
    if (!(away <= ObjectMultPlayfield::kLostDistance)) {
        return dropped(command, "reaches for {} {} units from its player", thing->node()->debugName(), away);
    }
    return true;
}

bool senderMayGiveTo(std::string_view command, const Ref<Agent>& giver, const Ref<Agent>& receiver) {
    if (!receiver || !fromAnotherPeer()) {
        return true;
    }
    if (!senderMayActOn(command, receiver) || !senderMayReach(command, giver, receiver)) {
        return false;
    }
    const bool follows = giver && (receiver->employer == giver || receiver->formerEmployer == giver);
    const bool mindControlled = receiver->oma && receiver->oma->mindControlled();
    const bool talking = giver && receiver->interactingAgent == giver;
    if (follows || mindControlled || talking) {
        return true;
    }
    return dropped(command, "gives to {}, who neither follows its player nor deals with it", receiver->debugName());
}

bool senderMayHit(std::string_view command, const Ref<PlayfieldObject>& hit) {
    const Ref<Agent> hitAgent = hit ? hit.as<Agent>() : Ref<Agent>();
    if (!hitAgent || hitAgent->isPlayer == 0 || gc->pvp || !fromAnotherPeer() || playerOf(runningSender) == hitAgent) {
        return true;
    }
    return dropped(command, "hits another player's agent {} while players may not fight", hitAgent->debugName());
}

bool senderWithinRate(std::string_view command, const CallRate& rate) {
    if (!fromAnotherPeer()) {
        return true;
    }
    CallAllowance& allowance = runningSender->allowances.getOrAdd(std::string(rate.kind));
    const float now = Time::realTime();
    const float full = static_cast<float>(rate.burst);
    allowance.left = allowance.left < 0 ? full : std::min(full, allowance.left + (now - allowance.at) * rate.perSecond);
    allowance.at = now;
    if (allowance.left < 1) {
        return dropped(command, "goes past its {} of {} at once and {} a second", rate.kind, rate.burst,
                       rate.perSecond);
    }
    allowance.left -= 1;
    return true;
}

bool senderMayLeaveByExit(std::string_view command) {
    if (!fromAnotherPeer()) {
        return true;
    }
    const Ref<ExitPoint> exit = gc->exitPoint;
    if (!exit || !exit->node()->activeInHierarchy() || gc->levelType == "HomeBase") {
        return dropped(command, "leaves a floor that has no exit to leave by");
    }
    if (!exit->DetermineIfCanExit()) {
        return dropped(command, "leaves by the exit before the floor lets anyone out");
    }
    return true;
}

bool nearExit(const Ref<Agent>& player) {
    const Ref<ExitPoint> exit = gc->exitPoint;
    return player && exit &&
           distance(player->tr->position().xy(), exit->tr->position().xy()) <= ObjectMultPlayfield::kLostDistance;
}

void netSession::receiveCall(const Shared<NetworkConnection>& from, bool onServer, WireReader& body) {
    const std::uint32_t netId = body.u32();
    const int index = body.u8();
    const std::uint32_t callId = body.u32();
    const CallRow* row = findCall(callId);
    CallCounts& counts = callCounts();
    ++counts.received;
    if (from) {
        ++from->callsReceived;
    }
    {
        // What a guest's call makes the host write is limited to a line a second, whatever the call.
        std::optional<SenderLogScope> limit;
        if (onServer) {
            limit.emplace(from, row != nullptr ? std::string_view(row->name) : std::string_view("unknown call"));
        }
        if (row == nullptr) {
            logWarning("A call of unknown id {:08x} for net id {} is dropped.", callId, netId);
            ++counts.dropped;
            return;
        }
        const Ref<NetworkComponent> component =
            rightSide(*row, onServer) && senderStillIn(*row, from, onServer) && senderVerified(*row, from, onServer)
                ? addressed(*row, netId, index, onServer)
                : Ref<NetworkComponent>();
        if (!component || (onServer && !senderMayRun(*row, *component, from, body.rest()))) {
            ++counts.dropped;
            return;
        }
        runningSender = onServer ? from : Shared<NetworkConnection>();
        try {
            row->invoke(*row, *component, body);
        } catch (const WireError& error) {
            reportMalformed(*row, from, error.what());
            ++counts.dropped;
        }
        runningSender = {};
    }
    // What a guest's command has this host send to every peer reaches the host's own client before the guest's next
    // command runs: a choice of character rebuilds the guest's player there first, and what the guest's player gains
    // after it is kept.
    if (onServer && from && !from->isLocal()) {
        // Those are the host's own client's lines, not the guest's.
        const SenderLogScope hostsOwn({}, "");
        deliverLoopback();
    }
}

}  // namespace gorvanth
