/*
 * Answers HTTP requests from a queue filled by the test instead of the network. Get only files the
 * request and the Respond methods only queue an answer; Poll pairs them and runs the callbacks.
 * Ids grow and the map is sorted by them, so older requests are served first.
 */
#include "platform/services/FakeHttp.h"

namespace svc {

int FakeHttp::Get(const std::string& url, Callback done) {
    const int id = nextId_++;
    requests.push_back(url);
    open_[id] = {url, std::move(done)};
    return id;
}

void FakeHttp::Cancel(int id) {
    open_.erase(id);
}

void FakeHttp::Respond(std::string url, HttpResult result) {
    responses_.emplace_back(std::move(url), std::move(result));
}

void FakeHttp::RespondOk(std::string url, std::string body) {
    RespondStatus(std::move(url), 200, std::move(body));
}

void FakeHttp::RespondStatus(std::string url, long status, std::string body) {
    HttpResult r;
    r.status = status;
    r.ok = status >= 200 && status < 300;
    r.body = std::move(body);
    if (!r.ok) r.error = "HTTP " + std::to_string(status);
    Respond(std::move(url), std::move(r));
}

void FakeHttp::RespondError(std::string url, std::string error) {
    HttpResult r;
    r.error = std::move(error);
    Respond(std::move(url), std::move(r));
}

void FakeHttp::Poll() {
    // The ids are copied because callbacks may add or cancel requests. One added during this poll
    // waits for the next.
    std::vector<int> ids;
    for (auto& [id, o] : open_) ids.push_back(id);
    for (int id : ids) {
        auto it = open_.find(id);
        if (it == open_.end()) continue;  // cancelled by an earlier callback
        auto match = responses_.begin();
        while (match != responses_.end() && !match->first.empty() && match->first != it->second.url) ++match;
        if (match == responses_.end()) continue;
        // Request and response are both taken out before the callback runs, so it may call Get,
        // Cancel or Respond without upsetting this loop.
        HttpResult result = std::move(match->second);
        responses_.erase(match);
        Callback done = std::move(it->second.done);
        open_.erase(it);
        if (done) done(result);
    }
}

}  // namespace svc
