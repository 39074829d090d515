/*
 * Builds weapon models for the right hand from one table that pairs each weapon type with a
 * resource path and a local pose. CreateWeapon looks the type up, loads the prefab, hands both to
 * Build for the kind's builder, and then marks the model's material for the current scene. The
 * builders end in CloneObject, which does the instantiating and posing. A failed lookup or load
 * travels back as null at each stage.
 */
#include "characters/weapons/WeaponFactory.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/common/CommonData.h"

namespace {
constexpr const char* kMuzzleFlashPath = "Model/MuzzleFlash";
// CreatePistol poses all pistols with the eu_pistol_1 row, so the pistol rows must keep sharing
// these two constants.
const engine::Vector3 kPistolPos{0, 0.04f, 0.015f};
const engine::Vector3 kPistolEuler{47, 285, 290};
// Both AK rows use this pair; CreateAK47 reads only the eu_machinegun_2 row.
const engine::Vector3 kAkPos{-0.08929144f, -0.01674115f, 0.07114664f};
const engine::Vector3 kAkEuler{38.98471f, 286.7703f, 282.6921f};
// Both M4 rows use this pair; CreateM4A1 reads only the eu_machinegun_4 row.
const engine::Vector3 kM4Pos{-0.0894421f, -0.03015803f, 0.07975691f};
const engine::Vector3 kM4Euler{34.49611f, 287.605f, 284.0082f};

struct Row {
    EuWeaponType type;
    WeaponFactory::WeaponPose pose;
};
// 202 and 203 swap their pistol models, 207 and 208 their rifles, as the shop shows them.
const Row kRows[] = {
    {EuWeaponType::eu_knife, {"Weapons/Knife", {-0.01779759f, 0.02746639f, 0.1407001f}, {0, 0, 0}}},
    {EuWeaponType::eu_baton, {"Weapons/Baton", {-0.03f, 0.02f, -0.1f}, {0, 0, 0}}},
    {EuWeaponType::eu_wrench, {"Weapons/Wrench", {-0.02f, 0.04f, -0.04f}, {330, 85, 194}}},
    {EuWeaponType::eu_axe, {"Weapons/Axe", {-0.0255f, 0.0093f, 0.251f}, {85.8f, 0, 0}}},
    {EuWeaponType::eu_pistol_1, {"Weapons/Pistol1", kPistolPos, kPistolEuler}},
    {EuWeaponType::eu_pistol_3, {"Weapons/Pistol3", kPistolPos, kPistolEuler}},
    {EuWeaponType::eu_pistol_2, {"Weapons/Pistol2", kPistolPos, kPistolEuler}},
    {EuWeaponType::eu_machinegun,
     {"Weapons/MachineGun", {-0.03340308f, 0.01484019f, -0.01522745f}, {35.4561f, 295.5988f, 289.3652f}}},
    {EuWeaponType::eu_machinegun_2, {"Weapons/ak47gun_normal", kAkPos, kAkEuler}},
    {EuWeaponType::eu_machinegun_3, {"Weapons/ak47gun_gold", kAkPos, kAkEuler}},
    {EuWeaponType::eu_machinegun_4, {"Weapons/m4a1gun_2", kM4Pos, kM4Euler}},
    {EuWeaponType::eu_machinegun_5, {"Weapons/m4a1gun_1", kM4Pos, kM4Euler}},
    {EuWeaponType::eu_shotgun,
     {"Weapons/ShotGun", {-0.1688076f, -0.06720845f, 0.06209104f}, {38.47203f, 286.4406f, 286.0891f}}},
    {EuWeaponType::eu_bow,
     {"Weapons/Bow", {-0.04903274f, -0.02392743f, -0.01855702f}, {33.51049f, 289.575f, 297.347f}}},
    {EuWeaponType::eu_hammer, {"Weapons/Hammer", {-0.024f, 0.0326f, 0.1274f}, {86.329f, 180.9216f, 180}}},
    {EuWeaponType::eu_pan, {"Weapons/Pan", {-0.019f, 0.0108f, 0.1622f}, {0, 270, 0}}},
    {EuWeaponType::eu_glassbottle, {"Weapons/GlassBottle", {-0.03f, 0.0203f, 0.2365f}, {270, 0, 0}}},
    {EuWeaponType::eu_knuckle,
     {"Weapons/Knuckle", {-0.0226246f, 0.0006851695f, -0.0105457f}, {8.542484f, 272.6672f, 173.5427f}}},
};

// The first renderer in hierarchy order, the root first.
engine::Renderer* FirstRenderer(engine::Transform* trs) {
    if (auto* r = trs->gameObject()->GetComponent<engine::Renderer>()) return r;
    // Depth first: a child's whole subtree is searched before its next sibling.
    for (engine::Transform* child : trs->children())
        if (auto* r = FirstRenderer(child)) return r;
    return nullptr;
}
}  // namespace

// The result points into the static table, so it stays valid and must not be freed.
const WeaponFactory::WeaponPose* WeaponFactory::GetWeaponPose(EuWeaponType type) {
    for (const Row& row : kRows)
        if (row.type == type) return &row.pose;
    return nullptr;
}

engine::GameObject* WeaponFactory::CloneObject(const std::shared_ptr<engine::Prefab>& prefab,
                                               engine::Transform* hand, const engine::Vector3& position,
                                               const engine::Vector3& euler) {
    // A prefab that failed to load ends here as null, so the builders need no check of their own.
    if (!prefab) return nullptr;
    engine::GameObject* obj = engine::Instantiate(*prefab);
    if (!obj) return nullptr;
    engine::Transform* trs = obj->transform();
    // The pose is set after parenting, so it is relative to the hand whatever SetParent does to
    // the local values.
    if (hand) trs->SetParent(hand, false);
    trs->SetLocalPosition(position);
    trs->SetLocalEulerAngles(euler);
    return obj;
}

engine::GameObject* WeaponFactory::CreateWeapon(engine::Transform* trsRightHand, EuWeaponType type) const {
    // Bare hands are a normal choice and return before the lookup, so they log no error.
    if (type == EuWeaponType::eu_bare_handed) return nullptr;
    const WeaponPose* pose = GetWeaponPose(type);
    if (!pose) {
        engine::Log::Error("not create weapon type: " + EnumToString(type));
        return nullptr;
    }
    engine::GameObject* obj = Build(type, GetObjectInResourcesFold(type), trsRightHand);
    if (!obj) return nullptr;
    // The menu's stage has no light probes; the flag is on the shared material, so every copy sees it.
    engine::Scene* scene = engine::SceneManager::activeScene();
    // Written as 1 outside the menu too, because a 0 left in the shared material would otherwise
    // stay for later models.
    const float flag = scene && scene->name() == CommonData::UI_SCENE ? 0.0f : 1.0f;
    if (engine::Renderer* renderer = FirstRenderer(obj->transform()))
        if (auto material = renderer->sharedMaterial()) material->SetFloat("_IsExistLightProbe", flag);
    return obj;
}

engine::GameObject* WeaponFactory::CreateMuzzleFlash(engine::Transform* trsRightHand) const {
    // The flash is posed relative to the hand, not to the gun model.
    return CloneObject(GetOtherPrefab(EuNoWeaponPrefab::eu_muzzleflash), trsRightHand,
                       {-0.1676f, -0.125f, 0.1276f}, {47, 285, 290});
}

std::shared_ptr<engine::Prefab> WeaponFactory::GetObjectInResourcesFold(EuWeaponType type) const {
    // Bare hands are logged here as well, since this lookup has no special case for them.
    const WeaponPose* pose = GetWeaponPose(type);
    if (!pose) {
        engine::Log::Error("not deal type " + EnumToString(type));
        return nullptr;
    }
    return engine::Prefab::Load(pose->path);
}

std::shared_ptr<engine::Prefab> WeaponFactory::GetOtherPrefab(EuNoWeaponPrefab type) const {
    // Other values give null without a log line, unlike GetObjectInResourcesFold.
    if (type != EuNoWeaponPrefab::eu_muzzleflash) return nullptr;
    return engine::Prefab::Load(kMuzzleFlashPath);
}
