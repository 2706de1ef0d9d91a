/*
 * Checks the ciphers, digests and signatures used for bundles and texts against fixed results, and
 * pins how each one reports bad input: by throwing, by logging and returning nothing, or by
 * returning an empty text. Bundle payloads make a round trip: the encryption class builds them,
 * the fixture stores them in the engine's folder, and the decryption class reads them back. The
 * fixture installs the product settings first, because the default keys are needed by many of the
 * calls.
 */
#include "zel/platform/crypto/cipher.h"
#include "zel/platform/crypto/crypto_error.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/crypto/rsa_public_key.h"
#include "zel/platform/packages/asset_bundle.h"
#include "zel/services/bundles/aes_bundle_stream.h"
#include "zel/services/bundles/aes_file_decryption.h"
#include "zel/services/bundles/aes_file_encryption.h"
#include "zel/services/bundles/zel_manifest_services.h"
#include "zel/services/ciphers/c_enc.h"
#include "zel/services/ciphers/d_encrypt.h"
#include "zel/services/ciphers/encrypt_util.h"
#include "zel/services/ciphers/md5_util.h"

#include "support/test_engine.h"
#include "support/test_product.h"

#include <gmock/gmock.h>

#include <functional>

// Every expected digest, ciphertext and signature here was made with the `openssl` command.

namespace zel {
namespace {

using crypto::fromHex;
using crypto::toHex;
using testing::ElementsAre;
using testing::StartsWith;

// Twelve bytes in UTF-8: three for each of the two characters, one for the space and five for the
// word.
constexpr std::string_view kText = "塔防 tower";
const std::string kForged = "HMAC 校验失败，文件可能被篡改";

class CiphersTest : public testing::Test {
protected:
    // The engine and the decryption object are constructed before this body, so the settings
    // arrive after them but before any payload is built.
    CiphersTest() { test::installProductSettings(); }

    // Uses the default keys because the decryption object is given none of its own.
    static Bytes encrypted(ByteView plain) {
        return AESFileEncryption::BuildEncryptedPayload(plain, AESFileEncryption::DefaultKey(),
                                                        AESFileEncryption::HmacKey());
    }

    // Clearing the log here means that a check on the errors after a request sees that request's
    // messages alone. The same file name serves each call, so only the latest content counts.
    DecryptFileInfo stored(std::string bundleName, ByteView content, std::uint32_t crc = 0) {
        engine.clearLog();
        return {std::move(bundleName), engine.folder().write("file", asText(content)), crc};
    }

    test::TestEngine engine;
    AESFileDecryption decryption;
};

// The payload depends on nothing but the text and the two keys, which is why it can be compared
// with a fixed value at all.
TEST_F(CiphersTest, PayloadsEqualTheVectors) {
    const Bytes aes = fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Bytes hmac = fromHex("202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f");
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", "4e45424101e3b0c44298fc1c149afbf4c8996fb924f1f3d007476c6da058ed192042ed43bc"
             "4382dfccb6bf8a03de5c82462e54f326ca1578c0fbbcca05ab2f5e582067ff14"},
        {"The wall holds the line.",
         "4e4542410137828e2ab934b506420eb99351be4a24bad269b1e6ad71bb8fb8db3d0195e008484fed04632d"
         "75ab432168e18b9d436204682f9b403b07224cfb54b0e0d51c35d9edf57a023a97d64bc11043a31baf37"}};
    for (const auto& [plain, payload] : vectors) {
        EXPECT_EQ(toHex(AESFileEncryption::BuildEncryptedPayload(asBytes(plain), aes, hmac)),
                  payload);
        // Starts as false so that the check below proves the call has set it.
        bool isEncrypted = false;
        EXPECT_EQ(AESFileDecryption::TryDecryptPayload(fromHex(payload), aes, hmac, isEncrypted),
                  toBytes(plain));
        EXPECT_TRUE(isEncrypted);
    }
}

// The name puts the bundle in the class that must be encrypted. That matters for the leading
// bytes: with them damaged the content no longer looks encrypted, and a bundle of another class
// could be taken as plain.
TEST_F(CiphersTest, AnyChangedByteRejectsABundleOfTheEncryptedClass) {
    const Bytes payload = encrypted(asBytes(kText));
    for (std::size_t index = 0; index < payload.size(); ++index) {
        Bytes changed = payload;
        changed[index] ^= 2U;
        const DecryptResult result = decryption.LoadAssetBundle(stored("x_assemblies", changed));
        EXPECT_FALSE(result.bundle || result.isAuthenticated);
        // Byte 4 holds the version, and 1 ^ 2 gives 3. It has a message of its own because the
        // version is looked at before the tag is verified.
        const std::string reason = index == 4 ? "不支持的加密版本: 3" : kForged;
        EXPECT_THAT(engine.errors(), ElementsAre("加载解密AB失败: " + reason)) << index;
    }
}

TEST_F(CiphersTest, EachRequestLogsItsFailureOnce) {
    const Bytes payload = encrypted({});
    const ByteView tooShort = ByteView(payload).first(52);

    // 53 bytes still count as an encrypted payload, though one of invalid length. With 52 the
    // content is no longer recognised as encrypted, and the name decides what happens to it.
    EXPECT_FALSE(decryption.LoadAssetBundleAsync(stored("a", ByteView(payload).first(53))).request);
    EXPECT_THAT(engine.errors(), ElementsAre("异步加载解密AB失败: 加密负载长度无效"));
    EXPECT_FALSE(decryption.ReadFileText(stored("config", tooShort)));
    EXPECT_THAT(engine.errors(), ElementsAre("读取解密文件数据失败: " + kForged));

    // The class is matched with regard to case: "config" refuses these 52 bytes, while "Config"
    // gets them back untouched.
    EXPECT_EQ(decryption.ReadFileData(stored("Config", tooShort))->size(), 52U);
    EXPECT_EQ(decryption.ReadFileText(stored("config", encrypted(asBytes(kText)))), kText);
    // Does not go through stored, so the log was last cleared for the read above, which succeeded
    // and added nothing.
    EXPECT_FALSE(decryption.ReadFileData({.filePath = engine.folder().path("missing")}));
    EXPECT_THAT(engine.errors(), ElementsAre(StartsWith("读取解密文件数据失败: ")));
}

TEST_F(CiphersTest, OnlyAVerifiedTagCountsAsAuthenticatedAndTheCrcIsChecked) {
    const Bytes archive = BundleArchive::write({{{"Assets/a", toBytes("a")}}});
    const std::uint32_t crc = crypto::crc32(archive);

    const DecryptResult plain = decryption.LoadAssetBundle(stored("art", archive, crc));
    EXPECT_TRUE(plain.bundle && !plain.isAuthenticated);
    // The checksum was taken from the plain archive and still matches here, so it is compared with
    // the decrypted bytes and not with the file's content. A matching checksum alone does not make
    // a result authenticated, as the plain load shows.
    const DecryptResult tagged = decryption.LoadAssetBundle(stored("art", encrypted(archive), crc));
    EXPECT_TRUE(tagged.bundle && tagged.isAuthenticated);
    EXPECT_FALSE(decryption.LoadAssetBundle(stored("art", encrypted(archive), crc + 1)).bundle);
}

TEST_F(CiphersTest, TheBuildEncryptsByNameOrPathAndNeverShipsAFailurePlain) {
    const AESFileEncryption encryption;
    const std::string file = engine.folder().write("art", "x");
    // One match comes from a word inside the name, the next from the folder in the path. The third
    // has neither, and false is returned without opening the file, which does not exist.
    EXPECT_TRUE(encryption.Encrypt({"a_config_b", file}));
    EXPECT_TRUE(encryption.Encrypt({"art", engine.folder().write("models/art", "x")}));
    EXPECT_FALSE(encryption.Encrypt({"Config_model", "/never/read"}));

    // False already means that the file stays plain by intention. A failure therefore has to
    // throw, or the build could not tell the two apart.
    EXPECT_THROW(std::ignore = encryption.Encrypt({"assemblies", "/missing"}), IoError);
    EXPECT_THAT(engine.errors(), ElementsAre(StartsWith("AES加密失败: ")));
}

TEST_F(CiphersTest, TheBundleStreamDecryptsEachChunkOrLeavesItRaw) {
    const std::string path = engine.folder().path("stream");
    FileStream writer(path, FileMode::CreateNew, FileAccess::Write, FileShare::None);
    // Five bytes are padded to one block of 16, so a read of 16 takes exactly this chunk and
    // leaves the raw bytes for the next one.
    writer.Write(crypto::encryptAesCbc(asBytes("chunk"), AESBundleStream::DefaultKey(),
                                       AESBundleStream::DefaultIV()));
    writer.Write(asBytes("raw"));
    // The writer shares the file with nobody, so a second open fails until it is disposed of.
    EXPECT_THROW(FileStream(path, FileMode::Open, FileAccess::Read, FileShare::Read), IoError);
    writer.Dispose(true);

    AESBundleStream stream(path, FileMode::Open, FileAccess::Read, FileShare::Read);
    Bytes buffer(18, '.');
    // 3 + 16 is 19 and exceeds the 18 bytes of the buffer. The refusal consumes nothing: the next
    // read still gets the first chunk.
    EXPECT_THROW(stream.Read(buffer, 3, 16), OutOfRangeError);
    // The result counts the bytes taken from the file, 16, and not the five letters they decrypt
    // to.
    EXPECT_EQ(stream.Read(buffer, 2, 16), 16);
    EXPECT_THAT(std::string(asText(buffer)), StartsWith("..chunk"));
    // Three bytes are no whole block, so decryption fails, one error is logged and the bytes stay
    // as they were read. The end of the file then gives 0 without another error.
    EXPECT_EQ(stream.Read(buffer, 0, 16), 3);
    EXPECT_THAT(std::string(asText(buffer)), StartsWith("raw"));
    EXPECT_EQ(stream.Read(buffer, 0, 16), 0);
    EXPECT_THAT(engine.errors(), ElementsAre(StartsWith("AES解密失败: ")));
}

TEST_F(CiphersTest, AFailingFileStreamNamesWhatItTriedAndTheFile) {
    const std::string path = engine.folder().write("stream", "x");
    const std::string missing = engine.folder().path("missing");
    FileStream writer(path, FileMode::Open, FileAccess::Write, FileShare::Read);
    AESBundleStream reader(path, FileMode::Open, FileAccess::Read, FileShare::Read);
    Bytes buffer(4);
    // The attempts are wrapped in functions so that each throws inside the matcher and not while
    // the table is being built. The last two use an open stream against its access mode, which the
    // system reports only at the read or write.
    const std::pair<std::function<void()>, std::string> failures[] = {
        {[&] { FileStream(path, FileMode::CreateNew, FileAccess::Write, FileShare::Read); },
         "Cannot open \"" + path + "\": File exists"},
        {[&] { AESBundleStream(missing, FileMode::Open, FileAccess::Read, FileShare::Read); },
         "Cannot open \"" + missing + "\": No such file or directory"},
        {[&] { std::ignore = writer.Read(buffer, 0, 4); },
         "Cannot read \"" + path + "\": Bad file descriptor"},
        {[&] { reader.Write(asBytes("y")); }, "Cannot write \"" + path + "\": Bad file descriptor"},
    };
    for (const auto& [attempt, message] : failures) {
        EXPECT_THAT(attempt, testing::ThrowsMessage<IoError>(message));
    }
}

TEST_F(CiphersTest, ManifestsAreXoredWithARepeatedKey) {
    // The key starts over at the third byte: 00 ^ 61, 01 ^ 62 and 03 ^ 61 give 61, 63 and 62.
    EXPECT_EQ(toHex(ZelManifestServices::XorProcess(fromHex("000103"), "ab")), "616362");
    const ZelManifestServices services;
    EXPECT_EQ(services.RestoreManifest(services.ProcessManifest(asBytes(kText))), toBytes(kText));
    EXPECT_THROW(std::ignore = services.ProcessManifest(std::nullopt), ArgumentNullError);
    EXPECT_THROW(std::ignore = ZelManifestServices::XorProcess(ByteView(), ""), ArgumentError);
}

TEST_F(CiphersTest, TripleDesEqualsTheVectorsAndFailsToAnEmptyText) {
    EXPECT_EQ(DEncrypt::Encrypt("", "secret"), "FWgzeuB3qSY=");
    // Twelve bytes are padded to two blocks of eight, hence 16 bytes before the Base64 step.
    // Decrypting skips line breaks within the text.
    EXPECT_EQ(DEncrypt::Encrypt(kText, "secret"), "qok32CC4TQ02swEbrrN9pE==");
    EXPECT_EQ(DEncrypt::Decrypt("qok32CC4TQ02\r\nswEbrrN9pE==", "secret"), kText);
    EXPECT_EQ(DEncrypt::Decrypt(DEncrypt::Encrypt(kText), "testcipherkey"), kText);
    // Covers characters outside the alphabet, missing or misplaced padding signs, and "AAAA",
    // which is valid Base64 but decodes to three bytes and so to no whole block.
    for (const char* const bad :
         {"", "!!!!", "====", "qop83TL3JD11hiNlvmE3mA", "qop=3TL3JD11hiNlvmE3mA==", "AAAA"}) {
        EXPECT_EQ(DEncrypt::Decrypt(bad, "secret"), "") << bad;
    }
    EXPECT_EQ(DEncrypt::Decrypt("qok32CC4TQ02swEbrrN9pE==", "wrong"), "");
}

TEST_F(CiphersTest, AesEqualsTheVectorsForEachKeyLength) {
    const std::string keys = "0123456789abcdef0123456789abcdef";
    const std::string key = keys.substr(0, 16);
    // Keys of 16, 24 and 32 bytes are accepted. Encrypting writes upper-case hex, while decrypting
    // takes both cases, even mixed.
    EXPECT_EQ(EncryptUtil::EncryptString("", key), "377222E061A924C591CD9C27EA163ED4");
    EXPECT_EQ(EncryptUtil::EncryptString(kText, key), "F077FBC594A7F794D2956580629F949C");
    EXPECT_EQ(EncryptUtil::EncryptString(kText, keys.substr(0, 24)),
              "460A362D4F3DA96AE5BE0919A1D14CB4");
    EXPECT_EQ(EncryptUtil::DecryptString("e851ad2758f6e0400485F9EEAF3673C9", keys), kText);

    EXPECT_THROW(std::ignore = EncryptUtil::EncryptString("", "short"), CryptoError);
    // Two bytes are valid hex but no whole block, so the cipher refuses them. An odd digit count
    // or a letter beyond f fails earlier, as a format error.
    EXPECT_THROW(std::ignore = EncryptUtil::DecryptString("0011", key), CryptoError);
    EXPECT_THROW(std::ignore = EncryptUtil::DecryptString("001", key), FormatError);
    EXPECT_THROW(std::ignore = EncryptUtil::DecryptString("0g", key), FormatError);
}

TEST_F(CiphersTest, TheShiftRotatesOnlyPrintableBytesBy16BitUnits) {
    // The two units of the emoji sum to 112189, which is 89 modulo 95.
    const Bytes plain{31, 32, 37, 38, 126, 127};
    // Only 32 to 126 rotate, a range of 95 values. With a shift of 89, 32 becomes 121 and 38 would
    // become 127, so it wraps round to 32; 31 and 127 stay. Adding up the key's four UTF-8 bytes
    // instead would give 679 and a shift of 14.
    const Bytes shifted{31, 121, 126, 32, 120, 127};
    EXPECT_EQ(EncryptUtil::EncryptByShift(plain, "😀"), shifted);
    EXPECT_EQ(EncryptUtil::DecryptByShift(shifted, "😀"), plain);
    // The underscore is 95, which is 0 modulo 95, so nothing moves.
    EXPECT_EQ(EncryptUtil::DecryptByShift(plain, "_"), plain);
}

TEST_F(CiphersTest, TheScramblerMasksSubstitutesAndMasks) {
    const ByteView table = ProductSettings::current().bytes(ProductSetting::ScramblerTable);
    const ByteView defaultKey = ProductSettings::current().bytes(ProductSetting::ScramblerKey);
    const Bytes plain(300, 7);
    Bytes bytes = plain;
    // CEnc keeps its key between calls, so this has to come before the first SetKey: without a key
    // the bytes pass through unchanged.
    CEnc::Enc(bytes);
    EXPECT_EQ(bytes, plain);

    CEnc::SetKey("abcde");
    CEnc::Enc(bytes);
    // The same key byte is applied before and after the table lookup. Index 4 is the last byte
    // covered by the five-letter key; from index 5 the default key fills in.
    EXPECT_EQ(bytes[4], table[7 ^ 'e'] ^ 'e');
    EXPECT_EQ(bytes[5], table[7 ^ defaultKey[5]] ^ defaultKey[5]);
    // The key repeats after 16 bytes and the plain bytes are all equal, so the results repeat as
    // well.
    EXPECT_EQ(bytes[16], bytes[0]);
    CEnc::Dec(bytes);
    EXPECT_EQ(bytes, plain);

    // Of these twenty characters only the first sixteen are kept.
    CEnc::SetKey("0123456789abcdefghij");
    EXPECT_EQ(asText(*CEnc::KeyMap()), "0123456789abcdef");
    CEnc::SetKey(ByteView());
    EXPECT_EQ(asText(*CEnc::KeyMap()), asText(defaultKey));
    CEnc::SetKey("");
    EXPECT_FALSE(CEnc::KeyMap());
}

TEST_F(CiphersTest, DigestsEqualTheVectors) {
    EXPECT_EQ(Md5Util::GetFromString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Util::GetMD5HashFromFile(engine.folder().write("file", kText)),
              "201b388787915171f0e9cd31b6321d14");
    // Byte 7 of the text is the t of "tower".
    EXPECT_EQ(Md5Util::GetFromBytes(asBytes(kText), 7), "79835ea3522d3f99a86de822097693ca");
    EXPECT_EQ(Md5Util::GetFromBytes(asBytes("tower"), 1, 2), "617a4046ef07a0d9851942247a994cf9");
    // Six lies beyond the five bytes and throws, whereas a missing file gives an empty digest.
    EXPECT_THROW(std::ignore = Md5Util::GetFromBytes(asBytes("tower"), 6), OutOfRangeError);
    EXPECT_EQ(Md5Util::GetMD5HashFromFile(engine.folder().path("missing")), "");
    EXPECT_EQ(toHex(crypto::sha1(asBytes("tower"))), "54efaa66b0dfe19dd7b3e656b7ed3894f0893666");
}

TEST_F(CiphersTest, AnRsaSignatureHoldsForItsDataAlone) {
    const Bytes blob = crypto::fromBase64(
        "BgIAAACkAABSU0ExAAQAAAEAAQAldn63tYF6FIFWAo/UGH1FqoV9KhSmRakhA8pJjEF4q74I/itb/xMvcJGbWgWN"
        "ftJcuf+RA97uNcQ8JkypksfI37gAoWSW/DD4YMePgKWbaWDtk6hxwe9+5+WCt1Jb5KAWJDvJlNkmTAvyGNpMP2bq"
        "bIG5qJUOGTe/CBFDFv39yA==");
    const Bytes signature = crypto::fromBase64(
        "HG9LoyNqIFcvT+7VzmJSIRB3J8Ge+r6wfbh0hI2wGmOHmNTCrbbGyyS0I1f8cPjO8nOXm3Aq1ZDVUZ2hgZ359sQG"
        "sg88PCmoCNeS55U+/l504TZY5qcOT2/azocmGGREhNgTfvzVFuubTsZF5gtrylGJrGXuHtiNaD7zf69W1II=");
    const auto key = crypto::RsaPublicKey::fromBlob(blob);
    EXPECT_TRUE(key.verifySha1(asBytes("tower"), signature));
    EXPECT_FALSE(key.verifySha1(asBytes("towel"), signature));
    // A signature that cannot match, even an empty one, gives false. Only an unusable key throws,
    // and does so while it is being read.
    EXPECT_FALSE(key.verifySha1(asBytes("tower"), {}));
    EXPECT_THROW(std::ignore = crypto::RsaPublicKey::fromBlob(ByteView(blob).first(100)),
                 CryptoError);
}

} // namespace
} // namespace zel
