/*
 * Compiles patterns with PCRE2 and walks a text match by match. The constructor builds one
 * immutable program, which copies of a `Regex` share. Each `find` or `findAll` makes its own
 * `Search` over it, which carries the offset and options from one match to the next. The text is
 * not copied, so it must outlive the results.
 */
#include "zel/platform/regex/regex.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"

// Must come before the header, which picks its names by it. With 8, a code unit is a byte, and so
// are the offsets below.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>
#include <new>

namespace zel {
namespace {

// An empty view may hold a null pointer, so a literal stands in for it.
PCRE2_SPTR unitsOf(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string describe(int errorCode) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(errorCode, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

} // namespace

struct Regex::Program {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code;
};

/// One walk over the matches in a text.
class Regex::Search {
public:
    Search(const Program& program, std::string_view text, std::string_view group)
        : m_code(program.code.get()),
          m_text(text),
          m_group(numberOf(group)),
          m_match(pcre2_match_data_create_from_pattern(m_code, nullptr), &pcre2_match_data_free) {
        if (!m_match) {
            throw std::bad_alloc();
        }
    }

    std::optional<std::string_view> next() {
        // Passes the whole text with an offset, not the rest of it, so that anchors and
        // lookbehinds still see what comes before.
        const int result = pcre2_match(m_code, unitsOf(m_text), m_text.size(), m_offset, m_options,
                                       m_match.get(), nullptr);
        if (result == PCRE2_ERROR_NOMATCH) {
            return std::nullopt;
        }
        if (result < 0) {
            throw Error("The regular expression failed: " + describe(result));
        }
        const PCRE2_SIZE* const bounds = pcre2_get_ovector_pointer(m_match.get());
        // For example, "a*" in "ba" gives "" at 0, then "a" from 1 to 2, then "" at 2, and then
        // nothing.
        m_offset = bounds[1];
        // An empty match would otherwise be found again in the same place.
        m_options = bounds[0] == bounds[1] ? PCRE2_NOTEMPTY_ATSTART : 0;
        // Bounds come in pairs: group 0, the whole match, has slots 0 and 1, and group 2 has slots
        // 4 and 5.
        const PCRE2_SIZE start = bounds[2 * m_group];
        return start == PCRE2_UNSET ? "" : m_text.substr(start, bounds[2 * m_group + 1] - start);
    }

private:
    [[nodiscard]] std::size_t numberOf(std::string_view group) const {
        if (group.empty()) {
            return 0;
        }
        // PCRE2 expects a zero-terminated name, which a view does not promise.
        const std::string terminated(group);
        const int number = pcre2_substring_number_from_name(m_code, unitsOf(terminated));
        if (number < 0) {
            throw ArgumentError(formatText("The pattern has no group named \"{0}\".", group));
        }
        return number;
    }

    // Declared ahead of `m_group` and `m_match`, whose initialisers use it.
    const pcre2_code* m_code;
    std::string_view m_text;
    std::size_t m_group;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> m_match;
    PCRE2_SIZE m_offset = 0;
    std::uint32_t m_options = 0;
};

Regex::Regex(std::string_view pattern, Case letterCase) {
    const std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF |
                                  (letterCase == Case::Ignored ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    Program program{
        {pcre2_compile(unitsOf(pattern), pattern.size(), options, &error, &offset, nullptr),
         &pcre2_code_free}};
    if (!program.code) {
        throw ArgumentError(formatText("Invalid pattern \"{0}\" at offset {1}: {2}", pattern,
                                       offset, describe(error)));
    }
    m_program = std::make_shared<const Program>(std::move(program));
}

std::optional<std::string_view> Regex::find(std::string_view text, std::string_view group) const {
    return Search(deref(m_program), text, group).next();
}

std::vector<std::string_view> Regex::findAll(std::string_view text, std::string_view group) const {
    std::vector<std::string_view> matches;
    Search search(deref(m_program), text, group);
    // Tests the optional, not its text, so an empty match does not end the loop.
    while (const auto match = search.next()) {
        matches.push_back(*match);
    }
    return matches;
}

} // namespace zel
