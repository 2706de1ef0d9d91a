#pragma once

#include "zel/platform/scene/component.h"

#include <string>

namespace zel {
class SavedFields;
}

namespace zel::sample {

/// Plays a sound each time that its effect comes out of the pool.
class EffectSound final : public Component {
public:
    void savedFields(SavedFields& fields);

private:
    void onEnable() override;

    std::string m_path;
};

} // namespace zel::sample
