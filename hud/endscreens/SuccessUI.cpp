/*
 * Runs the screen after a won story level or a survival run. Awake finds the widgets, builds four
 * face-down cards and locks quit and next; Start opens a due tutorial step and fills in the reward
 * taken from LevelResult. Taps arrive in OnBtnClick: a card tap goes through ReverseCard, which
 * charges gold bars, saves the loot and moves the price on, and the first finished turn unlocks
 * the ways out. Quit and next compete for a single leaving choice, store the destination and
 * change scene through a delayed Invoke.
 */
#include "hud/endscreens/SuccessUI.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/CountText.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/flow/ShiftScene.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/TutorialUI.h"
#include "hud/endscreens/LevelResult.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/cards/CardItem.h"
#include "menus/levelselect/SelectLevelUI.h"
#include "menus/rewards/AchievementItemInfo.h"
#include "menus/rewards/SignInUI.h"

namespace {

using Guide = GuideProgressMgr::EuSuccessGuide;
using QDX_DATA_TABLE::LevelInfoDataTable;

// The last id with a level of its own: next stays locked there and the selection is not raised
// past it.
constexpr int LAST_STORY_LEVEL = 30;
// Prices double as indices into arrRaffleItem: 0, 5, 10 and 15 divided by 5 give cells 0 to 3. Up
// to 19 the result is still 3, while 20 would index past the array, so the step, the limit and
// CARD_COUNT have to change together.
constexpr int CARD_PRICE_STEP = 5;
constexpr int HIGHEST_CARD_PRICE = 19;
constexpr int LAST_CARD_PRICE = 15;
constexpr float LEAVE_DELAY = 0.5f;
constexpr float LEAVE_DELAY_AFTER_GUIDE = 1.0f;
constexpr const char* DRAW_HINT = "Loot obtained. Draw one. The first is free.";

// Free draws and open-all price of a survival run by its evil value.
struct SurviveCardTier {
    int maxEvil;
    int freeDraws;
    int openAllPrice;
};
// Rows must rise by maxEvil, as SetRewardData takes the first that fits. The open-all price has to
// equal the sum of the single prices: with 2 free draws the cards cost 0, 0, 5 and 10, which makes
// 15.
constexpr SurviveCardTier SURVIVE_TIERS[] = {{300, 1, 30}, {500, 2, 15}, {700, 3, 5}};

enum class GuideTarget { first_card, next, quit };

struct GuideStep {
    Guide step;
    int levelId;
    GuideTarget target;
    const char* hint;
    engine::Vector3 hintPos;
};
// A row applies when both its step is the current one and its level is the one played, so a step
// is never shown on another level.
constexpr GuideStep GUIDE_STEPS[] = {
    {Guide::eu_level1_openbox, 1, GuideTarget::first_card, DRAW_HINT, {60, -67, 0}},
    {Guide::eu_level1_next, 1, GuideTarget::next, "Now let's start the next mission.", {42, -60, 0}},
    {Guide::eu_level2_openbox, 2, GuideTarget::first_card, DRAW_HINT, {60, -67, 0}},
    {Guide::eu_level2_quit, 2, GuideTarget::quit, "A weapon? What luck! Let's equip it.", {42, -60, 0}},
    {Guide::eu_level3_openbox, 3, GuideTarget::first_card, DRAW_HINT, {60, -67, 0}},
    {Guide::eu_level3_quit, 3, GuideTarget::quit, "3800 cashes? What luck! Let's buy a armor.", {42, -60, 0}},
};

// Any mode other than survival counts as story, the same test the level result uses.
bool IsStory() {
    return GameDataMgr::m_euLevelMode != EuLevelMode::eu_survive_level;
}

// Null in survival and also when no story level object exists, so callers check it before reading
// the level.
NormalModeLevel* StoryLevel() {
    return IsStory() ? GameDataMgr::GetInstance()->m_oNormalModeLevel.get() : nullptr;
}

bool TutorialRuns() {
    return IsStory() && !GameDataMgr::GetInstance()->IsFinishedTutorial();
}

// Read anew at each use, since EndGuide saves progress and a step remembered from before may be
// out of date.
Guide CurStep() {
    return GuideProgressMgr::GetInstance()->GetCurGuideInSuccessUI();
}

// Switches taps on or off and leaves the look alone; SetButtonLook handles that part.
void SetCollider(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* collider = go->GetComponent<engine::UITouchCollider>()) collider->SetEnabled(on);
}

}  // namespace

// A widget the template lacks leaves its handle empty, which is why later code tests the handles
// before use.
void SuccessUI::Awake() {
    m_euUIType = EuUIType::eu_success_ui;
    m_oGameData = GameDataMgr::GetInstance();
    engine::Transform* root = transform();
    _labGainExp = DescendantComponent<engine::UILabel>(root, "LabelExp");
    _labGainDollar = DescendantComponent<engine::UILabel>(root, "LabelDollar");
    _spriteExpIcon = DescendantComponent<engine::UISprite>(root, "SpriteExp");
    _spriteDollarIcon = DescendantComponent<engine::UISprite>(root, "SpriteDollar");
    if (engine::Transform* t = root->FindDeep("SpriteBtnQuit")) {
        m_objQuitBtn = t->gameObject();
        _spriteBtnQuit = t->gameObject()->GetComponent<engine::UISprite>();
        _labBtnQuit = DescendantComponent<engine::UILabel>(t, "Label");
        InitBtnObject(t->gameObject(), UISign::SUCCESS_UI_BTN_QUIT, true);
    }
    if (engine::Transform* t = root->FindDeep("SpriteBtnNext")) {
        m_objNextBtn = t->gameObject();
        _spriteBtnNext = t->gameObject()->GetComponent<engine::UISprite>();
        _labBtnNext = DescendantComponent<engine::UILabel>(t, "Label");
        InitBtnObject(t->gameObject(), UISign::SUCCESS_UI_BTN_NEXT, true);
    }
    if (engine::Transform* t = root->FindDeep("SpriteBtnOpenBox")) {
        m_objOpenAllBtn = t->gameObject();
        InitBtnObject(t->gameObject(), UISign::SUCCESS_UI_BTN_OPEN_BOX, true);
        _labOpenAllPrice = DescendantComponent<engine::UILabel>(t, "LabelPrice");
    }
    // Only a starting value: in story SetRewardData replaces it with the level that was played.
    _iNextLevelId = SelectLevelUI::g_iCurSelectedLevelId;

    // Quit and next start grey and without taps until a card has finished turning;
    // EnableBtnCollider then undoes this.
    SetCollider(m_objQuitBtn.Get(), false);
    SetCollider(m_objNextBtn.Get(), false);
    SetButtonLook(_spriteBtnQuit.Get(), _labBtnQuit.Get(), false, false);
    SetButtonLook(_spriteBtnNext.Get(), _labBtnNext.Get(), false, true);
    m_bEnableBtnCollider = false;

    std::shared_ptr<engine::Prefab> card = UIMgr::LoadUIPrefab("UI/BoxCardItem");
    if (!card) {
        engine::Log::Error("no card template UI/BoxCardItem");
        return;
    }
    // Cards sit 134 apart, at x = -202, -68, 66 and 200. Their signs must follow
    // SUCCESS_UI_BTN_CARD_1 without gaps, because OnBtnClick subtracts that sign to get the index
    // back.
    for (int i = 0; i < CARD_COUNT; ++i) {
        engine::GameObject* go = engine::UITools::AddChild(gameObject(), *card);
        go->transform()->SetLocalPosition({static_cast<float>(i * 134 - 202), 53, 0});
        m_arrCardItem[i] = go->GetComponent<CardItem>();
        InitBtnObject(go, UISign::SUCCESS_UI_BTN_CARD_1 + i, false);
    }
}

// The guide points at the first card and the buttons, so it relies on Awake having built them.
void SuccessUI::Start() {
    ActiveGuide();
    SetRewardData();
    PlayAudio(EuAudioType::eu_success);
}

// With on false the look is grey and next makes no difference; with on true, next chooses between
// the sprite and colours of the two buttons.
void SuccessUI::SetButtonLook(engine::UISprite* sprite, engine::UILabel* label, bool on, bool next) {
    using Colors = AchievementItemInfo;
    if (sprite) sprite->SetSpriteName(!on ? "AnNiuC" : next ? "AnNiuA" : "AnNiuB");
    if (!label) return;
    label->SetColor(!on ? Colors::grayColor : next ? Colors::lightColor : Colors::light2Color);
    label->SetEffectColor(!on    ? Colors::grayColorEffect
                          : next ? Colors::lightColorEffect
                                 : Colors::light2ColorEffect);
}

// Must run once per screen: Take forgets the result it hands out, so a second call would work out
// and save the ending again.
void SuccessUI::SetRewardData() {
    // Saved when the level ended; the screen shows it.
    const LevelResult result = LevelResult::Take();
    GameDataMgr* data = GameDataMgr::GetInstance();
    const LevelInfoDataTable* table = data->m_oLevelInfoTable.get();
    if (IsStory()) {
        // In story the free-draw counter stays 0, so the price rises from the first draw on: 0 + 5
        // + 10 + 15 = 30.
        totalCoast = 30;
        // The level played: saving its first win has already moved the selection on.
        _iNextLevelId = result.levelIndex + 1;
    } else {
        // These values hold for evil above the last tier, where all four cards are free. Otherwise
        // the first fitting tier replaces them: evil 450 is over 300 but within 500, giving two
        // free draws and an open-all price of 15.
        m_iSurviveModeFreeRaffleTimes = 4;
        totalCoast = 0;
        for (const SurviveCardTier& tier : SURVIVE_TIERS) {
            if (result.evil <= tier.maxEvil) {
                m_iSurviveModeFreeRaffleTimes = tier.freeDraws;
                totalCoast = tier.openAllPrice;
                break;
            }
        }
        // Survival pays honor through the dollar field, so that widget gets another icon, and the
        // experience widgets are hidden.
        if (engine::UISprite* icon = _spriteDollarIcon.Get()) {
            icon->SetSpriteName("huoBi_rongYu");
            icon->SetDimensions(38, 21);
        }
        if (engine::UISprite* icon = _spriteExpIcon.Get()) icon->gameObject()->SetActive(false);
        if (engine::UILabel* lab = _labGainExp.Get()) lab->gameObject()->SetActive(false);
    }
    if (const LevelInfoDataTable::LevelData* row = table ? table->Item(result.rowIndex()) : nullptr) {
        // The cells stay owned by the table row and only raw pointers are kept, so the table must
        // stay loaded for as long as cards can be drawn.
        const auto& cells = result.firstWin ? row->m_arrFirstWinRaffleData : row->m_arrRepeatWinRaffleData;
        for (int i = 0; i < CARD_COUNT; ++i) arrRaffleItem[i] = cells[i].get();
    }
    for (auto& card : m_arrCardItem)
        if (CardItem* c = card.Get()) c->SetReverCardSpend(m_iReverseCardCost);
    ShowOpenAllPrice();
    const int exp = result.exp;
    const int dollar = result.dollar;
    if (exp > 0 || dollar > 0) {
        StartCoroutine(CountUp(exp, dollar));
    } else {
        if (engine::UILabel* lab = _labGainExp.Get()) lab->SetText(std::to_string(exp));
        if (engine::UILabel* lab = _labGainDollar.Get()) lab->SetText(std::to_string(dollar));
    }
}

// Called when the reward is set and again after every draw. A missing card does not count as face
// down, so with no cards at all the button greys as well.
void SuccessUI::ShowOpenAllPrice() {
    bool faceDown = false;
    for (const auto& card : m_arrCardItem)
        if (const CardItem* c = card.Get(); c && !c->GetIsFinishCard()) faceDown = true;
    if (engine::UILabel* lab = _labOpenAllPrice.Get()) {
        lab->SetText(CountText(totalCoast));
        ActiveUI(lab->gameObject(), faceDown);
    }
    engine::GameObject* button = m_objOpenAllBtn.Get();
    if (faceDown || !button) return;
    // Every card is turned: nothing is left to open, so the button greys as quit and next do while
    // they cannot be used, and shows no price.
    ActiveUI(Descendant(button, "SpriteIcon"), false);
    engine::UILabel* title = DescendantComponent<engine::UILabel>(button, "Label");
    if (title) title->transform()->SetLocalPosition({0, 0, 0});
    SetButtonLook(button->GetComponent<engine::UISprite>(), title, false, false);
}

// Each frame adds the total times the frame time, so counting takes about one second whatever the
// size: at 0.02 seconds a frame, 500 dollars grow by 10. The loop ends as soon as either count
// reaches its total, so a total of 0 ends it on the first pass. The exact totals are written
// afterwards, which removes any rounding left over.
engine::Routine SuccessUI::CountUp(int exp, int dollar) {
    PlayAudio(EuAudioType::eu_number);
    float shownExp = 0;
    float shownDollar = 0;
    while (true) {
        float dt = engine::Time::deltaTime();
        shownDollar += static_cast<float>(dollar) * dt;
        shownExp += static_cast<float>(exp) * dt;
        if (static_cast<int>(shownExp) < exp && static_cast<int>(shownDollar) < dollar) {
            if (engine::UILabel* lab = _labGainExp.Get())
                lab->SetText(std::to_string(static_cast<int>(shownExp)));
            if (engine::UILabel* lab = _labGainDollar.Get())
                lab->SetText(std::to_string(static_cast<int>(shownDollar)));
            co_await engine::NextFrame();
            continue;
        }
        break;
    }
    StopAudio(EuAudioType::eu_number);
    if (engine::UILabel* lab = _labGainExp.Get()) lab->SetText(std::to_string(exp));
    if (engine::UILabel* lab = _labGainDollar.Get()) lab->SetText(std::to_string(dollar));
}

// Draws one card at the current price. The checks all come before the first change, so a refused
// draw costs nothing and leaves the card face down.
void SuccessUI::ReverseCard(int index, ActionDelegate actAfterReverse) {
    if (index < 0 || index >= CARD_COUNT) return;
    CardItem* card = m_arrCardItem[index].Get();
    if (!card || card->GetIsFinishCard()) return;
    GameDataMgr* data = GameDataMgr::GetInstance();
    int price = m_iReverseCardCost;
    if (data->GetGoldBar() < price) {
        PlayAudio(EuAudioType::eu_buy_wrong);
        if (UIMgr* mgr = UIMgr::GetInstance())
            mgr->ActivePromptUI(EuUIType::eu_success_ui, "Diamonds is less than " + std::to_string(price),
                                nullptr, "PROMPT", 35);
        return;
    }
    // The price also picks the cell, whichever card was tapped: the first draw uses cell 0, the
    // one at price 10 uses cell 2, and the free draws of a survival run all use cell 0. A higher
    // price would read outside the array.
    if (price > HIGHEST_CARD_PRICE) return;
    // A cell without a pair gives an empty card that grants nothing.
    const LevelInfoDataTable::SubRaffleData* cell = arrRaffleItem[price / CARD_PRICE_STEP];
    // The shorter list sets the number of entries, so one index is valid in both: 3 types with 2
    // counts leave 2 entries.
    int entries = cell ? static_cast<int>(std::min(cell->m_arrType.size(), cell->m_arrCount.size())) : 0;
    if (entries > 0) {
        int j = engine::Random::Range(0, entries);
        card->SetCard(cell->m_arrType[j], cell->m_arrCount[j]);
    } else {
        card->SetEmpty();
    }
    // Keeps the open-all price equal to what is left: after the draws at 0 and 5 the story total
    // of 30 is down to 25, which is 10 + 15.
    totalCoast -= price;
    data->SetGoldBar(data->GetGoldBar() - price);
    // The turn may finish after this screen is gone, so the callback holds a handle and checks it
    // instead of using a plain pointer.
    engine::Handle<SuccessUI> self(this);
    card->ReverseCard([self, act = std::move(actAfterReverse)]() {
        if (act) act();
        if (SuccessUI* s = self.Get()) s->EnableBtnCollider();
    });
    ShowOpenAllPrice();
    // The counter is compared as it was before this draw. With two free draws the first sees 2 and
    // keeps the price at 0, the second sees 1 and raises it to 5; after that every draw adds 5.
    // Story starts at 0 and so raises the price at once.
    int before = m_iSurviveModeFreeRaffleTimes;
    --m_iSurviveModeFreeRaffleTimes;
    if (before <= 1) m_iReverseCardCost += CARD_PRICE_STEP;
    for (auto& other : m_arrCardItem)
        if (CardItem* c = other.Get(); c && c != card) c->SetReverCardSpend(m_iReverseCardCost);
    // Saved right away and not in the callback, so the loot does not depend on the turn being
    // watched to its end. A type of -1 means there is nothing to grant.
    if (card->GetRewardType() != -1)
        SignInUI::SaveRewardData(card->GetRewardType(), card->GetRewardCount(), false);
}

// Every finished turn calls this, but only the first one acts. Next stays locked in survival,
// where StoryLevel gives null, and on level 30. The leaving checks keep a late turn from giving
// back taps that TakeLeavingChoice has switched off.
void SuccessUI::EnableBtnCollider() {
    if (m_bEnableBtnCollider) return;
    m_bEnableBtnCollider = true;
    NormalModeLevel* level = StoryLevel();
    if (level && level->m_iLevelId < LAST_STORY_LEVEL && !m_bLeaving) {
        SetCollider(m_objNextBtn.Get(), true);
        SetButtonLook(_spriteBtnNext.Get(), _labBtnNext.Get(), true, true);
    }
    if (!m_bLeaving) SetCollider(m_objQuitBtn.Get(), true);
    SetButtonLook(_spriteBtnQuit.Get(), _labBtnQuit.Get(), true, false);
}

// Shows the current step if it belongs to this level and otherwise does nothing, so the card
// callbacks can call it without knowing which step follows.
void SuccessUI::ActiveGuide() {
    if (!TutorialRuns()) return;
    NormalModeLevel* level = StoryLevel();
    if (!level) return;
    Guide step = CurStep();
    for (const GuideStep& g : GUIDE_STEPS) {
        if (g.step != step || g.levelId != level->m_iLevelId) continue;
        engine::GameObject* card = m_arrCardItem[0].Get() ? m_arrCardItem[0]->gameObject() : nullptr;
        std::vector<engine::GameObject*> objs;
        // The target goes in before the card because the overlay is positioned by the front
        // object. For a first_card step the card is the only entry.
        if (g.target == GuideTarget::next && m_objNextBtn.Get()) objs.push_back(m_objNextBtn.Get());
        if (g.target == GuideTarget::quit && m_objQuitBtn.Get()) objs.push_back(m_objQuitBtn.Get());
        if (card) objs.push_back(card);
        if (objs.empty()) return;
        UIMgr* mgr = UIMgr::GetInstance();
        if (!mgr) return;
        m_bShowGuide = true;
        mgr->ActiveTutorialUI();
        if (TutorialUI* overlay = TutorialUI::GetInstance()) {
            overlay->GuideTriggerClick(objs.front()->transform()->localPosition(), objs);
            overlay->ActiveHint(g.hint, g.hintPos);
        }
        return;
    }
}

// The flag limits this to a step that is really on display, so progress is saved once per shown
// step and not for one that never appeared.
void SuccessUI::EndGuide() {
    if (!m_bShowGuide) return;
    m_bShowGuide = false;
    if (TutorialUI* overlay = TutorialUI::GetInstance()) overlay->EndClick();
    GuideProgressMgr::GetInstance()->SaveSuccessGuideProgress();
}

void SuccessUI::OnBtnClick(BaseButton* obj) {
    PlayAudio(EuAudioType::eu_click_btn);
    int sign = obj->m_iSign;
    engine::Handle<SuccessUI> self(this);
    switch (sign) {
        case UISign::SUCCESS_UI_BTN_CARD_1: {
            // The step is read before EndGuide saves progress. The following step opens from the
            // callback, once the card has turned; on level 1 the rate screen comes in between and
            // opens it from its own callback.
            Guide step = CurStep();
            if (!TutorialRuns()) {
                ReverseCard(0, nullptr);
            } else if (step == Guide::eu_level1_openbox) {
                EndGuide();
                ReverseCard(0, [self]() {
                    if (UIMgr* mgr = UIMgr::GetInstance())
                        mgr->ActiveRateUI([self]() {
                            if (SuccessUI* s = self.Get()) s->ActiveGuide();
                        });
                });
            } else if (step == Guide::eu_level2_openbox || step == Guide::eu_level3_openbox) {
                EndGuide();
                ReverseCard(0, [self]() {
                    if (SuccessUI* s = self.Get()) s->ActiveGuide();
                });
            } else {
                ReverseCard(0, nullptr);
            }
            break;
        }
        case UISign::SUCCESS_UI_BTN_CARD_2:
        case UISign::SUCCESS_UI_BTN_CARD_3:
        case UISign::SUCCESS_UI_BTN_CARD_4:
            ReverseCard(sign - UISign::SUCCESS_UI_BTN_CARD_1, nullptr);
            break;
        case UISign::SUCCESS_UI_BTN_OPEN_BOX:
            OpenAll();
            break;
        case UISign::SUCCESS_UI_BTN_QUIT:
            Quit();
            break;
        case UISign::SUCCESS_UI_BTN_NEXT:
            Next();
            break;
        default:
            break;
    }
}

void SuccessUI::OpenAll() {
    // The whole remaining sum is checked first, so the draws below do not run short halfway: 30
    // gold bars cover 0, 5, 10 and 15 in turn, each charged by ReverseCard.
    if (GameDataMgr::GetInstance()->GetGoldBar() < totalCoast) {
        if (UIMgr* mgr = UIMgr::GetInstance())
            mgr->ActivePromptUI(EuUIType::eu_success_ui, "Not enough gems", nullptr, "PROMPT", 35);
        return;
    }
    if (m_iReverseCardCost == LAST_CARD_PRICE) return;
    // Each card as its own button draws it, the first card's tutorial step included.
    for (int i = 0; i < CARD_COUNT; ++i) {
        CardItem* card = m_arrCardItem[i].Get();
        if (!card || card->GetIsFinishCard()) continue;
        engine::GameObject* go = card->gameObject();
        if (BaseButton* button = go->GetComponent<BaseButton>()) OnBtnClick(button);
    }
}

// Nothing on this screen clears the flag again, so a caller has to be certain of leaving before it
// asks.
bool SuccessUI::TakeLeavingChoice() {
    if (m_bLeaving) return false;
    m_bLeaving = true;
    SetCollider(m_objQuitBtn.Get(), false);
    SetCollider(m_objNextBtn.Get(), false);
    return true;
}

void SuccessUI::Quit() {
    if (!TakeLeavingChoice()) return;
    float delay = LEAVE_DELAY;
    Guide step = CurStep();
    if (TutorialRuns() && (step == Guide::eu_level2_quit || step == Guide::eu_level3_quit)) {
        EndGuide();
        delay = LEAVE_DELAY_AFTER_GUIDE;
    }
    // The destination is stored now, ahead of the delayed scene change. With both weapon kinds
    // picked up the ranged one wins, since only one id can be passed on; with neither, the level
    // selection opens.
    if (!IsStory()) {
        GameDataMgr::g_euInitShowUI = EuUIType::eu_first_ui;
    } else {
        NormalModeLevel* level = StoryLevel();
        if (level && level->m_bPickedUpRangedWeapon) {
            GameDataMgr::g_euInitShowUI = EuUIType::eu_buyupgrade_ui;
            GameDataMgr::g_iUpgradeShowWeaponId = level->m_iRangedWeaponId;
        } else if (level && level->m_bPickedUpMeleeWeapon) {
            GameDataMgr::g_euInitShowUI = EuUIType::eu_buyupgrade_ui;
            GameDataMgr::g_iUpgradeShowWeaponId = level->m_iMeleeWeaponId;
        } else {
            GameDataMgr::g_euInitShowUI = EuUIType::eu_select_level_ui;
        }
    }
    Invoke("DelayEnterUIScene", delay);
}

void SuccessUI::Next() {
    if (m_bLeaving) return;
    // Saving a first win may have moved the selection already, so it is raised only when it still
    // names the level played. After level 3, a selection of 4 stays 4, while a repeat win that
    // left it at 3 becomes 4.
    int nextLevelId = SelectLevelUI::g_iCurSelectedLevelId;
    if (_iNextLevelId == nextLevelId && nextLevelId < LAST_STORY_LEVEL) ++nextLevelId;
    // As on its card: a level whose files cannot be played is not entered, with its line, and Next
    // goes dark while Quit still leaves.
    if (const std::string why = NormalModeLevel::WhyUnplayable(nextLevelId); !why.empty()) {
        engine::Log::Error("story level " + std::to_string(nextLevelId) + " " + why);
        SetCollider(m_objNextBtn.Get(), false);
        SetButtonLook(_spriteBtnNext.Get(), _labBtnNext.Get(), false, true);
        return;
    }
    if (!TakeLeavingChoice()) return;
    float delay = LEAVE_DELAY;
    if (TutorialRuns() && CurStep() == Guide::eu_level1_next) {
        EndGuide();
        delay = LEAVE_DELAY_AFTER_GUIDE;
    }
    SelectLevelUI::g_iCurSelectedLevelId = nextLevelId;
    PlayAudio(EuAudioType::eu_level_in);
    GameMgr::g_euCurScene = EuScene::eu_default;
    // Ids count from 1 while the constructor is given one less. The assignment destroys the
    // finished level, so nothing after it may read that level, and DelayEnterLevel picks up the
    // new one from here.
    GameDataMgr::GetInstance()->m_oNormalModeLevel =
        std::make_unique<NormalModeLevel>(SelectLevelUI::g_iCurSelectedLevelId - 1);
    Invoke("DelayEnterLevel", delay);
}

void SuccessUI::DelayEnterUIScene() {
    ShiftScene::EntryScene(EuScene::eu_ui);
}

void SuccessUI::DelayEnterLevel() {
    if (NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get())
        ShiftScene::EntryScene(level->GetSceneType());
}

// Quit and Next start the two delayed methods by name through Invoke, so these strings and the
// ones there must stay the same.
void SuccessUI::Register() {
    engine::TypeBuilder<SuccessUI>("SuccessUI")
        .Base<UILogic>()
        .Method("DelayEnterUIScene", &SuccessUI::DelayEnterUIScene)
        .Method("DelayEnterLevel", &SuccessUI::DelayEnterLevel);
}
