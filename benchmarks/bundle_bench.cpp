/*
 * Times the opening of one encrypted bundle at three depths, so that the cost of a layer shows as
 * the difference between two results. The bare HMAC and AES calls set the floor, the in-memory
 * path adds the work of TryDecryptPayload, and the file path adds the read. All three take their
 * input from makePayload and report throughput over the same count of plain bytes.
 */
#include "zel/services/bundles/aes_file_decryption.h"
#include "zel/services/bundles/aes_file_encryption.h"

#include "support/allocations.h"
#include "support/test_engine.h"
#include "support/test_product.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace zel {
namespace {

using Format = EncryptedBundleFormat;

constexpr std::size_t kBundleBytes = std::size_t{32} << 20;

// The product settings go in before the keys are asked for, and primitivesAlone, which also reads
// the keys itself, calls this first.
Bytes makePayload() {
    test::installProductSettings();
    return AESFileEncryption::BuildEncryptedPayload(Bytes(kBundleBytes, 0x5A), Format::DefaultKey(),
                                                    Format::HmacKey());
}

/// What the service does for a request: reads the file, verifies it and decrypts it.
void readAndDecrypt(benchmark::State& state) {
    const test::TestEngine engine;
    const DecryptFileInfo file{"assemblies", engine.folder().write("file", asText(makePayload()))};
    bench::measure(state,
                   [&] { benchmark::DoNotOptimize(AESFileDecryption().ReadFileData(file)); });
    state.SetBytesProcessed(state.iterations() * kBundleBytes);
}

/// Its one allocation is the plain bundle, which makes two copies with the payload.
void verifyAndDecrypt(benchmark::State& state) {
    const test::TestEngine engine;
    const Bytes payload = makePayload();
    bench::measure(state, [&] {
        bool isEncrypted = false;
        benchmark::DoNotOptimize(AESFileDecryption::TryDecryptPayload(
            payload, Format::DefaultKey(), Format::HmacKey(), isEncrypted));
    });
    state.SetBytesProcessed(state.iterations() * kBundleBytes);
}

/// The baseline: the library's HMAC and AES alone, into a fresh buffer.
void primitivesAlone(benchmark::State& state) {
    const test::TestEngine engine;
    const Bytes payload = makePayload();
    // The tag is the payload's tail. The HMAC input and the ciphertext both end where it begins,
    // but start at offsets of their own.
    const ByteView untagged = ByteView(payload).first(payload.size() - Format::kTagBytes);
    const ByteView covered = untagged.subspan(Format::kVersionOffset);
    const ByteView ciphertext = untagged.subspan(Format::kCiphertextOffset);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);

    bench::measure(state, [&] {
        std::array<std::uint8_t, Format::kTagBytes> tag{};
        HMAC(EVP_sha256(), Format::HmacKey().data(), static_cast<int>(Format::HmacKey().size()),
             covered.data(), covered.size(), tag.data(), nullptr);

        // Left uninitialised, so that clearing 32 MiB is not timed.
        const auto plain = std::make_unique_for_overwrite<std::uint8_t[]>(payload.size());
        int length = 0;
        EVP_DecryptInit(cipher.get(), EVP_aes_256_cbc(), Format::DefaultKey().data(),
                        &payload[Format::kIvOffset]);
        EVP_DecryptUpdate(cipher.get(), plain.get(), &length, ciphertext.data(),
                          static_cast<int>(ciphertext.size()));
        // Update holds back the last block until its padding is checked here. The write position
        // is taken from length before the call overwrites it.
        EVP_DecryptFinal(cipher.get(), &plain[length], &length);
        benchmark::DoNotOptimize(tag);
    });
    state.SetBytesProcessed(state.iterations() * kBundleBytes);
}

BENCHMARK(verifyAndDecrypt)->Name("Bundle/Core")->Unit(benchmark::kMillisecond);
BENCHMARK(primitivesAlone)->Name("Bundle/Primitives")->Unit(benchmark::kMillisecond);
BENCHMARK(readAndDecrypt)->Name("Bundle/FromFile")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zel
