// The platform's invoke-by-name service, as far as the cloud archives use it. No platform service runs on this
// machine, so a folder of the data root stands for the cloud: each user's archives are files of their own there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Named text parameters of one call.
class QNParam {
public:
    /// Leaves out a key whose value is absent.
    void put(std::string key, std::optional<std::string> value);
    std::string get(std::string_view key) const;
    bool has(std::string_view key) const { return values_.contains(key); }
    /// The members of a JSON object; anything that is no object gives no parameters.
    static QNParam fromJson(std::string_view json);

private:
    Map<std::string, std::string> values_;
};

struct QNCode {
    static constexpr int kSuccess = 1;
    static bool isSucc(int code) { return code == kSuccess; }
};

struct QNSDKApi {
    static bool isSupport(std::string_view operation);
};

class QNSDK {
public:
    /// Answers once, with a code, a message and a JSON data text.
    using Callback = std::function<void(int code, std::string msg, std::string dataStr)>;

    static void invoke(std::string operation, const QNParam& parameters, Callback callback);
    /// Where the stand-in cloud keeps the archives of one user.
    static std::string folderOf(std::string_view uid);
};

}  // namespace gorvanth
