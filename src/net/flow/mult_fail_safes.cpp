// The client's guards over the steps of joining a floor. Each waits for its answer, asks once more after 5 seconds,
// and leaves for the main menu 5 seconds after that, or as soon as the player it waits for is gone. They wait in
// real time, so that a paused client still gives up.
#include "net/mult_fail_safes.h"

#include <functional>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "level/load_level.h"
#include "net/network_client.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "platform/device_id.h"
#include "platform/qelv_config.h"
#include "platform/steam_gog.h"

namespace gorvanth {

namespace {

constexpr float kRetryWait = 5.0f;  ///< seconds of real time between two checks
constexpr int kResendTry = 2;

/// What one guard says and does. An empty start line means that it logs none.
struct RetryStep {
    std::string_view startLine;
    std::string_view resendLine;
    std::string_view vanishedLine;
    std::string_view secondMissLine;
};

bool refusedBeforeVerified() {
    return !gc->networkManagerB->clientVerified && !(NetworkClient::active && NetworkClient::isConnected);
}

void logTwice(std::string_view line) {
    logError(line);
    logInfo(line);
}

Routine guardStep(Ref<MultFailSafes> self, Ref<Agent> myAgent, RetryStep step, std::function<bool()> answered,
                  std::function<void()> resend) {
    if (!step.startLine.empty()) {
        logInfo("{}{}", step.startLine, describe(self));
    }
    int tries = 1;
    while (!answered()) {
        co_await realSeconds(kRetryWait);
        if (!myAgent) {
            logTwice(step.vanishedLine);
            gc->loadLevel->QuitToMainMenu("Disconnected");
            co_return;
        }
        if (answered()) {
            break;
        }
        ++tries;
        if (tries > kResendTry && refusedBeforeVerified() && tries == kResendTry + 1) {
            // The server closed the link before it accepted this client: the link's own handling says why (a wrong
            // password, a ban) as it leaves. Should it not, the next check leaves all the same.
            logInfo("{} (left to the link)", step.secondMissLine);
        } else if (tries > kResendTry) {
            logTwice(step.secondMissLine);
            gc->loadLevel->QuitToMainMenu("Disconnected");
        } else {
            logTwice(fmt::format("{}{}", step.resendLine, tries));
            resend();
        }
    }
}

/// A flag of the watched player's hub; a player that is gone has answered nothing.
std::function<bool()> flagOf(Ref<Agent> myAgent, bool ObjectMult::* flag) {
    return [myAgent, flag] { return myAgent && (*myAgent->objectMult).*flag; };
}

/// The identity again: the store's user id where a store is in use, else (and when reading it fails) the platform
/// account's.
void resendIdentity(Ref<Agent> myAgent) {
    ObjectMultAgent& identity = *myAgent->oma;
    const auto send = [&] {
        identity.CmdTellServerMyIdentity(myAgent->playerUniqueID(), myAgent->playerUniqueNum(), gc->xID,
                                         myAgent->steamID, gc->usingGDK, deviceUniqueIdentifier());
        identity.CmdTellServerMyIMID(myAgent->IMID);
    };
    if (gc->sessionDataBig->usingSteam || gc->usingGDK) {
        const bool sent = guarded("Error reading the store's user id: ", [&] {
            myAgent->steamID = gc->steamGog->GetID();
            myAgent->gdkPlayer = gc->usingGDK;
            send();
        });
        if (sent) {
            return;
        }
    }
    myAgent->steamID = QelvConfig::IntUserID();
    send();
}

}  // namespace

Routine MultFailSafes::RetryVerifyCheck(Ref<Agent> myAgent) {
    myAgent->objectMult->NetworkagentDivceID(deviceUniqueIdentifier());
    return guardStep(
        this, myAgent,
        {"RetryVerifyCheck ", "Doing Client RetryVerifyCheck Again: ", "Disconnected during RetryVerifyCheck A",
         "Disconnected during RetryVerifyCheck"},
        [] { return gc->networkManagerB->clientVerified; }, [myAgent] { resendIdentity(myAgent); });
}

Routine MultFailSafes::RetryRetrieveUsedChunks(Ref<Agent> myAgent) {
    return guardStep(
        this, myAgent,
        {"RetryRetrieveUsedChunks ", "Doing Client RetryRetrieveUsedChunks Again: ",
         "Disconnected during RetryRetrieveUsedChunks Check A", "Disconnected during RetryRetrieveUsedChunks Check"},
        [] { return gc->loadLevel->startedLoadStuff2; }, [] { gc->playerAgent->objectMult->CmdRetrieveUsedChunks(); });
}

Routine MultFailSafes::RetryRetrieveLoadLevelStuffCheck(Ref<Agent> myAgent) {
    return guardStep(
        this, myAgent,
        {"RetrieveLoadLevelStuffCheck ", "Doing Client RetrieveLoadLevelStuff Again: ",
         "Disconnected during RetrieveLoadLevelStuff Check A", "Disconnected during RetrieveLoadLevelStuff Check"},
        flagOf(myAgent, &ObjectMult::gotLoadLevelStuff3),
        [myAgent] { myAgent->objectMult->CmdRetrieveLoadLevelStuff3(); });
}

Routine MultFailSafes::RetryLoadLevelStuff4(Ref<Agent> myAgent) {
    return guardStep(this, myAgent,
                     {"RetryLoadLevelStuff4 ",
                      "Doing Client RetryLoadLevelStuff4 Again: ", "Disconnected during RetryLoadLevelStuff4 Check A",
                      "Disconnected during RetryLoadLevelStuff4 Check"},
                     flagOf(myAgent, &ObjectMult::gotLoadLevelStuff4),
                     [myAgent] { myAgent->objectMult->CmdRetrieveLoadLevelStuff4(); });
}

Routine MultFailSafes::RetryLoadLevelStuff5(Ref<Agent> myAgent) {
    return guardStep(this, myAgent,
                     {"RetryLoadLevelStuff5 ",
                      "Doing Client RetryLoadLevelStuff5 Again: ", "Disconnected during RetryLoadLevelStuff5 Check",
                      "Disconnected during RetryLoadLevelStuff5 Check"},
                     flagOf(myAgent, &ObjectMult::gotLoadLevelStuff5),
                     [myAgent] { myAgent->objectMult->CmdRetrieveLoadLevelStuff5(); });
}

Routine MultFailSafes::RetryReadyForObjects(Ref<Agent> myAgent) {
    return guardStep(this, myAgent,
                     {"RetryReadyForObjects ",
                      "Doing Client RetryReadyForObjects Again: ", "Disconnected during RetryReadyForObjects Check A",
                      "Disconnected during RetryReadyForObjects Check"},
                     flagOf(myAgent, &ObjectMult::gotReadyForObjects),
                     [] { gc->playerAgent->objectMult->CmdReadyForObjects(); });
}

// The player's health and ghost state go as they are at the moment of the re-send.
Routine MultFailSafes::RetryPlayerReady(Ref<Agent> myAgent) {
    return guardStep(this, myAgent,
                     {"", "Doing Client RetryPlayerReady Again: ", "Disconnected during RetryPlayerReady Check A",
                      "Disconnected during RetryPlayerReady Check"},
                     flagOf(myAgent, &ObjectMult::gotPlayerReady), [] {
                         const Ref<Agent> player = gc->playerAgent;
                         player->objectMult->CmdPlayerReady(player->health, player->ghost);
                     });
}

}  // namespace gorvanth
