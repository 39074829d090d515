/*
 * Poses the character models below its object once, in Start. A first pass gives each model that
 * has an animation a standing clip or the held punch. A second pass works through poses and can
 * replace what the first chose. A pose is held by setting the clip's normalized time and then its
 * speed to zero.
 */
#include "app/demo/CharacterLineup.h"

#include <sstream>

#include "characters/animation/AnimControl.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace cellblock {

void CharacterLineup::Register() {
    engine::TypeBuilder<CharacterLineup>("CharacterLineup")
        .Attr("puncher", &CharacterLineup::puncher)
        .Attr("punchTime", &CharacterLineup::punchTime)
        .Attr("poses", &CharacterLineup::poses);
}

void CharacterLineup::Start() {
    for (AnimControl* model : gameObject()->GetComponentsInChildren<AnimControl>()) {
        engine::Animation* anim = model->animation();
        if (!anim) continue;
        if (anim->state("female_doctor_stand2")) {
            anim->Play("female_doctor_stand2");  // her own clips; she has no fighter here
            continue;
        }
        if (model->gameObject()->name() != puncher) {
            model->PlayAnim(EuCharacterAnim::eu_player_stand);
            continue;
        }
        model->AddBareHandAnimClip();
        model->PlayAnim(EuCharacterAnim::eu_attack1_1);
        if (engine::AnimationState* s = model->GetAnim(EuCharacterAnim::eu_attack1_1)) {
            s->SetNormalizedTime(punchTime);
            s->SetSpeed(0);
        }
    }
    // "Prisoner_1 die_front 0.8" splits at white space into child name, clip and time; a line
    // without a time holds the clip at 0.
    for (const std::string& line : poses) {
        std::istringstream in(line);
        std::string model, clip;
        float time = 0;
        in >> model >> clip >> time;
        engine::Transform* t = transform()->Find(model);
        AnimControl* control = t ? t->gameObject()->GetComponent<AnimControl>() : nullptr;
        engine::Animation* anim = control ? control->animation() : nullptr;
        if (!anim) continue;
        control->AddClip(clip);
        // AddClip may leave no such state, and the lines below dereference it.
        if (!anim->state(clip)) continue;
        // StopAll ends the clip started by the first pass, so the two do not mix.
        anim->Play(clip, engine::PlayMode::StopAll);
        anim->state(clip)->SetNormalizedTime(time);
        anim->state(clip)->SetSpeed(0);
    }
}

}  // namespace cellblock
