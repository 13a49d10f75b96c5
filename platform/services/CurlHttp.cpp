/*
 * Runs HTTP GET requests on one libcurl multi handle without blocking the caller. Get registers a
 * request and starts its transfer, Poll moves all transfers forward, and Finish turns a completed
 * one into a result. Callbacks run only from Poll, so Poll has to be called repeatedly for
 * anything to arrive. Requests that fail before starting take the same route, and Cancel drops a
 * request without calling back.
 */
#include "platform/services/CurlHttp.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace svc {

namespace {

bool HasScheme(const std::string& url, std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

std::string NoProxyList() {
    // The loopback never goes through a proxy, whatever the environment says.
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* v = std::getenv(name); v && *v) return std::string(v) + "," + list;
    return list;
}

}  // namespace

const char* RedirectProtocols(const std::string& url) {
    // A request that began on https may not be redirected to plain http, while one that began on
    // http may move to either.
    return HasScheme(url, "https://") ? "https" : "http,https";
}

// libcurl holds pointers to this object and its error buffer during a transfer, so it lives behind
// a unique_ptr and keeps its address. A non-null easy means a transfer is attached; finished means
// the result waits for Poll to deliver it.
struct CurlHttp::Request {
    int id = 0;
    CURL* easy = nullptr;
    Callback done;
    std::string body;
    size_t maxBody = 0;
    bool tooLarge = false;
    bool finished = false;
    HttpResult result;
    char errbuf[CURL_ERROR_SIZE] = {};
};

CurlHttp::CurlHttp(HttpSettings settings) : settings_(settings) {
    static std::once_flag once;
    // The global set-up is process-wide, so it runs once however many clients are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

// Each easy handle is detached and freed before the multi handle it belongs to. Callbacks of
// requests still open are not called.
CurlHttp::~CurlHttp() {
    for (auto& [id, r] : requests_)
        if (r->easy) {
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), r->easy);
            curl_easy_cleanup(r->easy);
        }
    requests_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

int CurlHttp::Get(const std::string& url, Callback done) {
    const int id = nextId_++;
    if (nextId_ <= 0) nextId_ = 1;
    auto r = std::make_unique<Request>();
    r->id = id;
    r->done = std::move(done);
    r->maxBody = settings_.maxBodyBytes;
    Request& req = *r;
    requests_[id] = std::move(r);

    // Failures found here are still reported from the next poll, never inside Get.
    auto failNow = [&](std::string error) {
        req.result.error = std::move(error);
        req.finished = true;
        return id;
    };
    const bool https = HasScheme(url, "https://");
    if (!https && !HasScheme(url, "http://"))
        return failNow("Unsupported address \"" + url + "\": only http and https are fetched");
    if (!multi_) return failNow("The HTTP client could not start");
    CURL* e = curl_easy_init();
    if (!e) return failNow("The HTTP request could not be made");
    req.easy = e;

    static const std::string noProxy = NoProxyList();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &req);
    // The plus turns the lambda into a plain function pointer, which a variadic C function needs.
    curl_easy_setopt(
        e, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto* rq = static_cast<Request*>(user);
            const size_t n = size * count;
            // The limit is checked before appending, so the body never exceeds it. With a limit of
            // 1000 and 900 bytes held, a chunk of 200 is refused; returning 0 makes libcurl abort
            // the transfer.
            if (rq->body.size() + n > rq->maxBody) {
                rq->tooLarge = true;
                return 0;
            }
            rq->body.append(data, n);
            return n;
        });
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &req);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, req.errbuf);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, https ? "https" : "http,https");
    // With no redirects allowed, a 302 is not followed and ends as the error "HTTP 302".
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, settings_.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, settings_.maxRedirects);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, settings_.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Quorvel");
    curl_easy_setopt(e, CURLOPT_NOPROXY, noProxy.c_str());
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        // Marks the request as having no transfer, so that neither Cancel nor the destructor frees
        // the handle again.
        req.easy = nullptr;
        return failNow("The HTTP request could not be started");
    }
    return id;
}

// A completed transfer counts as ok only for a 2xx status; a 404 gives the error "HTTP 404" but
// keeps its body. The size limit is tested before the general case because libcurl would only
// report a failed write.
void CurlHttp::Finish(Request& r, int code) {
    long status = 0;
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
    r.result.status = status;
    r.result.body = std::move(r.body);
    if (code == CURLE_OK) {
        r.result.ok = status >= 200 && status < 300;
        if (!r.result.ok) r.result.error = "HTTP " + std::to_string(status);
    } else if (r.tooLarge) {
        r.result.error = "The response is larger than " + std::to_string(r.maxBody) + " bytes";
    } else {
        r.result.error = r.errbuf[0] ? r.errbuf : curl_easy_strerror(static_cast<CURLcode>(code));
    }
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), r.easy);
    curl_easy_cleanup(r.easy);
    r.easy = nullptr;
    r.finished = true;
}

void CurlHttp::Poll() {
    bool transfers = false;
    for (auto& [id, r] : requests_) transfers = transfers || r->easy;
    if (transfers) {
        int running = 0;
        curl_multi_perform(static_cast<CURLM*>(multi_), &running);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            // The handle and code are copied out first, because the message is no longer valid
            // once Finish removes the handle.
            CURL* easy = m->easy_handle;
            const int code = m->data.result;
            Request* r = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &r);
            if (r) Finish(*r, code);
        }
    }
    std::vector<int> done;
    for (auto& [id, r] : requests_)
        if (r->finished) done.push_back(id);
    // A callback may start or cancel requests: look each one up again.
    for (int id : done) {
        auto it = requests_.find(id);
        if (it == requests_.end()) continue;
        // The request leaves the map before its callback runs, so a callback cancelling its own id
        // finds nothing, and the local pointer keeps the result alive. Requests started by a
        // callback are not in this list and wait for a later Poll.
        std::unique_ptr<Request> r = std::move(it->second);
        requests_.erase(it);
        if (r->done) r->done(r->result);
    }
}

// Also drops a request that has finished but not been delivered. An unknown or already delivered
// id is ignored.
void CurlHttp::Cancel(int id) {
    auto it = requests_.find(id);
    if (it == requests_.end()) return;
    if (CURL* e = it->second->easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), e);
        curl_easy_cleanup(e);
    }
    requests_.erase(it);
}

}  // namespace svc
