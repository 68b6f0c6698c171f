// gorvanth-services: the stand-in for the game's outside services, on 127.0.0.1. It prints the port it listens on,
// and writes it to a file when asked, then serves until it is told to stop.
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/io/files.h"
#include "platform/deployment_settings.h"
#include "services/library/im_server.h"
#include "services/library/services_program.h"

namespace {

// Written by the signal handler and polled by main. The handler does nothing else, since little
// more is allowed inside one.
volatile std::sig_atomic_t stopping = 0;

}  // namespace

int main(int argc, char** argv) {
    using namespace gorvanth;
    std::string dataFolder = "services-data";
    std::string settings;
    std::string portFile;
    std::string gameProgram;
    std::string noticeFile;
    int port = 0;
    CLI::App app("The stand-in services of Gorvanth, on 127.0.0.1.", "gorvanth-services");
    app.add_option("--port", port, "Where to listen; 0 for any free port (0)")->check(CLI::Range(0, 65535));
    app.add_option(
        "--data-dir", dataFolder,
        "Where the state, the request log and the settings file are kept (services-data, beside where it runs)");
    app.add_option("--settings", settings, "The deployment settings file (Deployment.json in the data folder)");
    app.add_option("--port-file", portFile, "Also write the port there");
    bool withIm = false;
    app.add_flag("--with-im", withIm, "Also run a messaging server for friends and chat, on loopback");
    app.add_option("--game", gameProgram, "The game program that serves rooms (gorvanth beside this program)");
    app.add_option("--notice-file", noticeFile, "Answer every notice request with this file's text");
    // Returns from main by itself on --help or a bad option, before any folder or server is
    // touched.
    CLI11_PARSE(app, argc, argv);

    try {
        setDataFolder(dataFolder);
        DeploymentSettings::useFile(settings.empty() ? dataFolder + "/Deployment.json" : settings);
        // Declared before the program, so it is destroyed after it, also when a throw unwinds
        // both.
        std::unique_ptr<ImServer> imServer;
        if (withIm) {
            // The program's start prepares the settings as well, but the messaging server is
            // handed the settings file before that.
            DeploymentSettings::prepare();
            imServer = std::make_unique<ImServer>(dataFolder + "/im");
            imServer->publish(DeploymentSettings::file());
            fmt::print("im-port={}\n", imServer->port());
        }
        ServicesProgram program({.dataFolder = dataFolder,
                                 .port = port,
                                 .logToConsole = true,
                                 .gameProgram = gameProgram,
                                 .noticeFile = noticeFile});
        const int bound = program.start();
        // Written only after the start has bound the port, so whoever waits for the file reads the
        // real number, even with --port 0.
        if (!portFile.empty()) {
            writeFile(portFile, std::to_string(bound) + "\n");
        }
        fmt::print("port={}\n", bound);
        // Output to a pipe is buffered, and the loop below may run for hours: without the flush a
        // parent process could wait for the port line in vain.
        std::fflush(stdout);
        for (const int signal : {SIGINT, SIGTERM}) {
            std::signal(signal, [](int) { stopping = 1; });
        }
        // A signal is noticed within about 50 ms.
        while (stopping == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Ends the serving thread and what the modules started, waiting about two seconds at most
        // for open requests. The destructor's own stop then finds nothing running.
        program.stop();
    } catch (const std::exception& error) {
        fmt::print(stderr, "gorvanth-services: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
