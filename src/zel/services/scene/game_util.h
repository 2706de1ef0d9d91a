#pragma once

#include "zel/base/delegate.h"
#include "zel/base/ref.h"
#include "zel/base/type_key.h"
#include "zel/base/vector.h"
#include "zel/platform/scene/fwd.h"

#include <source_location>
#include <span>
#include <string>
#include <vector>

namespace zel {

class Camera;

/// Throttles, and small helpers on scene objects, the phone and callbacks.
class GameUtil {
public:
    /// Passes unless the tag has passed before and the `pastTime` given then is not yet over.
    /// It counts seconds of engine time, so a paused battle does not hold it. A test on a known
    /// tag allocates nothing, and tags whose time is over are forgotten now and then.
    [[nodiscard]] static bool isAblePass(std::string_view filterTag, float pastTime);

    /// The number of throttle tags in memory.
    [[nodiscard]] static int throttleCount();

    /// Strictly inside the viewport, whatever the depth.
    [[nodiscard]] static bool isInCameraView(const Camera& camera, Vector3 worldPosition);

    /// The direct children in order, inactive ones included.
    [[nodiscard]] static std::vector<Ref<SceneObject>> getChildrens(Ref<SceneObject> object);
    [[nodiscard]] static std::vector<Ref<SceneObject>> getChildrensList(Ref<SceneObject> object) {
        return getChildrens(object);
    }

    /// The active descendants, each before its own children.
    [[nodiscard]] static std::vector<Ref<SceneObject>>
    getChildrensAndGrand(Ref<SceneObject> object);

    /// The object itself or else its first active descendant of that name; null for a false handle.
    [[nodiscard]] static Ref<SceneObject> findChildSceneObject(Ref<SceneObject> object,
                                                               std::string_view name);

    // These deactivate the direct children at once. Only the second destroys them at once too.
    static void destroyChildrens(Ref<SceneObject> object);
    static void destroyImmediateChildrens(Ref<SceneObject> object);
    static void destroyChildByName(Ref<SceneObject> object, std::string_view name);

    // Android only: without the host's bridge they throw `NotSupportedError`.
    [[nodiscard]] static bool isPlayServicesAvailable();
    static void ShareText(std::string_view subject, std::string_view text);

    /// "zel::Turret.onHit(Enemy,int)" for `GetUniqueIdentifier<&Turret::onHit>(turret)`. A running
    /// program has no names for its methods, so the method is a template argument.
    template <auto kMethod, class Target>
    [[nodiscard]] static std::string GetUniqueIdentifier(const Target& target) {
        return identify(TypeKey(typeid(target)).fullName(), spelling<kMethod>(),
                        parameterNames(kMethod));
    }

    /// For a function or a static method, whose target is "null".
    template <auto kFunction>
    [[nodiscard]] static std::string GetUniqueIdentifier() {
        return identify("null", spelling<kFunction>(), parameterNames(kFunction));
    }

    /// One of the parameter types, which are followed by the result's unless that is `void`.
    /// Throws `ArgumentError` or a kind of it for a false delegate and a bad index.
    template <class Result, class... Args>
    [[nodiscard]] static TypeKey GetArgumentType(const Delegate<Result(Args...)>& del, int index) {
        std::vector<TypeKey> types{TypeKey::of<Args>()...};
        if constexpr (!std::is_void_v<Result>) {
            types.push_back(TypeKey::of<Result>());
        }
        return argumentType(static_cast<bool>(del), types, index);
    }

private:
    using Names = std::vector<std::string_view>;

    /// The compiler's text for this function, which ends in "::onHit]".
    template <auto kCallable>
    [[nodiscard]] static std::string_view spelling() {
        return std::source_location::current().function_name();
    }

    template <class Result, class... Args>
    [[nodiscard]] static Names parameterNames(Result (*)(Args...)) {
        return {typeName(typeid(Args))...};
    }

    template <class Class, class Result, class... Args>
    [[nodiscard]] static Names parameterNames(Result (Class::*)(Args...)) {
        return {typeName(typeid(Args))...};
    }

    template <class Class, class Result, class... Args>
    [[nodiscard]] static Names parameterNames(Result (Class::*)(Args...) const) {
        return {typeName(typeid(Args))...};
    }

    [[nodiscard]] static std::string identify(std::string_view target, std::string_view spelling,
                                              const Names& parameters);
    [[nodiscard]] static TypeKey argumentType(bool isGiven, std::span<const TypeKey> types,
                                              int index);
};

} // namespace zel
