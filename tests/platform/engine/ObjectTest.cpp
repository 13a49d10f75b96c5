/*
 * Exercises the engine's object tree on a headless engine: hook order, handles, lookups,
 * parenting, transforms, templates, scene loads and pauses. The hook tests attach Recorder
 * components, which append "tag:hook" strings to the shared g_events list, and then compare the
 * whole list, so a missing, extra or misplaced call fails alike. Hooks may run inside the call
 * that causes them or only when h steps a frame; the tests tell the two apart by checking the list
 * before and after stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/testing/Headless.h"

namespace {

using testing_support::Headless;

// One list for the Recorders of a test, so the order between objects is kept as well as the order
// within one.
std::vector<std::string> g_events;

class Recorder : public eng::Component {
  public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    std::string tag_;
    // Runs after the update event is recorded, so whatever it creates is listed behind that event.
    std::function<void()> onUpdate;

  protected:
    void Awake() override { g_events.push_back(tag_ + ":awake"); }
    void OnEnable() override { g_events.push_back(tag_ + ":enable"); }
    void OnDisable() override { g_events.push_back(tag_ + ":disable"); }
    void Start() override { g_events.push_back(tag_ + ":start"); }
    void Update() override {
        g_events.push_back(tag_ + ":update");
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { g_events.push_back(tag_ + ":destroy"); }
    void OnNotify(std::string_view m) override { g_events.push_back(tag_ + ":" + std::string(m)); }
};

class ObjectTest : public ::testing::Test {
  protected:
    // The list outlives a test, so it is emptied before each one; a test that wants only later
    // events clears it again itself.
    void SetUp() override { g_events.clear(); }
    Headless h;
};

// The world turn is converted to a local one by subtracting the parent's: 90 under 30 gives 60. A
// world turn of 0 gives -30, written as a negative angle and not wrapped to 330.
TEST_F(ObjectTest, AWorldTurnIsSetUnderATurnedParent) {
    eng::Object* parent = h.engine().CreateObject("parent");
    eng::Object* child = h.engine().CreateObject("child", parent);
    parent->SetLocalEuler({0, 0, 30});
    child->SetEuler({0, 0, 90});
    EXPECT_FLOAT_EQ(child->localEuler().z, 60);
    EXPECT_FLOAT_EQ(child->euler().z, 90);
    child->SetEuler({0, 0, 0});
    EXPECT_FLOAT_EQ(child->localEuler().z, -30);
}

TEST_F(ObjectTest, HooksRunInDocumentedOrder) {
    auto& e = h.engine();
    eng::Object* a = e.CreateObject("a");
    a->AddComponent<Recorder>("a");
    // On an active object AddComponent runs Awake and OnEnable before it returns; Start waits for
    // the first frame, just ahead of the first Update.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:awake", "a:enable"}));
    h.Frames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST_F(ObjectTest, SetActiveRunsHooksSynchronouslyParentFirstOnEnterChildrenFirstOnLeave) {
    auto& e = h.engine();
    eng::Object* p = e.CreateObject("p");
    // Switched off before the Recorders are added, so their Awake is held back until the parent is
    // switched on.
    p->SetActive(false);
    eng::Object* c = e.CreateObject("c", p);
    p->AddComponent<Recorder>("p");
    c->AddComponent<Recorder>("c");
    EXPECT_TRUE(g_events.empty());  // nothing runs on an inactive object
    p->SetActive(true);
    // The parent finishes both of its hooks before the child gets its first.
    EXPECT_EQ(g_events, (std::vector<std::string>{"p:awake", "p:enable", "c:awake", "c:enable"}));
    g_events.clear();
    p->SetActive(false);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:disable", "p:disable"}));
    // The child keeps its own flag while its parent is off, so switching the parent on again would
    // bring it back.
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(ObjectTest, StartRunsBeforeFirstUpdateEvenWhenCreatedDuringAFrame) {
    auto& e = h.engine();
    eng::Object* a = e.CreateObject("a");
    auto* ra = a->AddComponent<Recorder>("a");
    h.Frames(1);
    g_events.clear();
    ra->onUpdate = [&] {
        ra->onUpdate = nullptr;
        e.CreateObject("b")->AddComponent<Recorder>("b");
    };
    // Two frames, so "a:update" appears twice. The object made in the first gets Awake and
    // OnEnable at once, inside a's update, but its own first Update comes only in the second
    // frame, after its Start.
    h.Frames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:update", "b:awake", "b:enable", "b:start", "a:update",
                                                  "b:update"}));
}

TEST_F(ObjectTest, DestroyEmptiesHandlesAtOnceAndFreesAtFrameEnd) {
    auto& e = h.engine();
    eng::Object* p = e.CreateObject("p");
    eng::Object* c = e.CreateObject("c", p);
    auto* rc = c->AddComponent<Recorder>("c");
    // Handles to the parent, the child and the child's component: destroying the parent must empty
    // all three, though only the parent is passed to Destroy.
    eng::Ref<eng::Object> rp(p), rch(c);
    eng::Ref<Recorder> rr(rc);
    // Drops the awake and enable events, leaving only what the destruction causes.
    g_events.clear();
    e.Destroy(p);
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rch);
    EXPECT_FALSE(rr);
    EXPECT_EQ(e.Find("/p"), nullptr);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:disable", "c:destroy"}));
    h.Frames(1);
    // Still two events after a full frame: the end of the frame must not run the hooks a second
    // time.
    EXPECT_EQ(g_events.size(), 2u);
}

TEST_F(ObjectTest, LookupsByPathNameAndComponentSearch) {
    auto& e = h.engine();
    eng::Object* root = e.CreateObject("UI Root");
    eng::Object* land = e.CreateObject("Landing", root);
    eng::Object* btn = e.CreateObject("startButton", land);
    btn->AddComponent<Recorder>("b");
    EXPECT_EQ(e.Find("/UI Root/Landing/startButton"), btn);
    // The leading slash is optional when the path starts at a root object.
    EXPECT_EQ(e.Find("UI Root/Landing"), land);
    EXPECT_EQ(e.Find("/UI Root/Nope"), nullptr);
    EXPECT_EQ(btn->Path(), "/UI Root/Landing/startButton");
    EXPECT_EQ(root->FindDeep("startButton"), btn);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    // The search upwards begins with the object itself, so the button finds its own component.
    EXPECT_EQ(btn->GetComponentInParent<Recorder>(), btn->GetComponent<Recorder>());
    // The button's own flag stays on; it drops out of the default searches because a parent is
    // off. Passing true includes inactive objects.
    land->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(e.FindByName("startButton"), nullptr);
    EXPECT_EQ(e.FindByName("startButton", true), btn);
}

TEST_F(ObjectTest, SiblingOrderAndReparenting) {
    auto& e = h.engine();
    eng::Object* p = e.CreateObject("p");
    eng::Object* a = e.CreateObject("a", p);
    eng::Object* b = e.CreateObject("b", p);
    b->SetAsFirstSibling();
    EXPECT_EQ(p->child(0), b);
    EXPECT_EQ(a->siblingIndex(), 1);
    p->SetLocalPosition({10, 0});
    a->SetLocalPosition({5, 0});
    // With true the world place is kept: parent at 10 plus local 5 gives 15 once there is no
    // parent.
    a->SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(a->position().x, 15);
    EXPECT_EQ(p->childCount(), 1);
}

TEST_F(ObjectTest, ReparentingKeepsWorldTurnAndSize) {
    auto& e = h.engine();
    eng::Object* p = e.CreateObject("p");
    p->SetLocalPosition({100, 50});
    p->SetLocalEuler({0, 0, 30});
    p->SetLocalScale({2, 2, 1});
    eng::Object* c = e.CreateObject("c", p);
    c->SetLocalPosition({10, 0});
    c->SetLocalEuler({0, 0, 10});
    const eng::Vec3 before = c->position();
    eng::Object* q = e.CreateObject("q");
    q->SetLocalEuler({0, 0, -20});
    c->SetParent(q, true);
    EXPECT_NEAR(c->position().x, before.x, 1e-3);
    EXPECT_NEAR(c->position().y, before.y, 1e-3);
    // The world turn is 30 + 10 = 40, so under a parent turned by -20 the local turn must become
    // 60. The new parent has scale 1, so the inherited size of 2 moves into the local scale.
    EXPECT_NEAR(c->localEuler().z, 60, 1e-3);
    EXPECT_NEAR(c->localScale().x, 2, 1e-4);
    EXPECT_NEAR(c->lossyScale().y, 2, 1e-4);
    // A turn the move did not change keeps its written value.
    c->SetLocalEuler({0, 0, 360});
    // Turned like the old parent, so the move needs no new local turn. The written 360 must then
    // survive as it is and not come back as 0, which would be the same pose.
    eng::Object* twin = e.CreateObject("twin");
    twin->SetLocalPosition({-40, 7});
    twin->SetLocalEuler({0, 0, -20});
    c->SetParent(twin, true);
    EXPECT_FLOAT_EQ(c->localEuler().z, 360);
}

TEST_F(ObjectTest, WorldTransformComposesRotationAndScale) {
    auto& e = h.engine();
    eng::Object* p = e.CreateObject("p");
    p->SetLocalEuler({0, 0, 90});
    p->SetLocalScale({2, 2, 1});
    eng::Object* c = e.CreateObject("c", p);
    c->SetLocalPosition({10, 0});
    // Scale comes first, then the turn: (10, 0) doubles to (20, 0), and 90 degrees carries that to
    // (0, 20).
    EXPECT_NEAR(c->position().x, 0, 1e-4);
    EXPECT_NEAR(c->position().y, 20, 1e-4);
    c->SetPosition({0, 0});
    EXPECT_NEAR(c->localPosition().x, 0, 1e-4);
}

TEST_F(ObjectTest, NotifyReachesActiveDescendantsOnly) {
    auto& e = h.engine();
    eng::Object* p = e.CreateObject("p");
    eng::Object* c = e.CreateObject("c", p);
    eng::Object* d = e.CreateObject("d", p);
    e.CreateObject("bare", p);
    c->AddComponent<Recorder>("c");
    d->AddComponent<Recorder>("d");
    d->SetActive(false);
    // Switching d off has recorded a disable event, which must not count as a notification.
    g_events.clear();
    p->Notify("WillAppear");
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:WillAppear"}));
}

TEST_F(ObjectTest, TemplatesBuildWholeTreeBeforeHooks) {
    auto& e = h.engine();
    e.templates().Register("MiniGames/MG_test", [&](eng::Object* parent) {
        eng::Object* root = e.CreateObject("MG_test", parent);
        root->AddComponent<Recorder>("root");
        e.CreateObject("child", root)->AddComponent<Recorder>("child");
        return root;
    });
    eng::Object* holder = e.CreateObject("holder");
    eng::Object* made = e.Instantiate("MiniGames/MG_test", holder);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), holder);
    // Parent before child, the order a tree also follows when it is switched on.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"root:awake", "root:enable", "child:awake", "child:enable"}));
    // An unregistered key is not fatal: the result is null and the key appears in the log.
    EXPECT_EQ(e.Instantiate("MiniGames/MG_none", holder), nullptr);
    EXPECT_TRUE(h.log().Contains("MiniGames/MG_none"));
}

TEST_F(ObjectTest, SceneLoadKeepsSurvivors) {
    auto& e = h.engine();
    eng::Object* keep = e.CreateObject("keep");
    keep->SetDontDestroyOnLoad(true);
    e.CreateObject("gone");
    // No frame is stepped before the checks, so the old scene must be gone and the new one built
    // when LoadScene returns.
    e.LoadScene([](eng::Engine& en) { en.CreateObject("fresh"); });
    EXPECT_NE(e.Find("/keep"), nullptr);
    EXPECT_EQ(e.Find("/gone"), nullptr);
    EXPECT_NE(e.Find("/fresh"), nullptr);
}

TEST_F(ObjectTest, PauseAndResumeHooks) {
    struct P : eng::Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* c = h.engine().CreateObject("x")->AddComponent<P>();
    h.PauseFor(30);
    // One pause gives two calls, true on leaving and false on coming back. The real clock moves by
    // the whole 30 seconds although the test steps no frames.
    EXPECT_EQ(c->seen, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(h.engine().realTime(), 30);
}

}  // namespace
