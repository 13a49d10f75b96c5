// HTTP GET, polled once per frame from the frame loop (no threads). HTTP error statuses are
// failures; the callback runs exactly once, from inside a frame, never inside Get.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace svc {

struct HttpResult {
    bool ok = false;
    long status = 0;    // the HTTP status, 0 when no response came
    std::string body;   // the response text (also kept for error statuses)
    std::string error;  // a description when !ok
};

struct HttpSettings {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    long maxRedirects = 5;
    size_t maxBodyBytes = 16 * 1024 * 1024;
};

class Http {
  public:
    using Callback = std::function<void(const HttpResult&)>;
    virtual ~Http() = default;
    // Returns an id that Cancel takes.
    virtual int Get(const std::string& url, Callback done) = 0;
    virtual void Cancel(int id) = 0;
    virtual int pending() const = 0;
};

}  // namespace svc
