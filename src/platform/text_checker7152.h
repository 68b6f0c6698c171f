#pragma once

#include <functional>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Has the platform's moderation service check what a player typed.
class TextChecker7152 : public Component {
public:
    /// Given the text with the forbidden words masked, or nothing when the service could not be reached.
    using Callback = std::function<void(std::optional<std::string>)>;

    /// Made on first use.
    static Ref<TextChecker7152> Instance();

    void DoCheck(std::string text, Callback callback);
    /// Also audits the text, and answers `placeHolder` when it is refused.
    void DoCheck2(std::string text, std::function<void(std::string)> callback, std::string placeHolder);
};

}  // namespace gorvanth
