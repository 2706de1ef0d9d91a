#pragma once

#include "zel/services/device/i_platform.h"

#include <limits>

/// The answers of each kind of device.

namespace zel {

/// What holds wherever a platform says nothing else.
class CommonPlatform : public IPlatform {
public:
    [[nodiscard]] std::string getChannel() const override { return {}; }
    [[nodiscard]] std::string getDeviceId() const override;
    [[nodiscard]] int getVersionCode() const override { return std::numeric_limits<int>::max(); }
    [[nodiscard]] std::string getVersionName() const override { return "1.0.0"; }
    void setInputStyle(std::string_view /*jsonString*/) override {}
};

class AndroidPlatform final : public CommonPlatform {
public:
    /// The second part of the application's version. Throws `OutOfRangeError` when there is none,
    /// and `FormatError` when it is no integer.
    [[nodiscard]] int getVersionCode() const override;
    [[nodiscard]] std::string getVersionName() const override;
    [[nodiscard]] bool isApplication() const override { return true; }
    [[nodiscard]] std::string getMobileOS() const override { return "Android"; }
};

class IosPlatform final : public CommonPlatform {
public:
    [[nodiscard]] bool isApplication() const override { return true; }
    [[nodiscard]] std::string getMobileOS() const override { return "iOS"; }
    [[nodiscard]] std::string getProductTag() const { return {}; }
    [[nodiscard]] std::string getEntrance() const { return {}; }
};

/// The editor, and every system that is no phone.
class WinPlatform final : public CommonPlatform {
public:
    [[nodiscard]] bool isApplication() const override { return false; }
    [[nodiscard]] std::string getMobileOS() const override { return {}; }
};

} // namespace zel
