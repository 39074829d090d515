/*
 * Deals a hidden number and a row of digits, then compares the two after each click on a digit
 * button. _arrDigital holds the shown number and _arrDigitalLab the label for the same index;
 * ShowDigit copies one digit to its label, and ShownData adds the digits up for CompareData, which
 * turns the symbol or starts the win. Awake must fill both lists before the first comparison.
 * Until the tutorial is finished, ActiveGuide and EndGuideClick take turns through two clicks that
 * lead to a fixed number.
 */
#include "levels/minigames/GuessDataGame.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/TutorialUI.h"
#include "menus/levelselect/SelectLevelUI.h"

namespace {

// The guide's two clicks lead here from 5572: tens down gives 5562, ones up gives 5563.
constexpr int kGuideTarget = 5563;
constexpr int kGuideDigits[4] = {2, 7, 5, 5};  // ones first: 5572 shown

}  // namespace

int GuessDataGame::MyTenPow(int power) {
    int value = 1;
    for (int i = 0; i < power; ++i) value *= 10;
    return value;
}

void GuessDataGame::InitInstance() {
    _instance = this;
}

void GuessDataGame::Awake() {
    InitFrame(EuUIType::eu_guessdata_game_ui, "LabelRemainTime");
    InitSkipBtn();
    int levelId = SelectLevelUI::g_iCurSelectedLevelId;
    int n = levelId <= 10 ? 4 : levelId <= 20 ? 5 : 6;
    float widgetX = levelId <= 10 ? -40.0f : levelId <= 20 ? -20.0f : 15.0f;
    // No leading zero: four digits mean 1000 to 9999, as the upper bound is left out.
    m_iTargetData = engine::Random::Range(MyTenPow(n - 1), MyTenPow(n));
    engine::GameObject* widget = Child("DataWidget");
    if (widget) widget->transform()->SetLocalPosition({widgetX, 0, 0});
    if (engine::GameObject* symbol = Child("DataWidget/SpriteSymbol")) {
        _trsSymbol = symbol->transform();
        _spriteSymbol = symbol->GetComponent<engine::UISprite>();
    }
    isFinishTutorial = GuideProgressMgr::GetInstance()->IsFinishedGuessDataUnlockGuide();
    if (!isFinishTutorial) {
        m_iTutorialStep = 0;
        m_iTargetData = kGuideTarget;
    }
    for (int i = 0; i < n; ++i) {
        engine::GameObject* digit = widget ? engine::UITools::AddChild(widget, "UI/DigitalItem") : nullptr;
        engine::Transform* t = digit ? digit->transform() : nullptr;
        engine::GameObject* up = t && t->Find("SpriteUpBtn") ? t->Find("SpriteUpBtn")->gameObject() : nullptr;
        engine::GameObject* down =
            t && t->Find("SpriteDownBtn") ? t->Find("SpriteDownBtn")->gameObject() : nullptr;
        engine::Transform* lab = t ? t->Find("LabelDigital") : nullptr;
        if (digit) {
            digit->SetName("DigitalItem" + std::to_string(i));
            t->SetLocalPosition({100.0f - 80.0f * i, 0, 0});
        }
        if (up) InitBtnObject(up, UISign::DIGITAL_GAME_UI_UP_BTN + i, true);
        if (down) InitBtnObject(down, UISign::DIGITAL_GAME_UI_DOWN_BTN + i, true);
        if (i == 1) m_objTutorialStep1Btn = down;
        if (i == 0) m_objTutorialStep2Btn = up;
        // Stored even when null, so that the label and digit lists keep the same indexes.
        _arrDigitalLab.emplace_back(lab ? lab->gameObject()->GetComponent<engine::UILabel>() : nullptr);
        _arrDigital.push_back(!isFinishTutorial && i < 4 ? kGuideDigits[i] : engine::Random::Range(0, 10));
        ShowDigit(i);
    }
    int shown = ShownData();
    if (shown == m_iTargetData) {
        // A dealt answer moves the hidden number to the last digits of its square.
        long long square = static_cast<long long>(shown) * shown;
        // 1234 squared is 1522756, so 2756 becomes the hidden number. The product is a long long
        // because a six-digit number squared can come close to 10^12.
        m_iTargetData = static_cast<int>(square % MyTenPow(n));
    }
    CompareData(shown);
}

void GuessDataGame::Start() {
    m_bComplete = false;
    StartFrame(false);
    if (!isFinishTutorial) ActiveGuide();
}

void GuessDataGame::Update() {
    UpdateWarningEffect();
}

int GuessDataGame::ShownData() const {
    int sum = 0;
    for (size_t i = 0; i < _arrDigital.size(); ++i) sum += _arrDigital[i] * MyTenPow(static_cast<int>(i));
    return sum;
}

void GuessDataGame::ShowDigit(int index) {
    if (engine::UILabel* lab = _arrDigitalLab[index].Get()) lab->SetText(std::to_string(_arrDigital[index]));
}

void GuessDataGame::OnBtnClick(BaseButton* obj) {
    if (m_bComplete) return;
    int sign = obj->m_iSign;
    if (DealFrameClick(sign)) return;
    int n = static_cast<int>(_arrDigital.size());
    // The sign minus its base is the digit's index. The two bases have to lie at least n apart, up
    // to 6, or an up button would be taken for a down one.
    int up = sign - UISign::DIGITAL_GAME_UI_UP_BTN;
    int down = sign - UISign::DIGITAL_GAME_UI_DOWN_BTN;
    if (up >= 0 && up < n) {
        _arrDigital[up] = (_arrDigital[up] + 1) % 10;
        PlayAudio(EuAudioType::eu_hit_lock_chip_miss);
        ShowDigit(up);
        EndGuideClick();
    } else if (down >= 0 && down < n) {
        // Adding 9 steps down by one without going negative: 0 becomes 9, 5 becomes 4. Nothing is
        // borrowed from the next digit.
        _arrDigital[down] = (_arrDigital[down] + 9) % 10;
        PlayAudio(EuAudioType::eu_hit_lock_chip_miss);
        ShowDigit(down);
        EndGuideClick();
    }
    CompareData(ShownData());
}

void GuessDataGame::CompareData(int curData) {
    engine::UISprite* symbol = _spriteSymbol.Get();
    engine::Transform* trs = _trsSymbol.Get();
    if (curData == m_iTargetData) {
        StopCountdown();
        if (symbol) {
            symbol->SetSpriteName("DengHao");
            symbol->SetDimensions(46, 24);
        }
        if (trs) trs->SetLocalEulerAngles({0, 0, 0});
        m_bComplete = true;
        StartCoroutine(WinAnim());
        return;
    }
    if (symbol) {
        symbol->SetSpriteName("YouJianTou");
        symbol->SetDimensions(32, 54);
    }
    // Shown 5572 against hidden 5563 gives 0 degrees; shown 5562 gives 180.
    if (trs) trs->SetLocalEulerAngles({0, 0, m_iTargetData < curData ? 0.0f : 180.0f});
    // Fast clicks still update the sprite and the angle, but a pop under way is not started twice.
    if (!bExecutingEffect) StartCoroutine(SymbolPop());
}

engine::Routine GuessDataGame::SymbolPop() {
    bExecutingEffect = true;
    for (float scale : {1.5f, 1.0f}) {
        if (engine::Transform* trs = _trsSymbol.Get())
            engine::TweenScale::Begin(trs->gameObject(), 0.2f, {scale, scale, scale});
        co_await engine::WaitForSeconds(0.2f);
        // Holds the reached size for another 0.2 s, so the whole pop lasts 0.8 s and the flag
        // stays set for that time.
        co_await engine::WaitForSeconds(0.2f);
    }
    bExecutingEffect = false;
}

engine::Routine GuessDataGame::WinAnim() {
    PlayAudio(EuAudioType::eu_game_pass);
    // A number moved in Awake can be shorter than the row: 1005 squared ends in 0025, so the
    // hidden 25 makes just the two lowest digits blink.
    size_t m = std::to_string(m_iTargetData).size();
    if (m > _arrDigitalLab.size()) m = _arrDigitalLab.size();
    for (size_t i = 0; i < m; ++i)
        if (engine::UILabel* lab = _arrDigitalLab[i].Get()) lab->SetColor(engine::Color::green());
    for (int round = 0; round < 2; ++round) {
        for (float alpha : {0.0f, 1.0f}) {
            for (size_t i = 0; i < m; ++i) {
                engine::UILabel* lab = _arrDigitalLab[i].Get();
                if (!lab) continue;
                // Each round starts from full opacity; with two fades of 0.35 s a round, Success
                // follows after 1.4 s.
                if (alpha == 0) lab->SetAlpha(1);
                engine::TweenAlpha::Begin(lab->gameObject(), 0.35f, alpha);
            }
            co_await engine::WaitForSeconds(0.35f);
        }
    }
    Success();
}

void GuessDataGame::ActiveGuide() {
    if (m_bShowGuide) return;
    // Set before the overlay and the button are looked up, so a click still moves the guide on
    // when either is missing.
    m_bShowGuide = true;
    m_bActiveTutorial = true;
    if (m_iTutorialStep < 0 || m_iTutorialStep > 1) return;
    engine::GameObject* button = (m_iTutorialStep == 0 ? m_objTutorialStep1Btn : m_objTutorialStep2Btn).Get();
    TutorialUI* overlay = OpenTutorial();
    if (!overlay || !button) return;
    // The button, its digit and the digit row, added up: where the button sits on the screen.
    engine::Transform* digit = button->transform()->parent();
    // The plain sum holds while the digit and the row are neither scaled nor turned. For the tens
    // digit of a four-digit row they add 20 and -40 to the button's own x.
    engine::Vector3 position = button->transform()->localPosition();
    if (digit) position = position + digit->localPosition();
    if (engine::GameObject* widget = Child("DataWidget"))
        position = position + widget->transform()->localPosition();
    overlay->GuideTriggerClick(position, {button});
    overlay->ActiveHint("Guess the password number. More ore less is shown by the math symbols.",
                        m_iTutorialStep == 0 ? engine::Vector3(-195, -146, 0) : engine::Vector3(182, -54, 0));
}

void GuessDataGame::EndGuideClick() {
    if (!m_bShowGuide) return;
    // Cleared before ActiveGuide is called again, as that returns at once while the flag is set.
    m_bShowGuide = false;
    m_bActiveTutorial = false;
    EndTutorial();
    ++m_iTutorialStep;
    // The step goes 0, 1, 2: the first click opens the second hint, the second saves the guide as
    // finished.
    if (m_iTutorialStep > 1)
        GuideProgressMgr::GetInstance()->SaveFinishedGuessDataUnlockGuide();
    else
        ActiveGuide();
}

void GuessDataGame::Register() {
    engine::TypeBuilder<GuessDataGame>("GuessDataGame").Base<BaseSmallGame>();
}
