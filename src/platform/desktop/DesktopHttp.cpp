/*
 * Makes HEAD requests on worker threads and posts each answer to the main thread. The cancel flag
 * is read during the transfer and again before posting, so a cancelled request ends early and
 * posts nothing.
 */
#include "DesktopHttp.h"

#include "Curl.h"
#include "engine/core/MainThread.h"

namespace platform {

namespace {

// A non-zero result makes libcurl abort the transfer, and CurlPerform then returns an error.
int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// Blocking; runs on a worker thread.
HttpHeadResult HeadNow(const std::string& url, int timeoutSeconds,
                       const std::atomic<bool>& cancel) {
    CurlRequest request = NewCurlRequest(url, timeoutSeconds, "http,https");
    if (!request) return {};
    CURL* curl = request.get();
    CurlSet(curl, CURLOPT_NOBODY, 1L);
    // libcurl leaves progress calls off by default; without this line Progress would not run and a
    // cancel would wait for the time-out.
    CurlSet(curl, CURLOPT_NOPROGRESS, 0L);
    CurlSet(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    CurlSet(curl, CURLOPT_XFERINFODATA, &cancel);
    if (CurlPerform(curl) != CURLE_OK) return {};
    // Any HTTP status counts as an answer: a 404 gives {true, 404}, not a failure.
    long status = CurlStatus(curl);
    return {true, status};
}

}  // namespace

void DesktopHttp::Head(const std::string& url, int timeoutSeconds,
                       std::function<void(HttpHeadResult)> done) {
    workers_.Start(
        [url, timeoutSeconds, done = std::move(done)](const std::atomic<bool>& cancel) mutable {
            HttpHeadResult result = HeadNow(url, timeoutSeconds, cancel);
            if (!cancel.load())
                engine::MainThread::Post([result, done = std::move(done)] { done(result); });
        });
}

}  // namespace platform
