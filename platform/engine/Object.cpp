/*
 * Keeps the object tree and its transforms, and decides when component hooks run. SetActive and
 * SetParent go through RefreshActive, which updates the cached activity of a subtree and then
 * calls RefreshComponent on its components; Attach and SetEnabled call RefreshComponent directly.
 * Hooks may change or destroy what is being walked, so those walks use snapshots of weak handles.
 * Root objects sit in a list held by the engine, which also takes the routines and the queue of
 * pending starts.
 */
#include "platform/engine/Object.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace eng {

Engine& Component::engine() const {
    return object_->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

// The component must already be attached when the flag changes, because RefreshComponent reads its
// object.
void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Object::RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return engine().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    engine().StopRoutine(handle);
}

void Component::StopAllRoutines() {
    engine().KillRoutinesOf(*this);
}

Component* Component::CloneOnto(Object&) const {
    return nullptr;
}

Object::~Object() = default;

Mat4 Object::LocalToWorld() const {
    Mat4 m = LocalMatrix();
    // Each ancestor multiplies from the left, so a point passes through the nearest transform
    // first.
    for (const Object* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

void Object::SetPosition(Vec3 world) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as (14 - 10) / 2 =
    // 2.
    localPosition_ = parent_ ? parent_->WorldToLocal().MultiplyPoint(world) : world;
}

Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplies per axis and ignores rotation, so an uneven scale above a turned child is not
    // reflected exactly.
    for (const Object* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Vec3 Object::euler() const {
    Vec3 e = localEuler_;
    for (const Object* p = parent_; p; p = p->parent_) e = e + p->localEuler_;
    return e;
}

void Object::SetEuler(Vec3 e) {
    // With parents summing to 30 degrees, a request for 90 stores 60 locally.
    const Vec3 above = parent_ ? parent_->euler() : Vec3{};
    localEuler_ = e - above;
}

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    int from = siblingIndex();
    if (from < 0) return;
    // Clamping lets SetAsLastSibling pass a huge index. The index is the final position, counted
    // after removal: moving A to 1 in A, B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

bool Object::IsDescendantOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (destroyed_ || parent == parent_) return;
    // A cycle would cut the subtree off from the roots and make every walk up the parents endless.
    if (parent && (parent == this || parent->IsDescendantOf(this))) {
        Log::Error("SetParent: an object cannot become a child of itself or of its descendants: " + Path());
        return;
    }
    // Must be taken before parent_ changes, since it is computed through the old parents.
    Mat4 world = LocalToWorld();
    auto& from = parent_ ? parent_->children_ : engine_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    (parent ? parent->children_ : engine_->roots_).push_back(std::move(self));
    if (keepWorldPosition) {
        // Keeps the world placement whole: position, turn and size.
        Mat4 local = parent ? parent->WorldToLocal() * world : world;
        Vec3 euler;
        local.Decompose(localPosition_, euler, localScale_);
        // Keep the angles as they were where the turn did not change, so 360 stays 360.
        auto same = [](float a, float b) {
            // Compares angles modulo a full turn: 360 against 0 gives 0, and 359.9995 against 0
            // lands above the upper limit, so both count as unchanged.
            float d = std::fmod(std::fabs(a - b), 360.0f);
            return d < 1e-3f || d > 360.0f - 1e-3f;
        };
        if (!same(euler.x, localEuler_.x)) localEuler_.x = euler.x;
        if (!same(euler.y, localEuler_.y)) localEuler_.y = euler.y;
        if (!same(euler.z, localEuler_.z)) localEuler_.z = euler.z;
    }
    // Runs last because activity depends on the new parent; hooks fire only if the effective
    // activity changed.
    RefreshActive();
}

Object* Object::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "/a//b" finds the same object as "a/b".
        if (!part.empty()) at = at->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object* Object::FindDeep(std::string_view name) const {
    std::deque<const Object*> queue{this};
    while (!queue.empty()) {
        const Object* o = queue.front();
        queue.pop_front();
        // Only children are tested, so the starting object never matches itself.
        for (auto& c : o->children_) {
            if (c->name_ == name) return c.get();
            queue.push_back(c.get());
        }
    }
    return nullptr;
}

std::string Object::Path() const {
    std::string p = "/" + name_;
    for (const Object* o = parent_; o; o = o->parent_) p = "/" + o->name_ + p;
    return p;
}

void Object::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void Object::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer and the list entry are set before any hook runs, so Awake can already reach
    // its object and be found by GetComponent. On an active object, Awake has run by the time this
    // returns.
    raw->object_ = this;
    components_.push_back(std::move(c));
    engine_->RegisterComponent(raw);
    RefreshComponent(*raw);
}

// Brings the hooks of one component in line with its object's activity and its flag.
void Object::RefreshComponent(Component& c) {
    if (c.destroyed_) return;
    // Any hook below may destroy the component; the handle then reads empty and its members must
    // not be touched.
    Ref<Component> guard(&c);
    Object& o = *c.object_;
    if (o.activeInHierarchy_ && !c.awoken_) {
        // Set before the call, so a refresh triggered from inside Awake does not run it twice.
        c.awoken_ = true;
        c.Awake();
        if (!guard) return;
    }
    // Routines die with their object's activity, not with the component's flag.
    if (!o.activeInHierarchy_ && !c.routines_.empty()) o.engine_->KillRoutinesOf(c);
    // Read after Awake, which may have changed the flag or the object's activity.
    const bool want = o.activeInHierarchy_ && c.enabled_ && !c.destroyed_;
    if (want == c.enableHookOn_) return;
    // Recorded before the hook, so a nested SetEnabled compares against the new state and enable
    // and disable calls keep alternating.
    c.enableHookOn_ = want;
    if (want) {
        c.OnEnable();
        // OnEnable may have destroyed the component, hence the second check. Later enables queue
        // no start once started_ is set.
        if (guard && !c.started_) o.engine_->QueueStart(&c);
    } else {
        c.OnDisable();
    }
}

void Object::RefreshActive() {
    const bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true) && !destroyed_;
    if (now == activeInHierarchy_) return;
    // Walk a snapshot: hooks may change the tree, and whatever they destroy is skipped.
    std::vector<Ref<Object>> subtree;
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        subtree.emplace_back(o);
        // Pushed in reverse so the stack pops children in sibling order, which leaves each parent
        // ahead of its descendants in the snapshot.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& r : subtree) {
        Object* o = r.get();
        if (!o) continue;
        // Relies on that order, as each object reads its parent's fresh value. All flags are
        // settled before the first hook, so hooks see a consistent tree.
        o->activeInHierarchy_ = o->activeSelf_ && (o->parent_ ? o->parent_->activeInHierarchy_ : true);
    }
    auto visit = [](Object* o) {
        // Copied because a hook may add components and reallocate the list.
        std::vector<Ref<Component>> comps(o->components_.begin(), o->components_.end());
        for (auto& c : comps)
            if (c) RefreshComponent(*c);
    };
    if (now) {  // entering: parent first
        for (auto& r : subtree)
            if (Object* o = r.get()) visit(o);
    } else {  // leaving: children first
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
            if (Object* o = it->get()) visit(o);
    }
}

void Object::Notify(std::string_view message) {
    if (!activeInHierarchy_) return;
    // Handles are taken before delivery, so components added by a handler miss this message and
    // destroyed ones are skipped.
    std::vector<Ref<Component>> comps(components_.begin(), components_.end());
    for (auto& c : comps)
        if (c) c->OnNotify(message);
    std::vector<Ref<Object>> kids(children_.begin(), children_.end());
    for (auto& k : kids)
        if (k) k->Notify(message);
}

Object* Object::Clone(Object* parent) const {
    // Build inactive, so the copy's hooks run once the whole tree exists.
    Object* copy = engine_->CreateObject(name_, parent);
    const bool wasActive = activeSelf_;
    copy->SetActive(false);
    copy->localPosition_ = localPosition_;
    copy->localEuler_ = localEuler_;
    copy->localScale_ = localScale_;
    copy->layer_ = layer_;
    for (auto& c : components_)
        if (!c->destroyed_ && !c->CloneOnto(*copy))
            Log::Warning("Clone: a component of " + Path() + " cannot be cloned and was left out");
    // Child copies are built under an inactive parent, so restoring their own flags wakes nothing
    // yet.
    for (auto& ch : children_) ch->Clone(copy);
    // For an active source under an active parent, this one call wakes the finished tree, parents
    // first; an inactive source leaves its copy inactive.
    copy->SetActive(wasActive);
    return copy;
}

}  // namespace eng
