// The tween service: values animated from a start to an end over a duration, stepped once per
// frame at the engine's tween step by the frame delta. Handles are ids, so a stale one is a
// no-op; a tween bound to a target ends silently (no callbacks) once the target is destroyed.
//
//   tw::To(engine, *widget, [w] { return w->alpha(); }, [w](float a) { w->SetAlpha(a); }, 1.0f, 0.2f)
//       .SetEase(tw::Ease::OutExpo).SetDelay(0.2f).OnComplete([] { ... });
//
// Time counts from the frame after the call. A delayed tween reads its start value when its
// delay ends. Completion fires in the frame the time is reached, with the value exactly on the
// end (on the start after an even number of yoyo legs; punch and shake always end on the start).
// Callbacks may start and kill tweens, their own included.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Ease.h"

namespace tw {

template <class Self>
class Handle;

enum class LoopType { Restart, Yoyo };

inline constexpr uint32_t kAllParts = ~0u;
inline constexpr uint32_t kPartX = 1, kPartY = 2, kPartZ = 4, kPartW = 8;

// What a tween is bound to. An object target also answers for the tweens of its components
// when killed or queried by target. Default: unbound (runs until it ends or is killed).
class Target {
  public:
    Target() = default;
    Target(const eng::Object& object);
    Target(const eng::Component& component);
    Target(const eng::Lifetime& other);

    bool bound() const { return key_ != nullptr; }
    bool alive() const { return key_ == nullptr || !life_.expired(); }

  private:
    friend class Tweens;
    template <class>
    friend class Handle;
    const void* key_ = nullptr;
    const void* object_ = nullptr;  // the object the target lives on, when known
    bool isObject_ = false;
    std::weak_ptr<char> life_;
};

namespace detail {

struct Vals {
    float v[4] = {0, 0, 0, 0};
};

inline int SafeRound(float x) {
    if (!std::isfinite(x)) return 0;
    if (x >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::lround(x));
}

template <class T>
struct Traits;
template <>
struct Traits<float> {
    static constexpr int dims = 1;
    static Vals To(float x) { return {{x}}; }
    static float From(const Vals& a) { return a.v[0]; }
};
template <>
struct Traits<int> {
    static constexpr int dims = 1;
    static Vals To(int x) { return {{static_cast<float>(x)}}; }
    static int From(const Vals& a) { return SafeRound(a.v[0]); }
};
template <>
struct Traits<eng::Vec2> {
    static constexpr int dims = 2;
    static Vals To(eng::Vec2 x) { return {{x.x, x.y}}; }
    static eng::Vec2 From(const Vals& a) { return {a.v[0], a.v[1]}; }
};
template <>
struct Traits<eng::Vec3> {
    static constexpr int dims = 3;
    static Vals To(eng::Vec3 x) { return {{x.x, x.y, x.z}}; }
    static eng::Vec3 From(const Vals& a) { return {a.v[0], a.v[1], a.v[2]}; }
};
template <>
struct Traits<eng::Rect> {
    static constexpr int dims = 4;
    static Vals To(eng::Rect x) { return {{x.x, x.y, x.width, x.height}}; }
    static eng::Rect From(const Vals& a) { return {a.v[0], a.v[1], a.v[2], a.v[3]}; }
};
template <>
struct Traits<eng::Color> {
    static constexpr int dims = 4;
    static Vals To(eng::Color x) { return {{x.r, x.g, x.b, x.a}}; }
    static eng::Color From(const Vals& a) { return {a.v[0], a.v[1], a.v[2], a.v[3]}; }
};

template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, eng::Vec2> ||
    std::is_same_v<T, eng::Vec3> || std::is_same_v<T, eng::Color> || std::is_same_v<T, eng::Rect>;
// Punch, shake and vibrate move a value around its start, which colours and integers don't do.
template <class T>
inline constexpr bool kOffsettable =
    std::is_same_v<T, float> || std::is_same_v<T, eng::Vec2> || std::is_same_v<T, eng::Vec3>;

class Access {
  public:
    explicit Access(int dims) : dims(dims) {}
    virtual ~Access() = default;
    virtual Vals Get() = 0;
    virtual void Set(const Vals& v) = 0;
    const int dims;
};

template <class T, class G, class S>
class AccessOf final : public Access {
  public:
    AccessOf(G get, S set) : Access(Traits<T>::dims), get_(std::move(get)), set_(std::move(set)) {}
    Vals Get() override { return Traits<T>::To(static_cast<T>(get_())); }
    void Set(const Vals& v) override { set_(Traits<T>::From(v)); }

  private:
    G get_;
    S set_;
};

template <class Get>
using ValueOf = std::decay_t<std::invoke_result_t<Get&>>;

template <class Get, class Set>
std::unique_ptr<Access> MakeAccess(Get get, Set set) {
    using T = ValueOf<Get>;
    static_assert(kTweenable<T>,
                  "a tween animates float, int, eng::Vec2, eng::Vec3, eng::Color or eng::Rect: make the "
                  "getter return one");
    static_assert(std::is_invocable_v<Set&, T>, "the setter must take the type the getter returns");
    return std::make_unique<AccessOf<T, Get, Set>>(std::move(get), std::move(set));
}

}  // namespace detail

class Tweens;
class Tween;

// The operations every handle has. All of them are no-ops on a stale or empty handle; the
// timing setters (delay, loops) only act before the tween has started and outside sequences.
template <class Self>
class Handle {
  public:
    // See tw::Evaluate for amplitude and period. A punch, shake or vibration keeps its own shape and,
    // given an ease, runs its course at the ease's pace; sequences ignore it.
    Self& SetEase(Ease ease, float amplitude = 0, float period = 0);
    Self& SetDelay(float seconds);
    // legs: how many times it runs; yoyo legs alternate towards the end and back. -1: for ever.
    Self& SetLoops(int legs, LoopType type = LoopType::Restart);
    // The end is an offset from the start value read when the tween starts.
    Self& SetRelative(bool relative = true);
    // Values are rounded to whole units while running (the end value is set as given).
    Self& SetSnapping(bool snapping = true);
    Self& SetId(int id);
    Self& SetId(std::string_view id);
    Self& SetTarget(Target target);
    // Names what the tween animates for the overwrite rule; the shortcuts set it themselves.
    Self& SetProperty(std::string name, uint32_t parts = kAllParts);
    // When this tween starts, every older tween on the same target and property is killed
    // silently, running or still delayed.
    Self& SetOverwrite(bool overwrite = true);
    // Start fires when the delay is over, before the start value is read.
    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);

    // Running or waiting for its delay; a member of a sequence while its sequence runs.
    bool IsActive() const;
    bool empty() const { return id_ == 0; }
    uint64_t id() const { return id_; }
    // With complete: the value jumps to where the tween would end (an endless loop ends its
    // current leg) and the completion fires. Without: it just stops.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

  protected:
    Handle() = default;
    Handle(Tweens* service, uint64_t id);
    Self& self() { return static_cast<Self&>(*this); }

    eng::Ref<Tweens> service_;
    uint64_t id_ = 0;

    friend class Tweens;
};

class Tween : public Handle<Tween> {
  public:
    Tween() = default;

  private:
    friend class Tweens;
    friend class Sequence;
    template <class>
    friend class Handle;
    using Handle<Tween>::Handle;
};

// A timeline of tweens. Adding a tween moves it into the sequence (it must not have started
// yet); a member's delay counts inside its place. Each member's time is taken from the
// sequence's, so sequences don't drift. Members are fixed once the sequence starts. A looped
// sequence replays its members, whose completions fire on every forward pass (a yoyo's way
// back only shows values); members keep the start values they read on the first pass.
class Sequence : public Handle<Sequence> {
  public:
    Sequence() = default;
    operator Tween() const;

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the start of the member added last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    // The timeline's length without delay and loops.
    float Duration() const;

  private:
    friend class Tweens;
    template <class>
    friend class Handle;
    using Handle<Sequence>::Handle;
};

class Tweens final : public eng::System, public eng::Lifetime {
  public:
    explicit Tweens(eng::Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The engine's tween service, made on first use.
    static Tweens& Of(eng::Engine& engine);
    eng::Engine& engine() const { return engine_; }

    // The ease of tweens made from now on that don't name one.
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease defaultEase() const { return defaultEase_; }

    Tween MakeValue(Target target, std::unique_ptr<detail::Access> access, detail::Vals end, float duration);
    // A run through offsets from the start value: offsets[0] and the last are zero.
    Tween MakeWaypoints(Target target, std::unique_ptr<detail::Access> access,
                        std::vector<detail::Vals> offsets, float duration);
    // start + amplitude x sin(2 pi t / period), fading linearly to nothing over the duration.
    Tween MakeWave(Target target, std::unique_ptr<detail::Access> access, detail::Vals amplitude,
                   float period, float duration);
    Sequence MakeSequence();
    Tween MakeCall(float delay, std::function<void()> callback);

    // Each returns how many tweens it stopped. A member of a sequence is stopped alone; its
    // sequence runs on.
    int Kill(int id, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int Kill(const Target& target, bool complete = false);
    int KillAll(bool complete = false);
    // The tweens of the object, its components and everything below it.
    int KillTree(const eng::Object& root, bool complete = false);
    bool IsTweening(int id) const;
    bool IsTweening(std::string_view id) const;
    bool IsTweening(const Target& target) const;
    // Active tweens and sequences, not counting members.
    int activeCount() const;

    void OnTweens(eng::Engine& engine) override;

  private:
    template <class>
    friend class Handle;
    friend class Sequence;
    struct Node;
    struct ValueNode;
    struct SequenceNode;
    struct CallNode;
    struct Slot {
        Node* node = nullptr;
        uint32_t generation = 1;
    };

    Node* Find(uint64_t id) const;
    Node* Adopt(std::unique_ptr<Node> node, Target target);
    void Register(Node& node);
    void Release(Node& node);
    bool Advance(Node& node, double time);
    bool Start(Node& node);
    void Conclude(Node& node);
    void Complete(Node& node);
    void Stop(Node& node);
    bool Over(const Node& node) const;
    bool Active(const Node& node) const;
    void Overwrite(const Node& node);
    template <class Match>
    int KillWhere(const Match& match, bool complete);
    template <class Match>
    bool AnyWhere(const Match& match) const;
    // where: 0 appends, 1 joins, 2 inserts at the given time.
    void AddToSequence(uint64_t sequence, Tween tween, int where, float at);
    void AddCallback(uint64_t sequence, std::function<void()> callback, int where, float at);
    void Compact();
    static void Call(const std::function<void()>& f);

    eng::Engine& engine_;
    std::vector<std::unique_ptr<Node>> running_;  // top level, creation order
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    uint64_t serial_ = 0;
    Ease defaultEase_ = kDefaultEase;
    bool dirty_ = false;
};

// Generic tweens through a getter and a setter.
template <class Get, class Set>
Tween To(eng::Engine& engine, Target target, Get get, Set set, const detail::ValueOf<Get>& end,
         float duration) {
    using T = detail::ValueOf<Get>;
    auto access = detail::MakeAccess(std::move(get), std::move(set));
    return Tweens::Of(engine).MakeValue(std::move(target), std::move(access), detail::Traits<T>::To(end),
                                        duration);
}
template <class Get, class Set>
Tween To(eng::Engine& engine, Get get, Set set, const detail::ValueOf<Get>& end, float duration) {
    return To(engine, Target{}, std::move(get), std::move(set), end, duration);
}

// A swing towards start + strength and back, swinging vibrato times in all, each swing back past
// the start by elasticity (0 to 1) of the one before, fading out. Ends exactly on the start.
template <class Get, class Set>
Tween Punch(eng::Engine& engine, Target target, Get get, Set set, const detail::ValueOf<Get>& strength,
            float duration, int vibrato = 10, float elasticity = 1);
// vibrato jolts to random offsets within strength, each turned from the last by 180 degrees
// give or take randomness (0 to 180); fading out when asked. Ends exactly on the start. Draws
// from the engine's random source when called.
template <class Get, class Set>
Tween Shake(eng::Engine& engine, Target target, Get get, Set set, const detail::ValueOf<Get>& strength,
            float duration, int vibrato = 10, float randomness = 90, bool fadeOut = true);
// An even wobble: start + amplitude x sin(2 pi t / period), dying away over the duration.
template <class Get, class Set>
Tween Vibrate(eng::Engine& engine, Target target, Get get, Set set, const detail::ValueOf<Get>& amplitude,
              float period, float duration);

Sequence MakeSequence(eng::Engine& engine);
// Calls back after the delay of game time; bind it with SetTarget so it ends with its context.
Tween DelayedCall(eng::Engine& engine, float delay, std::function<void()> callback);

inline int Kill(eng::Engine& engine, int id, bool complete = false) {
    return Tweens::Of(engine).Kill(id, complete);
}
inline int Kill(eng::Engine& engine, std::string_view id, bool complete = false) {
    return Tweens::Of(engine).Kill(id, complete);
}
inline int Kill(eng::Engine& engine, const Target& target, bool complete = false) {
    return Tweens::Of(engine).Kill(target, complete);
}
inline int KillTree(const eng::Object& root, bool complete = false) {
    return Tweens::Of(root.engine()).KillTree(root, complete);
}
inline bool IsTweening(eng::Engine& engine, int id) {
    return Tweens::Of(engine).IsTweening(id);
}
inline bool IsTweening(eng::Engine& engine, std::string_view id) {
    return Tweens::Of(engine).IsTweening(id);
}
inline bool IsTweening(eng::Engine& engine, const Target& target) {
    return Tweens::Of(engine).IsTweening(target);
}
inline bool IsActive(const Tween& tween) {
    return tween.IsActive();
}
// For routines: co_await tw::WaitFor(tween) resumes in the frame the tween ends or is killed.
eng::wait::Until WaitFor(Tween tween);

namespace detail {

std::vector<Vals> PunchOffsets(const Vals& strength, int dims, int vibrato, float elasticity);
std::vector<Vals> ShakeOffsets(eng::Random& random, const Vals& strength, int dims, int vibrato,
                               float randomness, bool fadeOut);

}  // namespace detail

template <class Get, class Set>
Tween Punch(eng::Engine& engine, Target target, Get get, Set set, const detail::ValueOf<Get>& strength,
            float duration, int vibrato, float elasticity) {
    using T = detail::ValueOf<Get>;
    static_assert(detail::kOffsettable<T>, "punch moves float, eng::Vec2 or eng::Vec3 values");
    auto offsets =
        detail::PunchOffsets(detail::Traits<T>::To(strength), detail::Traits<T>::dims, vibrato, elasticity);
    return Tweens::Of(engine).MakeWaypoints(
        std::move(target), detail::MakeAccess(std::move(get), std::move(set)), std::move(offsets), duration);
}

template <class Get, class Set>
Tween Shake(eng::Engine& engine, Target target, Get get, Set set, const detail::ValueOf<Get>& strength,
            float duration, int vibrato, float randomness, bool fadeOut) {
    using T = detail::ValueOf<Get>;
    static_assert(detail::kOffsettable<T>, "shake moves float, eng::Vec2 or eng::Vec3 values");
    auto offsets = detail::ShakeOffsets(engine.random(), detail::Traits<T>::To(strength),
                                        detail::Traits<T>::dims, vibrato, randomness, fadeOut);
    return Tweens::Of(engine).MakeWaypoints(
        std::move(target), detail::MakeAccess(std::move(get), std::move(set)), std::move(offsets), duration);
}

template <class Get, class Set>
Tween Vibrate(eng::Engine& engine, Target target, Get get, Set set, const detail::ValueOf<Get>& amplitude,
              float period, float duration) {
    using T = detail::ValueOf<Get>;
    static_assert(detail::kOffsettable<T>, "vibrate moves float, eng::Vec2 or eng::Vec3 values");
    return Tweens::Of(engine).MakeWave(std::move(target), detail::MakeAccess(std::move(get), std::move(set)),
                                       detail::Traits<T>::To(amplitude), period, duration);
}

}  // namespace tw
