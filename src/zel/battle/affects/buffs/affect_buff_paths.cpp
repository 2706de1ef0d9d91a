/*
 * Finds the template paths of status effects and remembers them. A lookup by status tries the
 * weapon's or hero's own template first and then the shared one; a lookup by buff id has a single
 * candidate. Both build their text in one shared buffer and return views, which is why a caller
 * must use a path before asking for the next.
 */
#include "zel/base/format.h"
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/units/defenders/a_hero_node.h"
#include "zel/battle/units/defenders/a_weapon_node.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/services/resources/resource_mgr.h"

/// Where the status effects of buffs come from.

namespace zel {
namespace {

namespace Templates = BattleConstants::Prefab;
using cfg::battle::StatusType;

struct PathCaches {
    OrderedMap<std::string, std::string> byStatus;
    OrderedMap<int, std::string> frontById;
    OrderedMap<int, std::string> backById;
    std::string buffer;
};

EngineLocal<PathCaches> caches;

enum class Side : std::uint8_t { Front, Back };

/// A weapon or a hero, which may have status effects of its own.
struct Caster {
    // The defaults serve an owner that is gone or is neither weapon nor hero: the key ends in the
    // plain word, and the empty `pathPattern` sends `findByStatus` straight to the shared
    // template.
    std::string_view keyPattern = "default";
    std::string_view pathPattern{};
    int id = 0;
};

Caster casterOf(const Life<Attributer>& owner) {
    if (const auto* const weapon = dynamic_cast<const AWeaponNode*>(owner.get())) {
        return {"{0}", Templates::EnemyStatusWeapon, weapon->getWeaponId()};
    }
    if (const auto* const hero = dynamic_cast<const AHeroNode*>(owner.get())) {
        // The prefix keeps hero 12 and weapon 12 apart in the cache, as their keys end in hero12
        // and 12.
        return {"hero{0}", Templates::EnemyStatusHero, hero->getHeroId()};
    }
    return {};
}

bool exists(std::string_view path) {
    return ResourceMgr::Instance().hasAsset(path);
}

std::string findByStatus(Side side, StatusType status, const Caster& caster) {
    const std::string name = formatText(side == Side::Front ? "{0}" : "{0}_back", status);
    if (!caster.pathPattern.empty()) {
        if (std::string own = formatText(caster.pathPattern, caster.id, name); exists(own)) {
            return own;
        }
    }
    std::string shared = formatText(Templates::EnemyStatus, name);
    // A front path is returned unchecked and the caller must test it; a back path is empty if
    // there is no such template.
    return side == Side::Front || exists(shared) ? std::move(shared) : std::string();
}

std::string_view pathByStatus(Side side, StatusType status, const Life<Attributer>& owner) {
    const Caster caster = casterOf(owner);
    std::string& key = caches->buffer;
    key.clear();
    appendFormatted(key, side == Side::Front ? "front_{0}_" : "back_{0}_", status);
    appendFormatted(key, caster.keyPattern, caster.id);
    if (const std::string* const known = caches->byStatus.find(key)) {
        return *known;
    }
    // `key` refers to the shared buffer, so `findByStatus` must not write to that buffer before
    // the key is stored. The result is kept even when it is empty or names a missing template, and
    // stands until `ClearEffectPrefabPathCache`.
    return caches->byStatus.set(key, findByStatus(side, status, caster));
}

/// Only a template that exists is remembered, since a missing one may yet be downloaded.
std::string_view pathById(OrderedMap<int, std::string>& cache, int buffId, std::string_view pattern,
                          const FormatArg& fileName) {
    if (const std::string* const known = cache.find(buffId)) {
        return *known;
    }
    std::string& path = caches->buffer;
    path.clear();
    appendFormatted(path, pattern, fileName);
    return exists(path) ? cache.set(buffId, path) : std::string_view();
}

} // namespace

std::string_view AffectBuff::GetFrontEffectPrefabPath(StatusType status,
                                                      const Life<Attributer>& owner) {
    return pathByStatus(Side::Front, status, owner);
}

std::string_view AffectBuff::GetBackEffectPrefabPath(StatusType status,
                                                     const Life<Attributer>& owner) {
    return pathByStatus(Side::Back, status, owner);
}

std::string_view AffectBuff::GetFrontEffectPrefabPath(int buffId) {
    return pathById(caches->frontById, buffId, BattleConstants::Path::Buff, buffId);
}

std::string_view AffectBuff::GetBackEffectPrefabPath(int buffId) {
    // The temporary file name lives until `pathById` returns, which is as long as it is needed.
    return pathById(caches->backById, buffId, Templates::EnemyStatus,
                    formatText("{0}_back", buffId));
}

void AffectBuff::ClearEffectPrefabPathCache() {
    // The caches by id hold only paths whose template was found, so they have no misses to forget.
    caches->byStatus.clear();
}

} // namespace zel
