/*
 * Defines the text checker's members through NOT_BUILT; only Instance returns something, so only
 * it passes a value.
 */
#include "platform/text_checker7152.h"

namespace gorvanth {

Ref<TextChecker7152> TextChecker7152::Instance() NOT_BUILT({})

void TextChecker7152::DoCheck(std::string text, Callback callback) NOT_BUILT()

void TextChecker7152::DoCheck2(std::string text, std::function<void (std::string)> callback, std::string placeHolder)
    NOT_BUILT()

}  // namespace gorvanth
