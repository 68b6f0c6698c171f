// Which named actions a client may ask the server to run on an object: those that the game's own client branches send
// for that kind of object. Anything else a client names is refused, so that a client cannot run what only the server
// tells the clients ("OpenDoorClient") or what no client ever asks for.
#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

namespace client_actions {

/// One kind of object and the actions that its client branches send.
struct Row {
    std::string_view className;
    bool (*isA)(const PlayfieldObject& object);
    List<std::string_view> names;
    /// The kind also takes the name of any item of the catalogue (a vent or a pump dosed with that item).
    bool takesItemNames = false;
};

/// Every row, the base classes' first.
const List<Row>& rows();

/// Whether a client may send that action on that object.
bool mayAsk(const PlayfieldObject& object, std::string_view action);

}  // namespace client_actions

}  // namespace gorvanth
