/*
 * Fetches the files that the package reports as missing, then hands over to
 * ProcedureVerifyResources. OnEnter creates a downloader; with nothing to fetch the state changes
 * at once, otherwise the download begins directly or, on mobile data, after the player agrees.
 * Callbacks feed the launch screen while a coroutine awaits the end and picks the next step.
 * m_DownloaderOperation stands for the current entry, and OnLeave empties it.
 */
#include "zel/launch/procedures/procedure_update_resources.h"

#include "zel/base/text.h"
#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/procedures/game_package.h"
#include "zel/launch/procedures/launch_screen.h"
#include "zel/launch/procedures/passing_procedures.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/platform/routines/tasks.h"

namespace zel {
namespace {

using launch_screen::textOf;

constexpr DownloadSettings kDownloadSettings{
    .maxParallelFiles = 10, .retries = 3, .timeoutSeconds = 60};

// Counts 1,048,576 bytes to the megabyte, so 13,107,200 bytes give "12.50".
std::string megabytes(std::int64_t bytes) {
    constexpr double kBytesPerMegabyte = 1 << 20;
    return toText(static_cast<double>(bytes) / kBytesPerMegabyte, "F2");
}

} // namespace

void ProcedureUpdateResources::OnEnter(Fsm& fsm) {
    FrameworkLog::debug("Update resources...");
    // Stored before CreateDownloader, which may change the state at once. The download callbacks
    // need it later too, as they are not handed the machine.
    m_CurrentProcedureOwner = fsm;
    launch_screen::showStep("/pre/update/update_resource");
    CreateDownloader();
}

void ProcedureUpdateResources::OnLeave(Fsm& /*fsm*/, bool /*isShutdown*/) {
    // The member is emptied before the cancel, so a coroutine that wakes because of it already
    // finds that its entry is over.
    if (const auto downloader = std::exchange(m_DownloaderOperation, nullptr)) {
        downloader->cancel();
    }
    m_TotalDownload.clear();
}

void ProcedureUpdateResources::CreateDownloader() {
    const auto downloader = gamePackage().createDownloader(kDownloadSettings);
    // This path leaves m_DownloaderOperation null, so OnLeave has nothing to cancel.
    if (downloader->totalCount() <= 0) {
        FrameworkLog::debug("No resource need to update.");
        m_CurrentProcedureOwner->changeState<ProcedureVerifyResources>();
        return;
    }
    m_DownloaderOperation = downloader;
    // The ellipsis goes because the progress line continues this text with the amounts.
    m_DownloadText = replaceAll(textOf("/pre/update/download_resource"), "…", "");
    m_TotalDownload = megabytes(downloader->totalBytes()) + "MB";
    FrameworkLog::debug("{0}Count , {1}Bytes resources need to update.", downloader->totalCount(),
                        downloader->totalBytes());
    if (Host::current().reachability == NetworkReachability::MobileCarrier) {
        askAboutMobileData();
    } else {
        beginDownload();
    }
}

void ProcedureUpdateResources::askAboutMobileData() {
    // Asks about what is left, not the total: with 52,428,800 bytes in all and 20,971,520 present,
    // the player reads "30.00".
    const std::string due =
        megabytes(m_DownloaderOperation->totalBytes() - m_DownloaderOperation->currentBytes());
    launch_screen::askOrQuit("/pre/title/non_wifi",
                             replaceAll(textOf("/pre/content/non_wifi"), "$[PackageSize]", due),
                             {this, &ProcedureUpdateResources::beginDownload});
}

void ProcedureUpdateResources::beginDownload() {
    // The question may be answered after the state was left, when there is no downloader to start.
    if (m_DownloaderOperation) {
        detach(StartDownload(m_DownloaderOperation));
    }
}

// Holds its own reference, so the downloader outlives OnLeave and can still be compared after the
// await.
Task<> ProcedureUpdateResources::StartDownload(std::shared_ptr<ResourceDownloader> downloader) {
    // Both callbacks are attached before begin, so that no early report is lost.
    downloader->onError = {this, &ProcedureUpdateResources::OnDownloadErrorCallback};
    downloader->onProgress = {this, &ProcedureUpdateResources::OnDownloadProgressCallback};
    downloader->begin();
    co_await downloader->completion();
    // Compares pointers instead of testing for null, because a new entry may have stored another
    // downloader in the meantime.
    if (downloader != m_DownloaderOperation) {
        co_return; // Its entry has been left, so its outcome no longer concerns the player.
    }
    if (downloader->failed()) {
        FrameworkLog::error("Download resources failed, {0}", downloader->error());
        offerRetry();
        co_return;
    }
    // Not awaited: the next state need not wait for the cleanup, whose failure is only logged as a
    // warning. The task is static and so does not depend on members that OnLeave resets.
    detach(ClearUnusedCacheFiles());
    // Set before the state changes, so the next state can read it as soon as it is entered.
    m_CurrentProcedureOwner->setData(procedure_data::kUpdateDownloadCompleted, true);
    m_CurrentProcedureOwner->changeState<ProcedureVerifyResources>();
}

Task<> ProcedureUpdateResources::ClearUnusedCacheFiles() {
    FrameworkLog::debug("Clear unused cache files.");
    const std::shared_ptr<AsyncOperation> clearing = gamePackage().clearUnusedCacheFilesAsync();
    co_await clearing->completion();
    if (clearing->succeeded()) {
        FrameworkLog::debug("Clear unused cache files succeed.");
    } else {
        FrameworkLog::warning("Clear unused cache files failed, {0}", clearing->error());
    }
}

void ProcedureUpdateResources::OnDownloadErrorCallback(const DownloadError& failure) const {
    FrameworkLog::error("Failed to download file :{0}, {1}, {2}", failure.packageName,
                        failure.fileName, failure.error);
    offerRetry();
}

void ProcedureUpdateResources::OnDownloadProgressCallback(const DownloadProgress& counts) const {
    FrameworkLog::debug("Downloading {0}/{1} files, {2}/{3} bytes.", counts.currentCount,
                        counts.totalCount, counts.currentBytes, counts.totalBytes);
    const Ref<GameMainEntry> entry = GameMainEntry::Instance();
    // m_TotalDownload already carries its unit, so the format adds "MB" to the first amount alone,
    // as in "3.25MB / 12.50MB".
    entry->SetMsg(formatText("{0} {1}MB / {2}", m_DownloadText, megabytes(counts.currentBytes),
                             m_TotalDownload));
    entry->UpdateProgress(counts.progress);
}

void ProcedureUpdateResources::offerRetry() const {
    gamePackage().doubtManifest();
    launch_screen::offerRetry<ProcedureUpdateResources>(m_CurrentProcedureOwner,
                                                        textOf("/pre/error/download"));
}

} // namespace zel
