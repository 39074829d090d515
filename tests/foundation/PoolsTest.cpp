/*
 * Checks that pooled objects are reused, bounded in number and never handed to two users at once.
 * Spawner picks a pool by kind: Spawn takes a waiting object or makes a copy from a template, and
 * Destroy gives it back, where the pool keeps it switched off or destroys it when enough are
 * waiting. CachePool is also driven directly for the cases a Spawner hides. HPWidget follows the
 * same cycle with damage labels, which return by themselves once their fade ends. Tests that
 * expect a destruction run a frame before they look.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "foundation/pools/CachePool.h"
#include "foundation/pools/HPWidget.h"
#include "foundation/pools/ShowDamageValue.h"
#include "foundation/pools/Spawner.h"
#include "support/GameFixture.h"

namespace fs = std::filesystem;

// Pools over a resource root of their own with two pooled templates.
class PoolTest : public GameTest {
  protected:
    // The process id in the directory name keeps test processes running side by side apart. The
    // resource root is set last, after the base set-up and once both templates are written.
    void SetUp() override {
        GameTest::SetUp();
        dir = fs::temp_directory_path() / ("cellblock-pools-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Model");
        // The bullet has a child so that a test can check that switching off reaches below the top
        // object. Each temporary stream closes at the end of its statement, so the file is
        // complete before it is loaded.
        std::ofstream(dir / "Model" / "InstantBullet.json")
            << R"({"name": "InstantBullet", "children": [{"name": "Trail"}]})";
        std::ofstream(dir / "Model" / "DropDollar.json") << R"({"name": "DropDollar"})";
        engine::Resources::SetRoot(dir);
    }
    // The base tears down first, while the template files still exist.
    void TearDown() override {
        GameTest::TearDown();
        fs::remove_all(dir);
    }
    // A handle turns false once its object is destroyed, so this counts survivors without touching
    // a dangling pointer.
    static int Live(const std::vector<engine::Handle<engine::GameObject>>& objects) {
        int n = 0;
        for (auto& h : objects) n += h ? 1 : 0;
        return n;
    }
    fs::path dir;
};

TEST_F(PoolTest, ThirtyBulletsBackKeepElevenAndDestroyTheRest) {
    Spawner spawner;
    std::vector<engine::GameObject*> fired;
    std::vector<engine::Handle<engine::GameObject>> handles;
    // All thirty are taken before one is returned; otherwise later spawns would reuse earlier
    // bullets and there would be fewer than thirty objects.
    for (int i = 0; i < 30; ++i) {
        fired.push_back(spawner.Spawn(EuSpawnType::eu_bullet));
        handles.emplace_back(fired.back());
    }
    for (engine::GameObject* bullet : fired) spawner.Destroy(EuSpawnType::eu_bullet, bullet);
    // The surplus bullets are gone only after a frame has run, so the handles are counted after
    // it.
    Frame();
    EXPECT_EQ(spawner.GetPool(EuSpawnType::eu_bullet)->GetCacheCount(), 11);
    EXPECT_EQ(Live(handles), 11);
    for (auto& h : handles) {
        if (!h) continue;
        EXPECT_FALSE(h->activeSelf());
        // The child's own flag is read, so the pool must switch off each object itself and not
        // rely on an inactive parent.
        EXPECT_FALSE(h->transform()->GetChild(0)->gameObject()->activeSelf());  // children too
        EXPECT_EQ(h->transform()->parent(), spawner.GetParent());
    }
}

TEST_F(PoolTest, ASpawnAfterAReturnReusesTheSameObjectReactivated) {
    Spawner spawner;
    // A kind has no pool until its first spawn.
    EXPECT_EQ(spawner.GetPool(EuSpawnType::eu_dollar), nullptr);
    engine::GameObject* first = spawner.Spawn(EuSpawnType::eu_dollar);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), nullptr);  // a new copy has no parent
    spawner.Destroy(EuSpawnType::eu_dollar, first);
    EXPECT_FALSE(first->activeSelf());
    engine::GameObject* again = spawner.Spawn(EuSpawnType::eu_dollar);
    EXPECT_EQ(again, first);
    // Being active in the hierarchy also rules out that the object was left under an inactive
    // parent.
    EXPECT_TRUE(again->activeInHierarchy());
}

TEST_F(PoolTest, APickUpBackWhileTwoWaitIsDestroyed) {
    Spawner spawner;
    engine::GameObject* a = spawner.Spawn(EuSpawnType::eu_dollar);
    engine::GameObject* b = spawner.Spawn(EuSpawnType::eu_dollar);
    // The third object is held by a handle because it is the one expected to be destroyed.
    engine::Handle<engine::GameObject> c = spawner.Spawn(EuSpawnType::eu_dollar);
    spawner.Destroy(EuSpawnType::eu_dollar, a);
    spawner.Destroy(EuSpawnType::eu_dollar, b);  // bound 1: up to two wait
    // The first return finds none waiting and the second finds one, which is not above the bound
    // of 1, so both stay. The third finds two and is destroyed.
    spawner.Destroy(EuSpawnType::eu_dollar, c.Get());
    Frame();
    EXPECT_FALSE(c);
    EXPECT_EQ(spawner.GetPool(EuSpawnType::eu_dollar)->GetCacheCount(), 2);
}

TEST_F(PoolTest, KindsWithoutAPoolAreRefusedOrIgnored) {
    Spawner spawner;
    engine::LogCapture log;
    EXPECT_EQ(spawner.Spawn(EuSpawnType::eu_null), nullptr);
    EXPECT_TRUE(log.Contains("not deal type eu_null"));
    // A value outside the enumeration is refused in the same way, and the log shows its number in
    // place of a name.
    EXPECT_EQ(spawner.Spawn(static_cast<EuSpawnType>(99)), nullptr);
    EXPECT_TRUE(log.Contains("not deal type 99"));
    // Never spawned: the object stays where it is, untouched.
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    // Nothing of this kind was spawned, so there is no pool to take the object; it is neither
    // switched off, moved nor destroyed.
    spawner.Destroy(EuSpawnType::eu_arrow, loose);
    EXPECT_TRUE(loose->activeSelf());
    EXPECT_EQ(loose->transform()->parent(), nullptr);
}

TEST_F(PoolTest, ADestroyedWaitingObjectIsReplacedByANewCopy) {
    CachePool pool(1, "Model/DropDollar");
    engine::GameObject* obj = pool.Pop();
    pool.Push(obj);
    // The waiting object is destroyed behind the pool's back, so the pool is left with an entry
    // whose object is gone.
    engine::Destroy(obj);
    Frame();
    engine::GameObject* fresh = pool.Pop();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
    // The dead entry has to leave the queue as well, or the count would still be 1.
    EXPECT_EQ(pool.GetCacheCount(), 0);
}

TEST_F(PoolTest, AnObjectHandedBackTwiceWaitsOnceAndGoesToOneUser) {
    for (bool widget : {false, true}) {
        SCOPED_TRACE(widget ? "widgets" : "objects");
        // A bound of 5 leaves room for both returns, so only the recognition of the duplicate can
        // hold the count at 1.
        CachePool pool(5, "Model/DropDollar");
        engine::GameObject* parent = widget ? engine::GameObject::Create("Parent") : nullptr;
        auto pop = [&] { return widget ? pool.PopWidget(parent) : pool.Pop(); };
        auto push = [&](engine::GameObject* obj) { widget ? pool.PushWidget(obj) : pool.Push(obj); };
        engine::GameObject* obj = pop();
        push(obj);
        push(obj);
        EXPECT_EQ(pool.GetCacheCount(), 1);
        EXPECT_EQ(pop(), obj);
        // If the object had been queued twice, this second pop would return it again and two users
        // would share it.
        EXPECT_NE(pop(), obj) << "the second user gets a copy of its own";
    }
}

// The floating numbers over the shipped label template.
class HPWidgetTest : public GameTest {};

TEST_F(HPWidgetTest, FadedNumbersComeBackAndAreReusedInTheOrderTheyReturned) {
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    engine::GameObject* widgetObj = engine::GameObject::Create("HPWidget");
    widgetObj->transform()->SetParent(root->transform(), false);
    widgetObj->SetLayer(14);
    HPWidget* widget = widgetObj->AddComponent<HPWidget>();
    ASSERT_EQ(HPWidget::GetInstance(), widget);

    std::vector<ShowDamageValue*> shown;
    for (int i = 0; i < 3; ++i) {
        ShowDamageValue* label = widget->SpawnInjureShowObject();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->transform()->parent(), widgetObj->transform());
        EXPECT_EQ(label->gameObject()->layer(), 14);
        label->UpdateValue("-" + std::to_string(10 * (i + 1)), engine::Color::red());
        shown.push_back(label);
        // The labels start 0.2 s apart and each fades for 1 s, so they return at about 1.0, 1.2
        // and 1.4 s. The loop ends at 0.6 s, and the wait after it reaches 1.8 s, past the last
        // one.
        Seconds(0.2f);  // handed back 0.2 s apart: 0, 1, 2
    }
    EXPECT_EQ(widgetObj->transform()->childCount(), 3);
    Seconds(1.2f);
    EXPECT_EQ(widget->GetQueueCount(), 3);
    engine::UILabel* text =
        shown[0]->transform()->Find("Label")->gameObject()->GetComponent<engine::UILabel>();
    EXPECT_FALSE(text->enabled());  // hidden through its widgets

    for (int i = 0; i < 3; ++i) {
        ShowDamageValue* label = widget->SpawnInjureShowObject();
        // The queue is first in, first out: the label that returned earliest is handed out first.
        EXPECT_EQ(label, shown[i]);
        label->UpdateValue("+5", engine::Color::green());
    }
    // Still three children, so the second round made no new copies.
    EXPECT_EQ(widgetObj->transform()->childCount(), 3);
    EXPECT_TRUE(text->enabled());
    // A label used again starts its fade from the beginning.
    auto* fade = text->gameObject()->GetComponent<engine::TweenAlpha>();
    Frame();
    // One frame is a small part of the 1 s fade, while a fade left at its end would stand near 1.
    EXPECT_LT(fade->tweenFactor(), 0.1f);
}

TEST_F(HPWidgetTest, ALabelHandedBackTwiceOrUpdatedTwiceBeforeItFadesWaitsOnce) {
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    engine::GameObject* widgetObj = engine::GameObject::Create("HPWidget");
    widgetObj->transform()->SetParent(root->transform(), false);
    HPWidget* widget = widgetObj->AddComponent<HPWidget>();

    ShowDamageValue* label = widget->SpawnInjureShowObject();
    ASSERT_NE(label, nullptr);
    // The label goes back by hand, without an update, so no fade takes part in this half of the
    // test.
    widget->RebackInjureShowObject(label);
    widget->RebackInjureShowObject(label);
    EXPECT_EQ(widget->GetQueueCount(), 1);
    EXPECT_EQ(widget->SpawnInjureShowObject(), label);
    EXPECT_EQ(widget->GetQueueCount(), 0);

    // Two hits on one label before it fades (1 s): it hides once, when the second has faded.
    label->UpdateValue("-10", engine::Color::red());
    Seconds(0.5f);
    label->UpdateValue("-20", engine::Color::red());
    // Now at 1.2 s. The first hit's fade would have ended at 1.0 s, but the second hit at 0.5 s
    // restarted it, so it ends at 1.5 s. The next wait reaches 1.7 s.
    Seconds(0.7f);
    EXPECT_EQ(widget->GetQueueCount(), 0) << "still fading from the second hit";
    Seconds(0.5f);
    EXPECT_EQ(widget->GetQueueCount(), 1);
    EXPECT_EQ(widget->SpawnInjureShowObject(), label);
    // A different label here shows that the two hits queued the first one only once.
    EXPECT_NE(widget->SpawnInjureShowObject(), label);
}
