#pragma once

#include "zel/platform/assets/type_registry.h"
#include "zel/platform/scene/fwd.h"
#include "zel/platform/templates/field_values.h"

namespace zel {

/// Trees of scene objects in a form that is quick to build: flat, parents first, with every type
/// looked up and every field checked. Templates, scenes and cloning all go through it.
struct ObjectPlan {
    struct Object {
        std::string name;
        std::optional<std::size_t> parent;
        bool isActive = true;
        int layer = 0;
        Vector3 position{};
        Vector3 eulerAngles{};
        Vector3 scale{1.0F};

        void savedFields(SavedFields& fields);
    };

    struct PlannedComponent {
        ComponentType type;
        std::size_t object = 0;
        bool isEnabled = true;
        FieldValues fields;

        /// Runs on each new copy after its fields are set, before it wakes.
        Action<Component&> adjust;
    };

    /// The content of a template file, or of a scene file. Both throw `FormatError`.
    [[nodiscard]] static ObjectPlan parseTemplate(const AssetFile& file);
    [[nodiscard]] static ObjectPlan parseScene(const AssetFile& file);

    /// A live object as it is now. A component whose class is not in the `TypeRegistry` is left
    /// out, with a warning.
    [[nodiscard]] static ObjectPlan capture(SceneObject& root);

    /// Makes the objects in the active scene and gives the roots. These are inactive, whatever the
    /// plan says, so that the caller can place them before anything wakes.
    [[nodiscard]] std::vector<Ref<SceneObject>> build() const;

    /// The object at a path of names below another, or among the roots.
    [[nodiscard]] std::optional<std::size_t> findObject(std::optional<std::size_t> below,
                                                        std::string_view path) const;

    // How the fields of components refer to what is built with them.
    [[nodiscard]] FieldValues::Part objectPart(std::size_t object) const { return {2 * object}; }
    [[nodiscard]] FieldValues::Part transformPart(std::size_t object) const {
        return {2 * object + 1};
    }
    [[nodiscard]] FieldValues::Part componentPart(std::size_t component) const {
        return {2 * objects.size() + component};
    }

    std::vector<Object> objects;
    std::vector<PlannedComponent> components;
};

} // namespace zel
