/*
 * Decides what a text is made of, or whether it is an e-mail address. Where Chinese matters, the
 * UTF-8 input is first turned into 16-bit units. The tests for ASCII letters and digits run over
 * the bytes, because no byte of a multi-byte character can pass for one. The three address checks
 * differ in strictness and do not build on each other.
 */
#include "zel/base/numbers.h"
#include "zel/base/text.h"
#include "zel/platform/regex/regex.h"
#include "zel/services/text/string_util.h"

#include <algorithm>

namespace zel {
namespace {

bool isChinese(char16_t unit) {
    return unit >= u'\u4e00' && unit <= u'\u9fa5';
}

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

bool isLetter(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

// The first match must be the whole part, so a single character outside the set fails it. A
// closing underscore is let through: "a_" passes, while "_a", "a-" and "a..b" do not.
bool isPlainLocalPart(std::string_view part) {
    static const Regex allowed(R"([\w\-.]+)");
    static const Regex strayPunctuation(R"(^\p{P}|(?!_)\p{P}$|\.\.)");
    return allowed.find(part) == part && !strayPunctuation.isMatch(part);
}

// Takes no hyphen, so "my-site.com" fails, and no two marks in a row. A dot is not required.
bool isPlainDomain(std::string_view domain) {
    static const Regex allowed(R"([\w.]+)");
    static const Regex strayPunctuation(R"(^\p{P}|\p{P}$|\p{P}\p{P})");
    return allowed.find(domain) == domain && !strayPunctuation.isMatch(domain);
}

} // namespace

bool StringUtil::isHaveChinese(std::string_view source) {
    return std::ranges::any_of(toUtf16(source), isChinese);
}

int StringUtil::strLenChiniese(std::string_view source) {
    const std::u16string units = toUtf16(source);
    // "a闪" gives 2 units + 1 Chinese = 3.
    return countOf(units) + static_cast<int>(std::ranges::count_if(units, isChinese));
}

bool StringUtil::isHaveSpecial(std::string_view source) {
    return !std::ranges::all_of(toUtf16(source), [](char16_t unit) {
        return isDigit(unit) || isLetter(unit) || isChinese(unit);
    });
}

bool StringUtil::checkAllNumber(std::string_view source) {
    return !source.empty() && std::ranges::all_of(source, isDigit);
}

bool StringUtil::isLettersAndNumbers(std::string_view source) {
    return std::ranges::any_of(source, isDigit) && std::ranges::any_of(source, isLetter);
}

bool StringUtil::checkPassword(std::string_view password) {
    // "abc\n123" fails, since neither line has both kinds.
    return std::ranges::any_of(zel::split(password, "\n"), isLettersAndNumbers);
}

bool StringUtil::checkEmail(std::string_view email) {
    static const Regex address(R"(\w[-\w.+]*@([A-Za-z0-9][-A-Za-z0-9]+\.)+[A-Za-z]{2,14})");
    return address.isMatch(email);
}

bool StringUtil::checkEmailTwo(std::string_view email) {
    // The lookaheads bar two dots in a row and a leading dot, underscore or hyphen. The domain
    // needs two characters but no dot, so "a@bc" passes.
    static const Regex address("^(?!.*[.]{2})(?![._-])([a-z0-9A-Z._-]+)(?<![.-])"
                               "@[a-z0-9A-Z]+[a-z0-9A-Z._-]+(?<![._-])$");
    return address.isMatch(email);
}

bool StringUtil::checkEmailSpecial(std::string_view emailStr) {
    // White space and an empty part need no test of their own: neither is a run of word characters.
    const std::vector<std::string_view> parts = zel::split(emailStr, "@");
    if (parts.size() > 2 || isHaveChinese(emailStr) || !isPlainLocalPart(parts.front())) {
        return false;
    }
    return parts.size() == 1 || isPlainDomain(parts.back());
}

} // namespace zel
