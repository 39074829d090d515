/*
 * Turns a group record into one '|'-separated line of text and reads such a line back. Writing
 * emits type, counter, id, placement, points and members in that order, and reading picks the
 * fields by position, so a change on one side needs the same change on the other. Nothing is kept
 * between calls.
 */
#include "npc/group/BaseGroup.h"

#include <string>

#include "characters/Character.h"
#include "engine/core/Log.h"
#include "foundation/common/TextNumber.h"
#include "foundation/tables/TextTable.h"

using QDX_DATA_TABLE::TextTable;

namespace {
// A record as a log line shows it: long ones are cut.
std::string Excerpt(std::string_view record) {
    // A record of 200 characters is shown as its first 80 and "...", 83 in all.
    constexpr size_t kMax = 80;
    return record.size() <= kMax ? std::string(record) : std::string(record.substr(0, kMax)) + "...";
}
}  // namespace

std::string BaseGroup::SerializeVector3(const engine::Vector3& v) {
    return Character::FormatVector(v) + ",";
}

std::string BaseGroup::Serialize(const Group& group) {
    std::string text = group.m_strType + "|" + std::to_string(group.m_iSameGroupCounter) + "|" +
                       std::to_string(group.m_iId) + "|" + SerializeVector3(group.m_vtPosition) +
                       SerializeVector3(group.m_vtEuler) + "|";
    for (const engine::Vector3& point : group.m_listPoints) text += SerializeVector3(point);
    text += "|";
    for (Character character : group.m_listCharacter)
        text += character.Serialize_New(character._Pos, character._Euler) + "/";
    // The closing '|' adds one more piece when split; the reader looks at pieces 0 to 5 and
    // ignores it.
    return text + "|";
}

std::optional<Group> BaseGroup::Unserialize(std::string_view record, std::string_view file) {
    namespace B = engine::Ranges;
    std::vector<std::string_view> items = TextTable::Split(record, '|');
    Group group;
    std::string why;
    // Captures by reference, so it sees whatever reason the number checks have put in `why` by the
    // time it is called.
    auto bad = [&]() {
        engine::Log::Error(std::string(file) + "bad group record: " + Excerpt(record) +
                           (why.empty() ? "" : " (" + why + ")"));
        return std::nullopt;
    };
    if (items.size() < 4) return bad();
    group.m_strType = std::string(items[0]);
    if (!TextNumber::ToInt(items[1], group.m_iSameGroupCounter) || !TextNumber::ToInt(items[2], group.m_iId))
        return bad();
    std::vector<std::string_view> place = TextTable::Split(items[3], ',');
    float v[6] = {};
    // The ',' after the last number leaves an extra empty piece, hence a minimum and not an exact
    // count.
    if (place.size() < 6) return bad();
    for (int i = 0; i < 6; ++i)
        if (!TextNumber::ToFloat(place[i], v[i], i < 3 ? B::kPosition : B::kAngle, &why)) return bad();
    group.m_vtPosition = {v[0], v[1], v[2]};
    group.m_vtEuler = {v[3], v[4], v[5]};
    if (items.size() > 4 && !items[4].empty()) {
        std::vector<std::string_view> nums = TextTable::Split(items[4], ',');
        // With "1,2,3,4,5,6," there are seven pieces: i = 0 and 3 give points, and 6 fails the
        // bound. Adding to i avoids the unsigned wrap that subtracting from a small size would
        // cause.
        if (nums.size() > 2)
            for (size_t i = 0; i + 2 < nums.size(); i += 3) {
                // The empty piece after the final ',' ends the list.
                if (nums[i].empty() || nums[i + 1].empty() || nums[i + 2].empty()) break;
                engine::Vector3 p;
                if (!TextNumber::ToFloat(nums[i], p.x, B::kPosition, &why) ||
                    !TextNumber::ToFloat(nums[i + 1], p.y, B::kPosition, &why) ||
                    !TextNumber::ToFloat(nums[i + 2], p.z, B::kPosition, &why))
                    return bad();
                group.m_listPoints.push_back(p);
            }
    }
    if (items.size() > 5)
        for (std::string_view text : TextTable::Split(items[5], '/')) {
            // The '/' after each member leaves an empty last piece, which is not a member.
            if (text.empty()) continue;
            Character character;
            if (character.UnSerialize_New(text, file)) group.m_listCharacter.push_back(character);
        }
    return group;
}
