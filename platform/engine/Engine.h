// The engine: the scene, the frame loop, the clocks, the shared random source, routines,
// templates, built-in text resources and the registry of services and systems.
//
// Step(dt) runs one frame: clocks, input, start hooks, per-frame hooks (creation order),
// tweens, due routines, deferred destruction, then the frame-end systems and drawing.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"

namespace eng {

using WallTime = std::chrono::system_clock::time_point;

// Real (unscaled) time and the wall clock. The manual clocks advance with each step and can
// be moved by the test; the system clocks read the machine's.
class Clocks {
  public:
    virtual ~Clocks() = default;
    virtual double RealSeconds() const = 0;
    virtual WallTime WallNow() const = 0;
    virtual void OnStep(double /*dt*/) {}
};

class ManualClocks : public Clocks {
  public:
    explicit ManualClocks(WallTime wallStart);
    double RealSeconds() const override { return real_; }
    WallTime WallNow() const override { return wall_; }
    void OnStep(double dt) override { Advance(dt); }
    // Moves both clocks forward, as time spent away from the game does.
    void Advance(double seconds);
    void SetWall(WallTime t) { wall_ = t; }

  private:
    double real_ = 0;
    WallTime wall_;
};

class SystemClocks : public Clocks {
  public:
    SystemClocks() : start_(std::chrono::steady_clock::now()) {}
    double RealSeconds() const override;
    WallTime WallNow() const override { return std::chrono::system_clock::now(); }

  private:
    std::chrono::steady_clock::time_point start_;
};

// A part of the frame loop that is not a component: input dispatch, tweens, preference
// commits, HTTP polling, drawing.
class System {
  public:
    virtual ~System() = default;
    virtual void OnFrameBegin(Engine&) {}
    virtual void OnInput(Engine&) {}
    virtual void OnTweens(Engine&) {}
    virtual void OnFrameEnd(Engine&) {}
    virtual void OnDraw(Engine&) {}
    virtual void OnPause(Engine&, bool /*paused*/) {}
    virtual void OnQuit(Engine&) {}
};

// Factories registered by resource path; instantiating builds a fresh tree.
class Templates {
  public:
    using Factory = std::function<Object*(Object* parent)>;
    void Register(std::string path, Factory factory) { factories_[std::move(path)] = std::move(factory); }
    bool Has(std::string_view path) const { return factories_.count(std::string(path)) > 0; }
    std::vector<std::string> Paths() const;

  private:
    friend class Engine;
    std::map<std::string, Factory, std::less<>> factories_;
};

// Built-in text resources ("defaultConfig", "BuildInfo", the localisation table).
class Resources {
  public:
    void AddText(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }
    std::optional<std::string_view> Text(std::string_view name) const;

  private:
    std::map<std::string, std::string, std::less<>> texts_;
};

struct EngineOptions {
    uint64_t seed = 1;
    // null: manual clocks whose wall clock starts at 2026-06-15 12:00 UTC.
    std::unique_ptr<Clocks> clocks;
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the static parts of the game use; there is one at a time.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // Scene.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    void Destroy(Object* object);
    void Destroy(Component* component);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    // "/Root/child" or "Root/child" from the scene roots.
    Object* Find(std::string_view path) const;
    // The first object with that name anywhere, active ones only unless asked.
    Object* FindByName(std::string_view name, bool includeInactive = false) const;
    // Destroys every root not marked to survive, then builds the new scene.
    void LoadScene(const std::function<void(Engine&)>& build);
    int sceneLoads() const { return sceneLoads_; }

    // Frame loop.
    void Step(double dt);
    void Pause();
    void Resume();
    bool paused() const { return paused_; }
    void Quit();
    bool quitRequested() const { return quit_; }

    // Time.
    float time() const { return static_cast<float>(time_); }
    double timeD() const { return time_; }
    float deltaTime() const { return static_cast<float>(dt_); }
    double realTime() const { return clocks_->RealSeconds(); }
    uint64_t frameCount() const { return frame_; }
    WallTime wallNow() const { return clocks_->WallNow(); }
    Clocks& clocks() { return *clocks_; }
    ManualClocks* manualClocks() { return dynamic_cast<ManualClocks*>(clocks_.get()); }

    // Random.
    Random& random() { return random_; }
    // The seed a "generator seeded from the clock" gets.
    int ClockSeed();
    void SetClockSeedSource(std::function<int()> source) { clockSeed_ = std::move(source); }

    // Routines.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    size_t runningRoutines() const { return byId_.size(); }

    // Templates and resources.
    Templates& templates() { return templates_; }
    Resources& resources() { return resources_; }
    // Builds the template under parent; hooks run once the whole tree exists. Null and a log
    // line when nothing is registered under the path.
    Object* Instantiate(std::string_view path, Object* parent);

    // Services: objects the engine owns or is lent, found by type.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        auto holder = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *holder;
        owned_.push_back(holder);
        Provide<T>(&ref);
        if constexpr (std::is_base_of_v<System, T>) AddSystem(&ref);
        return ref;
    }
    template <class T>
    void Provide(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    void AddSystem(System* system) { systems_.push_back(system); }
    void RemoveSystem(System* system);

  private:
    friend class Object;
    friend class Component;
    friend struct Routine::promise_type;

    struct RoutineEntry {
        uint64_t id = 0;
        Routine::Handle handle;
        Component* owner = nullptr;
        std::weak_ptr<char> ownerLife;
        bool running = false;
        bool killed = false;
    };

    void RegisterComponent(Component* c);
    void QueueStart(Component* c) { pendingStart_.emplace_back(c); }
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void FlushDestroyed();
    void MarkDestroyed(Object& o);
    void KillRoutinesOf(Component& c);
    bool ResumeEntry(RoutineEntry& e);
    void FinishEntry(RoutineEntry& e);
    bool Due(const Routine::WaitState& w) const;

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<Ref<Component>> components_;  // creation order
    std::vector<Ref<Component>> pendingStart_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::unordered_map<uint64_t, RoutineEntry*> byId_;
    uint64_t nextRoutineId_ = 1;

    std::unique_ptr<Clocks> clocks_;
    Random random_;
    std::function<int()> clockSeed_;
    Templates templates_;
    Resources resources_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<std::shared_ptr<void>> owned_;
    std::vector<System*> systems_;

    double time_ = 0;
    double dt_ = 0;
    uint64_t frame_ = 0;
    int sceneLoads_ = 0;
    bool paused_ = false;
    bool quit_ = false;
    bool inStep_ = false;
};

}  // namespace eng
