// Sampling shortcuts must pose exactly as the full computation: the key remembered between
// samples, and a clip posing alone without the layer bookkeeping.
#include <cstring>
#include <limits>

#include "AnimFixture.h"

using engine::BoneTrack;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::WrapMode;

namespace {

template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(BoneTrackKeyTest, RememberedKeyFindsWhatTheSearchFinds) {
    BoneTrack track;
    track.times = {0, 0.1f, 0.1f, 0.25f, 0.7f, 1};  // a repeated time: the later key holds from it
    for (size_t i = 0; i < track.times.size(); ++i) {
        const float f = static_cast<float>(i);
        track.positions.push_back({f, -f, 2 * f});
        track.rotations.push_back(Quaternion::Euler(10 * f, 25 * f, -5 * f));
    }
    // Forward steps inside and across keys, exact key times, jumps back and ahead, both ends.
    const float times[] = {0,    0.05f, 0.1f, 0.12f, 0.3f,  0.69f, 0.7f, 0.2f, 0.95f,
                           1.2f, 0.5f,  -1,   0.26f, 0.26f, 0.1f,  1,    0.01f};
    int key = 0;
    for (float t : times) {
        SCOPED_TRACE(t);
        Vector3 p1, p2;
        Quaternion q1, q2;
        track.Sample(t, &p1, &q1, nullptr, &key);
        track.Sample(t, &p2, &q2, nullptr);
        EXPECT_TRUE(SameBits(p1, p2));
        EXPECT_TRUE(SameBits(q1, q2));
    }
}

// A clip time that is not a number (a NaN speed, say) poses the first key, with or without a
// remembered key, instead of reading past the last one.
TEST(BoneTrackKeyTest, ATimeThatIsNotANumberPosesTheFirstKey) {
    BoneTrack track;
    track.times = {0, 0.5f, 1};
    track.positions = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int remembered : {-1, 0, 1, 2}) {
        SCOPED_TRACE(remembered);
        int key = remembered;
        Vector3 p;
        track.Sample(nan, &p, nullptr, nullptr, remembered < 0 ? nullptr : &key);
        EXPECT_TRUE(SameBits(p, Vector3(1, 2, 3)));
        EXPECT_TRUE(SameBits(track.SamplePosition(nan), Vector3(1, 2, 3)));
    }
}

TEST(BoneTrackKeyTest, TracksShareAKeyLookupOnlyWithTheSameKeyTimes) {
    engine::AnimationClip clip("c", 2);
    for (std::vector<float> times : {std::vector<float>{0, 1}, {0, 1}, {0, 2}, {0, 1}, {0, 1, 2}, {0, 2}}) {
        BoneTrack track;
        track.times = times;
        track.positions.assign(times.size(), Vector3());
        clip.AddTrack(track);
    }
    const int expected[] = {0, 0, 2, 0, 4, 2};
    for (size_t k = 0; k < clip.tracks().size(); ++k) EXPECT_EQ(clip.sameTimesAs(k), expected[k]) << k;
}

class AloneTest : public AnimTest {
  protected:
    // Uneven keys, minus zeros and a scale channel; some bones keyed at the same times, some not.
    static std::shared_ptr<engine::AnimationClip> Wave() {
        auto clip = std::make_shared<engine::AnimationClip>("wave", 1, WrapMode::Loop);
        BoneTrack hips;
        hips.path = "Hips";
        hips.times = {0, 0.3f, 0.55f, 1};
        hips.positions = {{-0.0f, 1, 0}, {0.2f, -0.0f, 0.1f}, {0.25f, 0.9f, -0.3f}, {-0.0f, 1, 0}};
        hips.rotations = {Quaternion::Euler(0, 0, 0), Quaternion::Euler(10, 40, 0),
                          Quaternion::Euler(-20, 170, 5), Quaternion::Euler(0, -170, 0)};
        clip->AddTrack(hips);
        BoneTrack spine;
        spine.path = "Hips/Spine";
        spine.times = {0, 0.4f, 1};
        spine.rotations = {Quaternion::Euler(5, 0, 0), Quaternion::Euler(-15, 3, 0),
                           Quaternion::Euler(5, 0, 0)};
        spine.scales = {{1, 1, 1}, {1.1f, 0.9f, 1}, {1, 1, 1}};
        clip->AddTrack(spine);
        BoneTrack tail = spine;  // as many keys as the spine, at other times
        tail.path = "Hips/Tail";
        tail.times = {0, 0.6f, 1};
        clip->AddTrack(tail);
        BoneTrack arm = hips;  // keyed at the hips' times
        arm.path = "Hips/Spine/Arm";
        arm.positions.clear();
        clip->AddTrack(arm);
        BoneTrack leg;
        leg.path = "Leg";  // found deeper in the model
        leg.times = {0.2f, 0.8f};
        leg.positions = {{0.1f, 0, 0}, {-0.1f, 0.05f, 0}};
        clip->AddTrack(leg);
        return clip;
    }
};

TEST_F(AloneTest, AClipAlonePosesAsTheFullLayerPassDoes) {
    // The twin also plays a clip on a higher layer that drives nothing, which sends it through the
    // full layer pass; the poses must agree to the bit.
    engine::GameObject* twinModel = engine::GameObject::Create("Twin");
    Transform* twinHips = Child(twinModel->transform(), "Hips");
    Transform* twinSpine = Child(twinHips, "Spine");
    Transform* twinLeg = Child(twinHips, "Leg");
    Transform* twinArm = Child(twinSpine, "Arm");
    Transform* tail = Child(hips, "Tail");
    Transform* twinTail = Child(twinHips, "Tail");
    auto* twin = twinModel->AddComponent<engine::Animation>();
    auto decoy = std::make_shared<engine::AnimationClip>("decoy", 1, WrapMode::Loop);
    BoneTrack nowhere;
    nowhere.path = "Nowhere";
    nowhere.times = {0};
    nowhere.positions = {{9, 9, 9}};
    decoy->AddTrack(nowhere);

    for (float weight : {1.0f, 0.6f, 1.5f, 0.3f}) {
        SCOPED_TRACE(weight);
        anim->AddClip(Wave());
        twin->AddClip(Wave());
        twin->AddClip(decoy);
        twin->state("decoy")->SetLayer(1);
        anim->Play("wave");
        twin->Play("wave");
        twin->Play("decoy");
        anim->Blend("wave", weight, 0);
        twin->Blend("wave", weight, 0);
        for (int frame = 0; frame < 12; ++frame) {
            Frames(1);
            SCOPED_TRACE(frame);
            for (auto [a, b] : {std::pair{hips, twinHips},
                                {spine, twinSpine},
                                {leg, twinLeg},
                                {arm, twinArm},
                                {tail, twinTail}}) {
                EXPECT_TRUE(SameBits(a->localPosition(), b->localPosition())) << a->name();
                EXPECT_TRUE(SameBits(a->localRotation(), b->localRotation())) << a->name();
                EXPECT_TRUE(SameBits(a->localScale(), b->localScale())) << a->name();
            }
        }
        EXPECT_NE(hips->localPosition().y, 0.0f) << "the clip did pose the bones";
    }
}

}  // namespace
