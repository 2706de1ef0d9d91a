/*
 * Forwards each platform question to the one platform object that it owns, and adds clipboard
 * access and a numeric platform code of its own. Callers reach it through Instance, since the
 * constructor is private and open only to EngineLocal.
 */
#pragma once

#include "zel/services/device/i_platform.h"

#include <memory>

namespace zel {

template <class T>
class EngineLocal;

/// The way to the running platform's answers, and to the clipboard.
class PlatformUtil final : public IPlatform {
public:
    [[nodiscard]] static PlatformUtil& Instance();

    [[nodiscard]] std::string getChannel() const override { return m_platform->getChannel(); }
    [[nodiscard]] std::string getDeviceId() const override { return m_platform->getDeviceId(); }
    [[nodiscard]] int getVersionCode() const override { return m_platform->getVersionCode(); }
    [[nodiscard]] std::string getVersionName() const override {
        return m_platform->getVersionName();
    }
    [[nodiscard]] bool isApplication() const override { return m_platform->isApplication(); }
    [[nodiscard]] std::string getMobileOS() const override { return m_platform->getMobileOS(); }
    void setInputStyle(std::string_view jsonString) override {
        m_platform->setInputStyle(jsonString);
    }

    void copy2Clipboard(std::string_view text);
    void copyText(std::string_view text) { copy2Clipboard(text); }
    [[nodiscard]] std::string pasteByClipboard() const;

    /// 1 on an iPhone, 2 on Android, and 3 anywhere else, the editor included.
    [[nodiscard]] int getPlatform() const;

private:
    friend class EngineLocal<PlatformUtil>;

    PlatformUtil();

    // The constructor fills it with the result of a choice that has a fallback for every host, so
    // the forwarding methods dereference it without a null check.
    std::unique_ptr<IPlatform> m_platform;
};

} // namespace zel
