/*
 * Builds the keypad and the code list in Awake and then runs on key presses. The result label is
 * the one store of what was typed: OnBtnClick reads its text, edits it by the pressed key's sign
 * and writes it back, so digits and messages share one string. Awake finds that label before it
 * makes the keys, which borrow its font, then draws the codes and sets the tries. A right entry
 * starts WinAnim, which reports the win at its end; the last wrong one calls GameFailed.
 */
#include "levels/minigames/ElectricalPasswordLock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UISign.h"
#include "menus/levelselect/SelectLevelUI.h"

namespace {

// Both messages begin with a '[' colour tag, and OnBtnClick takes a leading '[' to mean that the
// label holds a message and not digits. Keep that first character when changing either text.
constexpr const char* kGranted = "[00ff00]ACCESS GRANTED[-]";
constexpr const char* kDenied = "[ff0000]ACCESS DENIED[-]";
constexpr int kCodeLength = 4;

struct Key {
    const char* name;  // object name, for scripts
    const char* text;
    // The digit signs must follow ELECTRICAL_LOCK_DATA_KEY without a gap, 0 last at +9, because
    // OnBtnClick tests them as one range.
    int sign;
};

// Keys in creation order: 1 to 9, 0, delete, enter.
constexpr Key kKeys[12] = {
    {"Key1", "1", UISign::ELECTRICAL_LOCK_DATA_KEY},
    {"Key2", "2", UISign::ELECTRICAL_LOCK_DATA_KEY + 1},
    {"Key3", "3", UISign::ELECTRICAL_LOCK_DATA_KEY + 2},
    {"Key4", "4", UISign::ELECTRICAL_LOCK_DATA_KEY + 3},
    {"Key5", "5", UISign::ELECTRICAL_LOCK_DATA_KEY + 4},
    {"Key6", "6", UISign::ELECTRICAL_LOCK_DATA_KEY + 5},
    {"Key7", "7", UISign::ELECTRICAL_LOCK_DATA_KEY + 6},
    {"Key8", "8", UISign::ELECTRICAL_LOCK_DATA_KEY + 7},
    {"Key9", "9", UISign::ELECTRICAL_LOCK_DATA_KEY + 8},
    {"Key0", "0", UISign::ELECTRICAL_LOCK_DATA_KEY + 9},
    {"KeyDelete", "<", UISign::ELECTRICAL_LOCK_DATA_SYMBOL},
    {"KeyEnter", "ENTER", UISign::ELECTRICAL_LOCK_DATA_ENTER},
};

constexpr float kColumnX[3] = {-61, 0, 61};
constexpr float kRowY[4] = {62, 8, -46, -100};

// Codes and tries by the story level in play.
int CodeCount(int levelId) {
    // Bounds are inclusive: level 10 gives three codes, level 11 four, level 21 five. With as many
    // tries as codes, entering each listed code once is bound to reach the right one.
    if (levelId <= 10) return 3;
    if (levelId <= 20) return 4;
    return 5;
}

}  // namespace

std::string ElectricalPasswordLock::RandomData(int length) {
    std::string data;
    // Kept as text so that leading zeros survive: 0, 0, 4, 2 gives "0042", still four characters.
    for (int i = 0; i < length; ++i) data += static_cast<char>('0' + engine::Random::Range(0, 10));
    return data;
}

void ElectricalPasswordLock::InitInstance() {
    _instance = this;
}

void ElectricalPasswordLock::Awake() {
    InitFrame(EuUIType::eu_passwordlock_game_ui, "LabelRemainTime");
    InitSkipBtn();
    if (engine::GameObject* go = Child("LabelResShow")) _labResShow = go->GetComponent<engine::UILabel>();
    if (engine::GameObject* go = Child("LabelDataTip1")) _LabDataTip = go->GetComponent<engine::UILabel>();
    if (engine::UILabel* lab = _labResShow.Get()) lab->SetText("");
    CreateKeys();

    int count = CodeCount(SelectLevelUI::g_iCurSelectedLevelId);
    m_iRemainTimes = count;
    // Drawn before the codes, and below count, so one pass of the loop stores the answer. The
    // codes are drawn independently, so two lines can be equal.
    int target = engine::Random::Range(0, count);
    std::string tips;
    for (int i = 0; i < count; ++i) {
        std::string code = RandomData(kCodeLength);
        if (i == target) _strTargetData = code;
        tips += (i > 0 ? "\n" : "") + code;
    }
    if (engine::UILabel* lab = _LabDataTip.Get()) lab->SetText(tips);
}

void ElectricalPasswordLock::CreateKeys() {
    engine::GameObject* bg = Child("SpriteBG");
    engine::UISprite* bgSprite = bg ? bg->GetComponent<engine::UISprite>() : nullptr;
    engine::UILabel* fontLabel = _labResShow.Get();
    engine::GameObject* keys[12] = {};
    for (int i = 0; i < 12; ++i) {
        engine::GameObject* key = engine::UITools::AddEmptyChild(gameObject(), kKeys[i].name);
        // Three to a row from the top: index 4, the key "5", lands in column 1, row 1, at (0, 8).
        key->transform()->SetLocalPosition({kColumnX[i % 3], kRowY[i / 3], 0});
        auto* sprite = key->AddComponent<engine::UISprite>();
        if (bgSprite) sprite->SetAtlas(bgSprite->atlas());
        sprite->SetSpriteName("AnJian01");
        sprite->SetDimensions(48, 48);
        sprite->SetDepth(4);
        engine::UITouchCollider::AddTo(key);
        auto* label = engine::UITools::AddWidget<engine::UILabel>(key, 5, "Label");
        if (fontLabel) label->SetFont(fontLabel->font());
        label->SetFontSize(35);
        label->SetDimensions(40, 40);
        label->SetEffectStyle(engine::UILabel::Effect::Shadow);
        label->SetMaxLineCount(1);  // "ENTER" shrinks rather than breaks
        label->SetText(kKeys[i].text);
        if (kKeys[i].sign == UISign::ELECTRICAL_LOCK_DATA_ENTER) _LabEnter = label;
        InitBtnObject(key, kKeys[i].sign, true);
        keys[i] = key;
    }
    // The zero sits between delete and enter.
    engine::Vector3 p9 = keys[9]->transform()->localPosition();
    keys[9]->transform()->SetLocalPosition(keys[10]->transform()->localPosition());
    keys[10]->transform()->SetLocalPosition(p9);
}

void ElectricalPasswordLock::Start() {
    StartFrame(false);
}

void ElectricalPasswordLock::Update() {
    UpdateWarningEffect();
}

void ElectricalPasswordLock::OnBtnClick(BaseButton* obj) {
    int sign = obj->m_iSign;
    // Frame buttons come first so that they are still dealt with when no tries are left.
    if (DealFrameClick(sign)) return;
    if (m_iRemainTimes <= 0 || IsDecided()) return;
    engine::UILabel* res = _labResShow.Get();
    if (!res) return;
    std::string text = res->text();
    if (sign >= UISign::ELECTRICAL_LOCK_DATA_KEY && sign <= UISign::ELECTRICAL_LOCK_DATA_KEY + 9) {
        PlayAudio(EuAudioType::eu_password_keyboard_btn);
        // A digit after a message starts a new entry. Once four digits stand, further ones are
        // dropped, though the key still sounds.
        if (!text.empty() && text[0] == '[') text.clear();
        if (text.size() <= 3) text += static_cast<char>('0' + (sign - 4009) % 10);
        res->SetText(text);
    } else if (sign == UISign::ELECTRICAL_LOCK_DATA_ENTER) {
        // A short entry, or a denied message left on the label, counts as wrong too and costs a
        // try.
        if (text.size() == kCodeLength && text == _strTargetData) {
            // Stopped here because the win is reported only when WinAnim ends, 1.4 s later.
            StopCountdown();
            res->SetText(kGranted);
            m_bComplete = true;
            StartCoroutine(WinAnim());
        } else {
            res->SetText(kDenied);
            PlayAudio(EuAudioType::eu_game_wrong);
            --m_iRemainTimes;
            if (m_iRemainTimes <= 0) GameFailed();
        }
    } else if (sign == UISign::ELECTRICAL_LOCK_DATA_SYMBOL) {
        if (!text.empty() && text[0] == '[') text.clear();
        PlayAudio(EuAudioType::eu_password_keyboard_btn);
        if (!text.empty()) text.pop_back();
        res->SetText(text);
    } else {
        return;
    }
    // Green marks a full entry of four digits; the messages are longer, so the label goes back to
    // white after them.
    if (engine::UILabel* enter = _LabEnter.Get())
        enter->SetColor(res->text().size() == kCodeLength ? engine::Color::green() : engine::Color::white());
}

engine::Routine ElectricalPasswordLock::WinAnim() {
    PlayAudio(EuAudioType::eu_game_pass);
    // Two rounds of fading out and in, four steps of 0.35 s. The label is fetched again after each
    // wait because it may have gone meanwhile.
    for (int i = 0; i < 2; ++i) {
        if (engine::UILabel* res = _labResShow.Get()) {
            res->SetAlpha(1);
            engine::TweenAlpha::Begin(res->gameObject(), 0.35f, 0);
        }
        co_await engine::WaitForSeconds(0.35f);
        if (engine::UILabel* res = _labResShow.Get()) engine::TweenAlpha::Begin(res->gameObject(), 0.35f, 1);
        co_await engine::WaitForSeconds(0.35f);
    }
    // Nothing more when a watched video reported the win meanwhile.
    Success();
}

void ElectricalPasswordLock::Register() {
    engine::TypeBuilder<ElectricalPasswordLock>("ElectricalPasswordLock").Base<BaseSmallGame>();
}
