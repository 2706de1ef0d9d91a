/*
 * Wraps a non-blocking TCP socket of the system for a caller that polls it. The constructor parses
 * the address and opens the socket, `beginConnect` starts the attempt, and `finishConnect` is
 * asked repeatedly until it returns true or throws. After that `send` and `receive` move what the
 * system can take or give at once, and a count of 0 means to try again later.
 */
#include "zel/platform/net/tcp_socket.h"

#include "zel/base/format.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

namespace zel {

namespace {

void require(bool succeeded) {
    if (!succeeded) {
        throw SocketError(errno);
    }
}

// Means something only right after a failed call. EAGAIN says that there is no data or no room
// yet, EINTR that a signal cut the call short.
bool shouldTryLater() {
    return errno == EAGAIN || errno == EINTR;
}

const sockaddr* asAddress(const void* storage) {
    return static_cast<const sockaddr*>(storage);
}

std::string describe(const sockaddr* address, std::size_t length) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    getnameinfo(address, static_cast<socklen_t>(length), host.data(), host.size(), port.data(),
                port.size(), NI_NUMERICHOST | NI_NUMERICSERV);
    // An IPv6 address contains colons itself, so brackets set it apart from the port.
    return formatText(address->sa_family == AF_INET6 ? "[{0}]:{1}" : "{0}:{1}", host.data(),
                      port.data());
}

} // namespace

SocketError::SocketError(int systemCode) : IoError(std::generic_category().message(systemCode)) {}

TcpSocket::TcpSocket(const std::string& address, int port) {
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The range is checked first, so -1 or 65536 never reaches the system's parser.
    if (!std::in_range<std::uint16_t>(port) ||
        getaddrinfo(address.c_str(), toText(port).c_str(), &hints, &found) != 0) {
        throw ArgumentError(formatText("'{0}' port {1} is no numeric address.", address, port));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> remote(found, freeaddrinfo);
    // The address is copied because the list is freed at the end of the constructor, while
    // `beginConnect` and `remoteEndPoint` need it later.
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(remote->ai_addr);
    m_remoteAddress.assign(bytes, bytes + remote->ai_addrlen);

    m_descriptor = socket(remote->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    require(m_descriptor >= 0);
}

TcpSocket::~TcpSocket() {
    close(m_descriptor);
}

void TcpSocket::receiveBufferSize(int bytes) {
    setOption(SO_RCVBUF, bytes);
}

void TcpSocket::sendBufferSize(int bytes) {
    setOption(SO_SNDBUF, bytes);
}

void TcpSocket::setOption(int option, int value) {
    require(setsockopt(m_descriptor, SOL_SOCKET, option, &value, sizeof(value)) == 0);
}

void TcpSocket::beginConnect() {
    // EINPROGRESS is the usual answer of a non-blocking socket. After EINTR the attempt also goes
    // on in the background, so `finishConnect` settles both.
    require(connect(m_descriptor, asAddress(m_remoteAddress.data()),
                    static_cast<socklen_t>(m_remoteAddress.size())) == 0 ||
            errno == EINPROGRESS || errno == EINTR);
}

bool TcpSocket::finishConnect() {
    pollfd writable{.fd = m_descriptor, .events = POLLOUT};
    // A timeout of 0 only looks and does not wait. A failed attempt also counts as ready, so the
    // socket's own error has to be read below.
    if (poll(&writable, 1, 0) <= 0) {
        return false;
    }
    int error = 0;
    socklen_t length = sizeof(error);
    require(getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &length) == 0);
    if (error != 0) {
        // The failure comes from the socket option and not from `errno`, so `require` cannot
        // report it.
        throw SocketError(error);
    }
    return true;
}

std::size_t TcpSocket::send(ByteView bytes) {
    // Without this flag, writing to a connection that the peer has closed would raise SIGPIPE,
    // which ends the process by default.
    const ssize_t count = ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    require(count >= 0 || shouldTryLater());
    return count > 0 ? count : 0;
}

std::optional<std::size_t> TcpSocket::receive(std::span<std::uint8_t> buffer) {
    const ssize_t count = recv(m_descriptor, buffer.data(), buffer.size(), 0);
    require(count >= 0 || shouldTryLater());
    // For a stream, 0 bytes mean that the peer has finished sending, but an empty buffer gives 0
    // as well and must not look like that.
    if (count == 0 && !buffer.empty()) {
        return std::nullopt;
    }
    return count > 0 ? count : 0;
}

std::string TcpSocket::localEndPoint() const {
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    // The system picks the local address and port while connecting, so they have to be asked for.
    require(getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&storage), &length) == 0);
    return describe(asAddress(&storage), length);
}

std::string TcpSocket::remoteEndPoint() const {
    return describe(asAddress(m_remoteAddress.data()), m_remoteAddress.size());
}

} // namespace zel
