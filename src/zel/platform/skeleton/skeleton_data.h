#pragma once

#include "zel/base/vector.h"
#include "zel/platform/animation/keyframes.h"
#include "zel/platform/assets/asset.h"
#include "zel/platform/graphics/fwd.h"

#include <optional>

namespace zel {

class SavedFields;

/// A place in the plane, relative to a parent: scaled, then turned, then moved.
struct Placement {
    Vector2 position{};
    float rotation = 0.0F; ///< Degrees, anticlockwise.
    Vector2 scale{1.0F, 1.0F};

    void savedFields(SavedFields& fields);
};

/// A keyed motion of a skeleton. Times are in seconds.
struct SkeletonClip {
    /// The keys add to the bone's set-up position and rotation, and multiply its set-up scale.
    struct BoneTrack {
        std::string bone;
        Keyframes<Vector2> position;
        Keyframes<float> rotation;
        Keyframes<Vector2> scale;
        std::size_t boneIndex = 0;

        void savedFields(SavedFields& fields);
    };

    /// The keys replace the part's set-up colour and sprite.
    struct PartTrack {
        std::string part;
        Keyframes<Color> color;
        Keyframes<std::shared_ptr<Sprite>> sprite;
        std::size_t partIndex = 0;

        void savedFields(SavedFields& fields);
    };

    void savedFields(SavedFields& fields);

    std::string name;
    float duration = 0.0F;
    std::vector<BoneTrack> bones;
    std::vector<PartTrack> parts;
};

/// What all skeletons of one kind share (`docs/formats/skeletons.md`). It never changes.
class SkeletonData final : public Asset {
public:
    struct BoneSetup {
        std::string name;
        std::string parent; ///< An earlier bone, or empty.
        Placement placement;
        std::optional<std::size_t> parentIndex;

        void savedFields(SavedFields& fields);
    };

    /// A sprite attached to a bone.
    struct PartSetup {
        std::string name;
        std::string bone;
        std::shared_ptr<Sprite> sprite; ///< Null shows nothing.
        Placement placement;
        Color color = Color::white();
        std::size_t boneIndex = 0;

        void savedFields(SavedFields& fields);
    };

    /// The members named `…Index` are worked out from the names.
    struct Definition {
        std::vector<BoneSetup> bones;
        std::vector<PartSetup> parts; ///< Back to front.
        std::vector<SkeletonClip> animations;
        float defaultMix = 0.0F; ///< Seconds over which one clip fades into the next.

        void savedFields(SavedFields& fields);
    };

    /// Throws `FormatError` for a name that leads nowhere, and for sprites of several textures.
    explicit SkeletonData(Definition definition);

    [[nodiscard]] const std::vector<BoneSetup>& bones() const { return m_definition.bones; }
    [[nodiscard]] const std::vector<PartSetup>& parts() const { return m_definition.parts; }
    [[nodiscard]] float defaultMix() const { return m_definition.defaultMix; }
    [[nodiscard]] const std::vector<SkeletonClip>& animations() const {
        return m_definition.animations;
    }

    /// Null when there is none.
    [[nodiscard]] const SkeletonClip* findAnimation(std::string_view clipName) const;

    /// The one texture of all its sprites; null when it has none.
    [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const { return m_texture; }

private:
    void link(SkeletonClip& clip);
    void adoptTextureOf(const std::shared_ptr<Sprite>& sprite);

    Definition m_definition;
    std::shared_ptr<Texture2D> m_texture;
};

} // namespace zel
