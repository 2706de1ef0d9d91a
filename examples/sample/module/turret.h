#pragma once

#include "zel/battle/units/fwd.h"
#include "zel/platform/scene/component.h"

namespace zel {
class SavedFields;
}

namespace zel::sample {

/// Turns a defender's barrel, which is drawn along +x, to where its skills have aimed it.
class Turret final : public Component {
public:
    void savedFields(SavedFields& fields);

private:
    void start() override;
    void lateUpdate() override;

    Ref<Transform> m_barrel;
    Ref<Attributer> m_defender;
};

} // namespace zel::sample
