#pragma once

#include "zel/base/ref.h"
#include "zel/launch/procedures/custom_procedure_base.h"
#include "zel/platform/routines/fwd.h"

#include <memory>
#include <string>

namespace zel {

class ResourceDownloader;
struct DownloadError;
struct DownloadProgress;

/// Downloads the bundles of the manifest that the device lacks, after asking if it is on mobile
/// data. Each entry asks the package anew what is missing, and leaving stops its download.
class ProcedureUpdateResources final : public CustomProcedureBase {
public:
    void OnEnter(Fsm& fsm) override;
    void OnLeave(Fsm& fsm, bool isShutdown) override;

private:
    void CreateDownloader();
    void askAboutMobileData();
    void beginDownload();
    Task<> StartDownload(std::shared_ptr<ResourceDownloader> downloader);
    static Task<> ClearUnusedCacheFiles();

    void OnDownloadErrorCallback(const DownloadError& failure) const;
    void OnDownloadProgressCallback(const DownloadProgress& counts) const;
    void offerRetry() const;

    std::shared_ptr<ResourceDownloader> m_DownloaderOperation; ///< Null between entries.
    Ref<Fsm> m_CurrentProcedureOwner;
    std::string m_TotalDownload; ///< Such as "12.50MB".
    std::string m_DownloadText;
};

} // namespace zel
