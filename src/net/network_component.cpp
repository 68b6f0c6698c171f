/*
 * Turns a component's registered fields into wire bytes and back, in the order of their positions.
 * Fields enter the slot table through addSlot as the component is built, and that table then
 * drives writing, reading, checking and merging alike. A full state carries no mask, so both peers
 * need the same table; a change set starts with its mask. Setters collect changes in changeMask,
 * which serializing reads but does not clear. The overloads at the end give each field type its
 * byte form, reached through the codec in its slot.
 */
#include "net/network_component.h"

#include "net/network_identity.h"
#include "net/network_server.h"

namespace gorvanth {

// An object without an identity gives 0.
std::uint32_t NetworkComponent::netId() const {
    const auto identity = get<NetworkIdentity>();
    return identity ? identity->netId : 0;
}

bool NetworkComponent::isLocalPlayer() const {
    const auto identity = get<NetworkIdentity>();
    return identity && identity->isLocalPlayer;
}

bool NetworkComponent::hasAuthority() const {
    const auto identity = get<NetworkIdentity>();
    return identity && identity->hasAuthority;
}

void NetworkComponent::noteWaiting() {
    NetworkServer::noteChanged(Ref<NetworkComponent>(this));
}

// For example, word 5 with bit 1 set to true becomes 7, and with bit 0 set to false becomes 4.
std::uint32_t NetworkComponent::withFlag(std::uint32_t word, int bit, bool value) {
    const std::uint32_t mask = std::uint32_t{1} << bit;
    return value ? word | mask : word & ~mask;
}

// Lane 2 covers bits 16 to 23; a value of 300 keeps only its low byte there, 44. The mask is built
// in 64 bits because lanes above 3 lie beyond a 32-bit word.
std::uint64_t NetworkComponent::withLane(std::uint64_t word, int lane, int value) {
    const int shift = 8 * lane;
    const std::uint64_t otherLanes = word & ~(std::uint64_t{0xFF} << shift);
    const std::uint64_t lowByte = static_cast<std::uint8_t>(value);
    return otherLanes | (lowByte << shift);
}

void NetworkComponent::addSlot(int position, void* field, const SyncedFieldCodec* codec) {
    if (position < 0 || position >= kMostSyncedFields) {
        fail(fmt::format("a synchronized field cannot stand at position {}", position));
    }
    // Fields may register in any order, so lower positions are filled with empty slots that a
    // later call can take.
    while (fields_.size() <= position) {
        fields_.add({});
    }
    if (fields_[position].field != nullptr) {
        fail(fmt::format("two synchronized fields stand at position {}", position));
    }
    fields_[position] = {.field = field, .codec = codec};
}

// Three fields give 0b111. A full table is handled apart, because shifting a 64-bit value by 64 is
// undefined.
std::uint64_t NetworkComponent::allFields() const {
    return fields_.size() >= kMostSyncedFields ? ~std::uint64_t{0} : (std::uint64_t{1} << fields_.size()) - 1;
}

const NetworkComponent::Slot& NetworkComponent::slotAt(int position) const {
    const Slot& slot = fields_[position];
    if (slot.codec == nullptr) {
        fail(fmt::format("{} has no synchronized field at position {}", debugName(), position));
    }
    return slot;
}

// An empty change set still writes its mask, yet returns false.
bool NetworkComponent::SerializeSynchronizedFields(WireWriter& writer, bool initialState) const {
    const std::uint64_t mask = initialState ? allFields() : changeMask & allFields();
    if (!initialState) {
        writer.u64(changeMask);
    }
    for (int position = 0; position < fields_.size(); ++position) {
        if ((mask >> position & 1U) != 0) {
            const Slot& slot = slotAt(position);
            slot.codec->write(writer, slot.field);
        }
    }
    return mask != 0;
}

void NetworkComponent::writeField(WireWriter& writer, int position) const {
    const Slot& slot = slotAt(position);
    slot.codec->write(writer, slot.field);
}

// With three fields and mask 0b010, the result is the old first field, the new second and the old
// third.
std::string NetworkComponent::withChanges(std::string_view fullState, std::string_view changeSet) const {
    WireReader earlier(fullState);
    WireReader changes(changeSet);
    const std::uint64_t mask = changes.u64();
    if ((mask & ~allFields()) != 0) {
        throw WireError(fmt::format("a change set marks fields beyond the {} of its component", fields_.size()));
    }
    // The bytes that a codec's skip passes over are the field.
    const auto field = [](WireReader& reader, const Slot& slot) {
        const std::string_view before = reader.rest();
        slot.codec->skip(reader);
        return before.substr(0, before.size() - reader.rest().size());
    };
    WireWriter merged;
    for (int position = 0; position < fields_.size(); ++position) {
        const Slot& slot = slotAt(position);
        // The old field is passed over even when it is replaced, or the next position would start
        // at the wrong byte.
        const std::string_view old = field(earlier, slot);
        merged.raw((mask >> position & 1U) != 0 ? field(changes, slot) : old);
    }
    // Leftover bytes in either block mean that it does not match this field table.
    earlier.expectEnd();
    changes.expectEnd();
    return merged.take();
}

// The reader is a copy, so this trial run leaves the caller's reader at the first field, ready for
// readFields.
void NetworkComponent::checkFields(WireReader reader, std::uint64_t mask) const {
    if ((mask & ~allFields()) != 0) {
        throw WireError(fmt::format("a change set marks fields beyond the {} of its component", fields_.size()));
    }
    for (int position = 0; position < fields_.size(); ++position) {
        if ((mask >> position & 1U) != 0) {
            slotAt(position).codec->skip(reader);
        }
    }
}

void NetworkComponent::readFields(WireReader& reader, std::uint64_t mask) {
    for (int position = 0; position < fields_.size(); ++position) {
        if ((mask >> position & 1U) != 0) {
            const Slot& slot = slotAt(position);
            slot.codec->read(reader, slot.field);
        }
    }
}

void NetworkComponent::DeserializeSynchronizedFields(WireReader& reader, bool initialState) {
    const std::uint64_t mask = initialState ? allFields() : reader.u64();
    // This must come before readFields, which stores each field at once and could otherwise throw
    // halfway through.
    checkFields(reader, mask);
    readFields(reader, mask);
}

namespace synced {

void write(WireWriter& writer, float value) {
    writer.f32(value);
}

void write(WireWriter& writer, int value) {
    writer.i32(value);
}

void write(WireWriter& writer, std::uint32_t value) {
    writer.u32(value);
}

void write(WireWriter& writer, std::uint64_t value) {
    writer.u64(value);
}

void write(WireWriter& writer, bool value) {
    writer.boolean(value);
}

// A text longer than the wire takes travels cut after its last whole character that fits, so that the thing still
// reaches every client and the pass that sends it goes on to the others.
void write(WireWriter& writer, const std::string& value) {
    if (value.empty()) {
        writer.noText();
        return;
    }
    if (value.size() <= kLongestWireText) {
        writer.text(value);
        return;
    }
    std::size_t cut = kLongestWireText;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. While the first byte left out is one,
    // the cut moves back, so a character straddling the limit is dropped whole.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    logWarning("A synchronized text of {} bytes travels cut to its first {}", value.size(), cut);
    writer.text(std::string_view(value).substr(0, cut));
}

void write(WireWriter& writer, Vec2 value) {
    writer.vec2(value);
}

void write(WireWriter& writer, Vec3 value) {
    writer.vec3(value);
}

void write(WireWriter& writer, Color value) {
    writer.color(value);
}

// Each read must consume exactly what its write produced: a codec's skip is this same read into a
// scratch value, and withChanges measures fields by it.
void read(WireReader& reader, float& value) {
    value = reader.f32();
}

void read(WireReader& reader, int& value) {
    value = reader.i32();
}

void read(WireReader& reader, std::uint32_t& value) {
    value = reader.u32();
}

void read(WireReader& reader, std::uint64_t& value) {
    value = reader.u64();
}

void read(WireReader& reader, bool& value) {
    value = reader.boolean();
}

void read(WireReader& reader, std::string& value) {
    value = reader.text();
}

void read(WireReader& reader, Vec2& value) {
    value = reader.vec2();
}

void read(WireReader& reader, Vec3& value) {
    value = reader.vec3();
}

void read(WireReader& reader, Color& value) {
    value = reader.color();
}

// The list template calls this overload for each entry of a list of LongWrapper.
void write(WireWriter& writer, LongWrapper value) {
    writer.i64(value.value);
}

void read(WireReader& reader, LongWrapper& value) {
    value.value = reader.i64();
}

}  // namespace synced

}  // namespace gorvanth
