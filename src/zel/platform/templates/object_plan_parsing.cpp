/*
 * Turns the JSON of a template or a scene into a checked plan. `addObject` lays out the tree and
 * creates a draft of each component; `finish` then reads the component fields into the drafts and
 * keeps the recorded values. The order matters, because a link is resolved to a part number and
 * may name any object in the file. Members that are not saved fields, such as "children" or
 * "type", are taken out first, as the field reader refuses what is not listed.
 */
#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/storage/paths.h"
#include "zel/platform/templates/json_field_reader.h"
#include "zel/platform/templates/object_plan.h"

namespace zel {
namespace {

/// Runs a step of the parsing, and puts the place in front of its complaint.
template <class Step>
void at(std::string_view kind, std::string_view name, Step step) {
    // Calls can be nested, and the outer one puts its place in front: object "Tank/Gun": component
    // "Turret": and then the complaint. Errors of other types pass through unchanged.
    try {
        step();
    } catch (const FormatError& error) {
        throw FormatError(formatText("{0} \"{1}\": {2}", kind, name, error.what()));
    }
}

/// Removes a member, so that what remains of the object are saved fields.
Json take(Json& object, std::string_view key, Json fallback) {
    Json::Object& members = object.asObject();
    // The last of several members with this key wins, as in the field reader, and all of them are
    // removed.
    for (Json::Member& member : members) {
        if (member.key == key) {
            fallback = std::move(member.value);
        }
    }
    std::erase_if(members, [key](const Json::Member& member) { return member.key == key; });
    return fallback;
}

Json::Array takeList(Json& object, std::string_view key) {
    // A missing list counts as an empty one.
    Json list = take(object, key, Json::Array());
    // Called only for its check, so that a value of the wrong kind is reported under the name of
    // the field.
    at("field", key, [&] { static_cast<void>(list.asArray()); });
    return std::move(list.asArray());
}

/// Lays out all objects and components first, since a field may refer to any of them.
class PlanParser {
public:
    PlanParser(const AssetFile& file, bool isTemplate) : m_file(file), m_isTemplate(isTemplate) {}

    void addObject(Json source, std::optional<std::size_t> parent, std::string_view defaultName) {
        // An index is kept and not a reference, because adding the children can move the objects
        // in memory.
        const std::size_t index = m_plan.objects.size();
        m_plan.objects.push_back({.name = std::string(defaultName), .parent = parent});
        // The name is read ahead so that errors in this object can show it. One that is not a text
        // is passed over here and left to `readSavedFields` below.
        if (const Json* const name = source.find("name"); name != nullptr && name->isString()) {
            m_plan.objects[index].name = name->asString();
        }
        Json::Array children;
        at("object", pathOf(index), [&] {
            children = takeList(source, "children");
            for (Json& component : takeList(source, "components")) {
                addComponent(std::move(component), index);
            }
            readSavedFields(source, m_plan.objects[index]);
        });
        // The children are walked outside the call above, since their paths already start at the
        // root and would otherwise be reported once for each level.
        for (Json& child : children) {
            addObject(std::move(child), index, {});
        }
    }

    ObjectPlan finish() {
        // Needs all objects to have been added, as the part numbers of components start after the
        // last object.
        for (std::size_t index = 0; index < m_plan.components.size(); ++index) {
            const ObjectPlan::PlannedComponent& planned = m_plan.components[index];
            at("object", pathOf(planned.object),
               [&] { at("component", planned.type.name, [&] { readFields(index); }); });
        }
        return std::move(m_plan);
    }

private:
    /// A component that never enters the scene, on which the fields are tried out.
    struct Draft {
        // Its class also decides which links the planned component can satisfy.
        std::unique_ptr<Component> component;
        // What is left of the component's JSON after "type" is taken out.
        Json fields;
    };

    void addComponent(Json source, std::size_t object) {
        // The name is copied, as the next line removes the member it comes from.
        const std::string name = source.at("type").asString();
        take(source, "type", nullptr);
        const ComponentType* const type = TypeRegistry::current().findComponent(name);
        if (type == nullptr) {
            throw FormatError(formatText("there is no component type \"{0}\"", name));
        }
        // Both lists grow together, so a planned component and its draft share an index. The
        // enabled flag is provisional until `readFields`.
        m_plan.components.push_back({*type, object, true, {}, nullptr});
        m_drafts.push_back({type->create(), std::move(source)});
    }

    void readFields(std::size_t index) {
        ObjectPlan::PlannedComponent& planned = m_plan.components[index];
        Draft& draft = m_drafts[index];
        // "enabled" belongs to the plan and not to the listing of the component, so it has to be
        // gone before the reader sees the rest.
        at("field", "enabled",
           [&] { planned.isEnabled = take(draft.fields, "enabled", true).asBool(); });
        // Reading into the draft runs the checks in the component's own listing, while the plan
        // keeps the recorded values.
        planned.fields = JsonFieldReader(&m_file, {this, &PlanParser::resolveLink})
                             .read(draft.fields, [&](SavedFields& fields) {
                                 planned.type.listFields(*draft.component, fields);
                             });
    }

    [[nodiscard]] FieldValues::Part resolveLink(std::string_view path,
                                                const SavedFields::LinkType& wanted) const {
        // In a template, paths start below the root and "." is the root: "Gun" is a child of
        // "Tank". In a scene they start among the roots, as in "Tank/Gun", and "." finds nothing.
        const auto root = m_isTemplate ? std::optional<std::size_t>(0) : std::nullopt;
        const auto object = path == "." ? root : m_plan.findObject(root, path);
        if (!object) {
            throw FormatError(formatText("there is no object \"{0}\"", path));
        }
        if (wanted.type == typeid(SceneObject)) {
            return m_plan.objectPart(*object);
        }
        if (wanted.type == typeid(Transform)) {
            return m_plan.transformPart(*object);
        }
        // The first component in file order that fits is taken. `accepts` tests by dynamic cast,
        // so a link to a base class also takes a derived one.
        for (std::size_t index = 0; index < m_drafts.size(); ++index) {
            if (m_plan.components[index].object == *object &&
                wanted.accepts(m_drafts[index].component.get())) {
                return m_plan.componentPart(index);
            }
        }
        throw FormatError(formatText("\"{0}\" has no {1}", path, typeName(wanted.type)));
    }

    [[nodiscard]] std::string pathOf(std::size_t index) const {
        const ObjectPlan::Object& object = m_plan.objects[index];
        return object.parent ? pathOf(*object.parent) + '/' + object.name : object.name;
    }

    const AssetFile& m_file;
    bool m_isTemplate;
    ObjectPlan m_plan;
    std::vector<Draft> m_drafts;
};

} // namespace

ObjectPlan ObjectPlan::parseTemplate(const AssetFile& file) {
    PlanParser parser(file, true);
    // The file name without its extension is used if the root gives no name.
    parser.addObject(file.json(), std::nullopt, paths::stem(file.path()));
    return parser.finish();
}

ObjectPlan ObjectPlan::parseScene(const AssetFile& file) {
    Json content = file.json();
    PlanParser parser(file, false);
    for (Json& root : takeList(content, "objects")) {
        parser.addObject(std::move(root), std::nullopt, {});
    }
    readSavedFields(content, [](SavedFields&) {}); // Refuses any other member.
    return parser.finish();
}

} // namespace zel
