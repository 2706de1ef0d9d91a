/*
 * Builds a real package from assets kept in a temporary folder, then installs it, serves it or
 * alters its bundles for a test. A build must come before the manifest lookups and before forging,
 * since these read the latest manifest. Forging rewrites the output folder in place, and
 * installing copies that folder as it stands, so a forged bundle has to be made before it is
 * installed.
 */
#include "support/test_package.h"

#include "zel/base/format.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/packages/bundle_archive.h"
#include "zel/platform/packages/package_builder.h"
#include "zel/platform/packages/package_store.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"
#include "zel/product/product_settings.h"
#include "zel/product/resource_constant.h"
#include "zel/services/bundles/aes_file_encryption.h"
#include "zel/services/files/file_utils.h"

#include "support/loopback_server.h"

namespace zel::test {
namespace {

std::string servedFolder() {
    return formatText("/ANDROID/{0}", ResourceConstant::GameVersion);
}

} // namespace

TestPackage& TestPackage::add(std::string_view location, std::string_view content) {
    m_folder.write(location, content);
    return *this;
}

const PackageManifest& TestPackage::build(std::string version) {
    return m_manifest.emplace(buildPackage(
        {assetsFolder(), outputFolder(), m_name, std::move(version)}, AESFileEncryption()));
}

const BundleInfo& TestPackage::bundleOf(std::string_view location) const {
    return deref(manifest().findBundleOf(location));
}

void TestPackage::installAsBuiltIn() const {
    FileUtils::CopyFolder(outputFolder(), PackageStore::builtInFolder(m_name));
}

void TestPackage::serveFrom(LoopbackServer& server) const {
    server.serveFolder(servedFolder(), outputFolder());
    ProductSettings::current()
        .set(ProductSetting::TestAssetServerUrl, server.url("/"))
        .set(ProductSetting::DeployAssetServerUrl, server.url("/"));
}

std::string TestPackage::servedPath(std::string_view fileName) {
    return paths::join(servedFolder(), fileName);
}

void TestPackage::forge(std::string_view location, const Action<BundleInfo&, Bytes&>& change) {
    std::vector<BundleInfo> bundles = manifest().bundles();
    // The lookup returns a reference into the manifest's own list, so its distance from the start
    // of that list is its index, which also fits the copy: the third bundle gives 2.
    BundleInfo& bundle = bundles[&bundleOf(location) - manifest().bundles().data()];
    Bytes file = files::read(paths::join(outputFolder(), bundle.fileName()));
    change(bundle, file);
    // Taken after the change, so values that the change gives to size or hash are overwritten. The
    // CRC is left as the change made it.
    bundle.size = std::ssize(file);
    bundle.hash = crypto::toHex(crypto::sha256(file));
    // The name is asked for again because the change may have altered the entry. A file under the
    // former name stays in the folder.
    files::writeAtomically(paths::join(outputFolder(), bundle.fileName()), file);

    // Copied out first, because `emplace` destroys the manifest it came from. References got
    // earlier from `manifest()` or `bundleOf()` dangle after this.
    const std::string version = manifest().version();
    m_manifest.emplace(m_name, version, std::move(bundles));
    files::writeAtomically(paths::join(outputFolder(), PackageManifest::fileName(m_name, version)),
                           asBytes(manifest().toJson()));
}

void TestPackage::forgeAsPlain(std::string_view location, std::string bundleName) {
    forge(location, [&](BundleInfo& bundle, Bytes& file) {
        std::vector<BundleArchive::Entry> entries;
        entries.reserve(bundle.assets.size());
        for (const std::string& asset : bundle.assets) {
            entries.push_back({asset, files::read(m_folder.path(asset))});
        }
        file = BundleArchive::write(entries);
        bundle.name = bundleName;
        // `forge` makes only size and hash fit, so the CRC of the new content is set here.
        bundle.crc = crypto::crc32(file);
        bundle.isEncrypted = false;
    });
}

} // namespace zel::test
