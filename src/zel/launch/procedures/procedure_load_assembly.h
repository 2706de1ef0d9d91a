#pragma once

#include "zel/base/ref.h"
#include "zel/launch/procedures/custom_procedure_base.h"
#include "zel/platform/framework/resources/resource_callbacks.h"
#include "zel/platform/modules/assembly.h"

namespace zel {

/// Loads the logic module and its metadata, and enters the module: at most once for each engine,
/// and only from assets that `ModuleAssets` trusts. A retry loads only the group that failed.
class ProcedureLoadAssembly final : public CustomProcedureBase {
public:
    [[nodiscard]] static const AssembliesByName& GetHotfixAssemblys();

    void OnInit(Fsm& fsm) override;
    void OnEnter(Fsm& fsm) override;
    void OnUpdate(Fsm& fsm, float elapsedSeconds, float realElapsedSeconds) override;

private:
    /// The loads of the module or of the metadata. They may report before all have been started.
    struct LoadGroup {
        void report(bool hasSucceeded);

        int countInLoading = 0;
        int countLoadFailed = 0;
        bool isCompleted = false;
        std::shared_ptr<const LoadAssetCallbacks> callbacks;
    };

    void LoadAllHotfixAssembly();
    void LoadAllMetadataForAOTAssembly();
    void startLoad(LoadGroup& group, const std::string& path, std::string_view name);

    void onModuleLoaded(const std::string& path, const std::shared_ptr<Asset>& asset, float seconds,
                        const UserData& userData);
    void onModuleMissing(const std::string& path, LoadResourceStatus status,
                         const std::string& error, const UserData& userData);
    void onMetadataLoaded(const std::string& path, const std::shared_ptr<Asset>& asset,
                          float seconds, const UserData& userData);
    void onMetadataMissing(const std::string& path, LoadResourceStatus status,
                           const std::string& error, const UserData& userData);

    void offerRetry(Fsm& fsm);
    void retry(Fsm& fsm);
    void InvokeHotfixMainEntry(Fsm& fsm);

    LoadGroup m_hotfix;
    LoadGroup m_metadata;
    bool m_ProcedureEnded = false; ///< The module has been entered, or the failure popup is up.
    OrderedMap<std::string, std::string> m_LocationToAssemblyName;
};

} // namespace zel
