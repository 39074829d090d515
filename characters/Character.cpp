#include "characters/Character.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/common/TextNumber.h"

bool Character::UnSerialize_New(std::string_view str) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (pieces.size() < 8) {
        size_t end = str.find(',', start);
        pieces.push_back(
            str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    float v[6] = {};
    int body = 0, reserve = 0;
    bool ok = pieces.size() >= 8;
    for (int i = 0; ok && i < 6; ++i) ok = TextNumber::ToFloat(pieces[i], v[i]);
    ok = ok && TextNumber::ToInt(pieces[6], body) && TextNumber::ToInt(pieces[7], reserve);
    if (!ok) {
        engine::Log::Error("bad character record: " + std::string(str));
        return false;
    }
    _Pos = {v[0], v[1], v[2]};
    _Euler = {v[3], v[4], v[5]};
    _Character = static_cast<EuCharacter>(body);
    m_reserveData = reserve;
    return true;
}
