// Scene objects and their components. An object owns its components and children; everyone
// else holds a Ref, which reads empty once the target is destroyed. Hooks run in the order
// the frame loop documents: creation, enable/disable (synchronously inside SetActive),
// start before the first update, destroy.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace eng {

class Engine;
class Object;
class Component;

// The life token that weak handles watch.
class Lifetime {
  public:
    bool alive() const { return static_cast<bool>(life_); }
    std::weak_ptr<char> token() const { return life_; }

  protected:
    void Expire() { life_.reset(); }

  private:
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// A weak handle to an object or component.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = target->token();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const std::unique_ptr<U>& owner) : Ref(static_cast<T*>(owner.get())) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

class Component : public Lifetime {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // The first step runs before this returns. The routine dies when this component's
    // object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Copies this component onto another object, for widget trees that can be cloned.
    // The default cannot be cloned and returns null.
    virtual Component* CloneOnto(Object& target) const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnNotify(std::string_view /*message*/) {}

  private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableHookOn_ = false;
    bool destroyed_ = false;
    std::vector<uint64_t> routines_;
};

class Object : public Lifetime {
  public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool destroyed() const { return destroyed_; }

    // Transform. Rotation is Euler degrees (z counter-clockwise on screen).
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEuler() const { return localEuler_; }
    void SetLocalEuler(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Mat4 LocalMatrix() const { return Mat4::TRS(localPosition_, localEuler_, localScale_); }
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    Vec3 euler() const;  // sum of Euler angles up the chain (exact for rotations about one axis)
    // Turns the object so that euler() becomes e under whatever its parents' turns are.
    void SetEuler(Vec3 e);

    // Hierarchy. Children are in sibling order; destroyed ones are gone from the list at once.
    Object* parent() const { return parent_; }
    // keepWorldPosition keeps the world position, turn and size.
    void SetParent(Object* parent, bool keepWorldPosition = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsDescendantOf(const Object* ancestor) const;

    // "a/b/c" below this object; an empty path is this object.
    Object* Find(std::string_view path) const;
    Object* FindChild(std::string_view name) const;
    // The first descendant (breadth first) with that name.
    Object* FindDeep(std::string_view name) const;
    // "/Root/child/grandchild".
    std::string Path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Delivers a named message to every component of this object and its active descendants.
    void Notify(std::string_view message);

    // Copies this tree (transforms, activity, clonable components) under a parent.
    Object* Clone(Object* parent) const;

  private:
    friend class Engine;
    friend class Component;
    Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive();
    static void RefreshComponent(Component& c);

    Engine* engine_;
    std::string name_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_ = Vec3::One();
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool destroyed_ = false;
};

}  // namespace eng
