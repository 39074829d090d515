/*
 * Wraps a Character created with the component, so the setters and both serializers can use it
 * without a null check. The setters fill in its type and reserve data, while the pose is read from
 * the transform at the moment of writing.
 */
#include "foundation/authoring/RecordCharacterData.h"

#include "characters/Character.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

RecordCharacterData::RecordCharacterData() : m_oCharacter(std::make_unique<Character>()) {}

// Defined here, where Character is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
RecordCharacterData::~RecordCharacterData() = default;

void RecordCharacterData::SetCharacterType(int type) {
    m_oCharacter->_Character = static_cast<EuCharacter>(type);
}

void RecordCharacterData::SetReserveData(int reserve) {
    m_oCharacter->m_reserveData = reserve;
}

std::string RecordCharacterData::Serialize() {
    return m_oCharacter->Serialize(transform()->position(), transform()->eulerAngles());
}

std::string RecordCharacterData::Serialize_New() {
    return m_oCharacter->Serialize_New(transform()->position(), transform()->eulerAngles());
}

void RecordCharacterData::Register() {
    engine::TypeBuilder<RecordCharacterData>("RecordCharacterData")
        .Attr("m_euCharacterType", &RecordCharacterData::SetCharacterType)
        .Attr("m_iReserveData", &RecordCharacterData::SetReserveData);
}
