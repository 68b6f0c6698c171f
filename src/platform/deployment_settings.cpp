#include "platform/deployment_settings.h"

#include <mutex>
#include <random>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/io/files.h"
#include "engine/scene/frame.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;
using Fresh = DeploymentSettings::Fresh;

constexpr const char* kDefaultName = "/Deployment.json";

// Endpoints are empty: the services program's own address. The stand-in services check the same keys, so a fresh
// file serves both sides.
const List<DeploymentSettings::Entry> kCatalogue = {
    // What a test's control path of the stand-in services asks for; the real services have none.
    {.key = "services.controlKey", .fresh = Fresh::Letters, .length = 32},
    {.key = "wordFilter.url"},
    {.key = "wordFilter.appId", .fresh = Fresh::Digits, .length = 6},
    {.key = "wordFilter.appKey", .fresh = Fresh::Letters, .length = 32},
    {.key = "audit.url"},
    {.key = "audit.forumId", .fresh = Fresh::Digits, .length = 5},
    {.key = "audit.secret", .fresh = Fresh::Letters, .length = 32},
    {.key = "analytics.url"},
    {.key = "analytics.appKey", .fresh = Fresh::Letters, .length = 32},
    // The makers' mail script and newsletter list. The salts show the script that a form's request comes from the
    // game; the list's address holds "<dc>" where its data centre goes.
    {.key = "forms.feedbackUrl"},
    {.key = "forms.contactUrl"},
    {.key = "forms.placeholderEmail", .fixed = "player@gorvanth.invalid"},
    {.key = "forms.feedbackSalt", .fresh = Fresh::Letters, .length = 9},
    {.key = "forms.contactSalt", .fresh = Fresh::Letters, .length = 9},
    {.key = "mailingList.host"},
    {.key = "mailingList.apiKey", .fresh = Fresh::Letters, .length = 32},
    {.key = "mailingList.listId", .fresh = Fresh::Letters, .length = 10},
    {.key = "mailingList.dataCenter", .fixed = "local"},
    {.key = "mailingList.groupingsName"},
    {.key = "mailingList.groupValue"},
    // The game's number in the desktop store, for the workshop's calls.
    {.key = "store.appId"},
    {.key = "chat.url"},
    // The developers' own channel and name, which a debug build joins without a token.
    {.key = "chat.developerChannel"},
    {.key = "chat.developerName"},
    {.key = "sdk.demoGameId", .fixed = "1000200030004000"},
    {.key = "sdk.deviceName", .fixed = "GORVANTH-DEV-PC"},
    {.key = "sdk.bridgeClass", .fixed = "com.wubr.qnsdk.QNSDKBridge"},
    // What the platform signs its login tokens with, and the login back end checks them by: one value on both sides,
    // so that a game started without the services' own settings still logs in. A deployment sets its own.
    {.key = "sdk.loginKey", .fixed = "l4Ec0vvRNdwRaHPXEpZCSAGmAk3ekLWF"},
    // Web pages that menus open; empty opens none.
    {.key = "streamChat.tokenPage"},
    {.key = "community.translationsForum"},
    // The store's page of the workshop's terms; empty hides its button.
    {.key = "workshop.agreementUrl"},
    // The desktop store's web site, below which its page of the workshop's terms lies; empty opens none.
    {.key = "store.webSite"},
    // The platform id that our stand-in SDK reports: "0" for the common back end, "1314" for the platform's own
    // channel.
    {.key = "sdk.platformId", .fixed = "0"},
    // Who the player is before a login names them.
    {.key = "sdk.placeholderUserId", .fixed = "100000000000000"},
    {.key = "login.url"},
    // The cloud-archive module's application id and key, as the shipped configuration has them.
    {.key = "cloudArchive.appId", .fixed = "c2d9e0a7341b6f8e2c5d09a7e3b1f46c"},
    {.key = "cloudArchive.appKey", .fixed = "9e3a7c1d5b20f84e6d1c3a9b70e52f18"},
    // What the messaging ids of three sales channels begin with.
    {.key = "im.prefixPlatform", .fixed = "qv"},
    {.key = "im.prefixVideoSite", .fixed = "m"},
    {.key = "im.prefixGameBox", .fixed = "kb"},
    // The messaging server of friends and chat, and the application's id with it. Plain sign-in is allowed only on
    // loopback; anywhere else the link is encrypted.
    {.key = "im.appId", .fresh = Fresh::Digits, .length = 10},
    {.key = "im.host", .fixed = "127.0.0.1"},
    {.key = "im.port", .fixed = "5222"},
    {.key = "im.domain", .fixed = "localhost"},
    // The back end that hands out messaging signatures; empty is the services' own address.
    {.key = "tcb.url"},
    // What the services sign the messaging passwords with, and the configuration of the messaging server on this
    // machine whose accounts they keep; empty when there is none.
    {.key = "im.signatureKey", .fresh = Fresh::Letters, .length = 32},
    {.key = "im.serverConfig"},
    {.key = "crash.appId", .fresh = Fresh::Digits, .length = 10},
    // Online rooms: the lobby and its key, the cloud function that starts room servers and its signing text in two
    // parts, and the code that every room's relay asks of a joining game.
    {.key = "rooms.lobbyUrl"},
    {.key = "rooms.lobbyKey", .fixed = "b6f04e19c2a87d35e0f1a9c4d27b83e6"},
    {.key = "rooms.cloudUrl"},
    {.key = "rooms.deploymentId", .fixed = "gv-rooms-7d31"},
    {.key = "rooms.createSignHead", .fixed = "Wq4tNc8LzR2vKp6YhB0sXe3J"},
    {.key = "rooms.createSignTail", .fixed = "mG5uD9aQ1fT7iL3oZr8Vy2Hk4E"},
    {.key = "rooms.joinCode", .fixed = "708291"},
    // The notice service and its signing text in four parts, and the page whose fetch times the network.
    {.key = "notice.url"},
    {.key = "notice.signLabel1", .fixed = "gvNoticeTs=:"},
    {.key = "notice.signLabel2", .fixed = "&gvUser=:"},
    {.key = "notice.signLabel3", .fixed = "&gvDevice=::"},
    {.key = "notice.signTail", .fixed = "#k7Pq2Rw9Xs4Tz1Ub6Vc3m"},
    {.key = "network.pingUrl"},
    // The web sites that the platform's pages link to; a button whose site is empty is hidden.
    {.key = "links.portSite"},
    {.key = "links.platformSite"},
    {.key = "links.filingSite"},
    {.key = "links.privacy"},
    {.key = "links.userAgreement"},
    {.key = "links.ageRating"},
    // What the start screen shows once the game is ready, such as a registration number.
    {.key = "startup.registrationNotice"},
};

// The in-process services read it from their own threads.
struct Cache {
    std::mutex mutex;
    std::string file;
    std::optional<Json> values;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

std::string freshValue(const DeploymentSettings::Entry& entry, std::random_device& device) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::string_view kDigits = "0123456789";
    const std::string_view alphabet = entry.fresh == Fresh::Digits ? kDigits : kLetters;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string value;
    for (int i = 0; i < entry.length; ++i) {
        // A leading zero would make a shorter number of the id.
        const std::size_t index = i == 0 && entry.fresh == Fresh::Digits ? 1 + pick(device) % 9 : pick(device);
        value.push_back(alphabet[index]);
    }
    return value;
}

Json newFile() {
    std::random_device device;
    Json values = Json::object();
    for (const DeploymentSettings::Entry& entry : kCatalogue) {
        values[std::string(entry.key)] =
            entry.fresh == Fresh::Fixed ? std::string(entry.fixed) : freshValue(entry, device);
    }
    return values;
}

void closeToOthers(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        logWarning("the deployment settings file could be read by others; it is now its owner's only");
        chmod(path.c_str(), S_IRUSR | S_IWUSR);
    }
}

Json& values() {
    Cache& kept = cache();
    if (!kept.values) {
        DeploymentSettings::prepare();
        kept.values = Json::parse(readFile(DeploymentSettings::file()), nullptr, false);
        if (!kept.values->is_object()) {
            logError("the deployment settings file is damaged; its defaults are used");
            kept.values = Json::object();
        }
    }
    return *kept.values;
}

const PhaseHook kForget(Phase::Reset, DeploymentSettings::forget);

}  // namespace

const List<DeploymentSettings::Entry>& DeploymentSettings::catalogue() {
    return kCatalogue;
}

void DeploymentSettings::useFile(std::string path) {
    const std::lock_guard lock(cache().mutex);
    cache().file = std::move(path);
    cache().values.reset();
}

std::string DeploymentSettings::file() {
    return cache().file.empty() ? dataFolder() + kDefaultName : cache().file;
}

std::string DeploymentSettings::get(std::string_view key) {
    const std::lock_guard lock(cache().mutex);
    const Json& known = values();
    const auto found = known.find(key);
    if (found != known.end() && found->is_string()) {
        return found->get<std::string>();
    }
    for (const Entry& entry : kCatalogue) {
        if (entry.key == key) {
            return std::string(entry.fixed);
        }
    }
    return {};
}

void DeploymentSettings::prepare() {
    const std::string path = file();
    if (fileExists(path)) {
        closeToOthers(path);
        return;
    }
    // A private temporary file renamed into place: the file is whole, and its owner's only, from the start.
    writeFile(path, newFile().dump(2) + "\n");
}

void DeploymentSettings::forget() {
    const std::lock_guard lock(cache().mutex);
    cache().values.reset();
}

}  // namespace gorvanth
