/*
 * Holds a record's attributes in slots numbered by `AttributeIndex` and changes them through keyed
 * gains. `Init` sets the bases from config rows; a gain then adds its modifiers under a key and
 * leaves a record under the same key, and removal by that key takes both away. Slots are filled on
 * first use, with a scale chosen by the container's rules. The record texts serve debugging, while
 * the recorded keys also guard against applying one gain twice.
 */
#include "zel/battle/core/attributes/attribute_container.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/constants/battle_settings.h"

#include <algorithm>

namespace zel {

using namespace cfg::battle;

namespace {

constexpr float kMillisecond = 0.001F;
constexpr float kTenThousandth = 0.0001F;

template <class Kind>
void appendRow(std::string& text, const AttrValue<Kind>& row) {
    appendFormatted(text, "{0}:{1}", row.Attr, row.Value);
}

// Percent gains are stored in ten-thousandths, so 1500 is divided by 100 and shown as 15%.
template <class Kind>
void appendRow(std::string& text, const AttrGain<Kind>& row) {
    if (row.Type == ValueType::TenThousandths) {
        appendFormatted(text, "{0}:{1}%", row.Attr, toFloat(row.Value) / 100.0F);
    } else {
        appendFormatted(text, "{0}:{1}", row.Attr, row.Value);
    }
}

// Stays empty outside debug mode, which spares the formatting each time a gain is applied.
template <class Row>
std::string describeRows(std::span<const Row> rows, std::string_view rowPrefix) {
    std::string text;
    if (BattleSettings::IsDebug()) {
        for (const Row& row : rows) {
            text += text.empty() ? "" : ",";
            text += rowPrefix;
            appendRow(text, row);
        }
    }
    return text;
}

// Shows `base->current` when the added amount or percentage is above 0, otherwise the current
// value alone. A scaled base is converted first: 2500 with a scale of 0.0001 reads 0.25.
std::string describeAttribute(const Numeric& attribute) {
    if (attribute.add() <= 0 && attribute.percentAdd() <= 0.0F) {
        return attribute.ToString();
    }
    const std::string base = attribute.valueType() == NumericType::Int
                                 ? toText(attribute.baseValue())
                                 : toText(toFloat(attribute.baseValue()) * attribute.numberScale());
    return base + "->" + attribute.ToString();
}

// The scale is fixed here for the life of the slot. A row value of 1500 reads as 1.5 for a kind in
// `milliseconds` and as 0.15 for one in `tenThousandths`; the first list wins if a kind is in
// both.
template <class Kind>
std::unique_ptr<Numeric> makeAttribute(Kind kind, const AttributeRules<Kind>& rules) {
    const auto isIn = [kind](std::span<const Kind> kinds) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    if (isIn(rules.milliseconds)) {
        return std::make_unique<Numeric>(0, kMillisecond);
    }
    if (isIn(rules.tenThousandths)) {
        return std::make_unique<Numeric>(0, kTenThousandth);
    }
    return std::make_unique<Numeric>(0);
}

} // namespace

// One empty slot per member of the enumeration; gaps between members take no slot.
template <class Kind, class Row, class GainRow>
AttributeContainer<Kind, Row, GainRow>::AttributeContainer(const AttributeRules<Kind>& rules)
    : m_enumToIndex(AttributeIndex<Kind>::EnumToIndex()),
      m_attributeDict(AttributeIndex<Kind>::IndexToEnum().size()),
      m_rules(&rules) {}

template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::Init(Rows rows) {
    for (const Row& row : rows) {
        // Tested before `Item`, which would also throw but without this container's own message.
        // Rows ahead of the bad one have been applied by then.
        if (!isMember(row.Attr)) {
            throw OutOfRangeError(formatText(m_rules->initError, static_cast<int>(row.Attr)));
        }
        Item(row.Attr).SetBase(row.Value);
    }
}

template <class Kind, class Row, class GainRow>
bool AttributeContainer<Kind, Row, GainRow>::isMember(Kind kind) const {
    // A negative kind becomes a huge unsigned value, so the one comparison covers both ends of the
    // range.
    const auto value = static_cast<std::size_t>(kind);
    return value < m_enumToIndex.size() && m_enumToIndex[value] != AttributeIndex<Kind>::kNoMember;
}

// Called by `Item` when the slot is still empty. Replacing a filled slot would break references
// handed out earlier.
template <class Kind, class Row, class GainRow>
Numeric& AttributeContainer<Kind, Row, GainRow>::createAttr(Kind kind) {
    auto& slot = checkedAt(m_attributeDict, AttributeIndex<Kind>::ToIndex(kind));
    slot = makeAttribute(kind, *m_rules);
    return *slot;
}

// The key must not be recorded yet: the modifiers go in first, and only then does `RecordGain`
// throw on a duplicate.
template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::AddAttr(std::string_view key, Rows rows, int count) {
    for (const Row& row : rows) {
        Item(row.Attr).addStacks(ModifierType::Add, key, row.Value, count);
    }
    RecordGain(key, rows, count);
}

template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::AddGainAttr(std::string_view key, GainRows rows,
                                                         int count) {
    addModifiers(key, rows, count, Layers::Normal);
    RecordGain(key, rows, count);
}

template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::addModifiers(std::string_view key, GainRows rows,
                                                          int count, Layers layers) {
    const bool isFinal = layers == Layers::Final;
    const ModifierType additive = isFinal ? ModifierType::FinalAdd : ModifierType::Add;
    const ModifierType percent = isFinal ? ModifierType::FinalPercent : ModifierType::Percent;
    for (const GainRow& row : rows) {
        Numeric& attribute = Item(row.Attr);
        if (row.Type == ValueType::Fixed) {
            attribute.addStacks(additive, key, row.Value, count);
        } else if (row.Type == ValueType::TenThousandths) {
            attribute.addStacks(percent, key, toFloat(row.Value) * kTenThousandth, count);
        }
    }
}

// Modifiers go by prefix, so removing `a1` also strips those of `a12`. Keys that must leave
// separately must not begin with one another.
template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::RemoveAttr(std::string_view key) {
    removeModifiers(key);
    UnRecordGain(key);
}

template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::removeModifiers(std::string_view key) {
    for (const auto& attribute : m_attributeDict) {
        if (attribute) {
            attribute->RemoveModifier(key);
        }
    }
}

template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::RecordGain(std::string_view key, Rows rows,
                                                        std::optional<int> count) {
    recordText(key, describeRows(rows, ""), count);
}

template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::RecordGain(std::string_view key, GainRows rows,
                                                        std::optional<int> count) {
    recordRows(key, rows, count, Layers::Normal);
}

template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::recordRows(std::string_view key, GainRows rows,
                                                        std::optional<int> count, Layers layers) {
    recordText(key, describeRows(rows, layers == Layers::Final ? "Final-" : ""), count);
}

template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::recordText(std::string_view key, std::string_view text,
                                                        std::optional<int> count) {
    // Checked before `append`, so a refused key leaves no half-filled record behind.
    if (HasGain(key)) {
        throw ArgumentError(formatText("The gain {0} is recorded already.", key));
    }
    GainRecord& record = m_gainDict.append();
    record.key = key;
    // Cleared even when debug is off, so a record that the list reuses keeps none of its old text.
    record.text.clear();
    if (BattleSettings::IsDebug()) {
        record.text = text;
        if (showsStacks(count)) {
            appendFormatted(record.text, " * {0}", count.value_or(1));
        }
    }
}

// With `FromTwo`, counts of 1 and 3 give no suffix and ` * 3`; a missing count compares as less
// than 2. With `Always`, a missing count is shown as 1.
template <class Kind, class Row, class GainRow>
bool AttributeContainer<Kind, Row, GainRow>::showsStacks(std::optional<int> count) const {
    if (m_rules->stackSuffix == StackSuffix::FromTwo) {
        return count >= 2;
    }
    return count || m_rules->stackSuffix == StackSuffix::Always;
}

template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::UnRecordGain(std::string_view key) {
    m_gainDict.removeIf([&](const GainRecord& record) {
        return m_rules->unrecordsByPrefix ? record.key.starts_with(key) : record.key == key;
    });
}

// Compares whole keys, even where the rules unrecord by prefix.
template <class Kind, class Row, class GainRow>
bool AttributeContainer<Kind, Row, GainRow>::HasGain(std::string_view key) const {
    const auto records = gainDict();
    return std::any_of(records.begin(), records.end(),
                       [key](const GainRecord& record) { return record.key == key; });
}

template <class Kind, class Row, class GainRow>
std::string AttributeContainer<Kind, Row, GainRow>::GetGainString() const {
    std::string text;
    for (const GainRecord& record : gainDict()) {
        appendFormatted(text, "\n    {0}: {1};", record.key, record.text);
    }
    return text;
}

// Lists attributes in ascending order of kind and skips slots that are still empty, without making
// them.
template <class Kind, class Row, class GainRow>
std::string AttributeContainer<Kind, Row, GainRow>::ToString() const {
    std::string text = "{ ";
    for (const Kind kind : AttributeIndex<Kind>::IndexToEnum()) {
        if (const Numeric* const attribute = findAttr(kind)) {
            appendFormatted(text, "{0}:{1}, ", kind, describeAttribute(*attribute));
        }
    }
    return text + "}";
}

// Attributes are reset in place, not destroyed, so references to them stay valid for the next use.
template <class Kind, class Row, class GainRow>
void AttributeContainer<Kind, Row, GainRow>::Clear() {
    m_gainDict.clear();
    for (const auto& attribute : m_attributeDict) {
        if (!attribute) {
            continue;
        }
        attribute->Reset();
        // Or the next owner, perhaps a hero after a monster, would inherit the minimum.
        if (attribute->minValue() != 0) {
            attribute->SetMin(0);
        }
    }
}

// The member definitions live in this source file, so a container for a new kind must be
// instantiated here or its users won't link.
template class AttributeContainer<AttrAffectType, AffectAttr, GainAffectAttr>;
template class AttributeContainer<AttrBuffType, BuffAttr, GainBuffAttr>;
template class AttributeContainer<AttrBulletType, BulletAttr, GainBulletAttr>;
template class AttributeContainer<AttrCallType, CallAttr, GainCallAttr>;
template class AttributeContainer<AttrEventType, EventAttr, GainEventAttr>;
template class AttributeContainer<AttrSkillType, SkillAttr, GainSkillAttr>;
template class AttributeContainer<AttributeType, BaseAttr, GainBaseAttr>;

} // namespace zel
