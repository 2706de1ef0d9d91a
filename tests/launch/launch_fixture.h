#pragma once

#include "zel/launch/launcher.h"
#include "zel/launch/screen/start_scene.h"
#include "zel/launch/screen/version_language_mgr.h"
#include "zel/launch/screen/version_tip_dlg.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/services/files/file_utils.h"

#include "support/network_steps.h"
#include "support/test_engine.h"
#include "support/test_interface.h"
#include "support/test_product.h"

#include <gmock/gmock.h>

namespace zel::test {

/// An engine whose built-in data are the launcher's files as they are shipped.
class LauncherFixture : public testing::Test {
protected:
    LauncherFixture() {
        FileUtils::CopyFolder(sourcePath("assets/launcher"), engine.host().builtInDataPath);
        installProductSettings();
    }

    static VersionTipDlg& dialog() { return *StartScene::Instance()->tipDlg(); }
    static bool isDialogShown() {
        return StartScene::Instance() && dialog().sceneObject().activeSelf();
    }

    static std::string textOf(std::string_view key) {
        return VersionLanguageMgr::Instance().getText(key);
    }

    /// The text of a label of the progress layer.
    static std::string label(const std::string& path) {
        return SceneObject::find("Canvas/UpgradeLayer/" + path)->getComponent<Text>()->text();
    }

    /// Taps a button as a player would, once the dialog has opened.
    void press(const Ref<SceneObject>& button) {
        engine.stepSeconds(0.25F);
        Finger(engine).tap(*button);
    }

    std::vector<std::string> infos() const { return engine.messages(LogLevel::Info); }

    TestEngine engine{[](Host& host) {
        host.deviceId = "device-1";
        host.deviceModel = "Phone 9";
    }};
};

} // namespace zel::test
