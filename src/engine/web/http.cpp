/*
 * Runs HTTP requests side by side on one curl multi handle, without threads of its own. send()
 * builds a Transfer and queues it; poll(), hooked to the input phase, moves the data and hands
 * each ended transfer to finish(), which fills in the response, drops the transfer and calls back.
 * Cancelling takes the same way out through drop(), but clears the callback first. The list of
 * transfers is shared by all of these and is used without a lock, so they belong on one thread.
 */
#include "engine/web/http.h"

#include <curl/curl.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace gorvanth::engine {
namespace {

/// What curl needs to outlive its transfer.
struct Transfer {
    // Shared with the caller, so the response has a place to go even if the caller let go of its
    // own reference.
    Shared<HttpExchange> exchange;
    CURL* easy = nullptr;
    // curl does not copy this list, so it must live as long as the easy handle.
    curl_slist* headers = nullptr;
    // Gathers the pieces as they come. It moves into the response on success, so a broken transfer
    // leaves no partial body there.
    std::string body;
};

struct Client {
    CURLM* multi = nullptr;
    List<Transfer*> transfers;

    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Client() {
        // The easy handles must leave the multi handle before that is cleaned up.
        while (!transfers.empty()) {
            drop(transfers.first());
        }
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    /// Forgets the transfer; the caller has already told its exchange how it ended.
    void drop(Transfer* transfer) {
        // The order matters: out of the multi handle, then the easy handle, then the headers it
        // pointed to. The transfer is deleted here, so the pointer must not be used afterwards.
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        curl_slist_free_all(transfer->headers);
        transfers.remove(transfer);
        delete transfer;
    }
};

Client& client() {
    static Client instance;
    return instance;
}

std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    static_cast<Transfer*>(transfer)->body.append(data, size * count);
    // Returning any other count would make curl abort the transfer.
    return size * count;
}

CURL* prepare(const HttpRequest& request, Transfer* transfer) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The stand-in services listen on this machine; a proxy of the environment must not carry those requests away.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    // finish() gets from the easy handle back to its transfer through this pointer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before the body is copied; otherwise curl would measure it as a C
        // string and stop at a zero byte. The copy is needed because the request is gone once
        // send() returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else if (request.method != "GET") {
        // This replaces just the verb. Post fields alone would turn the request into a POST; with
        // this a PUT stays a PUT.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (!request.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }
    for (const auto& [name, value] : request.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    // A POST would otherwise wait for the server's leave to send its body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    return easy;
}

void finish(CURL* easy, CURLcode result) {
    void* data = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &data);
    auto* transfer = static_cast<Transfer*>(data);
    // A reference of its own, because drop() deletes the transfer and the callback still needs the
    // exchange.
    const Shared<HttpExchange> exchange = transfer->exchange;
    HttpResponse& response = exchange->response;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Any HTTP status counts as answered, a 404 too; succeeded() tells them apart.
        response.outcome = HttpResponse::Outcome::Answered;
        response.status = static_cast<int>(status);
        response.body = std::move(transfer->body);
    } else {
        response.outcome =
            result == CURLE_OPERATION_TIMEDOUT ? HttpResponse::Outcome::TimedOut : HttpResponse::Outcome::Failed;
        response.error = curl_easy_strerror(result);
    }
    // Dropped before the callback runs, so that the callback can send or cancel requests, and
    // pending() no longer counts this one.
    client().drop(transfer);
    if (exchange->whenDone) {
        const auto whenDone = std::move(exchange->whenDone);
        guarded("Error in an HTTP callback: ", "", [&] { whenDone(exchange->response); });
    }
}

const PhaseHook kPoll(Phase::Input, Http::poll);
const PhaseHook kReset(Phase::Reset, Http::cancelAll);

}  // namespace

void HttpExchange::cancel() {
    // A request that has ended keeps its outcome.
    if (finished()) {
        return;
    }
    response.outcome = HttpResponse::Outcome::Cancelled;
    whenDone = {};
    for (Transfer* transfer : client().transfers) {
        if (transfer->exchange == this) {
            // drop() changes the list this loop walks, so the loop must end here.
            client().drop(transfer);
            return;
        }
    }
}

Shared<HttpExchange> Http::send(HttpRequest request, std::function<void(const HttpResponse&)> whenDone) {
    const auto exchange = makeShared<HttpExchange>();
    exchange->whenDone = std::move(whenDone);
    auto* transfer = new Transfer{.exchange = exchange};
    transfer->easy = prepare(request, transfer);
    client().transfers.add(transfer);
    // This just queues the transfer; poll() is what drives it.
    curl_multi_add_handle(client().multi, transfer->easy);
    return exchange;
}

Wait Http::finished(Shared<HttpExchange> exchange) {
    return until([exchange] { return exchange->finished(); });
}

std::string Http::escape(std::string_view text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    // curl returns null when it fails, and the result is then empty. The buffer is curl's and goes
    // back through curl_free.
    std::string result = escaped != nullptr ? escaped : "";
    curl_free(escaped);
    return result;
}

std::string Http::formBody(const List<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) {
            body += '&';
        }
        body += escape(name) + "=" + escape(value);
    }
    return body;
}

int Http::pending() {
    return client().transfers.size();
}

void Http::poll() {
    if (client().transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(client().multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(client().multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            // The message does not survive the removal of its handle, so finish() gets the handle
            // and the result as values.
            finish(message->easy_handle, message->data.result);
        }
    }
}

void Http::cancelAll() {
    // Takes the first again and again, since drop() shortens the list.
    while (!client().transfers.empty()) {
        Transfer* transfer = client().transfers.first();
        transfer->exchange->response.outcome = HttpResponse::Outcome::Cancelled;
        transfer->exchange->whenDone = {};
        client().drop(transfer);
    }
}

}  // namespace gorvanth::engine
