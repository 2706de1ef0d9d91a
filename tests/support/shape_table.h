#pragma once

#include "zel/base/type_key.h"
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/lasers/i_weapon1_judgement_skill.h"
#include "zel/battle/affects/lightning/chain_config.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/services/resources/ui_util.h"

#include "support/affect_templates.h"

#include <array>

/// Every kind of affect but the buff, and how to set one off by hand.

namespace zel::test {

/// The health that `near`, `far` and `aside` lose.
using Losses = std::array<int, 3>;

inline constexpr int kAura = 3'000'500; ///< The halo's buff, whose row the user adds.
inline constexpr AffectCollider kCircle{.shape = CollideType::Circle};
inline constexpr AffectCollider kBox{.shape = CollideType::Rectangle};
inline constexpr AffectCollider kBeam{.shape = CollideType::RectRay};

struct Judgement final : IWeapon1JudgementSkill {
    Life<EnemyNode> getDiagonalEnemyNode() override { return shared; }
    void setDiagonalEnemyNode(Life<EnemyNode> enemy) override {
        shared = enemy;
        ++choices;
    }

    Life<EnemyNode> shared;
    int choices = 0;
};

template <class Kind>
struct Revealed : Kind {
    using Config = typename decltype(Revealed::m_affectConfig)::element_type;
};
template <class Kind>
using ConfigOf = typename Revealed<Kind>::Config;
template <class Kind>
using RecordOf = std::remove_cvref_t<decltype(*ConfigOf<Kind>::affectData)>;

/// Who sets a shape off, from where, and at whom.
struct ShapeStage {
    template <class Kind>
    [[nodiscard]] std::shared_ptr<ConfigOf<Kind>> configure() const {
        using Config = ConfigOf<Kind>;
        const auto typed = record.as<RecordOf<Kind>>();
        std::shared_ptr<Config> config;
        if constexpr (std::is_same_v<Config, ChainConfig>) {
            config = std::make_shared<Config>(typed, far->sceneObject(), aside->sceneObject());
        } else {
            config = std::make_shared<Config>(typed);
        }
        config->originPosition = origin;
        config->originAngle = angle;
        return config;
    }

    /// Activates a shape, whose configuration `adjust` may change first. Those that tick are run.
    template <class Kind>
    Ref<Kind> launch(const Action<ConfigOf<Kind>&>& adjust) const {
        const auto config = configure<Kind>();
        adjust(*config);
        const Ref<Kind> affect = UiUtil::outPool<Kind>(
            record->prefabPath(), BattleAOT::DefenceLayer().getAffectLayerTransform());
        affect->activeAffect(owner, config);
        if (affect->isActive && !affect->isRunning) {
            affect->runAffect();
        }
        return affect;
    }

    Life<Attributer> owner;
    Ref<AffectBaseData> record;
    Life<EnemyNode> near;
    Life<EnemyNode> far;
    Life<EnemyNode> aside;
    Vector3 origin{0.0F, 0.0F, -300.0F};
    float angle = 90.0F;
};

/// What the row and the template of a shape are made from.
struct ShapeSetup {
    std::string kind; ///< The name of its class.
    AffectType table;
    std::string attributes; ///< All but `Damage`.
    AffectCollider collider;
};

template <class Kind>
[[nodiscard]] ShapeSetup setupOf(std::string attributes, const AffectCollider& collider) {
    constexpr AffectType kTable = std::is_same_v<RecordOf<Kind>, BulletData> ? AffectType::Bullet
                                  : std::is_same_v<RecordOf<Kind>, CallData> ? AffectType::Call
                                                                             : AffectType::Affect;
    return {std::string(TypeKey::of<Kind>().name()), kTable, std::move(attributes), collider};
}

/// The results hold from the stage's usual origin, with hits of 100, `near` at (0, -200), `far` at
/// (0, 0) and `aside` at (300, 0).
struct ShapeCase {
    ShapeSetup setup;
    Delegate<Ref<BaseAffect>(ShapeStage)> launch;
    Losses losses;
    std::optional<Vector3> arrival{};
    std::optional<int> hitReports{}; ///< Unless there is one for each 100 lost.

    ShapeCase arrivingAt(Vector3 position) && {
        arrival = position;
        return std::move(*this);
    }
    ShapeCase reporting(int hits) && {
        hitReports = hits;
        return std::move(*this);
    }
};

[[nodiscard]] std::vector<ShapeCase> everyShape();

} // namespace zel::test
