/*
 * Steps a sprite through a list of names by two timers: the pause runs down first, and only then
 * does frame time add up.
 */
#include "characters/display/SequenceFrame.h"

#include "engine/ui/UISprite.h"

SequenceFrame::SequenceFrame(engine::UISprite* sprite, std::vector<std::string> arrSpriteName,
                             float updateTime, float suspendTime)
    : m_fUpdateTime(updateTime),
      m_fSuspendTime(suspendTime),
      m_arrSpriteName(std::move(arrSpriteName)),
      _oSprite(sprite) {}

void SequenceFrame::Update(float delta) {
    _fSuspendRemainTime -= delta;
    if (_fSuspendRemainTime >= 0) return;
    _fCurUpdateTime += delta;
    if (_fCurUpdateTime <= m_fUpdateTime) return;
    _fCurUpdateTime = 0;
    if (m_arrSpriteName.empty()) return;
    if (engine::UISprite* sprite = _oSprite.Get()) sprite->SetSpriteName(m_arrSpriteName[_iCurUpdateIndex]);
    _iCurUpdateIndex = (_iCurUpdateIndex + 1) % static_cast<int>(m_arrSpriteName.size());
    // Index 1 means the first name was just shown, so the pause holds that frame; with seven names
    // it comes once every seven steps.
    if (_iCurUpdateIndex == 1) _fSuspendRemainTime = m_fSuspendTime;
}
