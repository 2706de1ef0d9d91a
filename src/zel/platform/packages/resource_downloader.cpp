/*
 * Downloads a fixed list of files side by side and retries those that fail. The constructor
 * settles the list and its totals, and `begin` starts one coroutine that, frame by frame, fills
 * free slots, moves each transfer on and then reports. The transfers point into `m_files`, so that
 * vector must not change once the download has begun.
 */
#include "zel/platform/packages/resource_downloader.h"

#include "zel/base/format.h"
#include "zel/base/ordered_set.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/package_services.h"
#include "zel/platform/packages/package_store.h"

namespace zel {

/// One file, from its first attempt to its last. Between attempts it has no request.
struct ResourceDownloader::Transfer {
    const BundleInfo* file = nullptr;
    std::optional<WebRequest> request;
    // Passed to the store as the number of the next attempt, counted from 0.
    int failedAttempts = 0;
    float pauseSeconds = 0.0F;
};

ResourceDownloader::ResourceDownloader(std::shared_ptr<const PackageStore> store,
                                       const std::vector<const BundleInfo*>& bundles,
                                       DownloadSettings settings)
    : m_store(std::move(store)), m_settings(settings) {
    OrderedSet<std::string> hashes;
    for (const BundleInfo* const bundle : bundles) {
        // Bundles that share a hash are fetched and counted once.
        if (m_store->needsDownload(*bundle) && hashes.insert(bundle->hash)) {
            m_files.push_back({.name = bundle->name, .size = bundle->size, .hash = bundle->hash});
            ++m_counts.totalCount;
            m_counts.totalBytes += bundle->size;
        }
    }
}

void ResourceDownloader::begin() {
    if (status() == OperationStatus::None) {
        start(downloadAll());
    }
}

Task<> ResourceDownloader::downloadAll() {
    // The transfers live in this frame, so a failure or a cancellation abandons them all.
    std::vector<Transfer> running;
    auto waiting = m_files.cbegin();
    int doneCount = 0;
    std::int64_t doneBytes = 0;
    while (doneCount < totalCount()) {
        // At least one slot is kept, so a limit of 0 or less cannot leave the loop waiting
        // forever.
        while (waiting != m_files.cend() &&
               std::ssize(running) < std::max(m_settings.maxParallelFiles, 1)) {
            running.push_back({.file = &*waiting++});
        }
        for (auto transfer = running.begin(); transfer != running.end();) {
            if (advance(*transfer)) {
                ++doneCount;
                doneBytes += transfer->file->size;
                transfer = running.erase(transfer);
            } else {
                ++transfer;
            }
        }
        report(running, doneCount, doneBytes);
        if (doneCount < totalCount()) {
            co_await nextFrame();
        }
    }
}

bool ResourceDownloader::advance(Transfer& transfer) {
    const BundleInfo& file = *transfer.file;
    if (!transfer.request) {
        // A new transfer has no pause left, so its request starts on the first call.
        transfer.pauseSeconds -= Time::unscaledDeltaTime();
        if (transfer.pauseSeconds <= 0.0F) {
            transfer.request =
                m_store->download(file, transfer.failedAttempts, m_settings.timeoutSeconds);
        }
        return false;
    }
    // A running request returns false here and a successful one true; only a failed one goes on.
    if (!transfer.request->isDone() || transfer.request->succeeded()) {
        return transfer.request->isDone();
    }

    const DownloadError failure{m_store->packageName(), file.name, transfer.request->error()};
    const std::string message = formatText("Cannot download {0}: {1}", file.name, failure.error);
    // With 3 retries, failures 1 to 3 lead to another attempt and the fourth throws.
    if (++transfer.failedAttempts > m_settings.retries) {
        runGuarded([&] { onError(failure); });
        throw IoError(message);
    }
    AssetPackages::logger().Warning(message);
    transfer.request.reset();
    transfer.pauseSeconds = kRetryPauseSeconds;
    return false;
}

void ResourceDownloader::report(const std::vector<Transfer>& running, int doneCount,
                                std::int64_t doneBytes) {
    DownloadProgress counts = m_counts;
    counts.currentCount = doneCount;
    counts.currentBytes = doneBytes;
    for (const Transfer& transfer : running) {
        // Resetting a failed request takes its bytes out of the sum, so progress can fall.
        counts.currentBytes += transfer.request ? transfer.request->receivedBytes() : 0;
    }
    // With 100 bytes finished, 50 received and 300 in total, this gives 0.5. The minimum of 1
    // avoids a division by zero when the files have size 0.
    counts.progress = static_cast<float>(counts.currentBytes) /
                      static_cast<float>(std::max<std::int64_t>(counts.totalBytes, 1));
    if (counts != m_counts) {
        // Stored before the callbacks, so `currentBytes` already agrees with what they are told.
        m_counts = counts;
        reportProgress(counts.progress);
        runGuarded([&] { onProgress(counts); });
    }
}

} // namespace zel
