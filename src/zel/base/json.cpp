/*
 * Parses JSON text into a tree of `Json` values, prints such a tree, and gives checked access to
 * it. Parser events drive `JsonBuilder`, which stacks the containers still open and moves a
 * finished one into its parent, or into the root when none is left. `JsonWriter` copies a tree
 * into the library's own document type, which does the printing. Typed reads end in `as`, which
 * throws on a wrong kind, once the number readers have tried the other number kind.
 */
#include "zel/base/json.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/base/numbers.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zel {
namespace {

/// Builds a value from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& text) override { return add(text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::Object()); }
    bool start_array(std::size_t) override { return open(Json::Array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // Integers without a minus sign arrive here. One above the signed range becomes a double:
    // 9223372036854775808 is stored as 0x1p63, where the cast in the number constructor would wrap
    // it to a negative.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? add(value) : add(toDouble(value));
    }

    // The null holds the place until the value arrives. `add` then fills this last member, even if
    // a whole nested container was built in between.
    bool key(string_t& name) override {
        m_open.back().asObject().push_back({name, nullptr});
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's message opens with a bracketed tag, which is cut off here. Without a
        // bracket, `npos + 1` is 0 and the whole message stays.
        throw FormatError(formatText("Malformed JSON:{0}", message.substr(message.find(']') + 1)));
    }

    Json takeRoot() { return std::move(m_root); }

private:
    static constexpr std::size_t kMostDepth = 256;

    bool add(Json value) {
        if (m_open.empty()) {
            m_root = std::move(value);
        } else if (m_open.back().isArray()) {
            m_open.back().asArray().push_back(std::move(value));
        } else {
            m_open.back().asObject().back().value = std::move(value);
        }
        return true;
    }

    bool open(Json container) {
        // The 256th open container is accepted and the 257th throws, which bounds the recursion
        // when a parsed tree is written or destroyed.
        if (m_open.size() == kMostDepth) {
            throw FormatError("Malformed JSON: nested too deeply");
        }
        m_open.push_back(std::move(container));
        return true;
    }

    bool close() {
        // The container must leave the stack before `add` runs, or `add` would take it for its own
        // parent.
        Json finished = std::move(m_open.back());
        m_open.pop_back();
        return add(std::move(finished));
    }

    Json m_root;
    std::vector<Json> m_open;
};

} // namespace

struct JsonWriter {
    using Document = nlohmann::ordered_json;

    static Document convert(const Json& value) { return std::visit(JsonWriter(), value.m_value); }

    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const Json::Array& items) const {
        Document array = Document::array();
        for (const Json& item : items) {
            array.push_back(convert(item));
        }
        return array;
    }

    Document operator()(const Json::Object& members) const {
        Document object = Document::object();
        for (const auto& [key, value] : members) {
            // Of namesakes, the last value wins at the first one's place: members a=1, b=2, a=3
            // print as a=3, b=2.
            object[key] = convert(value);
        }
        return object;
    }
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_value(value) {}
// Without this overload a literal would become a `bool`, since that built-in conversion outranks
// the one to `std::string_view`.
Json::Json(const char* text) : m_value(std::string(text)) {}
Json::Json(std::string_view text) : m_value(std::string(text)) {}
Json::Json(std::string text) : m_value(std::move(text)) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Object members) : m_value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// `other` is a separate value by now, so a tree can be replaced by one of its own descendants.
Json& Json::operator=(Json other) noexcept {
    m_value = std::move(other.m_value);
    return *this;
}

void Json::setNumber(std::int64_t number) {
    m_value = number;
}

void Json::setNumber(double number) {
    m_value = number;
}

Json Json::parse(std::string_view text) {
    JsonBuilder builder;
    // The result needs no check, because the builder throws on a parse error. Empty text and stray
    // characters after the root count as errors.
    nlohmann::json::sax_parse(text, &builder);
    return builder.takeRoot();
}

std::string Json::dump(int indent) const {
    // Bytes that are not valid UTF-8 become replacement characters instead of raising an
    // exception.
    return JsonWriter::convert(*this).dump(indent, ' ', false,
                                           nlohmann::json::error_handler_t::replace);
}

bool Json::isNull() const {
    return std::holds_alternative<std::nullptr_t>(m_value);
}

bool Json::isBool() const {
    return std::holds_alternative<bool>(m_value);
}

bool Json::isNumber() const {
    return std::holds_alternative<std::int64_t>(m_value) || std::holds_alternative<double>(m_value);
}

bool Json::isString() const {
    return std::holds_alternative<std::string>(m_value);
}

bool Json::isArray() const {
    return std::holds_alternative<Array>(m_value);
}

bool Json::isObject() const {
    return std::holds_alternative<Object>(m_value);
}

template <class Kind>
const Kind& Json::as(std::string_view kindName) const {
    const Kind* const value = std::get_if<Kind>(&m_value);
    if (value == nullptr) {
        throw FormatError(formatText("expected {0}", kindName));
    }
    return *value;
}

bool Json::asBool() const {
    return as<bool>("true or false");
}

double Json::asDouble() const {
    const auto* const integer = std::get_if<std::int64_t>(&m_value);
    // Integers come first because `as<double>` accepts only a stored double. Beyond 2^53 the
    // conversion may round.
    return integer != nullptr ? toDouble(*integer) : as<double>("a number");
}

float Json::asFloat() const {
    const float number = toFloat(asDouble());
    // 1e39 becomes infinity and is refused, while a number too small for a float becomes 0 and
    // passes.
    if (!std::isfinite(number)) {
        throw FormatError("expected a number in single-precision range");
    }
    return number;
}

int Json::asInt() const {
    const std::int64_t number = asInt64();
    if (!std::in_range<int>(number)) {
        throw FormatError("expected a 32-bit integer");
    }
    return static_cast<int>(number);
}

std::int64_t Json::asInt64() const {
    const auto* const real = std::get_if<double>(&m_value);
    // A whole double passes, so 1e3 reads as 1000. NaN fails the comparison with its truncation
    // and infinity the range test, which also keeps `truncateToInt` from saturating. Other doubles
    // fall through to `as` and throw.
    if (real != nullptr && *real == std::trunc(*real) && std::abs(*real) < 0x1p63) {
        return truncateToInt<std::int64_t>(*real);
    }
    return as<std::int64_t>("an integer");
}

const std::string& Json::asString() const {
    return as<std::string>("a string");
}

const Json::Array& Json::asArray() const {
    return as<Array>("an array");
}

Json::Array& Json::asArray() {
    return const_cast<Array&>(std::as_const(*this).asArray());
}

const Json::Object& Json::asObject() const {
    return as<Object>("an object");
}

Json::Object& Json::asObject() {
    return const_cast<Object&>(std::as_const(*this).asObject());
}

const Json* Json::find(std::string_view key) const {
    if (const auto* const members = std::get_if<Object>(&m_value)) {
        for (auto member = members->rbegin(); member != members->rend(); ++member) {
            if (member->key == key) {
                return &member->value;
            }
        }
    }
    return nullptr;
}

const Json& Json::at(std::string_view key) const {
    const Json* const member = find(key);
    if (member == nullptr) {
        throw FormatError(formatText("expected a member \"{0}\"", key));
    }
    return *member;
}

Json& Json::set(std::string_view key, Json value) {
    if (isNull()) {
        m_value = Object();
    }
    if (const Json* const present = find(key)) {
        return const_cast<Json&>(*present) = std::move(value);
    }
    // Throws if this is neither null nor an object. The returned reference lasts only until
    // another member is added, as the vector may move its entries.
    return asObject().emplace_back(Member{std::string(key), std::move(value)}).value;
}

bool Json::operator==(const Json& other) const {
    const bool mixesNumberKinds =
        isNumber() && other.isNumber() && m_value.index() != other.m_value.index();
    // 1 equals 1.0, at any depth, since arrays and objects compare their values through this
    // operator. The order of members counts.
    return mixesNumberKinds ? asDouble() == other.asDouble() : m_value == other.m_value;
}

} // namespace zel
