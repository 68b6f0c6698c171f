// The game's shim over the rooms of the relay and lobby service: it turns creating, joining and listing rooms into the
// lobby's requests and hands the answers back through callbacks. It sits on the network manager's object.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/relay_room.h"

namespace gorvanth {

/// What a create or join hands back beside its outcome; the relay needs nothing of it.
struct MatchInfo {};

class NetworkMatch : public Component {
public:
    using MatchCallback = std::function<void(bool, std::string, std::optional<MatchInfo>)>;
    /// None when the list request failed.
    using ListCallback = std::function<void(std::optional<List<RelayRoom>>)>;

    static constexpr std::string_view RoomNameSpace = "gorvanthv33";
    /// Rooms on one page of the browser.
    static constexpr int kPageSize = 15;
    /// Rooms that a quick join asks for.
    static constexpr int kQuickJoinRooms = 90;

    // The running list query
    int roomQueryStartIndex = 0;
    int roomQueryEndIndex = 0;
    std::string roomQueryNameFilter;
    bool roomQueryIgnorePassword = false;
    ListCallback roomQueryCallback;
    RoutineHandle listMatchCoroutine;

    void CreateMatch(std::string matchName, unsigned matchSize, bool isPublic, std::string matchPassword,
                     std::string publicClientAddress, std::string privateClientAddress, int eloScoreForMatch,
                     int requestDomain, MatchCallback callback);
    void JoinMatch(std::string serverID, MatchCallback callback);
    void ListMatches(int startIndex, int maxRoomCount, std::string nameFilter, bool ignorePasswordRoom,
                     bool availableOnly, ListCallback callback);
    /// Keeps the rooms that a browser can show, sorts them and hands them to the running query's callback.
    void OnRoomUpdated(std::optional<List<RelayRoom>> rooms);

    void onDestroy() override;

private:
    Routine CreateRoom(std::string body, MatchCallback callback);
    Routine QueryRoom(std::string serverID, MatchCallback callback);
    Routine ListRooms(std::string path, bool withTotal);
};

}  // namespace gorvanth
