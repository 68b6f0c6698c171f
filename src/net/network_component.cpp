#include "net/network_component.h"

#include "net/network_identity.h"

namespace gorvanth {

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

void NetworkComponent::writeFlag(FlagWord& word, int bit, bool value) {
    const std::uint32_t mask = std::uint32_t{1} << bit;
    store(word.value, value ? word.value | mask : word.value & ~mask, word.position);
}

void NetworkComponent::writeLane(NumberWord& word, int lane, int value) {
    const int shift = 8 * lane;
    const std::uint64_t otherLanes = word.value & ~(std::uint64_t{0xFF} << shift);
    const std::uint64_t lowByte = static_cast<std::uint8_t>(value);
    store(word.value, otherLanes | (lowByte << shift), word.position);
}

}  // namespace gorvanth
