/*
 * Registers the navigation components, so that their fields can be set by name, and ties NavSystem
 * to the engine's frame. Install does both: attribute readers and ranges first, then three hooks
 * that update the system after the Update phase, tell it a scene has loaded, and reset it. The
 * hook ids outlive the call so that a later Install can take the old hooks out.
 */
#include "engine/nav/NavModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavSystem.h"

namespace engine {
namespace {
int updateHook = 0;
int loadHook = 0;
int resetHook = 0;
}  // namespace

void NavModule::Install() {
    namespace B = Ranges;
    // The agent's attributes go through its setters, so their limits hold for loaded values too,
    // such as a radius of at least 0.01.
    TypeBuilder<NavMeshAgent>("NavMeshAgent")
        .Attr("speed", &NavMeshAgent::SetSpeed, NumberRange{0, 1000})
        .Attr("angularSpeed", &NavMeshAgent::SetAngularSpeed, NumberRange{0, 100000})
        .Attr("acceleration", &NavMeshAgent::SetAcceleration, NumberRange{0, 100000})
        .Attr("stoppingDistance", &NavMeshAgent::SetStoppingDistance, B::kLength)
        .Attr("autoBraking", &NavMeshAgent::SetAutoBraking)
        .Attr("baseOffset", &NavMeshAgent::SetBaseOffset, B::kPosition)
        .Attr("radius", &NavMeshAgent::SetRadius, B::kBodySize)
        .Attr("height", &NavMeshAgent::SetHeight, B::kBodySize)
        .Attr("updatePosition", &NavMeshAgent::SetUpdatePosition)
        .Attr("updateRotation", &NavMeshAgent::SetUpdateRotation)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
    using S = NavMeshSettings;
    TypeBuilder<NavMeshSettings> settings("NavMeshSettings");
    settings.Attr("buildOnLoad", &S::buildOnLoad).Method("Build", &S::Build);
    // The build settings' fields, one attribute each, bounded so the voxel grid stays one the
    // library can build and its cell counts fit an int (the scenes use cells of 0.15 m, agents of 1.8 m).
    auto attr = [&settings](const std::string& name, auto NavMeshBuildSettings::*member,
                            const NumberRange& range) {
        using Field = std::remove_reference_t<decltype(std::declval<NavMeshBuildSettings>().*member)>;
        // The reader is stored and outlives this call, so it holds a copy of the member pointer
        // and refers to nothing local. Its cast is unchecked and relies on being called with a
        // NavMeshSettings only.
        settings.info().attributes.push_back(
            {name, [member](Component& c, const nlohmann::json& j, FieldContext& ctx, std::string* error) {
                 return FieldReader<Field>::Read(j, static_cast<S&>(c).settings.*member, ctx, error);
             }});
        // Bound is given no attribute name, so it has to come straight after the attribute it
        // limits.
        settings.Bound(range);
    };
    attr("agentRadius", &NavMeshBuildSettings::agentRadius, NumberRange{0, 10});
    attr("agentHeight", &NavMeshBuildSettings::agentHeight, NumberRange{0, 10, true});
    attr("agentClimb", &NavMeshBuildSettings::agentClimb, NumberRange{0, 10});
    attr("agentSlope", &NavMeshBuildSettings::agentSlope, NumberRange{kLeastWalkableSlope, 90});
    // BuildNavTile checks the settings again with a wider range, 0 to 10 for this field, since
    // code can fill them in without passing through these attributes.
    attr("cellSize", &NavMeshBuildSettings::cellSize, NumberRange{0.05, 2});
    attr("cellHeight", &NavMeshBuildSettings::cellHeight, NumberRange{0.02, 2});
    attr("minRegionArea", &NavMeshBuildSettings::minRegionArea, NumberRange{0, 10000});
    attr("mergeRegionArea", &NavMeshBuildSettings::mergeRegionArea, NumberRange{0, 10000});
    attr("edgeMaxLength", &NavMeshBuildSettings::edgeMaxLength, NumberRange{0, 1000});
    attr("edgeMaxError", &NavMeshBuildSettings::edgeMaxError, NumberRange{0, 100});
    attr("detailSampleDistance", &NavMeshBuildSettings::detailSampleDistance, NumberRange{0, 100});
    attr("detailSampleMaxError", &NavMeshBuildSettings::detailSampleMaxError, NumberRange{0, 100});
    // The whole int range, so any layer mask is accepted, including -1 with every bit set.
    attr("includeLayers", &NavMeshBuildSettings::includeLayers, NumberRange{-2147483648.0, 2147483647.0});
    attr("maxAgents", &NavMeshBuildSettings::maxAgents, NumberRange{1, 4096});
    TypeBuilder<NavMeshModifier>("NavMeshModifier")
        .Attr("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild);

    // Installing twice without a reset must not move agents twice.
    Engine::RemoveHook(updateHook);
    Engine::RemoveHook(loadHook);
    Engine::RemoveHook(resetHook);
    // The lambda captures nothing: the system and the frame time are looked up on each call.
    updateHook = Engine::AddHook(FramePhase::AfterUpdate, [] { NavSystem::Get().Update(Time::deltaTime()); });
    loadHook = Engine::AddHook(FramePhase::SceneLoaded, [] { NavSystem::Get().OnSceneLoaded(); });
    resetHook = Engine::AddHook(FramePhase::Reset, [] { NavSystem::Get().Reset(); });
}

}  // namespace engine
