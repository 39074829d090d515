// Where sampling sits in the frame: after the per-frame calls and routines, before the
// after-frame calls, so after-frame code can override a bone until the next sample.
#include "AnimFixture.h"

using engine::WrapMode;

namespace {

// Records the bone position seen by each kind of per-frame call, to pin down when the animation
// writes its pose. BoneWatcher adds a journal entry from Update, from a coroutine and from
// LateUpdate, and can overwrite the bone in the last of these. The tests set its bone before
// stepping frames, because every entry reads it, then compare the journal's order and values.
class BoneWatcher : public engine::Component {
  public:
    engine::Transform* bone = nullptr;
    std::vector<std::string> journal;
    bool overrideInLateUpdate = false;

    void Note(const std::string& when) {
        // On the 1 s ramp a frame moves x by 0.125, so times 8 gives the number of frames sampled;
        // an overridden x of -1 shows as -8.
        journal.push_back(when + " " + std::to_string(static_cast<int>(bone->localPosition().x * 8)));
    }
    void Update() override { Note("update"); }
    void LateUpdate() override {
        Note("late");
        // Writing after the note keeps the freshly sampled value in the journal.
        if (overrideInLateUpdate) bone->SetLocalPosition({-1, 0, 0});
    }
    engine::Routine Watch() {
        // The wait comes first, so a note is made only when the routine is resumed, never on
        // starting it.
        while (true) {
            co_await engine::NextFrame();
            Note("routine");
        }
    }
};

class SamplingOrderTest : public AnimTest {};

TEST_F(SamplingOrderTest, UpdateAndRoutinesSeeLastFramesPoseLateUpdateSeesThisFrames) {
    anim->AddClip(Ramp("walk", 1, WrapMode::Loop, {"Hips/Spine/Arm"}));
    auto* watcher = model->AddComponent<BoneWatcher>();
    watcher->bone = arm;
    watcher->StartCoroutine(watcher->Watch());
    anim->Play("walk");
    Frames(2);
    // Bone x in eighths of a second of clip time.
    EXPECT_EQ(watcher->journal, (std::vector<std::string>{"update 0", "routine 0", "late 1", "update 1",
                                                          "routine 1", "late 2"}));
}

TEST_F(SamplingOrderTest, AfterFrameOverrideHoldsUntilTheNextSample) {
    anim->AddClip(Ramp("walk", 1, WrapMode::Loop, {"Hips/Spine/Arm"}));
    auto* watcher = model->AddComponent<BoneWatcher>();
    watcher->bone = arm;
    watcher->overrideInLateUpdate = true;
    anim->Play("walk");
    Frames(2);
    // The second "late" entry is 2, not -8: sampling replaces the override, and the clip's time is
    // unaffected by it.
    EXPECT_EQ(watcher->journal, (std::vector<std::string>{"update 0", "late 1", "update -8", "late 2"}));
    EXPECT_FLOAT_EQ(arm->localPosition().x, -1.0f);
}

TEST_F(SamplingOrderTest, SampleAppliesTheCurrentTimeAtOnce) {
    anim->AddClip(Ramp("walk", 1, WrapMode::Loop, {"Hips/Spine/Arm"}));
    anim->Play("walk");
    anim->state("walk")->SetNormalizedTime(0.5f);
    // No frame is stepped, so the pose must come from this call, and the time must stay at 0.5.
    anim->Sample();
    EXPECT_FLOAT_EQ(arm->localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(anim->state("walk")->time(), 0.5f);
}

}  // namespace
