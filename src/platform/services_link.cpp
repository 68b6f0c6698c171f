#include "platform/services_link.h"

#include <memory>

#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "platform/deployment_settings.h"
#include "services/library/services_program.h"

namespace gorvanth {
namespace {

struct Link {
    std::string given;
    std::unique_ptr<ServicesProgram> embedded;
    std::string folder;
    std::string address;
    /// The services could not start here, as on a full disk: the game plays without them, and does not try again.
    bool failed = false;
};

Link& link() {
    static Link instance;
    return instance;
}

void startEmbedded() {
    Link& kept = link();
    kept.folder = dataFolder() + "/Services";
    try {
        // Written here first, so that the services' thread and the game read one file.
        DeploymentSettings::prepare();
        kept.embedded = std::make_unique<ServicesProgram>(ServicesProgram::Options{.dataFolder = kept.folder});
        kept.address = fmt::format("http://127.0.0.1:{}", kept.embedded->start());
        logInfo("the stand-in services run in-process at " + kept.address);
    } catch (const std::exception& error) {
        // Every request then fails at once and ends in its failure row, as with services that cannot be reached.
        kept.embedded.reset();
        kept.address = "http://127.0.0.1:0";
        kept.failed = true;
        logError(std::string("The services are unavailable: they could not start here: ") + error.what());
    }
}

const PhaseHook kStop(Phase::Reset, ServicesLink::stopEmbedded);

}  // namespace

void ServicesLink::useAddress(std::string url) {
    while (url.ends_with('/')) {
        url.pop_back();
    }
    link().given = std::move(url);
}

std::string ServicesLink::address() {
    Link& kept = link();
    if (!kept.given.empty()) {
        return kept.given;
    }
    if (!kept.embedded && !kept.failed) {
        startEmbedded();
    }
    return kept.address;
}

std::string ServicesLink::url(std::string_view path) {
    return address() + std::string(path);
}

std::string ServicesLink::endpoint(std::string_view settingsKey, std::string_view path) {
    std::string base = DeploymentSettings::get(settingsKey);
    while (base.ends_with('/')) {
        base.pop_back();
    }
    return (base.empty() ? address() : base) + std::string(path);
}

std::string ServicesLink::embeddedFolder() {
    return link().embedded ? link().folder : std::string();
}

void ServicesLink::stopEmbedded() {
    Link& kept = link();
    kept.failed = false;
    if (kept.embedded) {
        kept.embedded->stop();
        kept.embedded.reset();
    }
    kept.address.clear();
}

}  // namespace gorvanth
