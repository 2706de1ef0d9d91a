#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

namespace zel::test {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr std::size_t kWorkerThreads = 12;

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

Owned<X509> makeSelfSignedCertificate(EVP_PKEY* key) {
    constexpr long kDaySeconds = 24 * 60 * 60;
    Owned<X509> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDaySeconds);
    X509_set_pubkey(certificate.get(), key);

    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    const Owned<X509_EXTENSION> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
        X509_EXTENSION_free);
    X509_add_ext(certificate.get(), address.get(), -1);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

std::string toPem(X509* certificate) {
    const Owned<BIO> buffer(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(buffer.get(), certificate);
    std::string text(BIO_ctrl_pending(buffer.get()), '\0');
    BIO_read(buffer.get(), text.data(), static_cast<int>(text.size()));
    return text;
}

} // namespace

class LoopbackServer::Site {
public:
    explicit Site(Security security) {
        if (security == Security::SelfSigned) {
            const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                      EVP_PKEY_free);
            const Owned<X509> own = makeSelfSignedCertificate(key.get());
            certificate = toPem(own.get());
            m_server = std::make_unique<httplib::SSLServer>(own.get(), key.get());
        } else {
            m_server = std::make_unique<httplib::Server>();
        }
        const int port = listen();
        origin = (certificate.empty() ? "http://" : "https://") + std::string(kHost) + ':' +
                 std::to_string(port);
    }

    void stop() {
        if (!m_isStopping.exchange(true)) {
            m_server->stop();
            m_thread.join();
        }
    }

    std::string origin;
    std::string certificate;

    std::mutex mutex; ///< Guards the members below.
    std::map<std::string, Reply, std::less<>> replies;
    std::string folderPath;
    std::string folder;
    std::optional<int> wholeRepliesLeft;
    std::vector<Request> requests;

private:
    int listen() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            respond(request, response);
        };
        m_server->Get(".*", handler).Post(".*", handler);
        m_server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        // An idle connection would hold up `stop`.
        m_server->set_keep_alive_max_count(1);
        // The default options share the port, with the server of a test in another process too.
        m_server->set_socket_options([this](int socket) { m_socket = socket; });

        const int port = m_server->bind_to_any_port(kHost);
        // The library's own backlog is shorter than a downloader's burst of connections.
        if (port < 0 || ::listen(m_socket, SOMAXCONN) != 0) {
            throw std::runtime_error("Cannot open a loopback port.");
        }
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) {
            std::this_thread::yield();
        }
        return port;
    }

    Reply replyTo(const std::string& path) const {
        if (const auto fixed = replies.find(path); fixed != replies.end()) {
            return fixed->second;
        }
        if (!folder.empty() && path.starts_with(folderPath + '/')) {
            if (std::ifstream file(folder + path.substr(folderPath.size()), std::ios::binary);
                file) {
                std::ostringstream content;
                content << file.rdbuf();
                return {.body = content.str()};
            }
        }
        return {.status = 404};
    }

    void respond(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, request.get_header_value("Content-Type"), request.body});
        const Reply reply = replyTo(request.path);
        const bool breaks = wholeRepliesLeft && --*wholeRepliesLeft < 0;

        response.status = reply.status;
        if (!reply.redirectTo.empty()) {
            response.set_redirect(reply.redirectTo);
        } else if (breaks || reply.stalls) {
            sendHalf(response, reply);
        } else if (reply.hidesLength) {
            response.set_chunked_content_provider(
                kContentType, [body = reply.body](std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size());
                    sink.done();
                    return true;
                });
        } else {
            response.set_content(reply.body, kContentType);
        }
    }

    void sendHalf(httplib::Response& response, const Reply& reply) {
        response.set_content_provider(
            std::max<std::size_t>(reply.body.size(), 1), kContentType,
            [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(reply.body.data(), reply.body.size() / 2);
                while (reply.stalls && !m_isStopping && sink.is_writable()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                return false;
            });
    }

    std::unique_ptr<httplib::Server> m_server;
    int m_socket = -1;
    std::thread m_thread;
    std::atomic<bool> m_isStopping = false;
};

LoopbackServer::LoopbackServer(Security security) : m_site(std::make_unique<Site>(security)) {}

LoopbackServer::~LoopbackServer() {
    stop();
}

std::string LoopbackServer::url(std::string_view path) const {
    return m_site->origin + std::string(path);
}

const std::string& LoopbackServer::certificate() const {
    return m_site->certificate;
}

void LoopbackServer::answer(std::string path, Reply reply) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->replies.insert_or_assign(std::move(path), std::move(reply));
}

void LoopbackServer::stopAnswering(std::string_view path) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->replies.erase(std::string(path));
}

void LoopbackServer::serveFolder(std::string path, std::string folder) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->folderPath = std::move(path);
    m_site->folder = std::move(folder);
}

void LoopbackServer::breakAfter(int wholeReplies) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->wholeRepliesLeft = wholeReplies;
}

void LoopbackServer::recover() {
    const std::scoped_lock lock(m_site->mutex);
    m_site->wholeRepliesLeft.reset();
}

void LoopbackServer::stop() {
    m_site->stop();
}

std::vector<LoopbackServer::Request> LoopbackServer::takeRequests() {
    const std::scoped_lock lock(m_site->mutex);
    return std::exchange(m_site->requests, {});
}

std::vector<std::string> LoopbackServer::takePaths() {
    std::vector<std::string> paths;
    for (Request& request : takeRequests()) {
        paths.push_back(std::move(request.path));
    }
    return paths;
}

} // namespace zel::test
