// One HTTP GET run as a routine on the toolkit's host, so it goes on whatever happens to the
// screen that asked. Exactly one of the two handlers is called, once, on a later frame.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Routine.h"

namespace Pellum {

class PlRequest {
  public:
    using TextHandler = std::function<void(const std::string&)>;

    // responseHandler gets the body of a 2xx answer; errorHandler the platform's description of
    // any other outcome (no answer, time-out, an HTTP error status). Either may be empty.
    static void Raw(std::string url, TextHandler responseHandler, TextHandler errorHandler);
    static eng::Routine RequestRoutine(std::string url, TextHandler responseHandler,
                                       TextHandler errorHandler);
};

}  // namespace Pellum
