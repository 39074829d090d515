/*
 * Builds the rig's parts in Awake and hands the camera from one driver to another. Entering a
 * kill-cam or sneak shot switches the orbit camera off, selects a prepared path for the weapon and
 * raises the touch shield; quitting reverses this. LateUpdate then runs the selected path and,
 * after it, the last-hit zoom. The remaining calls are forwarded to the orbit camera and do
 * nothing when it is absent.
 */
#include "characters/camera/CameraFollow.h"

#include <cstdio>
#include <string>

#include "characters/animation/AnimControl.h"
#include "characters/camera/ArrowLensFeature.h"
#include "characters/camera/BulletLensFeature.h"
#include "characters/camera/ShotgunLensFeature.h"
#include "characters/camera/SneakInBackFollow.h"
#include "characters/camera/SneakWithBatonFollow.h"
#include "characters/camera/SneakWithKnifeFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Probes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/Layer.h"
#include "foundation/stores/GameDataStatics.h"
#include "hud/display/ControlUI.h"

// Constructor and destructor are defined here because the maps own types that the header only
// forward-declares, and deleting those needs their full definitions.
CameraFollow::CameraFollow() = default;
CameraFollow::~CameraFollow() = default;

void CameraFollow::Awake() {
    // The first living rig becomes the shared instance; a later one still sets itself up but does
    // not replace it.
    if (!_instance) _instance = this;
    m_trs = transform();
    engine::Camera* main = GetComponent<engine::Camera>();
    // The exclusive or flips the dialog layer's bit, so a mask that includes the layer loses it
    // and the other layers are unchanged.
    if (main) main->SetCullingMask(main->cullingMask() ^ (1 << Layer::DIALOG));

    engine::Camera* child = nullptr;
    if (engine::Transform* trs = transform()->Find("Camera"))
        child = trs->gameObject()->GetComponent<engine::Camera>();
    m_oChildCamera = child;
    // The child camera starts off; a lens feature turns it on in BeginFollow and off in EndFollow.
    if (child) child->SetEnabled(false);

    engine::MotionBlur* blur = GetComponent<engine::MotionBlur>();
    // Blur and orbit are reused when already on the object and added otherwise, so a second copy
    // is not made.
    if (!blur) blur = gameObject()->AddComponent<engine::MotionBlur>();
    blur->SetEnabled(false);
    m_MotionBlur = blur;
    ThirdPersonFollow* orbit = GetComponent<ThirdPersonFollow>();
    if (!orbit) orbit = gameObject()->AddComponent<ThirdPersonFollow>();
    m_oThirdPersonFollow = orbit;

    if (main) {
        // Small phones drop characters and NPCs beyond 10 units and layer 0 beyond 25. Other
        // phones limit only characters and NPCs; every layer not named keeps the distance it had.
        auto distances = main->layerCullDistances();
        if (GameDataStatics::g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone) {
            distances[Layer::CHARACTER] = distances[Layer::NPC] = 10;
            distances[0] = 25;
        } else {
            distances[Layer::CHARACTER] = distances[Layer::NPC] =
                static_cast<float>(CommonData::NPC_CULL_DISTANCE);
        }
        main->SetLayerCullDistances(distances);
        // The same 50 degrees that the last-hit zoom starts from and returns to.
        main->SetFieldOfView(50);
    }

    // One path object per weapon is built up front and reused for every shot. This comes after the
    // camera lookups because the paths are given those cameras here. A weapon without an entry has
    // no kill-cam or sneak shot.
    engine::Transform* trs = transform();
    m_dictLensFeature[EuWeaponType::eu_bow] = std::make_unique<ArrowLensFeature>(trs, main, child);
    m_dictLensFeature[EuWeaponType::eu_pistol_1] = std::make_unique<BulletLensFeature>(trs, main, child);
    m_dictLensFeature[EuWeaponType::eu_shotgun] = std::make_unique<ShotgunLensFeature>(trs, main, child);
    m_dictSneakFollow[EuWeaponType::eu_bare_handed] = std::make_unique<SneakInBackFollow>(trs, main, 45.0f);
    m_dictSneakFollow[EuWeaponType::eu_knife] = std::make_unique<SneakWithKnifeFollow>(trs, main);
    m_dictSneakFollow[EuWeaponType::eu_baton] = std::make_unique<SneakWithBatonFollow>(trs, main);

    // Only the shared instance publishes the probes, which matches OnDestroy, where only that
    // instance removes them.
    if (_instance.Get() == this) {
        // The probe looks the rig up on each call instead of capturing this, so it holds no
        // pointer to a destroyed rig.
        engine::Probes::Set("camera_driver", [] {
            CameraFollow* rig = GetInstance();
            return std::string(rig ? rig->CurrentDriver() : "none");
        });
        engine::Probes::Set("time_scale", [] {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", static_cast<double>(engine::Time::timeScale()));
            return std::string(text);
        });
    }
}

void CameraFollow::OnDestroy() {
    // A rig that is not the shared instance must leave the probes and the instance alone.
    if (_instance.Get() != this) return;
    // A level left in the middle of a kill-cam must not leave the game in slow motion.
    if (m_oCurLensFeature) m_oCurLensFeature->EndFollow();
    m_oCurLensFeature = nullptr;
    _instance.Reset();
    engine::Probes::Remove("camera_driver");
    engine::Probes::Remove("time_scale");
}

void CameraFollow::LateUpdate() {
    // The paths run before the zoom, so while the zoom is active its view is the one that stays on
    // the main camera for the frame.
    if (m_oCurLensFeature) m_oCurLensFeature->FeatureFollow();
    if (m_bEnableSneakFollow && m_oSneakFollow) m_oSneakFollow->Follow();
    if (m_bEnableLastHitLens) {
        // Squaring k makes the zoom start gently. With 0.2 s, at 0.1 s k is 0.5, t is 0.25 and the
        // view is 47.5 degrees; at 0.2 s it reaches 40.
        const float k = (engine::Time::realtimeSinceStartup() - m_fBeginTime) / m_fDuration;
        const float t = k * k;
        engine::Camera* main = GetComponent<engine::Camera>();
        if (t < 1) {
            if (main) main->SetFieldOfView((1 - t) * m_fInitView + t * m_fEndView);
        } else if (t <= 2) {
            // The way back runs while t goes from 1 to 2, which takes until about 0.28 s, so it is
            // quicker than the way in. At t = 1.25 the view is 42.5 degrees.
            const float s = t - 1;
            if (main) main->SetFieldOfView((1 - s) * m_fEndView + s * m_fInitView);
        } else {
            // A frame rarely lands exactly on t = 2, so the resting view is written once more
            // before the zoom stops.
            if (main) main->SetFieldOfView(m_fInitView);
            m_bEnableLastHitLens = false;
        }
    }
}

const char* CameraFollow::CurrentDriver() const {
    // A lens feature is named first, even if a sneak shot is flagged as well.
    if (m_oCurLensFeature) return "lens";
    if (m_bEnableSneakFollow) return "sneak";
    return "orbit";
}

ThirdPersonFollow* CameraFollow::GetThirdPersonFollow() const {
    return m_oThirdPersonFollow.Get();
}

engine::Camera* CameraFollow::GetChildCamera() const {
    return m_oChildCamera.Get();
}

engine::MotionBlur* CameraFollow::GetMotionBlur() const {
    return m_MotionBlur.Get();
}

void CameraFollow::SetOrbitEnabled(bool enable) const {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->SetEnabled(enable);
}

void CameraFollow::SetMotionBlur(bool enable) const {
    if (engine::MotionBlur* blur = m_MotionBlur.Get()) blur->SetEnabled(enable);
}

void CameraFollow::ActiveOperateScreenWidget(bool active, float duration) {
    // While a kill-cam or a sneak shot has the camera, the display's buttons take no touches.
    m_bOperateShield = active;
    if (ControlUI* hud = ControlUI::GetInstance()) hud->ActiveOperateScreenWidget(active, duration);
}

void CameraFollow::EnterFeatureLens(EuWeaponType equip, engine::Transform* target) {
    // All refusals come before the first change, so a refused call leaves the current driver as it
    // is. With no player present the shot is allowed.
    if (PlayerMgr* player = PlayerMgr::GetInstance(); player && player->IsMoving()) return;
    auto it = m_dictLensFeature.find(equip);
    if (it == m_dictLensFeature.end()) return;
    // The orbit camera goes off first so that it does not compete with the lens feature for the
    // same transform.
    SetOrbitEnabled(false);
    // A borrowed pointer: the map keeps ownership, and its entries stay for the rig's lifetime.
    m_oCurLensFeature = it->second.get();
    m_oCurLensFeature->BeginFollow(target);
    SetMotionBlur(true);
    ActiveOperateScreenWidget(true, 0.001f);
}

void CameraFollow::QuitFeatureLens() {
    // EndFollow must run while the feature is still known, since it restores time scale and views.
    // The rest also runs with no feature active, so this call always switches the orbit camera on.
    if (m_oCurLensFeature) m_oCurLensFeature->EndFollow();
    SetOrbitEnabled(true);
    SetMotionBlur(false);
    m_oCurLensFeature = nullptr;
    ActiveOperateScreenWidget(false, 0.001f);
}

void CameraFollow::EnterNPCDeathFeature(engine::Transform* npc) {
    // Blur goes off even when no lens feature is there to take the victim.
    SetMotionBlur(false);
    if (m_oCurLensFeature) m_oCurLensFeature->EnterNPCDeathFeature(npc);
}

void CameraFollow::HittedCollider() {
    if (m_oCurLensFeature) m_oCurLensFeature->HittedCollider();
}

void CameraFollow::ShiftToSneakView(engine::Transform* victim, EuWeaponType equip) {
    // A sneak shot already running is not replaced by a second request.
    if (m_bEnableSneakFollow) return;
    auto it = m_dictSneakFollow.find(equip);
    if (it == m_dictSneakFollow.end()) return;
    // The orbit camera's focus is dropped before it is switched off.
    EndFocus();
    m_bEnableSneakFollow = true;
    SetOrbitEnabled(false);
    m_oSneakFollow = it->second.get();
    m_oSneakFollow->EnterFollow(victim);
    ActiveOperateScreenWidget(true, 0.001f);
}

void CameraFollow::EndSneakView() {
    // A stray call must not switch the orbit camera on or lower the shield while a kill-cam has
    // the camera.
    if (!m_bEnableSneakFollow) return;
    m_bEnableSneakFollow = false;
    SetOrbitEnabled(true);
    if (m_oSneakFollow) m_oSneakFollow->QuitFollow();
    ActiveOperateScreenWidget(false, 0.001f);
}

void CameraFollow::LastHitLensEffect() {
    // Further hits during a running zoom are ignored, so the view does not jump back to its start.
    if (m_bEnableLastHitLens) return;
    // LateUpdate divides by the duration, so it is set to a nonzero value before the flag goes up.
    m_fDuration = 0.2f;
    m_fInitView = 50;
    m_fEndView = 40;
    m_fBeginTime = engine::Time::realtimeSinceStartup();
    m_bEnableLastHitLens = true;
}

void CameraFollow::ShiftToDeathView() {
    // The flag is never lowered in this class, so only the first call on a rig has an effect.
    if (m_bEnableDeathView) return;
    m_bEnableDeathView = true;
    SetOrbitEnabled(true);
}

void CameraFollow::EnableFollow(bool enable) {
    SetOrbitEnabled(enable);
    SetEnabled(enable);
}

void CameraFollow::ChangeView(float dx, float dy) {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->ChangeView(dx, dy);
}

void CameraFollow::StopChangeView() {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->StopChangeView();
}

// Separate from ChangeView because the orbit camera handles turning while moving in a method of
// its own.
void CameraFollow::ChangeViewWithMove(float dx, float dy) {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->ChangeViewWhenMoving(dx, dy);
}

void CameraFollow::SetFocusTarget(engine::Transform* trs) {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->SetFocusTarget(trs);
}

void CameraFollow::EndFocus() {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->EndFocus();
}

void CameraFollow::EnterCabinet(const engine::Vector3& position, const engine::Vector3& forward) {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->EnterCabinet(position, forward);
}

void CameraFollow::LeaveCabinet(const engine::Vector3& forward) {
    ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get();
    if (!orbit) return;
    // The angles are handed over before the orbit camera leaves the cabinet; despite its name, the
    // argument is passed on as Euler angles.
    orbit->SetEuler(forward);
    orbit->LeaveCabinet();
}

void CameraFollow::ShiftToEavesdropView(const engine::Vector3& position, const engine::Vector3& euler,
                                        engine::Transform* speaker) {
    // The orbit camera takes a rotation, so the Euler angles are converted on the way.
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get())
        orbit->BeginEavesdropMode(position, engine::Quaternion::Euler(euler), speaker);
}

void CameraFollow::Shake(int shakeTimes, float minShakeRanged, float maxShakeRanged) {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get())
        orbit->Shake(shakeTimes, minShakeRanged, maxShakeRanged);
}

void CameraFollow::StopShake() {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->StopShake();
}

void CameraFollow::ShiftToPlayerBack() {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->ShiftToPlayerBackFollow();
}

// Takes no angle: it sets the orbit camera's ideal yaw to 0.
void CameraFollow::SetEuler() {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->SetIdealYaw(0);
}

void CameraFollow::OnPinchMove(float delta) {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->FingerGestures_OnPinchMove(delta);
}

void CameraFollow::OnPinchMoveEnd() {
    if (ThirdPersonFollow* orbit = m_oThirdPersonFollow.Get()) orbit->OnPinchMoveEnd();
}

void CameraFollow::Register() {
    engine::TypeBuilder<CameraFollow>("CameraFollow");
}
