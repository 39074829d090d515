/*
 * Builds easing curves from key lists or JSON and evaluates them. The constructor puts the keys in
 * time order, which Evaluate relies on to find the segment around t. The JSON reader fills in
 * missing slopes first and assigns the result only at the end, so a failed read leaves the output
 * curve as it was.
 */
#include "engine/ui/UICurve.h"

#include <algorithm>

#include "engine/core/JsonNumber.h"
#include "engine/core/JsonParse.h"

namespace engine {

UICurve::UICurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order and form a step: with values 0 then
    // 1 at time 0.5, Evaluate gives 0 at 0.5 and starts from 1 just after it.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

UICurve UICurve::Linear() {
    return UICurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

UICurve UICurve::EaseInOut() {
    return UICurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

float UICurve::Evaluate(float t) const {
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    size_t i = 1;
    while (i < keys_.size() && keys_[i].time < t) ++i;
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. EaseInOut at t
    // = 0.25 gives h01 = 0.15625, which is the result.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

bool FieldReader<UICurve>::Read(const nlohmann::json& j, UICurve& out, FieldContext&, std::string* error) {
    if (!j.is_array()) {
        *error = "expected a list of curve keys";
        return false;
    }
    std::vector<UICurve::Key> keys;
    for (auto& k : j) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
            *error = "a curve key is [time, value] or [time, value, in, out]";
            return false;
        }
        float f[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < k.size(); ++i)
            if (!JsonNumber(k[i], f[i])) {
                *error = "curve keys hold numbers that fit a float, not " + JsonExcerpt(k[i]);
                return false;
            }
        UICurve::Key key{f[0], f[1], f[2], f[3]};
        keys.push_back(key);
    }
    // Keys without slopes take the slope of the straight line between their neighbours.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (j[i].size() == 4) continue;
        const auto& prev = keys[i > 0 ? i - 1 : i];
        const auto& next = keys[i + 1 < keys.size() ? i + 1 : i];
        float dt = next.time - prev.time;
        // For [0, 0], [0.5, 0.8], [1, 1] the slopes are 1.6, 1 and 0.4; a lone key is its own
        // neighbour, so dt is 0 and so is its slope.
        float slope = dt > 0 ? (next.value - prev.value) / dt : 0;
        keys[i].inTangent = keys[i].outTangent = slope;
    }
    out = UICurve(std::move(keys));
    return true;
}

}  // namespace engine
