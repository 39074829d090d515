// The display's developer operations: nothing in the game calls them.
#include <iterator>
#include <string>

#include "characters/player/PlayerMgr.h"
#include "engine/core/Scene.h"
#include "engine/ui/UILabel.h"
#include "foundation/common/EuWeaponType.h"
#include "hud/display/ControlUI.h"

namespace {

// Weapons without a case, eu_null among them, give an empty text, so ShowWeaponFlag blanks the
// label when there is no player.
const char* WeaponFlag(EuWeaponType weapon) {
    switch (weapon) {
        case EuWeaponType::eu_bare_handed:
            return "bare";
        case EuWeaponType::eu_knife:
            return "knife";
        case EuWeaponType::eu_baton:
            return "baton";
        case EuWeaponType::eu_pistol_1:
            return "pistol";
        case EuWeaponType::eu_bow:
            return "bow";
        default:
            return "";
    }
}

}  // namespace

void ControlUI::ShowWeaponFlag() {
    engine::UILabel* lab = _labWeapon.Get();
    if (!lab) return;
    const PlayerMgr* player = Player();
    lab->SetText(WeaponFlag(player ? player->GetCurWeaponType() : EuWeaponType::eu_null));
}

// Finds the loaded scene in the cycle and returns the one after it. The modulo wraps the end:
// "OfficeHall" is index 4, and (4 + 1) % 5 is 0, which gives "DormitoryScene". A scene outside the
// list also leads to the first entry, so the cycle can be entered from anywhere.
const char* ControlUI::NextSceneName(const std::string& loaded) {
    static const char* const kCycle[] = {"DormitoryScene", "OutdoorScene", "WareHouseScene",
                                         "AntechamberScene", "OfficeHall"};
    constexpr int n = static_cast<int>(std::size(kCycle));
    for (int i = 0; i < n; ++i)
        if (loaded == kCycle[i]) return kCycle[(i + 1) % n];
    return kCycle[0];
}

void ControlUI::NextScene() {
    engine::SceneManager::LoadScene(NextSceneName(engine::SceneManager::activeScene()->name()));
}
