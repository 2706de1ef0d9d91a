#pragma once

#include "zel/base/errors.h"
#include "zel/battle/core/attributes/enum_array_data.h"

namespace zel {

/// Numbers the members of an attribute enumeration from 0 in ascending order, closing its gaps.
template <NamedEnum Kind>
class AttributeIndex {
public:
    static constexpr int kNoMember = -1;

    AttributeIndex() = delete;

    [[nodiscard]] static std::span<const Kind> IndexToEnum() {
        return EnumArrayData::GetEnumArray<Kind>();
    }

    /// One entry for every value from 0 to the largest member.
    [[nodiscard]] static std::span<const int> EnumToIndex() {
        static const std::vector<int> indexes = [] {
            std::vector<int> list;
            int index = 0;
            for (const Kind kind : IndexToEnum()) {
                list.resize(static_cast<std::size_t>(kind), kNoMember);
                list.push_back(index++);
            }
            return list;
        }();
        return indexes;
    }

    /// `kNoMember` in a gap. Throws `OutOfRangeError` outside the enumeration's range.
    [[nodiscard]] static int ToIndex(Kind kind) {
        return checkedAt(EnumToIndex(), static_cast<int>(kind));
    }
};

} // namespace zel
