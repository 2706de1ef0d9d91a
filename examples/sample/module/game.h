#pragma once

#include "zel/platform/scene/component.h"
#include "zel/platform/ui/fwd.h"

#include "sample/battle/sample_battle.h"
#include "sample/module/game_tables.h"
#include "sample/module/waves.h"
#include "sample/score.h"

#include <optional>

namespace zel::sample {

/// The one battle of this game: it mans the wall, lets the waves loose and keeps the score.
class Game final : public Component {
public:
    void savedFields(SavedFields& fields);

private:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    void rollDice();
    void manTheWall();
    void beginWave(int number);
    void countKill();
    void showWall();
    void takeScore();

    Ref<Image> m_wallBar;
    Ref<Text> m_wallLabel;
    Ref<Text> m_waveLabel;
    Ref<Text> m_killsLabel;

    // Absent until the component wakes.
    std::optional<GameTables> m_tables;
    std::optional<Waves> m_waves;
    std::optional<SampleBattle> m_battle;

    Score m_score;
};

} // namespace zel::sample
