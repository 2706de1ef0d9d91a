#include "zel/launch/outside/log_viewer.h"

#include "zel/launch/outside/outside_services.h"

namespace zel {

void LogViewer::show() {
    m_isShown = true;
    if (const std::shared_ptr<ILogViewer> viewer = OutsideServices::current().logViewer) {
        viewer->show();
    }
}

} // namespace zel
