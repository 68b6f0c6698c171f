#pragma once

#include "net/network_component.h"

namespace gorvanth {

/// A spare channel beside an agent's network component. It finds its thing and keeps it at hand; nothing is sent over
/// it.
class ObjectMultReliableFragmented : public NetworkComponent {
public:
    Ref<PlayfieldObject> playfieldObject;
    Ref<Agent> agent;
    Ref<ObjectReal> objectReal;
    Ref<Item> item;

    void onCreate() override;
};

}  // namespace gorvanth
