#pragma once

#include "zel/battle/affects/lightning/chain_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A rectangle stretched between two objects or points, which hurts the enemies that touch it.
class AffectChain : public TypedShape<ChainConfig> {
public:
    using BaseAffect::recoveryAffect;

    [[nodiscard]] AffectExecuteData executeAffect() override;

    /// Lays the chain between its ends.
    virtual void updateCollide();

protected:
    void setUp() override;
    void updateRunning() override;

private:
    struct WithEndEvent {};

    /// The recovery of a chain that has lost an object. It is no override: a recovery from outside
    /// raises no `AffectEnd`.
    void recoveryAffect(WithEndEvent);
};

} // namespace zel
