#pragma once
// The radar: a textured map plane far below the scene and a follower moved over it with the player;
// two-floor scenes switch the plane's picture and pose with the player's height. The full-screen map
// shows the plane's current picture.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Texture;
class Transform;
}  // namespace engine

class Radar : public engine::Component {
  public:
    // Where the map pictures live.
    static constexpr const char* MAP_TEXTURE_FOLDER = "Texture/miniMap/";
    // Above this height the player is on the upper floor.
    static constexpr float SECOND_FLOOR_HEIGHT = 3;

    static Radar* GetInstance() { return instance.Get(); }

    // The follower, moved over the plane (set in the scene).
    engine::Handle<engine::Transform> _trsRadar;
    // The map plane, with a renderer (set in the scene).
    engine::Handle<engine::GameObject> _objMap;

    // World x and z divided by these give the follower's x and z; 0 in scenes without a record.
    float xFactor = 0;
    float zFactor = 0;
    std::shared_ptr<engine::Texture> _texture1;
    engine::Vector3 _mapPos;
    engine::Vector3 _mapEuler;
    engine::Vector3 _mapScale = engine::Vector3::one();
    std::shared_ptr<engine::Texture> _texture2;  // none for one-floor scenes
    engine::Vector3 _mapPos2;
    engine::Vector3 _mapEuler2;
    engine::Vector3 _mapScale2 = engine::Vector3::one();
    // The first floor shows.
    bool _bShiftToTexture2 = false;

    engine::Transform* GetFollowTarget() const { return _trsFollowTarget.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Register();

  private:
    // The scene's record; false for a scene without one.
    bool ReadSceneRecord(const std::string& sceneName);
    void ApplyPlane(const std::shared_ptr<engine::Texture>& texture, engine::Vector3 pos,
                    engine::Vector3 euler, engine::Vector3 scale);
    void FindPlayer();

    static inline engine::Handle<Radar> instance;
    RESET_WITH_ENGINE(instance);
    engine::Handle<engine::Transform> _trsFollowTarget;
};
