// The stand-in for every outside service the game talks to, as one program: a web server on 127.0.0.1 whose
// modules each serve one service, with their state in one SQLite file. The game runs the same program in-process
// when it is given no address of its own, and tests run it as a process of its own.
#pragma once

#include <memory>
#include <string>

namespace gorvanth {

class ServicesProgram {
public:
    struct Options {
        /// Holds the database, the request log and what the modules write.
        std::string dataFolder;
        /// 0 for any free one.
        int port = 0;
        /// The request log also goes to standard output.
        bool logToConsole = false;
        /// The game program that serves a room; empty for "gorvanth" beside this program.
        std::string gameProgram;
        /// Its text answers every notice request, for tests.
        std::string noticeFile;
    };

    explicit ServicesProgram(Options options);
    ~ServicesProgram();
    ServicesProgram(const ServicesProgram&) = delete;
    ServicesProgram& operator=(const ServicesProgram&) = delete;

    /// Binds and serves on a thread of its own; gives the port. Throws an Error when it cannot bind.
    int start();
    void stop();
    int port() const;

private:
    struct Running;
    int serve();
    Options options_;
    std::unique_ptr<Running> running_;
};

}  // namespace gorvanth
