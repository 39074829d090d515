#include "characters/camera/SneakFollow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/Layer.h"

namespace {

constexpr float kFill = 0.9f;      // the bodies keep within this share of the view's half sizes
constexpr float kWallGap = 0.1f;   // metres kept in front of a wall behind the camera
constexpr float kMostBack = 2;     // metres the camera backs off at most; the view widens for more
constexpr float kWidestView = 80;  // degrees: the view widens no further

}  // namespace

SneakFollow::SneakFollow(engine::Transform* trsCamera, engine::Camera* mainCamera)
    : _trsCamera(trsCamera), _mainCamera(mainCamera) {}

void SneakFollow::EnterFollow(engine::Transform* target) {
    _trsTarget = target;
    m_bBegin = true;
    m_fWidenedView = 0;
    m_bBackedOff = false;
    if (engine::Camera* cam = _mainCamera.Get()) m_fPathView = cam->fieldOfView();
}

void SneakFollow::QuitFollow() {
    // The flights that saved the view at entry restore it after this.
    if (m_bBegin) UndoWidening();
    _trsTarget = nullptr;
    m_bBegin = false;
}

void SneakFollow::Follow() {
    if (!m_bBegin) return;
    // The flight sees the view it set itself, not the one widened for the bodies.
    UndoWidening();
    FollowFun();
    if (engine::Camera* cam = _mainCamera.Get()) m_fPathView = cam->fieldOfView();
    FrameBodies();
}

void SneakFollow::UndoWidening() {
    engine::Camera* cam = _mainCamera.Get();
    if (cam && m_fWidenedView > 0 && cam->fieldOfView() == m_fWidenedView) cam->SetFieldOfView(m_fPathView);
    m_fWidenedView = 0;
    // A flight that holds the camera still holds it where it put it, not where the framing moved it.
    engine::Transform* trs = _trsCamera.Get();
    if (trs && m_bBackedOff && trs->position() == m_vtBackedOffEye) trs->SetPosition(m_vtPathEye);
    m_bBackedOff = false;
}

void SneakFollow::FrameBodies() {
    engine::Transform* trs = _trsCamera.Get();
    engine::Camera* cam = _mainCamera.Get();
    engine::Transform* victim = _trsTarget.Get();
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!trs || !cam || !victim) return;
    const engine::Vector3 eye = trs->position();
    const engine::Vector3 fwd = trs->forward(), right = trs->right(), up = trs->up();
    const float tanV = std::tan(cam->fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
    const float aspect = cam->aspect();
    // Per corner of every body part: its depth and how far it lies off the line of sight, scaled to
    // the vertical half view.
    struct Corner {
        float depth, off;
    };
    std::vector<Corner> corners;
    for (engine::Transform* body : {victim, player ? player->transform() : nullptr}) {
        if (!body) continue;
        for (engine::Renderer* r : body->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
            const int layer = r->gameObject()->layer();
            if (!r->isActiveAndEnabled() || (layer != Layer::CHARACTER && layer != Layer::NPC)) continue;
            const engine::Bounds b = r->bounds();
            for (int k = 0; k < 8; ++k) {
                const engine::Vector3 c((k & 1 ? b.max() : b.min()).x, (k & 2 ? b.max() : b.min()).y,
                                        (k & 4 ? b.max() : b.min()).z);
                const engine::Vector3 d = c - eye;
                const float off = std::max(std::fabs(engine::Vector3::Dot(d, up)),
                                           std::fabs(engine::Vector3::Dot(d, right)) / aspect);
                corners.push_back({engine::Vector3::Dot(d, fwd), off});
            }
        }
    }
    if (corners.empty()) return;
    // How far back along the line of sight every corner fits the view, past the near plane.
    const float nearest = cam->nearClipPlane() + 0.05f;
    float back = 0;
    for (const Corner& c : corners)
        back = std::max({back, c.off / (tanV * kFill) - c.depth, nearest - c.depth});
    if (back <= 0) return;
    back = std::min(back, kMostBack);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(eye, -fwd, hit, back + kWallGap, CommonData::g_layerNoNpcAndCharacter,
                                 engine::QueryTriggerInteraction::Ignore))
        back = std::max(0.0f, hit.distance - kWallGap);
    m_vtPathEye = eye;
    m_vtBackedOffEye = eye - fwd * back;
    m_bBackedOff = true;
    trs->SetPosition(m_vtBackedOffEye);
    // Against a wall, or where backing off would take it far, the view widens for the rest.
    float need = tanV;
    for (const Corner& c : corners)
        if (c.depth + back > 0) need = std::max(need, c.off / ((c.depth + back) * kFill));
    if (need > tanV) {
        cam->SetFieldOfView(std::min(kWidestView, 2 * std::atan(need) * engine::Mathf::Rad2Deg));
        m_fWidenedView = cam->fieldOfView();
    }
}
