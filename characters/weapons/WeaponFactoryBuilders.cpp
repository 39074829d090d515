// The factory's builders: one per model pose, and the guns' own models at their poses.
#include "characters/weapons/WeaponFactory.h"

// Sends a weapon type to the builder for its model. The prefab is the type's own, while the pose
// comes from the builder, so types that share a case must also share a pose in the table.
// CreateWeapon passes the prefab it has just loaded for the same type.
engine::GameObject* WeaponFactory::Build(EuWeaponType type, const Template& prefab,
                                         engine::Transform* hand) const {
    using W = EuWeaponType;
    switch (type) {
        case W::eu_knife:
            return CreateKnife(prefab, hand);
        case W::eu_baton:
            return CreateBaton(prefab, hand);
        case W::eu_wrench:
            return CreateWrench(prefab, hand);
        case W::eu_axe:
            return CreateAxe(prefab, hand);
        case W::eu_hammer:
            return CreateHammer(prefab, hand);
        case W::eu_pan:
            return CreatePan(prefab, hand);
        case W::eu_glassbottle:
            return CreateGlassBottle(prefab, hand);
        case W::eu_knuckle:
            return CreateKnuckle(prefab, hand);
        // All three pistols are posed by the eu_pistol_1 row but keep their own prefab:
        // eu_pistol_3 arrives with the Weapons/Pistol3 model.
        case W::eu_pistol_1:
        case W::eu_pistol_3:
        case W::eu_pistol_2:
            return CreatePistol(prefab, hand);
        case W::eu_machinegun:
            return CreateMachineGun(prefab, hand);
        // These two differ only in the prefab, the normal and the gold model.
        case W::eu_machinegun_2:
        case W::eu_machinegun_3:
            return CreateAK47(prefab, hand);
        case W::eu_machinegun_4:
        case W::eu_machinegun_5:
            return CreateM4A1(prefab, hand);
        case W::eu_shotgun:
            return CreateShotGun(prefab, hand);
        case W::eu_bow:
            return CreateBow(prefab, hand);
        // Bare hands, eu_null and unlisted values give no model; a type newly added to the table
        // also ends here until it gets a case.
        default:
            return nullptr;
    }
}

// Joins a prefab to the table pose of the type named in posed, which need not be the prefab's
// type. An absent row or a null prefab gives null.
engine::GameObject* WeaponFactory::Clone(EuWeaponType posed, const Template& prefab,
                                         engine::Transform* hand) {
    const WeaponPose* pose = GetWeaponPose(posed);
    return pose ? CloneObject(prefab, hand, pose->position, pose->euler) : nullptr;
}

// Like the builders after it, this fixes only the pose; the caller chooses the prefab, so another
// model passed in would sit as the knife does.
engine::GameObject* WeaponFactory::CreateKnife(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_knife, p, h);
}
engine::GameObject* WeaponFactory::CreateBaton(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_baton, p, h);
}
engine::GameObject* WeaponFactory::CreateWrench(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_wrench, p, h);
}
engine::GameObject* WeaponFactory::CreateAxe(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_axe, p, h);
}
engine::GameObject* WeaponFactory::CreateHammer(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_hammer, p, h);
}
engine::GameObject* WeaponFactory::CreatePan(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_pan, p, h);
}
engine::GameObject* WeaponFactory::CreateGlassBottle(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_glassbottle, p, h);
}
engine::GameObject* WeaponFactory::CreateKnuckle(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_knuckle, p, h);
}
// Reads one row for three pistols; a pistol that needs its own pose cannot go through here.
engine::GameObject* WeaponFactory::CreatePistol(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_pistol_1, p, h);
}
engine::GameObject* WeaponFactory::CreateMachineGun(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_machinegun, p, h);
}
// The gold model uses this row as well, through Build or CreateMachineGun3.
engine::GameObject* WeaponFactory::CreateAK47(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_machinegun_2, p, h);
}
// The eu_machinegun_5 model is posed by this row too.
engine::GameObject* WeaponFactory::CreateM4A1(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_machinegun_4, p, h);
}
engine::GameObject* WeaponFactory::CreateShotGun(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_shotgun, p, h);
}
engine::GameObject* WeaponFactory::CreateBow(const Template& p, engine::Transform* h) const {
    return Clone(EuWeaponType::eu_bow, p, h);
}

// Loads the prefab by type and skips CreateWeapon, so _IsExistLightProbe is left as it was. A
// failed load gives null through CloneObject.
engine::GameObject* WeaponFactory::CreatePistol_1(engine::Transform* h) const {
    return CreatePistol(GetObjectInResourcesFold(EuWeaponType::eu_pistol_1), h);
}
engine::GameObject* WeaponFactory::CreatePistol_2(engine::Transform* h) const {
    return CreatePistol(GetObjectInResourcesFold(EuWeaponType::eu_pistol_2), h);
}
engine::GameObject* WeaponFactory::CreatePistol_3(engine::Transform* h) const {
    return CreatePistol(GetObjectInResourcesFold(EuWeaponType::eu_pistol_3), h);
}
// The 2 here means eu_machinegun_2, the Weapons/ak47gun_normal model.
engine::GameObject* WeaponFactory::CreateMachineGun2(engine::Transform* h) const {
    return CreateAK47(GetObjectInResourcesFold(EuWeaponType::eu_machinegun_2), h);
}
engine::GameObject* WeaponFactory::CreateMachineGun3(engine::Transform* h) const {
    return CreateAK47(GetObjectInResourcesFold(EuWeaponType::eu_machinegun_3), h);
}
// Loads Weapons/m4a1gun_2, while CreateMachineGun5 loads Weapons/m4a1gun_1.
engine::GameObject* WeaponFactory::CreateMachineGun4(engine::Transform* h) const {
    return CreateM4A1(GetObjectInResourcesFold(EuWeaponType::eu_machinegun_4), h);
}
engine::GameObject* WeaponFactory::CreateMachineGun5(engine::Transform* h) const {
    return CreateM4A1(GetObjectInResourcesFold(EuWeaponType::eu_machinegun_5), h);
}
