/*
 * Works the electronic password lock by tapping its named keys and reading its labels back as
 * text. The tip label lists candidate codes, one of which opens the lock, and the tests type from
 * that list or build a code that is not on it. The screen label shows the digits typed or the
 * verdict of the last Enter. Level id and random seed decide the list, so they are set before the
 * lock is opened, while results are read after simulated time.
 */
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/minigames/ElectricalPasswordLock.h"
#include "levels/minigames/SmallGameFixture.h"
#include "menus/rewards/DailyTaskProgressMgr.h"

class PasswordLockTest : public SmallGameTest {
  protected:
    // Only returns the lock: the test has to store it in `lock` before calling Shown or Codes,
    // which read their labels through that pointer.
    ElectricalPasswordLock* OpenLock() {
        return Open<ElectricalPasswordLock>(EuSmallGameType::eu_password_lock);
    }
    // Each character completes a key's object name, so "12" taps Key1 and then Key2.
    void Type(const std::string& keys) {
        for (char c : keys) Tap(std::string("Key") + c);
    }
    void Enter() { Tap("KeyEnter"); }
    std::string Shown() { return TextOf(lock, "SpriteScreen/LabelResShow"); }
    // The label holds one code per line, and its text is split at the line breaks.
    std::vector<std::string> Codes() {
        std::vector<std::string> codes;
        std::istringstream in(TextOf(lock, "SpriteTipBg/LabelDataTip1"));
        for (std::string line; std::getline(in, line);) codes.push_back(line);
        return codes;
    }
    ElectricalPasswordLock* lock = nullptr;
};

// Twelve 48 x 48 keys, each label at font size 35 in 40 x 40, zero between delete and enter.
TEST_F(PasswordLockTest, TheKeypadPutsZeroBetweenDeleteAndEnter) {
    lock = OpenLock();
    ASSERT_NE(lock, nullptr);
    struct KeyPlace {
        const char* name;
        float x, y;
    };
    // Columns stand 61 apart and rows 54 apart. The diagonal 1, 5, 9 fixes the digit grid, and the
    // other three fix the bottom row.
    const KeyPlace places[] = {{"Key1", -61, 62}, {"Key5", 0, 8},           {"Key9", 61, -46},
                               {"Key0", 0, -100}, {"KeyDelete", -61, -100}, {"KeyEnter", 61, -100}};
    for (const auto& p : places) {
        engine::GameObject* key = Find(p.name);
        ASSERT_NE(key, nullptr) << p.name;
        EXPECT_EQ(key->transform()->localPosition(), engine::Vector3(p.x, p.y, 0)) << p.name;
        const auto* sprite = key->GetComponent<engine::UISprite>();
        const auto* label = key->transform()->Find("Label")->gameObject()->GetComponent<engine::UILabel>();
        ASSERT_TRUE(sprite && label) << p.name;
        EXPECT_EQ(sprite->width(), 48) << p.name;
        EXPECT_EQ(sprite->height(), 48) << p.name;
        EXPECT_EQ(label->fontSize(), 35) << p.name;
        EXPECT_EQ(label->width(), 40) << p.name;
        EXPECT_EQ(label->height(), 40) << p.name;
    }
}

TEST_F(PasswordLockTest, TypingEachListedCodeInTurnOpensTheLockAndTheTaskHearsOfIt) {
    lock = OpenLock();
    std::vector<std::string> codes = Codes();
    ASSERT_EQ(codes.size(), 3u);  // level 1: three codes, three tries
    // There are as many tries as codes, so going down the list reaches the right one before the
    // tries run out. A denied code needs no deleting, since the next digit typed replaces the
    // message.
    for (const std::string& code : codes) {
        Type(code);
        Enter();
        if (lock->m_bComplete) break;
    }
    EXPECT_EQ(Shown(), "[00ff00]ACCESS GRANTED[-]");
    EXPECT_TRUE(results.empty());  // the win animation first
    Seconds(1.5f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameDataMgr::GetInstance()->GetInputPasswordUnlockTimes(), 1);
    EXPECT_EQ(GameDataMgr::GetInstance()->m_oDailyTaskMgr->GetInputPasswordUnlockTimes(), 1);  // today's too
    EXPECT_FALSE(lock->gameObject()->activeSelf());  // hidden, kept until the next game
    EXPECT_FALSE(level->GetExecuteSmallGame());
}

TEST_F(PasswordLockTest, EveryWrongEnterCostsATryAndTheLastOneLosesAtOnce) {
    SelectLevelUI::g_iCurSelectedLevelId = 15;  // four codes, four tries
    lock = OpenLock();
    std::vector<std::string> codes = Codes();
    ASSERT_EQ(codes.size(), 4u);
    // Raises the last digit until the code is not listed: with 0000 and 0001 listed it ends at
    // 0002. Four codes can push it no further than 0004, so it stays a digit.
    std::string wrong = "0000";
    while (std::find(codes.begin(), codes.end(), wrong) != codes.end()) wrong[3]++;

    Type("12");
    Enter();  // fewer than four digits still costs a try
    EXPECT_EQ(Shown(), "[ff0000]ACCESS DENIED[-]");
    EXPECT_EQ(lock->m_iRemainTimes, 3);
    // The short entry took the first of four tries, and these three take the rest.
    for (int i = 0; i < 3; ++i) {
        Type(wrong);
        Enter();
    }
    EXPECT_EQ(lock->m_iRemainTimes, 0);
    EXPECT_EQ(Heard(EuAudioType::eu_game_wrong), 4);
    Type(codes[0]);  // the keypad is dead now
    EXPECT_EQ(Shown(), "[ff0000]ACCESS DENIED[-]");
    // The two waits add up to the 2 s delay: nothing may be reported after 1.6 s, and the loss
    // must be there at 2 s.
    Seconds(1.6f);  // a loss is handed back 2 s after it
    EXPECT_TRUE(results.empty());
    Seconds(0.4f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(GameDataMgr::GetInstance()->GetInputPasswordUnlockTimes(), 0);
}

TEST_F(PasswordLockTest, EntryRulesOfTheResultLine) {
    lock = OpenLock();
    engine::GameObject* enterKey = Find("KeyEnter");
    ASSERT_NE(enterKey, nullptr);
    // Enter's label turns green once four digits stand on the line and goes back to white when one
    // is deleted.
    engine::UILabel* enter = ChildOf(enterKey->transform(), "Label")->GetComponent<engine::UILabel>();
    Type("1234");
    EXPECT_EQ(Shown(), "1234");
    EXPECT_EQ(enter->color(), engine::Color::green());
    Type("5");  // a fifth digit is ignored
    EXPECT_EQ(Shown(), "1234");
    Tap("KeyDelete");
    EXPECT_EQ(Shown(), "123");
    EXPECT_EQ(enter->color(), engine::Color::white());

    std::vector<std::string> codes = Codes();
    std::string wrong = "0000";
    while (std::find(codes.begin(), codes.end(), wrong) != codes.end()) wrong[3]++;
    // "123" must go first: otherwise only one more digit would fit and the entry would not be the
    // wrong code. The two Enters of this test stay below the three tries of level 1, so no loss
    // shuts the keypad.
    Tap("KeyDelete");
    Tap("KeyDelete");
    Tap("KeyDelete");
    Type(wrong);
    Enter();
    Type("7");  // the first digit replaces the message
    EXPECT_EQ(Shown(), "7");
    Type("123");
    Enter();
    Tap("KeyDelete");  // "<" only clears a message
    EXPECT_EQ(Shown(), "");
}

TEST_F(PasswordLockTest, TheCodesAreFourDigitsEachAndTheSameSeedDealsTheSameList) {
    lock = OpenLock();
    std::vector<std::string> first = Codes();
    for (const auto& code : first) EXPECT_EQ(code.size(), 4u) << code;
    // The first list came from the random state left by the fixture, so the lists agree only as
    // long as that state also starts from seed 27.
    engine::Random::InitState(27);
    lock = OpenLock();
    EXPECT_EQ(Codes(), first);
}
