#pragma once

#include "zel/base/delegate.h"
#include "zel/launch/screen/version_language_mgr.h"

namespace zel {

/// `One` is the confirm button alone.
ZEL_ENUM(TipBtnType, One = 1, Two = 2);

/// The dialog shows all levels alike.
ZEL_ENUM(TipLevelType, Common = 1, Sys = 2, LargeSys = 3, Net = 4);

/// What the tip dialog shows and calls back. The default texts are looked up when it is made.
struct VersionTipCfg {
    TipLevelType levelType = TipLevelType::Common;
    TipBtnType btnType = TipBtnType::Two;
    std::string sureText = VersionLanguageMgr::Instance().getText("/pre/btn/comfirm");
    std::string cancelText = VersionLanguageMgr::Instance().getText("/pre/btn/cancel");
    std::string title = VersionLanguageMgr::Instance().getText("/pre/title/info");
    std::string content;
    Action<> sureCallBack;
    Action<> cancelCallBack;
};

} // namespace zel
