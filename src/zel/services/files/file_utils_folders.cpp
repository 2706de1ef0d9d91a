/*
 * Copies, empties and prunes folder trees by listing one level at a time and recursing into the
 * subfolders. The deleting functions that walk a folder take its listing from one helper, which
 * shows a link as empty and so stops the walk there. Each listing is a snapshot, so entries can be
 * removed while looping over it.
 */
#include "zel/base/format.h"
#include "zel/platform/storage/folders.h"
#include "zel/platform/storage/paths.h"
#include "zel/services/files/file_utils.h"

namespace zel {
namespace {

/// What a link leads to is not ours to delete, even when the link is the folder that was named.
folders::Listing deletableIn(std::string_view folder) {
    return folders::isLink(folder) ? folders::Listing() : folders::list(folder);
}

} // namespace

// Files are filtered before the emptiness test, so a folder with neither a match nor a subfolder
// is not created at the destination. With "*.png", a source holding "a.png" and "sub/b.txt" yields
// only "a.png" and the count 1. A folder that has subfolders is created even when nothing below it
// matches.
int FileUtils::CopyPath(std::string_view source, const std::string& destinationPrefix,
                        std::string_view pattern) {
    folders::Listing listing = folders::list(source);
    std::erase_if(listing.files,
                  [&](const std::string& name) { return !folders::matchesPattern(name, pattern); });
    if (listing.empty()) {
        return 0;
    }
    folders::create(destinationPrefix);
    int count = 0;
    for (const std::string& name : listing.folders) {
        // The added slash keeps the rule for prefixes: names are glued on, so "out" instead of
        // "out/" would give "outa.png".
        count += CopyPath(paths::join(source, name), destinationPrefix + name + '/', pattern);
    }
    for (const std::string& name : listing.files) {
        folders::copyFile(paths::join(source, name), destinationPrefix + name);
        ++count;
    }
    return count;
}

void FileUtils::CopyFolder(std::string_view source, std::string_view destination) {
    if (!folders::exists(source)) {
        return;
    }
    // Only the creation is guarded. The recursion lies outside the block, so a failure deep in the
    // tree gets this prefix once and not once per level.
    try {
        folders::create(destination);
    } catch (const IoError& error) {
        throw IoError(formatText("创建目标目录失败：{0}", error.what()));
    }
    const folders::Listing listing = folders::list(source);
    for (const std::string& name : listing.files) {
        folders::copyFile(paths::join(source, name), paths::join(destination, name));
    }
    for (const std::string& name : listing.folders) {
        CopyFolder(paths::join(source, name), paths::join(destination, name));
    }
}

void FileUtils::CreateDic(std::string_view folder) {
    folders::create(folder);
}

bool FileUtils::isEmptyDic(std::string_view folder) {
    return !folders::exists(folder) || folders::list(folder).empty();
}

void FileUtils::DeleteDic(std::string_view folder, bool deleteSelf) {
    if (!folders::exists(folder)) {
        return;
    }
    // This branch hands the folder itself to `folders::remove` and never lists it; the code below
    // removes the entries one by one and leaves the folder.
    if (deleteSelf) {
        folders::remove(folder);
        return;
    }
    const folders::Listing listing = deletableIn(folder);
    for (const auto* names : {&listing.folders, &listing.files}) {
        for (const std::string& name : *names) {
            folders::remove(paths::join(folder, name));
        }
    }
}

// Works from the bottom up: in a chain a/b/c of empty folders, c goes first, which empties b and
// then a.
bool FileUtils::DeleteEmptyDic(std::string_view folder) {
    if (folders::exists(folder)) {
        for (const std::string& name : deletableIn(folder).folders) {
            DeleteEmptyDic(paths::join(folder, name));
        }
        // Lists the folder afresh, since the listing used by the loop still names the subfolders
        // just removed.
        if (isEmptyDic(folder)) {
            folders::remove(folder);
        }
    }
    return false;
}

// A matching folder goes with all its contents and is not searched; other folders are descended
// into. Names are compared whole and by case, so "Temp" does not match "temp".
void FileUtils::FindAndDelPath(std::string_view folder, std::string_view name) {
    const folders::Listing listing = deletableIn(folder);
    for (const std::string& subfolder : listing.folders) {
        if (subfolder == name) {
            DeleteDic(paths::join(folder, subfolder), true);
        } else {
            FindAndDelPath(paths::join(folder, subfolder), name);
        }
    }
    for (const std::string& file : listing.files) {
        if (file == name) {
            folders::remove(paths::join(folder, file));
        }
    }
}

void FileUtils::DeleteFilesEndWithName(std::string_view folder, std::string_view ending) {
    for (const std::string& name : deletableIn(folder).files) {
        // The comparison respects case, and an empty ending fits every name.
        if (name.ends_with(ending)) {
            folders::remove(paths::join(folder, name));
        }
    }
}

} // namespace zel
