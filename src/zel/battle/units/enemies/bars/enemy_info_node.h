#pragma once

#include "zel/battle/units/battle_base_node.h"
#include "zel/battle/units/fwd.h"

namespace zel {

class SavedFields;
class SpriteFillAmount;
class WorldLabel;

/// An enemy's debug bar: its health for a second after each change, and a block of its values.
/// `BattleSettings` says which of the two show.
class EnemyInfoNode : public BattleBaseNode {
public:
    void savedFields(SavedFields& fields);

    void initInfoNode(EnemyNode& enemyNode);
    void updateEnemyInfo();

    // Set on the template.
    Ref<SceneObject> hpNode;
    Ref<SpriteFillAmount> imageHp;
    Ref<WorldLabel> lblHp;
    Ref<WorldLabel> lblInfo;

protected:
    void onCtor() override;

private:
    void flashHealth();
    void hideHealth();
    void showValues();

    Life<EnemyNode> m_enemyNode;
    std::string m_hideScheduleKey;
};

} // namespace zel
