#pragma once

#include "zel/base/vector.h"
#include "zel/platform/scene/component.h"

/// Shapes that are authored on an object, in its local x-y plane. They only carry their sizes:
/// nothing in the engine layer tests them against each other.

namespace zel {

class SavedFields;

class BoxCollider2D final : public Component {
public:
    void savedFields(SavedFields& fields);

    Vector2 offset{};
    Vector2 size{1.0F, 1.0F};
};

class CircleCollider2D final : public Component {
public:
    void savedFields(SavedFields& fields);

    Vector2 offset{};
    float radius = 0.5F;
};

} // namespace zel
