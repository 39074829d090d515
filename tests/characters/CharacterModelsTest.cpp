/*
 * Loads character models and animation clips as the game does and checks that what other code
 * looks up by name is there: bones, renderer, layer, clips and clip lengths. Models come from the
 * fixture's templates, and where a test plays or adds clips a TestFighter owns the model first.
 * The load tests listen to the log from before the first model is made, so a warning during
 * loading fails them. The clip test gathers names from the rule table, from the clip sets added to
 * a model and from a short list, then loads each one.
 */
#include <set>

#include "CharacterFixture.h"
#include "characters/animation/AnimPlayData.h"
#include "characters/shadow/CharacterShadow.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace {

class CharacterModelsTest : public CharacterTest {};

// Bodies that carry an AnimControl on their root, which is what Model() returns. The shell, the
// dog and the display model are loaded without it in a test of their own.
const char* const kBodies[] = {"Model/Police_1",   "Model/Prisoner_1",   "Model/Prisoner_2",
                               "Model/Prisoner_3", "Model/FemaleDoctor", "Model/man_01_new"};

TEST_F(CharacterModelsTest, BodiesLoadCleanlyWithTheBonesTheGameLooksUp) {
    for (const char* path : kBodies) {
        SCOPED_TRACE(path);
        // Made before the model so that messages from loading are caught, and inside the loop so
        // that each body starts with an empty log.
        engine::LogCapture log;
        AnimControl* model = Model(path);
        Frame();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning) + log.CountLevel(engine::LogLevel::Error), 0)
            << (log.Lines().empty() ? "" : log.Lines().front().second);
        // Loops over pointers to the model's own bone members; Get() yields null for a bone that
        // was not found.
        for (auto* bone : {&model->_trsLeftFinger, &model->_trsRightFinger, &model->_trsRightHand,
                           &model->_trsSpine, &model->_trsSpine1, &model->_trsSpine2})
            EXPECT_NE(bone->Get(), nullptr);
        EXPECT_NE(model->render.Get(), nullptr);
        // The hand has to hang below the spine, or turning the spine would not carry the hand
        // along.
        EXPECT_TRUE(model->_trsRightHand->IsChildOf(model->_trsSpine.Get()));
        EXPECT_EQ(model->gameObject()->layer(), 10);
        EXPECT_NE(model->GetComponent<CharacterShadow>(), nullptr);
    }
}

TEST_F(CharacterModelsTest, TheShellTheDogAndTheDisplayModelLoadCleanly) {
    engine::LogCapture log;
    engine::GameObject* shell = engine::Instantiate("Model/npc");
    engine::GameObject* dog = engine::Instantiate("Model/Dog");
    engine::GameObject* display = engine::Instantiate("Model/ManDisplay");
    // Lets the components start and run for a while, so that warnings from their first frames are
    // counted too.
    Frames(10);
    ASSERT_TRUE(shell && dog && display);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning) + log.CountLevel(engine::LogLevel::Error), 0)
        << (log.Lines().empty() ? "" : log.Lines().front().second);
    auto* dogAnim = dog->GetComponent<engine::Animation>();
    for (const char* clip : {"dog_walk", "dog_stand", "dog_attack", "dog_die", "dog_poisoning"})
        EXPECT_NE(dogAnim->state(clip), nullptr) << clip;
    // Nothing here has asked for a clip, so the dog must start walking by itself.
    EXPECT_TRUE(dogAnim->IsPlaying("dog_walk"));
    EXPECT_NE(display->transform()->FindDeep("RightHand"), nullptr);
    engine::Transform* man = display->transform()->Find("man_01_new");
    ASSERT_NE(man, nullptr);
    for (const char* clip : {"pistol_stand_ui", "shotgun_stand_ui", "ak47_stand_ui", "player_stand"})
        EXPECT_NE(man->gameObject()->GetComponent<engine::Animation>()->state(clip), nullptr) << clip;
}

// Every clip a rule, a clip set or a model names is there and poses the figure.
TEST_F(CharacterModelsTest, EveryNamedClipExistsAndPosesTheFigure) {
    // A set, because sources overlap: stand_to_falldown is named by two rules but needs loading
    // once.
    std::set<std::string> names;
    AnimPlayData data;
    for (auto& [key, row] : data.dictAnimData()) names.insert(row.m_strName);
    AnimControl* model = Model("Model/man_01_new");
    Own(model, EuCharacter::eu_man);
    model->AddNPCBaseAnimClip();
    model->AddSpecialAttackAnimClip();
    model->AddInteractionAnimClip();
    model->AddBareHandAnimClip();
    model->AddKnifeAnimClip();
    model->AddBatonAnimClip();
    model->AddWrenchAnimClip();
    model->AddPistolAnimClip();
    model->AddSubmachinegunAnimClip();
    model->AddShotgunAnimClip();
    model->AddBowAnimClip();
    // Read after the calls above, since they are what adds the weapon and interaction clips to the
    // model.
    for (auto& s : model->animation()->states()) names.insert(s->name());
    // Names that the rule table doesn't hold. ak47_stand_ui is absent from the list because a rule
    // already names it.
    for (const char* extra : {"pistol_stand_ui", "shotgun_stand_ui", "female_doctor_stand1",
                              "female_doctor_stand2", "female_doctor_walk", "female_doctor_talk", "dog_walk",
                              "dog_stand", "dog_attack", "dog_die", "dog_poisoning"})
        names.insert(extra);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto clip = engine::Resources::Load<engine::AnimationClip>("Anim/" + name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.1f);
        // Bones rest unturned, so a clip that turns one poses the figure.
        bool poses = false;
        // One key of one track turned by more than 2 degrees is enough. A clip whose rotations all
        // stay near identity would load and have a length, yet leave the figure at rest.
        for (const auto& track : clip->tracks())
            for (const auto& q : track.rotations)
                poses |= engine::Quaternion::Angle(q, engine::Quaternion::identity()) > 2;
        EXPECT_TRUE(poses);
    }
    // The cabinet waits on its clips.
    for (const char* cabinet : {"open_cabinet", "close_cabinet"})
        EXPECT_GE(engine::Resources::Load<engine::AnimationClip>(std::string("Anim/") + cabinet)->length(),
                  1.2f);
}

TEST_F(CharacterModelsTest, BlowsLastWhatAPlayerExpects) {
    AnimControl* model = Model();
    Own(model);
    // The clips have to be on the model before PlayAnim() can play them: the punches come from the
    // bare-hand set.
    model->AddBareHandAnimClip();
    model->AddBaseAnimClip();
    for (EuCharacterAnim punch : {EuCharacterAnim::eu_attack1_1, EuCharacterAnim::eu_attack1_2}) {
        model->PlayAnim(punch);
        EXPECT_NEAR(model->GetAnimDurationTime(punch), 0.5f, 0.05f);
    }
    model->PlayAnim(EuCharacterAnim::eu_death_front);
    EXPECT_GE(model->GetAnimDurationTime(EuCharacterAnim::eu_death_front), 1.0f);
    EXPECT_LE(model->GetAnimDurationTime(EuCharacterAnim::eu_death_front), 1.5f);
}

}  // namespace
