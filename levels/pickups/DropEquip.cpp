/*
 * Gives a weapon or prop described by a text of integers. SetEquipInfo attaches the model and
 * stores the type and text; PickupItem later parses the text, makes the matching player call,
 * returns a prop's model to its pool and destroys the holder. The text is checked only at pick-up,
 * so SetEquipInfo accepts malformed content without complaint.
 */
#include "levels/pickups/DropEquip.h"

#include <cstdlib>
#include <vector>

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "levels/GameMgr.h"

namespace {

// The integers of the content; false when a field is missing or not a number.
bool ReadInts(const std::string& text, size_t need, std::vector<int>& out) {
    size_t start = 0;
    // The bound includes text.size() so that a trailing '_' still yields an empty field: "501_"
    // reads 501, then start is 4, equal to the size, and the empty field fails. Empty text fails
    // the same way.
    while (start <= text.size()) {
        size_t end = text.find('_', start);
        std::string field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        char* stop = nullptr;
        long value = std::strtol(field.c_str(), &stop, 10);
        // Fields read before the bad one stay in out, so a failed read can still leave values
        // there.
        if (field.empty() || *stop != '\0') return false;
        out.push_back(static_cast<int>(value));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out.size() >= need;
}

}  // namespace

EuSpawnType DropEquip::PoolOfProp(int propId) {
    switch (propId) {
        case 501:
        case 502:
            return EuSpawnType::eu_grenade;
        case 511:
            return EuSpawnType::eu_molotov_cocktail;
        case 521:
        case 522:
            return EuSpawnType::eu_medkit;
        default:
            return EuSpawnType::eu_null;
    }
}

void DropEquip::SetEquipInfo(int id, engine::GameObject* objEquip, int equipType,
                             const std::string& equipContentData) {
    m_iID = id;
    m_objEquip = objEquip;
    if (objEquip) {
        // Without a floating holder the model hangs directly under the pick-up.
        engine::Transform* holder =
            objFloatAnimPrent.Get() ? objFloatAnimPrent.Get()->transform() : transform();
        objEquip->transform()->SetParent(holder, false);
        objEquip->transform()->SetLocalPosition(engine::Vector3::zero());
        objEquip->transform()->SetLocalEulerAngles(engine::Vector3::zero());
        objEquip->transform()->SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
    }
    m_iEquipType = equipType;
    m_strEquipContentData = equipContentData;
}

void DropEquip::PickupItem() {
    PlayerMgr* player = PlayerMgr::GetInstance();
    std::vector<int> v;
    // A ranged weapon reads v[0] to v[3], the other kinds only v[0] and v[1]. Extra fields pass
    // the check and are ignored.
    size_t need = m_iEquipType == 2 ? 4 : 2;
    if (m_iEquipType >= 1 && m_iEquipType <= 3 && !ReadInts(m_strEquipContentData, need, v)) {
        // A level file error: the pick-up gives nothing rather than reading past its fields.
        engine::Log::Error("bad equip content " + m_strEquipContentData);
    } else if (player) {
        if (m_iEquipType == 3)
            player->PickProp(v[0], v[1]);
        else if (m_iEquipType == 2)
            player->ShiftRangedWeapon(v[0], v[1], v[2], v[3]);
        else if (m_iEquipType == 1)
            player->ShiftMeleeWeapon(v[0], v[1]);
    }
    // A prop model taken from a pool goes back to it first, or the holder's end would destroy it
    // with the pool still counting it.
    if (m_iEquipType == 3 && m_objEquip.Get()) {
        GameMgr* mgr = GameMgr::GetInstance();
        // The id may be usable even when the content was rejected: "501_x" leaves v holding 501,
        // so the model still goes to the grenade pool. With nothing read, 0 maps to eu_null and no
        // pool is touched.
        EuSpawnType kind = PoolOfProp(v.empty() ? 0 : v[0]);
        if (mgr && mgr->m_oSpawner && kind != EuSpawnType::eu_null)
            mgr->m_oSpawner->Destroy(kind, m_objEquip.Get());
    }
    // Reached after bad content or without a player too, so the pick-up is removed whether or not
    // it gave anything.
    gameObject()->SetActive(false);
    engine::World::Get().Destroy(gameObject());
}

void DropEquip::Register() {
    engine::TypeBuilder<DropEquip>("DropEquip")
        .Base<BaseDropItem>()
        .Attr("objFloatAnimPrent", &DropEquip::objFloatAnimPrent)
        .Attr("m_iEquipType", &DropEquip::m_iEquipType)
        .Attr("m_strEquipContentData", &DropEquip::m_strEquipContentData);
}
