#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The chat history and its input line.
class Chatlog : public Component {
public:
    Ref<Node> go;
    Ref<Node> scrollBarGo;
    Ref<Node> inputFieldGo;
    Ref<Canvas> canvas;
    Ref<ScrollBar> scrollBar;  ///< 0 shows the newest line
    Ref<InputField> inputField;
    bool chatting = false;
    bool overChatlog = false;
    float timeUntilHide = 12.0f;

    bool IsBigView() const;
    void setIsBigView(bool value);
    void AddChatlogText_MulCheck(std::string newText, bool scrollToBottom);
    void AfterCheckCharlogText(std::string newText, bool scrollToBottom);
    void OpenedChatNoInput();
    void PlayerEntersInput();
    void ResetChatlog();
    Routine RetainCurrentVal();
};

}  // namespace gorvanth
