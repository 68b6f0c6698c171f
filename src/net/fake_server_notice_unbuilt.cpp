/*
 * Defines the notice's three request routines and its ignore-once setter with the NOT_BUILT macro
 * standing where each body would be.
 */
#include "net/fake_server_notice.h"
#include "net/json_notice.h"

namespace gorvanth {

// The macro's argument follows the return type: {} for a Routine, nothing for void.
Routine FakeServerNotice::TryToGetNotice(std::function<void (const JsonNotice &)> callback) NOT_BUILT({})

Routine FakeServerNotice::TryToGetNotice_JustNotice(std::function<void (const JsonNotice &)> callback) NOT_BUILT({})

void FakeServerNotice::SetIgnoreNoticeOnce() NOT_BUILT()

Routine FakeServerNotice::TryToGetNoticeWithRelayConnection(Ref<Node> scrollView, std::function<void (bool, bool, std::string, bool, bool)> callback) NOT_BUILT({})

}  // namespace gorvanth
