/*
 * Feeds the engine's frame time to a SequenceFrame that Start builds on the object's own UISprite.
 * Seven frames of 0.08 s and a 2 s pause make a cycle of a little over 2.56 s.
 */
#include "characters/display/SequenceFrameAnim.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UISprite.h"

void SequenceFrameAnim::Start() {
    m_oSequenceFrame = std::make_unique<SequenceFrame>(
        GetComponent<engine::UISprite>(),
        std::vector<std::string>{"Gifts_s_01", "Gifts_s_02", "Gifts_s_03", "Gifts_s_04", "Gifts_s_05",
                                 "Gifts_s_06", "Gifts_s_07"},
        FRAME_TIME, PAUSE_TIME);
}

void SequenceFrameAnim::Update() {
    if (m_oSequenceFrame) m_oSequenceFrame->Update(engine::Time::deltaTime());
}

void SequenceFrameAnim::Register() {
    engine::TypeBuilder<SequenceFrameAnim>("SequenceFrameAnim");
}
