// The desktop window's share sheet and vibration: shared text goes to the clipboard (and to
// "share.txt", as the plain desktop share does), with a screenshot in the data folder when one
// is asked for; a vibration is a short shake of the window contents.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/services/DesktopDevice.h"

namespace render {

// A decaying shake; the window draws its offset.
class Shake {
  public:
    static constexpr double kSeconds = 0.3;
    void Start(double now) { start_ = now; }
    bool active(double now) const { return start_ >= 0 && now - start_ < kSeconds; }
    // The offset in pixels at this moment for a scene drawn at pixelsPerUnit.
    eng::Vec2 Offset(double now, float pixelsPerUnit) const;

  private:
    double start_ = -1;
};

class WindowShare : public svc::DesktopShare {
  public:
    // Writes a screenshot to the file; false with a reason when it could not.
    using Screenshot = std::function<bool(const std::string& file, std::string& error)>;
    WindowShare(svc::DataFolder& folder, Screenshot screenshot, std::function<std::string()> stamp);

    void ShareText(std::string_view text, std::string_view subject, bool withScreenshot) override;
    const std::string& lastScreenshot() const { return lastScreenshot_; }

  private:
    Screenshot screenshot_;
    std::function<std::string()> stamp_;
    std::string lastScreenshot_;
};

class WindowVibration : public svc::CountingVibration {
  public:
    WindowVibration(Shake& shake, std::function<double()> now) : shake_(shake), now_(std::move(now)) {}
    void Vibrate() override;

  private:
    Shake& shake_;
    std::function<double()> now_;
};

}  // namespace render
