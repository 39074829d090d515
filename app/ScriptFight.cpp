// The script runner's `fight`: plays a fight as a thumb and a finger would. It walks the stick along
// the navigation path to the nearest foe (the one the radar marks and the HUD picks out), follows it
// as it moves, and stands and taps the attack button while the foe is within a blow's reach; the
// game's own lock and turn do the aiming; a guide that holds the game still is tapped away; low on
// health, he taps a medkit's button while he has one left. It ends when no foe is near or after the
// player, or when the time is up.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

#include "app/ScriptFans.h"
#include "app/ScriptRunner.h"
#include "app/ScriptSteer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Probes.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIScriptDriver.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/ChildLookup.h"

namespace cellblock {
namespace {

// Close enough to stand and swing: a bare-handed blow lands within 2.2 m, and a foe stepping back
// during the swing must stay within it. A swing while walking is lost to the walking clip.
constexpr float kSwingReach = 1.6f;
// With a gun in hand the player stands off and shoots; the game picks a foe this near at any angle.
constexpr float kShootReach = 4;
// A foe on another floor is left alone until it comes for the player.
constexpr float kOtherFloor = 2;
constexpr int kReplanFrames = 10;
constexpr int kTapGapFrames = 6;
constexpr long long kCircleTurnFrames = 90;
// Below this share of his health bar the player heals from a medkit slot before he swings again.
constexpr float kHealBelow = 0.4f;

struct Foe {
    std::string name;
    engine::Vector3 at;
    bool engaged = false;
};

std::vector<Foe> ReadFoes() {
    std::vector<Foe> foes;
    auto text = engine::Probes::Read("foes");
    if (!text) return foes;
    std::stringstream all(*text);
    std::string entry;
    while (std::getline(all, entry, ';')) {
        std::istringstream in(entry);
        Foe f;
        int engaged = 0;
        if (in >> f.name >> f.at.x >> f.at.y >> f.at.z >> engaged) {
            f.engaged = engaged != 0;
            foes.push_back(f);
        }
    }
    return foes;
}

// The attack button shows bullets while a gun is in hand.
bool GunInHand() {
    const std::string weapon = engine::Probes::Read("player_weapon").value_or("");
    for (const char* gun : {"eu_pistol", "eu_machinegun", "eu_shotgun", "eu_bow"})
        if (weapon.rfind(gun, 0) == 0) return true;
    return false;
}

bool OutOfBullets() {
    std::string why;
    engine::GameObject* label =
        engine::ScriptHooks::FindByPath("UIRoot/ControlUI(Clone)/BtnAttack/LabelCount", &why);
    auto text = label ? engine::ScriptHooks::ReadText(label) : std::nullopt;
    return text && *text == "0";
}

// The health bar's share as the display draws it: the bar's width over its background's.
float HealthShown() {
    std::string why;
    engine::GameObject* bar = engine::ScriptHooks::FindByPath("SpriteHP", &why);
    const auto* fill = bar ? bar->GetComponent<engine::UISprite>() : nullptr;
    const auto* whole = ChildComponent<engine::UISprite>(bar, "Sprite");
    if (!fill || !whole || whole->width() <= 0) return 1;
    return fill->enabled() ? static_cast<float>(fill->width()) / static_cast<float>(whole->width()) : 0;
}

// The prop button that shows a medkit with some left and no cool-down running, or none.
std::string MedkitButton() {
    for (const char* name : {"BtnTool1", "BtnTool2", "BtnTool3"}) {
        std::string why;
        engine::GameObject* button = engine::ScriptHooks::FindByPath(name, &why);
        if (!button || !button->activeInHierarchy()) continue;
        const auto* picture = ChildComponent<engine::UISprite>(button, "Sprite");
        if (!picture || picture->spriteName() != "YiLiaoBao") continue;
        const auto* cooling = ChildComponent<engine::UISprite>(button, "CDShell");
        if (cooling && cooling->enabled()) continue;
        engine::GameObject* label = Child(button, "Label");
        const auto text = label ? engine::ScriptHooks::ReadText(label) : std::nullopt;
        if (text && text->size() > 1 && (*text)[0] == 'x' && text->substr(1) != "0") return name;
    }
    return {};
}

bool TapButton(const std::string& name) {
    std::string why;
    engine::GameObject* button = engine::ScriptHooks::FindByPath(name, &why);
    return button && button->activeInHierarchy() &&
           engine::ScriptHooks::Pointer(button, engine::PointerAction::Tap, {}, &why);
}

}  // namespace

engine::GameObject* ScriptRunner::NearestFoe(const engine::Vector3& from) {
    engine::GameObject* nearest = nullptr;
    float best = 0;
    for (const Foe& f : ReadFoes()) {
        const float d = Flat(f.at - from).magnitude();
        if (nearest && d >= best) continue;
        std::string why;
        if (engine::GameObject* go = engine::ScriptHooks::FindByPath(f.name, &why)) {
            nearest = go;
            best = d;
        }
    }
    return nearest;
}

void ScriptRunner::StopFight() {
    fight_ = nullptr;
    fightPath_.clear();
    fightTarget_.clear();
    engine::Input::SetVirtualStick({});
}

bool ScriptRunner::StepFight() {
    const ScriptCommand& c = *fight_;
    std::string why;
    engine::GameObject* player = engine::ScriptHooks::FindByPath("Player", &why);
    if (!player) {
        StopFight();
        return Fail(c, "the player fighting", why);
    }
    if (engine::Probes::Read("player").value_or("alive") == "dead") {
        StopFight();
        return Fail(c, "the player alive through the fight", "the player dead");
    }
    // A guide that holds the game still mid-fight is read and tapped away, as a player would.
    if (engine::Time::timeScale() == 0) {
        engine::Input::SetVirtualStick({});
        if (fightFrames_-- <= 0) {
            StopFight();
            return true;
        }
        if (fightTapFrames_ > 0) {
            --fightTapFrames_;
        } else if (TapButton("UIRoot/TutorialPanel(Clone)/SpriteBg")) {
            fightTapFrames_ = engine::UIScriptDriver::FramesFor(engine::PointerAction::Tap) + kTapGapFrames;
        }
        return true;
    }
    const engine::Vector3 from = player->transform()->position();
    const Foe* target = nullptr;
    const Foe* nearest = nullptr;
    float best = 0;
    const std::vector<Foe> foes = ReadFoes();
    for (const Foe& f : foes) {
        const float d = Flat(f.at - from).magnitude();
        const bool near = d <= fightReach_ && std::abs(f.at.y - from.y) < kOtherFloor;
        if (!near && !f.engaged) continue;
        if (f.name == fightTarget_) target = &f;
        if (!nearest || d < best) {
            nearest = &f;
            best = d;
        }
    }
    if (!nearest || fightFrames_-- <= 0) {
        StopFight();
        return true;
    }
    const bool gun = GunInHand();
    const float reach = gun ? kShootReach : kSwingReach;
    // Stay on the foe walked up to while it lives, so two close foes do not pull the stick by turns;
    // but one within reach is taken on before one farther off, which it may stand in the way of.
    if (!target || (best <= reach && Flat(target->at - from).magnitude() > reach)) {
        target = nearest;
        fightTarget_ = target->name;
        fightReplan_ = 0;
    }
    const float d = Flat(target->at - from).magnitude();
    // A gun fires only while the player moves, so within range he circles the foe, turning back
    // now and then; otherwise he walks the path to it.
    engine::Vector3 way;
    if (d > reach) {
        if (fightReplan_-- <= 0 || fightPath_.empty()) {
            fightReplan_ = kReplanFrames;
            fightPath_ = PathCorners(from, target->at);
        }
        while (fightPath_.size() > 1 && Flat(fightPath_.front() - from).magnitude() < 0.5f)
            fightPath_.erase(fightPath_.begin());
        // He lets a foe in a surveillance camera's sweep come to him rather than walk into its sight.
        way = WaitForFans(from, fightPath_, gotoPace_) ? engine::Vector3() : Flat(fightPath_.front() - from);
    } else if (gun) {
        const engine::Vector3 to = Flat(target->at - from);
        const float side = (fightFrames_ / kCircleTurnFrames) % 2 == 0 ? 1.0f : -1.0f;
        way = engine::Vector3(-to.z, 0, to.x) * side;
    }
    LeanStickAlong(way);
    if (fightTapFrames_ > 0) --fightTapFrames_;
    // Low on health, a player heals from his medkits before he swings again.
    if (fightTapFrames_ == 0 && HealthShown() < kHealBelow) {
        if (const std::string medkit = MedkitButton(); !medkit.empty() && TapButton(medkit)) {
            fightTapFrames_ = engine::UIScriptDriver::FramesFor(engine::PointerAction::Tap) + kTapGapFrames;
            return true;
        }
    }
    if (d <= reach && fightTapFrames_ == 0) {
        // An empty gun goes back for the fists; a hidden button (a hit reaction, a dialogue) waits.
        const bool tapped = gun && OutOfBullets() ? TapButton("BtnShiftAttack") : TapButton("BtnAttack");
        if (tapped)
            fightTapFrames_ = engine::UIScriptDriver::FramesFor(engine::PointerAction::Tap) + kTapGapFrames;
    }
    return true;
}

}  // namespace cellblock
