#include "zel/product/product_config.h"

#include "zel/platform/engine/random.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/product/version.h"
#include "zel/product/version_util.h"
#include "zel/services/ciphers/md5_util.h"

#include "support/memory_resources.h"
#include "support/test_engine.h"
#include "support/test_product.h"

#include <gmock/gmock.h>

namespace zel::test {
namespace {

using namespace testing;

class ProductConfigTest : public Test {
protected:
    ProductConfigTest() {
        installProductSettings();
        VersionUtil::setRunMode();
    }

    static ServerConfig serversOf(int entrance) {
        Version::RunModeData()->Entrance = static_cast<EntranceType>(entrance);
        return ProductConfig::Instance()->getServerConfig();
    }

    static void listServers(std::string_view json) {
        addAsset("Assets/HotModules/Custom/serverlist.json", json);
    }

    TestEngine engine;
};

TEST_F(ProductConfigTest, EachEntranceHasItsServerAndTheIndexWraps) {
    listServers("not json");
    const std::array addresses{"http://local.invalid", "http://develop.invalid",
                               "http://test.invalid:8080", "https://deploy.invalid",
                               "https://deploy.invalid"};
    for (int entrance = 0; entrance < std::ssize(addresses); ++entrance) {
        ServerConfig servers = serversOf(entrance);
        servers.SetSocketServerIndex(5);
        EXPECT_EQ(servers.SocketServer(), addresses[entrance]);
        EXPECT_EQ(servers.HttpServer(), "");
        EXPECT_EQ(static_cast<int>(servers.Entrance), std::min(entrance, 3));
    }
    EXPECT_EQ(ServerConfig::getServerUrlGm(), "");
    EXPECT_THAT(engine.errors(), IsEmpty());
}

TEST_F(ProductConfigTest, TheLocalEntranceTakesTheFirstRowOfTheChosenName) {
    listServers(R"([{"id": 1, "name": "a", "url": "first"},
                    {"id": 2, "name": "b", "url": "{xxx}/{xxx}", "urlGm": "{xxx}/gm"},
                    {"id": 3, "name": "b", "url": "third"}])");
    SettingsStore::setString("currentServerName", "b");
    SettingsStore::setString("ServerListJsonUrl", "list");
    EXPECT_EQ(serversOf(0).SocketServer(), "host.invalid/host.invalid");
    EXPECT_EQ(ServerConfig::getServerIndex(), 1);
    EXPECT_EQ(ServerConfig::getServerUrlGm(), "list/gm");

    SettingsStore::setString("currentServerName", "B");
    EXPECT_EQ(serversOf(0).SocketServer(), "first");
    EXPECT_THAT(engine.errors(),
                ElementsAre("ServerConfig: currentServerName not found in LocalServerList"));
}

TEST_F(ProductConfigTest, EmptyIdentifiersAreDrawnAnewInTheirServicesShape) {
    const auto product = ProductConfig::Instance();
    EXPECT_THAT(product->getGoogleConfig(),
                MatchesRegex(R"([0-9]{12}-[0-9a-z]{32}\.apps\.[a-z]+\.com)"));
    EXPECT_THAT(product->getSocialAppConfig(), MatchesRegex("[0-9]{15},[0-9a-z]{32}"));
    EXPECT_THAT(product->getAdsAppId(), MatchesRegex("ca-app-pub-[0-9]{16}~[0-9]{10}"));
    Random::script({0.0F, 0.26F, 0.28F, 0.99F});
    EXPECT_THAT(product->getAttributionConfig(), MatchesRegex("09az[0-9a-z]{8}"));
    EXPECT_NE(product->getAttributionConfig(), product->getAttributionConfig());
    EXPECT_EQ(Md5Util::GetSaltedMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace zel::test
