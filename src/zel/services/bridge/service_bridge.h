#pragma once

#include "zel/base/delegate.h"

namespace zel {

class IConfigManager;
class ILanguageMgr;

/// The part of the logic module's bridge that the layers below the battle need.
/// `IAOTBridge` extends it. The objects belong to the module.
class IServiceBridge {
public:
    virtual ~IServiceBridge() = default;

    [[nodiscard]] virtual IConfigManager* GetConfigManager() = 0;
    [[nodiscard]] virtual ILanguageMgr* GetLanguageMgr() = 0;
};

/// How tables and texts reach the bridge without knowing the battle.
class ServiceBridge {
public:
    using Source = Delegate<IServiceBridge*()>;

    ServiceBridge() = delete;

    /// Gives the current bridge, or null. `BattleAOT` points it at its `Bridge` field when that
    /// field is made, so whoever assigns the field has nothing more to do.
    [[nodiscard]] static Source& source();

    // Each read asks the bridge anew, and throws `NullReferenceError` if it or its answer is
    // absent.
    [[nodiscard]] static IConfigManager& ConfigManager();
    [[nodiscard]] static ILanguageMgr& LanguageMgr();
};

} // namespace zel
