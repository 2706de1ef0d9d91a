/*
 * Checks how a layered number is worked out and how the attribute containers take, record and give
 * back gains. Tests build table rows with the row helpers, hand them to a container's Create, add
 * gains under a string key and then read the values, the record or the debug text. Removal goes by
 * the same key, so whether a key also matches as a prefix, and whether health is rescaled on the
 * way, matters as much as the sums. The fixtures give each test its own engine, whose collected
 * errors some tests compare as a whole list.
 */
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/attributes/buff_attr_data.h"
#include "zel/battle/core/attributes/call_attr_data.h"
#include "zel/battle/core/attributes/event_attr_data.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/services/log/log_util.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace cfg::battle;
using testing::ElementsAre;
using testing::HasSubstr;
using enum ValueType;

// Row cannot be deduced from decltype(Row::Attr), so callers have to name it, as in
// row<BaseAttr>(...); the kind parameter then takes that row's own enum.
template <class Row>
Row row(decltype(Row::Attr) kind, int value) {
    Row made;
    made.Attr = kind;
    made.Value = value;
    return made;
}

// Serves gain rows, where Type decides how Value is read: Fixed 1 adds 1, while TenThousandths 500
// adds 5%.
template <class Row>
Row row(decltype(Row::Attr) kind, ValueType type, int value) {
    Row made = row<Row>(kind, value);
    made.Type = type;
    return made;
}

class NumericTest : public testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when printing is
    // switched on.
    NumericTest() { LogUtil::isPrint() = true; }

    test::TestEngine engine;
};

TEST_F(NumericTest, CombinesTheFourLayers) {
    // The constructor keeps the base without working out a result, so intValue stays 0 until the
    // first change.
    Numeric speed(100, 0.001F);
    EXPECT_EQ(speed.intValue(), 0);
    speed.AddModifier(ModifierType::Add, IntModifier("a", 20));
    speed.AddModifier(ModifierType::Add, IntModifier("b", 5));
    speed.AddModifier(ModifierType::Percent, FloatModifier("c", 0.1F));
    speed.AddModifier(ModifierType::Percent, FloatModifier("d", 0.05F));
    speed.AddModifier(ModifierType::FinalAdd, IntModifier("e", 6));
    speed.AddModifier(ModifierType::FinalPercent, FloatModifier("f", 0.2F));
    speed.AddModifier(ModifierType::Add, FloatModifier("wrong kind", 9.0F));
    // The two Adds make 125, the percents are summed to 15% and make 143.75, the final 6 makes
    // 149.75 and the final 20% gives 179.7, rounded to 180. A float modifier in the Add layer
    // counts for nothing here, yet it is stored and can be removed by name.
    EXPECT_EQ(speed.intValue(), 180);
    // The scale is applied to the rounded 180, not to 179.7, while changeScale compares that 180
    // with the base of 100.
    EXPECT_EQ(speed.floatValue(), 0.001F * 180.0F);
    EXPECT_FLOAT_EQ(speed.changeScale(), 1.8F);
    EXPECT_TRUE(speed.RemoveModifier("wrong kind"));
}

TEST_F(NumericTest, RoundsHalvesToEvenInSinglePrecisionAndSaturates) {
    struct Case {
        int base;
        float percent;
        int value;
    };
    // Ties go to the even neighbour: 7.5 becomes 8, 4.5 becomes 4 and -2.5 becomes -2. A float
    // cannot hold 16,777,217, so even a percent of 0 loses the last unit, and 4,000,000,000 stops
    // at INT_MAX instead of overflowing.
    for (const Case& c : {Case{5, 0.5F, 8}, Case{3, 0.5F, 4}, Case{-5, -0.5F, -2},
                          Case{16'777'217, 0.0F, 16'777'216}, Case{2'000'000'000, 1.0F, INT_MAX}}) {
        Numeric number(c.base);
        number.AddModifier(ModifierType::Percent, FloatModifier("p", c.percent));
        EXPECT_EQ(number.value(), c.value) << c.base;
    }
}

TEST_F(NumericTest, BaseChangesUseTheStoredSumsAndTheMinimum) {
    Numeric health(10);
    health.AddModifier(ModifierType::Add, IntModifier("a", 5));
    // Passing false stores the modifier without refreshing the sum. MinusBase then works with the
    // old sum of 5, so 10 - 20 + 5 gives -5 and the 100 does not show.
    health.AddModifier(ModifierType::Add, IntModifier("late", 100), false);
    health.MinusBase(20);
    EXPECT_EQ(health.value(), -5);
    health.RemoveModifier("late");
    health.SetMin(1);
    EXPECT_EQ(health.value(), 1);
    // Reset leaves 0 even below the minimum, but the minimum itself survives: the next base change
    // gives -3, which is lifted to 1.
    health.Reset();
    EXPECT_EQ(health.value(), 0);
    health.AddBase(-3);
    EXPECT_EQ(health.value(), 1);
}

TEST_F(NumericTest, RemovesByPrefixFromEveryLayerOrByIdentity) {
    Numeric number(100);
    number.addStacks(ModifierType::Add, "Card|1", 1, 2);
    number.addStacks(ModifierType::Add, "Card|2", 10, 1);
    // This key also starts with "Card|1", and it sits in another layer. Removing "Card|1"
    // therefore takes away the 2 and the doubling together, leaving 100 + 10. "Card|123" is longer
    // than the stored keys and matches none of them.
    number.addStacks(ModifierType::FinalPercent, "Card|12", 1.0F, 1);
    EXPECT_FALSE(number.RemoveModifier("Card|123"));
    EXPECT_TRUE(number.RemoveModifier("Card|1"));
    EXPECT_EQ(number.value(), 110);

    ModifierCollection layer;
    const IntModifier twice("k", 1);
    layer.AddModifier(twice);
    layer.AddModifier(twice);
    // Within a layer, removal by modifier goes by identity: an equal key and value is not enough.
    // The object added twice loses one entry per removal, so the sum falls from 2 to 1.
    EXPECT_FALSE(layer.RemoveModifier(IntModifier("k", 1)));
    EXPECT_TRUE(layer.RemoveModifier(twice));
    EXPECT_EQ(layer.intSum(), 1);

    // Float modifiers follow the same identity rule and leave the integer sum alone.
    const FloatModifier half("k", 0.5F);
    layer.AddModifier(half);
    EXPECT_FALSE(layer.RemoveModifier(FloatModifier("k", 0.5F)));
    EXPECT_TRUE(layer.RemoveModifier(half));
    EXPECT_FALSE(layer.RemoveModifier(half));
    EXPECT_EQ(layer.intSum(), 1);
}

TEST_F(NumericTest, TheWrongViewConvertsAndLogs) {
    Numeric seconds(0, 0.5F);
    seconds.SetBase(5);
    Numeric count(0);
    count.SetBase(3);
    // 5 * 0.5 is 2.5 and comes out as 2. Reading a scaled number as an integer, or an unscaled one
    // as a float, still gives a result but logs one error each, in the order of the calls.
    EXPECT_EQ(seconds.value(), 2);
    EXPECT_EQ(count.floatValue(), 3.0F);
    EXPECT_THAT(engine.errors(), ElementsAre(HasSubstr("please use floatValue instead."),
                                             HasSubstr("please use value instead.")));
}

class AttributesTest : public NumericTest {
protected:
    // Gain texts carry their details only with both settings on, so call this before recording
    // anything; without it a record reads "k: ;".
    void switchDebugOn() {
        engine.host().isEditor = true;
        SettingsStore::setInt("ShowDebugInfo", 1);
    }

    static Ref<AttributesData> unitAt(int health, int maximum) {
        return AttributesData::Create(
            AttributerType::Hero,
            std::array{row<BaseAttr>(AttributeType::HealthPoint, health),
                       row<BaseAttr>(AttributeType::MaxHealthPoint, maximum)});
    }

    static int healthOf(const Ref<AttributesData>& unit) {
        return unit->getAttrIntValue(AttributeType::HealthPoint);
    }
};

TEST_F(AttributesTest, GainsStackAndAreUndoneByKey) {
    using enum AttrAffectType;
    // Rows are given out of the order in which ToString prints them, and Width is left out to show
    // that an absent kind reads as 0.
    const auto affect = AffectAttrData::Create(std::array{row<AffectAttr>(AttackCount, 2),
                                                          row<AffectAttr>(Radius, 200),
                                                          row<AffectAttr>(Duration, 1500)});
    const std::array gain{row<GainAffectAttr>(AttackCount, Fixed, 1),
                          row<GainAffectAttr>(Radius, TenThousandths, 500)};
    // Three stacks multiply each gain: the count goes from 2 to 2 + 3 = 5, and three times 5%
    // lifts the radius from 200 to 230.
    affect->AddGainAttr("k", gain, 3);
    EXPECT_EQ(affect->getAttrIntValue(Width), 0);
    EXPECT_EQ(affect->getAttrFloatValue(Duration), 0.001F * 1500.0F);
    // The pattern tolerates trailing digits after 1.5 because 0.001F has no exact binary form.
    EXPECT_THAT(
        affect->ToString(),
        testing::MatchesRegex(R"(\{ AttackCount:2->5, Duration:1\.5[01]*, Radius:200->230, \})"));
    EXPECT_EQ(affect->GetGainString(), "\n    k: ;");
    // The key is already held by AddGainAttr, and recording it twice is refused rather than
    // merged.
    EXPECT_THROW(affect->RecordGain("k", gain), ArgumentError);

    affect->RemoveGainAttr("k");
    EXPECT_FALSE(affect->HasGain("k"));
    EXPECT_EQ(affect->getAttrIntValue(AttackCount), 2);
    EXPECT_EQ(affect->getAttrIntValue(Radius), 200);
}

TEST_F(AttributesTest, OnlySkillsIgnoreAGainWithoutStacks) {
    const auto affect = AffectAttrData::Create({});
    const auto skill = SkillAttrData::Create({});
    // With 0 stacks the affect container adds nothing but still records the key, so HasGain cannot
    // be read as "has an effect"; the skill container leaves no record.
    affect->AddGainAttr("k", std::array{row<GainAffectAttr>(AttrAffectType::Count, Fixed, 1)}, 0);
    skill->AddGainAttr("k", std::array{row<GainSkillAttr>(AttrSkillType::Range, Fixed, 1)}, 0);
    EXPECT_TRUE(affect->HasGain("k"));
    EXPECT_EQ(affect->getAttrIntValue(AttrAffectType::Count), 0);
    EXPECT_FALSE(skill->HasGain("k"));
}

TEST_F(AttributesTest, KindsWithoutASlotAreRefused) {
    // The slot index is not the enumerator's number: UpperHealth sits in slot 6, while the number
    // 6 itself names no event kind and is refused below.
    EXPECT_EQ(EventAttrData::AttrEventTypeIndex::ToIndex(AttrEventType::UpperHealth), 6);
    const auto event = EventAttrData::Create({});
    for (const int value : {6, 17, -1}) {
        EXPECT_THROW(event->Item(AttrEventType{value}), OutOfRangeError);
        EXPECT_THROW((void)event->getAttrIntValue(AttrEventType{value}), OutOfRangeError);
    }
    EXPECT_THAT(
        [] { (void)EventAttrData::Create(std::array{row<EventAttr>(AttrEventType{6}, 1)}); },
        testing::ThrowsMessage<Error>(
            "EventAttrData Init Error: AttrEventType 6 not found in attributeDict"));

    const auto call = CallAttrData::Create({});
    // Unlike the event container, this one answers an unknown kind with null, so callers of Item
    // must check; setting a limit on it still throws.
    EXPECT_EQ(call->Item(AttrCallType{12}), nullptr);
    EXPECT_THROW(call->SetMinLimit(AttrCallType{12}, 1), OutOfRangeError);
    EXPECT_THAT(call->ToString(), HasSubstr("{ None:0, AttackCount:0, Duration:0, "));

    using Type = EnumArrayData::Type;
    // A type that is not an enum is cached as an empty list with one logged error, and the enum
    // beside it adds no error.
    EnumArrayData::EnsureCached(std::array{Type::of<Numeric>(), Type::of<AttrCallType>()});
    EXPECT_TRUE(EnumArrayData::GetEnumArray(Type::of<Numeric>()).empty());
    EXPECT_THAT(engine.errors(), ElementsAre(HasSubstr("Type Numeric is not an enum!")));
}

TEST_F(AttributesTest, DebugTextsFollowEachContainersRule) {
    switchDebugOn();
    const auto affect = AffectAttrData::Create({});
    const std::array gain{row<GainAffectAttr>(AttrAffectType::AttackCount, Fixed, 1),
                          row<GainAffectAttr>(AttrAffectType::DamageLimit, TenThousandths, 1234)};
    affect->RecordGain("k", gain);
    // A Fixed gain prints its plain value and 1234 ten-thousandths print as 12.34%. This container
    // appends the stack count even when it is 1.
    EXPECT_EQ(affect->GetGainString(), "\n    k: AttackCount:1,DamageLimit:12.34% * 1;");

    const auto buff = BuffAttrData::Create({});
    const std::array plain{row<BuffAttr>(AttrBuffType::MaxStacks, 2)};
    buff->RecordGain("a", plain);
    buff->AddAttr("b", plain);
    // For buffs RecordGain prints no stack count, while AddAttr does.
    EXPECT_EQ(buff->GetGainString(), "\n    a: MaxStacks:2;\n    b: MaxStacks:2 * 1;");

    const auto unit = unitAt(1, 1);
    const std::array attack{row<GainBaseAttr>(AttributeType::Attack, TenThousandths, 500)};
    unit->AddGainAttr("a", attack);
    unit->AddFinalGainAttr("b", attack, 2);
    unit->AddEquipAttr("c", *unitAt(0, 7), std::array{AttributeType::MaxHealthPoint});
    unit->RecordFinalGain("d", attack, 3);
    // The final layer is marked by a prefix and carries its stacks, and equipment texts end each
    // entry with a comma, hence ",;".
    EXPECT_EQ(unit->GetGainString(), "\n    a: Attack:5%;\n    b: Final-Attack:5% * 2;\n    c: "
                                     "MaxHealthPoint:7,;\n    d: Final-Attack:5% * 3;");
}

TEST_F(AttributesTest, HealthKeepsItsShareOfTheMaximum) {
    struct Case {
        int health, maximum, gained, healthAfter;
    };
    // 50 of 100 is half, so a maximum of 150 gives 75. Recomputing is not neutral: a gain of 0
    // still turns 7 of 13 into 8. With a maximum of 0 there is no share to keep, and health stays
    // as it was.
    for (const Case& c :
         {Case{50, 100, 50, 75}, Case{7, 13, 0, 8}, Case{0, 0, 10, 0}, Case{5, 0, 10, 5}}) {
        const auto unit = unitAt(c.health, c.maximum);
        unit->AddFinalGainAttr(
            "k", std::array{row<GainBaseAttr>(AttributeType::MaxHealthPoint, Fixed, c.gained)});
        EXPECT_EQ(healthOf(unit), c.healthAfter) << c.health << " of " << c.maximum;
    }

    const auto unit = unitAt(50, 100);
    const std::array gain{row<GainBaseAttr>(AttributeType::MaxHealthPoint, Fixed, 50)};
    unit->AddGainAttr("k", gain);
    // Removing with the rows scales health back from 75 of 150 to 50 of 100; equipment does
    // likewise below, through 100 of 200.
    unit->RemoveGainAttr("k", gain);
    EXPECT_EQ(healthOf(unit), 50);

    const auto armour = unitAt(0, 100);
    unit->AddEquipAttr("armour", *armour, std::array{AttributeType::MaxHealthPoint});
    EXPECT_EQ(healthOf(unit), 100);
    unit->RemoveEquipAttr("armour", armour.get());
    EXPECT_EQ(healthOf(unit), 50);

    unit->AddGainAttr("k", gain);
    // Removal by key alone takes the maximum back without rescaling, so health stays at 75.
    unit->RemoveGainAttr("k");
    EXPECT_EQ(healthOf(unit), 75);
}

TEST_F(AttributesTest, OnlyUnitsForgetRecordsByPrefix) {
    const auto unit = unitAt(1, 1);
    const auto skill = SkillAttrData::Create({});
    unit->AddGainAttr("Card|12", {});
    skill->AddGainAttr("Card|12", {});
    // The unit drops "Card|12" because it begins with the given text; the skill container keeps
    // it.
    unit->RemoveAttr("Card|1");
    skill->RemoveAttr("Card|1");
    EXPECT_FALSE(unit->HasGain("Card|12"));
    EXPECT_TRUE(skill->HasGain("Card|12"));
}

TEST_F(AttributesTest, AReusedContainerInheritsNothing) {
    const auto monster = AttributesData::Create(AttributerType::Enemy);
    EXPECT_EQ(monster->getMoveSpeed(), 0);
    monster->SetMinLimit(AttributeType::MoveSpeed, 20);
    monster->AddGainAttr("k", std::array{row<GainBaseAttr>(AttributeType::MoveSpeed, Fixed, 5)});
    // The speed would be 0 + 5, but the limit lifts it to 20.
    EXPECT_EQ(monster->getMoveSpeed(), 20);
    const AttributesData* const address = monster.get();
    ReferencePool::release(*monster);

    const auto hero = AttributesData::Create(
        AttributerType::Hero, std::array{row<BaseAttr>(AttributeType::MoveSpeed, 3)});
    // The pool must hand back the same object, or the checks below would pass without testing
    // reuse. A speed of 3 then shows that the old limit of 20 is gone too.
    ASSERT_EQ(hero.get(), address);
    EXPECT_EQ(hero->getMoveSpeed(), 3);
    EXPECT_EQ(hero->attributerType(), AttributerType::Hero);
    EXPECT_FALSE(hero->HasGain("k"));
}

} // namespace
} // namespace zel
