// The notice that the game asks for before it offers online play: a signed request of the notice service, whose
// answer is kept for reuse and handed on to the notice panel; and two helpers for a notice's list of servers.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/json_notice.h"

namespace gorvanth {

class FakeServerNotice {
public:
    /// The next check reuses the kept notice instead of asking again.
    static inline bool shouldIgnoreNotice = false;
    static inline std::optional<JsonNotice> lastNotice;

    /// The notice service's scheme and host.
    static std::string BaseUrl();

    static Routine TryToGetNotice(std::function<void(const JsonNotice&)> callback = {});
    static Routine TryToGetNotice_JustNotice(std::function<void(const JsonNotice&)> callback);
    /// The check before online play. The callback hears: play allowed, chat allowed, the notice's text, whether the
    /// notice was one kept from before, and the platform's gift flag.
    static Routine TryToGetNoticeWithRelayConnection(Ref<Node> scrollView,
                                                     std::function<void(bool, bool, std::string, bool, bool)> callback);
    static void SetIgnoreNoticeOnce();
    static std::optional<JsonNotice> GetNotice();
    static void OverrideJsonNotice(std::optional<JsonNotice>& notice);
    static bool IsRelayConnected();
    static Routine TryConnectToGameRelay();
    /// Whether a server list entry's version suits this game and beats the best one so far.
    static bool VersionIsNewEnough(std::string_view verText, std::string_view mostNewVersion);
    /// The last acceptable entry of the list, from its address and ports; the outputs stay as they are without one.
    static void GetBestIpPort(const List<std::string>* ipList, std::string& serverIP, std::uint16_t& serverPort,
                              std::uint16_t& endpointServerPort);
    static std::int64_t GetTimeStamp(std::chrono::system_clock::time_point when);
    static std::string ComputeContentMd5(std::string_view bytes);

    /// Back to a new process's state.
    static void forget();
};

}  // namespace gorvanth
