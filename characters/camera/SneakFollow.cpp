/*
 * Entry and exit change the victim and the running flag together, so Follow does nothing before
 * entry or after exit.
 */
#include "characters/camera/SneakFollow.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

SneakFollow::SneakFollow(engine::Transform* trsCamera, engine::Camera* mainCamera)
    : _trsCamera(trsCamera), _mainCamera(mainCamera) {}

void SneakFollow::EnterFollow(engine::Transform* target) {
    _trsTarget = target;
    m_bBegin = true;
}

void SneakFollow::QuitFollow() {
    _trsTarget = nullptr;
    m_bBegin = false;
}
