#pragma once

#include "zel/platform/packages/async_request.h"

#include <optional>

namespace zel {

ZEL_ENUM(ABLoaderState, Ready, Loading, Complete, Fail);

/// Opens one plain bundle file outside any package. Its owner calls `UpdateState` in every frame.
class ABLoader {
public:
    /// The bytes at the start of the file that come before the bundle, and are never looked at.
    static constexpr std::size_t kBundleOffset = 32;

    ABLoader(std::string name, std::string path, Action<bool> onComplete = nullptr,
             Action<float> onProgress = nullptr);

    std::string resPath;
    Action<bool> complete;  ///< Told whether the bundle opened.
    Action<float> progress; ///< From 0 to 1.
    ABLoaderState state = ABLoaderState::Ready;

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::string& ToString() const { return m_name; }

    /// Null until it has been opened.
    [[nodiscard]] const std::shared_ptr<AssetBundle>& bundle() const { return m_bundle; }

    void StartLoadAsync();

    /// Loads the bundle without a change of state or a callback. The loader must outlive it.
    [[nodiscard]] Routine StartLoadSync();

    /// Reports a failure to `complete`. Success is left to `CallFinish`.
    ABLoaderState UpdateState();
    void CallFinish() const;

    // Both throw `NullReferenceError` without a bundle.
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;
    void Unload();

private:
    [[nodiscard]] BundleCreateRequest requestBundle() const;

    std::string m_name;
    std::shared_ptr<AssetBundle> m_bundle;
    std::optional<BundleCreateRequest> m_request;
};

} // namespace zel
