/*
 * Runs the scene frame by frame and decides when objects, components and coroutines start, run and
 * die. Destruction happens in two stages: Destroy runs the hooks and moves the object or component
 * to a graveyard, and FlushDestroyed frees it late in the frame, so pointers still held further up
 * the call stack stay valid until then. Routines follow a similar pattern: StartRoutine runs one
 * up to its first wait, RunRoutines resumes it when Due says so, and finished entries stay in the
 * list until that loop has ended. Hooks can call back into the engine at nearly any point, which
 * is why many loops walk a copy or an index.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
}

ManualClocks::ManualClocks(WallTime wallStart) : wall_(wallStart) {}

void ManualClocks::Advance(double seconds) {
    real_ += seconds;
    wall_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

double SystemClocks::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::vector<std::string> Templates::Paths() const {
    std::vector<std::string> out;
    for (auto& [path, f] : factories_) out.push_back(path);
    return out;
}

std::optional<std::string_view> Resources::Text(std::string_view name) const {
    auto it = texts_.find(name);
    if (it == texts_.end()) return std::nullopt;
    // The view points into the stored string, so it must not outlive that entry or a replacement
    // of its text. A missing name gives nullopt, which differs from an empty text.
    return std::string_view(it->second);
}

Engine::Engine(EngineOptions options) : random_(options.seed) {
    clocks_ = options.clocks ? std::move(options.clocks)
                             : std::make_unique<ManualClocks>(WallTime(std::chrono::seconds(1781524800)));
    if (g_current) Log::Warning("A second engine was made; the newest is the current one");
    g_current = this;
}

Engine::~Engine() {
    // Systems hear of the quit while the scene still exists. The copy lets a system remove itself
    // from systems_ inside OnQuit.
    for (auto* s : std::vector<System*>(systems_)) s->OnQuit(*this);
    while (!roots_.empty()) {
        Object* root = roots_.back().get();
        Destroy(root);
    }
    FlushDestroyed();
    for (auto& e : routines_)
        if (e->handle) e->handle.destroy();
    routines_.clear();
    byId_.clear();
    // Owned services go last and newest first, so a service may still use older ones in its
    // destructor. g_current is cleared only afterwards, which keeps Current() usable until then.
    systems_.clear();
    while (!owned_.empty()) owned_.pop_back();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("No engine exists; make an eng::Engine before using the game's static services");
        std::terminate();
    }
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

Object* Engine::CreateObject(std::string name, Object* parent) {
    std::unique_ptr<Object> o(new Object(*this, std::move(name)));
    Object* raw = o.get();
    // A destroyed parent is about to be freed with its children, so the new object becomes a root
    // instead.
    if (parent && parent->destroyed_) parent = nullptr;
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    (parent ? parent->children_ : roots_).push_back(std::move(o));
    return raw;
}

void Engine::MarkDestroyed(Object& o) {
    o.destroyed_ = true;
    for (auto& c : o.components_) c->destroyed_ = true;
    for (auto& ch : o.children_) MarkDestroyed(*ch);
}

void Engine::Destroy(Object* object) {
    if (!object || object->destroyed_) return;
    // Deactivate first so disable hooks run and routines die, children first.
    const bool wasActive = object->activeInHierarchy_;
    if (wasActive) {
        object->activeSelf_ = false;
        object->RefreshActive();
        // A disable hook may have destroyed this same object; the nested call has then done all
        // the work below.
        if (object->destroyed_) return;
    }
    std::vector<Object*> order;  // children first
    std::vector<std::pair<Object*, bool>> stack{{object, false}};
    while (!stack.empty()) {
        auto [o, expanded] = stack.back();
        stack.pop_back();
        if (expanded) {
            order.push_back(o);
            continue;
        }
        // An object is pushed again as expanded beneath its children, so it reaches order only
        // after all of them.
        stack.push_back({o, true});
        for (auto& ch : o->children_) stack.push_back({ch.get(), false});
    }
    // The whole tree is marked before any OnDestroy runs, so a hook that destroys another part of
    // it returns at once instead of tearing it down twice.
    MarkDestroyed(*object);
    for (Object* o : order) {
        for (auto& c : o->components_) {
            KillRoutinesOf(*c);
            c->Expire();
        }
        o->Expire();
    }
    for (Object* o : order)
        for (auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
    if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
    object->parent_ = nullptr;
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    Object& o = *component->object_;
    KillRoutinesOf(*component);
    // Clearing the flag before the hook keeps OnDisable from running a second time if the hook
    // leads back here.
    if (component->enableHookOn_) {
        component->enableHookOn_ = false;
        component->OnDisable();
    }
    component->destroyed_ = true;
    component->Expire();
    if (component->awoken_) component->OnDestroy();
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](auto& p) { return p.get() == component; });
    if (it != o.components_.end()) {
        componentGraveyard_.push_back(std::move(*it));
        o.components_.erase(it);
    }
}

Object* Engine::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name_ == rootName) {
            if (slash == std::string_view::npos) return r.get();
            // Roots may share a name, so when the rest of the path is not under this one the
            // search goes on to the next.
            if (Object* o = r->Find(path.substr(slash + 1))) return o;
        }
    return nullptr;
}

Object* Engine::FindByName(std::string_view name, bool includeInactive) const {
    std::vector<Object*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Skipping an inactive object also skips its subtree, as its children are never pushed.
        // Children are pushed in reverse so that they are visited in their own order, parents
        // first.
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (o->name_ == name) return o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void Engine::LoadScene(const std::function<void(Engine&)>& build) {
    // Destroying one root can run hooks that destroy others or change roots_, so the doomed ones
    // are collected as Refs first and checked again before use.
    std::vector<Ref<Object>> doomed;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad_) doomed.emplace_back(r.get());
    for (auto& d : doomed)
        if (d) Destroy(d.get());
    ++sceneLoads_;
    if (build) build(*this);
}

Object* Engine::Instantiate(std::string_view path, Object* parent) {
    auto it = templates_.factories_.find(path);
    if (it == templates_.factories_.end()) {
        Log::Error("No template is registered under \"" + std::string(path) + "\"");
        return nullptr;
    }
    // Build under an inactive holder so that no hook runs on a half-built tree.
    Object* holder = CreateObject("(instantiating)");
    holder->SetActive(false);
    Object* made = it->second(holder);
    // Moving the tree out of the holder must come before the holder is destroyed, or it would die
    // with it. Anything else the factory left under the holder goes away there.
    if (made && !made->destroyed_) made->SetParent(parent);
    Destroy(holder);
    // Hooks may have destroyed the new tree already. Reading the flag is still valid, since the
    // graveyard keeps the object until the next flush.
    return made && !made->destroyed_ ? made : nullptr;
}

void Engine::RemoveSystem(System* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

int Engine::ClockSeed() {
    if (clockSeed_) return clockSeed_();
    // The mask clears the top bit, so the seed is never negative.
    return static_cast<int>(random_.NextU32() & 0x7fffffff);
}

void Engine::RegisterComponent(Component* c) {
    components_.emplace_back(c);
}

void Engine::Step(double dt) {
    if (paused_ || quit_) return;
    if (inStep_) {
        Log::Error("Engine::Step was called from inside a frame; the call was ignored");
        return;
    }
    inStep_ = true;
    ++frame_;
    dt_ = dt;
    time_ += dt;
    clocks_->OnStep(dt);
    // The frame works on this copy: a system added during it joins on the next frame, and one
    // removed during it is still called, so it must live until the frame ends.
    auto systems = systems_;
    for (auto* s : systems) s->OnFrameBegin(*this);
    for (auto* s : systems) s->OnInput(*this);
    // Starts come after input and before updates, so a component created by an input handler can
    // start and update in the same frame.
    RunStarts();
    RunUpdates();
    for (auto* s : systems) s->OnTweens(*this);
    RunRoutines();
    FlushDestroyed();
    for (auto* s : systems) s->OnFrameEnd(*this);
    for (auto* s : systems) s->OnDraw(*this);
    inStep_ = false;
}

void Engine::RunStarts() {
    // Starts queued by other starts run in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        // The index survives growth of the vector when a Start queues more. The whole queue is
        // cleared afterwards, so a component skipped here as inactive must be queued again for
        // this pass to start it.
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

void Engine::RunUpdates() {
    // The count is fixed up front, so components made during this pass wait for the next frame.
    const size_t n = components_.size();
    size_t dead = 0;
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i].get();
        if (!c) {
            ++dead;
            continue;
        }
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }
    // Compaction waits until dead entries are both numerous and over a quarter of the list: of 300
    // entries, 75 dead ones stay (300 > 300 fails) and 76 trigger it.
    if (dead > 64 && dead * 4 > components_.size())
        components_.erase(std::remove_if(components_.begin(), components_.end(), [](auto& r) { return !r; }),
                          components_.end());
}

void Engine::Pause() {
    if (paused_) return;
    // The flag is set before the hooks, so a hook that calls Pause again returns at once. The Refs
    // turn null for components destroyed by an earlier hook.
    paused_ = true;
    std::vector<Ref<Component>> comps(components_);
    for (auto& c : comps)
        if (c && c->isActiveAndEnabled()) c->OnApplicationPause(true);
    for (auto* s : std::vector<System*>(systems_)) s->OnPause(*this, true);
}

void Engine::Resume() {
    if (!paused_) return;
    paused_ = false;
    std::vector<Ref<Component>> comps(components_);
    for (auto& c : comps)
        if (c && c->isActiveAndEnabled()) c->OnApplicationPause(false);
    for (auto* s : std::vector<System*>(systems_)) s->OnPause(*this, false);
}

void Engine::Quit() {
    quit_ = true;
}

void Engine::FlushDestroyed() {
    // Freeing may destroy more (component destructors), so loop until quiet.
    while (!graveyard_.empty() || !componentGraveyard_.empty()) {
        // The lists are moved into locals that free their contents at the end of each pass.
        // Whatever a destructor destroys lands in the emptied members and is picked up by the next
        // pass.
        auto objects = std::move(graveyard_);
        auto comps = std::move(componentGraveyard_);
        graveyard_.clear();
        componentGraveyard_.clear();
    }
}

// Routines.

void Routine::promise_type::unhandled_exception() {
    // The error is logged and swallowed here, so one failing routine does not break off the frame
    // or the other routines.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an error: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown error");
    }
}

Routine::Awaiter Routine::promise_type::await_transform(wait::NextFrame) {
    wait = {WaitKind::NextFrame, engine->frame_, 0, 0, {}, 0};
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(wait::Seconds w) {
    // The start time is taken when the wait begins. A wait of 0.15 s with steps of 0.1 s therefore
    // ends on the second frame, after 0.2 s.
    wait = {WaitKind::GameTime, engine->frame_, engine->time_, w.seconds, {}, 0};
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(wait::RealSeconds w) {
    wait = {WaitKind::RealTime, engine->frame_, engine->realTime(), w.seconds, {}, 0};
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(wait::Until&& w) {
    wait = {WaitKind::Until, engine->frame_, 0, 0, std::move(w.condition), 0};
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(wait::Routine w) {
    // There is nothing to wait for when the target has ended or never started; an empty handle has
    // id 0, which no routine gets.
    if (!engine->IsRunning(w.handle)) return {true};
    wait = {WaitKind::Routine, engine->frame_, 0, 0, {}, w.handle.id};
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine&& sub) {
    // The sub-routine gets an entry of its own under the same owner. Killing the owner's routines
    // ends both, but stopping only the waiting one leaves the sub running.
    RoutineHandle h = engine->StartRoutine(*owner, std::move(sub));
    return await_transform(wait::Routine{h});
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (owner.destroyed_ || !owner.object_->activeInHierarchy_) {
        Log::Warning("A routine was started on inactive object " + owner.object_->Path() +
                     " and did not run");
        h.destroy();
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->handle = h;
    entry->owner = &owner;
    // The token shows when the owner is gone, so RunRoutines can drop the routine without touching
    // the owner pointer.
    entry->ownerLife = owner.token();
    h.promise().engine = this;
    h.promise().owner = &owner;
    RoutineEntry* e = entry.get();
    routines_.push_back(std::move(entry));
    byId_[e->id] = e;
    auto& ids = owner.routines_;
    // Ids of finished routines are dropped here, or the list of a long-lived owner would grow with
    // each start.
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](uint64_t id) { return !byId_.count(id); }),
              ids.end());
    ids.push_back(e->id);
    const uint64_t id = e->id;
    // The routine runs up to its first wait before the caller gets the handle, so it may already
    // be over. The entry is on the heap, so e stays valid if routines_ grows meanwhile.
    ResumeEntry(*e);
    return {id};
}

bool Engine::ResumeEntry(RoutineEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.killed || e.handle.done()) {
        FinishEntry(e);
        return false;
    }
    return true;
}

void Engine::FinishEntry(RoutineEntry& e) {
    if (e.handle) {
        e.handle.destroy();
        // Only the coroutine frame is freed. The entry stays in routines_ with a null handle,
        // because RunRoutines may be walking that list.
        e.handle = nullptr;
    }
    byId_.erase(e.id);
}

void Engine::StopRoutine(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    RoutineEntry& e = *it->second;
    // A routine can stop itself, or destroy its owner, while it is executing. Its frame cannot be
    // freed under it, so ResumeEntry does that when control returns.
    if (e.running) {
        e.killed = true;  // destroyed once its current step suspends
        return;
    }
    FinishEntry(e);
}

bool Engine::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->killed;
}

void Engine::KillRoutinesOf(Component& c) {
    // The ids are moved out first, so the loop does not walk a list that stopping a routine might
    // change.
    auto ids = std::move(c.routines_);
    c.routines_.clear();
    for (uint64_t id : ids) StopRoutine({id});
}

bool Engine::Due(const Routine::WaitState& w) const {
    // A wait lasts at least until the next frame, even one of zero seconds or with a condition
    // that already holds.
    if (frame_ <= w.frame) return false;
    switch (w.kind) {
        case Routine::WaitKind::NextFrame:
            return true;
        case Routine::WaitKind::GameTime:
            return time_ - w.start >= w.duration;
        case Routine::WaitKind::RealTime:
            return realTime() - w.start >= w.duration;
        case Routine::WaitKind::Until:
            return !w.condition || w.condition();
        case Routine::WaitKind::Routine:
            return !IsRunning({w.routine});
        default:
            return true;
    }
}

void Engine::RunRoutines() {
    const size_t n = routines_.size();
    // Routines started during this loop have already run to their first wait, so they are left for
    // the next frame. A routine awaiting a sub it started sits before it in the list, and resumes
    // one frame after the sub ends in this loop.
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (!e.handle || e.killed) continue;
        if (e.ownerLife.expired()) {
            FinishEntry(e);
            continue;
        }
        if (!Due(e.handle.promise().wait)) continue;
        ResumeEntry(e);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->handle; }),
                    routines_.end());
}

}  // namespace eng
