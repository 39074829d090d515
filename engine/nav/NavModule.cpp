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
    TypeBuilder<NavMeshAgent>("NavMeshAgent")
        .Attr("speed", &NavMeshAgent::SetSpeed)
        .Attr("angularSpeed", &NavMeshAgent::SetAngularSpeed)
        .Attr("acceleration", &NavMeshAgent::SetAcceleration)
        .Attr("stoppingDistance", &NavMeshAgent::SetStoppingDistance)
        .Attr("autoBraking", &NavMeshAgent::SetAutoBraking)
        .Attr("baseOffset", &NavMeshAgent::SetBaseOffset)
        .Attr("radius", &NavMeshAgent::SetRadius)
        .Attr("height", &NavMeshAgent::SetHeight)
        .Attr("updatePosition", &NavMeshAgent::SetUpdatePosition)
        .Attr("updateRotation", &NavMeshAgent::SetUpdateRotation)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
    using S = NavMeshSettings;
    TypeBuilder<NavMeshSettings> settings("NavMeshSettings");
    settings.Attr("buildOnLoad", &S::buildOnLoad).Method("Build", &S::Build);
    // The build settings' fields, one attribute each.
    auto attr = [&settings](const std::string& name, auto NavMeshBuildSettings::*member) {
        using Field = std::remove_reference_t<decltype(std::declval<NavMeshBuildSettings>().*member)>;
        settings.info().attributes.push_back(
            {name, [member](Component& c, const nlohmann::json& j, FieldContext& ctx, std::string* error) {
                 return FieldReader<Field>::Read(j, static_cast<S&>(c).settings.*member, ctx, error);
             }});
    };
    attr("agentRadius", &NavMeshBuildSettings::agentRadius);
    attr("agentHeight", &NavMeshBuildSettings::agentHeight);
    attr("agentClimb", &NavMeshBuildSettings::agentClimb);
    attr("agentSlope", &NavMeshBuildSettings::agentSlope);
    attr("cellSize", &NavMeshBuildSettings::cellSize);
    attr("cellHeight", &NavMeshBuildSettings::cellHeight);
    attr("minRegionArea", &NavMeshBuildSettings::minRegionArea);
    attr("mergeRegionArea", &NavMeshBuildSettings::mergeRegionArea);
    attr("edgeMaxLength", &NavMeshBuildSettings::edgeMaxLength);
    attr("edgeMaxError", &NavMeshBuildSettings::edgeMaxError);
    attr("detailSampleDistance", &NavMeshBuildSettings::detailSampleDistance);
    attr("detailSampleMaxError", &NavMeshBuildSettings::detailSampleMaxError);
    attr("includeLayers", &NavMeshBuildSettings::includeLayers);
    attr("maxAgents", &NavMeshBuildSettings::maxAgents);
    TypeBuilder<NavMeshModifier>("NavMeshModifier")
        .Attr("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild);

    // Installing twice without a reset must not move agents twice.
    Engine::RemoveHook(updateHook);
    Engine::RemoveHook(loadHook);
    Engine::RemoveHook(resetHook);
    updateHook = Engine::AddHook(FramePhase::AfterUpdate, [] { NavSystem::Get().Update(Time::deltaTime()); });
    loadHook = Engine::AddHook(FramePhase::SceneLoaded, [] { NavSystem::Get().OnSceneLoaded(); });
    resetHook = Engine::AddHook(FramePhase::Reset, [] { NavSystem::Get().Reset(); });
}

}  // namespace engine
