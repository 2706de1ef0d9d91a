/*
 * Builds live scene objects from a flat plan, and finds planned objects by path. Building takes
 * three passes: objects, then components, then fields, which come last because they may refer to
 * any part. The first two passes fill one list of parts, whose order must match the part numbers
 * that the plan gives out.
 */
#include "zel/platform/templates/object_plan.h"

#include "zel/base/text.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {
namespace {

/// One run of `ObjectPlan::build`.
class Construction {
public:
    explicit Construction(const ObjectPlan& plan) : m_plan(plan) {
        // The part number just past the last component is the total: 2 objects and 3 components
        // make 2 * 2 + 3 = 7.
        m_parts.reserve(plan.componentPart(plan.components.size()).index);
    }

    std::vector<Ref<SceneObject>> run() {
        try {
            makeObjects();
            makeComponents();
            setFields();
        } catch (...) {
            // Roots are listed as soon as they are made, so a failure in a later step can still
            // remove the unfinished trees.
            for (const Ref<SceneObject>& root : m_roots) {
                root->destroyImmediate();
            }
            throw;
        }
        return std::move(m_roots);
    }

private:
    void makeObjects() {
        for (const ObjectPlan::Object& planned : m_plan.objects) {
            // The parent is looked up among the parts made so far, so it must stand before its
            // children in the plan.
            Transform* const parent =
                planned.parent ? &object(*planned.parent).transform() : nullptr;
            SceneObject& made = *SceneObject::create(planned.name, parent);
            if (parent == nullptr) {
                m_roots.emplace_back(made);
            }
            // A root is inactive before any component is attached to it, and its planned flag is
            // left for the caller to apply.
            made.setActive(parent != nullptr && planned.isActive);
            made.layer(planned.layer);
            made.transform().localPosition(planned.position);
            made.transform().localScale(planned.scale);
            if (planned.eulerAngles != Vector3{}) {
                made.transform().localEulerAngles(planned.eulerAngles);
            }
            // These two go in together and in this order: object `i` is part 2i, and its transform
            // part 2i + 1.
            m_parts.emplace_back(made);
            m_parts.emplace_back(made.transform());
        }
    }

    void makeComponents() {
        for (const ObjectPlan::PlannedComponent& planned : m_plan.components) {
            std::unique_ptr<Component> made = planned.type.create();
            made->enabled(planned.isEnabled);
            // Has to come before the move, which leaves `made` empty.
            m_parts.emplace_back(made.get());
            object(planned.object).addComponent(std::move(made));
        }
    }

    void setFields() {
        for (std::size_t index = 0; index < m_plan.components.size(); ++index) {
            const ObjectPlan::PlannedComponent& planned = m_plan.components[index];
            auto& made = static_cast<Component&>(*m_parts[m_plan.componentPart(index).index]);
            planned.fields.apply(
                [&](SavedFields& fields) { planned.type.listFields(made, fields); }, m_parts);
            planned.adjust(made);
        }
    }

    [[nodiscard]] SceneObject& object(std::size_t index) const {
        return static_cast<SceneObject&>(*m_parts[m_plan.objectPart(index).index]);
    }

    const ObjectPlan& m_plan;
    std::vector<Ref<Tracked>> m_parts;
    std::vector<Ref<SceneObject>> m_roots;
};

} // namespace

void ObjectPlan::Object::savedFields(SavedFields& fields) {
    fields("name", name);
    fields("active", isActive);
    fields("layer", layer);
    fields("position", position);
    fields("rotation", eulerAngles);
    fields("scale", scale);
    // The reader has left the field by now and adds no way to the error, so the complaint must
    // name the layer itself.
    fields.expect(layer >= 0 && layer < 64, "the layer must be from 0 to 63");
}

std::vector<Ref<SceneObject>> ObjectPlan::build() const {
    return Construction(*this).run();
}

std::optional<std::size_t> ObjectPlan::findObject(std::optional<std::size_t> below,
                                                  std::string_view path) const {
    for (const std::string_view name : split(path, "/")) {
        // Children stand after their parent, so the search can start right behind it. The first
        // match in plan order is taken, and a later object of the same name is not tried if the
        // rest of the path fails.
        std::size_t index = below ? *below + 1 : 0;
        while (index < objects.size() &&
               (objects[index].parent != below || objects[index].name != name)) {
            ++index;
        }
        if (index >= objects.size()) {
            return std::nullopt;
        }
        below = index;
    }
    return below;
}

} // namespace zel
