#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zel {

/// A compiled regular expression over UTF-8 text, in Perl's syntax with Unicode classes.
///
/// It matches anywhere unless it is anchored, and malformed bytes in a text match nothing. Results
/// are views into the searched text. A search that backtracks without end throws `Error`.
class Regex {
public:
    enum class Case { Sensitive, Ignored };

    /// Throws `ArgumentError` for a malformed pattern.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    [[nodiscard]] bool isMatch(std::string_view text) const { return find(text).has_value(); }

    /// The first match, or that named group of it; "" when the group took no part.
    [[nodiscard]] std::optional<std::string_view> find(std::string_view text,
                                                       std::string_view group = {}) const;

    /// As `find`, for every match from left to right.
    [[nodiscard]] std::vector<std::string_view> findAll(std::string_view text,
                                                        std::string_view group = {}) const;

private:
    struct Program;
    class Search;

    std::shared_ptr<const Program> m_program;
};

} // namespace zel
