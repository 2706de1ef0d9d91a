#include "sample/host/update_server.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/product/resource_constant.h"

#include <httplib.h>

namespace zel::sample {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* kLoopback = "127.0.0.1";

/// Announces the version that the package was built as.
std::string versionAnswer() {
    const std::string version = ResourceConstant::OriginalGameVersion();
    const std::vector<std::string_view> parts = split(version, ".");
    return formatText(R"({{"code": 0, "majorVersion": {0}, "minorVersion": {1},)"
                      R"( "patchVersion": {2}, "resVersion": {3}}})",
                      parts.at(0), parts.at(1), parts.at(2), parts.at(3));
}

} // namespace

UpdateServer::UpdateServer(const std::string& packageFolder, int latencyMilliseconds)
    : m_server(std::make_unique<httplib::Server>()) {
    m_server->Post("/api/version/check", [answer = versionAnswer()](const Request&, Response& out) {
        out.set_content(answer, "application/json");
    });
    m_server->set_mount_point(formatText("/ANDROID/{0}", ResourceConstant::GameVersion),
                              packageFolder);
    m_server->set_post_routing_handler([latencyMilliseconds](const Request&, Response&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(latencyMilliseconds));
    });
    // An idle connection would hold up one of the server's few threads, and its end.
    m_server->set_keep_alive_max_count(1);

    int listener = -1;
    m_server->set_socket_options([&listener](int socket) { listener = socket; });
    const int port = m_server->bind_to_any_port(kLoopback);
    if (port < 0) {
        throw IoError("The update server found no port to listen on.");
    }
    // The downloader connects ten times at once, and one that finds the queue full loses a second.
    listen(listener, SOMAXCONN);
    m_url = formatText("http://{0}:{1}", kLoopback, port);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });

    // `stop` does nothing to a server that has yet to start.
    while (!m_server->is_running()) {
        std::this_thread::yield();
    }
}

UpdateServer::~UpdateServer() {
    m_server->stop();
    m_thread.join();
}

} // namespace zel::sample
