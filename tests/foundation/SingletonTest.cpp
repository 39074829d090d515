/*
 * Checks how two singleton bases find, make and keep their instance. The scene-bound one searches
 * active components, caches the result until its object is destroyed and warns when a search meets
 * several. The plain one builds its instance on the first request, or takes one through
 * SetInstance when it cannot build it. Three scene tests share Manager, and each relies on
 * starting with nothing cached.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/common/BaseSingleton.h"
#include "foundation/common/MonoBaseSingleton.h"
#include "support/SceneFixture.h"

namespace {

class Manager : public MonoBaseSingleton<Manager> {};

// Sets the cache itself when it is made, as the screen manager does.
class SelfRegistering : public MonoBaseSingleton<SelfRegistering> {
  public:
    // Each new component overwrites the cache, so the last one made wins and no search is needed.
    void Awake() override { _instance = this; }
};

class Plain : public BaseSingleton<Plain> {
    // The base does the constructing, so it needs this friendship to reach the private
    // constructor.
    friend class BaseSingleton<Plain>;
    Plain() { ++made; }

  public:
    static inline int made = 0;
};

// Declaring a constructor with a parameter removes the implicit default one, so the base has no
// way to build this class itself.
class NeedsArgument : public BaseSingleton<NeedsArgument> {
  public:
    explicit NeedsArgument(int value) : value(value) {}
    int value;
};

}  // namespace

class MonoBaseSingletonTest : public SceneTest {};

TEST_F(MonoBaseSingletonTest, NoneInTheSceneIsNullWithoutALog) {
    engine::LogCapture log;
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    engine::GameObject::Create("Other");
    EXPECT_EQ(Manager::GetInstance(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MonoBaseSingletonTest, CachesUntilDestroyedAndWarnsOfSeveralOnEachSearch) {
    Manager* first = engine::GameObject::Create("A")->AddComponent<Manager>();
    Manager* second = engine::GameObject::Create("B")->AddComponent<Manager>();
    Manager* third = engine::GameObject::Create("C")->AddComponent<Manager>();
    engine::LogCapture log;
    EXPECT_EQ(Manager::GetInstance(), first);
    EXPECT_EQ(log.Count("more than one instance"), 1);
    EXPECT_EQ(Manager::GetInstance(), first);  // cached: no search, no log
    EXPECT_EQ(log.Count("more than one instance"), 1);

    engine::Destroy(first->gameObject());
    // Frames run between Destroy and the lookup, so nothing here covers a lookup within the same
    // frame.
    Frames();
    EXPECT_EQ(Manager::GetInstance(), second);
    // Two managers are left, so the new search warns again. After the next destruction only one is
    // left and the count stays at 2.
    EXPECT_EQ(log.Count("more than one instance"), 2);

    engine::Destroy(second->gameObject());
    Frames();
    EXPECT_EQ(Manager::GetInstance(), third);
    EXPECT_EQ(log.Count("more than one instance"), 2);
}

TEST_F(MonoBaseSingletonTest, SkipsInactiveObjects) {
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<Manager>();
    // The hidden manager is made first: a search that ignored the active state would return it or
    // warn of two.
    hidden->SetActive(false);
    Manager* shown = engine::GameObject::Create("Shown")->AddComponent<Manager>();
    engine::LogCapture log;
    EXPECT_EQ(Manager::GetInstance(), shown);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MonoBaseSingletonTest, ADerivedClassMaySetTheCacheItself) {
    engine::GameObject::Create("Early")->AddComponent<SelfRegistering>();
    SelfRegistering* late = engine::GameObject::Create("Late")->AddComponent<SelfRegistering>();
    engine::LogCapture log;
    EXPECT_EQ(SelfRegistering::GetInstance(), late);  // the last one made set it; nothing searched
    EXPECT_TRUE(log.Lines().empty());
}

TEST(BaseSingletonTest, MadeOnceThroughAPrivateConstructor) {
    Plain* instance = Plain::GetInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(Plain::GetInstance(), instance);
    EXPECT_EQ(Plain::made, 1);
}

TEST(BaseSingletonTest, WithoutAConstructorWithoutParametersItFailsUntilSet) {
    // There is no fixture here to restore the echo, so the test turns it back on itself at the
    // end.
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    EXPECT_EQ(NeedsArgument::GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains("get instance failed!"));
    NeedsArgument given(4);
    NeedsArgument::SetInstance(&given);
    EXPECT_EQ(NeedsArgument::GetInstance()->value, 4);
    // The instance lives on this test's stack, so the pointer is cleared before it would dangle.
    NeedsArgument::SetInstance(nullptr);
    engine::Log::SetEcho(true);
}
