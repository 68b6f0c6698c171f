/*
 * Gives both static calls of the class a NOT_BUILT() definition in place of a body.
 */
#include "social/ui_friend_add_user_by_input_window.h"

namespace gorvanth {

void UIFriendAddUserByInputWindow::SendAddFriend(std::string imid) NOT_BUILT()

void UIFriendAddUserByInputWindow::IsMyFriend(std::string imid, std::function<void(bool)> answer) NOT_BUILT()

}  // namespace gorvanth
