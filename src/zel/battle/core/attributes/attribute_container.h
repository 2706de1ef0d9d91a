#pragma once

#include "zel/base/ref.h"
#include "zel/battle/core/attributes/attribute_index.h"
#include "zel/battle/core/attributes/numeric.h"
#include "zel/battle/core/bridge/user_data.h"
#include "zel/config/rows/attr_gain.h"
#include "zel/config/rows/attr_value.h"
#include "zel/platform/framework/reference_pool.h"

#include <memory>
#include <optional>

namespace zel {

/// The note of one applied gain. The text is empty unless `BattleSettings::IsDebug` is on.
struct GainRecord {
    std::string key;
    std::string text;
};

/// When the text of a gain record ends in its number of stacks.
enum class StackSuffix : std::uint8_t { Always, WhenGiven, FromTwo };

/// What sets one kind of container apart from the others. Kinds in neither list are int-typed.
template <class Kind>
struct AttributeRules {
    std::span<const Kind> milliseconds;   ///< Read as seconds.
    std::span<const Kind> tenThousandths; ///< Read as fractions.
    std::string_view initError;           ///< {0} is the kind that has no slot.
    StackSuffix stackSuffix = StackSuffix::Always;
    bool unrecordsByPrefix = false;
};

/// The numbers of one record: a `Numeric` per attribute kind, changed by keyed gains.
///
/// Attributes are made at first use and then keep their address, also through the pool. A value
/// that is no member of `Kind` throws `OutOfRangeError`. `count` is a gain's number of stacks.
template <class Kind, class Row, class GainRow>
class AttributeContainer : public IReference, public AUserData {
public:
    using Rows = std::span<const Row>;
    using GainRows = std::span<const GainRow>;

    /// The attribute, made if need be.
    Numeric& Item(Kind kind) {
        Numeric* const attribute = findAttr(kind);
        return attribute != nullptr ? *attribute : createAttr(kind);
    }

    Numeric& operator[](Kind kind) { return Item(kind); }

    /// 0 for an attribute that has not been made.
    [[nodiscard]] int getAttrIntValue(Kind kind) const {
        const Numeric* const attribute = findAttr(kind);
        return attribute != nullptr ? attribute->value() : 0;
    }

    /// 0 for an attribute that has not been made.
    [[nodiscard]] float getAttrFloatValue(Kind kind) const {
        const Numeric* const attribute = findAttr(kind);
        return attribute != nullptr ? attribute->floatValue() : 0.0F;
    }

    void SetMinLimit(Kind kind, int minimum) { Item(kind).SetMin(minimum); }

    /// Applies the rows as fixed amounts, then records the gain.
    void AddAttr(std::string_view key, Rows rows, int count = 1);

    /// Applies the rows by their value type, then records the gain.
    void AddGainAttr(std::string_view key, GainRows rows, int count = 1);

    /// Removes the modifiers whose key begins with `key`, then the record.
    void RemoveAttr(std::string_view key);
    void RemoveGainAttr(std::string_view key) { RemoveAttr(key); }

    /// Touches no attribute. Throws `ArgumentError` for a key that is recorded already.
    void RecordGain(std::string_view key, Rows rows, std::optional<int> count = {});
    void RecordGain(std::string_view key, GainRows rows, std::optional<int> count = {});
    void UnRecordGain(std::string_view key);
    [[nodiscard]] bool HasGain(std::string_view key) const;

    /// In order of arrival. Records move when one comes or goes: copy a key before removing it.
    [[nodiscard]] std::span<const GainRecord> gainDict() const { return m_gainDict.items(); }

    // Debug listings of the records and of the attributes made so far.
    [[nodiscard]] std::string GetGainString() const;
    [[nodiscard]] virtual std::string ToString() const;

    /// Zeroes every attribute, its minimum included, and drops the records.
    void Clear() override;

protected:
    enum class Layers : std::uint8_t { Normal, Final };

    /// The rules must outlive the container.
    explicit AttributeContainer(const AttributeRules<Kind>& rules);

    /// A container from the pool, with its bases set from the rows.
    template <class Container>
    [[nodiscard]] static Ref<Container> acquire(Rows rows) {
        const Ref<Container> container = ReferencePool::acquire<Container>();
        container->Init(rows);
        return container;
    }

    /// Null for an attribute that has not been made.
    [[nodiscard]] Numeric* findAttr(Kind kind) const {
        const int slot = checkedAt(m_enumToIndex, static_cast<int>(kind));
        return checkedAt(m_attributeDict, slot).get();
    }

    [[nodiscard]] bool isMember(Kind kind) const;
    void addModifiers(std::string_view key, GainRows rows, int count, Layers layers);
    void removeModifiers(std::string_view key);
    void recordRows(std::string_view key, GainRows rows, std::optional<int> count, Layers layers);
    void recordText(std::string_view key, std::string_view text, std::optional<int> count);

private:
    void Init(Rows rows);
    Numeric& createAttr(Kind kind);
    [[nodiscard]] bool showsStacks(std::optional<int> count) const;

    std::span<const int> m_enumToIndex;
    std::vector<std::unique_ptr<Numeric>> m_attributeDict;
    RecyclingList<GainRecord> m_gainDict;
    const AttributeRules<Kind>* m_rules;
};

} // namespace zel
