// The gift icon's flip-book: the long first frame, then one frame per frame time, cycling.
#include <vector>

#include "characters/display/SequenceFrameAnim.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "support/GameFixture.h"

namespace {

class FlipBookTest : public GameTest {};

TEST_F(FlipBookTest, TheFirstFrameHoldsThePauseThenFramesFollowEveryFrameTime) {
    engine::GameObject* go = engine::GameObject::Create("Gift");
    auto* sprite = go->AddComponent<engine::UISprite>();
    go->AddComponent<SequenceFrameAnim>();
    struct Change {
        float at;
        std::string name;
    };
    std::vector<Change> changes;
    std::string last;
    for (int i = 0; i < 60 * 5; ++i) {
        Frame();
        // Notes only the moments at which the shown sprite changes, so each entry is the start of
        // a frame of the book.
        if (sprite->spriteName() != last) {
            last = sprite->spriteName();
            changes.push_back({engine::Time::time(), last});
        }
    }
    // Nine entries cover a whole cycle of seven frames and the first two of the next, up to index
    // 8 used below.
    ASSERT_GE(changes.size(), 9u);
    EXPECT_EQ(changes[0].name, "Gifts_s_01");
    EXPECT_EQ(changes[1].name, "Gifts_s_02");
    // The first frame stays for 2.1 s.
    EXPECT_NEAR(changes[1].at - changes[0].at, 2.1f, 0.05f);
    for (size_t i = 2; i < 7; ++i) {
        float gap = changes[i].at - changes[i - 1].at;
        // A change can only land on a game frame, so the gap may run a little over and is checked
        // as a range.
        EXPECT_GE(gap, 0.08f) << i;
        EXPECT_LE(gap, 0.1f) << i;
    }
    EXPECT_EQ(changes[6].name, "Gifts_s_07");
    EXPECT_EQ(changes[7].name, "Gifts_s_01");  // a new cycle, then the pause again
    EXPECT_NEAR(changes[8].at - changes[7].at, 2.1f, 0.05f);
}

}  // namespace
