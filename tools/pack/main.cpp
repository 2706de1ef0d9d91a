/*
 * Turns a command line into one package build and reports the result on the console. main hands
 * the arguments to run, which prints the help or passes them through parseCommand to pack. pack
 * reads the settings file, stores the result in ProductSettings::current(), builds the package and
 * prints a line for each bundle. Failures travel as exceptions up to run, which turns them into a
 * message on stderr and an exit code.
 */
#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/platform/engine/engine.h"
#include "zel/platform/packages/package_builder.h"
#include "zel/platform/storage/files.h"
#include "zel/product/product_settings.h"
#include "zel/product/resource_constant.h"
#include "zel/services/bundles/aes_file_encryption.h"

#include <algorithm>
#include <iostream>

namespace zel {
namespace {

constexpr int kBuildFailed = 1;
constexpr int kWrongUsage = 2;

// A format string: run fills {0} and {1} with the default version and package name, so any other
// brace added here has to suit formatText.
constexpr std::string_view kHelp =
    R"(Usage: zel-pack --assets FOLDER --output FOLDER --settings FILE [--version V] [--package NAME]

Builds an asset package: one bundle for each folder of assets, a manifest and a version file.
The same input always gives the same bytes.

  --assets FOLDER   the folder that asset locations call "Assets"
  --output FOLDER   made if it is missing; files of earlier versions in it are kept
  --settings FILE   the product's settings as JSON, with BundleKey and BundleHmacKey
  --version V       the package's version (default {0})
  --package NAME    the package's name (default {1})
  --help            show this text

Exits with 0 on success, 1 when the build fails and 2 for a wrong command line.
)";

// Kept apart from other errors so that run can answer with kWrongUsage. Its messages are full
// sentences, because run appends "Try --help." to them.
class UsageError : public Error {
public:
    using Error::Error;
};

struct Command {
    // These defaults serve both parseCommand and the help text, so the two agree.
    PackageBuild build{.packageName = std::string(ResourceConstant::PackageName),
                       .version = ResourceConstant::OriginalGameVersion()};
    std::string settingsFile;
};

// Each option name maps to a pointer into the local command, so the map must not outlive this
// function. Arguments are read in pairs, and a repeated option keeps its last value.
Command parseCommand(std::span<const std::string_view> arguments) {
    Command command;
    const OrderedMap<std::string, std::string*> options{{"--assets", &command.build.assetsFolder},
                                                        {"--output", &command.build.outputFolder},
                                                        {"--settings", &command.settingsFile},
                                                        {"--version", &command.build.version},
                                                        {"--package", &command.build.packageName}};
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        if (!options.contains(arguments[0])) {
            throw UsageError(formatText("There is no option {0}.", arguments[0]));
        }
        // This also guards the subspan(2) of the loop. The value is taken as it stands: "--output
        // --settings" makes "--settings" the output folder.
        if (arguments.size() < 2) {
            throw UsageError(formatText("{0} needs a value.", arguments[0]));
        }
        *options.at(arguments[0]) = arguments[1];
    }
    // settingsFile starts out empty, so leaving out --settings is caught here. An explicit empty
    // value, as in --version "", is refused too, although that option has a default.
    for (const auto& [name, value] : options) {
        if (value->empty()) {
            throw UsageError(formatText("{0} is required.", name));
        }
    }
    return command;
}

ProductSettings readSettings(const std::string& path) {
    try {
        return ProductSettings::fromJson(Json::parse(files::readText(path)));
    } catch (const FormatError&) {
        // The parser's own message could quote a key.
        throw FormatError(formatText("\"{0}\" does not hold a JSON object.", path));
    }
}

void pack(const Command& command) {
    const Engine engine;
    // Assigned before AESFileEncryption() is constructed below; keep this order.
    ProductSettings::current() = readSettings(command.settingsFile);
    const PackageManifest manifest = buildPackage(command.build, AESFileEncryption());
    // Runs only once the whole build has returned, so a build that throws lists no bundles.
    for (const BundleInfo& bundle : manifest.bundles()) {
        std::cout << formatText("{0}: {1} assets, {2} bytes, {3}\n", bundle.name,
                                bundle.assets.size(), bundle.size,
                                bundle.isEncrypted ? "encrypted" : "plain");
    }
    std::cout << formatText("Built {0} {1} in {2}\n", manifest.packageName(), manifest.version(),
                            command.build.outputFolder);
}

int run(std::span<const std::string_view> arguments) {
    try {
        // Looked for at any position and before parsing, so --help wins even beside a wrong option
        // or in the place of a value.
        if (std::ranges::find(arguments, "--help") != arguments.end()) {
            const PackageBuild defaults = Command().build;
            std::cout << formatText(kHelp, defaults.version, defaults.packageName);
        } else {
            pack(parseCommand(arguments));
        }
        return 0;
    } catch (const UsageError& error) {
        // This handler stands ahead of the general one, so that a wrong command line exits with 2
        // and not 1.
        std::cerr << "zel-pack: " << error.what() << " Try --help.\n";
        return kWrongUsage;
    } catch (const std::exception& error) {
        std::cerr << "zel-pack: " << error.what() << '\n';
        return kBuildFailed;
    }
}

} // namespace
} // namespace zel

int main(int argc, char** argv) {
    // Skips the program name: with argc 3 the range holds two arguments, and with argc 0 min keeps
    // it empty instead of starting past its end. The temporary vector lives until run returns, so
    // the span stays valid.
    return zel::run(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
}
