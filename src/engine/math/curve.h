// A value that changes over time along a few keys, straight from one key to the next.
#pragma once

#include <algorithm>
#include <vector>

namespace gorvanth::engine {

struct CurveKey {
    float time = 0;
    float value = 0;
};

/// Keys in order of time. Before the first key the curve holds its value, after the last one too; no keys give 0.
struct Curve {
    std::vector<CurveKey> keys;

    float evaluate(float time) const {
        if (keys.empty()) {
            return 0;
        }
        if (time <= keys.front().time) {
            return keys.front().value;
        }
        for (std::size_t index = 1; index < keys.size(); ++index) {
            const CurveKey& from = keys[index - 1];
            const CurveKey& to = keys[index];
            if (time < to.time) {
                const float share = (time - from.time) / std::max(to.time - from.time, 1e-6F);
                return from.value + (to.value - from.value) * share;
            }
        }
        return keys.back().value;
    }
};

}  // namespace gorvanth::engine
