/*
 * Loads the launch texts from a JSON file and looks them up by key in the player's language.
 * InitMgr reads the language and starts loadTexts, which requests the file, parses it and puts the
 * finished table into m_dataMap. Until that is done getText logs an error and returns an empty
 * text. ClearMgr stops the load and resets the state, after which InitMgr can start again.
 */
#include "zel/launch/screen/version_language_mgr.h"

#include "zel/base/format.h"
#include "zel/base/json_members.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/net/web_request.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/folders.h"
#include "zel/platform/storage/settings_store.h"

namespace zel {
namespace {

EngineLocal<VersionLanguageMgr> instance;

std::string pathOfTexts() {
    constexpr const char* kFile = "/Config/common_tbpretext.json";
    const std::string replacement = Host::current().persistentDataPath + kFile;
    // Only the replacement is checked for existence. A missing built-in file shows up later, as a
    // failed request in loadTexts.
    return files::exists(replacement) ? replacement : Host::current().builtInDataPath + kFile;
}

VersionLocalText readRow(const Json& row) {
    return {.Key = textMember(row, "Key"),
            .Zh = textMember(row, "Zh"),
            .En = textMember(row, "En"),
            .PtBr = textMember(row, "PtBr"),
            .Tc = textMember(row, "Tc"),
            .Vn = textMember(row, "Vn"),
            .Jp = textMember(row, "Jp"),
            .Ko = textMember(row, "Ko"),
            .Th = textMember(row, "Th")};
}

// Rows without a key are skipped, while a repeated key throws. As loadTexts assigns the table only
// once it is complete, such an error leaves m_dataMap as it was.
OrderedMap<std::string, VersionLocalText> readTable(const Json& rows) {
    OrderedMap<std::string, VersionLocalText> table;
    for (const Json& row : rows.asArray()) {
        const VersionLocalText text = readRow(row);
        if (!text.Key.empty() && !table.insert(text.Key, text)) {
            throw ArgumentError(formatText("The text '{0}' is listed twice.", text.Key));
        }
    }
    return table;
}

} // namespace

VersionLanguageMgr& VersionLanguageMgr::Instance() {
    return *instance;
}

void VersionLanguageMgr::InitMgr() {
    m_language = static_cast<VersionLanguageType>(
        SettingsStore::getInt("LanguagePrefs", static_cast<int>(VersionLanguageType::en)));
    m_loads.start(loadTexts());
}

void VersionLanguageMgr::ClearMgr() {
    // In place, so that a reference which a caller still holds stays sound.
    m_loads.stopAll();
    m_initDone = false;
    // Emptied after the load was stopped, as a load still running could fill the table again.
    m_dataMap.clear();
    m_language = VersionLanguageType::en;
}

Task<> VersionLanguageMgr::loadTexts() {
    // Both conditions count: a load that finished with an empty table is repeated on the next
    // InitMgr.
    if (m_initDone && !m_dataMap.empty()) {
        co_return;
    }
    const std::string path = pathOfTexts();
    const WebRequest request({.url = folders::absolute(path), .allowsLocalFiles = true});
    co_await request.completion();
    if (!request.succeeded()) {
        EngineLog::error(formatText("{0} 多语言文本加载报错: {1}", path, request.error()));
        co_return;
    }
    const std::string text = request.text();
    // An empty response becomes a null value without being parsed, so it ends in the same error
    // branch as a file that holds just `null`.
    const Json rows = text.empty() ? Json() : Json::parse(text);
    if (rows.isNull()) {
        EngineLog::error(formatText("{0} 多语言文本反序列化失败（结果为 null）", path));
        co_return;
    }
    m_dataMap = readTable(rows);
    m_initDone = true;
    EngineLog::info("VersionLanguageMgr Init Done.");
}

std::string VersionLanguageMgr::getText(std::string_view key) const {
    // Tested before the key, so even an empty key logs an error until the table is there;
    // afterwards an empty key returns quietly.
    if (m_dataMap.empty()) {
        EngineLog::error("语言表初始化未完成");
        return {};
    }
    if (key.empty()) {
        return {};
    }
    const VersionLocalText* const row = m_dataMap.find(key);
    if (row == nullptr) {
        EngineLog::error(formatText("没有找到指定键的多语言文本:[{0}]", key));
        return {};
    }
    const std::string& translated = PickByLanguage(*row);
    if (translated.empty() && row->En.empty()) {
        EngineLog::error(formatText("没有找到指定键的多语言文本(各语言都为空):[{0}]", key));
    }
    // A row with an empty Jp and "Retry" as En gives a Japanese player "Retry". If both are empty
    // the result is empty too, after the error above.
    return translated.empty() ? row->En : translated;
}

const std::string& VersionLanguageMgr::PickByLanguage(const VersionLocalText& text) const {
    switch (m_language) {
    case VersionLanguageType::zh:
        return text.Zh;
    case VersionLanguageType::pt_br:
        return text.PtBr;
    case VersionLanguageType::tc:
        return text.Tc;
    case VersionLanguageType::vn:
        return text.Vn;
    case VersionLanguageType::jp:
        return text.Jp;
    case VersionLanguageType::ko:
        return text.Ko;
    case VersionLanguageType::th:
        return text.Th;
    // Takes `en`, `None` and any stored number that matches no language, since InitMgr casts the
    // setting without checking its range.
    default:
        return text.En;
    }
}

} // namespace zel
