#pragma once
// What every libcurl request of this build shares: a handle for http(s) only, with no signals
// (they do not mix with threads) and a time-out. libcurl is loaded when the first request starts,
// on its worker thread, not with the program: it brings 32 shared libraries of its own, which
// would hold up the first frame.
#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform {

// The calls of libcurl this build makes, once it is loaded.
struct CurlLibrary {
    CURLcode (*globalInit)(long flags);
    CURL* (*easyInit)();
    void (*easyCleanup)(CURL* curl);
    CURLcode (*easySetopt)(CURL* curl, CURLoption option, ...);
    CURLcode (*easyPerform)(CURL* curl);
    CURLcode (*easyGetinfo)(CURL* curl, CURLINFO info, ...);
    const char* (*easyStrerror)(CURLcode code);
};
// Loads libcurl and sets it up the first time; null, with one warning, when it is missing.
const CurlLibrary* Curl();

struct CurlCleanup {
    void operator()(CURL* curl) const { Curl()->easyCleanup(curl); }
};
using CurlRequest = std::unique_ptr<CURL, CurlCleanup>;

// A handle for `url` that gives up after `timeoutSeconds`; redirects only to the schemes in
// `redirectProtocols` ("https", "http,https"). Null when libcurl cannot start.
CurlRequest NewCurlRequest(const std::string& url, double timeoutSeconds,
                           const char* redirectProtocols);

// On a handle of NewCurlRequest.
template <typename T>
CURLcode CurlSet(CURL* curl, CURLoption option, T value) {
    return Curl()->easySetopt(curl, option, value);
}
inline CURLcode CurlPerform(CURL* curl) {
    return Curl()->easyPerform(curl);
}
inline long CurlStatus(CURL* curl) {
    long status = 0;
    Curl()->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status;
}
inline const char* CurlError(CURLcode code) {
    return Curl()->easyStrerror(code);
}

}  // namespace platform
