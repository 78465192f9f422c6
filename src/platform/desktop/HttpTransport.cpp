/*
 * Fetches one URL into memory with curl and judges addresses by their text alone. HttpGet lends a
 * Download on its own stack to two curl callbacks: one gathers the body up to the cap, the other
 * polls the cancel flag. Once the transfer ends, the outcome is picked in a fixed order: too
 * large, curl error, HTTP status, success. IsLoopback, and through it IsFetchable, cuts the host
 * out of the address by hand and looks up no names.
 */
#include "HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "Curl.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "platform/UrlScheme.h"

namespace platform {

namespace {

struct Download {
    std::string body;
    size_t maxBytes;
    const std::atomic<bool>* cancel;
    bool tooLarge = false;
};

// curl may call this many times for one body. Returning fewer bytes than it was given makes curl
// stop with a write error.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* d = static_cast<Download*>(user);
    if (d->body.size() + size * count > d->maxBytes) {
        // That write error looks like any other, so this flag is what lets HttpGet tell an
        // oversized body apart.
        d->tooLarge = true;
        return 0;  // aborts the transfer
    }
    d->body.append(data, size * count);
    return size * count;
}

// A result other than 0 makes curl abort, so the flag set by another thread ends the transfer at
// the next progress call.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Download*>(user)->cancel->load() ? 1 : 0;
}

HttpResult Failed(std::string error, long status = 0, bool tooLarge = false) {
    HttpResult r;
    r.error = std::move(error);
    r.status = status;
    r.tooLarge = tooLarge;
    return r;
}

// The authority of an absolute URL, without the user and password before an "@".
std::string_view Authority(std::string_view url) {
    auto authority = url.substr(url.find("://") + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    authority.remove_prefix(authority.rfind('@') + 1);  // none: npos + 1 == 0
    return authority;
}

// The host of an absolute URL, without port or brackets, in lower case.
std::string Host(std::string_view url) {
    auto authority = Authority(url);
    // An IPv6 host has colons of its own, so "[::1]:8080" is cut at the bracket, giving "::1", and
    // other hosts at the first colon.
    auto host = authority.starts_with('[') ? authority.substr(1, authority.find(']') - 1)
                                           : authority.substr(0, authority.find(':'));
    std::string lower;
    for (char c : host) lower += char(std::tolower((unsigned char)c));
    return lower;
}

// 127.0.0.0/8 written as four decimal parts.
bool IsLoopbackIPv4(const std::string& host) {
    int parts = 0, value = -1;
    // The added "." closes the last part through the same branch as the others. A value of -1
    // means no digit yet, so "127..0.1" is refused.
    for (char c : host + '.') {
        if (c == '.') {
            if (value < 0 || value > 255 || (parts == 0 && value != 127)) return false;
            ++parts;
            value = -1;
        } else if (std::isdigit((unsigned char)c)) {
            value = std::max(value, 0) * 10 + (c - '0');
            // Checked at each digit, so a long run of digits cannot overflow the int.
            if (value > 255) return false;
        } else {
            return false;
        }
    }
    return parts == 4;
}

}  // namespace

HttpResult HttpGet(const std::string& url, const HttpLimits& limits,
                   const std::atomic<bool>& cancel) {
    CurlRequest request =
        NewCurlRequest(url, limits.timeoutSeconds, limits.allowHttp ? "http,https" : "https");
    if (!request) return Failed("libcurl could not start");
    CURL* curl = request.get();
    Download download{{}, limits.maxBytes, &cancel};
    CurlSet(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Refused on its Content-Length before any of the body comes.
    CurlSet(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    CurlSet(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    CurlSet(curl, CURLOPT_WRITEDATA, &download);
    // curl leaves progress calls off by default; without this line Progress would not run and
    // `cancel` would do nothing.
    CurlSet(curl, CURLOPT_NOPROGRESS, 0L);
    CurlSet(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    CurlSet(curl, CURLOPT_XFERINFODATA, &download);
    CURLcode code = CurlPerform(curl);
    long status = CurlStatus(curl);

    // Comes before the general error check, because both ways of being too large also end with a
    // curl error code.
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return Failed(engine::Format("the body is larger than {0} bytes", limits.maxBytes), status,
                      true);
    if (code != CURLE_OK) return Failed(CurlError(code), status);
    if (status < 200 || status >= 300) return Failed(engine::Format("HTTP {0}", status), status);
    HttpResult r;
    r.ok = true;
    r.status = status;
    r.body = std::move(download.body);
    return r;
}

bool IsLoopback(std::string_view url) {
    std::string host = Host(url);
    return host == "localhost" || host == "::1" || IsLoopbackIPv4(host);
}

bool IsFetchable(std::string_view url, bool allowHttp) {
    std::string scheme = UrlScheme(url).value_or("");
    return scheme == "https" || (scheme == "http" && (allowHttp || IsLoopback(url)));
}

std::string Shown(std::string_view source) {
    std::string shown(source);
    if (size_t start = shown.find("://"); start != std::string::npos) {
        start += 3;
        // With no "/", "?" or "#" the end is npos, and substr then takes all that is left.
        auto authority = shown.substr(start, shown.find_first_of("/?#", start) - start);
        if (size_t at = authority.rfind('@'); at != std::string::npos) shown.erase(start, at + 1);
    }
    return engine::Log::Cut(shown);
}

}  // namespace platform
