/*
 * Defines part of Chatlog's methods through NOT_BUILT, with no chat logic written out.
 */
#include "hud/widgets/chatlog.h"

namespace gorvanth {

// The macro's argument fits the return type: false here, empty braces for the Routine, nothing for
// void.
bool Chatlog::IsBigView() const NOT_BUILT(false)

    void Chatlog::setIsBigView(bool value) NOT_BUILT()

        void Chatlog::AddChatlogText_MulCheck(std::string newText, bool scrollToBottom) NOT_BUILT()

            void Chatlog::AfterCheckCharlogText(std::string newText, bool scrollToBottom) NOT_BUILT()

                void Chatlog::OpenedChatNoInput() NOT_BUILT()

                    void Chatlog::PlayerEntersInput() NOT_BUILT()

                        void Chatlog::ResetChatlog() NOT_BUILT()

                            Routine Chatlog::RetainCurrentVal() NOT_BUILT({})

}  // namespace gorvanth
