#pragma once

#include "zel/battle/affects/base_shape.h"

namespace zel {

/// A shape that takes a `Config`, and keeps it and its record under their own types.
template <class Config, class Base = BaseShape>
class TypedShape : public Base {
public:
    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override {
        if (this->activateAs(m_affectConfig, owner, std::move(config))) {
            affectData = m_affectConfig->affectData;
            this->setUp();
        }
    }

    decltype(Config::affectData) affectData;

protected:
    TypedShape() = default;

    /// Throws before the first activation. Keep no reference across an event, which may reuse the
    /// object.
    [[nodiscard]] Config& settings() const { return deref(m_affectConfig); }

    std::shared_ptr<Config> m_affectConfig;
};

} // namespace zel
