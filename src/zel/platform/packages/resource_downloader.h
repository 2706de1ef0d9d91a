#pragma once

#include "zel/platform/packages/async_operation.h"
#include "zel/platform/packages/package_manifest.h"

namespace zel {

class PackageStore;

struct DownloadSettings {
    int maxParallelFiles = 10;
    int retries = 3;         ///< Further attempts at a file that fails.
    int timeoutSeconds = 60; ///< Real seconds in which an attempt receives nothing.
};

struct DownloadProgress {
    float progress = 0.0F; ///< From 0 to 1, by bytes.
    int totalCount = 0;
    int currentCount = 0;
    std::int64_t totalBytes = 0;
    std::int64_t currentBytes = 0;

    bool operator==(const DownloadProgress&) const = default;
};

struct DownloadError {
    std::string packageName;
    std::string fileName;
    std::string error;
};

/// Fetches bundles into the cache. It knows its totals when it is made, and waits for `begin`.
///
/// The first file that runs out of attempts fails the whole download and stops the other transfers.
/// Finished files stay, so the next downloader fetches only what is missing. After `cancel` no
/// callback is made.
class ResourceDownloader final : public AsyncOperation {
public:
    /// The pause before another attempt, in unscaled engine seconds.
    static constexpr float kRetryPauseSeconds = 0.5F;

    /// Of the given bundles, it fetches those that the store lacks.
    ResourceDownloader(std::shared_ptr<const PackageStore> store,
                       const std::vector<const BundleInfo*>& bundles, DownloadSettings settings);

    /// Called in each frame in which the counts have changed.
    Action<const DownloadProgress&> onProgress;

    /// Called for the file that fails the download, just before the status says so.
    Action<const DownloadError&> onError;

    [[nodiscard]] int totalCount() const { return m_counts.totalCount; }
    [[nodiscard]] std::int64_t totalBytes() const { return m_counts.totalBytes; }
    [[nodiscard]] std::int64_t currentBytes() const { return m_counts.currentBytes; }

    /// Does nothing a second time, or after `cancel`.
    void begin();

private:
    struct Transfer;

    Task<> downloadAll();

    /// True once the file is in the cache. Throws when its last attempt has failed.
    bool advance(Transfer& transfer);
    void report(const std::vector<Transfer>& running, int doneCount, std::int64_t doneBytes);

    std::shared_ptr<const PackageStore> m_store;
    std::vector<BundleInfo> m_files;
    DownloadSettings m_settings;
    DownloadProgress m_counts;
};

} // namespace zel
