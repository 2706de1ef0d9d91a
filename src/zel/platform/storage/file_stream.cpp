/*
 * Wraps a POSIX file descriptor that the constructor opens and locks, and that `Dispose` or the
 * destructor gives up. The lock belongs to the open file and ends when it is closed. Failed system
 * calls go to `fail`, which reads `errno`, so no other call may come between the two.
 */
#include "zel/platform/storage/file_stream.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace zel {
namespace {

// The process's umask takes bits away from this: with 022, a new file gets 0644.
constexpr mode_t kNewFilePermissions = 0666;

int openFlags(FileMode mode, FileAccess access) {
    // The order follows `FileMode`, which counts from 1: `Append` is 6 and takes index 5.
    constexpr std::array kModeFlags{O_CREAT | O_EXCL, O_CREAT | O_TRUNC, 0,
                                    O_CREAT,          O_TRUNC,           O_CREAT | O_APPEND};
    constexpr std::array kAccessFlags{O_RDONLY, O_WRONLY, O_RDWR};
    return O_CLOEXEC | checkedAt(kModeFlags, static_cast<long long>(mode) - 1) |
           checkedAt(kAccessFlags, static_cast<long long>(access) - 1);
}

} // namespace

FileStream::FileStream(std::string path, FileMode mode, FileAccess access, FileShare share)
    : m_path(std::move(path)),
      m_descriptor(open(m_path.c_str(), openFlags(mode, access), kNewFilePermissions)) {
    if (m_descriptor < 0) {
        fail("open");
    }
    const int lock = share == FileShare::None ? LOCK_EX : LOCK_SH;
    if (flock(m_descriptor, lock | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs when a constructor throws, so the descriptor must be closed here.
        close();
        throw IoError(formatText("Cannot open \"{0}\": it is in use.", m_path));
    }
}

int FileStream::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    // Subtracting avoids the overflow that `offset + count` could have. With 10 bytes and an
    // offset of 8, a count of 3 is refused, as 3 > 2.
    if (offset < 0 || count < 0 || count > std::ssize(buffer) - offset) {
        throw OutOfRangeError("The offset and the count do not lie within the buffer.");
    }
    const ssize_t received = read(m_descriptor, buffer.subspan(offset).data(), count);
    if (received < 0) {
        fail("read");
    }
    return static_cast<int>(received);
}

void FileStream::Write(ByteView bytes) {
    // One `write` may take only some of the bytes; the loop goes on with the rest.
    while (!bytes.empty()) {
        const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            fail("write");
        }
        bytes = bytes.subspan(written);
    }
}

void FileStream::close() {
    if (m_descriptor >= 0) {
        ::close(std::exchange(m_descriptor, -1));
    }
}

void FileStream::fail(std::string_view action) const {
    throw IoError(formatText("Cannot {0} \"{1}\": {2}", action, m_path,
                             std::generic_category().message(errno)));
}

} // namespace zel
