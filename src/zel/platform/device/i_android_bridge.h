#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zel {

class IJavaObject;

/// An argument or a result of a Java call; the first kind is `void` or `null`.
using JavaValue = std::variant<std::monostate, int, std::string, std::shared_ptr<IJavaObject>>;

/// A reference to a Java object, which its destructor releases.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;

    virtual JavaValue call(std::string_view method, const std::vector<JavaValue>& args) = 0;
};

/// The way into Java that a host on Android supplies. A Java exception is thrown as `Error`.
class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;

    [[nodiscard]] virtual std::shared_ptr<IJavaObject> currentActivity() = 0;

    /// Through the class's constructor without arguments.
    [[nodiscard]] virtual std::shared_ptr<IJavaObject> create(std::string_view className) = 0;

    virtual JavaValue callStatic(std::string_view className, std::string_view method,
                                 const std::vector<JavaValue>& args) = 0;
};

} // namespace zel
