/*
 * Serves canned HTTP responses on the loopback address from a thread of its own, one client at a
 * time. The constructor opens the port and starts the thread, which accepts clients until the
 * destructor sets stop_ or the lifetime is over. Each request is read up to its blank line and
 * answered by its path, after a delay or byte by byte if the route asks for it. Routes may change
 * meanwhile, so mutex_ guards them.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {
using Clock = std::chrono::steady_clock;

// False on a time-out and on an error alike. A closed connection counts as readable, and the recv
// that follows then reports it.
bool Readable(int fd, int milliseconds) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, milliseconds) > 0;
}
}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, Response> routes, double lifetimeSeconds)
    : routes_(std::move(routes)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, (sockaddr*)&address, sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 || ::getsockname(listener_, (sockaddr*)&address, &size) != 0)
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    // The kernel picked the port during bind, and getsockname wrote it over the 0, in network byte
    // order.
    port_ = ntohs(address.sin_port);
    // Started last, when the listener is ready for the thread to use.
    thread_ = std::thread([this, lifetimeSeconds] { Serve(lifetimeSeconds); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    // Joined before the listener is closed, because the thread still polls it.
    thread_.join();
    ::close(listener_);
}

void LocalHttpServer::Route(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve(double lifetimeSeconds) {
    auto end = Clock::now() + std::chrono::duration<double>(lifetimeSeconds);
    while (!stop_ && Clock::now() < end) {
        // Waits at most 20 ms, so that stop_ and the lifetime are looked at often even when no
        // client comes.
        if (!Readable(listener_, 20)) continue;
        int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
    }
}

void LocalHttpServer::Answer(int client) {
    std::string request;
    char buffer[1024];
    // A second of silence ends the loop too, and what has arrived by then is answered.
    while (request.find("\r\n\r\n") == std::string::npos && Readable(client, 1000)) {
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, size_t(n));
    }
    ++requests_;
    // "GET /path HTTP/1.1"
    size_t start = request.find(' ') + 1;
    // For "GET /loop HTTP/1.1" start is 4 and the next space is at 9, so 5 characters are taken:
    // "/loop".
    std::string path = request.substr(start, request.find(' ', start) - start);
    Response response{404, "not found"};
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock, so the delay and the sending below do not keep Route waiting.
        if (auto route = routes_.find(path); route != routes_.end()) response = route->second;
    }
    auto answerAt = Clock::now() + std::chrono::duration<double>(response.delaySeconds);
    // Sleeps in slices of 10 ms, so that destroying the server cuts even a delay of 30 s short.
    while (!stop_ && Clock::now() < answerAt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A route may state a length that differs from its body, or none; then only the closing of the
    // connection marks the end.
    std::string length =
        response.sendLength
            ? "Content-Length: " +
                  std::to_string(response.contentLength.value_or(response.body.size())) + "\r\n"
            : "";
    std::string head = "HTTP/1.1 " + std::to_string(response.status) +
                       " Canned\r\nContent-Type: application/json\r\n" + length + response.headers +
                       "Connection: close\r\n\r\n";
    // The client may have given up already; that must not raise SIGPIPE.
    auto send = [client](const char* data, size_t size) {
        return ::send(client, data, size, MSG_NOSIGNAL) == ssize_t(size);
    };
    if (!send(head.data(), head.size())) return;
    if (response.bytesPerSecond <= 0) {
        send(response.body.data(), response.body.size());
        return;
    }
    auto pause = std::chrono::duration<double>(1 / response.bytesPerSecond);
    // Checks stop_ before each byte, so the destructor waits for about one pause at most.
    for (size_t i = 0; i < response.body.size() && !stop_; ++i) {
        if (!send(&response.body[i], 1)) return;
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace testing_support
