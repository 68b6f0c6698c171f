#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A rich-text label that types itself out: it shows only its first characters.
class IncreasingTextPro : public Component {
public:
    std::string text() const;
    void setText(std::string text);
    /// How many characters show. The whole count or more also shows it fully.
    int DisplayCount() const;
    void setDisplayCount(int count);
    bool DisplayFully() const;
    void setDisplayFully(bool fully);
};

}  // namespace gorvanth
