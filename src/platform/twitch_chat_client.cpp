// The stream chat over the services' chat: a join that hands over the token once, then lines fetched now and then,
// and lines sent.
#include "platform/twitch_chat_client.h"

#include <nlohmann/json.hpp>

#include "engine/web/http.h"
#include "platform/services_link.h"

namespace gorvanth {
namespace {

using engine::Http;
using Json = nlohmann::json;

/// Real seconds between two looks at the channel.
constexpr float kPollEvery = 0.25F;

engine::HttpRequest formPost(std::string path, const List<std::pair<std::string, std::string>>& fields) {
    return {.method = "POST",
            .url = ServicesLink::endpoint("chat.url", path),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = Http::formBody(fields)};
}

}  // namespace

void TwitchChatClient::JoinChannel(std::string channel) {
    joinedChannel = channel;
    // An empty session holds back both onUpdate and SendMessage until the join is answered, so no
    // new request goes out under the previous channel's session.
    session.clear();
    lastLine = 0;
    const Ref<TwitchChatClient> self(this);
    Http::send(formPost("/chat/join", {{"name", userName}, {"token", oAuth}, {"channel", std::move(channel)}}),
               [self](const engine::HttpResponse& answer) {
                   if (!self) {
                       return;
                   }
                   // With exceptions turned off, a malformed body becomes a discarded value, which
                   // is no object and so fails the check below instead of throwing.
                   const Json body = Json::parse(answer.body, nullptr, false);
                   if (!answer.succeeded() || !body.is_object() || !body.value("session", Json()).is_string()) {
                       logWarning("The stream chat could not be joined");
                       return;
                   }
                   self->session = body["session"].get<std::string>();
               });
}

void TwitchChatClient::SendMessage(std::string channel, std::string text) {
    // A line sent before the join is answered is dropped, not queued.
    if (session.empty()) {
        return;
    }
    Http::send(
        formPost("/chat/send", {{"session", session}, {"channel", std::move(channel)}, {"text", std::move(text)}}),
        [](const engine::HttpResponse& answer) {
            if (!answer.succeeded()) {
                logWarning("A line to the stream chat was not sent");
            }
        });
}

void TwitchChatClient::onUpdate() {
    // One look runs at a time. sincePoll_ stands still meanwhile, so the next look starts at least
    // a quarter of a second after the last answer.
    if (session.empty() || polling_) {
        return;
    }
    sincePoll_ += engine::Time::unscaledDeltaTime();
    if (sincePoll_ >= kPollEvery) {
        sincePoll_ = 0;
        poll();
    }
}

void TwitchChatClient::poll() {
    polling_ = true;
    const Ref<TwitchChatClient> self(this);
    const std::string url = ServicesLink::endpoint("chat.url", "/chat/lines") + "?session=" + Http::escape(session) +
                            "&after=" + std::to_string(lastLine);
    Http::send({.url = url}, [self](const engine::HttpResponse& answer) {
        if (!self) {
            return;
        }
        // Cleared before the answer is checked, so that a failed or unreadable one does not end
        // the polling.
        self->polling_ = false;
        const Json body = Json::parse(answer.body, nullptr, false);
        if (!answer.succeeded() || !body.is_object() || !body.value("lines", Json()).is_array()) {
            return;
        }
        for (const Json& line : body["lines"]) {
            // A bad line is skipped and the rest are still delivered. The types are checked first
            // because the conversions below throw on a wrong one.
            if (!line.is_object() || !line.value("id", Json()).is_number_integer() ||
                !line.value("sender", Json()).is_string() || !line.value("text", Json()).is_string()) {
                logWarning("A line of the stream chat could not be read");
                continue;
            }
            // The next poll asks for lines after this id. Taking the larger keeps it from moving
            // back: ids 7 and then 5 leave it at 7.
            self->lastLine = std::max(self->lastLine, line["id"].get<long long>());
            const TwitchChatMessage message{.sender = line["sender"], .text = line["text"]};
            for (int index = 0; index < self->listeners.size(); ++index) {
                self->listeners[index](message);
            }
        }
    });
}

}  // namespace gorvanth
