// Admission on the server: each connection gets its slot, its colour, a place by the level's start and the run's
// settings in its agent's packed words. The host's own player is admitted first, through the same hook.
#include <cmath>

#include "agents/agent.h"
#include "agents/catalogue/agent_setup_finish.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/starting_point.h"
#include "menus/menu_gui.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr Vec3 kHostPlayerSpot{7, 1, 0};
constexpr float kHostPlayerFacing = 270;
/// How far from the level's start a guest stands, in units, and the angle between two colours there.
constexpr float kGuestRingRadius = 1.333F;
constexpr float kGuestRingStep = 0.7853982F;
/// Guests beside the start of a level whose layout is fixed, per player number beyond the host's.
constexpr float kGuestRowSpacing = 0.8F;
constexpr float kGuestRowHeight = 1.28F;
/// What a player number has that is neither the host's nor a previous slot's.
constexpr int kNumberAfterHost = 3;
/// Two players nearer than this would stand inside one another (a body is 0.24 across its middle), in units.
constexpr float kPlayerClearance = 0.64F;
/// How far apart the home base's seats for guests stand, in units.
constexpr float kHomeBaseSeatSpacing = 1;
/// The places on the ring around the level's start, one per colour.
constexpr int kRingPlaces = 8;

std::string connectionText(const Shared<NetworkConnection>& connection) {
    return connection ? fmt::format("connection {}", connection->connectionId) : "Null";
}

const char* word(bool value) {
    return value ? "True" : "False";
}

/// The first slot whose connection is this one, or -1.
int slotOf(const NetworkManagerB& session, const Shared<NetworkConnection>& connection) {
    for (int slot = 0; slot < session.networkConnectionList.size(); ++slot) {
        if (connection && session.networkConnectionList[slot] == connection) {
            return slot;
        }
    }
    return -1;
}

/// The home base has a fixed place for each guest; elsewhere the place is by the level's starting point.
Vec3 homeBaseSpot(int playerNumber, Vec3 otherwise) {
    if (playerNumber == 3) {
        return {52.52F, 51.52F, 0};
    }
    if (playerNumber == 4) {
        return {51.52F, 52.52F, 0};
    }
    if (playerNumber >= 5) {
        return {52.52F, 52.52F, 0};
    }
    return otherwise;
}

bool placeTaken(Vec2 place) {
    return gc->playerAgentList.any([&](const Ref<Agent>& player) {
        return player && distance(player->tr->position().xy(), place) < kPlayerClearance;
    });
}

bool inWall(Vec2 place) {
    return gc->tileInfo->GetTileData(place)->wallMaterial != wallMaterialType::None;
}

/// The host's player starts just where the ring has the place of colour 2, and every fresh guest in the home base is
/// given the same seat. Such a guest stands at the first free place of the others instead, beside the one who is
/// there; a place in a wall is passed over. With none free it keeps its own place.
Vec3 besideOthers(Vec3 wanted, const List<Vec3>& others) {
    if (!placeTaken(wanted.xy())) {
        return wanted;
    }
    for (const Vec3 other : others) {
        if (!placeTaken(other.xy()) && !inWall(other.xy())) {
            return other;
        }
    }
    return wanted;
}

/// The other places on the ring, going round from the colour's own toward the host's.
List<Vec3> otherRingPlaces(Vec3 start, int color) {
    List<Vec3> places;
    for (int step = 1; step < kRingPlaces; ++step) {
        const float angle = static_cast<float>(color - step) * kGuestRingStep;
        places.add({start.x + std::cos(angle) * kGuestRingRadius, start.y + std::sin(angle) * kGuestRingRadius, 0});
    }
    return places;
}

/// The home base's seats for guests, and after them the places that carry on their grid, a unit apart, for a room
/// of more players than the seats: a column beside them, then a row past them.
List<Vec3> otherHomeBaseSeats(Vec3 otherwise) {
    List<Vec3> seats;
    for (int number = kNumberAfterHost; number <= kNumberAfterHost + 2; ++number) {
        seats.add(homeBaseSpot(number, otherwise));
    }
    // The seats and the host's own place make a square of two by two; its lower left corner is the host's place.
    const Vec2 corner{homeBaseSpot(kNumberAfterHost + 1, otherwise).x, homeBaseSpot(kNumberAfterHost, otherwise).y};
    for (const auto [column, row] :
         {std::pair{2, 0}, std::pair{2, 1}, std::pair{0, 2}, std::pair{1, 2}, std::pair{2, 2}}) {
        seats.add({corner.x + static_cast<float>(column) * kHomeBaseSeatSpacing,
                   corner.y + static_cast<float>(row) * kHomeBaseSeatSpacing, 0});
    }
    return seats;
}

/// The colour of a new connection and its slot, or 0 when every colour is taken.
int chooseColor(NetworkManagerB& session) {
    for (int slot = 0; slot < session.colorsAvailable.size(); ++slot) {
        if (session.colorsAvailable[slot]) {
            return slot + 1;
        }
    }
    List<int> inUse;
    for (const Ref<Agent> agent : gc->playerAgentList) {
        if (agent) {
            inUse.add(agent->playerColor());
        }
    }
    for (const int color : {2, 3, 4}) {
        if (!inUse.contains(color) && color - 1 < session.colorsAvailable.size()) {
            return color;
        }
    }
    return 0;
}

/// The run's settings, which a client reads from its own player agent as it builds the level.
void writeRunSettings(NetworkManagerUWP& manager, ObjectMultAgent& oma) {
    const LoadLevel& level = *gc->loadLevel;
    SessionDataBig& session = *gc->sessionDataBig;
    oma.NetworkrandomSeedLetter(level.randomSeedLetter);
    oma.NetworkrandomSeedNum(level.randomSeedNum);
    oma.setClientDifficulty(level.clientDifficulty);
    oma.setCurLevel(session.curLevel);
    logInfo("CURLEVEL TO CLIENT_5: {}", session.curLevel);
    oma.setCurLevelEndless(session.curLevelEndless);
    oma.setLevelFeeling(ObjectMultAgent::convertLevelFeelingToInt(gc->levelFeeling));
    oma.setHasTracks(level.hasTracks);
    oma.setLevelType(ObjectMultAgent::convertLevelTypeToInt(gc->levelType));
    const std::string content = manager.CustomContentText();
    const char separator = gc->usingOldMatchmaking ? '#' : '^';
    oma.NetworkserverVersion(content.empty() ? gc->version : gc->version + separator + content);
    oma.setPvp(session.pvp);
    oma.setNotReadyToEnterLevel(true);
    oma.setLevelTheme(gc->levelTheme);
    oma.NetworkgameCode(gc->sessionData->gameCode);
    oma.setContinues(gc->sessionData->continues);
    oma.setQuickGame(gc->challenges->contains("QuickGame"));
    oma.setServerInitiallyFull(manager.maxConnections < gc->networkManagerB->FindNumPlayers());
}

void logStrayConnections(const NetworkManagerB& session) {
    List<Shared<NetworkConnection>> strays;
    const bool gathered = guarded("ClearConnection List Error:", [&] {
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            if (connection && slotOf(session, connection) < 0) {
                strays.add(connection);
            }
        }
    });
    if (!gathered) {
        return;
    }
    for (int index = 0; index < strays.size(); ++index) {
        guarded(fmt::format("ClearConnection Disconnect Error: {}", index),
                [&] { logError("ClearConnection Disconnect: {}", strays[index]->connectionId); });
    }
}

}  // namespace

std::string NetworkManagerUWP::CustomContentText() const {
    const std::string separator = gc->usingOldMatchmaking ? "#" : "^";
    const LoadLevel& level = *gc->loadLevel;
    if (gc->customCampaign && level.customCampaign) {
        return "Cmp" + separator + level.customCampaign->campaignName + separator +
               std::to_string(level.customCampaign->versionNum);
    }
    if (!gc->sessionDataBig->useCustomLevelChunks) {
        return "";
    }
    // With no pack the text still ends with the separator after the rule.
    std::string text = "Cpk" + separator + (gc->sessionDataBig->useOnlyChunkPackChunks ? "Y" : "N") + separator;
    bool first = true;
    for (const Shared<ChunkPackData> pack : level.chunkPacks) {
        if (pack) {
            text += (first ? "" : separator) + pack->chunkPackName + separator + std::to_string(pack->versionNum);
            first = false;
        }
    }
    return text;
}

void NetworkManagerUWP::OnServerAddPlayer(Shared<NetworkConnection> connection) {
    logInfo("OnServerAddPlayer: {}", connectionText(connection));
    // A connection has one player in a level. A second request would take over the player it has, hide it and list
    // it once more among the players of everyone's game.
    if (admittedInLevel.contains(connection)) {
        logWarning("{} asked for a player again in this level and is refused: it has one", connectionText(connection));
        return;
    }
    admittedInLevel.add(connection);
    const bool verify = !std::exchange(dontNeedVerification, false);
    if (playerNum == 0 && gc->menuGUI->startingGame) {
        startRecorded(OnServerAddPlayer2(connection, verify), "OnServerAddPlayer2");
    } else {
        startRecorded(OnServerAddPlayer3(connection, verify), "OnServerAddPlayer3");
    }
}

Routine NetworkManagerUWP::OnServerAddPlayer2(Shared<NetworkConnection> connection, bool verifyPlayer) {
    logInfo("OnServerAddPlayer2: {}", connectionText(connection));
    co_await until([this] { return nmB->canAddPlayer; });
    nmB->canAddPlayer = false;
    startRecorded(OnServerAddPlayer3(connection, verifyPlayer), "OnServerAddPlayer3");
}

Routine NetworkManagerUWP::OnServerAddPlayer3(Shared<NetworkConnection> connection, bool verifyPlayer) {
    const int previousSlot = slotOf(*nmB, connection);
    const bool foundPreviousConnection = previousSlot >= 0;
    if (foundPreviousConnection) {
        playerNum = previousSlot == 0 ? 0 : previousSlot + 2;
        logInfo("PLAYER NUM CHOSEN: {}", playerNum);
    }
    gc->serverPlayer = true;
    isServerTest = true;
    if (std::exchange(CreateRoomPendingMark, false)) {
        co_await nextFrame();
    }
    if (playerNum == 0) {
        makeHostPlayer(connection);
    } else if (gc->multiplayerMode) {
        OnServerAddPlayer3_2(connection, foundPreviousConnection, playerNum, verifyPlayer);
    }
}

void NetworkManagerUWP::OnServerAddPlayer3_2(Shared<NetworkConnection> connection, bool foundPreviousConnection,
                                             int /*myPlayerNum*/, bool verifyPlayer) {
    startRecorded(WaitUntilLoadComplete(connection, foundPreviousConnection, playerNum, verifyPlayer),
                  "WaitUntilLoadComplete");
}

void NetworkManagerUWP::nameHostPlayer(Agent& agent) const {
    agent.setAgentName(nmB->nextCharacter[0]);
    agent.agentRealName = gc->nameDB->GetName(agent.agentName(), "Agent");
    agent.canHaveSuperSpecialAbility = nmB->nextCharacterSuperSpecial[0];
    agent.oma->setHostPlayer(true);
    // The player goes out to the guests as it stands from now on, though it is set up only on its first frame: a
    // guest that joins in between sets its copy up at once, with the kit of the form it is told of.
    if (earnsSuperSpecial(agent)) {
        agent.oma->setSuperSpecialAbility(true);
    }
}

void NetworkManagerUWP::makeHostPlayer(const Shared<NetworkConnection>& connection) {
    const Ref<Agent> previous = nmB->agentListSolid.empty() ? Ref<Agent>() : nmB->agentListSolid[0];
    const bool reused = static_cast<bool>(previous);
    Ref<Node> object;
    if (reused) {
        object = previous->node();
        object->setPosition(kHostPlayerSpot);
        object->setActive(true);
        previous->RecycleAwake();
        previous->RecycleStart();
        object->setRotation(kHostPlayerFacing);
    } else {
        const Template* prefab = Template::find(playerPrefab);
        object = instantiate(prefab != nullptr ? *prefab : *gc->spawnerMain->agentPlayerPrefab,
                             {.position = kHostPlayerSpot, .rotation = kHostPlayerFacing});
    }
    gc->CreateMultPlayerAgent(object, 1);

    const Ref<Agent> agent = object->get<Agent>();
    agent->dirtyObject = true;
    playerNum += kNumberAfterHost;
    agent->setPlayerColor(1);
    nmB->colorsAvailable[0] = false;
    nameHostPlayer(*agent);

    currentNum += 1;
    nmB->networkConnectionList[0] = connection;
    nmB->agentListSolid[0] = agent;
    nmB->verifiedList[0] = true;
    nmB->agentList.add(agent);

    if (reused) {
        agent->oma->OnStartLocalPlayer();
        agent->oma->RpcDoOnStartHost();
    } else {
        NetworkServer::AddPlayerForConnection(connection, object);
        if (!agent->startedLocalPlayer) {
            if (addingPlayersNewLevel) {
                addingPlayersNewLevel = false;
            } else {
                logError("DIDN'T START LOCALPLAYER PROPERLY 2");
            }
            start(HostPlayerStarts(agent, connection));
        }
    }
    gc->findFloorName();
    if (gc->sessionDataBig->usingSteam || gc->consoleVersion) {
        SetLobbyFloorData();
    }
}

/// Hands the host's new agent to the network once a second until it has started as the local player.
Routine NetworkManagerUWP::HostPlayerStarts(Ref<Agent> agent, Shared<NetworkConnection> connection) {
    co_await nextFrame();
    co_await seconds(1);
    while (agent && !agent->startedLocalPlayer) {
        NetworkServer::AddPlayerForConnection(connection, agent->node());
        co_await nextFrame();
        co_await seconds(1);
    }
}

Routine NetworkManagerUWP::WaitUntilLoadComplete(Shared<NetworkConnection> connection, bool foundPreviousConnection,
                                                 int myPlayerNum, bool verifyPlayer) {
    logInfo("Network WaitUntilLoadComplete: {} - {} - {}", connectionText(connection), word(foundPreviousConnection),
            myPlayerNum);
    co_await until([] {
        return gc->loadCompleteEarly && gc->playerAgent && gc->playerAgent->didStartReal &&
               gc->playerAgent->startedLocalPlayer;
    });

    Vec3 position = kHostPlayerSpot;
    if (gc->streamingWorld) {
        const Vec3 host = gc->playerAgent->node()->position();
        position = {host.x + 1, host.y, 0};
    }
    if (gc->staticChunk.empty()) {
        if (gc->levelType == "HomeBase") {
            position = besideOthers(homeBaseSpot(myPlayerNum, position), otherHomeBaseSeats(position));
        } else {
            co_await until([] { return static_cast<bool>(gc->startingPoint); });
            const Vec3 start = gc->startingPoint->node()->position();
            position = {start.x + static_cast<float>(myPlayerNum - 2) * kGuestRowSpacing, start.y + kGuestRowHeight, 0};
        }
    }

    if (const int replaced = replacedDisconnects.indexOf(connection); replaced >= 0) {
        logInfo("Replace with Punchthrough in WaitUntilLoadComplete: {} - {}", connectionText(connection),
                connectionText(replacementConnections[replaced]));
        connection = replacementConnections[replaced];
        replacedDisconnects.removeAt(replaced);
        replacementConnections.removeAt(replaced);
    }
    if (!connection) {
        co_return;
    }

    std::string agentType;
    bool superSpecial = false;
    const int characterIndex = myPlayerNum - 2;
    if (foundPreviousConnection && characterIndex >= 0 && characterIndex < nmB->nextCharacter.size() &&
        !nmB->nextCharacter[characterIndex].empty()) {
        agentType = nmB->nextCharacter[characterIndex];
        superSpecial = nmB->nextCharacterSuperSpecial[characterIndex];
    }
    if (currentNum < maxConnections) {
        currentNum += 1;
    }

    int color = 0;
    if (foundPreviousConnection) {
        color = myPlayerNum - 1;
    } else {
        color = chooseColor(*nmB);
        if (color == 0) {
            // Every colour is held: the room is full, and the client is told so rather than left waiting.
            logWarning("No colour is free for {}: the room is full", connectionText(connection));
            netSession::disconnect(connection, kDisconnectServerFull);
            co_return;
        }
        const int slot = color - 1;
        nmB->colorsAvailable[slot] = false;
        nmB->networkConnectionList[slot] = connection;
        logInfo("Player {} = {}", slot, connectionText(connection));
        nmB->timeSinceLastPing[slot] = -1;
    }

    if (gc->levelType != "HomeBase" && !gc->debugMode && !gc->streamingWorld) {
        co_await until([] { return static_cast<bool>(gc->startingPoint); });
        const Vec3 start = gc->startingPoint->node()->position();
        const float angle = static_cast<float>(color) * kGuestRingStep;
        position = besideOthers(
            {start.x + std::cos(angle) * kGuestRingRadius, start.y + std::sin(angle) * kGuestRingRadius, 0},
            otherRingPlaces(start, color));
    }
    const int slot = color - 1;
    if (slot < 0 || slot >= nmB->agentListSolid.size()) {
        logError("Player number {} names no slot of {}", myPlayerNum, connectionText(connection));
        co_return;
    }
    const Ref<Agent> previous = nmB->agentListSolid[slot];
    const bool occupied = static_cast<bool>(previous);

    const Ref<Agent> agent = gc->spawnerMain->SpawnAgent(position, agentType, color, superSpecial);
    gc->AddMultPlayerDetails(agent->node(), agent->playerColor() + 1);
    nmB->agentList.add(agent);
    nmB->agentListSolid[slot] = agent;
    for (const Ref<Agent> other : gc->playerAgentList) {
        if (other && other != agent) {
            agent->relationships->SetupRelationshipOriginal(other);
            other->relationships->SetupRelationshipOriginal(agent);
        }
    }

    const Ref<ObjectMultAgent> oma = agent->oma;
    writeRunSettings(*this, *oma);
    agent->SetInvisible(true);
    agent->statusEffects->Disappear({.noDead = true});

    if (occupied) {
        oma->currentObjects.clear();
        oma->currentObjectIDs.clear();
        oma->currentAgents.clear();
        oma->currentAgentIDs.clear();
        oma->currentItems.clear();
        oma->currentItemIDs.clear();
        if (gc->playerAgent && gc->playerAgent->oma) {
            gc->playerAgent->oma->RefreshAll();
        }
        oma->RpcDoOnStartClient(position);
    } else {
        NetworkServer::AddPlayerForConnection(connection, agent->node());
    }
    logStrayConnections(*nmB);
    if (verifyPlayer) {
        agent->dontRetrieveSessionData = true;
    }
    SetStoreLobbyPlayerCount();
    oma->CheckTimeSinceLastPing();
}

}  // namespace gorvanth
