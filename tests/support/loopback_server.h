#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zel::test {

/// A real HTTP or HTTPS server on a free port of 127.0.0.1, which answers from threads of its own.
/// Anything that was not set up gets a 404.
class LoopbackServer {
public:
    enum class Security : std::uint8_t { None, SelfSigned };

    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::string redirectTo;
        bool hidesLength = false; ///< Sent in chunks, so the client learns the length at the end.
        bool stalls = false;      ///< Falls silent halfway until the client gives up.
    };

    explicit LoopbackServer(Security security = Security::None);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// "http://127.0.0.1:port" followed by the path.
    [[nodiscard]] std::string url(std::string_view path = {}) const;

    /// The self-signed certificate as PEM text, for `WebRequest::trustOnly`.
    [[nodiscard]] const std::string& certificate() const;

    /// Answers GET and POST of a path, ahead of any folder. Replaces an earlier reply.
    void answer(std::string path, Reply reply);
    void stopAnswering(std::string_view path);

    /// Serves a folder's files, as they are at the time of each request, below a path such as
    /// "/ANDROID/1.2". Replaces the earlier folder.
    void serveFolder(std::string path, std::string folder);

    /// After that many more replies the connection breaks in the middle of every one.
    void breakAfter(int wholeReplies);
    void recover();

    /// Closes the port for good.
    void stop();

    /// The requests since the last call, in order of arrival.
    std::vector<Request> takeRequests();

    /// As `takeRequests`, but only the paths.
    std::vector<std::string> takePaths();

private:
    class Site;
    std::unique_ptr<Site> m_site;
};

} // namespace zel::test
