#pragma once

#include "zel/base/bytes.h"
#include "zel/base/delegate.h"
#include "zel/platform/routines/fwd.h"

#include <optional>
#include <string>

namespace zel {

class Texture2D;

/// The client's file operations. Failures that are not described here throw `IoError`.
///
/// Texts are UTF-8, and a byte-order mark in a file stays in its text. A symbolic link counts as a
/// file, so no delete passes through one.
class FileUtils {
public:
    using DataHandler = Action<const std::string&, const Bytes&>;
    using TextHandler = Action<const std::string&>;
    using ImageHandler = Action<const std::string&, const std::shared_ptr<Texture2D>&>;

    [[nodiscard]] static FileUtils& Instance();

    // One and two levels above the engine's data folder, with a "/" at the end.
    [[nodiscard]] static const std::string& DataParentPath();
    [[nodiscard]] static const std::string& ProjectPath();

    /// None, with a line in the engine log, for a missing file.
    [[nodiscard]] static std::optional<Bytes> GetBytesFromFile(std::string_view fileName);
    [[nodiscard]] static std::string GetStringFromFile(std::string_view fileName);

    // Scrambled with the key that `CEnc` has at the time. A missing file reads as empty.
    static void WriteFileEnc(std::string_view fileName, std::string_view text);
    [[nodiscard]] static std::string ReadFileEnc(std::string_view fileName);

    static void SaveTextureToFile(const Texture2D& image, std::string_view filePath);

    /// "1023B", "1.50KB" or "12.00MB".
    [[nodiscard]] static std::string ToNetSize(std::int64_t byteCount);

    /// Copies the files of a tree that fit a pattern such as "*.png", and gives their number.
    /// Names are appended to the prefix as it is, so it should end with "/".
    static int CopyPath(std::string_view source, const std::string& destinationPrefix,
                        std::string_view pattern);

    /// Overwrites files. Does nothing for a missing source.
    static void CopyFolder(std::string_view source, std::string_view destination);

    static void CreateDic(std::string_view folder);

    /// True for a missing folder too.
    [[nodiscard]] static bool isEmptyDic(std::string_view folder);

    /// Empties a folder. Does nothing for a missing one.
    static void DeleteDic(std::string_view folder, bool deleteSelf = false);

    /// Removes the empty folders of a tree, its root included. Always false.
    static bool DeleteEmptyDic(std::string_view folder);

    /// Deletes every folder and file of exactly that name below the folder.
    static void FindAndDelPath(std::string_view folder, std::string_view name);

    /// Only those directly in the folder.
    static void DeleteFilesEndWithName(std::string_view folder, std::string_view ending);

    // Routines that fetch a web address or a local file. An empty reply counts as a failure.
    [[nodiscard]] static Routine onloadData(std::string path, DataHandler handler,
                                            Action<> onFailure = nullptr);
    [[nodiscard]] static Routine onloadData(std::string path, TextHandler handler,
                                            Action<> onFailure = nullptr);

    /// The progress callback is never called.
    [[nodiscard]] static Routine onloadData(std::string path, Action<int> onProgress,
                                            DataHandler handler, Action<> onFailure = nullptr);

    /// A local file that gives no image is taken for a damaged download and deleted, but only
    /// inside the persistent data folder.
    [[nodiscard]] static Routine onloadImage(std::string path, ImageHandler handler,
                                             Action<> onFailure = nullptr);

private:
    std::string m_dataParentPath;
    std::string m_projectPath;
};

} // namespace zel
