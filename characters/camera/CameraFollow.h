#pragma once
// The camera rig on a level's main camera. One driver moves the camera at a time: the orbit
// camera trailing the player, a kill-cam lens feature following a killing shot, or a sneak-kill
// camera path around the victim. It also plays the last-hit zoom and passes the display's view,
// shake, focus and pinch commands to the orbit camera.
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class Camera;
class MotionBlur;
class Transform;
}  // namespace engine

class BaseLensFeature;
class SneakFollow;
class ThirdPersonFollow;

class CameraFollow : public engine::Component {
  public:
    CameraFollow();
    ~CameraFollow() override;

    // Null before the level's camera is made and after it is gone.
    static CameraFollow* GetInstance() { return _instance.Get(); }

    // Follows a projectile of that weapon in slow motion; refused while the player moves.
    void EnterFeatureLens(EuWeaponType equip, engine::Transform* target);
    // Ends the kill-cam and gives the camera back to the orbit camera.
    void QuitFeatureLens();
    // The kill-cam's projectile kills: the camera stares at the victim.
    void EnterNPCDeathFeature(engine::Transform* npc);
    void HittedCollider();
    bool IsDoingLensFeature() const { return m_oCurLensFeature != nullptr; }
    // Flies the sneak path of that weapon around the victim.
    void ShiftToSneakView(engine::Transform* victim, EuWeaponType equip);
    void EndSneakView();
    bool IsSneakFollow() const { return m_bEnableSneakFollow; }
    // A short narrowing of the view on real time.
    void LastHitLensEffect();
    void ShiftToDeathView();
    // Switches the orbit camera and the rig itself on or off.
    void EnableFollow(bool enable);

    void ChangeView(float dx, float dy);
    void StopChangeView();
    void ChangeViewWithMove(float dx, float dy);
    void SetFocusTarget(engine::Transform* trs);
    void EndFocus();
    void EnterCabinet(const engine::Vector3& position, const engine::Vector3& forward);
    void LeaveCabinet(const engine::Vector3& forward);
    void ShiftToEavesdropView(const engine::Vector3& position, const engine::Vector3& euler,
                              engine::Transform* speaker);
    void Shake(int shakeTimes, float minShakeRanged, float maxShakeRanged);
    void StopShake();
    void ShiftToPlayerBack();
    void SetEuler();
    void OnPinchMove(float delta);
    void OnPinchMoveEnd();

    // Up while a lens feature or a sneak path drives the camera: the display takes no input then.
    bool IsOperateShieldUp() const { return m_bOperateShield; }
    // "orbit", "lens" or "sneak".
    const char* CurrentDriver() const;
    ThirdPersonFollow* GetThirdPersonFollow() const;
    engine::Camera* GetChildCamera() const;
    engine::MotionBlur* GetMotionBlur() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Register();

  private:
    void SetOrbitEnabled(bool enable) const;
    void SetMotionBlur(bool enable) const;
    void ActiveOperateScreenWidget(bool active, float duration);

    engine::Handle<engine::Transform> m_trs;
    engine::Handle<ThirdPersonFollow> m_oThirdPersonFollow;
    engine::Handle<engine::Camera> m_oChildCamera;
    engine::Handle<engine::MotionBlur> m_MotionBlur;
    std::map<EuWeaponType, std::unique_ptr<BaseLensFeature>> m_dictLensFeature;
    BaseLensFeature* m_oCurLensFeature = nullptr;
    std::map<EuWeaponType, std::unique_ptr<SneakFollow>> m_dictSneakFollow;
    SneakFollow* m_oSneakFollow = nullptr;
    bool m_bEnableSneakFollow = false;
    static inline engine::Handle<CameraFollow> _instance;
    RESET_WITH_ENGINE(_instance);
    bool m_bEnableDeathView = false;
    bool m_bEnableLastHitLens = false;
    float m_fDuration = 0;   // seconds, the zoom-in half of the last-hit zoom
    float m_fInitView = 50;  // degrees at rest
    float m_fEndView = 40;   // degrees at the height of the zoom
    float m_fBeginTime = 0;  // real seconds
    bool m_bOperateShield = false;
};
