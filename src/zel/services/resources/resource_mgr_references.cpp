/*
 * Writes built-in resources into a template's plan, so that objects later made from it carry them.
 * Each record is resolved in three steps: the object by its path, the component by its type name,
 * and the resource by its path. The component then gets an `adjust` function that assigns the
 * resource to a copy. A record that fails at one step is logged and left, and the loop goes on
 * with the next.
 */
#include "zel/base/text.h"
#include "zel/platform/animation/animator.h"
#include "zel/platform/animation/animator_controller.h"
#include "zel/platform/assets/built_in_resources.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/templates/object_plan.h"
#include "zel/platform/templates/prefab.h"
#include "zel/platform/text/font.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/services/resources/resource_mgr.h"

#include <algorithm>

namespace zel {
namespace {

using PlannedComponent = ObjectPlan::PlannedComponent;

/// When the component is an `Owner`, its copies get the resource, or null for one of another kind.
template <class Owner, class Resource, class Base>
void linkSlot(PlannedComponent& planned, const Component& sample, std::string_view resourcePath,
              void (Base::*assign)(std::shared_ptr<Resource>)) {
    // The captured pointer keeps the resource alive as long as the plan holds the function. `Base`
    // is deduced apart from `Owner` because a pointer to an inherited member names the class that
    // declares it, as `Renderer::sharedMaterial` does for a particle renderer.
    if (dynamic_cast<const Owner*>(&sample) != nullptr) {
        planned.adjust = [assign, resource = BuiltInResources::load<Resource>(resourcePath)](
                             Component& copy) { (static_cast<Owner&>(copy).*assign)(resource); };
    }
}

void linkResource(PlannedComponent& planned, std::string_view resourcePath) {
    // The plan holds component types, not instances, so a throwaway instance is made to find out
    // by casts which kind it is. A component of none of these four kinds keeps its plan unchanged.
    const std::unique_ptr<Component> sample = planned.type.create();
    linkSlot<Image>(planned, *sample, resourcePath, &Image::sprite);
    linkSlot<Text>(planned, *sample, resourcePath, &Text::font);
    linkSlot<Animator>(planned, *sample, resourcePath, &Animator::controller);
    linkSlot<ParticleSystemRenderer>(planned, *sample, resourcePath, &Renderer::sharedMaterial);
}

void applyReference(Prefab& prefab, const PrefabResourceReference& reference) {
    ObjectPlan& plan = prefab.plan();
    // In a template "Shop", "Shop/Panel/Icon" becomes "Panel/Icon", searched for from the root.
    // "Shop" alone has no slash to strip, so it is compared by name and gives object 0, the root.
    const std::string objectPath = replaceAll(reference.objectPath, prefab.name() + '/', "");
    const std::optional<std::size_t> object =
        reference.objectPath == prefab.name() ? 0 : plan.findObject(0, objectPath);
    if (!object) {
        EngineLog::error("Failed to find object with path: " + objectPath);
        return;
    }

    const auto planned = std::ranges::find_if(plan.components, [&](const PlannedComponent& each) {
        return each.object == *object && each.type.key.name() == reference.componentName;
    });
    const bool isPlanned = planned != plan.components.end();
    // A "Transform" record may go without a planned component: its resource is still looked up, so
    // that a missing one is logged, but nothing is linked.
    if (!isPlanned && reference.componentName != "Transform") {
        EngineLog::error("Failed to find component with name: " + reference.componentName);
        return;
    }

    // "Assets/Resources/Ui/Icon.prefab" becomes "Ui/Icon", the form in which built-in resources
    // are named.
    const std::string resourcePath =
        replaceAll(replaceAll(reference.resourcePath, "Assets/Resources/", ""), ".prefab", "");
    const std::shared_ptr<Asset> resource = BuiltInResources::load<Asset>(resourcePath);
    if (!resource) {
        EngineLog::error("Failed to load resource from path: " + resourcePath);
    } else if (isPlanned) {
        linkResource(*planned, resourcePath);
    }
}

} // namespace

void ResourceMgr::SetPrefabResourceReferences(Prefab& prefab,
                                              std::span<const PrefabResourceReference> references) {
    for (const PrefabResourceReference& reference : references) {
        applyReference(prefab, reference);
    }
}

} // namespace zel
