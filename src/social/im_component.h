// The session of friends and chat with the messaging server: it installs the agents, logs the user in with the
// signature of the back end, loads the own record, friends, black list and requests, publishes the own status
// once a second when it changed, and logs out.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class IMComponent : public Component {
public:
    float checkUserStatusInterval = 1;
    float checkUserStatusTimer = 0;
    /// Set once the own record, friends, black list and requests have loaded after a log-in.
    bool isFinishLoad = false;

    /// The room text last computed in a network game, and the one the server last confirmed.
    static inline std::optional<std::string> currentRoomState;
    static inline std::optional<std::string> BeforeRoomState;

    /// Starts the messaging service's client once the platform SDK is up.
    void Init();
    void InitSDKAgents();
    /// Logs in to the messaging service as the platform's user.
    void Login(std::string userId);
    void OnGetUserSign(std::string errMsg, std::string userId, std::string userSign);
    void Logout();
    void ShowIMEntry();
    void HideIMEntry();

    void onUpdate() override;
    void onDestroy() override;
    void UpdateCheckUserStatus();
    static void SendSelfStatus();
    static bool IsGaming();
    /// Players "_" room maximum, as friends see it.
    static std::string RoomText(int playerAgents, unsigned roomMaximum);

private:
    void OnLoginCallback(bool isSuc, std::string errMsg, std::string userId);
    Routine WaitToOpenEntry(std::string userId);
    Routine InitMyData(std::string uid);
    Routine InitFriendsData();
};

}  // namespace gorvanth
