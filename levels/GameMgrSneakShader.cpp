// The sneak-kill victim's shader swap.
#include "characters/entity/BaseEntity.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

const engine::Shader* GameMgr::GetNpcSneakShader() {
    // Shaders live for the whole run, so the first load serves every level.
    static const engine::Shader* shader =
        engine::Resources::Load<engine::Shader>("NpcSneakAndMobileDiffuse").get();
    return shader;
}

void GameMgr::ResetNpcShader(AIController* npc) {
    if (!npc || !m_oNpcShader) return;
    if (engine::Renderer* body = npc->ModelRenderer()) body->material()->SetShader(m_oNpcShader);
}
