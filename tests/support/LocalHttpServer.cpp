/*
 * Answers HTTP requests from a fixed set of pages, on one background thread that takes one
 * connection at a time. The constructor opens the listener and then starts the thread; the
 * destructor shuts the listener, which ends the thread's loop. The request list is shared with the
 * test's thread and guarded by `mutex`, while the pages and the port stay unchanged once the
 * thread runs.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <system_error>

LocalHttpServer::LocalHttpServer(std::map<std::string, Page> pages)
    : pages(std::move(pages)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at 0, so the system picks a free one, and `getsockname` reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, general, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, general, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "the local web server cannot listen");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // Wakes the thread from `accept`. The descriptor is closed only after the join, so that its
    // number cannot be reused while the thread still has it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<std::string> LocalHttpServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

std::function<bool()> LocalHttpServer::Patient(std::function<bool()> done) {
    return [done = std::move(done)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    };
}

void LocalHttpServer::Serve() {
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        Answer(connection);
        close(connection);
    }
}

void LocalHttpServer::Answer(int connection) {
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    // A silent client would otherwise hold up the only thread, and with it the join in the
    // destructor.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string head;
    // Reads byte by byte up to the blank line that ends the head. A client that stops earlier gets
    // no answer and is not recorded.
    for (char next = 0; !head.ends_with("\r\n\r\n"); head += next) {
        if (recv(connection, &next, 1, 0) != 1) {
            return;
        }
    }
    std::string method;
    std::string target;
    std::istringstream(head) >> method >> target;
    {
        const std::scoped_lock lock(mutex);
        requests.push_back(target);
    }

    // "/a?b=1" is looked up as "/a", though the list keeps it whole.
    const auto found = pages.find(target.substr(0, target.find('?')));
    const Page page = found == pages.end() ? Page{.status = 404} : found->second;
    // The extra header brings its own line end, since an empty line in its place would end the
    // head early.
    const std::string reply =
        fmt::format("HTTP/1.1 {} \r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", page.status,
                    page.body.size(), page.header.empty() ? "" : page.header + "\r\n", page.body);
    // The flag turns a lost client into a failed call instead of a signal that would end the
    // process.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}
