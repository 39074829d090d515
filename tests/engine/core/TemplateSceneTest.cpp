/*
 * Tests building objects from template files, replacing one scene with another, and reading text
 * resources. Component types are registered under string names before anything is built, because
 * the files refer to them by those names and an unknown one is only logged. Components then write
 * their calls into the shared Recorder::journal, and the tests read it back to check what ran and
 * in which order. The error tests capture the log first, then check both the messages and that the
 * rest of the template was still built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::GameObject;

namespace {

class Pointer : public engine::Component {
  public:
    engine::Handle<GameObject> target;
    // Differs from the 2.5 that the Crate test expects, so an attribute that was not read would
    // show.
    float speed = 1;
    std::string targetNameAtAwake;
    // Copies the name during Awake because that is the moment under test. A reference filled in
    // later would leave "none" here even if target were right in the end.
    void Awake() override { targetNameAtAwake = target ? target->name() : "none"; }
};

class Keeper : public engine::Component {
  public:
    // Marks the object as it wakes, so the mark is in place before a later scene load decides what
    // to destroy.
    void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};

class TemplateSceneTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Recorder::Register();
        // The journal is static and outlives a single test, so entries of an earlier one would
        // spoil the comparisons.
        Recorder::journal.clear();
        // The names given here also appear in error messages, as in "Pointer.speed".
        engine::TypeBuilder<Pointer>("Pointer")
            .Attr("target", &Pointer::target)
            .Attr("speed", &Pointer::speed);
        engine::TypeBuilder<Keeper>("Keeper");
    }
};

TEST_F(TemplateSceneTest, InstantiateBuildsTheTreeWithReferencesBeforeAwake) {
    GameObject* crate = engine::Instantiate("Templates/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name(), "Crate(Clone)");
    EXPECT_EQ(crate->layer(), 8);
    EXPECT_EQ(crate->tag(), "Box");
    auto* pointer = crate->GetComponent<Pointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_FLOAT_EQ(pointer->speed, 2.5f);
    // The target is a child in the same template, so the whole tree has to exist and its
    // references be resolved before the root's Awake runs.
    EXPECT_EQ(pointer->targetNameAtAwake, "Lid");
    // The inactive child is built but not awoken.
    EXPECT_EQ(Recorder::journal,
              (std::vector<std::string>{"crate.Awake", "crate.OnEnable", "lid.Awake", "lid.OnEnable"}));
    // Find reaches inactive children too, which is how the test can look at one that has not been
    // awoken.
    EXPECT_FALSE(crate->transform()->Find("Hidden")->gameObject()->activeInHierarchy());
}

TEST_F(TemplateSceneTest, UnderAParentTheCopyResetsItsPoseAndTakesTheLayer) {
    GameObject* parent = GameObject::Create("Parent");
    // Not the 8 that Crate sets for itself, so a layer taken from the parent can be told apart.
    parent->SetLayer(13);
    parent->transform()->SetPosition({5, 0, 0});
    GameObject* shelf = engine::Instantiate("Templates/Nested", parent->transform());
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->layer(), 13);
    // World x equals the parent's own 5, so the copy adds no offset along x.
    EXPECT_NEAR(shelf->transform()->position().x, 5, 1e-5);
    engine::Transform* top = shelf->transform()->Find("TopCrate");
    ASSERT_NE(top, nullptr) << "nested template renamed by its node";
    // Only the root's pose is reset; a node inside the template keeps the position it was given.
    EXPECT_NEAR(top->localPosition().y, 2, 1e-5);
    // The nested crate's reference still finds its own lid although its root was renamed.
    EXPECT_EQ(top->GetComponent<Pointer>()->targetNameAtAwake, "Lid");
}

TEST_F(TemplateSceneTest, BadKeysAreLoggedWithFileAndKeyAndTheRestLoads) {
    // Has to exist before Instantiate, since the messages are written while the template is being
    // built.
    engine::LogCapture log;
    GameObject* broken = engine::Instantiate("Templates/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log.Contains("Templates/Broken: unknown component type \"NoSuchComponent\""));
    EXPECT_TRUE(log.Contains("unknown attribute \"wings\""));
    EXPECT_TRUE(log.Contains("Pointer.speed"));
    EXPECT_TRUE(log.Contains("unknown key \"colour\""));
    EXPECT_TRUE(log.Contains("no object at path \"Missing/Child\""));
    EXPECT_TRUE(log.Contains("Templates/Broken: 99 is outside 0 to 31"));
    // A fault costs only the key it sits on: the component is still added, and the good child is
    // built and awoken.
    EXPECT_NE(broken->GetComponent<Pointer>(), nullptr);
    EXPECT_NE(broken->transform()->Find("Good"), nullptr);
    EXPECT_TRUE(std::find(Recorder::journal.begin(), Recorder::journal.end(), "good.Awake") !=
                Recorder::journal.end());
}

// A name or tag of the wrong JSON type once threw out of the builder and ended the game.
TEST_F(TemplateSceneTest, FieldsOfTheWrongTypeAreLoggedAndKeepTheirDefaults) {
    engine::LogCapture log;
    GameObject* root = engine::Instantiate("Templates/Mistyped");
    ASSERT_NE(root, nullptr);
    // A name that cannot be read falls back to "GameObject", and the suffix for copies is added as
    // usual.
    EXPECT_EQ(root->name(), "GameObject(Clone)");
    EXPECT_EQ(root->tag(), "Untagged");
    EXPECT_TRUE(log.Contains("Templates/Mistyped: expected a string (root.name)"));
    EXPECT_TRUE(log.Contains("Templates/Mistyped: expected a string (GameObject.tag)"));
    // Faults in a child are reported by its path from the root, with ? in place of the name that
    // could not be read.
    EXPECT_TRUE(log.Contains("(GameObject/?.name)"));
    ASSERT_NE(root->transform()->Find("GameObject"), nullptr);
    // The child lost its name to the default but kept its tag, so one bad field does not take the
    // others with it.
    EXPECT_EQ(root->transform()->Find("GameObject")->gameObject()->tag(), "Top");
    EXPECT_NE(root->transform()->Find("Crate"), nullptr) << "the nested template keeps its own name";
    EXPECT_NE(root->transform()->Find("Good"), nullptr);
}

TEST_F(TemplateSceneTest, MissingTemplateLogsThePathAndGivesNone) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Instantiate("Templates/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("Templates/Nope"));
}

TEST_F(TemplateSceneTest, CopyOfALiveObjectComesFromItsTemplateNode) {
    GameObject* crate = engine::Instantiate("Templates/Crate");
    GameObject* lid = crate->transform()->Find("Lid")->gameObject();
    GameObject* copy = engine::Instantiate(lid, crate->transform());
    ASSERT_NE(copy, nullptr);
    // The suffix is added to the name of the node, so copy and original can be told apart under
    // the same parent.
    EXPECT_EQ(copy->name(), "Lid(Clone)");
    EXPECT_EQ(copy->transform()->parent(), crate->transform());
}

TEST_F(TemplateSceneTest, SceneLoadKeepsObjectsMarkedToStayAndDestroysTheRest) {
    engine::SceneManager::SetBuildList({"First", "Other"});
    ASSERT_TRUE(engine::SceneManager::LoadNow("First"));
    GameObject* local = GameObject::Find("Local");
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GetComponent<Pointer>()->targetNameAtAwake, "Keeper") << "references across scene roots";
    // Handles, not pointers, because they turn false when their object goes and so can still be
    // asked after the load.
    engine::Handle<GameObject> keeper(GameObject::Find("Keeper"));
    engine::Handle<GameObject> localRef(local);
    // Drops what was logged while First was loading, so the journal holds only the change of
    // scene.
    Recorder::journal.clear();

    int loadedEvents = 0;
    engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene* s) {
        ++loadedEvents;
        EXPECT_EQ(s->name(), "Other");
    });
    // An index into the build list, so 1 means "Other". The call only files the request, and the
    // old scene's objects live on until the next frame.
    EXPECT_TRUE(engine::SceneManager::LoadScene(1));
    EXPECT_TRUE(localRef) << "load waits for the next frame";
    Frames(1);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_FALSE(localRef);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "Other");
    EXPECT_NE(GameObject::Find("OtherThing"), nullptr);
    auto& j = Recorder::journal;
    // Gives an entry's position in the journal. A missing entry gets the position past the end, so
    // a "local.OnDestroy" that was not logged fails the comparison below.
    auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    EXPECT_LT(at("local.OnDestroy"), at("other.Awake")) << "old scene unloads before the new one wakes";
    // The kept object must not even be switched off and on again during the change.
    EXPECT_EQ(std::count(j.begin(), j.end(), "keeper.OnDisable"), 0);
}

// Front ends draw between frames. A scene asked for during a frame, at once or in the background,
// is first seen there, and drawn in the frame's own draw phase, only after its objects have started
// and run their frame calls, so no picture shows it before it has placed itself.
TEST_F(TemplateSceneTest, ALoadedSceneRunsItsFirstFrameBeforeAnythingDrawsIt) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "at once");
        // SetUp ran only once, so each pass resets the engine and then sets the resource root and
        // the types again.
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CELLBLOCK_TEST_DATA) + "/engine/core/data");
        Recorder::Register();
        engine::TypeBuilder<Pointer>("Pointer").Attr("target", &Pointer::target);
        engine::TypeBuilder<Keeper>("Keeper");
        engine::SceneManager::SetBuildList({"First", "Other"});
        ASSERT_TRUE(engine::SceneManager::LoadNow("First"));
        Frames(1);
        Recorder::journal.clear();
        bool asked = false;
        engine::Engine::AddHook(engine::FramePhase::AfterUpdate, [&] {
            // The hook is called in each frame, but the scene must be asked for only once.
            if (asked) return;
            asked = true;
            if (background)
                engine::SceneManager::LoadSceneAsync("Other");
            else
                engine::SceneManager::LoadScene("Other");
        });
        auto ran = [](const char* call) {
            const auto& j = Recorder::journal;
            return std::find(j.begin(), j.end(), std::string("other.") + call) != j.end();
        };
        auto expectStarted = [&](const char* where) {
            // Until the new scene is active there is nothing to check, so frames of a background
            // load still under way pass here.
            if (engine::SceneManager::activeScene()->name() != "Other") return;
            EXPECT_TRUE(ran("Start") && ran("Update") && ran("LateUpdate"))
                << "the new scene is " << where << " before its first frame has run";
        };
        // Looks from inside the frame, in its draw phase; the call in the loop below looks again
        // once the frame is over.
        const int hook = engine::Engine::AddHook(engine::FramePhase::Render, [&] { expectStarted("drawn"); });
        for (int frame = 0; frame < 3 * engine::SceneManager::kAsyncFrames; ++frame) {
            Frames(1);
            expectStarted("seen between frames");
        }
        engine::Engine::RemoveHook(hook);
        // Needed because expectStarted checks nothing while another scene is active: without this
        // line a load that did not finish would pass.
        EXPECT_EQ(engine::SceneManager::activeScene()->name(), "Other");
    }
}

TEST_F(TemplateSceneTest, UnknownSceneIsRefused) {
    engine::LogCapture log;
    engine::SceneManager::SetBuildList({"First"});
    // The first name is not in the build list, and index 5 is past the end of a list of one. Both
    // are refused by the return value at once, without waiting for a frame.
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(engine::SceneManager::LoadScene(5));
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(TemplateSceneTest, TextAssetsDecodeUtf16AndMissOnBadPaths) {
    auto text = engine::Resources::LoadText("utf16");
    ASSERT_NE(text, nullptr);
    // The two bytes c3 a9 are UTF-8 for an e with an acute accent, so the text is converted from
    // UTF-16 to UTF-8 on loading.
    EXPECT_EQ(text->text, "hi \xc3\xa9");
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::LoadText("Data/none"), nullptr);
    EXPECT_TRUE(log.Contains("missing resource Data/none"));
}

TEST_F(TemplateSceneTest, TextLookUpFollowsObjectKeysAndMissesQuietly) {
    struct Case {
        const char* path;
        // Followed from the outermost object inwards: {"links", "privacy"} opens links and reads
        // privacy inside it.
        std::initializer_list<std::string_view> keys;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Settings/links", {"links", "privacy"}, "https://example.org/privacy"},
        {"Settings/links", {"flat"}, "top"},
        {"Settings/links", {"links", "store"}, std::nullopt},   // missing key
        {"Settings/links", {"links", "count"}, std::nullopt},   // not a text
        {"Settings/links", {"flat", "deeper"}, std::nullopt},   // not an object
        {"Settings/links", {"links"}, std::nullopt},            // an object, not a text
        {"Settings/none", {"links", "privacy"}, std::nullopt},  // missing file
    };
    engine::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(engine::Resources::FindText(c.path, c.keys), c.expected) << c.path;
    // Read before the broken file is tried, since that one does write to the log.
    EXPECT_EQ(log.Lines().size(), 0u) << "a miss is the caller's to report";
    // To the caller bad JSON looks like any other miss, an empty result, but it is logged because
    // the file itself is at fault.
    EXPECT_EQ(engine::Resources::FindText("Settings/broken", {"links"}), std::nullopt);
    EXPECT_TRUE(log.Contains("bad JSON in resource Settings/broken"));
}

}  // namespace
