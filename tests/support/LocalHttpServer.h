#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: canned responses by path, one connection at a time.
// It stops when destroyed, and by itself after its lifetime, so a test that goes wrong cannot
// leave it running.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        double delaySeconds = 0;              // before answering
        std::string headers;                  // more header lines, each ending "\r\n"
        std::optional<size_t> contentLength;  // claimed instead of the body's size
        bool sendLength = true;               // false: the body ends where the connection does
        double bytesPerSecond = 0;            // the body trickled out at this rate; 0: at once
    };

    explicit LocalHttpServer(std::map<std::string, Response> routes, double lifetimeSeconds = 30);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    // Adds or replaces a route while the server runs (a document that names the server's own
    // address, for instance).
    void Route(const std::string& path, Response response);
    int requests() const { return requests_; }

private:
    void Serve(double lifetimeSeconds);
    void Answer(int client);

    std::mutex mutex_;  // guards routes_
    std::map<std::string, Response> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace testing_support
