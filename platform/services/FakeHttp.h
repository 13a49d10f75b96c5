// An HTTP service for tests: requests are recorded, and queued responses answer them on the
// next poll (frame begin). A request with no matching response stays pending.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/Http.h"

namespace svc {

class FakeHttp : public Http, public eng::System {
  public:
    int Get(const std::string& url, Callback done) override;
    void Cancel(int id) override;
    int pending() const override { return static_cast<int>(open_.size()); }

    void OnFrameBegin(eng::Engine&) override { Poll(); }
    void Poll();

    // Answers one request for url (any url when empty), oldest response first.
    void Respond(std::string url, HttpResult result);
    void RespondOk(std::string url, std::string body);
    // A final status with its body; 2xx reads as success, anything else as "HTTP <status>".
    void RespondStatus(std::string url, long status, std::string body = {});
    // No response came: status 0 and this error.
    void RespondError(std::string url, std::string error);

    // Every address asked for, in order.
    std::vector<std::string> requests;
    int queuedResponses() const { return static_cast<int>(responses_.size()); }

  private:
    struct Open {
        std::string url;
        Callback done;
    };
    int nextId_ = 1;
    std::map<int, Open> open_;
    std::deque<std::pair<std::string, HttpResult>> responses_;
};

}  // namespace svc
