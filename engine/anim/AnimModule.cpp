/*
 * Connects animation to the engine by registering the component's attributes, a clip loader and
 * two frame hooks.
 */
#include "engine/anim/AnimModule.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void AnimModule::Install() {
    TypeBuilder<Animation>("Animation")
        .Attr("clips", &Animation::AddClips)
        .Attr("clip", &Animation::SetClip)
        .Attr("playAutomatically", &Animation::playAutomatically)
        .Attr("wrapMode", &Animation::wrapMode);
    Resources::RegisterLoader<AnimationClip>(&AnimationClip::LoadResource);
    // Sampling after Update lets a clip started during Update pose its bones in the same frame.
    Engine::AddHook(FramePhase::AfterUpdate, [] { Animation::UpdateAll(Time::deltaTime()); });
    // The registry is static and outlives a reset, so its pointers must be dropped here.
    Engine::AddHook(FramePhase::Reset, [] { Animation::ClearRegistry(); });
}

}  // namespace engine
