// HTTP GET through libcurl's multi interface, advanced once per frame at frame begin. HTTPS
// is verified, redirects never go from https to http, any final status outside 2xx is a
// failure, and callbacks run only from the poll.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Http.h"

namespace svc {

class CurlHttp : public Http, public eng::System {
  public:
    explicit CurlHttp(HttpSettings settings = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    // Requests still open when this is destroyed end without their callback.
    int Get(const std::string& url, Callback done) override;
    void Cancel(int id) override;
    int pending() const override { return static_cast<int>(requests_.size()); }

    void OnFrameBegin(eng::Engine&) override { Poll(); }
    // Advances the transfers and runs the callbacks of those that ended.
    void Poll();

    const HttpSettings& settings() const { return settings_; }

  private:
    struct Request;
    void Finish(Request& r, int code);

    HttpSettings settings_;
    void* multi_ = nullptr;
    int nextId_ = 1;
    std::map<int, std::unique_ptr<Request>> requests_;
};

// The protocols a redirect may go to from this address: "https" from https, else "http,https".
const char* RedirectProtocols(const std::string& url);

}  // namespace svc
