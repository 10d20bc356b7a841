#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server on a free port of this machine. A path that it was not given gets status 404.
class LocalHttpServer {
public:
    struct Page {
        int status = 200;
        std::string body{};
        std::string header{}; ///< One more header line, such as "Location: /elsewhere".
    };

    /// `pages` are keyed by path, without the query.
    explicit LocalHttpServer(std::map<std::string, Page> pages = {});
    ~LocalHttpServer();

    std::string Url(const std::string& path) const;
    /// The path and query of each request so far.
    std::vector<std::string> Requests() const;

    /// `done`, slowed so that `RunUntil` gives the network real time: `RunUntil(LocalHttpServer::Patient(...))`.
    static std::function<bool()> Patient(std::function<bool()> done);

private:
    void Serve();
    void Answer(int connection);

    std::map<std::string, Page> pages;
    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};
