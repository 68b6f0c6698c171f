/*
 * Holds the table that the program's start walks to install each module, in this order, and that
 * the control path searches by name: a service without an entry here gets no routes and cannot be
 * switched to another mode.
 */
#include "services/library/services_context.h"

namespace gorvanth {

const List<ServiceModule>& serviceModules() {
    static const List<ServiceModule> kModules = {
        {.name = "chat", .install = installChat},
        {.name = "forms", .install = installForms},
        {.name = "moderation", .install = installModeration},
        {.name = "analytics", .install = installAnalytics},
        {.name = "login", .install = installLogin},
        {.name = "archives", .install = installArchives},
        {.name = "im", .install = installIm},
        {.name = "lobby", .install = installLobby},
        {.name = "roomServers", .install = installRoomServers},
        {.name = "notice", .install = installNotice},
    };
    return kModules;
}

}  // namespace gorvanth
