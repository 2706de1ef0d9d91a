#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace zel::sample {

/// The version server and the asset server in one, on a free port of this machine alone.
class UpdateServer {
public:
    /// Each answer waits `latencyMilliseconds`, so that there is a progress bar to be seen.
    /// Throws `IoError` when it cannot listen.
    UpdateServer(const std::string& packageFolder, int latencyMilliseconds);
    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;
    ~UpdateServer();

    /// Without a closing "/".
    [[nodiscard]] const std::string& url() const { return m_url; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_url;
    std::thread m_thread;
};

} // namespace zel::sample
