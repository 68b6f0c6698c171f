#pragma once

#include "net/network_component.h"

namespace gorvanth {

/// A spare channel beside a thing's network component. Nothing is sent over it.
class ObjectMultReliableFragmented : public NetworkComponent {};

}  // namespace gorvanth
