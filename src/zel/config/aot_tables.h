#pragma once

#include "zel/base/delegate.h"
#include "zel/base/json.h"
#include "zel/base/type_key.h"
#include "zel/config/encoding/table_buffer.h"
#include "zel/config/tables.h"

#include <memory>

namespace zel::cfg {

/// The set of the battle's tables. It owns them, and so every row.
///
/// The logic module derives from it: its constructor passes a loader on and then calls
/// `ResolveRef`. Any error on the way leaves the constructor, so a half-built set never exists.
class AotTables {
public:
    // A loader is called once for each table, in load order, with the table's `kFileName`.
    using JsonLoader = Delegate<Json(const std::string& fileName)>;
    using BinaryLoader = Delegate<TableBuffer(const std::string& fileName)>;

    AotTables(const AotTables&) = delete;
    AotTables& operator=(const AotTables&) = delete;
    virtual ~AotTables();

    [[nodiscard]] const battle::TbSpLogicAdMapping& TbSpLogicAdMapping() const;
    [[nodiscard]] const battle::TbSkillEvent& TbSkillEvent() const;
    [[nodiscard]] const battle::TbBuff& TbBuff() const;
    [[nodiscard]] const battle::TbSkillAffect& TbSkillAffect() const;
    [[nodiscard]] const battle::TbSkillGain& TbSkillGain() const;
    [[nodiscard]] const battle::TbSkillProjectileAffect& TbSkillProjectileAffect() const;
    [[nodiscard]] const battle::TbSkill& TbSkill() const;
    [[nodiscard]] const battle::TbCardPool& TbCardPool() const;
    [[nodiscard]] const battle::TbSkillBuffTree& TbSkillBuffTree() const;
    [[nodiscard]] const battle::TbConstantsBattle& TbConstantsBattle() const;
    [[nodiscard]] const battle::TbSkillCall& TbSkillCall() const;
    [[nodiscard]] const battle::TbMonsterGroup& TbMonsterGroup() const;
    [[nodiscard]] const battle::TbMonsterStyle& TbMonsterStyle() const;
    [[nodiscard]] const battle::TbMonster& TbMonster() const;

    /// Throws `KeyNotFoundError` for a type that is none of the tables.
    [[nodiscard]] const ConfigTable& Get(TypeKey type) const;

    template <class T>
    [[nodiscard]] const T& Get() const {
        return static_cast<const T&>(Get(TypeKey::of<T>()));
    }

protected:
    explicit AotTables(const JsonLoader& loader);
    explicit AotTables(const BinaryLoader& loader);

    /// Fills the `_Ref` members of every row. Running it again gives the same result.
    virtual void ResolveRef();

private:
    template <class... Tables>
    void load(const auto& loader);
    void loadAll(const auto& loader);

    OrderedMap<TypeKey, std::unique_ptr<ConfigTable>> m_Cache; ///< In load order.
};

} // namespace zel::cfg
