/*
 * Checks an e-mail address against a pattern that is compiled on first use and kept for later
 * checks, and makes request signatures as MD5 hex digests of joined strings, through static
 * functions that share no other state.
 */
#include "menus/screens/mail_utils.h"

#include <memory>

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "engine/web/digest.h"

namespace gorvanth {
namespace {

// The standard library's expressions recurse once per character and can run out of stack on a long paste; ICU's
// matcher does not.
constexpr const char* kEmailPattern =
    R"(^[_A-Za-z0-9-\+]+(\.[_A-Za-z0-9-]+)*@[A-Za-z0-9-]+(\.[A-Za-z0-9]+)*(\.[A-Za-z]{2,})$)";

const icu::RegexPattern* emailPattern() {
    // The static local compiles the pattern on the first call. A pattern that fails to compile
    // leaves null for good, and checkEmailAddress then refuses each address.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        std::unique_ptr<icu::RegexPattern> compiled(
            icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(kEmailPattern), where, status));
        return U_SUCCESS(status) ? std::move(compiled) : nullptr;
    }();
    return pattern.get();
}

}  // namespace

bool MailUtils::checkEmailAddress(std::string_view address) {
    const icu::RegexPattern* pattern = emailPattern();
    if (pattern == nullptr) {
        return false;
    }
    // The matcher refers to this string rather than copying it, so the string has to outlive it.
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(address.data(), static_cast<int32_t>(address.size())));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status)) {
        return false;
    }
    const bool matched = matcher->matches(status) != 0;
    return U_SUCCESS(status) && matched;
}

std::string MailUtils::getMD5(std::string_view input) {
    return GetMd5Hash(input);
}

std::string MailUtils::GetMd5Hash(std::string_view input) {
    return engine::md5Hex(input);
}

std::string MailUtils::signature(std::string_view email, std::string_view subject, std::string_view salt) {
    return GetMd5Hash(std::string(email) + std::string(subject) + std::string(salt));
}

void MailUtils::sendMail(std::string_view /*email*/, std::string_view /*message*/, std::string_view /*subject*/,
                         std::string_view /*name*/) {}

}  // namespace gorvanth
