/*
 * Runs tweens, sequences and delayed calls as a tree of nodes owned by one service. Handles hold a
 * service reference and an id, and look the node up at each use, so a handle outliving its node
 * does nothing. OnTweens advances the top-level nodes once per frame; a sequence passes the time
 * on to its members. Advance takes a node through delay, start, play and conclusion. Stopping only
 * marks a node, and Compact frees marked ones after the step, so node pointers stay valid while
 * callbacks run.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "platform/engine/Log.h"

namespace tw {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr float kPi = std::numbers::pi_v<float>;

// Turns negative, NaN and infinite input into 0, so durations and delays in the nodes are finite
// and never negative.
double Seconds(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

}  // namespace

// For an object, key and object are the same pointer, and isObject_ lets a search by this target
// also find tweens bound to the object's components.
Target::Target(const eng::Object& object)
    : key_(&object), object_(&object), isObject_(true), life_(object.token()) {}

// The component is the key and supplies the lifetime; its object is kept only for matching.
Target::Target(const eng::Component& component)
    : key_(&component), object_(&component.object()), life_(component.token()) {}

Target::Target(const eng::Lifetime& other) : key_(&other), life_(other.token()) {}

// Nodes: a tween, a sequence or a bare callback. A node's time runs from its creation's next
// frame (or from its place in its sequence) and includes its delay.
struct Tweens::Node {
    virtual ~Node() = default;

    // Slot number plus one in the low 32 bits, the slot's generation in the high 32.
    uint64_t id = 0;
    // Grows with each registration; Overwrite uses it to tell older nodes from newer ones.
    uint64_t serial = 0;
    uint64_t bornFrame = 0;
    size_t index = 0;  // among the top-level nodes
    // Null for a top-level node. Otherwise the sequence that owns this node through its members.
    SequenceNode* parent = nullptr;
    double offset = 0;  // place in the parent's timeline
    double end = 0;     // offset + span, the same sum the next append starts from

    double delay = 0;
    double duration = 0;  // one leg; a sequence's timeline
    // Negative means endless.
    int legs = 1;
    LoopType loop = LoopType::Restart;
    // Local time with the delay included; the active time is time - delay.
    double time = 0;
    // Stays set across passes of a parent sequence, so onStart and Begin happen once per node, not
    // once per pass.
    bool started = false;
    bool done = false;    // concluded; a member only for the current pass
    bool killed = false;  // stopped for good
    // Set while Finish runs, so that a callback reaching this node again can't conclude it twice.
    bool concluding = false;

    Ease ease = kDefaultEase;
    // Punches, shakes and wobbles take an ease only when one is given: it then paces their course.
    bool easeGiven = false;
    float amplitude = 0;
    float period = 0;
    bool relative = false;
    bool snapping = false;
    bool overwrite = false;

    // Pointers used for identity only; life tells whether what they point to still exists.
    const void* key = nullptr;
    const void* object = nullptr;
    std::weak_ptr<char> life;

    bool hasIntId = false;
    int intId = 0;
    std::string textId;
    std::string property;
    uint32_t parts = kAllParts;

    std::function<void()> onStart, onUpdate, onComplete;

    // A node without a target has nothing to outlive and counts as alive.
    bool Alive() const { return key == nullptr || !life.expired(); }
    double ActiveTime() const {
        // An endless loop of zero-length legs would never move on, so it gets no active time and
        // concludes at once.
        if (legs < 0) return duration > 0 ? kForever : 0;
        return legs * duration;
    }
    double Span() const { return delay + ActiveTime(); }
    // Index of the leg holding t: with duration 0.5, t = 1.2 is in leg 2, and t = 0.5 already
    // belongs to leg 1. Zero duration or infinite time gives 0, which avoids a division by zero
    // and a cast of infinity.
    int64_t LegAt(double t) const {
        if (!(duration > 0) || !(t > 0) || !std::isfinite(t)) return 0;
        return static_cast<int64_t>(std::floor(t / duration));
    }
    // Yoyo plays odd legs backwards; Restart plays them all forwards.
    bool Forward(int64_t leg) const { return loop == LoopType::Restart || leg % 2 == 0; }

    virtual bool IsSequence() const { return false; }
    // Reads the start value, when the delay is over.
    virtual void Begin() {}
    // Shows the state at active time t, 0 <= t < ActiveTime().
    virtual void Play(Tweens&, double) {}
    // Settles on the final state; callbacks of members may run.
    virtual void Finish(Tweens&) {}
    // Shows the state at local time (delay included) without any callback.
    virtual void Seek(double) {}
    // Back to the beginning of a restarted pass of the parent; start values are kept.
    virtual void Rewind() {
        done = false;
        time = 0;
    }
};

// A node that reads and writes a value through access. Ease runs from start to target, Waypoints
// follows offsets from the start, and Wave is a fading sine about the start; the last two return
// to where they began.
struct Tweens::ValueNode final : Node {
    enum class Shape { Ease, Waypoints, Wave };

    std::unique_ptr<detail::Access> access;
    Shape shape = Shape::Ease;
    detail::Vals start, target, given;
    std::vector<detail::Vals> points;
    detail::Vals wave;
    double wavePeriod = 0;

    int dims() const { return access->dims; }

    // Runs once, after the delay and onStart, so the tween leaves from the value found then and
    // not from the one at creation. given stays untouched, and target is worked out from it.
    void Begin() override {
        start = access->Get();
        target = given;
        if (shape == Shape::Ease && relative)
            for (int i = 0; i < dims(); ++i) target.v[i] = start.v[i] + given.v[i];
    }

    // Checks the target again because a callback may have destroyed it since Advance looked. Exact
    // writes skip the rounding, so snapping never alters the end values.
    void Write(detail::Vals v, bool exact) {
        if (!Alive()) return;
        if (snapping && !exact)
            for (int i = 0; i < dims(); ++i) v.v[i] = std::round(v.v[i]);
        access->Set(v);
    }

    detail::Vals At(double t) const {
        const int64_t leg = LegAt(t);
        // Subtracting whole legs can leave a tiny rounding error outside the leg, hence the clamp.
        const double legTime = std::clamp(t - static_cast<double>(leg) * duration, 0.0, duration);
        const bool back = !Forward(leg);
        const double p = duration > 0 ? legTime / duration : 1.0;
        // A backward leg retraces the same curve: with duration 2 and Yoyo, t = 2.5 is 0.5 into
        // leg 1, so p = 0.25 and q = 0.75.
        double q = back ? 1 - p : p;
        // Here the ease paces progress along the course. Back and elastic curves overshoot, and
        // the clamp keeps that from running past the ends of the course.
        if (shape != Shape::Ease && easeGiven)
            q = std::clamp(static_cast<double>(Evaluate(ease, static_cast<float>(q), amplitude, period)), 0.0,
                           1.0);
        detail::Vals v = start;
        switch (shape) {
            case Shape::Ease: {
                const float e = Evaluate(ease, static_cast<float>(q), amplitude, period);
                for (int i = 0; i < dims(); ++i) v.v[i] = start.v[i] + (target.v[i] - start.v[i]) * e;
                break;
            }
            case Shape::Waypoints: {
                // MakeWaypoints guarantees at least two points, so there is at least one segment.
                const int segments = static_cast<int>(points.size()) - 1;
                const double x = q * segments;
                // At q = 1, x equals segments, and the clamp keeps k + 1 within points. With 4
                // points, q = 0.5 gives x = 1.5, so k = 1 and f = 0.5: halfway between points 1
                // and 2.
                const int k = std::clamp(static_cast<int>(std::floor(x)), 0, segments - 1);
                const float f = static_cast<float>(x - k);
                // Half a cosine wave brings the speed to zero at each point, so the direction
                // changes without a jerk.
                const float smooth = (1 - std::cos(kPi * f)) / 2;
                for (int i = 0; i < dims(); ++i)
                    v.v[i] = start.v[i] + points[k].v[i] + (points[k + 1].v[i] - points[k].v[i]) * smooth;
                break;
            }
            case Shape::Wave: {
                // The wave counts in seconds, so its period doesn't stretch with the duration. The
                // factor 1 - q fades it out: for duration 1 and period 0.2, q = 0.05 gives 1 *
                // 0.95 of the amplitude.
                const double tt = q * duration;
                const float s =
                    static_cast<float>(std::sin(2 * std::numbers::pi * tt / wavePeriod) * (1 - q));
                for (int i = 0; i < dims(); ++i) v.v[i] = start.v[i] + wave.v[i] * s;
                break;
            }
        }
        return v;
    }

    // Decides which end is final. Yoyo over an even number of legs comes back to the start; an
    // endless one completed by hand settles at the end its current leg was heading for.
    bool EndsOnStart() const {
        if (shape != Shape::Ease) return true;
        if (loop != LoopType::Yoyo) return false;
        if (legs > 0) return legs % 2 == 0;
        return !Forward(LegAt(time - delay));
    }

    void WriteFinal() { Write(EndsOnStart() ? start : target, true); }
    void Play(Tweens&, double t) override { Write(At(t), false); }
    void Finish(Tweens&) override { WriteFinal(); }
    void Seek(double local) override {
        // Before the start has been read there is no start value to show, so the node leaves the
        // value alone.
        if (!started || killed) return;
        const double t = local - delay;
        if (t <= 0)
            Write(start, true);
        else if (t >= ActiveTime())
            WriteFinal();
        else
            Write(At(t), false);
    }
};

// Has no duration, so it concludes as soon as its delay is over. It doesn't override Seek, which
// is why a sequence playing backwards passes over its callbacks without running them.
struct Tweens::CallNode final : Node {
    std::function<void()> callback;
    void Finish(Tweens&) override {
        if (callback) Call(callback);
    }
};

// Plays members on a shared timeline. Forward passes advance them with all their callbacks;
// backward passes only seek them to the mirrored time.
struct Tweens::SequenceNode final : Node {
    std::vector<std::unique_ptr<Node>> members;  // by offset, then by when they were added
    // Where the most recently added member begins, which is where Join puts the next one.
    double lastStart = 0;
    // The pass the members are in now; Play and Finish bring it up to the pass that the time calls
    // for.
    int64_t pass = 0;

    bool IsSequence() const override { return true; }

    // Brings members forward to time x. Sorting by offset allows stopping at the first one that is
    // still to come. AddToSequence refuses additions after the start, so callbacks can't change
    // the vector during the loop.
    void AdvanceMembers(Tweens& s, double x, bool closing) {
        for (auto& owned : members) {
            // A member's callback may have stopped this sequence; the rest must then stay as they
            // are.
            if (killed) return;
            Node& m = *owned;
            if (m.killed || m.done) continue;
            if (m.offset > x) break;
            // A member whose end has been reached gets infinite time, so it concludes even if
            // rounding in x - offset falls just short of its span.
            s.Advance(m, closing || x >= m.end ? kForever : x - m.offset);
        }
    }

    // Later members show their start first, so that earlier ones on the same value win.
    void SeekMembers(double x) {
        // With a move over 0 to 1 and another over 1 to 2, x = 0.5 first puts the second on its
        // start, and then the first writes the value that counts.
        for (auto it = members.rbegin(); it != members.rend(); ++it)
            if ((*it)->offset > x && !(*it)->killed) (*it)->Seek(-1);
        for (auto& m : members) {
            if (m->offset > x) break;
            if (!m->killed) m->Seek(x >= m->end ? kForever : x - m->offset);
        }
    }

    // Settles the current pass before the next one: a forward pass finishes its members, a
    // backward one ends at time 0.
    void ClosePass(Tweens& s) {
        if (Forward(pass))
            AdvanceMembers(s, duration, true);
        else
            SeekMembers(0);
    }

    // Only a forward pass needs cleared done flags. A backward pass seeks, and seeking ignores
    // them.
    void OpenPass() {
        if (Forward(pass))
            for (auto& m : members) m->Rewind();
    }

    void Play(Tweens& s, double t) override {
        const int64_t leg = LegAt(t);
        // A long frame may cross several passes, and each is closed in turn so that no member
        // callback is lost. With duration 1, going from t = 0.9 to 2.3 closes passes 0 and 1 and
        // then plays 0.3 of pass 2.
        while (pass < leg) {
            ClosePass(s);
            if (killed) return;
            ++pass;
            OpenPass();
        }
        const double x = t - static_cast<double>(leg) * duration;
        if (Forward(pass))
            AdvanceMembers(s, x, false);
        else
            SeekMembers(duration - x);
    }

    void Finish(Tweens& s) override {
        // Completion by hand plays out the passes that remain, callbacks included; an endless
        // sequence only finishes the one it is in.
        const int64_t last = legs > 0 ? legs - 1 : pass;
        while (pass < last) {
            ClosePass(s);
            if (killed) return;
            ++pass;
            OpenPass();
        }
        ClosePass(s);
    }

    void Seek(double local) override {
        if (!started || killed) return;
        const double t = local - delay;
        if (t <= 0) {
            SeekMembers(0);
        } else if (t >= ActiveTime()) {
            // The last leg decides the final state: after a backward one the timeline rests at 0,
            // not at its end.
            SeekMembers(Forward(legs > 0 ? legs - 1 : LegAt(time - delay)) ? duration : 0);
        } else {
            const int64_t leg = LegAt(t);
            const double x = t - static_cast<double>(leg) * duration;
            SeekMembers(Forward(leg) ? x : duration - x);
        }
    }

    // Resets nested sequences all the way down, so that an inner one counts its passes from 0
    // again.
    void Rewind() override {
        Node::Rewind();
        pass = 0;
        for (auto& m : members) m->Rewind();
    }
};

// The service.

Tweens::Tweens(eng::Engine& engine) : engine_(engine) {}

Tweens::~Tweens() {
    // Services torn down after this one must not reach it through the engine.
    engine_.RemoveSystem(this);
    // Withdraws the registration only if it is this instance, so another provided service stays in
    // place.
    if (engine_.Service<Tweens>() == this) engine_.Provide<Tweens>(nullptr);
}

// The service is created on first use, one per engine.
Tweens& Tweens::Of(eng::Engine& engine) {
    if (Tweens* t = engine.Service<Tweens>()) return *t;
    return engine.Emplace<Tweens>(engine);
}

void Tweens::Call(const std::function<void()>& f) {
    // A copy, so the callback may replace or drop its own node's callbacks.
    std::function<void()> copy = f;
    copy();
}

// Returns null for id 0, an unknown slot or a stale generation. Slot index 4 in generation 2 has
// the id 2 * 2^32 + 5 = 8589934597; the 1 added to the index keeps 0 free to mean no node.
Tweens::Node* Tweens::Find(uint64_t id) const {
    const uint64_t slot = (id & 0xffffffffu);
    if (slot == 0 || slot > slots_.size()) return nullptr;
    const Slot& s = slots_[slot - 1];
    return s.generation == (id >> 32) ? s.node : nullptr;
}

void Tweens::Register(Node& node) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot].node = &node;
    node.id = (static_cast<uint64_t>(slots_[slot].generation) << 32) | (slot + 1);
    node.serial = ++serial_;
}

// Raising the generation makes existing handles to the slot miss in Find, even after the slot is
// reused. Members are released along with their sequence, since they are destroyed with it.
void Tweens::Release(Node& node) {
    const uint32_t slot = static_cast<uint32_t>((node.id & 0xffffffffu) - 1);
    slots_[slot].node = nullptr;
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
    if (node.IsSequence())
        for (auto& m : static_cast<SequenceNode&>(node).members) Release(*m);
}

// Makes a node top-level. Every new node starts here, including those that AddToSequence moves
// into a sequence afterwards.
Tweens::Node* Tweens::Adopt(std::unique_ptr<Node> node, Target target) {
    Node* raw = node.get();
    Register(*raw);
    raw->bornFrame = engine_.frameCount();
    raw->key = target.key_;
    raw->object = target.object_;
    raw->life = std::move(target.life_);
    raw->index = running_.size();
    running_.push_back(std::move(node));
    return raw;
}

Tween Tweens::MakeValue(Target target, std::unique_ptr<detail::Access> access, detail::Vals end,
                        float duration) {
    auto node = std::make_unique<ValueNode>();
    node->access = std::move(access);
    // The default ease is taken now; changing the service's default later doesn't affect this
    // tween.
    node->ease = defaultEase_;
    node->given = end;
    node->duration = Seconds(duration);
    return Tween(this, Adopt(std::move(node), std::move(target))->id);
}

Tween Tweens::MakeWaypoints(Target target, std::unique_ptr<detail::Access> access,
                            std::vector<detail::Vals> offsets, float duration) {
    auto node = std::make_unique<ValueNode>();
    node->access = std::move(access);
    node->shape = ValueNode::Shape::Waypoints;
    // At reads two neighbouring points, so shorter lists are filled up to two. Forcing both ends
    // to no offset makes the course leave and reach the start value smoothly.
    if (offsets.size() < 2) offsets.assign(2, detail::Vals{});
    offsets.front() = offsets.back() = detail::Vals{};
    node->points = std::move(offsets);
    node->duration = Seconds(duration);
    return Tween(this, Adopt(std::move(node), std::move(target))->id);
}

Tween Tweens::MakeWave(Target target, std::unique_ptr<detail::Access> access, detail::Vals amplitude,
                       float period, float duration) {
    auto node = std::make_unique<ValueNode>();
    node->access = std::move(access);
    node->shape = ValueNode::Shape::Wave;
    node->wave = amplitude;
    node->duration = Seconds(duration);
    // Falls back to one oscillation over the whole duration, then to 1, because the period is a
    // divisor in At.
    node->wavePeriod = Seconds(period) > 0 ? Seconds(period) : (node->duration > 0 ? node->duration : 1);
    return Tween(this, Adopt(std::move(node), std::move(target))->id);
}

Sequence Tweens::MakeSequence() {
    return Sequence(this, Adopt(std::make_unique<SequenceNode>(), Target{})->id);
}

Tween Tweens::MakeCall(float delay, std::function<void()> callback) {
    auto node = std::make_unique<CallNode>();
    node->callback = std::move(callback);
    node->delay = Seconds(delay);
    return Tween(this, Adopt(std::move(node), Target{})->id);
}

// Finished for the current pass, or for good.
bool Tweens::Over(const Node& n) const {
    return n.killed || n.done;
}

// A member follows its sequence: one that is done in this pass still counts as active, because a
// later pass may play it again. A node whose target has died is inactive even before Advance
// notices.
bool Tweens::Active(const Node& n) const {
    if (n.killed || !n.Alive()) return false;
    if (n.parent) return Active(*n.parent);
    return !n.done;
}

// Only marks the node, without callbacks or a final write. A stopped member stays in its sequence
// until that is freed, so only a top-level node calls for Compact.
void Tweens::Stop(Node& n) {
    if (n.killed) return;
    n.killed = true;
    if (!n.parent) dirty_ = true;
}

// Moves a node to the given local time and returns whether it is still running. With delay 0.5 and
// duration 1, time 1.6 makes t = 1.1, past the active time, so the node concludes. The checks
// after Play are needed because member callbacks may have stopped the node.
bool Tweens::Advance(Node& n, double time) {
    if (n.concluding) return false;  // reached again from one of its own callbacks
    n.time = time;
    if (!n.Alive()) {
        Stop(n);
        return false;
    }
    if (time < n.delay) return true;
    if (!n.started && !Start(n)) return false;
    const double t = time - n.delay;
    if (t >= n.ActiveTime()) {
        Conclude(n);
        return false;
    }
    n.Play(*this, t);
    if (Over(n)) return false;
    if (n.onUpdate) Call(n.onUpdate);
    return !Over(n);
}

// started is set first, so a callback that reaches this node doesn't start it again. Overwrite
// precedes Begin so that older tweens are out of the way when the start value is read.
bool Tweens::Start(Node& n) {
    n.started = true;
    if (n.overwrite) Overwrite(n);
    if (n.onStart) {
        Call(n.onStart);
        if (Over(n)) return false;
        if (!n.Alive()) {
            Stop(n);
            return false;
        }
    }
    n.Begin();
    return true;
}

// Settles the value, marks the node done, and then reports a last onUpdate followed by onComplete.
// Because done is set before these callbacks, a top-level tween already reads as inactive inside
// them, and killing it there has no effect.
void Tweens::Conclude(Node& n) {
    n.concluding = true;
    n.Finish(*this);
    n.concluding = false;
    if (Over(n)) return;
    if (!n.Alive()) {
        Stop(n);
        return;
    }
    n.done = true;
    if (!n.parent) dirty_ = true;
    if (n.onUpdate) Call(n.onUpdate);
    if (n.onComplete) Call(n.onComplete);
}

// Ends a node early without waiting for its delay. One not yet started is started first, so
// onStart runs and the start value is known. A dead target means a silent stop instead.
void Tweens::Complete(Node& n) {
    if (n.killed || n.concluding) return;
    if (n.done) {
        if (n.parent) Stop(n);
        return;
    }
    if (!n.Alive()) {
        Stop(n);
        return;
    }
    if (!n.started && !Start(n)) return;
    Conclude(n);
    if (n.parent) Stop(n);  // stopped by hand, so it stays out of later passes
}

// Stops older nodes on the same target and property whose parts overlap: x against x, y and z
// does, x against z doesn't. Members of sequences are searched too, the node's own sequence
// included. Nodes without a target or property name compete with nobody.
void Tweens::Overwrite(const Node& n) {
    if (!n.key || n.property.empty()) return;
    std::vector<Node*> doomed;
    std::function<void(Node&)> visit = [&](Node& m) {
        if (&m != &n && !m.killed && m.serial < n.serial && m.key == n.key && (m.parts & n.parts) != 0 &&
            m.property == n.property)
            doomed.push_back(&m);
        if (m.IsSequence())
            for (auto& c : static_cast<SequenceNode&>(m).members) visit(*c);
    };
    for (auto& r : running_)
        if (r) visit(*r);
    for (Node* m : doomed) Stop(*m);
}

// Collects matches first and acts afterwards, because completing runs callbacks that may add
// tweens and move running_. A matching sequence is taken whole, without looking at its members.
// Returns how many nodes were still active when their turn came.
template <class Match>
int Tweens::KillWhere(const Match& match, bool complete) {
    std::vector<Node*> found;
    std::function<void(Node&)> visit = [&](Node& m) {
        if (!Active(m)) return;
        if (match(m)) {
            found.push_back(&m);
            return;
        }
        if (m.IsSequence())
            for (auto& c : static_cast<SequenceNode&>(m).members) visit(*c);
    };
    for (auto& r : running_)
        if (r) visit(*r);
    int count = 0;
    for (Node* m : found) {
        if (!Active(*m)) continue;  // an earlier completion may have ended it
        ++count;
        if (complete)
            Complete(*m);
        else
            Stop(*m);
    }
    return count;
}

// Searches as KillWhere does, but stops at the first match.
template <class Match>
bool Tweens::AnyWhere(const Match& match) const {
    std::function<bool(const Node&)> visit = [&](const Node& m) {
        if (!Active(m)) return false;
        if (match(m)) return true;
        if (m.IsSequence())
            for (auto& c : static_cast<const SequenceNode&>(m).members)
                if (visit(*c)) return true;
        return false;
    };
    for (auto& r : running_)
        if (r && visit(*r)) return true;
    return false;
}

namespace {
// An object target matches tweens bound to the object and to its components; a component target
// matches only its own. Unbound nodes match no target.
bool Matches(const void* key, const void* object, const void* targetKey, bool targetIsObject) {
    return key && (key == targetKey || (targetIsObject && object == targetKey));
}
}  // namespace

int Tweens::Kill(int id, bool complete) {
    // hasIntId keeps tweens that were given no number from matching id 0.
    return KillWhere([id](const Node& m) { return m.hasIntId && m.intId == id; }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
    return KillWhere([id](const Node& m) { return !m.textId.empty() && m.textId == id; }, complete);
}

int Tweens::Kill(const Target& target, bool complete) {
    if (!target.bound()) return 0;
    return KillWhere([&](const Node& m) { return Matches(m.key, m.object, target.key_, target.isObject_); },
                     complete);
}

// Works down the hierarchy from the root, so the count covers the whole subtree.
int Tweens::KillTree(const eng::Object& root, bool complete) {
    int killed = Kill(Target(root), complete);
    for (const auto& child : root.children())
        if (child) killed += KillTree(*child, complete);
    return killed;
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const Node&) { return true; }, complete);
}

bool Tweens::IsTweening(int id) const {
    return AnyWhere([id](const Node& m) { return m.hasIntId && m.intId == id; });
}

bool Tweens::IsTweening(std::string_view id) const {
    return AnyWhere([id](const Node& m) { return !m.textId.empty() && m.textId == id; });
}

bool Tweens::IsTweening(const Target& target) const {
    // An expired target is refused, as its address may by now belong to something else.
    if (!target.bound() || !target.alive()) return false;
    return AnyWhere([&](const Node& m) { return Matches(m.key, m.object, target.key_, target.isObject_); });
}

// Counts top-level nodes, so a sequence is one however many members it has.
int Tweens::activeCount() const {
    int n = 0;
    for (auto& r : running_)
        if (r && Active(*r)) ++n;
    return n;
}

// where selects the place: 0 after the end, 1 beside the last added member, otherwise at the given
// time. Appending A (1 s) and B (0.5 s) and joining C (2 s) puts them at 0, 1 and 1, for a
// duration of 3. A refused tween stays top-level and goes on by itself.
void Tweens::AddToSequence(uint64_t sequence, Tween tween, int where, float at) {
    Node* s = Find(sequence);
    if (!s || !s->IsSequence() || !Active(*s)) return;
    auto& seq = static_cast<SequenceNode&>(*s);
    if (seq.started) {
        eng::Log::Warning(
            "A tween was added to a sequence that has already started; add members before it runs");
        return;
    }
    // Ids mean something only within the service that issued them.
    Node* m = tween.service_.get() == this ? Find(tween.id_) : nullptr;
    if (!m || !Active(*m)) return;
    if (m->parent) {
        eng::Log::Warning("A tween that already belongs to a sequence was added to another one and left out");
        return;
    }
    if (m->started) {
        eng::Log::Warning("A tween that has already started was added to a sequence and left out");
        return;
    }
    // Climbs from the sequence to its outermost parent; meeting the tween there would make it its
    // own ancestor.
    for (Node* p = &seq; p; p = p->parent)
        if (p == m) {
            eng::Log::Warning("A sequence cannot hold itself; the tween was left out");
            return;
        }
    if (m->legs < 0) {
        eng::Log::Warning("An endless tween in a sequence runs one leg; loop the sequence instead");
        m->legs = 1;
    }
    // Ownership moves to the sequence and leaves an empty place in running_, which the loops skip
    // until Compact closes it.
    std::unique_ptr<Node> owned = std::move(running_[m->index]);
    dirty_ = true;
    const double offset = where == 0 ? seq.duration : where == 1 ? seq.lastStart : Seconds(at);
    m->parent = &seq;
    m->offset = offset;
    // Fixed on joining from the delay and loops, which is why SetDelay and SetLoops refuse a node
    // that has a parent.
    m->end = offset + m->Span();
    seq.lastStart = offset;
    seq.duration = std::max(seq.duration, m->end);
    // Members with equal offsets keep the order they were added in, so callbacks at the same time
    // run in that order.
    auto pos = std::upper_bound(seq.members.begin(), seq.members.end(), offset,
                                [](double o, const std::unique_ptr<Node>& n) { return o < n->offset; });
    seq.members.insert(pos, std::move(owned));
}

void Tweens::AddCallback(uint64_t sequence, std::function<void()> callback, int where, float at) {
    Tween call = MakeCall(0, std::move(callback));
    AddToSequence(sequence, call, where, at);
    if (Node* n = Find(call.id()); n && !n->parent) Stop(*n);  // refused: it must not run on its own
}

// Closes the gaps in place, keeping the order, and updates each index, which AddToSequence relies
// on. A running A, a gap, a finished C and a running D become A and D, with D at index 1.
void Tweens::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    size_t w = 0;
    for (size_t r = 0; r < running_.size(); ++r) {
        std::unique_ptr<Node>& p = running_[r];
        if (!p) continue;
        if (p->killed || p->done) {
            // Must come before the node is destroyed, as it reads the node's id and members.
            Release(*p);
            p.reset();
            continue;
        }
        p->index = w;
        if (w != r) running_[w] = std::move(p);
        ++w;
    }
    running_.resize(w);
}

void Tweens::OnTweens(eng::Engine& engine) {
    const double dt = engine.deltaTime();
    const uint64_t frame = engine.frameCount();
    // Tweens made during this step wait for the next frame: time counts from the frame after the call.
    const size_t n = running_.size();
    // Goes by index because a callback may append to running_ and move its storage; the nodes
    // themselves stay put.
    for (size_t i = 0; i < n; ++i) {
        Node* node = running_[i].get();
        if (!node || Over(*node) || node->bornFrame == frame) continue;
        Advance(*node, node->time + dt);
    }
    Compact();
}

// Handles.

template <class Self>
Handle<Self>::Handle(Tweens* service, uint64_t id) : service_(service), id_(id) {}

namespace {
// Runs f at once and only if the node still exists, so the setters below do nothing on an expired
// handle and can still be chained.
template <class Node, class F>
void With(Node* node, F&& f) {
    if (node) f(*node);
}
}  // namespace

template <class Self>
Self& Handle<Self>::SetEase(Ease ease, float amplitude, float period) {
    if (Tweens* s = service_.get())
        With(s->Find(id_), [&](Tweens::Node& n) {
            n.ease = ease;
            // Lets punches, shakes and waves tell a chosen ease from the default, which they
            // ignore.
            n.easeGiven = true;
            n.amplitude = amplitude;
            n.period = period;
        });
    return self();
}

template <class Self>
Self& Handle<Self>::SetDelay(float seconds) {
    if (Tweens* s = service_.get())
        With(s->Find(id_), [&](Tweens::Node& n) {
            if (n.started || n.parent) {
                eng::Log::Warning(
                    "A tween's delay can only change before it starts and before it joins a sequence");
                return;
            }
            n.delay = Seconds(seconds);
        });
    return self();
}

template <class Self>
Self& Handle<Self>::SetLoops(int legs, LoopType type) {
    if (Tweens* s = service_.get())
        With(s->Find(id_), [&](Tweens::Node& n) {
            if (n.started || n.parent) {
                eng::Log::Warning(
                    "A tween's loops can only change before it starts and before it joins a sequence");
                return;
            }
            // 0 counts as a single leg, and any negative number as endless.
            n.legs = legs == 0 ? 1 : (legs < 0 ? -1 : legs);
            n.loop = type;
        });
    return self();
}

template <class Self>
Self& Handle<Self>::SetRelative(bool relative) {
    // Read once in Begin, so it has no effect after the start.
    if (Tweens* s = service_.get()) With(s->Find(id_), [&](Tweens::Node& n) { n.relative = relative; });
    return self();
}

template <class Self>
Self& Handle<Self>::SetSnapping(bool snapping) {
    if (Tweens* s = service_.get()) With(s->Find(id_), [&](Tweens::Node& n) { n.snapping = snapping; });
    return self();
}

template <class Self>
Self& Handle<Self>::SetId(int id) {
    if (Tweens* s = service_.get())
        With(s->Find(id_), [&](Tweens::Node& n) {
            n.hasIntId = true;
            n.intId = id;
        });
    return self();
}

template <class Self>
Self& Handle<Self>::SetId(std::string_view id) {
    if (Tweens* s = service_.get()) With(s->Find(id_), [&](Tweens::Node& n) { n.textId = std::string(id); });
    return self();
}

// Changes what the node is matched by and whose lifetime it follows. The getter and setter stay as
// they were, so whatever they refer to must live as long as the new target.
template <class Self>
Self& Handle<Self>::SetTarget(Target target) {
    if (Tweens* s = service_.get())
        With(s->Find(id_), [&](Tweens::Node& n) {
            n.key = target.key_;
            n.object = target.object_;
            n.life = target.life_;
        });
    return self();
}

template <class Self>
Self& Handle<Self>::SetProperty(std::string name, uint32_t parts) {
    if (Tweens* s = service_.get())
        With(s->Find(id_), [&](Tweens::Node& n) {
            n.property = std::move(name);
            n.parts = parts;
        });
    return self();
}

template <class Self>
Self& Handle<Self>::SetOverwrite(bool overwrite) {
    // Looked at only when the tween starts; until then older tweens go on undisturbed.
    if (Tweens* s = service_.get()) With(s->Find(id_), [&](Tweens::Node& n) { n.overwrite = overwrite; });
    return self();
}

template <class Self>
Self& Handle<Self>::OnStart(std::function<void()> callback) {
    if (Tweens* s = service_.get())
        With(s->Find(id_), [&](Tweens::Node& n) { n.onStart = std::move(callback); });
    return self();
}

template <class Self>
Self& Handle<Self>::OnUpdate(std::function<void()> callback) {
    if (Tweens* s = service_.get())
        With(s->Find(id_), [&](Tweens::Node& n) { n.onUpdate = std::move(callback); });
    return self();
}

template <class Self>
Self& Handle<Self>::OnComplete(std::function<void()> callback) {
    if (Tweens* s = service_.get())
        With(s->Find(id_), [&](Tweens::Node& n) { n.onComplete = std::move(callback); });
    return self();
}

template <class Self>
bool Handle<Self>::IsActive() const {
    Tweens* s = service_.get();
    Tweens::Node* n = s ? s->Find(id_) : nullptr;
    return n && s->Active(*n);
}

// With complete set, the node jumps to its final state and its callbacks run; otherwise the value
// stays where it is. An inactive node is left alone.
template <class Self>
void Handle<Self>::Kill(bool complete) {
    Tweens* s = service_.get();
    Tweens::Node* n = s ? s->Find(id_) : nullptr;
    if (!n || !s->Active(*n)) return;
    if (complete)
        s->Complete(*n);
    else
        s->Stop(*n);
}

// The member templates are defined in this source file, so the two handle types must be
// instantiated here for other files to link.
template class Handle<Tween>;
template class Handle<Sequence>;

// Both handles name the same node, which is how a sequence can be put inside another.
Sequence::operator Tween() const {
    return Tween(service_.get(), id_);
}

Sequence& Sequence::Append(Tween tween) {
    if (Tweens* s = service_.get()) s->AddToSequence(id_, tween, 0, 0);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (Tweens* s = service_.get()) s->AddToSequence(id_, tween, 1, 0);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    if (Tweens* s = service_.get()) s->AddToSequence(id_, tween, 2, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Tweens* s = service_.get();
    Tweens::Node* n = s ? s->Find(id_) : nullptr;
    if (!n || !n->IsSequence()) return *this;
    if (n->started) {
        eng::Log::Warning("An interval was added to a sequence that has already started and left out");
        return *this;
    }
    // Only lengthens the timeline: with duration 1, an interval of 0.5 makes the next Append begin
    // at 1.5. Join still goes beside the last member.
    n->duration += Seconds(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (Tweens* s = service_.get()) s->AddCallback(id_, std::move(callback), 0, 0);
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (Tweens* s = service_.get()) s->AddCallback(id_, std::move(callback), 2, at);
    return *this;
}

// Length of one pass, without the sequence's own delay and loops; 0 once the sequence is gone.
float Sequence::Duration() const {
    Tweens* s = service_.get();
    Tweens::Node* n = s ? s->Find(id_) : nullptr;
    return n && n->IsSequence() ? static_cast<float>(n->duration) : 0.0f;
}

Sequence MakeSequence(eng::Engine& engine) {
    return Tweens::Of(engine).MakeSequence();
}

Tween DelayedCall(eng::Engine& engine, float delay, std::function<void()> callback) {
    return Tweens::Of(engine).MakeCall(delay, std::move(callback));
}

// The condition becomes true when the tween is no longer active, be it completed, killed or
// without its target. The handle is copied into it.
eng::wait::Until WaitFor(Tween tween) {
    return eng::wait::Holding([tween] { return !tween.IsActive(); });
}

// Offsets for punch and shake.

namespace detail {

// Offsets that alternate in direction and shrink evenly, with a resting point at each end.
// Strength 10, vibrato 4 and elasticity 0.5 give 10, -3.75, 5 and -1.25; with elasticity 0 the
// value never crosses to the other side.
std::vector<Vals> PunchOffsets(const Vals& strength, int dims, int vibrato, float elasticity) {
    const int swings = std::max(1, vibrato);
    const float back = std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 0.0f;
    std::vector<Vals> points(swings + 2);
    for (int i = 1; i <= swings; ++i) {
        const float fade = static_cast<float>(swings + 1 - i) / static_cast<float>(swings);
        const float sign = i % 2 == 1 ? 1.0f : -back;
        for (int d = 0; d < dims; ++d) points[i].v[d] = strength.v[d] * sign * fade;
    }
    return points;
}

// Random offsets between two resting points, with at least one jolt. randomness limits how far
// each jolt strays from the exact opposite of the one before; fadeOut shrinks them evenly, so 4
// jolts have factors 1, 0.75, 0.5 and 0.25.
std::vector<Vals> ShakeOffsets(eng::Random& random, const Vals& strength, int dims, int vibrato,
                               float randomness, bool fadeOut) {
    const int jolts = std::max(1, vibrato);
    const float spread = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 0.0f;
    std::vector<Vals> points(jolts + 2);
    float angle = random.Range(0.0f, 360.0f);
    float sign = random.Value() < 0.5f ? -1.0f : 1.0f;
    for (int i = 1; i <= jolts; ++i) {
        if (i > 1) {
            // Half a turn plus or minus the spread: at 0 the shake goes back and forth on one
            // line, at 180 any direction can follow.
            angle += 180 + random.Range(-spread, spread);
            sign = -sign;
        }
        const float fade = fadeOut ? static_cast<float>(jolts + 1 - i) / static_cast<float>(jolts) : 1.0f;
        const float rad = angle * kPi / 180;
        // A line (one value, or z) swings side to side; a plane turns about by the angle.
        const float line = sign * (1 - random.Value() * spread / 180);
        Vals& p = points[i];
        if (dims == 1) {
            p.v[0] = strength.v[0] * line * fade;
        } else {
            p.v[0] = strength.v[0] * std::cos(rad) * fade;
            p.v[1] = strength.v[1] * std::sin(rad) * fade;
            if (dims > 2) p.v[2] = strength.v[2] * line * fade;
        }
    }
    return points;
}

}  // namespace detail

}  // namespace tw
