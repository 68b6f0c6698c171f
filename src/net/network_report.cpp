/*
 * Gathers the state of the online session into one JSON text. networkReport asks a small builder
 * for each section, and the builders read the live server, client, session and game objects at
 * that moment, changing nothing. Where the game controller or the object that a section rests on
 * is absent, the section becomes null or an empty list, so a report can also be taken offline or
 * between floors. The one thing kept here between calls is the last quit reason, which
 * noteQuitReason replaces and a report reads without clearing.
 */
#include "net/network_report.h"

#include <nlohmann/json.hpp>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/widgets/chatlog.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/starting_point.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/remote_call.h"

namespace gorvanth {

namespace {

using Json = nlohmann::ordered_json;

// Empty until the first reason is noted.
std::string lastQuitReason;

std::string role() {
    // The server is tested first, so a peer that runs both a server and a client reports itself as
    // the host.
    if (NetworkServer::active) {
        return "host";
    }
    return NetworkClient::active ? "client" : "offline";
}

Json connections() {
    Json list = Json::array();
    for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
        if (connection) {
            // The JSON library turns a braced list into an object when each element is a pair that
            // starts with a string, so each entry here must keep that shape. The server numbers
            // what it spawns from 1, which leaves 0 free to mean that the connection has no
            // player.
            list.push_back({{"id", connection->connectionId},
                            {"ready", connection->isReady},
                            {"player", connection->identity ? connection->identity->netId : 0}});
        }
    }
    return list;
}

Json spawned() {
    Json list = Json::array();
    // The digest is written as eight lower-case hex digits padded with zeros, so 0x1a2b becomes
    // "00001a2b" and digests of two peers can be compared as text.
    for (const netSession::CopyRecord& copy : netSession::copyRecords()) {
        list.push_back(
            {{"netId", copy.netId}, {"assetId", copy.assetId}, {"digest", fmt::format("{:08x}", copy.digest)}});
    }
    return list;
}

Json slots() {
    Json list = Json::array();
    const Ref<NetworkManagerB> session = gc ? gc->networkManagerB : Ref<NetworkManagerB>();
    if (!session) {
        return list;
    }
    // The colour list sets the number of rows. The connection and verified lists may be shorter: a
    // slot beyond their end reads as no connection, shown as -1, and as not verified.
    for (int slot = 0; slot < session->colorsAvailable.size(); ++slot) {
        const Shared<NetworkConnection> connection =
            slot < session->networkConnectionList.size() ? session->networkConnectionList[slot] : nullptr;
        list.push_back({{"slot", slot},
                        {"free", session->colorsAvailable[slot]},
                        {"connection", connection ? connection->connectionId : -1},
                        {"verified", slot < session->verifiedList.size() && session->verifiedList[slot]}});
    }
    return list;
}

/// The looks that a player's body shows on this peer, as names, and whether its facial hair wears the hair's colour.
Json looks(const Agent& agent) {
    if (!agent.agentHitboxScript) {
        return nullptr;
    }
    const AgentHitbox& body = *agent.agentHitboxScript;
    // The facial hair test compares the colour values themselves, not the two names reported
    // beside it.
    return {{"hairType", body.hairType},
            {"hairColor", body.hairColorName},
            {"facialHairType", body.facialHairType},
            {"facialHairColor", body.facialHairColorName},
            {"facialHairInHairColor", body.facialHairColor == body.hairColor},
            {"skinColor", body.skinColorName}};
}

Json playerAgents() {
    Json list = Json::array();
    if (!gc) {
        return list;
    }
    for (const Ref<Agent> agent : gc->playerAgentList) {
        if (agent) {
            // Only x and y go into the report. In the entry below, both arms of each choice are
            // wrapped in Json because they need one common type; a null marks a missing backup,
            // head armour or weapon.
            const Vec3 position = agent->node()->position();
            list.push_back(
                {{"name", agent->agentName()},
                 {"object", agent->node()->name},
                 {"color", agent->playerColor()},
                 {"netId", agent->objectNetID},
                 {"localPlayer", agent->localPlayer},
                 {"playerUniqueID", agent->playerUniqueID()},
                 {"realName", agent->agentRealName},
                 {"strength", agent->strengthStatMod},
                 {"spareStrength", agent->myBackupAgent ? Json(agent->myBackupAgent->strengthStatMod) : Json(nullptr)},
                 {"looks", looks(*agent)},
                 {"armorHead", agent->inventory && agent->inventory->equippedArmorHead
                                   ? Json(agent->inventory->equippedArmorHead->invItemName)
                                   : Json(nullptr)},
                 {"weapon", agent->inventory && agent->inventory->equippedWeapon
                                ? Json(agent->inventory->equippedWeapon->invItemName)
                                : Json(nullptr)},
                 {"verified", agent->verifiedAgent},
                 {"position", {position.x, position.y}}});
        }
    }
    return list;
}

/// Where the level's players start, which a guest's place is measured from.
Json startingPoint() {
    if (!gc || !gc->startingPoint) {
        return nullptr;
    }
    const Vec3 position = gc->startingPoint->node()->position();
    // Two numbers in braces become an array, not an object, since neither is a pair with a string
    // key.
    return {position.x, position.y};
}

/// The characters drawn for the next floor, as this peer's own player's component holds them.
Json nextFloorCharacters() {
    const Ref<ObjectMult> hub = gc->playerAgent ? gc->playerAgent->objectMult : Ref<ObjectMult>();
    if (!hub) {
        // An empty array means that there is no player component to ask, while a present one gives
        // four entries in order.
        return Json::array();
    }
    return {hub->setNewChar1, hub->setNewChar2, hub->setNewChar3, hub->setNewChar4};
}

/// What this peer's chat log shows, its player-versus-player mode, its challenges, its copy of the ban list, its floor
/// and the floor that the home base's elevator is set to.
Json sharedSettings() {
    if (!gc) {
        return nullptr;
    }
    Json bans = Json::array();
    for (const BannedPlayerInfo& banned : gc->sessionDataBig->BannedPlayerList()) {
        bans.push_back({{"uid", banned.uid}, {"nick", banned.nick}});
    }
    // Both the log and its label must exist before the text is read. Without them the chat is an
    // empty string, the same as for a log that shows nothing.
    const bool logShown = gc->chatLog && gc->chatLog->chatlogText;
    return {{"chat", logShown ? gc->chatLog->chatlogText->text : std::string()},
            {"pvp", gc->pvp},
            {"challenges", gc->challenges->items()},
            {"bans", bans},
            {"curLevel", gc->sessionDataBig->curLevel},
            {"charactersExceed", gc->sessionData->charactersExceed},
            {"elevatorLevel", gc->sessionDataBig->elevatorLevel},
            {"nextFloorCharacters", nextFloorCharacters()}};
}

}  // namespace

void noteQuitReason(std::string reason) {
    lastQuitReason = std::move(reason);
}

std::string networkReport() {
    const CallCounts& calls = callCounts();
    // The ordered JSON type keeps the keys as listed here, so reports from two runs line up when
    // compared.
    const Json report = {
        {"role", role()},
        {"port", netSession::serverPort()},
        {"connected", NetworkClient::isConnected},
        {"connections", connections()},
        {"spawned", spawned()},
        {"slots", slots()},
        {"playerAgents", playerAgents()},
        {"startingPoint", startingPoint()},
        {"clientVerified", gc && gc->networkManagerB && gc->networkManagerB->clientVerified},
        {"quitReason", lastQuitReason},
        {"shared", sharedSettings()},
        {"errors", guardsTripped()},
        {"calls", {{"sent", calls.sent}, {"received", calls.received}, {"dropped", calls.dropped}}},
        {"bytes", {{"sent", netSession::traffic().sent}, {"received", netSession::traffic().received}}},
    };
    // The argument indents by one space for each level. In its default mode dump throws on text
    // that is not valid UTF-8, which applies to names, chat and the quit reason alike.
    return report.dump(1);
}

}  // namespace gorvanth
