// What both of the forms that write to the makers share: the outcome of a send, the check of an e-mail address and
// the signature that shows a request comes from the game.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth {

enum class SendResult { INVALID_EMAIL = 0, FIELDS_EMPTY = 1, SUCCESSFUL = 2, CAPTCHA_NOT_MATCH = 3, OTHER = 4 };

/// How long a form waits for the makers' mail script or list before it gives up.
inline constexpr float kFormTimeoutSeconds = 20;

class MailUtils {
public:
    /// A name part, "@", a domain and a last part of at least two letters.
    static bool checkEmailAddress(std::string_view address);
    static std::string getMD5(std::string_view input);
    /// The digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string GetMd5Hash(std::string_view input);
    /// The signature of a form's request: over the e-mail and the subject as sent, and the form's own salt.
    static std::string signature(std::string_view email, std::string_view subject, std::string_view salt);
    /// Mail is not sent from the game itself.
    static void sendMail(std::string_view email, std::string_view message, std::string_view subject,
                         std::string_view name);
};

}  // namespace gorvanth
