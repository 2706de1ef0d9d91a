/*
 * Checks the rules by which the launcher accepts a version or a code module: which of two versions
 * wins, when a stored version is still usable, whether a module's descriptor fits the library, and
 * whether a signed payload is genuine. The tests call these functions directly with tables of
 * inputs and results. Only the signature test needs an engine, whose log it inspects.
 */
#include "zel/launch/modules/assembly_loader.h"
#include "zel/launch/modules/signature_loader_v2.h"
#include "zel/launch/version/game_version_verify_util.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/modules/assembly.h"
#include "zel/platform/modules/hot_update_runtime.h"
#include "zel/product/product_settings.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel::test {
namespace {

TEST(VersionPolicyTest, TheFirstPartThatDiffersDecides) {
    using enum VersionDecision;
    // A higher server number in the first two parts forces a big update, and in the last two it
    // just makes the server's version the one to use. Parts compare as numbers, so 9 is below 10
    // and 011 equals 11. A fifth part is ignored, and equal versions go to the server.
    const std::vector<std::tuple<const char*, const char*, VersionDecision>> cases{
        {"1.2.0.11", "2.0.0.0", ForceBigUpdate}, {"1.2.0.11", "1.3.0.0", ForceBigUpdate},
        {"1.2.0.11", "1.2.1.0", UseServer},      {"1.2.0.9", "1.2.0.10", UseServer},
        {"1.2.0.011.7", "1.2.0.11", UseServer},  {"1.2.0.11", "1.1.9.99", UseLocal},
        {"1.2.3.0", "1.2.2.50", UseLocal},       {"2.0.0.0", "1.9.0.0", UseLocal}};
    std::string chosen;
    for (const auto& [local, server, decision] : cases) {
        EXPECT_EQ(GameVersionVerifyUtil::DecideVersionPolicy(local, server, chosen), decision)
            << local << " " << server;
        // The output parameter is the server's text in a forced update too.
        EXPECT_EQ(chosen, decision == UseLocal ? local : server);
    }
    // Three parts are too few, and that is an exception rather than a decision.
    EXPECT_THROW(
        static_cast<void>(GameVersionVerifyUtil::DecideVersionPolicy("1.2.0", "1.2.0.1", chosen)),
        FormatError);
}

TEST(VersionPolicyTest, AVersionLeftByAnOlderBuildOrMalformedGivesWayToTheBuiltInOne) {
    for (const char* const stored : {"1.2.0.15", "0.9.9.9", "", "Simulated", "1.3.0", "1.3.x.0"}) {
        EXPECT_EQ(GameVersionVerifyUtil::usableVersion(stored, "1.3.0.5"), "1.3.0.5") << stored;
    }
    for (const char* const stored : {"1.3.0.1", "1.3.2.0", "2.0.0.0"}) {
        EXPECT_EQ(GameVersionVerifyUtil::usableVersion(stored, "1.3.0.5"), stored);
    }
}

TEST(HotUpdateRuntimeTest, DescriptorsAndModulesAreCheckedAgainstTheLibrary) {
    using enum MetadataResult;
    // Unknown fields such as "more" are tolerated, but a missing interface version is not. The
    // doubled braces are formatText's escape for single ones.
    const std::vector<std::pair<std::string, MetadataResult>> cases{
        {formatText(R"({{"name": "Json", "interfaceVersion": {0}, "more": 1}})",
                    kModuleInterfaceVersion),
         Ok},
        {R"({"name": "Json", "interfaceVersion": -1})", InterfaceMismatch},
        {HotUpdateRuntime::describe("Physics"), UnknownAssembly},
        {R"({"name": "Json"})", BadDescriptor},
        {"", BadDescriptor}};
    for (const auto& [descriptor, result] : cases) {
        EXPECT_EQ(HotUpdateRuntime::loadMetadata(asBytes(descriptor)), result) << descriptor;
    }
    // A module that names an older interface is refused as soon as it identifies itself.
    EXPECT_THROW(Assembly().identify("Old", "0.1", kModuleInterfaceVersion - 1), BadModuleError);
}

TEST(SignatureLoaderTest, OnlyAPayloadSignedWithTheProductsKeyComesBack) {
    const TestEngine engine;
    // From `openssl rsa -pubout -outform MSBLOB` and `openssl dgst -sha1 -sign` of "payload", and
    // the same payload signed with another key.
    ProductSettings::current().set(
        ProductSetting::ModulePublicKey,
        "BgIAAACkAABSU0ExAAQAAAEAAQBV+x0zNCXGXr7e6GL2RK7HDL03TJ1yxrob7uVr9ap+GQcN5FXSyAZEqSCCmMoE+"
        "SOJS14o4twpesI/640cvZVZcRtfVcOYjINN/gUsNLEX0iDfF2Y/"
        "iJ5rjqC9C6+YonGN4TdbaxuHb5LJcZEjG+UmmpWMNwhXk+gwJsP1Mpod0A==");
    const Bytes signature = crypto::fromBase64(
        "bE0Gfrn4B2flXEs9BXyiACPoRLA3DPCHmtxSSTXxKOT+oNaFW6Pb3LKIwhar09bAi/kqaKD2ioBjueFUWxqyi5/"
        "pvNUtmryd9iytkezCpeoENaw1Gutq2yupg34B6cyz78iCGE3IqJ+126Ol9GZ9Dxh5ijHlouNdxeF/JwafBr8=");
    const Bytes otherKeysSignature = crypto::fromBase64(
        "eEiSHpjIHR0dY9PG/oDQ/RVuF+626VT1cIjD3KBDkbA/j6wHB5FYyeh+0r71DC/Hu8bY3bjmUT+bSLdRuNiXKZdR"
        "4y0L+7uen/mlaTlwVJeEAjRVDuiqu4j5bcUVzfT+Vfjw6jeMyLEZTPIymZiVIMpkE7KUUgo9fYaXwm0wtNs=");
    // Fetched after the product's key has been set, since the loader checks against that key.
    const SignatureLoaderV2& loader = AssemblyLoader::signatureLoader();
    // The loader expects the signature in front of the payload, in one block. The string may hold
    // zero bytes, as its length is kept apart from its content.
    const auto verify = [&](const Bytes& front, const std::string& payload) {
        return loader.Verify(asBytes(std::string(asText(front)) + payload));
    };
    EXPECT_EQ(verify(signature, "payload"), toBytes("payload"));
    // A changed payload, an empty one and another key's signature each give no result instead of
    // an exception.
    for (const auto& [front, payload] : std::vector<std::pair<Bytes, std::string>>{
             {signature, "pAyload"}, {signature, ""}, {otherKeysSignature, "payload"}}) {
        EXPECT_EQ(verify(front, payload), std::nullopt) << payload;
    }
    EXPECT_EQ(loader.Verify(std::nullopt), std::nullopt);
    // Four calls gave nothing back, yet only three errors may be logged.
    EXPECT_THAT(engine.errors(), testing::SizeIs(3));
    // Input too short to hold a signature is an exception, unlike a signature that does not match.
    EXPECT_THROW(static_cast<void>(loader.Verify(ByteView(signature).first(127))),
                 InvalidProgramError);
}

} // namespace
} // namespace zel::test
