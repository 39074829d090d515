/*
 * Gathers the registration of the character component types into one call, so start-up code needs
 * a single function instead of the header of each component. Each class brings its own static
 * Register, and this code only calls them one after another, from animation and entities through
 * effects and projectiles to the weapon items.
 */
#include "characters/CharacterTypes.h"

#include "characters/animation/AnimControl.h"
#include "characters/animation/ListenerRenderer.h"
#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "characters/display/CharacterReloading.h"
#include "characters/display/SequenceFrameAnim.h"
#include "characters/effects/BloodParticle.h"
#include "characters/effects/BloodSplatter.h"
#include "characters/effects/DestroyParticle.h"
#include "characters/effects/DrawSector.h"
#include "characters/effects/HealthPack.h"
#include "characters/effects/MakerController.h"
#include "characters/effects/MessageProcess.h"
#include "characters/effects/MuzzleFlashAnim.h"
#include "characters/entity/BaseEntity.h"
#include "characters/input/Joystick.h"
#include "characters/lures/Cigarette.h"
#include "characters/player/PlayerMgr.h"
#include "characters/player/ThirdPersonControl.h"
#include "characters/projectiles/ArrowFly.h"
#include "characters/projectiles/FireParticalSystemController.h"
#include "characters/projectiles/Grenate.h"
#include "characters/projectiles/MolotovCocktail.h"
#include "characters/projectiles/ShellsOfBullet.h"
#include "characters/projectiles/ShotgunBullet.h"
#include "characters/projectiles/SimpleBullet.h"
#include "characters/ragdoll/RagdollControll.h"
#include "characters/shadow/CharacterShadow.h"
#include "characters/weapons/MeleeItem.h"
#include "characters/weapons/RangedItem.h"

// A new character component needs both its include above and its Register call here. Nothing is
// returned or checked, so a forgotten line gives no sign at this point.
void RegisterCharacterTypes() {
    // AnimControl::Awake adds a ListenerRenderer to the object of its renderer, so the two types
    // belong together and both have to be registered before a character is created.
    ListenerRenderer::Register();
    AnimControl::Register();
    BaseEntity::Register();
    PlayerMgr::Register();
    Joystick::Register();
    ThirdPersonControl::Register();
    CharacterShadow::Register();
    DrawSector::Register();
    MakerController::Register();
    MessageProcess::Register();
    BloodSplatter::Register();
    BloodParticle::Register();
    MuzzleFlashAnim::Register();
    DestroyParticle::Register();
    HealthPack::Register();
    RagdollControll::Register();
    ThirdPersonFollow::Register();
    CameraFollow::Register();
    CharacterReloading::Register();
    SimpleBullet::Register();
    ShotgunBullet::Register();
    ArrowFly::Register();
    ShellsOfBullet::Register();
    Grenate::Register();
    MolotovCocktail::Register();
    FireParticalSystemController::Register();
    SequenceFrameAnim::Register();
    Cigarette::Register();
    MeleeItem::Register();
    RangedItem::Register();
}
