/*
 * Draws one skill cell: its icon at a size looked up by sprite name, and its pips lit up to the
 * skill's level. Awake and both update methods go through Bind, so the first caller does the
 * search and the rest use its handles.
 */
#include "menus/skills/SkillCellUI.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UISprite.h"

namespace {

struct Size {
    int w;
    int h;
};

// Width and height by sprite name. The map is built on the first call and shared by every cell; an
// icon new to the skill table needs an entry here.
const std::unordered_map<std::string, Size>& IconSizes() {
    static const std::unordered_map<std::string, Size> sizes = {
        {"jinBiJiaCheng", {47, 49}},
        {"huJiaZhi", {41, 45}},
        {"jiQiangJiaQiang", {51, 44}},
        {"daoJuLengQue", {49, 49}},
        {"ranShaoJiaQiang", {45, 46}},
        {"jingYanJiaCheng", {45, 48}},
        {"mingZhongLv", {46, 46}},
        {"yiDongJiaSu", {45, 42}},
        {"benPaoJianCD", {45, 43}},
        {"zhuangBeiShengMingTiSheng", {45, 38}},
        {"poJiaZhi", {44, 49}},
        {"shengMingZhi", {43, 40}},
        {"sanDanLianNuJianQiang", {49, 46}},
        {"shanBiLv", {46, 41}},
        {"shouLeiJiaQiang", {53, 50}},
        {"jinZhanGongJi", {43, 48}},
        {"dunQiJiaQiang", {54, 41}},
        {"liQiJiaQiang", {51, 44}},
        {"baoJiShangHai", {49, 48}},
        {"rongYuJiaCheng", {45, 49}},
        {"shouQiangJiaQiang", {43, 44}},
        {"jiGuanShiJian", {46, 47}},
        {"jingZhanGongSu", {50, 46}},
        {"guoGuanShiJian", {46, 46}},
        {"yuanChengGongJi", {46, 46}},
        {"yuanChengGongSu", {49, 51}},
        {"zhiLiaoJiaQiang", {45, 45}},
        {"baoJiLv", {44, 42}},
        {"zhuangBeiHuJiaTiSheng", {45, 44}},
    };
    return sizes;
}

}  // namespace

void SkillCellUI::Awake() {
    Bind();
}

void SkillCellUI::Bind() {
    if (m_bBound) return;
    // Set before the search, so it runs a single time: children added later are not picked up,
    // even if a widget was missing.
    m_bBound = true;
    // Widgets by child name: the background, the icon and the pips in order.
    for (engine::Transform* child : transform()->children()) {
        const std::string& name = child->gameObject()->name();
        auto* sprite = child->gameObject()->GetComponent<engine::UISprite>();
        // SpriteLevel matches as a prefix, and pips enter in child order, so the children must
        // stand from lowest to highest level.
        if (name == "SpriteSkillBg")
            _spriteSkillBg = sprite;
        else if (name == "SpriteSkillIcon")
            _spriteSkskillIndentify = sprite;
        else if (name.rfind("SpriteLevel", 0) == 0)
            _arrLevelSprite.emplace_back(sprite);
    }
}

void SkillCellUI::SetSkillIconDimensions(engine::UISprite* sprite) {
    if (!sprite) return;
    auto it = IconSizes().find(sprite->spriteName());
    if (it == IconSizes().end()) {
        engine::Log::Error("not deal skill icon " + sprite->spriteName());
        sprite->SetDimensions(0, 0);
        return;
    }
    sprite->SetDimensions(it->second.w, it->second.h);
}

void SkillCellUI::UpdateUI(const std::string& iconName, int level) {
    Bind();
    if (engine::UISprite* icon = _spriteSkskillIndentify.Get()) {
        icon->SetSpriteName(iconName);
        // The size goes by the sprite's current name, so the name must be set first.
        SetSkillIconDimensions(icon);
    }
    UpdateLevel(level);
}

void SkillCellUI::UpdateLevel(int level) {
    Bind();
    // At level 3 the pips at 0, 1 and 2 get jiNengDianB and the rest jiNengDianA. The signed cast
    // keeps a negative level from turning into a huge unsigned number and lighting them all.
    for (size_t i = 0; i < _arrLevelSprite.size(); ++i)
        if (engine::UISprite* pip = _arrLevelSprite[i].Get())
            pip->SetSpriteName(static_cast<int>(i) < level ? "jiNengDianB" : "jiNengDianA");
}

void SkillCellUI::Register() {
    engine::TypeBuilder<SkillCellUI>("SkillCellUI");
}
