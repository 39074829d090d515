#include "characters/weapons/WeaponFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/EnumNames.h"

namespace {

struct ModelPose {
    const char* path;
    engine::Vector3 position;
    engine::Vector3 euler;
};

const ModelPose* PoseOf(EuWeaponType type) {
    using W = EuWeaponType;
    static const ModelPose knife{"Weapons/Knife", {-0.01779759f, 0.02746639f, 0.1407001f}, {0, 0, 0}};
    static const ModelPose baton{"Weapons/Baton", {-0.03f, 0.02f, -0.1f}, {0, 0, 0}};
    static const ModelPose wrench{"Weapons/Wrench", {-0.02f, 0.04f, -0.04f}, {330, 85, 194}};
    static const ModelPose axe{"Weapons/Axe", {-0.0255f, 0.0093f, 0.251f}, {85.8f, 0, 0}};
    static const ModelPose pistol1{"Weapons/Pistol1", {0, 0.04f, 0.015f}, {47, 285, 290}};
    static const ModelPose pistol3{"Weapons/Pistol3", {0, 0.04f, 0.015f}, {47, 285, 290}};
    static const ModelPose pistol2{"Weapons/Pistol2", {0, 0.04f, 0.015f}, {47, 285, 290}};
    static const ModelPose machine{
        "Weapons/MachineGun", {-0.03340308f, 0.01484019f, -0.01522745f}, {35.4561f, 295.5988f, 289.3652f}};
    static const ModelPose ak{"Weapons/ak47gun_normal",
                              {-0.08929144f, -0.01674115f, 0.07114664f},
                              {38.98471f, 286.7703f, 282.6921f}};
    static const ModelPose akGold{"Weapons/ak47gun_gold", ak.position, ak.euler};
    static const ModelPose m4b{
        "Weapons/m4a1gun_2", {-0.0894421f, -0.03015803f, 0.07975691f}, {34.49611f, 287.605f, 284.0082f}};
    static const ModelPose m4a{"Weapons/m4a1gun_1", m4b.position, m4b.euler};
    static const ModelPose shotgun{
        "Weapons/ShotGun", {-0.1688076f, -0.06720845f, 0.06209104f}, {38.47203f, 286.4406f, 286.0891f}};
    static const ModelPose bow{
        "Weapons/Bow", {-0.04903274f, -0.02392743f, -0.01855702f}, {33.51049f, 289.575f, 297.347f}};
    static const ModelPose hammer{"Weapons/Hammer", {-0.024f, 0.0326f, 0.1274f}, {86.329f, 180.9216f, 180}};
    static const ModelPose pan{"Weapons/Pan", {-0.019f, 0.0108f, 0.1622f}, {0, 270, 0}};
    static const ModelPose bottle{"Weapons/GlassBottle", {-0.03f, 0.0203f, 0.2365f}, {270, 0, 0}};
    static const ModelPose knuckle{
        "Weapons/Knuckle", {-0.0226246f, 0.0006851695f, -0.0105457f}, {8.542484f, 272.6672f, 173.5427f}};
    switch (type) {
        case W::eu_knife:
            return &knife;
        case W::eu_baton:
            return &baton;
        case W::eu_wrench:
            return &wrench;
        case W::eu_axe:
            return &axe;
        case W::eu_pistol_1:
            return &pistol1;
        case W::eu_pistol_3:
            return &pistol3;
        case W::eu_pistol_2:
            return &pistol2;
        case W::eu_machinegun:
            return &machine;
        case W::eu_machinegun_2:
            return &ak;
        case W::eu_machinegun_3:
            return &akGold;
        case W::eu_machinegun_4:
            return &m4b;
        case W::eu_machinegun_5:
            return &m4a;
        case W::eu_shotgun:
            return &shotgun;
        case W::eu_bow:
            return &bow;
        case W::eu_hammer:
            return &hammer;
        case W::eu_pan:
            return &pan;
        case W::eu_glassbottle:
            return &bottle;
        case W::eu_knuckle:
            return &knuckle;
        default:
            return nullptr;
    }
}

}  // namespace

std::shared_ptr<engine::Prefab> WeaponFactory::GetObjectInResourcesFold(EuWeaponType type) const {
    const ModelPose* pose = PoseOf(type);
    if (!pose) {
        engine::Log::Error("not deal type " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    return engine::Prefab::Load(pose->path);
}

engine::GameObject* WeaponFactory::CreateWeapon(engine::Transform* trsRightHand, EuWeaponType type) const {
    if (type == EuWeaponType::eu_bare_handed) return nullptr;
    const ModelPose* pose = PoseOf(type);
    if (!pose) {
        engine::Log::Error("not create weapon type: " + EnumToString(type));
        return nullptr;
    }
    std::shared_ptr<engine::Prefab> prefab = GetObjectInResourcesFold(type);
    engine::GameObject* obj = prefab ? engine::Instantiate(*prefab) : nullptr;
    if (!obj) return nullptr;
    if (trsRightHand) obj->transform()->SetParent(trsRightHand, false);
    obj->transform()->SetLocalPosition(pose->position);
    obj->transform()->SetLocalEulerAngles(pose->euler);
    // Models in the menu scene are lit without light probes.
    engine::Scene* scene = engine::SceneManager::activeScene();
    const float flag = scene && scene->name() == CommonData::UI_SCENE ? 0.0f : 1.0f;
    for (engine::Renderer* renderer : obj->GetComponentsInChildren<engine::Renderer>(true)) {
        if (auto material = renderer->sharedMaterial()) {
            material->SetFloat("_IsExistLightProbe", flag);
            break;
        }
    }
    return obj;
}
