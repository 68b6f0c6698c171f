#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/net/wire.h"

namespace gorvanth {

/// A replicated word that holds 32 flags or 8 one-byte numbers. It always travels whole.
template <class Bits>
struct PackedWord {
    int position = 0;  ///< its place in the component's wire order
    Bits value = 0;
};
using FlagWord = PackedWord<std::uint32_t>;
using NumberWord = PackedWord<std::uint64_t>;

/// How one synchronized field is written, read, and read without being stored.
struct SyncedFieldCodec {
    void (*write)(WireWriter& writer, const void* field) = nullptr;
    void (*read)(WireReader& reader, void* field) = nullptr;
    void (*skip)(WireReader& reader) = nullptr;
};

/// Base of every component with replicated state. That state is declared with the macros below, one table row
/// for each getter and setter; a write that changes a value is noted in `changeMask` until it has been sent. The
/// same rows give the component its state writer and reader, in the order of the positions.
class NetworkComponent : public Component {
public:
    static constexpr int kMostSyncedFields = 64;

    float syncInterval = 0.1f;     ///< least time between two sends, in seconds
    std::uint64_t changeMask = 0;  ///< bit p is set while the field at position p waits to be sent

    std::uint32_t netId() const;
    bool isLocalPlayer() const;
    bool hasAuthority() const;

    /// A full state holds every field in order; a change set the mask, then the fields whose bit is set. Tells
    /// whether a field was written.
    bool SerializeSynchronizedFields(WireWriter& writer, bool initialState) const;
    /// Takes the whole block or, when it is damaged, throws a WireError and leaves every field as it was. A
    /// component that reacts to new values overrides it.
    virtual void DeserializeSynchronizedFields(WireReader& reader, bool initialState);
    int syncedFieldCount() const { return fields_.size(); }
    /// The field at that position as a full state holds it.
    void writeField(WireWriter& writer, int position) const;
    /// The full state that a change set makes of an earlier full state of this component, field by field. Reads only
    /// the bytes, not the fields, and throws a WireError for a block that does not fit them.
    std::string withChanges(std::string_view fullState, std::string_view changeSet) const;

    /// Real time of the last change set sent; the server's pass keeps it.
    double lastSyncTime = -1.0e9;
    /// Set while the server's list of components with changes to send holds this one, so that its pass looks only
    /// at those rather than at every spawned thing each frame.
    bool waitingToSend = false;

    /// Its object has become this peer's own player.
    virtual void onStartLocalPlayer() {}

    /// Where a macro's field stands. Called as the component is built, once for each field.
    template <class T>
    void registerField(int position, T* field);

protected:
    void markChanged(int position) {
        changeMask |= std::uint64_t{1} << position;
        if (!waitingToSend) {
            noteWaiting();
        }
    }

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
    /// The word with one bit set to the value.
    static std::uint32_t withFlag(std::uint32_t word, int bit, bool value);
    /// The word with one lane replaced by the low byte of the value, so that -1 reads back as 255.
    static std::uint64_t withLane(std::uint64_t word, int lane, int value);

private:
    struct Slot {
        void* field = nullptr;
        const SyncedFieldCodec* codec = nullptr;
    };

    /// Puts the component on the server's list of changes to send, when a server runs here.
    void noteWaiting();
    void addSlot(int position, void* field, const SyncedFieldCodec* codec);
    /// Throws for a position that no field has taken, which would leave a gap in the wire order.
    const Slot& slotAt(int position) const;
    void readFields(WireReader& reader, std::uint64_t mask);
    void checkFields(WireReader reader, std::uint64_t mask) const;
    std::uint64_t allFields() const;

    template <class T>
    static bool identical(const T& a, const T& b) {
        return a == b;
    }
    static bool identical(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }
    static bool identical(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    static bool identical(const Color& a, const Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }

    List<Slot> fields_;
};

/// One 64-bit value of the list that carries fields beyond a component's 64.
struct LongWrapper {
    std::int64_t value = 0;

    bool operator==(const LongWrapper&) const = default;
};

namespace synced {

// The byte form of each type of field. A field that holds no text travels as an absent one.
void write(WireWriter& writer, float value);
void write(WireWriter& writer, int value);
void write(WireWriter& writer, std::uint32_t value);
void write(WireWriter& writer, std::uint64_t value);
void write(WireWriter& writer, bool value);
void write(WireWriter& writer, const std::string& value);
void write(WireWriter& writer, Vec2 value);
void write(WireWriter& writer, Vec3 value);
void write(WireWriter& writer, Color value);
void read(WireReader& reader, float& value);
void read(WireReader& reader, int& value);
void read(WireReader& reader, std::uint32_t& value);
void read(WireReader& reader, std::uint64_t& value);
void read(WireReader& reader, bool& value);
void read(WireReader& reader, std::string& value);
void read(WireReader& reader, Vec2& value);
void read(WireReader& reader, Vec3& value);
void read(WireReader& reader, Color& value);
void write(WireWriter& writer, LongWrapper value);
void read(WireReader& reader, LongWrapper& value);

/// A synchronized list: its count, then its entries.
template <class T>
void write(WireWriter& writer, const List<T>& values) {
    writer.count(values.size());
    for (const T value : values.items()) {
        write(writer, value);
    }
}

template <class T>
void read(WireReader& reader, List<T>& values) {
    const int count = reader.count().value_or(0);
    List<T> entries;
    for (int index = 0; index < count; ++index) {
        T entry{};
        read(reader, entry);
        entries.add(std::move(entry));
    }
    values = std::move(entries);
}

template <class T>
inline constexpr SyncedFieldCodec kCodec{
    .write = [](WireWriter& writer, const void* field) { synced::write(writer, *static_cast<const T*>(field)); },
    .read = [](WireReader& reader, void* field) { synced::read(reader, *static_cast<T*>(field)); },
    .skip =
        [](WireReader& reader) {
            T scratch{};
            synced::read(reader, scratch);
        },
};

/// Takes no room: it only tells the component where its field stands, as the component is built.
struct Mark {
    template <class T>
    Mark(NetworkComponent* owner, int position, T* field) {
        owner->registerField(position, field);
    }
};

}  // namespace synced

template <class T>
void NetworkComponent::registerField(int position, T* field) {
    addSlot(position, field, &synced::kCodec<T>);
}

// Positions, bits and lanes are wire format: every peer must agree on them.

/// A synchronized field with a getter of its name and a setter of a name of one's own choosing.
#define SYNCED_STORAGE(position, Type, getter, setter)                                        \
private:                                                                                      \
    Type getter##_{};                                                                         \
    [[no_unique_address]] ::gorvanth::synced::Mark getter##Mark_{this, position, &getter##_}; \
                                                                                              \
public:                                                                                       \
    const Type& getter() const {                                                              \
        return getter##_;                                                                     \
    }                                                                                         \
    void setter(Type value) {                                                                 \
        store(getter##_, std::move(value), position);                                         \
    }

/// A synchronized field: `name()` reads it, and `Networkname(value)` writes it, noting a change only when the
/// value differs from the one stored.
#define SYNCED_FIELD(position, Type, name) SYNCED_STORAGE(position, Type, name, Network##name)

/// A synchronized list, which travels whole whenever `setter` has changed it.
#define SYNCED_LIST(position, Type, name, setter) SYNCED_STORAGE(position, Type, name, setter)

/// A packed word as a synchronized field of its own. The packed properties below write it through its
/// `Networkname` setter, so that only a real change is noted.
#define SYNCED_WORD(place, Word, name)                                                            \
    Word name{place};                                                                             \
    [[no_unique_address]] ::gorvanth::synced::Mark name##Mark_{this, name.position, &name.value}; \
    void Network##name(decltype(Word::value) value) {                                             \
        store(name.value, value, name.position);                                                  \
    }

/// A flag in one bit of a flag word, with the last value read or written here in `_getter`, which never travels.
#define PACKED_FLAG(word, bit, getter, setter)           \
    mutable bool _##getter = false;                      \
    bool getter() const {                                \
        return _##getter = readFlag(word, bit);          \
    }                                                    \
    void setter(bool value) {                            \
        Network##word(withFlag(word.value, bit, value)); \
        _##getter = value;                               \
    }

/// A number 0-255 in one byte lane of a number word, cached in `_getter` like a flag.
#define PACKED_NUMBER(word, lane, getter, setter)         \
    mutable int _##getter = 0;                            \
    int getter() const {                                  \
        return _##getter = readLane(word, lane);          \
    }                                                     \
    void setter(int value) {                              \
        Network##word(withLane(word.value, lane, value)); \
        _##getter = value;                                \
    }

}  // namespace gorvanth
