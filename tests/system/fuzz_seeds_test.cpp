#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"

#include "fuzz/targets/target.h"
#include "support/folders.h"

#include <gtest/gtest.h>

namespace zel::fuzz {
namespace {

using FuzzSeedsTest = testing::TestWithParam<Target>;

// A seed that its reader has come to refuse would leave the fuzzer at the door, unnoticed.
TEST_P(FuzzSeedsTest, AreAcceptedUnlessNamedAsRefused) {
    const std::string folder = paths::join(test::sourcePath("fuzz/seeds"), GetParam().name);
    const std::vector<std::string> seeds = files::namesIn(folder);
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(GetParam().run(files::read(paths::join(folder, seed))),
                  !seed.starts_with("refused_"));
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzSeedsTest,
                         testing::ValuesIn(allTargets().begin(), allTargets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace zel::fuzz
