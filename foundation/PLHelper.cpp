/*
 * Starts routines on one shared host, delays actions, and converts positions, rectangles and
 * numbers. RoutineHelper finds or makes the host, and PerformRoutine and both SafeWait overloads
 * run on it; CoroutineUtils starts its delay on the target component instead, so the two differ in
 * what cancels a waiting action. The time and percentage texts all end in DefaultText, and
 * PLLevelLoadListener keeps one list for the whole program.
 */
#include "foundation/PLHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/ui/Root.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace Pellum {

namespace {
// Tests false once the host component is destroyed, which makes the next RoutineHelper call build
// a new one.
eng::Ref<PLRoutineHelper> _routineHelper;
}

PLRoutineHelper* PLHelper::RoutineHelper() {
    if (!_routineHelper) {
        eng::Engine& engine = eng::Engine::Current();
        eng::Object* host = engine.CreateObject("PLRoutineHelper");
        // Without this, a scene load would take the host and every routine waiting on it.
        host->SetDontDestroyOnLoad(true);
        _routineHelper = host->AddComponent<PLRoutineHelper>();
    }
    return _routineHelper.get();
}

eng::RoutineHandle PLHelper::PerformRoutine(eng::Routine routine) {
    return RoutineHelper()->StartRoutine(std::move(routine));
}

eng::Routine PLHelper::WaitAndPerform(float waitSeconds, const eng::Lifetime* context, Action act) {
    const bool given = context != nullptr;
    // Taken at the first step, before the wait, so the context must be alive then. The weak
    // pointer does not prolong its life. With a null context the routine still waits, then does
    // nothing.
    std::weak_ptr<char> life = given ? context->token() : std::weak_ptr<char>();
    co_await eng::wait::Seconds{waitSeconds};
    // The action works on its context, so a context destroyed meanwhile must not get it.
    if (given && !life.expired() && act) act();
}

// Has no context to check, so act runs after the wait even if the objects it uses are gone; the
// caller must make sure they last.
eng::Routine PLHelper::WaitAndPerform(float waitSeconds, Action act) {
    co_await eng::wait::Seconds{waitSeconds};
    if (act) act();
}

void PLHelper::SafeWait(float waitSeconds, const eng::Component* context, Action act) {
    PerformRoutine(WaitAndPerform(waitSeconds, context, std::move(act)));
}

void PLHelper::SafeWait(float waitSeconds, const eng::Object* context, Action act) {
    PerformRoutine(WaitAndPerform(waitSeconds, context, std::move(act)));
}

void PLHelper::Set(eng::Object& transform, std::optional<float> x, std::optional<float> y,
                   std::optional<float> z) {
    eng::Vec3 p = transform.position();
    transform.SetPosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
}

void PLHelper::SetLocal(eng::Object& transform, std::optional<float> x, std::optional<float> y,
                        std::optional<float> z) {
    eng::Vec3 p = transform.localPosition();
    transform.SetLocalPosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
}

void PLHelper::SetLayerRecursively(eng::Object& object, int layer) {
    object.SetLayer(layer);
    for (auto& child : object.children()) child->SetLayer(layer);
}

// Adds up local positions to the root and ignores the parents' scale and rotation: a child at x 10
// under a parent at x 100 gives 110, even if the parent is scaled by 2.
eng::Vec3 PLHelper::CumulativeLocalPosition(const eng::Object& transform) {
    eng::Vec3 sum;
    for (const eng::Object* o = &transform; o; o = o->parent()) sum = sum + o->localPosition();
    return sum;
}

eng::Rect PLHelper::NormalizedRect(const ui::Widget& widget) {
    ui::Camera* camera = ui::UI::Of(widget.engine()).camera();
    if (!camera) return {};
    const float h = ui::Root::kHeight;
    const float w = h * camera->aspect();
    const eng::Rect local = widget.localRect();
    // The widget's corner in UI units, measured from the screen centre; adding 0.5 below moves the
    // origin to the edge. With w at 1600, an x of -400 becomes -0.25 + 0.5 = 0.25.
    const eng::Vec3 p = CumulativeLocalPosition(widget.object()) + eng::Vec3(local.x, local.y, 0);
    return {p.x / w + 0.5f, p.y / h + 0.5f, widget.width() / w, widget.height() / h};
}

eng::Rect PLHelper::NormalizePixelsToScreen(eng::Rect rect) {
    const eng::Vec2 screen = ui::UI::Of(eng::Engine::Current()).screenSize();
    return {rect.x / screen.x, rect.y / screen.y, rect.width / screen.x, rect.height / screen.y};
}

// to_chars picks whichever notation is shorter, so large round values can come out with an
// exponent: 100000 gives "1e+05".
std::string PLHelper::DefaultText(double value) {
    if (value == 0) value = 0;  // no "-0"
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Zeros are not padded: 2 gives "2". A tie such as 0.125 becomes 12.5, then 12, and reads "0.12",
// while 0.375 reads "0.38".
std::string PLHelper::ToTimeString(float t) {
    // nearbyint rounds a tie to even in the default rounding mode.
    return DefaultText(std::nearbyint(static_cast<double>(t) * 100.0) / 100.0);
}

std::string PLHelper::MSToTimeString(int ms) {
    return ToTimeString(static_cast<float>(ms) / 1000.0f);
}

// A small negative value such as -0.001 rounds to minus zero, which DefaultText turns into "0",
// giving "0%".
std::string PLHelper::DecimalToPercentageString(float t) {
    return DefaultText(std::nearbyint(static_cast<double>(t) * 100.0)) + "%";
}

// Built on the first call, so it is ready whenever the first listener awakes. It holds plain
// pointers and owns nothing, so OnDestroy must remove each one before it dangles.
std::vector<PLLevelLoadListener*>& PLLevelLoadListener::listeners() {
    static std::vector<PLLevelLoadListener*> list;
    return list;
}

void PLLevelLoadListener::Awake() {
    listeners().push_back(this);
}

void PLLevelLoadListener::OnDestroy() {
    auto& list = listeners();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

namespace {
// The lower bound is tested first, and a NaN fails both tests and comes back unchanged.
float ClampOne(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

eng::Vec3 PLVector3::Clamp(eng::Vec3 inVec, eng::Vec3 minVec, eng::Vec3 maxVec) {
    return {ClampOne(inVec.x, minVec.x, maxVec.x), ClampOne(inVec.y, minVec.y, maxVec.y),
            ClampOne(inVec.z, minVec.z, maxVec.z)};
}

void PLGraphicsHelper::Bounce(ui::Widget&) {}

}  // namespace Pellum

namespace Mindolo::MiniGamesCollection::Shared {

eng::Routine CoroutineUtils::DoAfterDelayCoroutine(float delay, Pellum::Action action) {
    co_await eng::wait::Seconds{delay};
    if (action) action();
}

void CoroutineUtils::Start(eng::Component* target, float delay, Pellum::Action action) {
    if (!target) {
        eng::Log::Warning("DoAfterDelay was given no target; the action is dropped");
        return;
    }
    // An inactive target is refused at once, so an action is not queued to run when the object is
    // activated later.
    if (!target->object().activeInHierarchy()) {
        eng::Log::Warning("DoAfterDelay on inactive object " + target->object().Path() +
                          "; the action is dropped");
        return;
    }
    // DoAfterDelayCoroutine does not check the target itself; it relies on running as the target's
    // own routine to be cancelled with it.
    target->StartRoutine(DoAfterDelayCoroutine(delay, std::move(action)));
}

}  // namespace Mindolo::MiniGamesCollection::Shared
