#pragma once
// What every libcurl request of this build shares: the library set up once, and a handle for
// http(s) only, with no signals (they do not mix with threads) and a time-out.
#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform {

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlRequest = std::unique_ptr<CURL, CurlCleanup>;

// Main thread: libcurl's global set-up is not thread-safe in older versions.
void InitCurl();
// A handle for `url` that gives up after `timeoutSeconds`; redirects only to the schemes in
// `redirectProtocols` ("https", "http,https"). Null when libcurl cannot start.
CurlRequest NewCurlRequest(const std::string& url, double timeoutSeconds,
                           const char* redirectProtocols);

}  // namespace platform
