/*
 * Loads the battle's tables through a caller's loader, keeps them by type and hands them out. Both
 * constructors, for JSON and for binary input, run the same generic load. Pointers between rows
 * are filled by a later `ResolveRef`, once the whole set is there. The named getters all go
 * through the keyed lookup.
 */
#include "zel/config/aot_tables.h"

#include "zel/config/table_errors.h"

namespace zel::cfg {

template <class... Tables>
void AotTables::load(const auto& loader) {
    const auto loadOne = [&]<class T>(std::type_identity<T>) {
        // A named variable, so that a table can take the file as an lvalue, as the rows do with
        // `TableBuffer&`.
        auto file = loader(std::string(T::kFileName));
        m_Cache.set(TypeKey::of<T>(), std::make_unique<T>(file));
    };
    (loadOne(std::type_identity<Tables>()), ...);
}

void AotTables::loadAll(const auto& loader) {
    // This order is the order of the loader calls and of `ResolveRef`. A table may stand before
    // one it refers to, since no row is linked during loading.
    load<battle::TbSpLogicAdMapping, battle::TbSkillEvent, battle::TbBuff, battle::TbSkillAffect,
         battle::TbSkillGain, battle::TbSkillProjectileAffect, battle::TbSkill, battle::TbCardPool,
         battle::TbSkillBuffTree, battle::TbConstantsBattle, battle::TbSkillCall,
         battle::TbMonsterGroup, battle::TbMonsterStyle, battle::TbMonster>(loader);
}

AotTables::AotTables(const JsonLoader& loader) {
    loadAll(loader);
}

AotTables::AotTables(const BinaryLoader& loader) {
    loadAll(loader);
}

AotTables::~AotTables() = default;

void AotTables::ResolveRef() {
    for (const auto& [type, table] : m_Cache) {
        // Each table gets the whole set, because its rows may name rows of another table. If that
        // other table were not loaded, `Get` would throw here.
        table->ResolveRef(*this);
    }
}

const ConfigTable& AotTables::Get(TypeKey type) const {
    const auto* const table = m_Cache.find(type);
    if (table == nullptr) {
        throwKeyNotFound(type.fullName());
    }
    // The first star follows the pointer into the map, the second the `unique_ptr` to the table.
    return **table;
}

const battle::TbSpLogicAdMapping& AotTables::TbSpLogicAdMapping() const {
    return Get<battle::TbSpLogicAdMapping>();
}

const battle::TbSkillEvent& AotTables::TbSkillEvent() const {
    return Get<battle::TbSkillEvent>();
}

const battle::TbBuff& AotTables::TbBuff() const {
    return Get<battle::TbBuff>();
}

const battle::TbSkillAffect& AotTables::TbSkillAffect() const {
    return Get<battle::TbSkillAffect>();
}

const battle::TbSkillGain& AotTables::TbSkillGain() const {
    return Get<battle::TbSkillGain>();
}

const battle::TbSkillProjectileAffect& AotTables::TbSkillProjectileAffect() const {
    return Get<battle::TbSkillProjectileAffect>();
}

const battle::TbSkill& AotTables::TbSkill() const {
    return Get<battle::TbSkill>();
}

const battle::TbCardPool& AotTables::TbCardPool() const {
    return Get<battle::TbCardPool>();
}

const battle::TbSkillBuffTree& AotTables::TbSkillBuffTree() const {
    return Get<battle::TbSkillBuffTree>();
}

const battle::TbConstantsBattle& AotTables::TbConstantsBattle() const {
    return Get<battle::TbConstantsBattle>();
}

const battle::TbSkillCall& AotTables::TbSkillCall() const {
    return Get<battle::TbSkillCall>();
}

const battle::TbMonsterGroup& AotTables::TbMonsterGroup() const {
    return Get<battle::TbMonsterGroup>();
}

const battle::TbMonsterStyle& AotTables::TbMonsterStyle() const {
    return Get<battle::TbMonsterStyle>();
}

const battle::TbMonster& AotTables::TbMonster() const {
    return Get<battle::TbMonster>();
}

} // namespace zel::cfg
