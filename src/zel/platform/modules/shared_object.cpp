#include "zel/platform/modules/shared_object.h"

#include "zel/platform/crypto/digest.h"
#include "zel/platform/modules/assembly.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <system_error>

namespace zel {
namespace {

[[noreturn]] void throwSystemError() {
    throw BadModuleError(formatText("Cannot hold the module in memory: {0}",
                                    std::generic_category().message(errno)));
}

/// A file without a name in any folder.
class MemoryFile {
public:
    MemoryFile() : m_descriptor(memfd_create("zel-module", MFD_CLOEXEC | MFD_ALLOW_SEALING)) {
        if (m_descriptor < 0) {
            throwSystemError();
        }
    }

    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    ~MemoryFile() {
        if (m_descriptor >= 0) {
            close(m_descriptor);
        }
    }

    void fillAndSeal(ByteView content) const {
        while (!content.empty()) {
            const ssize_t written = write(m_descriptor, content.data(), content.size());
            if (written >= 0) {
                content = content.subspan(written);
            } else if (errno != EINTR) {
                throwSystemError();
            }
        }
        constexpr int kAllSeals = F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL;
        if (fcntl(m_descriptor, F_ADD_SEALS, kAllSeals) != 0) {
            throwSystemError();
        }
    }

    [[nodiscard]] std::string path() const { return formatText("/proc/self/fd/{0}", m_descriptor); }

    void keepOpenForGood() { m_descriptor = -1; }

private:
    int m_descriptor;
};

void* mapImage(ByteView image) {
    MemoryFile file;
    file.fillAndSeal(image);
    void* const handle = dlopen(file.path().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        const char* const reason = dlerror();
        throw BadModuleError(reason != nullptr ? reason : "The system refused the module.");
    }
    // The loader knows an object by its path. Were this number reused for another module, the
    // loader would hand back this one in its place.
    file.keepOpenForGood();
    return handle;
}

} // namespace

SharedObject SharedObject::load(ByteView image) {
    // Not an `EngineLocal`: mapped code belongs to the process, and outlives every engine.
    static std::map<crypto::Sha256Digest, void*> handlesByDigest;

    void*& handle = handlesByDigest[crypto::sha256(image)];
    if (handle == nullptr) {
        handle = mapImage(image);
    }
    return SharedObject(handle);
}

void* SharedObject::findSymbol(const char* name) const {
    return dlsym(m_handle, name);
}

} // namespace zel
