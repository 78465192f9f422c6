/*
 * Finds libcurl's functions at run time and builds request handles with the shared limits already
 * set. Curl loads the library on its first call and remembers the outcome; NewCurlRequest goes
 * through it before it makes a handle. The helpers in Curl.h use Curl() unchecked, so a request
 * must be tested for null before its handle is passed to them.
 */
#include "Curl.h"

#include <dlfcn.h>

#include <algorithm>

#include "engine/util/Log.h"

namespace platform {

namespace {

// The symbol is cast to whatever type `function` has, so a name must be paired with the field of
// its own signature; nothing checks this.
template <typename F>
bool Bind(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

const CurlLibrary* Load() {
    static CurlLibrary curl;
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        engine::Log::Warning("[Http] libcurl cannot be loaded ({0}): no requests", dlerror());
        return nullptr;
    }
    bool bound = Bind(library, "curl_global_init", curl.globalInit) &&
                 Bind(library, "curl_easy_init", curl.easyInit) &&
                 Bind(library, "curl_easy_cleanup", curl.easyCleanup) &&
                 Bind(library, "curl_easy_setopt", curl.easySetopt) &&
                 Bind(library, "curl_easy_perform", curl.easyPerform) &&
                 Bind(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                 Bind(library, "curl_easy_strerror", curl.easyStrerror);
    if (!bound) {
        engine::Log::Warning("[Http] libcurl lacks a call this build needs: no requests");
        return nullptr;
    }
    // Safe off the main thread since libcurl 7.84; once, under the static's guard.
    if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        engine::Log::Warning("[Http] libcurl could not start: no requests");
        return nullptr;
    }
    return &curl;
}

}  // namespace

const CurlLibrary* Curl() {
    // A failed load is remembered as null too, so there is one attempt in a run; threads that
    // arrive during it wait for its result.
    static const CurlLibrary* library = Load();
    return library;
}

CurlRequest NewCurlRequest(const std::string& url, double timeoutSeconds,
                           const char* redirectProtocols) {
    if (!Curl()) return nullptr;
    CurlRequest request(Curl()->easyInit());
    if (!request) return request;
    CURL* curl = request.get();
    // libcurl does not take 0 for an immediate time-out, so 0.0004 s, cut to 0 by the cast,
    // becomes 1 ms.
    long timeoutMs = std::max(1L, long(timeoutSeconds * 1000));
    CurlSet(curl, CURLOPT_URL, url.c_str());
    CurlSet(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    CurlSet(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols);
    CurlSet(curl, CURLOPT_FOLLOWLOCATION, 1L);
    CurlSet(curl, CURLOPT_MAXREDIRS, 5L);
    CurlSet(curl, CURLOPT_NOSIGNAL, 1L);
    CurlSet(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    CurlSet(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    return request;
}

}  // namespace platform
