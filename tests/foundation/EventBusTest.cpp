/*
 * Exercises event dispatch and resource lookup through real components on a headless scene. In the
 * first test, nodes attached to an event manager hold listeners per event id, and a message walks
 * nodes and then listeners from high to low priority until one returns true. The order is read
 * back from a journal that the listeners share. The resource tests write a small res.txt and a
 * prefab into a scratch folder, then check how records become asset paths and how requests use
 * them, so the text has to be written before the manager component is added.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "foundation/events/EventMgr.h"
#include "foundation/events/RequestInfo.h"
#include "foundation/events/ResMgr.h"
#include "support/SceneFixture.h"
#include "support/TestFolder.h"

namespace {

// Handles the keys it is told to, and notes every call in a shared journal.
class Listener : public IEventListener {
  public:
    // The journal is borrowed, not owned, so the vector has to outlive the listener. The handles
    // flag fixes what HandleEvent returns, which decides whether a message stops here.
    Listener(std::string name, int priority, std::vector<std::string>* journal, bool handles = false)
        : name_(std::move(name)), priority_(priority), journal_(journal), handles_(handles) {}
    // The payload must be empty or hold exactly a std::string, since any_cast throws for another
    // type, even a string literal. An id of 42 with "!" on the listener "high" is noted as
    // "high:42!", and with no payload as "high:42".
    bool HandleEvent(int id, const std::any& param1, const std::any& /*param2*/) override {
        std::string arg = param1.has_value() ? std::any_cast<std::string>(param1) : "";
        journal_->push_back(name_ + ":" + std::to_string(id) + arg);
        return handles_;
    }
    int EventPriority() override { return priority_; }

  private:
    std::string name_;
    int priority_;
    std::vector<std::string>* journal_;
    bool handles_;
};

// The vector owns the nodes through unique_ptr, so the returned raw pointer stays valid when the
// vector grows; only the owning pointers move.
EventNode* Node(std::vector<std::unique_ptr<EventNode>>& owned, int priority) {
    owned.push_back(std::make_unique<EventNode>());
    owned.back()->SetEventNodePriority(priority);
    return owned.back().get();
}

}  // namespace

TEST_F(SceneTest, EventBusOrdersNodesAndListenersByPriorityAndStopsAtTheFirstHandler) {
    EventMgr* bus = engine::GameObject::Create("Bus")->AddComponent<EventMgr>();
    std::vector<std::unique_ptr<EventNode>> owned;
    EventNode* five = Node(owned, 5);
    EventNode* nine = Node(owned, 9);
    EventNode* one = Node(owned, 1);
    EventNode* fiveAgain = Node(owned, 5);
    // The nodes go in as 5, 9, 1, 5, so a sorted result cannot come from attachment order alone.
    for (EventNode* n : {five, nine, one, fiveAgain}) EXPECT_TRUE(bus->AttackNode(n));
    EXPECT_FALSE(bus->AttackNode(five));
    EXPECT_FALSE(bus->AttackNode(nullptr));
    // Nodes of equal priority keep the order in which they were attached: five comes before
    // fiveAgain.
    EXPECT_EQ(bus->m_listNode, (std::vector<EventNode*>{nine, five, fiveAgain, one}));

    std::vector<std::string> journal;
    Listener low("low", 1, &journal), high("high", 7, &journal), handler("handler", 3, &journal, true);
    Listener later("later", 0, &journal, true);
    // The listeners are attached as 1, 3, 7, yet they are expected to be called from 7 downwards.
    EXPECT_TRUE(five->AttackEventListener(42, &low));
    EXPECT_TRUE(five->AttackEventListener(42, &handler));
    EXPECT_TRUE(five->AttackEventListener(42, &high));
    EXPECT_FALSE(five->AttackEventListener(42, &high));
    EXPECT_FALSE(five->AttackEventListener(42, nullptr));
    EXPECT_TRUE(one->AttackEventListener(42, &later));

    EXPECT_TRUE(bus->SendMessage(42, std::string("!"), {}));
    // The node of priority 5 handles it: its listeners by priority up to the handler; node 1 is not asked.
    EXPECT_EQ(journal, (std::vector<std::string>{"high:42!", "handler:42!"}));

    journal.clear();
    EXPECT_TRUE(five->RemoveEventListener(42, &handler));
    EXPECT_FALSE(five->RemoveEventListener(42, &handler));
    // The same listener is attached under 42 only, so removal under another id finds nothing and
    // reports false.
    EXPECT_FALSE(five->RemoveEventListener(7, &low));
    // With the handler gone, "high" and "low" both return false, so the message moves on past the
    // node without listeners to node one, where "later" returns true and ends it.
    EXPECT_TRUE(bus->SendMessage(42, {}, {}));
    EXPECT_EQ(journal, (std::vector<std::string>{"high:42", "low:42", "later:42"}));

    journal.clear();
    EXPECT_TRUE(bus->RemoveNode(one));
    EXPECT_FALSE(bus->RemoveNode(one));
    // Both remaining listeners are asked and decline, so the result is false although the message
    // was delivered. Id 8 below has no listener and also gives false.
    EXPECT_FALSE(bus->SendMessage(42, {}, {}));
    EXPECT_FALSE(bus->SendMessage(8, {}, {}));
    EXPECT_EQ(journal, (std::vector<std::string>{"high:42", "low:42"}));
}

class ResourcePathTest : public SceneTest {
  protected:
    // Leftovers of an earlier run are removed before the folder is built. The temporary stream
    // closes at the end of its statement, so Crate.json is complete on disk before a test loads
    // it.
    void SetUp() override {
        SceneTest::SetUp();
        root_ = cellblock_test::TestFolder("cellblock_res_paths");
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Prefabs");
        std::ofstream(root_ / "Prefabs" / "Crate.json") << R"({"name": "Crate"})";
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        std::filesystem::remove_all(root_);
        SceneTest::TearDown();
    }
    // Binary mode keeps the line ends as given, which the carriage return case depends on.
    void WriteRes(const std::string& text) { std::ofstream(root_ / "res.txt", std::ios::binary) << text; }
    std::filesystem::path root_;
};

TEST_F(ResourcePathTest, AssetPathsComeFromTheResRecords) {
    // Split at line feeds, this gives a good record, a blank line, a record ending in a carriage
    // return, a line without an equals sign and a second Crate. The first Crate wins, so the path
    // stays "Prefabs/Crate".
    WriteRes("Crate=Prefabs\n\nDoor=Props\r\nnoequals\nCrate=Elsewhere\n");
    engine::LogCapture log;
    ResMgr* res = engine::GameObject::Create("Res")->AddComponent<ResMgr>();
    EXPECT_EQ(res->GetFileFullPath("Crate"), "Prefabs/Crate");
    EXPECT_EQ(res->GetFileFullPath("Door"), "Props\r/Door");  // split at line feeds only
    // Only Crate and Door count: the blank and malformed lines add nothing, and the repeat makes
    // no second entry.
    EXPECT_EQ(res->m_dictAssetPath.size(), 2u);
    EXPECT_TRUE(log.Contains("bad resource path record noequals"));
    EXPECT_TRUE(log.Contains("repeated resource path record Crate"));
    EXPECT_EQ(res->GetFileFullPath("Ghost"), "");
    EXPECT_TRUE(log.Contains("no resource path for asset Ghost"));
    EXPECT_FALSE(res->HandleEvent(1, {}, {}));
    EXPECT_EQ(res->EventPriority(), 0);
}

TEST_F(ResourcePathTest, RequestsLoadThroughTheResourceManager) {
    WriteRes("Crate=Prefabs\n");
    RequestInfo request;
    request.assetName = "Crate";
    EXPECT_EQ(request.LoadAsync<engine::Prefab>(), nullptr);  // no manager yet
    // The test sets the static instance itself, and the request that returned null just above can
    // now resolve its path through it.
    ResMgr::Instance = engine::GameObject::Create("Res")->AddComponent<ResMgr>();
    EXPECT_EQ(request.GetAssetFullPath(), "Prefabs/Crate");
    EXPECT_NE(request.LoadAsync<engine::Prefab>(), nullptr);
    request.assetName = "Ghost";
    EXPECT_EQ(request.LoadAsync<engine::Prefab>(), nullptr);

    struct Sink : IResLoadListener {
        void Finish(const std::any&) override {}
        void Failure() override {}
    } sink;
    request.AddListener(&sink);
    request.AddListener(&sink);
    request.AddListener(nullptr);
    // Adding the same pointer twice keeps one entry, and null is not added.
    EXPECT_EQ(request.m_listListener.size(), 1u);
}
