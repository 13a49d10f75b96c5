// The toolkit's routine host: one hidden object, "PLRoutineHelper", made on first use and kept
// across scene loads, that runs the routines which must outlive whoever asked for them; the
// delayed actions built on it; and the toolkit's small transform and text helpers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace ui {
class Widget;
}

class PLRoutineHelper : public eng::Component {};

namespace Pellum {

using Action = std::function<void()>;

class PLHelper {
  public:
    // The host, made again if it no longer exists.
    static PLRoutineHelper* RoutineHelper();
    // Starts the routine on the host; its first step runs before this returns.
    static eng::RoutineHandle PerformRoutine(eng::Routine routine);
    // Calls act after waitSeconds unless no context was given or the context was destroyed in
    // the meantime; a context that is only deactivated still gets its action.
    static void SafeWait(float waitSeconds, const eng::Component* context, Action act);
    static void SafeWait(float waitSeconds, const eng::Object* context, Action act);
    static eng::Routine WaitAndPerform(float waitSeconds, const eng::Lifetime* context, Action act);
    static eng::Routine WaitAndPerform(float waitSeconds, Action act);

    // World position; a coordinate not given keeps its value.
    static void Set(eng::Object& transform, std::optional<float> x = {}, std::optional<float> y = {},
                    std::optional<float> z = {});
    static void SetLocal(eng::Object& transform, std::optional<float> x = {}, std::optional<float> y = {},
                         std::optional<float> z = {});
    // The object and its direct children, one level down.
    static void SetLayerRecursively(eng::Object& object, int layer);
    static eng::Vec3 CumulativeLocalPosition(const eng::Object& transform);
    // The widget's rectangle as fractions of the screen; empty when no UI camera is current.
    static eng::Rect NormalizedRect(const ui::Widget& widget);
    // x and width over the screen width, y and height over its height.
    static eng::Rect NormalizePixelsToScreen(eng::Rect rect);
    // Two decimals, a tie going to the even hundredth ("1.23").
    static std::string ToTimeString(float t);
    static std::string MSToTimeString(int ms);
    // The nearest whole percent, a tie going to the even integer ("12%").
    static std::string DecimalToPercentageString(float t);

    template <class T>
    static void DestroyObjectsAndClear(std::vector<T*>& list) {
        for (T* c : list)
            if (c) c->engine().Destroy(&c->object());
        list.clear();
    }
    template <class T>
    static void DestroyObjectsAndClear(std::vector<eng::Ref<T>>& list) {
        for (auto& c : list)
            if (c) c->engine().Destroy(&c->object());
        list.clear();
    }
    template <class T>
    static T* GetComponentInParent(const eng::Component& component) {
        return component.object().GetComponentInParent<T>();
    }

    // The shortest decimal text that reads back as the same double.
    static std::string DefaultText(double value);
};

// Registry of level-load listeners; each adds itself when created and leaves when destroyed.
class PLLevelLoadListener : public eng::Component {
  public:
    static std::vector<PLLevelLoadListener*>& listeners();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

class PLVector3 {
  public:
    static eng::Vec3 Clamp(eng::Vec3 inVec, eng::Vec3 minVec, eng::Vec3 maxVec);
};

class PLGraphicsHelper {
  public:
    static void Bounce(ui::Widget& widget);
};

class PLWebHelper : public eng::Component {};

}  // namespace Pellum

namespace Mindolo::MiniGamesCollection::Shared {

class CoroutineUtils {
  public:
    // Runs action after delay as a routine of target itself, so it is dropped for good when
    // target's object is deactivated or destroyed first. Returns target.
    template <class T>
    static T* DoAfterDelay(T* target, float delay, Pellum::Action action) {
        Start(target, delay, std::move(action));
        return target;
    }
    static eng::Routine DoAfterDelayCoroutine(float delay, Pellum::Action action);

  private:
    static void Start(eng::Component* target, float delay, Pellum::Action action);
};

}  // namespace Mindolo::MiniGamesCollection::Shared
