// A game against the real stand-in services in a process of their own, started by the test. Afterwards the game
// points at no services and no settings file again, logs in as this installation's own platform user, and leaves no
// room server that the services started running.
#pragma once

#include <optional>
#include <string>

#include "engine/io/files.h"
#include "platform/deployment_settings.h"
#include "platform/qn/qn_client_local.h"
#include "platform/services_link.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {

class ServicesTest : public GameTest {
protected:
    void TearDown() override {
        if (services) {
            services->killRoomServers();
        }
        ServicesLink::useAddress("");
        DeploymentSettings::useFile("");
        QNSDKClientLocal::platformUser.clear();
        GameTest::TearDown();
    }

    /// Starts the services with their data in the test's folder, and points the game at them.
    void useServices(List<std::string> options = {}) {
        services.emplace(dataFolder() + "/services", std::move(options));
        ServicesLink::useAddress(services->address());
    }

    std::optional<ServicesProcess> services;
};

}  // namespace gorvanth
