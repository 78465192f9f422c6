/*
 * Sets libcurl up once and builds handles with shared limits; InitCurl() belongs before the first
 * NewCurlRequest().
 */
#include "Curl.h"

#include <algorithm>
#include <mutex>

namespace platform {

void InitCurl() {
    static std::once_flag ready;
    std::call_once(ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlRequest NewCurlRequest(const std::string& url, double timeoutSeconds,
                           const char* redirectProtocols) {
    CurlRequest request(curl_easy_init());
    if (!request) return request;
    CURL* curl = request.get();
    // libcurl takes 0 as no time-out, so anything under a millisecond becomes 1; 2.5 seconds gives
    // 2500.
    long timeoutMs = std::max(1L, long(timeoutSeconds * 1000));
    // libcurl copies the string, so `url` need not outlive this call.
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, redirects included.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    return request;
}

}  // namespace platform
