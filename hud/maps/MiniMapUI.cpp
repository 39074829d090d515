/*
 * Shows the enlarged level map over a paused game. Enabling the screen pauses, takes over the
 * picture the radar is using and plays the opening scale animation; a tap on the background or the
 * escape key leads to OnDealBack, which plays the animation backwards, hides the screen and lets
 * the game run again.
 */
#include "hud/maps/MiniMapUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UITexture.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "hud/maps/Radar.h"
#include "levels/GameMgr.h"

namespace {

// The picture the radar's plane shows now, by resource path; empty when there is none.
std::string RadarPicturePath() {
    // Any link of this chain may be missing, and each step passes null on until the result is an
    // empty path.
    Radar* radar = Radar::GetInstance();
    engine::GameObject* plane = radar ? radar->_objMap.Get() : nullptr;
    engine::Renderer* renderer = plane ? plane->GetComponent<engine::Renderer>() : nullptr;
    std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    std::shared_ptr<engine::Texture> texture = material ? material->mainTexture() : nullptr;
    return texture ? Radar::MAP_TEXTURE_FOLDER + texture->name() : std::string();
}

}  // namespace

// Width and height of the map picture by scene name; an unlisted scene, or none at all, gets 510
// by 346.
engine::Vector2 MiniMapUI::GetMapSize(const std::string& sceneName) {
    if (sceneName == "OutdoorScene") return {546, 376};
    if (sceneName == "DormitoryScene") return {625, 345};
    if (sceneName == "OfficeHall") return {524, 340};
    if (sceneName == "AntechamberScene") return {620, 272};
    return {510, 346};
}

void MiniMapUI::Awake() {
    m_euUIType = EuUIType::eu_minimap_ui;
    SetBackUI(EuUIType::eu_control_ui);
    // The map is looked up inside the container, so without the container both handles stay empty.
    if (engine::Transform* container = transform()->FindDeep("ScaleContainer")) {
        _oTweenScale = container->gameObject()->GetComponent<engine::TweenScale>();
        if (engine::Transform* map = container->Find("TextureMap"))
            _mapTexture = map->gameObject()->GetComponent<engine::UITexture>();
    }
    if (engine::Transform* bg = transform()->FindDeep("SpriteBG"))
        InitBtnObject(bg->gameObject(), UISign::MINIMAP_UI_BACK, false);
}

void MiniMapUI::OnEnable() {
    UILogic::OnEnable();
    // The matching SetRunResume comes at the end of CloseAfterScaleAnim.
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->SetPauseState();
    engine::UITexture* map = _mapTexture.Get();
    if (!map) {
        engine::Log::Info("is null");
    } else {
        // Read on every opening, so the map follows whatever picture the radar has at that time.
        map->SetTexturePath(RadarPicturePath());
        engine::Scene* scene = engine::SceneManager::activeScene();
        engine::Vector2 size = GetMapSize(scene ? scene->name() : std::string());
        map->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    if (engine::TweenScale* tween = _oTweenScale.Get()) tween->PlayForward();
}

void MiniMapUI::OnDisable() {
    // A screen hidden in mid-animation must not keep this flag, or OnDealBack would ignore every
    // close after the next opening.
    _bPlayingScaleAnim = false;
    UILogic::OnDisable();
}

void MiniMapUI::Update() {
    if (InputAndroidEscape()) OnDealBack();
}

void MiniMapUI::OnBtnClick(BaseButton* obj) {
    if (obj->m_iSign == UISign::MINIMAP_UI_BACK) OnDealBack();
}

void MiniMapUI::OnDealBack() {
    // Repeated taps or key presses during the closing animation would otherwise start a second
    // routine and resume the game twice.
    if (_bPlayingScaleAnim) return;
    _bPlayingScaleAnim = true;
    StartCoroutine(CloseAfterScaleAnim());
}

// Without a tween the wait is 0 seconds. The game resumes last, after the map has been hidden.
engine::Routine MiniMapUI::CloseAfterScaleAnim() {
    float duration = 0;
    if (engine::TweenScale* tween = _oTweenScale.Get()) {
        tween->PlayReverse();
        duration = tween->duration();
    }
    co_await engine::WaitForSeconds(duration);
    _bPlayingScaleAnim = false;
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveMiniMapUI();
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->SetRunResume();
}

void MiniMapUI::Register() {
    engine::TypeBuilder<MiniMapUI>("MiniMapUI").Base<UILogic>();
}
