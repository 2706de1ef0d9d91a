/*
 * Describes how skeleton data is saved and links it up for playing. The `savedFields` methods
 * handle names, and the `SkeletonData` constructor then turns these into indices, so posing needs
 * no search by name. It also settles on the one texture that the set-up sprites and the keyed
 * sprites share. A failure throws from the constructor, so no partly linked data comes into being.
 */
#include "zel/platform/skeleton/skeleton_data.h"

#include "zel/base/format.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {
namespace {

// Gives the first match when names repeat. `kind` serves only the error message.
template <class Items>
std::size_t indexOf(const Items& items, std::string_view name, std::string_view kind) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].name == name) {
            return index;
        }
    }
    throw FormatError(formatText("there is no {0} \"{1}\"", kind, name));
}

} // namespace

void Placement::savedFields(SavedFields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
}

void SkeletonClip::BoneTrack::savedFields(SavedFields& fields) {
    fields("bone", bone);
    listInTimeOrder(fields, "position", position);
    listInTimeOrder(fields, "rotation", rotation);
    listInTimeOrder(fields, "scale", scale);
}

void SkeletonClip::PartTrack::savedFields(SavedFields& fields) {
    fields("part", part);
    listInTimeOrder(fields, "color", color);
    listInTimeOrder(fields, "sprite", sprite);
}

void SkeletonClip::savedFields(SavedFields& fields) {
    fields("name", name);
    fields("duration", duration);
    fields("bones", bones);
    fields("parts", parts);
    fields.expect(duration >= 0.0F, "the duration must not be negative");
}

void SkeletonData::BoneSetup::savedFields(SavedFields& fields) {
    fields("name", name);
    fields("parent", parent);
    // Called directly rather than under a name of its own, so position, rotation and scale sit
    // beside the bone's other fields.
    placement.savedFields(fields);
}

void SkeletonData::PartSetup::savedFields(SavedFields& fields) {
    fields("name", name);
    fields("bone", bone);
    fields("sprite", sprite);
    fields("color", color);
    placement.savedFields(fields);
}

void SkeletonData::Definition::savedFields(SavedFields& fields) {
    fields("bones", bones);
    fields("parts", parts);
    fields("animations", animations);
    fields("defaultMix", defaultMix);
}

SkeletonData::SkeletonData(Definition definition) : m_definition(std::move(definition)) {
    for (std::size_t index = 0; index < bones().size(); ++index) {
        BoneSetup& bone = m_definition.bones[index];
        // An index that came with the definition is dropped, so the name alone decides; an empty
        // name leaves a root bone.
        bone.parentIndex.reset();
        if (!bone.parent.empty()) {
            // Only the bones before this one are searched: bone 2 may hang from bone 0 or 1. That
            // rules out cycles and lets `Skeleton::takePose` place all bones in one forward pass.
            bone.parentIndex =
                indexOf(std::span(bones()).first(index), bone.parent, "earlier bone");
        }
    }
    for (PartSetup& part : m_definition.parts) {
        part.boneIndex = indexOf(bones(), part.bone, "bone");
        adoptTextureOf(part.sprite);
    }
    // Clips are linked once the bones and parts are complete, as their tracks refer to both.
    for (SkeletonClip& clip : m_definition.animations) {
        link(clip);
    }
}

const SkeletonClip* SkeletonData::findAnimation(std::string_view clipName) const {
    const auto clip = std::ranges::find(animations(), clipName, &SkeletonClip::name);
    return clip != animations().end() ? &*clip : nullptr;
}

void SkeletonData::link(SkeletonClip& clip) {
    for (SkeletonClip::BoneTrack& track : clip.bones) {
        track.boneIndex = indexOf(bones(), track.bone, "bone");
    }
    for (SkeletonClip::PartTrack& track : clip.parts) {
        track.partIndex = indexOf(parts(), track.part, "part");
        // A keyed sprite can replace the set-up one during play, so it must come from the same
        // texture.
        for (const auto& key : track.sprite) {
            adoptTextureOf(key.value);
        }
    }
}

void SkeletonData::adoptTextureOf(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) {
        return;
    }
    // Textures are compared by identity, so two separate objects with equal content still count as
    // different. The first sprite with a texture sets the one that later sprites must match.
    if (m_texture && m_texture != sprite->texture()) {
        throw FormatError("the sprites of a skeleton must share one texture");
    }
    m_texture = sprite->texture();
}

} // namespace zel
