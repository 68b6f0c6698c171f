/*
 * Compares two UTF-8 texts with ICU's root collator, which is made at the first call and shared by
 * all later ones. If ICU gives no collator or reports an error, plain byte order decides instead.
 */
#include "text/text_order.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/stringpiece.h>

namespace gorvanth {

int compareTexts(std::string_view a, std::string_view b) {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!collator) {
        return a.compare(b);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    // ICU's less, equal and greater are -1, 0 and 1, so the cast alone gives the sign.
    return U_SUCCESS(status) ? static_cast<int>(result) : a.compare(b);
}

}  // namespace gorvanth
