/*
 * Defines the filter's one method through the NOT_BUILT macro alone.
 */
#include "net/chat/bad_word_filter.h"

namespace gorvanth {

std::string BadWordFilter::ReplaceAll(const std::string& text, WordFilterMask mask, const List<std::string>& sources) NOT_BUILT(text)

}  // namespace gorvanth
