#pragma once

#include "zel/platform/ui/graphics/shadow.h"

namespace zel {

/// A shadow towards all four corners.
class Outline final : public Shadow {
public:
    void modifyMesh(Mesh& mesh) const override;
};

} // namespace zel
