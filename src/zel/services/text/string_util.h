#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class AnyValue;
class IMemberLookup;
class Table;

/// Abbreviations, validation and small extractors. Lengths and indexes count 16-bit units, and
/// "Chinese" means U+4E00 to U+9FA5.
class StringUtil {
public:
    /// Whole below 10000; above that K, M or B with up to two decimals, cut and not rounded.
    [[nodiscard]] static std::string abbreviateNumber(double number);

    /// The battle's digits: K, M or B from 1000 on with one rounded decimal, and "1" around zero.
    [[nodiscard]] static std::string battleAbbreviateNumber(double number);

    /// Joins texts with a single allocation. An absent one adds nothing.
    template <class... Texts>
        requires(sizeof...(Texts) >= 2)
    [[nodiscard]] static std::string ConcatStr(const Texts&... texts) {
        return join({viewOf(texts)...});
    }

    /// "" when a marker is missing.
    [[nodiscard]] static std::string subBetweenString(std::string_view input,
                                                      std::string_view start, std::string_view end);

    /// Keeps empty parts. None when either text is empty.
    [[nodiscard]] static std::optional<std::vector<std::string>> split(std::string_view source,
                                                                       std::string_view separator);

    /// Stars out `length` characters; "" unless they end before the last one.
    [[nodiscard]] static std::string hideName(std::string_view name, int index, int length);

    [[nodiscard]] static bool isHaveChinese(std::string_view source);

    /// The display length, in which a Chinese character counts twice.
    [[nodiscard]] static int strLenChiniese(std::string_view source);

    /// Whether it holds anything but ASCII letters, digits and Chinese.
    [[nodiscard]] static bool isHaveSpecial(std::string_view source);
    [[nodiscard]] static bool checkAllNumber(std::string_view source);

    /// Whether it holds both an ASCII letter and a digit.
    [[nodiscard]] static bool isLettersAndNumbers(std::string_view source);

    /// Whether one line holds both an ASCII letter and a digit.
    [[nodiscard]] static bool checkPassword(std::string_view password);

    /// Whether it holds an address anywhere.
    [[nodiscard]] static bool checkEmail(std::string_view email);

    /// Whether it is an address as a whole.
    [[nodiscard]] static bool checkEmailTwo(std::string_view email);

    /// Whether it is an address, or the local part of one, without stray punctuation.
    [[nodiscard]] static bool checkEmailSpecial(std::string_view emailStr);

    // HTML extractors, which ignore case and give "" for no match. `title` names the element. It
    // and `attrib` become part of a regular expression as they are.
    [[nodiscard]] static std::string
    GetTitleContentAttr(std::string_view str, std::string_view title, std::string_view attrib);
    [[nodiscard]] static std::string GetTitleContent(std::string_view str, std::string_view title);
    [[nodiscard]] static std::vector<std::string> GetHtmlImageUrlList(std::string_view sHtmlText);

    /// A property, or else a field. Throws `ArgumentError` when there is neither.
    [[nodiscard]] static AnyValue GetValueFromObjectByString(const IMemberLookup& obj,
                                                             std::string_view key);

    /// Turns an object of objects into a bag of bags; throws `FormatError` for any other shape.
    ///
    /// A text or a number becomes the first of these that it spells: a list, up to three levels
    /// deep, of `int`, `float` or `std::string`; an `int`; a `float`; a text. Only the outermost
    /// `std::vector` is held by `std::shared_ptr`. Other values stay texts.
    [[nodiscard]] static std::shared_ptr<Table> deJson(std::string_view jsonString);

private:
    struct Suffix {
        double threshold;
        std::string_view text;
    };

    static constexpr std::array<Suffix, 3> Suffixes{{{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};

    /// The largest unit that the number reaches, or null.
    [[nodiscard]] static const Suffix* suffixFor(double number);
    [[nodiscard]] static std::string join(std::initializer_list<std::string_view> texts);

    template <class Text>
    [[nodiscard]] static std::string_view viewOf(const Text& text) {
        if constexpr (std::is_null_pointer_v<Text> || std::is_same_v<Text, std::nullopt_t>) {
            return {};
        } else if constexpr (std::is_pointer_v<Text>) {
            return text != nullptr ? text : "";
        } else if constexpr (std::is_convertible_v<const Text&, std::string_view>) {
            return text;
        } else {
            return text ? std::string_view(*text) : std::string_view();
        }
    }
};

} // namespace zel
