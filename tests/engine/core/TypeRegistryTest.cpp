// Registered types and their bases: a derived type finds its base's methods and attributes, and a
// base registered too late is reported instead of silently dropping them.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/GameObject.h"

namespace {

class Switch : public engine::Component {
  public:
    int flips = 0;
    float delay = 0;
    void Flip() { ++flips; }
};

class Door : public Switch {
  public:
    void Open() {}
};

class LateSwitch : public engine::Component {
  public:
    void Flip() {}
};

class EarlyDoor : public LateSwitch {};

using TypeRegistryTest = CoreTest;

TEST_F(TypeRegistryTest, ADerivedTypeFindsItsBasesMethodsAndAttributes) {
    engine::LogCapture log;
    engine::TypeBuilder<Switch>("Switch").Attr("delay", &Switch::delay).Method("Flip", &Switch::Flip);
    engine::TypeBuilder<Door>("Door").Base<Switch>().Method("Open", &Door::Open);
    const engine::TypeInfo* door = engine::TypeRegistry::Find("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->base, engine::TypeRegistry::Find("Switch"));
    EXPECT_NE(door->FindMethod("Open"), nullptr);
    EXPECT_NE(door->FindAttribute("delay"), nullptr);
    auto* d = engine::GameObject::Create("D")->AddComponent<Door>();
    EXPECT_TRUE(d->CallMethod("Flip"));
    EXPECT_EQ(d->flips, 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(TypeRegistryTest, ABaseNotRegisteredYetIsAnErrorNamingBothTypes) {
    engine::LogCapture log;
    engine::TypeBuilder<EarlyDoor>("EarlyDoor").Base<LateSwitch>();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("type EarlyDoor: its base"));
    EXPECT_TRUE(log.Contains("LateSwitch is not registered yet"));
    // Registered in the right order, the base's methods are found.
    engine::TypeBuilder<LateSwitch>("LateSwitch").Method("Flip", &LateSwitch::Flip);
    engine::TypeBuilder<EarlyDoor>("EarlyDoor").Base<LateSwitch>();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_NE(engine::TypeRegistry::Find("EarlyDoor")->FindMethod("Flip"), nullptr);
}

}  // namespace
