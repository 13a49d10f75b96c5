/*
 * Runs one HTTP GET as a coroutine. Raw hands the routine to PLHelper; the routine starts the
 * transfer, looks at a shared flag once a frame and then calls the handler that fits the outcome.
 * The result travels from the transfer's callback to the routine through a Download that both
 * co-own, so the callback has valid memory to write to even if the routine is already gone.
 */
#include "foundation/PlRequest.h"

#include <memory>

#include "foundation/PLHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Http.h"

namespace Pellum {

namespace {

struct Download {
    bool done = false;
    svc::HttpResult result;
};

// Releases the transfer however the routine ends, also when it is discarded while waiting.
struct Release {
    svc::Http* http;
    int id;
    std::shared_ptr<Download> download;
    Release(svc::Http* h, int i, std::shared_ptr<Download> d) : http(h), id(i), download(std::move(d)) {}
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;
    ~Release() {
        // Once done is set there is nothing left to cancel, and without a service http is null.
        if (http && download && !download->done) http->Cancel(id);
    }
};

}  // namespace

eng::Routine PlRequest::RequestRoutine(std::string url, TextHandler responseHandler,
                                       TextHandler errorHandler) {
    auto download = std::make_shared<Download>();
    svc::Http* http = eng::Engine::Current().Service<svc::Http>();
    int id = 0;
    if (http) {
        id = http->Get(url, [download](const svc::HttpResult& r) {
            download->result = r;
            download->done = true;
        });
    } else {
        eng::Log::Error("No HTTP service was provided; the request for " + url + " fails");
        download->result.error = "no HTTP service";
        download->done = true;
    }
    Release release(http, id, download);
    // Even a failure known at once is reported on a later frame.
    do {
        co_await eng::wait::NextFrame{};
    } while (!download->done);
    const svc::HttpResult& r = download->result;
    if (r.ok && r.error.empty()) {
        if (responseHandler) responseHandler(r.body);
    } else {
        // An answer that is not ok but has no error text is named by its status, so a 404 reaches
        // errorHandler as "HTTP status 404".
        std::string error = r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error;
        if (errorHandler) errorHandler(error);
    }
}

void PlRequest::Raw(std::string url, TextHandler responseHandler, TextHandler errorHandler) {
    PLHelper::PerformRoutine(
        RequestRoutine(std::move(url), std::move(responseHandler), std::move(errorHandler)));
}

}  // namespace Pellum
