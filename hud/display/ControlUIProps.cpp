// The display's prop buttons, pick-up prompts, carried keys, cards and map papers, and kill gains.
#include <string>

#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/CountText.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/NormalModeLevel.h"

namespace {

// How a pick-up looks in the prompt. carried marks the kinds that also keep a widget on the
// display for as long as the level counts them.
struct PickupIcon {
    EuSpawnType type;
    const char* sprite;
    int width;
    int height;
    bool carried;
};

constexpr PickupIcon kPickupIcons[] = {
    {EuSpawnType::eu_molotov_cocktail, "Molotov Cocktail", 14, 48, false},
    {EuSpawnType::eu_grenade, "Grenade", 32, 48, false},
    {EuSpawnType::eu_grenade_2, "Grenade2", 23, 48, false},
    {EuSpawnType::eu_key, "DropProps_yaoShi", 70, 48, true},
    {EuSpawnType::eu_dollar, "DropProps_menYuan", 70, 48, false},
    {EuSpawnType::eu_diamond, "DropProps_zuanShi", 70, 48, false},
    {EuSpawnType::eu_medkit, "DropProps_yiLiaoXiang", 70, 48, false},
    {EuSpawnType::eu_accesscard, "DropProps_menJinKa", 70, 48, true},
    {EuSpawnType::eu_mappaper, "DropProps_tuZhi", 70, 48, true},
    {EuSpawnType::eu_a_box_bullet, "DropProps_ziDan", 70, 48, false},
    {EuSpawnType::eu_hornor, "DropProps_rongYu", 70, 48, false},
};

// A kind without a row gets zero size and carried false, so PickUpItem treats it as an ordinary
// pick-up and leaves the carried widgets alone.
PickupIcon PickupIconOf(EuSpawnType type) {
    for (const PickupIcon& row : kPickupIcons)
        if (row.type == type) return row;
    return {type, "", 0, 0, false};
}

// Null in survive mode or without a data store. The level stays owned by GameDataMgr, so callers
// use the pointer at once and do not keep or delete it.
NormalModeLevel* StoryLevel() {
    if (GameDataMgr::m_euLevelMode == EuLevelMode::eu_survive_level) return nullptr;
    GameDataMgr* data = GameDataMgr::GetInstance();
    return data ? data->m_oNormalModeLevel.get() : nullptr;
}

// What the level counts of a carried kind; the level has counted it at pick-up time.
int CarriedCountOf(EuSpawnType type) {
    NormalModeLevel* level = StoryLevel();
    // Without a story level there is no count to ask for; 1 lets a carried pick-up still show in
    // its widget.
    if (!level) return 1;
    switch (type) {
        case EuSpawnType::eu_key:
            return level->GetKeyCount();
        case EuSpawnType::eu_accesscard:
            return level->GetAccessCardCount();
        case EuSpawnType::eu_mappaper:
            return level->GetMappaperCount();
        default:
            return 0;
    }
}

}  // namespace

// Returns the picture and writes its size through both pointers, which must not be null. An
// unlisted prop is logged and gets size 0 by 0, so the caller has a size to set in every case.
std::string ControlUI::PropSpriteName(EuProp prop, int* width, int* height) {
    struct Row {
        EuProp prop;
        const char* sprite;
        int w, h;
    };
    static constexpr Row kRows[] = {
        {EuProp::eu_grenade, "ShouLei_001", 28, 34},
        {EuProp::eu_grenade_2, "ShouLei_001", 28, 34},
        {EuProp::eu_molotov_cocktail, "RanShaoPing", 36, 38},
        {EuProp::eu_health_pack_1, "YiLiaoBao", 30, 22},
    };
    for (const Row& row : kRows) {
        if (row.prop != prop) continue;
        *width = row.w;
        *height = row.h;
        return row.sprite;
    }
    engine::Log::Info("not deal " + std::string(EnumToString(prop)));
    *width = *height = 0;
    return {};
}

// Sets up the three prop buttons from the chosen props. It reads the buttons' own positions as the
// places to fill, so it needs the untouched layout: a second run would take moved buttons for the
// original places.
void ControlUI::BindProps() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    // The next free place, moved on only by a filled slot. With slot 0 empty and slots 1 and 2
    // filled, button 1 goes to place 0 and button 2 to place 1.
    int place = 0;
    for (int j = 0; j < 3; ++j) {
        engine::GameObject* button = _objProps[j].Get();
        if (!button) continue;
        m_arrPropPos[j] = button->transform()->localPosition();
    }
    for (int j = 0; j < 3; ++j) {
        engine::GameObject* button = _objProps[j].Get();
        if (!button) continue;
        _arrPropRemainCount[j] = DirectChildComponent<engine::UILabel>(button, "Label");
        const EuProp prop = data ? data->m_arrSelectedProp[j] : EuProp::eu_null;
        // An empty slot leaves before its shell is bound, and UpdatePropCDs skips a slot without a
        // shell.
        if (prop == EuProp::eu_null) {
            button->SetActive(false);
            continue;
        }
        // Filled slots close up from the first place.
        button->transform()->SetLocalPosition(m_arrPropPos[place++]);
        if (auto* icon = DirectChildComponent<engine::UISprite>(button, "Sprite")) {
            int w = 0, h = 0;
            icon->SetSpriteName(PropSpriteName(prop, &w, &h));
            icon->SetDimensions(w, h);
        }
        // Writes through the label bound at the top of this loop, so it cannot move above that
        // line.
        UpdatePropSlotData(j);
        _arrPropCDShell[j] = DirectChildComponent<engine::UISprite>(button, "CDShell");
        // An enabled shell is the sign of a running cool-down for UpdatePropCDs, so it must start
        // switched off.
        if (engine::UISprite* shell = _arrPropCDShell[j].Get()) shell->SetEnabled(false);
    }
}

// Uses the prop in one slot and starts that slot's own cool-down; the other two stay usable.
void ControlUI::UseProp(int slotIndex) {
    if (slotIndex < 0 || slotIndex > 2 || IsGuide14Blocking()) return;
    PlayAudio(EuAudioType::eu_click_btn);
    // After the click sound, so a press during the cool-down is heard but uses nothing.
    if (_arrPropCDRemainTime[slotIndex] > 0) return;
    PlayerMgr* player = Player();
    // The throw or heal itself is the player's; it gives the cool-down, 0 when nothing was used.
    const float d = player ? player->UseProp(slotIndex) : 0;
    // After the player has used the prop, so the label shows what is left.
    UpdatePropSlotData(slotIndex);
    // Remaining and full time start out equal, which makes the fill 1. When nothing was used both
    // are 0, and UpdatePropCDs takes the shell away again as soon as some frame time has passed.
    _arrPropCDRemainTime[slotIndex] = _arrPropCDTime[slotIndex] = d;
    if (engine::UISprite* shell = _arrPropCDShell[slotIndex].Get()) {
        shell->SetEnabled(true);
        shell->SetFillAmount(1);
    }
}

void ControlUI::UpdatePropSlotData(int slotIndex) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (!data || slotIndex < 0 || slotIndex > 2) return;
    const EuProp prop = data->m_arrSelectedProp[slotIndex];
    if (prop == EuProp::eu_null) return;
    if (engine::UILabel* lab = _arrPropRemainCount[slotIndex].Get())
        lab->SetText(CountText(data->GetPropCount(prop)));
}

void ControlUI::UpdatePropCount() {
    // A pick-up writes the bare number; a use writes it again with its "x".
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (!data) return;
    for (int j = 0; j < 3; ++j) {
        const EuProp prop = data->m_arrSelectedProp[j];
        engine::UILabel* lab = _arrPropRemainCount[j].Get();
        if (prop != EuProp::eu_null && lab) lab->SetText(std::to_string(data->GetPropCount(prop)));
    }
}

// Works out afresh what should be visible from the chosen props and the carried slots, so nobody
// has to remember which widgets were on before the display was hidden.
void ControlUI::ShowHeldItems() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    for (int j = 0; j < 3; ++j) {
        engine::GameObject* button = _objProps[j].Get();
        if (!button) continue;
        const bool filled = data && data->m_arrSelectedProp[j] != EuProp::eu_null;
        // Its label keeps the text the last pick-up or use wrote.
        button->SetActive(filled);
    }
    // A carried widget shows while it holds a slot, with the count it was last given.
    engine::GameObject* widgets[3] = {m_objTmpMappaper.Get(), m_objTmpKey.Get(), m_objTmpAccessCard.Get()};
    for (engine::GameObject* w : widgets)
        if (w) w->SetActive(HoldsCarriedSlot(w));
}

// Looks only at the taken part of the list. The test against 3 keeps the loop inside the array
// whatever the counter says.
bool ControlUI::HoldsCarriedSlot(const engine::GameObject* w) const {
    for (int i = 0; i < m_iWillUsePosIndexTmpProp && i < 3; ++i)
        if (arrTmp[i].Get() == w) return true;
    return false;
}

void ControlUI::UpdatePropCDs() {
    const float dt = engine::Time::deltaTime();
    for (int j = 0; j < 3; ++j) {
        engine::UISprite* shell = _arrPropCDShell[j].Get();
        if (!shell || !shell->enabled()) continue;
        _arrPropCDRemainTime[j] -= dt;
        // The shell shows the share still to wait: 2 s left of 5 gives 0.4. A full time of 0 is
        // drawn as empty instead of being divided by.
        shell->SetFillAmount(_arrPropCDTime[j] > 0 ? _arrPropCDRemainTime[j] / _arrPropCDTime[j] : 0);
        if (_arrPropCDRemainTime[j] < 0) shell->SetEnabled(false);
    }
}

// Gives the first prompt that is not popping up, or -1 when both are busy or missing, or when the
// display is hidden. A prompt counts as free again after its first 0.3 s, though it is still on
// the screen.
int ControlUI::FreePrompt() const {
    if (!gameObject()->activeInHierarchy()) return -1;
    const float now = engine::Time::time();
    for (int i = 0; i < 2; ++i)
        if (_arrPickItemWaitTime[i] < now && _oPickupWidget[i].Get()) return i;
    return -1;
}

void ControlUI::PickUpItem(EuSpawnType type, int count) {
    const PickupIcon icon = PickupIconOf(type);
    const int index = FreePrompt();
    // The widget is given the level's total and not this pick-up's count, because PickUpTmpItem
    // writes the number it gets and does not add to it.
    if (index < 0) {
        // No prompt to fly: a carried item shows in its widget at once.
        if (icon.carried && CarriedCountOf(type) > 0) PickUpTmpItem(type, CarriedCountOf(type));
        return;
    }
    // The two prompts stand 20 apart, at -140 and -120, so both can be read together.
    const float height = -140.0f + 20.0f * index;
    if (engine::UILabel* lab = _labPickupCount[index].Get()) lab->SetText(CountText(count));
    if (engine::UISprite* sprite = _spritePickupIcon[index].Get()) {
        sprite->SetSpriteName(icon.sprite);
        sprite->SetDimensions(icon.width, icon.height);
    }
    // A prompt past its first 0.3 s is relabelled and restarted; one still popping up keeps its routine.
    if (_arrPickItemWaitTime[index] >= 0.1f) return;
    engine::GameObject* prompt = _oPickupWidget[index].Get();
    prompt->transform()->SetLocalPosition({0, height, 0});
    // Shrunk to nothing before it is switched on, so the prompt grows from zero and does not
    // appear at full size first.
    prompt->transform()->SetLocalScale({0, 0, 0});
    prompt->SetActive(true);
    StartCoroutine(PickupPrompt(type, index, icon.carried));
}

// One prompt's life: 0.3 s growing, 0.7 s standing, then for a carried item 0.2 s flying to its
// widget. That makes 1.0 s, or 1.2 s for a carried one.
engine::Routine ControlUI::PickupPrompt(EuSpawnType type, int index, bool carried) {
    engine::GameObject* prompt = _oPickupWidget[index].Get();
    if (!prompt) co_return;
    // Keeps FreePrompt from handing out this prompt while it grows; the 0 written after the wait
    // releases it.
    _arrPickItemWaitTime[index] = engine::Time::time() + 0.3f;
    engine::TweenScale::Begin(prompt, 0.3f, {1, 1, 1});
    co_await engine::WaitForSeconds(0.3f);
    _arrPickItemWaitTime[index] = 0;
    co_await engine::WaitForSeconds(0.7f);
    // The prompt may be gone after a wait, so the handle is asked again before the plain pointer
    // is used.
    if (!_oPickupWidget[index].Get()) co_return;
    if (carried) {
        // The level has counted the item at pick-up time; the prompt only shows where it went, with
        // the count the level holds now (a second pick-up meanwhile has raised it already).
        if (CarriedCountOf(type) > 0) PickUpTmpItem(type, CarriedCountOf(type));
        // After PickUpTmpItem, which may just have moved the widget into its slot. Read earlier,
        // the position could send the prompt to the wrong place.
        if (engine::GameObject* w = CarriedWidget(type, nullptr)) {
            engine::TweenPosition::Begin(prompt, 0.2f, w->transform()->localPosition());
            engine::TweenScale::Begin(prompt, 0.2f, {0.51f, 0.51f, 0.51f});
        }
        co_await engine::WaitForSeconds(0.2f);
        if (!_oPickupWidget[index].Get()) co_return;
    }
    prompt->SetActive(false);
}

// Maps a carried kind to its widget and, if asked, its label. For other kinds label is left
// unwritten, so the caller must give it a starting value.
engine::GameObject* ControlUI::CarriedWidget(EuSpawnType type, engine::UILabel** label) const {
    switch (type) {
        case EuSpawnType::eu_key:
            if (label) *label = _labKeyCount.Get();
            return m_objTmpKey.Get();
        case EuSpawnType::eu_accesscard:
            if (label) *label = _labAccessCardCount.Get();
            return m_objTmpAccessCard.Get();
        case EuSpawnType::eu_mappaper:
            if (label) *label = _labMappaperCount.Get();
            return m_objTmpMappaper.Get();
        default:
            return nullptr;
    }
}

// Brings a carried widget in line with count, which is the total and not an addition. Zero or less
// takes the widget away; a widget already in a slot keeps its place and only gets the new number.
void ControlUI::PickUpTmpItem(EuSpawnType type, int count) {
    engine::UILabel* lab = nullptr;
    engine::GameObject* w = CarriedWidget(type, &lab);
    if (!w) return;
    // The slot record says what is carried: a hidden display has every widget inactive.
    if (count <= 0) {
        if (HoldsCarriedSlot(w)) WithdrawCarried(w);
        return;
    }
    if (lab) lab->SetText(CountText(count));
    if (!HoldsCarriedSlot(w)) TakeCarriedSlot(w);
}

// Puts the widget at the end of the list, so the slots follow the order of arrival. The widget
// must not hold a slot already, or it would be listed twice; PickUpTmpItem checks that.
void ControlUI::TakeCarriedSlot(engine::GameObject* w) {
    const int u = m_iWillUsePosIndexTmpProp;
    if (u < 0 || u > 2) return;
    arrTmp[u] = w;
    w->transform()->SetLocalPosition(m_arrTmpPropPos[u]);
    // The widget loses its scene name here, so it has to be reached through the handle BindCarried
    // stored and not by name.
    w->SetName(std::to_string(u));
    ++m_iWillUsePosIndexTmpProp;
    w->SetActive(true);
}

// With map paper, key and card in slots 0, 1 and 2, withdrawing the key moves the card to place 1
// and renames it "1". Slot 2 is then empty and the counter is 2, ready for the next item.
void ControlUI::WithdrawCarried(engine::GameObject* w) {
    w->SetActive(false);
    int k = -1;
    for (int i = 0; i < 3; ++i)
        if (arrTmp[i].Get() == w) k = i;
    // A widget without a slot is just hidden; lowering the counter for it would drop another
    // widget's slot.
    if (k < 0) return;
    // The slots stay a compact list: the ones after the withdrawn widget close up.
    for (int i = k; i + 1 < 3; ++i) {
        arrTmp[i] = arrTmp[i + 1];
        if (engine::GameObject* next = arrTmp[i].Get()) {
            next->transform()->SetLocalPosition(m_arrTmpPropPos[i]);
            next->SetName(std::to_string(i));
        }
    }
    // After the shift a full list holds its last widget twice, so the last entry is cleared.
    arrTmp[2].Reset();
    --m_iWillUsePosIndexTmpProp;
}

void ControlUI::BindCarried() {
    engine::Transform* root = transform();
    m_objTmpMappaper = DirectChild(root, "PickupTmpMappaper");
    m_objTmpKey = DirectChild(root, "PickupTmpKey");
    m_objTmpAccessCard = DirectChild(root, "PickupTmpAccesscard");
    // The order sets both the label lookups below and which original position becomes which slot
    // place. The positions must be read before a widget is first moved into a slot.
    engine::GameObject* widgets[3] = {m_objTmpMappaper.Get(), m_objTmpKey.Get(), m_objTmpAccessCard.Get()};
    for (int i = 0; i < 3; ++i)
        if (widgets[i]) m_arrTmpPropPos[i] = widgets[i]->transform()->localPosition();
    _labMappaperCount = DirectChildComponent<engine::UILabel>(widgets[0], "Label");
    _labKeyCount = DirectChildComponent<engine::UILabel>(widgets[1], "Label");
    _labAccessCardCount = DirectChildComponent<engine::UILabel>(widgets[2], "Label");
    const char* prompts[2] = {"PickupPrompt", "PickupPrompt2"};
    for (int i = 0; i < 2; ++i) {
        _oPickupWidget[i] = DirectChild(root, prompts[i]);
        _spritePickupIcon[i] = DirectChildComponent<engine::UISprite>(_oPickupWidget[i].Get(), "Icon");
        _labPickupCount[i] = DirectChildComponent<engine::UILabel>(_oPickupWidget[i].Get(), "Label");
    }
    _objDropParent = DirectChild(root, "ContainerNpcDrop");
    _labAddDollar = DirectChildComponent<engine::UILabel>(_objDropParent.Get(), "LabelDollarAdd");
    _labAddExp = DirectChildComponent<engine::UILabel>(_objDropParent.Get(), "LabelExpAdd");

    // Hidden first; the loop at the end brings back those the level already counts, through the
    // same path as a pick-up.
    for (engine::GameObject* w : widgets)
        if (w) w->SetActive(false);
    NormalModeLevel* level = StoryLevel();
    if (!level) return;
    // This order hands out the slots on a fresh display: map paper, access card, key. A key
    // carried alone takes slot 0, so no gap is left.
    const struct {
        EuSpawnType type;
        int count;
    } carried[] = {{EuSpawnType::eu_mappaper, level->GetMappaperCount()},
                   {EuSpawnType::eu_accesscard, level->GetAccessCardCount()},
                   {EuSpawnType::eu_key, level->GetKeyCount()}};
    for (const auto& c : carried)
        if (c.count >= 1) PickUpTmpItem(c.type, c.count);
}

void ControlUI::ShowGainExpAndDollar(int exp, int dollar) {
    // With nothing gained, a gain still being shown is left to finish.
    if (exp == 0 && dollar == 0) return;
    engine::GameObject* box = _objDropParent.Get();
    if (!box) return;
    box->SetActive(true);
    if (dollar > 0)
        if (engine::UILabel* lab = _labAddDollar.Get()) lab->SetText(CountText(dollar));
    if (exp > 0)
        if (engine::UILabel* lab = _labAddExp.Get()) lab->SetText(CountText(exp));
    // Stops the running animation by its name before starting anew. Otherwise a kill 0.2 s after
    // another would have its box hidden by the first routine only 0.15 s later.
    StopCoroutine("GainAnim");
    StartCoroutine(GainAnim(), "GainAnim");
}

engine::Routine ControlUI::GainAnim() {
    engine::GameObject* box = _objDropParent.Get();
    if (!box) co_return;
    // Put back to the start each time, since a stopped run may have left the box halfway. It then
    // rises by 50 in 0.35 s and is hidden.
    box->transform()->SetLocalPosition({0, -70, 0});
    engine::TweenPosition::Begin(box, 0.35f, {0, -20, 0});
    co_await engine::WaitForSeconds(0.35f);
    if (_objDropParent.Get()) box->SetActive(false);
}
