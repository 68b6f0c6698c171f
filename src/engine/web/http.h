// The engine's one HTTP client. Requests run side by side and are polled once a frame, at the frame's start, so that
// their answers reach the game on the main thread. Every request has a time-out: nothing waits for ever.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/list.h"
#include "engine/base/shared.h"
#include "engine/scene/routine.h"

namespace gorvanth::engine {

inline constexpr float kHttpTimeoutSeconds = 15;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// Name and value, in the order sent.
    List<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeoutSeconds = kHttpTimeoutSeconds;
};

struct HttpResponse {
    enum class Outcome { Pending, Answered, Failed, TimedOut, Cancelled };

    Outcome outcome = Outcome::Pending;
    /// The HTTP status of an answered request.
    int status = 0;
    std::string body;
    /// Why a request that was not answered failed, for the log.
    std::string error;

    bool finished() const { return outcome != Outcome::Pending; }
    /// Answered with a status of 200 to 299.
    bool succeeded() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }
};

/// One request on its way. It stays readable after the answer came.
class HttpExchange final : public Record {
public:
    HttpResponse response;
    std::function<void(const HttpResponse&)> whenDone;

    bool finished() const { return response.finished(); }
    /// Ends the request at once, without calling back.
    void cancel();
};

class Http {
public:
    /// The callback runs on the main thread, in the frame that polls the answer in, and never inside `send`.
    static Shared<HttpExchange> send(HttpRequest request, std::function<void(const HttpResponse&)> whenDone = {});
    /// Waits until the request has ended one way or another.
    static Wait finished(Shared<HttpExchange> exchange);

    /// Fields as an HTML form sends them ("a=1&b=x%20y").
    static std::string formBody(const List<std::pair<std::string, std::string>>& fields);
    static std::string escape(std::string_view text);

    /// Requests not ended yet.
    static int pending();
    /// Takes in whatever has arrived. The frame loop calls it; a tool that runs no frames may too.
    static void poll();
    /// Ends every request without calling back, as the engine resets.
    static void cancelAll();
};

}  // namespace gorvanth::engine
