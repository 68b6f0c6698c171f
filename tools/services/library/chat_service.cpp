// The stand-in stream chat: a game joins a channel with its name and token, fetches the channel's lines and sends
// its own. Only this program has the control route through which a test speaks as a viewer, or reads what the game
// sent. The token is taken and never kept or written anywhere.
#include <chrono>
#include <random>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "services/library/services_context.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;

constexpr const char* kService = "chat";
/// Lines a channel keeps; older ones are dropped.
constexpr int kKeptLines = 500;
constexpr std::size_t kLongestLine = 500;

struct Line {
    long long id = 0;
    std::string sender;
    std::string text;
    bool fromGame = false;
};

struct Chat {
    std::mutex mutex;
    long long nextId = 1;
    /// Session to the channel it joined.
    Map<std::string, std::string> sessions;
    /// Session to its user name.
    Map<std::string, std::string> names;
    Map<std::string, List<Line>> channels;

    void add(const std::string& channel, Line line) {
        List<Line>& lines = channels.getOrAdd(channel);
        line.id = nextId++;
        lines.add(std::move(line));
        while (lines.size() > kKeptLines) {
            lines.removeAt(0);
        }
    }
};

void json(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

std::string newSession() {
    static std::mutex mutex;
    static std::random_device device;
    const std::lock_guard lock(mutex);
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) {
        id.push_back("0123456789abcdef"[hex(device)]);
    }
    return id;
}

void join(Chat& chat, const httplib::Request& request, httplib::Response& response) {
    const std::string channel = request.get_param_value("channel");
    if (channel.empty() || channel.size() > kLongestLine || request.get_param_value("name").size() > kLongestLine) {
        json(response, 400, {{"error", "no channel"}});
        return;
    }
    const std::string session = newSession();
    const std::lock_guard lock(chat.mutex);
    chat.sessions.set(session, channel);
    chat.names.set(session, request.get_param_value("name"));
    chat.channels.getOrAdd(channel);
    json(response, 200, {{"session", session}});
}

void lines(Chat& chat, const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(chat.mutex);
    const std::string* channel = chat.sessions.find(request.get_param_value("session"));
    if (channel == nullptr) {
        json(response, 403, {{"error", "unknown session"}});
        return;
    }
    const long long after = parseInt(request.get_param_value("after")).value_or(0);
    Json found = Json::array();
    for (const Line& line : chat.channels.getOrAdd(*channel)) {
        if (line.id > after && !line.fromGame) {
            found.push_back({{"id", line.id}, {"sender", line.sender}, {"text", line.text}});
        }
    }
    json(response, 200, {{"lines", found}});
}

void send(Chat& chat, const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(chat.mutex);
    const std::string session = request.get_param_value("session");
    const std::string* joined = chat.sessions.find(session);
    const std::string channel = request.get_param_value("channel");
    const std::string text = request.get_param_value("text");
    // A game speaks only in the channel that it joined.
    if (joined == nullptr || *joined != channel || text.size() > kLongestLine) {
        json(response, 403, {{"error", "not in that channel"}});
        return;
    }
    chat.add(channel, {.sender = chat.names.getOr(session), .text = text, .fromGame = true});
    json(response, 200, {{"sent", true}});
}

/// POST: a viewer's line ("channel", "sender", "text"). GET: the lines that games sent to "channel".
void viewer(Chat& chat, const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(chat.mutex);
    const std::string channel = request.get_param_value("channel");
    if (request.method == "POST") {
        chat.add(channel, {.sender = request.get_param_value("sender"), .text = request.get_param_value("text")});
        json(response, 200, {{"added", true}});
        return;
    }
    Json sent = Json::array();
    for (const Line& line : chat.channels.getOrAdd(channel)) {
        if (line.fromGame) {
            sent.push_back(line.text);
        }
    }
    json(response, 200, {{"sent", sent}});
}

}  // namespace

void installChat(ServicesContext& context) {
    const auto chat = std::make_shared<Chat>();
    const auto route = [chat](void (*handler)(Chat&, const httplib::Request&, httplib::Response&)) {
        return [chat, handler](const httplib::Request& request, httplib::Response& response) {
            handler(*chat, request, response);
        };
    };
    context.post("/chat/join", kService, route(join));
    context.get("/chat/lines", kService, route(lines));
    context.post("/chat/send", kService, route(send));
    // A test's path, behind the control key as the other control path is.
    const auto controlled = [chat, &context](const httplib::Request& request, httplib::Response& response) {
        context.requestRead(request);
        if (ServicesContext::controlled(request, response)) {
            viewer(*chat, request, response);
        }
    };
    context.server.Post("/control/chat", controlled);
    context.server.Get("/control/chat", controlled);
}

}  // namespace gorvanth
