/*
 * Drives the debug scene's scripts with simulated touches and keys, and reads the outcome from
 * labels, components, the captured log and the recorded screen copies. SetUp adds the scene to the
 * build list, and each test then loads it by name. Where a test reads the log, the moment the
 * capture is created decides which messages it sees: before the load for messages the scene writes
 * while starting, after it for messages a key brings out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "menus/debug/TestCameraImg.h"
#include "menus/levelselect/MyWrapContent.h"
#include "support/GameFixture.h"

namespace {

// The developers' scripts in their own scene, driven by keys and touches.
class DebugScriptsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Appended to the game's own scenes, so the list keeps their order and positions.
        std::vector<std::string> scenes = GameSceneList();
        scenes.push_back("DebugScripts");
        engine::SceneManager::SetBuildList(scenes);
    }
    // Press and release fall in separate frames, so a script sees the key go down and then up. A
    // tap therefore costs two frames, in which running tweens move on.
    static void KeyTap(engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Frame();
        engine::Input::SetKey(key, false);
        Frame();
    }
};

TEST_F(DebugScriptsTest, TheTouchLabelListsEveryTouchOfTheFrame) {
    LoadScene("DebugScripts");
    engine::Touch first;
    first.fingerId = 3;
    first.phase = engine::TouchPhase::Moved;
    first.position = {100, 50};
    first.deltaPosition = {2.5f, -1};
    // The phase and the delta are left unset; the expected text shows the defaults, Began and
    // (0.0, 0.0).
    engine::Touch second;
    second.fingerId = 4;
    second.position = {640, 384};
    engine::Input::SetTouches({first, second});
    // Stepped directly with a fixed length, because the label prints the frame's delta time and
    // the whole text is compared.
    engine::Engine::Step(0.02f);
    // The touches stay set until replaced, so they are emptied here; the label already holds the
    // text of the step before.
    engine::Input::SetTouches({});
    const std::string text = Find("LabTouches")->GetComponent<engine::UILabel>()->text();
    EXPECT_EQ(text,
              "touch info:\n"
              "deltaTime:0.02\n"
              "touchCount:2\n"
              "i, fingerId, position, rawPosition, deltaPosition, deltaTime, phase, tapCount\n"
              "[0]:3,(100.0, 50.0),,(2.5, -1.0),0.02,Moved,1\n"
              "[1]:4,(640.0, 384.0),,(0.0, 0.0),0.02,Began,1\n");
}

TEST_F(DebugScriptsTest, APulsesSStartsAgainAndDPutsTheScaleBack) {
    LoadScene("DebugScripts");
    engine::GameObject* obj = Find("SpritePulse");
    // The scene has no tween on the button, so the one found after the key was added by the
    // script.
    ASSERT_EQ(obj->GetComponent<engine::TweenScale>(), nullptr);
    KeyTap(engine::KeyCode::A);
    engine::TweenScale* tween = obj->GetComponent<engine::TweenScale>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->style(), engine::UITweener::Style::PingPong);
    EXPECT_FLOAT_EQ(tween->duration(), 0.7f);
    // Still inside the first 0.7 s swing, so the scale is on its way up and not yet turning back.
    Seconds(0.5f);
    EXPECT_GT(obj->transform()->localScale().x, 1.03f);
    KeyTap(engine::KeyCode::D);
    EXPECT_FALSE(tween->enabled());
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1);
    // Time passes with the tween off, to show that it has really stopped and does not write the
    // scale again.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1);
    // S switches the existing tween back on, which is why the same pointer is checked.
    KeyTap(engine::KeyCode::S);
    EXPECT_TRUE(tween->enabled());
    Seconds(0.3f);
    EXPECT_GT(obj->transform()->localScale().x, 1.0f);
    // A second A finds the tween it made.
    KeyTap(engine::KeyCode::A);
    EXPECT_EQ(obj->GetComponents<engine::TweenScale>().size(), 1u);
}

TEST_F(DebugScriptsTest, PLogsTheAtlasOfEverySpriteAndTheFontOfEveryLabelBelow) {
    LoadScene("DebugScripts");
    // Created after the load, and followed by a few idle frames, to show that the listing comes
    // from the key and not from the scene running.
    engine::LogCapture log;
    Frames(3);
    EXPECT_EQ(log.Count("  GameAtlas"), 0);
    KeyTap(engine::KeyCode::P);
    // The pulse button's sprite and the two sprites of each of eight list cells at least.
    EXPECT_GE(log.Count("  GameAtlas"), 9);
    std::vector<std::string> lines;
    // A listed atlas or font line starts with two spaces; this keeps those and drops other
    // messages.
    for (const auto& [level, line] : log.Lines())
        if (line.rfind("  ", 0) == 0) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // The touch label comes first, as the first child: a label without a bitmap font.
    EXPECT_EQ(lines.front(), "  ");
}

TEST_F(DebugScriptsTest, TheListTestBuildsFourRowsOfTwoCellsOverFortyOneEntries) {
    // Has to exist before the scene loads, because the cells log their first filling during the
    // load.
    engine::LogCapture log;
    LoadScene("DebugScripts");
    engine::GameObject* grid = Find("Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->transform()->childCount(), 4);
    for (int row = 0; row < 4; ++row) {
        engine::Transform* r = grid->transform()->GetChild(row);
        ASSERT_EQ(r->childCount(), 2);
        // The two cells of a row sit 136 either side of its centre, 272 apart.
        EXPECT_FLOAT_EQ(r->GetChild(0)->localPosition().x, -136);
        EXPECT_FLOAT_EQ(r->GetChild(1)->localPosition().x, 136);
    }
    MyWrapContent* wrap = grid->GetComponent<MyWrapContent>();
    ASSERT_NE(wrap, nullptr);
    EXPECT_EQ(wrap->itemSize, 176);
    EXPECT_EQ(wrap->minIndex, 0);
    // Both ends count, so 0 to 40 makes forty-one entries, while the grid holds just four rows and
    // reuses them.
    EXPECT_EQ(wrap->maxIndex, 40);
    EXPECT_TRUE(log.Contains("OnInitializeItem  0  0"));
    EXPECT_TRUE(log.Contains("OnInitializeItem  3  3"));
}

TEST_F(DebugScriptsTest, TheGreyEffectClampsItsStrengthAndKeepsItInItsMaterial) {
    LoadScene("DebugScripts");
    TestCameraImg* effect = Find("Main Camera")->GetComponent<TestCameraImg>();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->_shader, nullptr);
    EXPECT_TRUE(effect->enabled());
    // One value above the range, one below and one inside: 3 becomes 1, -1 becomes 0 and 0.25
    // stays.
    for (float asked : {3.0f, -1.0f, 0.25f}) {
        effect->_grayScaleAmount = asked;
        Frame();
        const float kept = asked > 1 ? 1 : asked < 0 ? 0 : asked;
        // The clamped value is written back to the field as well as to the material, so both must
        // agree after the frame.
        EXPECT_FLOAT_EQ(effect->_grayScaleAmount, kept);
        EXPECT_FLOAT_EQ(effect->GetMaterial()->GetFloat(TestCameraImg::LUMINOSITY), kept);
    }
    engine::Material* first = effect->GetMaterial();
    Frame();
    EXPECT_EQ(effect->GetMaterial(), first) << "made once, then kept";
}

// Each frame the effect copies the camera's image to the screen through its material, which carries
// the strength; switched off, it copies nothing.
TEST_F(DebugScriptsTest, TheGreyEffectCopiesTheCameraImageToTheScreenThroughItsMaterial) {
    LoadScene("DebugScripts");
    engine::GameObject* camera = Find("Main Camera");
    TestCameraImg* effect = camera->GetComponent<TestCameraImg>();
    ASSERT_NE(effect, nullptr);
    // Inside the range from 0 to 1, so clamping leaves it alone and the material must carry
    // exactly this value.
    effect->_grayScaleAmount = 0.25f;
    Frame();
    const std::vector<engine::Graphics::BlitCall>& copies = engine::Graphics::frameBlits();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].source, engine::Graphics::CameraImageName(*camera->GetComponent<engine::Camera>()));
    EXPECT_EQ(copies[0].destination, "") << "to the screen";
    ASSERT_NE(copies[0].material, nullptr);
    EXPECT_EQ(copies[0].material->shader(), effect->_shader);
    EXPECT_FLOAT_EQ(copies[0].material->GetFloat(TestCameraImg::LUMINOSITY), 0.25f);
    effect->SetEnabled(false);
    Frame();
    // The list holds the copies of the latest frame and not a running total, so an empty list
    // means that this frame copied nothing.
    EXPECT_TRUE(engine::Graphics::frameBlits().empty());
}

}  // namespace
