/// libFuzzer's entry points. The environment variable `ZEL_FUZZ_TARGET` names the target.

#include "zel/base/errors.h"

#include "fuzz/program/json_mutator.h"
#include "fuzz/targets/target.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace zel::fuzz {
namespace {

const Target& findChosenTarget() {
    const char* const name = std::getenv("ZEL_FUZZ_TARGET");
    for (const Target& target : allTargets()) {
        if (name != nullptr && target.name == name) {
            return target;
        }
    }
    std::fputs("Set ZEL_FUZZ_TARGET to the name of a folder in fuzz/seeds.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

const Target& chosenTarget() {
    static const Target& target = findChosenTarget();
    return target;
}

/// Empty when the input is no JSON.
std::string mutatedJson(ByteView input, unsigned seed) {
    Json document;
    if (!accepts<FormatError>([&] { document = Json::parse(asText(input)); })) {
        return {};
    }
    JsonMutator(seed).mutate(document);
    return document.dump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosenTarget().run({data, size});
    return 0;
}

/// Three in four changes of a JSON input are made to its values, and the rest to its bytes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    if (chosenTarget().form == Target::Form::Json && seed % 4 != 0) {
        const std::string text = mutatedJson({data, size}, seed);
        if (!text.empty() && text.size() <= room) {
            std::ranges::copy(text, data);
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, room);
}

} // namespace zel::fuzz
