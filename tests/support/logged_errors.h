// For tests of what the game reports: the errors logged while one of these lives.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/log.h"
#include "engine/fwd.h"

namespace gorvanth {

/// Collects the errors logged while it lives.
class LoggedErrors {
public:
    LoggedErrors()
        : listener_(addLogListener([this](LogLevel level, std::string_view text) {
              if (level == LogLevel::Error) {
                  errors.add(std::string(text));
              }
          })) {}
    ~LoggedErrors() { removeLogListener(listener_); }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    List<std::string> errors;

private:
    int listener_;
};

}  // namespace gorvanth
