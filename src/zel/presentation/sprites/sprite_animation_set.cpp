/*
 * Loads a set of clips and finds them by name. Each set builds its own name index on the first
 * lookup and keeps it until ClearIndex, and a name it lacks is passed on to the nested set. The
 * listing methods walk the chain directly and do not use the index.
 */
#include "zel/presentation/sprites/sprite_animation_set.h"

#include "zel/base/json.h"
#include "zel/base/ordered_set.h"
#include "zel/platform/assets/asset_file.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/services/log/log_util.h"

namespace zel {

std::shared_ptr<SpriteAnimationSet> SpriteAnimationSet::decode(const AssetFile& file) {
    auto set = std::make_shared<SpriteAnimationSet>();
    // Optional, so that a null entry in the file stays null and the later clips keep their
    // positions.
    std::vector<std::optional<SpriteAnimationClip>> savedClips;
    const auto listFields = [&](SavedFields& fields) {
        fields("nestedSet", set->nestedSet);
        fields("clips", savedClips);
    };
    readSavedFields(file.json(), listFields, &file);

    for (std::optional<SpriteAnimationClip>& clip : savedClips) {
        set->clips.push_back(clip ? std::make_shared<SpriteAnimationClip>(std::move(*clip))
                                  : nullptr);
    }
    return set;
}

void SpriteAnimationSet::EnsureIndex() const {
    if (m_nameToClip) {
        return;
    }
    m_nameToClip.emplace();
    for (const Clip& clip : clips) {
        // A failed insert leaves the earlier clip in place, so the first bearer of a name wins.
        if (clip && !clip->name.empty() && !m_nameToClip->insert(clip->name, clip)) {
            LogUtil::LogWarning("Duplicate clip name in SpriteAnimationSet: {0}", clip->name);
        }
    }
}

SpriteAnimationSet::Clip SpriteAnimationSet::TryGetClip(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    EnsureIndex();
    if (const Clip* const clip = m_nameToClip->find(name)) {
        return *clip;
    }
    return nestedSet ? nestedSet->TryGetClip(name) : nullptr;
}

std::vector<SpriteAnimationSet::Clip> SpriteAnimationSet::GetAllClips() const {
    std::vector<Clip> all;
    for (const SpriteAnimationSet* set = this; set != nullptr; set = set->nestedSet.get()) {
        all.insert(all.end(), set->clips.begin(), set->clips.end());
    }
    // GetAllClipNames relies on this, as it reads each clip without a check. Clips with the same
    // name all stay.
    std::erase(all, nullptr);
    return all;
}

std::vector<std::string> SpriteAnimationSet::GetAllClipNames() const {
    std::vector<std::string> names;
    OrderedSet<std::string> seen;
    for (const Clip& clip : GetAllClips()) {
        // The set only tells whether a name is new; the vector keeps the order. Names a, b, a give
        // a, b.
        if (!clip->name.empty() && seen.insert(clip->name)) {
            names.push_back(clip->name);
        }
    }
    return names;
}

} // namespace zel
