#pragma once
// The rules and the one GET that every download of the desktop services shares: which addresses
// may be fetched, how an address shows in the log, and a blocking GET with a time-out and a size
// cap for a worker thread.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct HttpLimits {
    double timeoutSeconds = 10;  // the whole transfer, connection included
    size_t maxBytes = 4 << 20;   // a longer body is refused, as it arrives or on its length
    bool allowHttp = false;      // plain http from anywhere, and redirects to it
};

struct HttpResult {
    bool ok = false;
    std::string body;
    long status = 0;  // the HTTP status; 0 when none came
    bool tooLarge = false;
    std::string error;  // why it failed; empty when it did not
};

// Blocking; for a worker thread. Only http and https; redirects go to https alone unless plain
// http is allowed. `cancel` stops the transfer from another thread.
HttpResult HttpGet(const std::string& url, const HttpLimits& limits,
                   const std::atomic<bool>& cancel);

// Whether the address points at this machine (localhost, 127.0.0.0/8, ::1).
bool IsLoopback(std::string_view url);

// Whether an address may be fetched: https, or plain http from this machine or when allowed.
bool IsFetchable(std::string_view url, bool allowHttp);

// An address as the log shows it: cut, and without a password.
std::string Shown(std::string_view url);

}  // namespace platform
