/*
 * Sizes an icon in three steps: the sprite's name picks a base size from a fixed table, the name
 * and the showing screen together pick a factor, and the product becomes the widget's width and
 * height. The table is read-only after it is built, and no other state is kept between calls. The
 * size depends on the name the sprite has at the time of the call, so set the sprite name first.
 */
#include "menus/EquipUI.h"

#include <string>
#include <unordered_map>

#include "engine/ui/UISprite.h"

namespace {

struct IconSize {
    int width;
    int height;
};

// Base sizes in widget pixels; names match exactly.
const std::unordered_map<std::string, IconSize>& IconSizes() {
    // Built on the first call and never changed afterwards, so the iterator that
    // SetSpriteDimensions takes from it stays valid.
    static const std::unordered_map<std::string, IconSize> sizes = {
        {"Assault SMG", {166, 48}},
        {"Assault2 SMG", {166, 48}},
        {"Balaclava", {90, 80}},
        {"Ballistic Vest", {82, 71}},
        {"Baton", {164, 28}},
        {"Bullets-A1", {95, 48}},
        {"Bullets-A2", {84, 60}},
        {"Bullets-B1", {83, 72}},
        {"Bullets-B2", {83, 71}},
        {"Bullets-C", {101, 61}},
        {"Cap", {72, 68}},
        {"Combat SMG", {167, 53}},
        {"Combat2 SMG", {167, 53}},
        {"Crossbow", {147, 52}},
        {"EMP", {114, 65}},
        {"Fedora", {84, 71}},
        {"Fire Axe", {152, 59}},
        {"Grenade", {44, 67}},
        {"Grenade2", {35, 74}},
        {"Healthpack", {110, 73}},
        {"Heavy Pistol", {98, 54}},
        {"Inmate Outfit", {58, 75}},
        {"Military Knife", {152, 35}},
        {"Modified Pistol", {138, 72}},
        {"Molotov Cocktail", {32, 81}},
        {"Parkour Shoes", {107, 38}},
        {"Parkour Shoes2", {97, 59}},
        {"Parkour Shoes3", {90, 55}},
        {"Parkour Shoes4", {81, 73}},
        {"Pipe Wrench", {145, 38}},
        {"Pistol", {111, 56}},
        {"Plated Inmate Outfit", {68, 73}},
        {"Riot Gear", {72, 72}},
        {"Self-Made Pistol", {93, 55}},
        {"Self-Made Shotgun", {166, 35}},
        {"Sunglasses", {118, 49}},
        // Currencies and rewards.
        {"huoBi_meiYuan", {77, 42}},
        {"huoBi_zuanShi", {61, 50}},
        {"huoBi_EXP", {85, 34}},
        {"huoBi_rongYu", {75, 42}},
    };
    return sizes;
}

// Used when a name has no exact entry, including one that differs only in case; the screen's
// factor still applies to it.
constexpr IconSize UNLISTED_SIZE{75, 65};

// The reward-centre and success screens show icons smaller than the equipment screen does; the
// currency icons shrink less than the item icons there.
float IconFactor(const std::string& name, EuUIType uiType) {
    using T = EuUIType;
    if (name == "huoBi_zuanShi" || name == "huoBi_EXP" || name == "huoBi_rongYu") {
        switch (uiType) {
            case T::eu_signin_ui:
                return 0.85f;
            case T::eu_achievementui:
                return 0.8f;
            case T::eu_raffle_ui:
                return 0.9f;
            default:
                return 1;
        }
    }
    // Kept apart from the other currencies because its sign-in factor is 0.9 instead of 0.85 and
    // it has no raffle factor, so it stays full size there.
    if (name == "huoBi_meiYuan") {
        switch (uiType) {
            case T::eu_signin_ui:
                return 0.9f;
            case T::eu_achievementui:
                return 0.8f;
            default:
                return 1;
        }
    }
    // Every other name ends up here, listed or not. Only this group shrinks on the success screen.
    switch (uiType) {
        case T::eu_success_ui:
            return 0.75f;
        case T::eu_signin_ui:
            return 0.6f;
        case T::eu_achievementui:
            return 0.5f;
        case T::eu_raffle_ui:
            return 0.8f;
        default:
            return 1;
    }
}

}  // namespace

void EquipUI::SetSpriteDimensions(engine::UISprite* spriteIcon, EuUIType uiType) {
    if (!spriteIcon) return;
    const std::string& name = spriteIcon->spriteName();
    // The base comes from the table and not from the widget's present size, so calling this again
    // does not shrink the icon further.
    auto it = IconSizes().find(name);
    const IconSize base = it != IconSizes().end() ? it->second : UNLISTED_SIZE;
    const float factor = IconFactor(name, uiType);
    const float width = static_cast<float>(base.width) * factor;
    const float height = static_cast<float>(base.height) * factor;
    // The casts drop the fraction: "Assault SMG", 166 by 48, on the sign-in screen gives 99.6 by
    // 28.8 and is set to 99 by 28.
    spriteIcon->SetDimensions(static_cast<int>(width), static_cast<int>(height));
}
