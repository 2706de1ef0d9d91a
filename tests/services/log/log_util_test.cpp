/*
 * Checks when LogUtil writes, what its filter lets through and where batch runs append their
 * messages. Each test builds its own engine, since the print switch, the filter and the captured
 * log are shared state.
 */
#include "zel/services/log/log_util.h"

#include "zel/platform/storage/files.h"
#include "zel/product/version_util.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace testing;

TEST(LogUtil, IsSilentUnlessSwitchedOnBeforeItsFirstUse) {
    test::TestEngine engine;
    // This first use fixes the switch at off, so turning PrintLog on afterwards changes nothing
    // until the engine restarts. An Assert whose last argument is false throws even while logging
    // is silent.
    LogUtil::Log("plain");
    VersionUtil::PrintLog() = true;
    LogUtil::LogWarning("warning");
    LogUtil::LogError(Error("error"));
    LogUtil::Assert(false, "assertion", true);
    EXPECT_THAT([] { LogUtil::Assert(false, "broken {0}", false); },
                ThrowsMessage<Error>(StrEq("broken {0}")));
    EXPECT_THAT(engine.log(), IsEmpty());

    engine.restart();
    VersionUtil::PrintLog() = true;
    LogUtil::Assert(true, "holds", false);
    LogUtil::Assert(false, "unformatted {0}", true);
    LogUtil::LogError("{0} does not fit {1}", 1);
    LogUtil::LogError(Error("caught"));
    EXPECT_THAT(engine.errors(), ElementsAre("unformatted {0}", "{0} does not fit {1}",
                                             StartsWith("caught\r\n  at ")));
}

TEST(LogUtil, FiltersPlainMessagesBeforeFormattingThem) {
    test::TestEngine engine;
    LogUtil::isPrint() = true;
    LogUtil::SetLogFilter({"wave", "boss"});
    // The filter sees the raw format, so "boss" arriving as an argument does not help, and case
    // matters. Without arguments nothing is formatted and doubled braces stay. Warnings bypass the
    // filter.
    LogUtil::Log("the {0} is here", "boss");
    LogUtil::Log("Boss");
    LogUtil::Log("boss {0:D2}", 7);
    LogUtil::Log("wave {{0}}");
    LogUtil::LogWarning("other {0}", 1.5F);
    EXPECT_THAT(engine.messages(LogLevel::Info), ElementsAre("boss 07", "wave {{0}}"));
    EXPECT_THAT(engine.messages(LogLevel::Warning), ElementsAre("other 1.5"));
    LogUtil::SetLogFilter({"wave", ""});
    EXPECT_TRUE(LogUtil::needPrint("anything"));
}

TEST(LogUtil, AppendsToTheBatchFileOnlyInBatchMode) {
    test::TestEngine engine;
    engine.host().dataPath = engine.folder().path("Project/Assets");
    const std::string file = engine.folder().path("Project/Logs/BatchMode.log");
    LogUtil::isPrint() = true;
    // This switch alone writes nothing; the host must be in batch mode too. The file goes to Logs
    // beside the data folder.
    LogUtil::IsBatchLogging() = true;
    LogUtil::Log("on a device");
    EXPECT_FALSE(files::exists(file));

    engine.host().isBatchMode = true;
    LogUtil::Log("one {0}", 1);
    LogUtil::LogWarning("two");
    EXPECT_THAT(files::readText(file), MatchesRegex("\nLog:one 1\n.*log_util_test.cpp:[0-9]+\n"
                                                    "\nWarning:two\n.*log_util_test.cpp:[0-9]+\n"));
}

} // namespace
} // namespace zel
