/*
 * Checks the three boxes that the UI manager lays over a screen: a message, a currency hint and an
 * explanation of an item. Each is opened with the screen to return to, and closing it makes that
 * screen the manager's top one again, which is what the tests read after a tap or a back key. OK
 * closes the box and then runs its action, while the close button and the back key drop the
 * action. A closed box is hidden and can be shown again with new content and a new action.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "foundation/screens/HintPanel.h"
#include "foundation/screens/PromptPropUI.h"
#include "foundation/screens/PromptUI.h"
#include "foundation/screens/UIMgr.h"
#include "support/GameFixture.h"

// Gives each test a manager with the first screen already open, so eu_first_ui is the screen the
// boxes are laid over and return to.
class MessageBoxTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The root comes before the manager because the boxes are looked up as its children.
        MakeUIRoot();
        mgr = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
        mgr->ActiveFirstUI();
    }
    // The path must name an existing object that carries a label, since neither lookup is checked.
    // A test that is unsure whether the object exists asserts on Find() first.
    static std::string Text(const std::string& path) {
        return Find(path)->GetComponent<engine::UILabel>()->text();
    }
    // These prefixes end in a slash so that a child's name can be appended. To find a panel
    // itself, its full name without the slash is needed.
    static constexpr const char* kPrompt = "UIRoot/PromptPanel(Clone)/";
    static constexpr const char* kProp = "UIRoot/PromptPropPanel(Clone)/";
    static constexpr const char* kHint = "UIRoot/HINTPanel(Clone)/";
    UIMgr* mgr = nullptr;
};

TEST_F(MessageBoxTest, OkClosesTheBoxBeforeItsActionSoAScreenItOpensIsOnTop) {
    int calls = 0;
    mgr->ActivePromptUI(
        EuUIType::eu_first_ui, "Not enough gems",
        [&] {
            ++calls;
            // Runs inside the action: the box has already handed the top back to the first screen.
            EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_first_ui);
            // If the box closed after its action, that close would set the top back to the first
            // screen and hide the shop's place as the top one.
            mgr->ActiveShopUI();
        },
        "PROMPT", 24);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_prompt_ui);
    EXPECT_EQ(Text(std::string(kPrompt) + "PromptBox/LabelContent"), "Not enough gems");
    EXPECT_EQ(
        Find(std::string(kPrompt) + "PromptBox/LabelContent")->GetComponent<engine::UILabel>()->fontSize(),
        24);
    EXPECT_EQ(Text(std::string(kPrompt) + "PromptBox/Label"), "PROMPT");
    Tap(std::string(kPrompt) + "PromptBox/SpriteOK");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Find(std::string(kPrompt) + "PromptBox")->activeInHierarchy());
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_shop_ui);
}

TEST_F(MessageBoxTest, TheDimmedBackgroundIsOkAndTheActionRunsOnce) {
    int calls = 0;
    mgr->ActivePromptUI(
        EuUIType::eu_first_ui, "a", [&] { ++calls; }, "t", 20);
    Tap(std::string(kPrompt) + "SpriteBG");
    EXPECT_EQ(calls, 1);
    // Opening the box again must also replace the earlier action. Had the old one been kept, the
    // OK below would raise the count to 2.
    mgr->ActivePromptUI(EuUIType::eu_first_ui, "b", nullptr, "t", 20);  // a null action: OK only closes
    Tap(std::string(kPrompt) + "PromptBox/SpriteOK");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_first_ui);
}

TEST_F(MessageBoxTest, CloseAndTheBackKeyCloseEveryBoxWithoutItsAction) {
    // One counter serves the message box and the hint box, and it must still be 0 after all the
    // ways of closing them.
    int calls = 0;
    mgr->ActivePromptUI(
        EuUIType::eu_first_ui, "a", [&] { ++calls; }, "t", 20);
    Tap(std::string(kPrompt) + "PromptBox/SpriteClose");
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_first_ui);
    mgr->ActivePromptUI(
        EuUIType::eu_first_ui, "a", [&] { ++calls; }, "t", 20);
    BackKey();
    EXPECT_FALSE(Find(std::string(kPrompt) + "PromptBox")->activeInHierarchy());
    mgr->ActiveHintUI(EuUIType::eu_first_ui, true, [&] { ++calls; });
    BackKey();
    EXPECT_FALSE(Find("UIRoot/HINTPanel(Clone)")->activeInHierarchy());
    mgr->ActivePromptPropUI(EuUIType::eu_first_ui, 1, nullptr);
    BackKey();
    EXPECT_FALSE(Find("UIRoot/PromptPropPanel(Clone)")->activeInHierarchy());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_first_ui);
}

TEST_F(MessageBoxTest, TheBackKeyOnlyReachesTheTopBox) {
    mgr->ActivePromptUI(EuUIType::eu_first_ui, "a", nullptr, "t", 20);
    // The hint box gets the message box as its return screen, so closing it leaves the message box
    // as the top one and not the first screen.
    mgr->ActiveHintUI(EuUIType::eu_prompt_ui, false, nullptr);
    BackKey();  // closes the hint box on top; the message box under it stays
    EXPECT_FALSE(Find("UIRoot/HINTPanel(Clone)")->activeInHierarchy());
    EXPECT_TRUE(Find(std::string(kPrompt) + "PromptBox")->activeInHierarchy());
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_prompt_ui);
}

TEST_F(MessageBoxTest, OnePressOfTheBackKeyClosesOneOfTwoStackedBoxesWhicheverWasMadeFirst) {
    // With two boxes alive, the order they were made in could decide which one handles the key
    // first. If the hint box went first and closed, the message box would find itself on top
    // within the same press and close too. Both orders are tried so that neither can hide this.
    for (bool hintMadeFirst : {true, false}) {
        SCOPED_TRACE(hintMadeFirst ? "hint box made first" : "message box made first");
        // Both boxes exist before they stack, made in the order under test.
        if (hintMadeFirst) mgr->ActiveHintUI(EuUIType::eu_first_ui, false, nullptr);
        mgr->ActivePromptUI(EuUIType::eu_first_ui, "a", nullptr, "t", 20);
        if (!hintMadeFirst) mgr->ActiveHintUI(EuUIType::eu_first_ui, false, nullptr);
        // Hides both boxes without destroying them, so the order in which they were made stays
        // fixed while they are stacked anew below.
        mgr->InactiveHintUI();
        mgr->InactivePromptUI();
        Frame();
        // The stacking is the same on both passes, message box below and hint box above, so only
        // the order of making differs.
        mgr->ActivePromptUI(EuUIType::eu_first_ui, "a", nullptr, "t", 20);
        mgr->ActiveHintUI(EuUIType::eu_prompt_ui, false, nullptr);
        BackKey();
        EXPECT_FALSE(Find("UIRoot/HINTPanel(Clone)")->activeInHierarchy());
        EXPECT_TRUE(Find(std::string(kPrompt) + "PromptBox")->activeInHierarchy());
        EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_prompt_ui);
        // The second press shows that the first one did not merely get lost for the message box:
        // it is still open to the key and now closes.
        BackKey();
        EXPECT_FALSE(Find(std::string(kPrompt) + "PromptBox")->activeInHierarchy());
        EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_first_ui);
        // Made anew, in the other order, on the next pass.
        engine::Destroy(Find("UIRoot/HINTPanel(Clone)"));
        engine::Destroy(Find("UIRoot/PromptPanel(Clone)"));
        // A frame passes so that the destroyed boxes are gone before the next pass; otherwise the
        // manager could reuse them and the making order would not change.
        Frame();
    }
}

TEST_F(MessageBoxTest, TheExplanationBoxNamesCurrenciesAndItems) {
    // Types 1 to 5 are currencies, of which 4 and 5 share one text; 101 is an item id and shows
    // that item's name and description.
    struct Case {
        int type;
        const char* title;
        const char* text;
    };
    for (Case c :
         {Case{1, "CASH", "Cash is used to buy items and enhance equipment."},
          Case{2, "GEM", "Gem is used to buy premium products."},
          Case{3, "EXPERIENCE",
               "Acquiring experience increases character levels and unlocks advanced skills."},
          Case{4, "HONOR", "Upgrade skills."}, Case{5, "HONOR", "Upgrade skills."},
          Case{101, "Military Knife", "A short blade. Quick strikes, and silent kills from behind."}}) {
        // No sprite is passed, so the texts must not depend on one being given.
        mgr->ActivePromptPropUI(EuUIType::eu_first_ui, c.type, nullptr);
        EXPECT_EQ(Text(std::string(kProp) + "LabelTitle"), c.title) << c.type;
        EXPECT_EQ(Text(std::string(kProp) + "LabelContent"), c.text) << c.type;
        Tap(std::string(kProp) + "SpriteClose");
        EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_first_ui) << c.type;
    }
    // The icon takes the sprite of the one it explains.
    auto* given = engine::GameObject::Create("Given")->AddComponent<engine::UISprite>();
    // The sprite name is the only thing set on the given sprite, and it is what the box must copy
    // to its icon.
    given->SetSpriteName("huoBi_zuanShi");
    mgr->ActivePromptPropUI(EuUIType::eu_first_ui, 2, given);
    EXPECT_EQ(Find(std::string(kProp) + "SpriteIcon")->GetComponent<engine::UISprite>()->spriteName(),
              "huoBi_zuanShi");
}

TEST_F(MessageBoxTest, TheHintBoxShowsItsCurrencyAndOnlyOkRunsTheAction) {
    int shop = 0;
    mgr->ActiveHintUI(EuUIType::eu_first_ui, true, [&] { ++shop; });
    auto* icon = Find(std::string(kHint) + "SpriteIcon")->GetComponent<engine::UISprite>();
    // The flag picks the currency: true shows dollars, false shows diamonds. Each picture has its
    // own size, so width and height must change along with the name.
    EXPECT_EQ(icon->spriteName(), "dollar2");
    EXPECT_EQ(icon->width(), 130);
    EXPECT_EQ(icon->height(), 78);
    Tap(std::string(kHint) + "SpriteOK");
    EXPECT_EQ(shop, 1);
    mgr->ActiveHintUI(EuUIType::eu_first_ui, false, [&] { shop += 10; });
    // The icon pointer found during the first opening is still used here, which works because the
    // box is shown again rather than rebuilt.
    EXPECT_EQ(icon->spriteName(), "diamonds4");
    EXPECT_EQ(icon->width(), 156);
    EXPECT_EQ(icon->height(), 68);
    Tap(std::string(kHint) + "SpriteClose");
    // The first action adds 1 and the later ones add 10, so the total tells which ran: still 1
    // after the close button, 11 after the last OK.
    EXPECT_EQ(shop, 1);
    mgr->ActiveHintUI(EuUIType::eu_first_ui, false, [&] { shop += 10; });
    Tap(std::string(kHint) + "SpriteOK");
    EXPECT_EQ(shop, 11);
}

// The box says what its OK does, and its frame is drawn at the box's size (sliced), not a small
// picture stretched across it.
TEST_F(MessageBoxTest, TheHintBoxSaysOkOpensTheShopInAFrameDrawnAtItsSize) {
    mgr->ActiveHintUI(EuUIType::eu_first_ui, true, nullptr);
    // Asserted before Text() is called, because that helper would follow a null pointer if the
    // label were absent.
    ASSERT_NE(Find(std::string(kHint) + "LabelContent"), nullptr) << "the box has no line of text";
    EXPECT_NE(Text(std::string(kHint) + "LabelContent").find("OK opens the shop"), std::string::npos);
    EXPECT_EQ(Text(std::string(kHint) + "SpriteOK/Label"), "OK");
    auto* frame = Find(std::string(kHint) + "SpriteFrame")->GetComponent<engine::UISprite>();
    EXPECT_EQ(frame->type(), engine::UISprite::Type::Sliced);
    const engine::UISpriteData* picture = frame->GetAtlasSprite();
    ASSERT_NE(picture, nullptr);
    // Slicing needs a border to keep the edges at their own size. With a border of 0 the sliced
    // type alone would still stretch the picture.
    EXPECT_GT(picture->border.x, 0);
}
