/*
 * Prepares a release: keys that stay the same from run to run, and a package built from the
 * sample's assets and its module. The keys live in a file that is made when it is not there. The
 * assets and the module first meet in a staging folder, which is then packed as a whole.
 */
#include "sample/host/release.h"

#include "zel/base/json.h"
#include "zel/launch/modules/module_assets.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/crypto/secure_random.h"
#include "zel/platform/packages/package_builder.h"
#include "zel/platform/storage/files.h"
#include "zel/product/resource_constant.h"
#include "zel/services/bundles/aes_file_encryption.h"
#include "zel/services/files/file_utils.h"

namespace zel::sample {
namespace {

Bytes newKey() {
    return crypto::secureRandomBytes(32);
}

} // namespace

ProductSettings loadOrGenerateKeys(const std::string& file) {
    // An existing file is left alone, so later runs work with the same keys. A new one is read
    // back like an old one, so both cases go through the same parsing.
    if (!files::exists(file)) {
        const Json keys = Json::Object{{"BundleKey", crypto::toHex(newKey())},
                                       {"BundleHmacKey", crypto::toHex(newKey())}};
        files::writeAtomically(file, asBytes(keys.dump(2)));
    }
    return ProductSettings::fromJson(Json::parse(files::readText(file)));
}

void packRelease(const std::string& stagingFolder, const std::string& packageFolder) {
    FileUtils::CopyFolder(ZEL_SAMPLE_SOURCE_FOLDER "/assets", stagingFolder);
    // The module has to be in the staging folder before `buildPackage` runs. Its key is fresh for
    // each release, and separate from the two in the keys file.
    ModuleAssets::write(stagingFolder, files::read(ZEL_SAMPLE_MODULE_FILE), newKey());
    buildPackage({.assetsFolder = stagingFolder,
                  .outputFolder = packageFolder,
                  .packageName = std::string(ResourceConstant::PackageName),
                  .version = ResourceConstant::OriginalGameVersion()},
                 AESFileEncryption());
}

} // namespace zel::sample
