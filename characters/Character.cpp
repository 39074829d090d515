/*
 * Converts a character's pose, body and reserve number to text and back, in an old form split by
 * '|' and a new one split by ','. The writers store the given pose in the record and then format
 * it, rounding each real through Number. The readers split the text, parse into local variables
 * and assign the fields only after the last check, so a rejected text changes nothing.
 */
#include "characters/Character.h"

#include <vector>

#include "engine/core/Log.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/TextNumber.h"
#include "foundation/tables/TextTable.h"

namespace {
using QDX_DATA_TABLE::TextTable;

// Parts after the third are ignored, and out is written only when all three numbers parse.
bool ReadVector(std::string_view text, engine::Vector3& out) {
    std::vector<std::string_view> parts = TextTable::Split(text, ',');
    engine::Vector3 v;
    if (parts.size() < 3 || !TextNumber::ToFloat(parts[0], v.x) || !TextNumber::ToFloat(parts[1], v.y) ||
        !TextNumber::ToFloat(parts[2], v.z))
        return false;
    out = v;
    return true;
}

std::string Number(float value) {
    return TextNumber::FromFloat(CommonData::FormatFloat(value));
}
}  // namespace

std::string Character::FormatVector(const engine::Vector3& v) {
    return Number(v.x) + "," + Number(v.y) + "," + Number(v.z);
}

std::string Character::Serialize(const engine::Vector3& pos, const engine::Vector3& euler) {
    _Pos = pos;
    _Euler = euler;
    // The closing "||" yields two empty pieces, which bring the count to the five that UnSerialize
    // asks for; dropping it would make the text unreadable there.
    return FormatVector(pos) + "|" + FormatVector(euler) + "|" +
           std::to_string(static_cast<int>(_Character)) + "||";
}

bool Character::UnSerialize(std::string_view str) {
    std::vector<std::string_view> pieces = TextTable::Split(str, '|');
    engine::Vector3 pos, euler;
    int body = 0;
    // The count is tested first, so the indexing after it stays within the pieces.
    if (pieces.size() < 5 || !ReadVector(pieces[0], pos) || !ReadVector(pieces[1], euler) ||
        !TextNumber::ToInt(pieces[2], body)) {
        engine::Log::Info("UNSERIALIZE FAILED:  " + std::string(str));
        return false;
    }
    _Pos = pos;
    _Euler = euler;
    _Character = static_cast<EuCharacter>(body);
    return true;
}

std::string Character::Serialize_New(const engine::Vector3& pos, const engine::Vector3& euler) {
    _Pos = pos;
    _Euler = euler;
    // Eight values, each followed by a comma, matching the eight pieces that UnSerialize_New
    // requires.
    return FormatVector(pos) + "," + FormatVector(euler) + "," +
           std::to_string(static_cast<int>(_Character)) + "," + std::to_string(m_reserveData) + ",";
}

bool Character::UnSerialize_New(std::string_view str, std::string_view file) {
    std::vector<std::string_view> pieces = TextTable::Split(str, ',');
    float v[6] = {};
    int body = 0, reserve = 0;
    std::string why;
    bool ok = pieces.size() >= 8;
    // Pieces 0 to 2 are checked against the position range and 3 to 5 against the angle range. The
    // loop stops at the first failure, so why describes that piece.
    for (int i = 0; ok && i < 6; ++i)
        ok = TextNumber::ToFloat(pieces[i], v[i], i < 3 ? engine::Ranges::kPosition : engine::Ranges::kAngle,
                                 &why);
    // Testing ok first keeps a short record from being indexed past its end. These two reads do
    // not fill why, so a bad integer is logged without a reason.
    ok = ok && TextNumber::ToInt(pieces[6], body) && TextNumber::ToInt(pieces[7], reserve);
    if (!ok) {
        engine::Log::Error(std::string(file) + "bad character record: " + std::string(str) +
                           (why.empty() ? "" : " (" + why + ")"));
        return false;
    }
    // Kept, as the NPC's set-up takes it; told here with its file, where the set-up cannot.
    if (!ReserveChoosesState(reserve))
        engine::Log::Warning(std::string(file) + "character record " + std::string(str) + ": reserve data " +
                             std::to_string(reserve) + " picks no starting state");
    // Kept: a body the game does not have is dressed as a prisoner's where the NPC is made.
    if (!EnumName(static_cast<EuCharacter>(body)))
        engine::Log::Warning(std::string(file) + "character record " + std::string(str) + ": body " +
                             std::to_string(body) + " is no character of the game");
    _Pos = {v[0], v[1], v[2]};
    _Euler = {v[3], v[4], v[5]};
    _Character = static_cast<EuCharacter>(body);
    m_reserveData = reserve;
    return true;
}
