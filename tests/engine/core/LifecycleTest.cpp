/*
 * Builds small scenes, steps whole frames and compares the exact list of component calls with the
 * order the engine must keep. Recorder components append "label.Call" lines to one static journal,
 * and Take hands those lines over and empties it, so an expectation covers what happened since the
 * previous Take. A label is set after AddComponent returns, so calls made during the add on an
 * active object carry the default label "r". The other components here create, enable or destroy
 * something from inside a callback, to check that a pass under way copes with the change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::GameObject;
using engine::Handle;

namespace {

class LifecycleTest : public CoreTest {
  protected:
    // The journal is static and outlives a test, so it is emptied here; otherwise the first Take
    // of a test could return lines from the one before it.
    void SetUp() override {
        CoreTest::SetUp();
        Recorder::Register();
        Recorder::journal.clear();
    }
    // Copies the journal before emptying it. A bare Take() in a test throws away the calls made by
    // the setup steps above it.
    static std::vector<std::string> Take() {
        auto j = Recorder::journal;
        Recorder::journal.clear();
        return j;
    }
    using Calls = std::vector<std::string>;
};

// Adds a child component from inside Awake, to check that creation calls nest at once.
class Spawner : public engine::Component {
  public:
    void Awake() override {
        Recorder::journal.push_back("spawner.Awake");
        // The add runs the new component's Awake and OnEnable before it returns, so both lines
        // land between the two pushed here.
        auto* r = gameObject()->AddComponent<Recorder>();
        r->label = "late";  // set after its Awake ran: Awake already logged "r"
        Recorder::journal.push_back("spawner.after-add");
    }
};

TEST_F(LifecycleTest, CreationAndEnableRunBeforeTheCallerContinues) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"}));

    go->AddComponent<Spawner>();
    EXPECT_EQ(Take(), (Calls{"spawner.Awake", "r.Awake", "r.OnEnable", "spawner.after-add"}));
}

TEST_F(LifecycleTest, StartRunsOnceJustBeforeTheFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    Take();
    // Two frames, but one Start: the first gives Start, Update, LateUpdate and the second only
    // Update, LateUpdate.
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

// A component made during another's Update starts on the next frame, never inside that call.
class MakesOneInUpdate : public engine::Component {
  public:
    // Limits the component to one creation. Without it the second frame would make another object
    // and add its Awake and OnEnable to the expected list.
    bool made = false;
    void Update() override {
        if (made) return;
        made = true;
        GameObject::Create("B")->AddComponent<Recorder>()->label = "b";
        Recorder::journal.push_back("maker.made");
    }
};

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
    GameObject::Create("M")->AddComponent<MakesOneInUpdate>();
    // Awake and OnEnable of the new component run inside the maker's Update, yet it gets no
    // LateUpdate in this frame, although that pass comes later: nothing per-frame reaches it
    // before its Start.
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable", "maker.made"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationRunsDisableAndEnableDownTheTreeOnlyOnChange) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    root->AddComponent<Recorder>()->label = "root";
    child->AddComponent<Recorder>()->label = "child";
    Take();

    root->SetActive(true);  // already active: nothing fires again
    EXPECT_TRUE(Take().empty());

    // The parent's call comes before the child's. Only the effective state of the child changes;
    // its own flag stays true, which is why the two getters differ below.
    root->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"root.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    // This clears the child's own flag while its effective state is already off. Switching the
    // root on again therefore enables the root alone, and the child waits for its own
    // SetActive(true).
    child->SetActive(false);  // inactive under an inactive parent: no calls
    root->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"root.OnEnable"}));
    child->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilFirstActivation) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    // On an inactive object even Awake waits, so the add logs nothing. The first activation then
    // runs both calls, in the usual order.
    go->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentDisableStopsPerFrameCallsButNotStart) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    // Disabled before any frame has run, so it has not started yet. The next frame gives it
    // neither Start nor Update; once enabled, it gets Start and its first Update in the same
    // frame.
    r->SetEnabled(false);
    Take();
    Frames(1);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, WaitingComponentsStartInCreationOrderOnceTheyGoLive) {
    // Only components not started yet are looked at each frame: those that wait (inactive,
    // disabled) must start in creation order when they can, once, and a destroyed one never.
    GameObject* sleeper = GameObject::Create("Sleeper");
    // Switched off before the add, so Awake is held back too and will already log under the label
    // "a".
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>()->label = "a";
    auto* b = GameObject::Create("B")->AddComponent<Recorder>();
    b->label = "b";
    b->SetEnabled(false);
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->SetActive(false);
    doomed->AddComponent<Recorder>()->label = "d";
    GameObject::Create("C")->AddComponent<Recorder>()->label = "c";
    Frames(1);
    Take();
    // This object was never activated, so its component is still among those waiting to start when
    // it is destroyed. The frame that follows must drop it from them.
    engine::Destroy(doomed);
    Frames(1);
    // Enabled in the reverse of creation order on purpose: b goes live first, but a was created
    // first and must start first.
    b->SetEnabled(true);
    sleeper->SetActive(true);
    Take();
    Frames(1);
    Calls starts;
    for (const std::string& call : Take())
        if (call.ends_with(".Start")) starts.push_back(call);
    EXPECT_EQ(starts, (Calls{"a.Start", "b.Start"}));
    // Going inactive and active again gives OnDisable and OnEnable, but must not put a started
    // component back among those waiting.
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    Take();
    Frames(1);
    for (const std::string& call : Take()) EXPECT_FALSE(call.ends_with(".Start")) << call;
}

// Enables a component made before it from its own Start.
class EnablesInStart : public engine::Component {
  public:
    // Must be set before the first frame, since Start uses it without a null check.
    engine::Component* other = nullptr;
    void Start() override {
        Recorder::journal.push_back("enabler.Start");
        other->SetEnabled(true);
    }
};

TEST_F(LifecycleTest, ComponentEnabledFromAnEarlierStartStillStartsBeforeTheUpdates) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    r->SetEnabled(false);
    // The disabled component was made first, so a single walk over the waiting ones has already
    // passed it when this Start enables it. It must still get its own Start before the Update pass
    // of the same frame.
    GameObject::Create("B")->AddComponent<EnablesInStart>()->other = r;
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"enabler.Start", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameThenHandlesReadNone) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    auto* r = child->AddComponent<Recorder>();
    // One handle each for the root, its child and the child's component: destroying the root alone
    // must empty all three.
    Handle<GameObject> rootRef(root);
    Handle<GameObject> childRef(child);
    Handle<Recorder> recorderRef(r);
    Frames(1);
    Take();

    // Destroy only schedules the removal. The object still takes part in the next frame's Update
    // and LateUpdate, and OnDisable and OnDestroy follow at its end.
    engine::Destroy(root);
    EXPECT_TRUE(rootRef) << "still there until the frame ends";
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(LifecycleTest, HandleToARecycledSlotStaysNone) {
    GameObject* a = GameObject::Create("A");
    Handle<GameObject> old(a);
    engine::Destroy(a);
    Frames(1);
    GameObject* b = GameObject::Create("B");  // likely reuses A's slot
    // Even if the new object sits in the same slot, the old handle must not come to mean B, while
    // a fresh handle to B is valid.
    EXPECT_FALSE(old);
    EXPECT_TRUE(Handle<GameObject>(b));
}

TEST_F(LifecycleTest, ReachingThroughAHandleWhoseObjectIsGoneStopsTheProgram) {
    // In this style the death test runs the test program again in a new process up to the checked
    // statement, instead of only forking. The parent lives on, so several such checks can follow
    // one another.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameObject* a = GameObject::Create("A");
    auto* r = a->AddComponent<Recorder>();
    Handle<GameObject> object(a);
    Handle<Recorder> component(r);
    // Both handles work while the object lives, so the deaths below come from the destruction and
    // not from the handles themselves.
    EXPECT_EQ(object->name(), "A");
    EXPECT_EQ(component->label, "r");
    engine::Destroy(a);
    Frames(1);
    EXPECT_DEATH(object->name(), "after its object was destroyed");
    EXPECT_DEATH((void)component->label, "after its object was destroyed");
    EXPECT_DEATH((void)(*component).label, "after its object was destroyed");
}

// Destroys another object at once from its own update, as an editor component replacing a model does.
class Replacer : public engine::Component {
  public:
    // A handle and not a plain pointer: after the first destruction it reads as none, so later
    // updates do nothing.
    Handle<GameObject> victim;
    void Update() override {
        if (victim) engine::World::Get().DestroyImmediate(victim.Get());
    }
};

TEST_F(LifecycleTest, DestroyingAtOnceFromAnUpdateSkipsNoOtherComponentsUpdate) {
    // The victim comes before the destroyer in the update order, so freeing it at once would shift
    // the rest of the list under the pass.
    GameObject* b = GameObject::Create("B");
    // With the order b, b2, replacer, c, d, e, f the replacer runs at index 2. If the two entries
    // before it were removed at once, c would move to index 1 and d to 2, and the pass would go on
    // at index 3 with e, missing both.
    b->AddComponent<Recorder>()->label = "b";
    b->AddComponent<Recorder>()->label = "b2";
    GameObject* a = GameObject::Create("A");
    auto* replacer = a->AddComponent<Replacer>();
    for (const char* name : {"c", "d", "e", "f"})
        GameObject::Create(name)->AddComponent<Recorder>()->label = name;
    Frames(1);
    Take();
    replacer->victim = b;
    Frames(1);
    // Only c to f are counted here, because b and b2 may already have had their Update before the
    // replacer ran. The next frame, with b gone, is compared in full.
    const Calls calls = Take();
    for (const char* name : {"c", "d", "e", "f"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(name) + ".Update"), 1)
            << "the pass skipped or repeated " << name;
    EXPECT_FALSE(Handle<GameObject>(replacer->victim));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"c.Update", "d.Update", "e.Update", "f.Update", "c.LateUpdate", "d.LateUpdate",
                             "e.LateUpdate", "f.LateUpdate"}));
}

// Destroys another object at once from its own disable or destroy call, as a component tidying
// up what it made does.
class Tidier : public engine::Component {
  public:
    // Both callbacks may try to destroy it; whichever comes second finds the handle empty and does
    // nothing.
    Handle<GameObject> made;
    bool onDisable = false;
    void OnDisable() override {
        if (onDisable && made) engine::World::Get().DestroyImmediate(made.Get());
    }
    void OnDestroy() override {
        if (made) engine::World::Get().DestroyImmediate(made.Get());
    }
};

TEST_F(LifecycleTest, DestroyingAtOnceFromADisableOrDestroyCallSkipsNoneOfTheDyingObjects) {
    for (bool onDisable : {false, true}) {
        SCOPED_TRACE(onDisable ? "from OnDisable" : "from OnDestroy");
        // Each round begins with a fresh engine, so nothing from the round before can answer the
        // lookup of "Made" at the end.
        engine::Engine::Reset();
        GameObject* owner = GameObject::Create("Owner");
        auto* tidier = owner->AddComponent<Tidier>();
        tidier->made = GameObject::Create("Made");
        tidier->onDisable = onDisable;
        // Comes after the tidier on the same object, and the child comes further down the tree.
        // Both still have calls due when "Made" is taken out in the middle of the walk.
        owner->AddComponent<Recorder>()->label = "after";
        GameObject* child = GameObject::Create("Child");
        child->transform()->SetParent(owner->transform());
        Handle<Recorder> childRecorder(child->AddComponent<Recorder>());
        childRecorder->label = "child";
        Frames(1);
        Take();
        engine::Destroy(owner);
        Frames(1);
        // The whole tree gets OnDisable before any of it gets OnDestroy, and the list is the same
        // whichever callback destroys "Made".
        EXPECT_EQ(Take(),
                  (Calls{"after.Update", "child.Update", "after.LateUpdate", "child.LateUpdate",
                         "after.OnDisable", "child.OnDisable", "after.OnDestroy", "child.OnDestroy"}));
        EXPECT_FALSE(childRecorder);
        EXPECT_EQ(GameObject::Find("Made"), nullptr);
    }
    // The same while the whole world is cleared.
    GameObject* owner = GameObject::Create("Owner");
    auto* tidier = owner->AddComponent<Tidier>();
    tidier->made = GameObject::Create("Made");
    tidier->onDisable = true;
    GameObject::Create("Child")->transform()->SetParent(owner->transform());
    // Created after "Made", so the clearing walk has yet to reach it when the tidier removes an
    // object ahead of it. It must still get each of its two calls once.
    GameObject::Create("Later")->AddComponent<Recorder>()->label = "later";
    Frames(1);
    Take();
    engine::Engine::Reset();
    EXPECT_EQ(Take(), (Calls{"later.OnDisable", "later.OnDestroy"}));
}

TEST_F(LifecycleTest, NeverActivatedObjectGetsNoDestroyCall) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // Its Awake never ran, so neither OnDisable nor OnDestroy is due: the closing calls are made
    // only for what was opened.
    engine::Destroy(go);
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, FindSkipsInactiveAndFindsByPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    EXPECT_EQ(GameObject::Find("Root/Child"), child);
    EXPECT_EQ(root->transform()->Find("Child"), child->transform());
    child->SetActive(false);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    // The search begins at the object itself, so the root's own Transform is found. The flag says
    // whether inactive objects count: two transforms with it, only the root's without.
    EXPECT_EQ(root->GetComponentInChildren<engine::Transform>(false), root->transform());
    EXPECT_EQ(root->GetComponentsInChildren<engine::Transform>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<engine::Transform>(false).size(), 1u);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPoseUnlessAsked) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C");
    child->transform()->SetPosition({12, 0, 0});

    // With true the world position stays, so the local one is worked out from the parent: (12 -
    // 10) / 2 = 1.
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_NEAR(child->transform()->position().x, 12, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().x, 1, 1e-4);

    child->transform()->SetParent(nullptr, true);
    // Detaching with true left the local x at 12. With false that local value is kept and the
    // world one follows from the parent: 10 + 2 * 12 = 34.
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_NEAR(child->transform()->localPosition().x, 12, 1e-4);
    EXPECT_NEAR(child->transform()->position().x, 34, 1e-4);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C");
    child->AddComponent<Recorder>();
    Take();
    // The child's own flag is never touched; moving it under or out of an inactive parent changes
    // its effective state, and that alone fires the calls.
    child->transform()->SetParent(parent->transform());
    EXPECT_EQ(Take(), (Calls{"r.OnDisable"}));
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (Calls{"r.OnEnable"}));
}

}  // namespace

namespace {

// Per-frame calls reach a component however its type comes by them: its own, a base's, or one it
// keeps private; a type that overrides none is left out of the passes.
class Ticker : public engine::Component {
  public:
    void Update() override { Recorder::journal.push_back(name() + ".Update"); }
};
class InheritsTicker : public Ticker {};
// The override is private because a class is private by default. The engine must reach it through
// the base class and still notice that the type has one.
class PrivateLate : public engine::Component {
    void LateUpdate() override { Recorder::journal.push_back(name() + ".LateUpdate"); }
};
class Idle : public engine::Component {};

TEST_F(LifecycleTest, PerFrameCallsReachInheritedAndPrivateOverridesAndSkipNone) {
    // Registered by name so that it can be added below through the registry, without the type
    // being given to AddComponent. Its passes must be known on that route as well.
    engine::TypeBuilder<InheritsTicker>("InheritsTicker");
    GameObject::Create("own")->AddComponent<Ticker>();
    GameObject::Create("idle")->AddComponent<Idle>();
    GameObject::Create("inherited")->AddComponent(*engine::TypeRegistry::Find("InheritsTicker"));
    GameObject::Create("private")->AddComponent<PrivateLate>();
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"own.Update", "inherited.Update", "private.LateUpdate"}));
    // Checked while compiling: a type without per-frame overrides has an empty set of passes, and
    // that holds for Transform, which the objects carry.
    static_assert(engine::PassesOf<Idle>() == 0 && engine::PassesOf<engine::Transform>() == 0);
}

}  // namespace
