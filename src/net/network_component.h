#pragma once

#include <cstdint>
#include <utility>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A replicated word that holds 32 flags or 8 one-byte numbers. It always travels whole.
template <class Bits>
struct PackedWord {
    int position = 0;  ///< its place in the component's wire order
    Bits value = 0;
};
using FlagWord = PackedWord<std::uint32_t>;
using NumberWord = PackedWord<std::uint64_t>;

/// Base of every component with replicated state. That state is declared with the three macros below, one table row
/// for each getter and setter, and a write that changes a value is noted in `changeMask` until it has been sent.
class NetworkComponent : public Component {
public:
    float syncInterval = 0.1f;     ///< least time between two sends, in seconds
    std::uint64_t changeMask = 0;  ///< bit p is set while the field at position p waits to be sent

    std::uint32_t netId() const;
    bool isLocalPlayer() const;
    bool hasAuthority() const;

protected:
    void markChanged(int position) { changeMask |= std::uint64_t{1} << position; }

    template <class T>
    void store(T& field, T value, int position) {
        if (!identical(field, value)) {
            field = std::move(value);
            markChanged(position);
        }
    }

    static bool readFlag(const FlagWord& word, int bit) { return ((word.value >> bit) & 1u) != 0; }
    static int readLane(const NumberWord& word, int lane) {
        return static_cast<int>((word.value >> (8 * lane)) & 0xFFu);
    }
    void writeFlag(FlagWord& word, int bit, bool value);
    /// Keeps the low byte only, so -1 reads back as 255.
    void writeLane(NumberWord& word, int lane, int value);

private:
    template <class T>
    static bool identical(const T& a, const T& b) {
        return a == b;
    }
    static bool identical(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }
    static bool identical(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    static bool identical(const Color& a, const Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
};

// Positions, bits and lanes are wire format: every peer must agree on them.

#define SYNCED_FIELD(position, Type, getter, setter)  \
private:                                              \
    Type getter##_{};                                 \
                                                      \
public:                                               \
    const Type& getter() const {                      \
        return getter##_;                             \
    }                                                 \
    void setter(Type value) {                         \
        store(getter##_, std::move(value), position); \
    }

#define PACKED_FLAG(word, bit, getter, setter) \
    bool getter() const {                      \
        return readFlag(word, bit);            \
    }                                          \
    void setter(bool value) {                  \
        writeFlag(word, bit, value);           \
    }

#define PACKED_NUMBER(word, lane, getter, setter) \
    int getter() const {                          \
        return readLane(word, lane);              \
    }                                             \
    void setter(int value) {                      \
        writeLane(word, lane, value);             \
    }

}  // namespace gorvanth
