#pragma once

#include "zel/base/bytes.h"
#include "zel/base/enum.h"

#include <string>

namespace zel {

ZEL_ENUM(FileMode, CreateNew = 1, Create, Open, OpenOrCreate, Truncate, Append);
ZEL_ENUM(FileAccess, Read = 1, Write, ReadWrite);

/// Sharing is advisory: only `None` keeps other streams out, and only those of this class.
ZEL_ENUM(FileShare, None, Read, Write, ReadWrite);

/// An open file that is read or written piece by piece. Failures throw `IoError`, and a range that
/// does not lie within its buffer throws `OutOfRangeError`.
class FileStream {
public:
    FileStream(std::string path, FileMode mode, FileAccess access, FileShare share);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    virtual ~FileStream() { close(); }

    /// The number of bytes read, which is 0 at the end of the file.
    virtual int Read(std::span<std::uint8_t> buffer, int offset, int count);
    void Write(ByteView bytes);

    /// Closes the file ahead of the destructor.
    virtual void Dispose([[maybe_unused]] bool disposing) { close(); }

private:
    void close();
    [[noreturn]] void fail(std::string_view action) const;

    std::string m_path;
    int m_descriptor = -1;
};

} // namespace zel
