// Clips from files and templates: the clip format, bad data logged and skipped, the resource cache.
#include "AnimFixture.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

using engine::WrapMode;

namespace {

// Counts the calls made by a clip's events, so a test can tell how often playback passed one.
class Feet : public engine::Component {
  public:
    int steps = 0;
    void FootDown() { ++steps; }
};

class ClipLoadingTest : public AnimTest {
  protected:
    void SetUp() override {
        AnimTest::SetUp();
        // The template finds this component and its method by name, so both must be registered
        // before anything is instantiated. It comes after the base set-up, which resets the
        // engine.
        engine::TypeBuilder<Feet>("Feet").Method("FootDown", &Feet::FootDown);
    }
};

TEST_F(ClipLoadingTest, ATemplateListsItsClipsAndPlaysTheDefaultOne) {
    engine::LogCapture log;
    engine::GameObject* hero = engine::Instantiate("Templates/Hero");
    ASSERT_NE(hero, nullptr);
    auto* a = hero->GetComponent<engine::Animation>();
    ASSERT_NE(a, nullptr);
    // Entries 2 and 3 of the template's list cannot be used and are logged by their index. The two
    // good ones remain, and the bad ones do not stop the template from loading.
    EXPECT_EQ(a->clipCount(), 2);
    EXPECT_TRUE(log.Contains("Templates/Hero: Animation.clips[2]: missing animation clip Anim/missing"));
    EXPECT_TRUE(log.Contains("Animation.clips[3]"));
    ASSERT_NE(a->state("idle"), nullptr);
    EXPECT_FLOAT_EQ(a->state("idle")->length(), 2.0f);
    EXPECT_EQ(a->state("idle")->effectiveWrapMode(), WrapMode::Loop);
    EXPECT_TRUE(a->IsPlaying("walk")) << "played automatically";

    engine::Engine::StepFrames(2, 0.125f);  // 0.25 s into the 1 s loop
    engine::Transform* leg = hero->transform()->Find("Hips/Leg");
    engine::Transform* arm = hero->transform()->Find("Hips/Spine/Arm");
    EXPECT_NEAR(leg->localPosition().z, 1.0f, 1e-5);
    EXPECT_NEAR(leg->localEulerAngles().x, 45.0f, 1e-3);
    EXPECT_NEAR(arm->localScale().x, 1.5f, 1e-5) << "a single bone name is found deeper in the model";
    // Fourteen frames of 0.125 s add 1.75 s to the 0.25 s already played. The event of the 1 s
    // loop is therefore met at 0.5 s and at 1.5 s.
    engine::Engine::StepFrames(14, 0.125f);  // to 2 s: the event at 0.5 passed twice
    EXPECT_EQ(hero->GetComponent<Feet>()->steps, 2);
}

TEST_F(ClipLoadingTest, BadKeysInAClipFileAreLoggedWithFileAndKeyAndTheRestLoads) {
    engine::LogCapture log;
    auto clip = engine::Resources::Load<engine::AnimationClip>("Anim/broken");
    ASSERT_NE(clip, nullptr);
    for (const char* line :
         {"Anim/broken: wrapMode: unknown wrap mode \"sideways\"", "Anim/broken: speed: unknown key",
          "Anim/broken: events[0]", "Anim/broken: bones[0] (Hips)", "Anim/broken: bones[1] (Hips/Leg)"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(clip->name(), "broken");
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Default);
    ASSERT_EQ(clip->events().size(), 1u);
    // Messages count entries as they stand in the file, but the clip holds only those that were
    // kept. The file's events[0] was dropped, so index 0 here is a later entry, and the same goes
    // for the first track after two dropped bones.
    EXPECT_EQ(clip->events()[0].functionName, "Good");
    ASSERT_EQ(clip->tracks().size(), 1u);
    EXPECT_EQ(clip->tracks()[0].path, "Hips/Spine");
}

TEST_F(ClipLoadingTest, ClipResourcesAreCachedAndMissesOrBrokenFilesGiveNone) {
    auto a = engine::Resources::Load<engine::AnimationClip>("Anim/walk");
    auto b = engine::Resources::Load<engine::AnimationClip>("Anim/walk");
    ASSERT_NE(a, nullptr);
    // Both loads give the same object, so a change made to a loaded clip is seen by everyone who
    // loaded it.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name(), "walk");
    EXPECT_FLOAT_EQ(a->frameRate(), 30.0f);
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::AnimationClip>("Anim/nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Anim/nothing"));
    // A file that is cut short gives no clip at all, unlike one with single bad keys, which still
    // loads in part.
    EXPECT_EQ(engine::Resources::Load<engine::AnimationClip>("Anim/truncated"), nullptr);
    EXPECT_TRUE(log.Contains("Anim/truncated"));
}

TEST_F(ClipLoadingTest, ClipAddedTwiceUnderOneNameReplacesTheState) {
    auto clip = engine::Resources::Load<engine::AnimationClip>("Anim/walk");
    anim->AddClip(clip);
    anim->AddClip(clip, "walk_copy");
    anim->Play("walk");
    // Adding under a name already in use swaps the state and stops its playback. The count stays
    // at 2, for "walk" and "walk_copy".
    anim->AddClip(Ramp("walk", 3, WrapMode::Once, {"Hips/Leg"}));
    EXPECT_EQ(anim->clipCount(), 2);
    EXPECT_FALSE(anim->IsPlaying("walk"));
    EXPECT_FLOAT_EQ(anim->state("walk")->length(), 3.0f);
    EXPECT_EQ(anim->states()[0]->name(), "walk") << "keeps its place";
    anim->RemoveClip("walk");
    EXPECT_EQ(anim->GetClip("walk"), nullptr);
    // The copy still holds the first clip, so neither replacing nor removing "walk" reaches a
    // state with another name.
    EXPECT_EQ(anim->GetClip("walk_copy"), clip.get());
}

// Numbers that do not fit (a length or time past the float range, a wrap mode past the int range)
// are logged and leave the clip's defaults; the tracks and events holding them are dropped.
TEST_F(ClipLoadingTest, NumbersOutOfRangeAreLoggedAndLeaveTheDefaults) {
    engine::LogCapture log;
    auto clip = engine::Resources::Load<engine::AnimationClip>("Anim/huge");
    // Numbers out of range do not make the load fail. The caller gets a clip, here with length 0
    // and no tracks, and must be able to cope with that.
    ASSERT_NE(clip, nullptr);
    for (const char* line :
         {"Anim/huge: length", "Anim/huge: frameRate", "Anim/huge: wrapMode", "Anim/huge: events[0]",
          "Anim/huge: bones[0] (Hips)", "Anim/huge: bones[1] (Hips/Leg)"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FLOAT_EQ(clip->length(), 0);
    EXPECT_FLOAT_EQ(clip->frameRate(), 30);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Default) << "a mode past the int range wrapped round to loop";
    EXPECT_TRUE(clip->events().empty());
    EXPECT_TRUE(clip->tracks().empty());
}

}  // namespace
