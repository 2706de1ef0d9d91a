#pragma once

#include "zel/base/enum.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/routines/routine_host.h"

#include <string>

namespace zel {

/// `zh` is simplified and `tc` traditional Chinese; `vn` is Vietnamese.
ZEL_ENUM(VersionLanguageType, None, zh, en, pt_br, tc, vn, jp, ko, th);

/// One text in every language.
struct VersionLocalText {
    std::string Key;
    std::string Zh;
    std::string En;
    std::string PtBr;
    std::string Tc;
    std::string Vn;
    std::string Jp;
    std::string Ko;
    std::string Th;
};

/// The few texts that the launch shows before the logic module and its own languages exist.
class VersionLanguageMgr {
public:
    [[nodiscard]] static VersionLanguageMgr& Instance();

    /// Takes the language from the setting "LanguagePrefs", and starts loading the texts: from the
    /// persistent folder if it has the file, else from the built-in one. Nothing retries a failure.
    void InitMgr();

    /// In the player's language, else in English. "", with a logged error, when there is none.
    [[nodiscard]] std::string getText(std::string_view key) const;

    /// Leaves the manager as new, and abandons a load that is under way.
    void ClearMgr();

private:
    Task<> loadTexts();
    [[nodiscard]] const std::string& PickByLanguage(const VersionLocalText& text) const;

    OrderedMap<std::string, VersionLocalText> m_dataMap;
    VersionLanguageType m_language = VersionLanguageType::en;
    bool m_initDone = false;
    RoutineHost m_loads;
};

} // namespace zel
