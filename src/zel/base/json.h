#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace zel {

/// A JSON value, with the members of objects in document order.
/// Reading a value as a kind that it is not throws `FormatError`.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    template <class Number>
        requires std::is_arithmetic_v<Number>
    Json(Number number) : Json() {
        if constexpr (std::is_integral_v<Number>) {
            setNumber(static_cast<std::int64_t>(number));
        } else {
            setNumber(static_cast<double>(number));
        }
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws `FormatError` for malformed text, and for nesting deep enough to threaten the stack.
    [[nodiscard]] static Json parse(std::string_view text);

    /// On one line, or indented by that many spaces for each level.
    [[nodiscard]] std::string dump(int indent = -1) const;

    [[nodiscard]] bool isNull() const;
    [[nodiscard]] bool isBool() const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isString() const;
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isObject() const;

    [[nodiscard]] bool asBool() const;
    [[nodiscard]] double asDouble() const;
    [[nodiscard]] float asFloat() const;
    /// Refuses a fraction, and a number outside the range.
    [[nodiscard]] int asInt() const;
    [[nodiscard]] std::int64_t asInt64() const;
    [[nodiscard]] const std::string& asString() const;
    [[nodiscard]] const Array& asArray() const;
    [[nodiscard]] Array& asArray();
    [[nodiscard]] const Object& asObject() const;
    [[nodiscard]] Object& asObject();

    /// Null when the member is missing or this is no object. Of namesakes, the last one counts.
    [[nodiscard]] const Json* find(std::string_view key) const;

    /// Throws `FormatError` when the member is missing.
    [[nodiscard]] const Json& at(std::string_view key) const;

    /// Adds or replaces a member. A null value becomes an object first.
    Json& set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    void setNumber(std::int64_t number);
    void setNumber(double number);

    template <class Kind>
    const Kind& as(std::string_view kindName) const;

    friend struct JsonWriter;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> m_value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace zel
