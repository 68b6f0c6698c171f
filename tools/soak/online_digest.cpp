// What every peer must agree on once the network has settled: each replicated object by its id and template, the
// state of its network components as the server last sent it, and, while its position travels, where it rests.
#include <typeinfo>

#include <cxxabi.h>

#include "agents/agent.h"
#include "net/network_component.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_session.h"
#include "net/network_transform.h"
#include "online.h"

namespace gorvanth::soak {

namespace {

/// The host's own state; on a client, the state that the server sent last, before any of this client's own writes.
std::uint32_t componentsDigest(const NetworkIdentity& identity) {
    return netSession::clientConnection() && netSession::clientConnection()->isLocal() ? stateDigest(identity)
                                                                                       : identity.receivedDigest;
}

/// Where the object rests: the peer with authority over it reads its node, any other the last position that came.
std::optional<Vec2> restingPlace(const NetworkIdentity& identity) {
    const Ref<NetworkTransform> transform = identity.get<NetworkTransform>();
    if (!transform || !transform->enabled() || !identity.node()->activeInHierarchy()) {
        return std::nullopt;
    }
    return (identity.hasAuthority ? identity.node()->position() : transform->settledPosition()).xy();
}

std::string typeName(const NetworkComponent& component) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name != nullptr ? name : typeid(component).name();
    std::free(name);
    return text;
}

std::string hex(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        text += fmt::format("{:02x}", static_cast<unsigned char>(c));
    }
    return text;
}

std::string fieldsOf(const NetworkIdentity& identity) {
    std::string text = fmt::format("{} {}\n", identity.netId, identity.assetId);
    for (int index = 0; index < identity.networkComponents.size(); ++index) {
        const Ref<NetworkComponent> component = identity.networkComponents[index];
        if (!component) {
            continue;
        }
        text += fmt::format("  {} {}:", index, typeName(*component));
        for (int position = 0; position < component->syncedFieldCount(); ++position) {
            WireWriter field;
            component->writeField(field, position);
            text += fmt::format(" {}={}", position, hex(field.bytes()));
        }
        text += "\n";
    }
    return text;
}

}  // namespace

StateDigest digestReplicatedState() {
    StateDigest digest{.hash = 14695981039346656037ull};
    List<Ref<NetworkIdentity>> objects = netSession::clientObjects();
    objects.sort([](const Ref<NetworkIdentity>& a, const Ref<NetworkIdentity>& b) { return a->netId < b->netId; });
    for (const Ref<NetworkIdentity> identity : objects) {
        const std::string line =
            fmt::format("{} {} {:08x}", identity->netId, identity->assetId, componentsDigest(*identity));
        for (const char c : line) {
            digest.hash = (digest.hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        digest.lines += line;
        if (const std::optional<Vec2> place = restingPlace(*identity)) {
            digest.lines += fmt::format(" at {:.3f} {:.3f}", place->x, place->y);
        }
        digest.lines += "\n";
        digest.fields += fieldsOf(*identity);
        ++digest.objects;
    }
    return digest;
}

}  // namespace gorvanth::soak
