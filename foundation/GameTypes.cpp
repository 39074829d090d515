/*
 * Fixes the order in which the engine and the game set themselves up after an engine reset.
 * InstallEngineModules has to run first, then RegisterGameTypes.
 */
#include "foundation/GameTypes.h"

#include "characters/CharacterTypes.h"
#include "engine/anim/AnimModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/services/ServicesModule.h"
#include "engine/ui/UIModule.h"
#include "foundation/FoundationTypes.h"
#include "hud/HudTypes.h"
#include "levels/LevelTypes.h"
#include "menus/MenuTypes.h"
#include "npc/NpcTypes.h"

// The foundation goes first because the later folders may derive from its types; a new folder goes
// after those it builds on.
void RegisterGameTypes() {
    RegisterFoundationTypes();
    RegisterCharacterTypes();
    RegisterNpcTypes();
    RegisterLevelTypes();
    RegisterHudTypes();
    RegisterMenuTypes();
}

// Core types precede the modules that add to them.
void InstallEngineModules() {
    engine::Engine::RegisterCoreTypes();
    engine::PhysicsModule::Install();
    engine::NavModule::Install();
    engine::AnimModule::Install();
    engine::AudioModule::Install();
    engine::RenderModule::Install();
    engine::UIModule::Install();
    engine::ServicesModule::Install();
}
