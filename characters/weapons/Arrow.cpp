/*
 * Stores the reported count and the temporary flag, which starts true.
 */
#include "characters/weapons/Arrow.h"

Arrow::Arrow(int count) : m_iRemainCount(count) {
    m_bTmpEquip = true;
}

void Arrow::UpdateNewBullet(int count, bool isTmpEquip) {
    m_iRemainCount = count;
    m_bTmpEquip = isTmpEquip;
}
