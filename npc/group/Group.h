#pragma once
// One NPC group of a level step: its kind, where it stands, its points and members, and the numbers
// of the group file (speed, pause chance, reborn delay, camp, enemy ids).
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

class Character;

class Group {
  public:
    Group();
    Group(const Group& other);
    Group& operator=(const Group& other);
    ~Group();

    std::string m_strType;  // "A" patrol, "B" stand points, "C" area
    int m_iSameGroupCounter = 0;
    engine::Vector3 m_vtPosition;
    engine::Vector3 m_vtEuler;  // degrees
    std::vector<engine::Vector3> m_listPoints;
    std::vector<Character> m_listCharacter;  // the placements, in member order
    int m_iId = 0;
    float m_fGroupMoveSpeed = 0;  // m/s
    int m_iSuspendPercentInPatrolPoint = 0;
    int m_fRebornTime = 0;  // seconds of real time
    int m_iMissionIDByRefreshNPC = 0;
    int m_iCampId = 0;
    int m_iNPCCount = 0;
    std::vector<int> m_arrIdPerNPC;
    bool m_bGroupDeath = false;

    bool IsPatrolGroup() const { return m_strType == "A" && m_listPoints.size() > 1; }
    bool IsDeath() const { return m_bGroupDeath; }
    void SetGroupDeathState(bool death) { m_bGroupDeath = death; }
};
