/*
 * Keeps shader values in small lists searched by id: one for vectors, one for textures and one for
 * arrays. Setters go through `slotFor`, which reuses the slot of a known id, so a list has no id
 * twice. Arrays are packed into one shared vector, and an array's place there follows from the
 * sizes of those before it.
 */
#include "zel/platform/graphics/materials/property_block.h"

#include "zel/base/numbers.h"

namespace zel {
namespace {

/// Blocks hold a handful of properties, for which a scan beats any index.
template <class Slots>
auto* findSlot(Slots& slots, PropertyId id) {
    for (auto& slot : slots) {
        if (slot.id == id) {
            return &slot;
        }
    }
    // The cast gives both returns the same pointer type, const or not as `slots` is.
    return static_cast<decltype(slots.data())>(nullptr);
}

template <class Slot>
Slot& slotFor(std::vector<Slot>& slots, PropertyId id) {
    Slot* const slot = findSlot(slots, id);
    // The reference holds until the next slot is added, which may move the list.
    return slot != nullptr ? *slot : slots.emplace_back(Slot{.id = id});
}

} // namespace

void PropertyBlock::setVector(PropertyId id, Vector4 value) {
    slotFor(m_values, id).vector = value;
}

void PropertyBlock::setTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    slotFor(m_textures, id).texture = std::move(texture);
}

void PropertyBlock::setVectorArray(PropertyId id, std::span<const Vector4> values) {
    // The slot has to exist before the lookup: a new one has size 0 and comes last, so its empty
    // span marks the end of the elements.
    ArraySlot& slot = slotFor(m_arrays, id);
    const std::span<const Vector4> earlier = getVectorArray(id);
    const auto start = m_arrayElements.begin() + (earlier.data() - m_arrayElements.data());
    // Later arrays move along: with sizes 3, 2 and 4, setting the second to one element moves the
    // third's start from 5 to 4.
    const auto gap = m_arrayElements.erase(start, start + std::ssize(earlier));
    m_arrayElements.insert(gap, values.begin(), values.end());
    // The size changes last, because the lookup above needs the old one.
    slot.size = values.size();
}

int PropertyBlock::getInt(PropertyId id) const {
    return truncateToInt(getFloat(id));
}

Vector4 PropertyBlock::getVector(PropertyId id) const {
    const Vector4* const vector = findVector(id);
    return vector != nullptr ? *vector : Vector4(0.0F);
}

const std::shared_ptr<Texture>& PropertyBlock::getTexture(PropertyId id) const {
    // A lasting null, so that a missing texture can be returned by reference too.
    static const std::shared_ptr<Texture> none;
    const TextureSlot* const slot = findSlot(m_textures, id);
    return slot != nullptr ? slot->texture : none;
}

std::span<const Vector4> PropertyBlock::getVectorArray(PropertyId id) const {
    std::size_t start = 0;
    for (const ArraySlot& slot : m_arrays) {
        if (slot.id == id) {
            return std::span(m_arrayElements).subspan(start, slot.size);
        }
        start += slot.size;
    }
    return {};
}

const Vector4* PropertyBlock::findVector(PropertyId id) const {
    const Value* const value = findSlot(m_values, id);
    return value != nullptr ? &value->vector : nullptr;
}

bool PropertyBlock::hasProperty(PropertyId id) const {
    return findSlot(m_values, id) != nullptr || findSlot(m_textures, id) != nullptr ||
           findSlot(m_arrays, id) != nullptr;
}

void PropertyBlock::clear() {
    m_values.clear();
    m_textures.clear();
    // Slots and elements must be emptied together, or the computed starts would be wrong.
    m_arrays.clear();
    m_arrayElements.clear();
}

} // namespace zel
