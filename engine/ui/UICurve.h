#pragma once
// An easing curve of keys (time, value, in and out slopes), evaluated piecewise cubic (Hermite).
#include <vector>

#include "engine/core/JsonFields.h"

namespace engine {

class UICurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;   // slope arriving at the key
        float outTangent = 0;  // slope leaving the key
    };

    UICurve() = default;
    explicit UICurve(std::vector<Key> keys);
    // (0, 0) to (1, 1) in a straight line: the identity easing.
    static UICurve Linear();
    // (0, 0) to (1, 1) with flat ends: 3t^2 - 2t^3.
    static UICurve EaseInOut();

    // Clamped to the first and last key outside their range; an empty curve returns t.
    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<Key> keys_;
};

// JSON: a list of keys, each [time, value] (slopes follow the neighbours) or [time, value, in, out].
template <>
struct FieldReader<UICurve> {
    static bool Read(const nlohmann::json& j, UICurve& out, FieldContext& ctx, std::string* error);
};

}  // namespace engine
