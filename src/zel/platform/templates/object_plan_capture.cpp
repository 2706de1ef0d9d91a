/*
 * Takes a plan from a live object and everything below it. The walk adds each object before its
 * children, and maps the addresses of objects and transforms to their part numbers. Component
 * numbers depend on how many objects there are, so `finish` gives them out after the walk, and
 * only then records the fields. It must therefore be called once, at the end.
 */
#include "zel/base/format.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/object_plan.h"

namespace zel {
namespace {

using PartsByAddress = OrderedMap<const Tracked*, FieldValues::Part>;

/// Takes the saved fields of a live component. A reference that leaves the tree is kept as it is.
class FieldRecorder final : public SavedFields {
public:
    FieldRecorder(FieldValues& values, const PartsByAddress& parts)
        : m_values(values), m_parts(parts) {}

private:
    // A live component has a value for each listed field, so presence is always recorded as true,
    // where the JSON reader may record false.
    bool enterField(std::string_view) override {
        m_values.append(true);
        return true;
    }

    void transferPresence(bool& isPresent) override { m_values.append(isPresent); }
    void transferBool(bool& value) override { m_values.append(value); }
    void transferMember(std::int64_t& value, const EnumInfo&) override { m_values.append(value); }
    void transferReal(double& value, double) override { m_values.append(value); }
    void transferText(std::string& value) override { m_values.append(value); }
    void transferColor(Color& value) override { m_values.append(value); }
    void transferAsset(std::shared_ptr<Asset>& value, AssetType) override {
        m_values.append(value);
    }

    void transferSize(std::size_t& size, bool isFixed) override {
        // Follows the same rule as the JSON reader, since both produce values for the same
        // listings: the size of a tuple is not recorded.
        if (!isFixed) {
            m_values.append(static_cast<std::int64_t>(size));
        }
    }

    // The limits can be ignored, as the number comes from a field whose type they describe.
    void transferInteger(std::int64_t& value, std::int64_t, std::int64_t) override {
        m_values.append(value);
    }

    void transferLink(Ref<Tracked>& value, const LinkType&) override {
        // The map has no null key, so a null reference is recorded as it is. So is a reference to
        // an unregistered component of this tree, which then leads to the original and not into
        // the copy.
        const FieldValues::Part* const part = m_parts.find(value.get());
        m_values.append(part != nullptr ? FieldValues::Value(*part) : FieldValues::Value(value));
    }

    FieldValues& m_values;
    const PartsByAddress& m_parts;
};

class PlanCapture {
public:
    void addObject(SceneObject& object, std::optional<std::size_t> parent) {
        // Taken before the object is added, so it is the position the object is about to get, and
        // the children use it as their parent.
        const std::size_t index = m_plan.objects.size();
        const Transform& transform = object.transform();
        m_plan.objects.push_back({object.name(), parent, object.activeSelf(), object.layer(),
                                  transform.localPosition(), transform.localEulerAngles(),
                                  transform.localScale()});
        m_parts.set(&object, m_plan.objectPart(index));
        m_parts.set(&transform, m_plan.transformPart(index));
        object.forEachComponent<Component>([&](Component& each) { addComponent(each, index); });
        for (int child = 0; child < transform.childCount(); ++child) {
            addObject(transform.child(child).sceneObject(), index);
        }
    }

    ObjectPlan finish() {
        // With 3 objects the first component is part 6. Numbered during the walk, after just one
        // object, it would have been part 2, which belongs to the second object.
        for (std::size_t index = 0; index < m_originals.size(); ++index) {
            m_parts.set(m_originals[index], m_plan.componentPart(index));
        }
        // A separate loop, because a field may refer to a component that stands later in the list.
        for (std::size_t index = 0; index < m_originals.size(); ++index) {
            ObjectPlan::PlannedComponent& planned = m_plan.components[index];
            FieldRecorder recorder(planned.fields, m_parts);
            planned.type.listFields(*m_originals[index], recorder);
        }
        return std::move(m_plan);
    }

private:
    void addComponent(Component& component, std::size_t object) {
        // `typeid` on the reference gives the component's actual class, not `Component`.
        const ComponentType* const type = TypeRegistry::current().findComponent(typeid(component));
        if (type == nullptr) {
            EngineLog::warning(formatText("The unregistered component {0} of '{1}' is not cloned.",
                                          typeName(typeid(component)), component.name()));
            // Leaves before either list grows, since `finish` pairs planned components and
            // originals by index.
            return;
        }
        m_plan.components.push_back({*type, object, component.enabled(), {}, nullptr});
        m_originals.push_back(&component);
    }

    ObjectPlan m_plan;
    PartsByAddress m_parts;
    std::vector<Component*> m_originals;
};

} // namespace

ObjectPlan ObjectPlan::capture(SceneObject& root) {
    PlanCapture capture;
    // The captured object becomes a root of the plan even if it has a parent in the scene.
    capture.addObject(root, std::nullopt);
    return capture.finish();
}

} // namespace zel
