#pragma once

#include "zel/base/color.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/particles/start_color.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/fwd.h"

namespace zel {

/// Which of an element's two recorded colours to show.
enum class GroupLook : std::uint8_t { Normal, Changed };

// The colour of each kind of element that a group changes. An outline is a kind of shadow.
[[nodiscard]] Color groupColorOf(const Graphic& graphic);
[[nodiscard]] Color groupColorOf(const Shadow& effect);
[[nodiscard]] StartColor groupColorOf(const ParticleSystem& system);
void setGroupColor(Graphic& graphic, Color color);
void setGroupColor(Shadow& effect, Color color);
void setGroupColor(ParticleSystem& system, const StartColor& color);

/// The elements of one kind in a subtree, each with the colour that it had and a changed one.
template <class Element, class Value = Color>
class RecordedColors {
public:
    /// Adds the elements of the root and of its active descendants.
    void record(SceneObject& root, Value (*change)(const Value&)) {
        root.forEachComponentInChildren<Element>([&](Element& element) {
            const Value normal = groupColorOf(element);
            m_pairs.set(element, {normal, change(normal)});
        });
    }

    /// On every recorded element that still exists.
    void show(GroupLook look) const {
        for (const auto& [element, pair] : m_pairs) {
            if (element) {
                setGroupColor(*element, pair.of(look));
            }
        }
    }

    /// On the recorded elements that are active below the root now.
    void showBelow(SceneObject& root, GroupLook look) const {
        root.forEachComponentInChildren<Element>([&](Element& element) {
            if (const Pair* const pair = m_pairs.find(element)) {
                setGroupColor(element, pair->of(look));
            }
        });
    }

private:
    struct Pair {
        [[nodiscard]] const Value& of(GroupLook look) const {
            return look == GroupLook::Normal ? normal : changed;
        }

        Value normal;
        Value changed;
    };

    OrderedMap<Ref<Element>, Pair> m_pairs;
};

} // namespace zel
