// The insertion-ordered dictionary: walked in first-insertion order through erases and overwrites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace {

// Collects the keys in the order the map is walked, so a test can compare order and content in one
// step.
std::vector<std::string> Keys(const engine::OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMapTest, WalksInFirstInsertionOrderThroughOverwritesAndErases) {
    engine::OrderedMap<std::string, int> map;
    map["zeta"] = 1;
    map["alpha"] = 2;
    map["mid"] = 3;
    map["zeta"] = 4;  // an existing key keeps its place
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    // The result is the number of entries removed, so erasing a missing key gives 0 and changes
    // nothing.
    EXPECT_EQ(map.erase("alpha"), 1u);
    EXPECT_EQ(map.erase("alpha"), 0u);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zeta", "mid"}));
    // Erasing "alpha" moved "mid" from third place to second, so a lookup that relied on its old
    // place would miss it.
    EXPECT_EQ(map.find("mid")->second, 3) << "lookups follow the erase";
    EXPECT_EQ(map.find("zeta")->second, 4);
    EXPECT_EQ(map.find("alpha"), map.end());
    // An erased key leaves no trace of its old place; it counts as new and goes last.
    map["alpha"] = 5;  // back, at the end
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zeta", "mid", "alpha"}));
    EXPECT_EQ(map.count("alpha"), 1u);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.count("zeta"), 0u);
}

}  // namespace
