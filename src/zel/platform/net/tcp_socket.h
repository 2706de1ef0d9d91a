#pragma once

#include "zel/base/bytes.h"
#include "zel/base/errors.h"

#include <optional>
#include <string>

namespace zel {

/// The system refused an operation on a socket.
class SocketError : public IoError {
public:
    explicit SocketError(int systemCode);
};

/// The client's end of a TCP connection. No operation blocks; failures throw `SocketError`.
class TcpSocket {
public:
    /// Takes a numeric IPv4 or IPv6 address, since looking up a name would block the frame.
    /// Throws `ArgumentError` for anything else. Nothing is sent before `beginConnect`.
    TcpSocket(const std::string& address, int port);
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket();

    void receiveBufferSize(int bytes);
    void sendBufferSize(int bytes);

    void beginConnect();

    /// False while the attempt is under way.
    [[nodiscard]] bool finishConnect();

    /// The number of bytes that the system took.
    [[nodiscard]] std::size_t send(ByteView bytes);

    /// The number of bytes that had arrived, or none once the peer has closed its end.
    [[nodiscard]] std::optional<std::size_t> receive(std::span<std::uint8_t> buffer);

    // As "127.0.0.1:80" or "[::1]:80".
    [[nodiscard]] std::string localEndPoint() const;
    [[nodiscard]] std::string remoteEndPoint() const;

private:
    void setOption(int option, int value);

    Bytes m_remoteAddress; ///< In the system's own form.
    int m_descriptor = -1;
};

} // namespace zel
