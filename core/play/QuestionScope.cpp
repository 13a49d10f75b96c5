#include "core/play/QuestionScope.h"

#include "platform/engine/Engine.h"

QuestionScope::QuestionScope(eng::Component& owner)
    : owner_(owner), generation_(std::make_shared<uint64_t>(1)) {}

QuestionScope::~QuestionScope() {
    // The owner is going too: its routines die with it, and the handlers only need silencing.
    ++*generation_;
}

eng::RoutineHandle QuestionScope::Start(eng::Routine routine) {
    const eng::RoutineHandle handle = owner_.StartRoutine(std::move(routine));
    if (handle) routines_.push_back(handle);
    return handle;
}

eng::Routine QuestionScope::DelayThen(double seconds, std::function<void()> action) {
    co_await eng::wait::Seconds{seconds};
    if (action) action();
}

void QuestionScope::After(float seconds, std::function<void()> action) {
    if (!owner_.object().activeInHierarchy()) return;
    Start(DelayThen(seconds, Guard(std::move(action))));
}

eng::Object* QuestionScope::Own(eng::Object* object) {
    if (object) objects_.emplace_back(object);
    return object;
}

void QuestionScope::End() {
    ++*generation_;
    // Moved out first: ending one part may start something in a fresh scope.
    auto routines = std::move(routines_);
    auto ends = std::move(ends_);
    auto objects = std::move(objects_);
    routines_.clear();
    ends_.clear();
    objects_.clear();
    for (const auto handle : routines) owner_.StopRoutine(handle);
    for (auto& end : ends) end();
    for (auto& object : objects)
        if (object) owner_.engine().Destroy(object.get());
}
