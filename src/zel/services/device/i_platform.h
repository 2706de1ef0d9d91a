#pragma once

#include <string>
#include <string_view>

namespace zel {

/// What the logic module may ask about the device that the game runs on.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    /// The release channel.
    [[nodiscard]] virtual std::string getChannel() const = 0;
    [[nodiscard]] virtual std::string getDeviceId() const = 0;
    [[nodiscard]] virtual int getVersionCode() const = 0;
    [[nodiscard]] virtual std::string getVersionName() const = 0;

    /// Whether the game runs as an installed application on a phone.
    [[nodiscard]] virtual bool isApplication() const = 0;
    [[nodiscard]] virtual std::string getMobileOS() const = 0;
    virtual void setInputStyle(std::string_view jsonString) = 0;
};

} // namespace zel
