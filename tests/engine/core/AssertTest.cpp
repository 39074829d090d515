// Our own checks stay on in the release builds the tests run: a broken promise stops the program
// with what failed; a bad data value is logged with its value and the function returns.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace {

int SlotOf(int slot) {
    CB_CHECK_DATA(slot >= 0 && slot < 3, "no equip slot ", slot, -1);
    return slot * 10;
}

std::string last;
void Remember(const std::string& name) {
    CB_CHECK_DATA(!name.empty(), "empty name after ", last);
    last = name;
}

TEST(AssertTest, AFailedAssertStopsTheProgramNamingWhatFailed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int count = 3;
    EXPECT_DEATH(CB_ASSERT(count < 2, "too many wheels"), "check failed: too many wheels \\(count < 2\\)");
    CB_ASSERT(count == 3, "never fails");  // a kept promise does nothing
}

TEST(AssertTest, ABadDataValueIsLoggedWithItsValueAndTheFunctionReturns) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    EXPECT_EQ(SlotOf(2), 20);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(SlotOf(7), -1);
    EXPECT_EQ(SlotOf(-2), -1);
    last = "door";
    Remember("");
    Remember("gate");
    EXPECT_EQ(last, "gate");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0], std::make_pair(engine::LogLevel::Error, std::string("no equip slot 7")));
    EXPECT_EQ(log.Lines()[1].second, "no equip slot -2");
    EXPECT_EQ(log.Lines()[2].second, "empty name after door");
    engine::Log::SetEcho(true);
}

}  // namespace
