/*
 * Checks that the battle tables load alike from JSON and from their binary form, that references
 * between rows are resolved, and that bad input is refused. The rows are written once as JSON in a
 * test source, and the binary files are encoded from it, so both forms can be held against the
 * same expected text. Rows are compared by their debug text, which covers each printed field. The
 * later tests damage one file at a time while the others stay empty, or read single rows and
 * numbers from hand-written bytes.
 */
#include "support/tables/linked_rows.h"
#include "support/tables/table_encoder.h"
#include "support/tables/table_layout.h"

#include <gmock/gmock.h>

namespace zel::cfg::battle {
namespace {

using test::parseTerse;
using test::ResolvedTables;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StrEq;
using testing::ThrowsMessage;

// The order matters: TheLoaderIsAskedForEachFileOnceInOrder compares it item by item with the
// requests of the loader. The other tests only use the list to go through the files.
constexpr std::array<std::string_view, test::kTableCount> kFilesInLoadOrder{
    "battle_tbsplogicadmapping",
    "battle_tbskillevent",
    "battle_tbbuff",
    "battle_tbskillaffect",
    "battle_tbskillgain",
    "battle_tbskillprojectileaffect",
    "battle_tbskill",
    "battle_tbcardpool",
    "battle_tbskillbufftree",
    "battle_tbconstantsbattle",
    "battle_tbskillcall",
    "battle_tbmonstergroup",
    "battle_tbmonsterstyle",
    "battle_tbmonster"};

// The tables are added in load order, and the comma fold keeps that order, so a row's place in the
// result is fixed. The expected texts below depend on it.
std::vector<std::string> textsOfAllRows(const AotTables& set) {
    std::vector<std::string> texts;
    const auto add = [&](const auto&... tables) {
        const auto addRows = [&](const auto& table) {
            for (const auto& row : table.DataList()) {
                texts.push_back(row.ToString());
            }
        };
        (addRows(tables), ...);
    };
    add(set.TbSpLogicAdMapping(), set.TbSkillEvent(), set.TbBuff(), set.TbSkillAffect(),
        set.TbSkillGain(), set.TbSkillProjectileAffect(), set.TbSkill(), set.TbCardPool(),
        set.TbSkillBuffTree(), set.TbConstantsBattle(), set.TbSkillCall(), set.TbMonsterGroup(),
        set.TbMonsterStyle(), set.TbMonster());
    return texts;
}

/// Loads a set in which every file but one is empty.
ResolvedTables loadOnly(std::string_view fileName, const Json& file) {
    // A null document stands for a file without rows, so an error can only come from the file
    // under test.
    return ResolvedTables(
        [&](const std::string& name) { return name == fileName ? file : Json(); });
}

ResolvedTables loadOnlyBytes(std::string_view fileName, const Bytes& file) {
    // The single zero byte is a row count of 0. A file without any bytes would lack even the
    // count.
    return ResolvedTables(
        [&](const std::string& name) { return TableBuffer(name == fileName ? file : Bytes{0}); });
}

/// Calls `visit` with each member and list item of `value`, at every depth.
void forEachNestedValue(Json& value, const Action<std::string_view, Json&>& visit) {
    if (value.isObject()) {
        for (auto& [key, member] : value.asObject()) {
            // The visitor sees a value before its children do, and the descent goes into whatever
            // the visitor leaves there. A visitor that changes the value has to restore it if the
            // original children are to be visited. The outermost value is not visited itself.
            visit(key, member);
            forEachNestedValue(member, visit);
        }
    } else if (value.isArray()) {
        for (Json& item : value.asArray()) {
            // List items have no name, so they come with an empty key.
            visit("", item);
            forEachNestedValue(item, visit);
        }
    }
}

class Tables : public testing::Test {
protected:
    Tables() { test::addLinkedRows(source, 0); }

    // Encodes the current rows, so rows that a test adds to source show up in the binary form too.
    Bytes bytesOf(std::string_view name) const {
        return test::encodeTable(name, source.file(name));
    }

    ResolvedTables loadBinary() const {
        return ResolvedTables([&](const std::string& name) { return TableBuffer(bytesOf(name)); });
    }

    test::TestTables source;
};

TEST_F(Tables, BothFormsGiveEveryFieldOfEveryTable) {
    // The ids run from 1 to 14 across the tables, so a row in the wrong table stands out. Some
    // values are there for their binary length: 800 needs two bytes, 16384 three, 2100000 four,
    // and 300000000 and -1 five. Others test the text: an attribute without a name prints as its
    // number 6, and the empty middle item of audioMove is kept.
    const std::vector<std::string> expected{
        "{ id:1,}",
        "{ id:2,devDesc:命中时,skillEventType:AffectHit,attr:[{ attr:Chance,value:2500,},{ attr:6,"
        "value:-1,}],delay:150,unlock:Card,skillId:7,buffId:3,gainId:5,spLogic:1,"
        "eventSelectorType:[HitTarget,Wall],}",
        "{ id:3,type:Debuff,groupType:[Effect],durationType:Wave,damageSource:{ type:Target,"
        "attr:MaxHealthPoint,},attr:[{ attr:StutasType,value:3,}],attrModifier:[99,5],spLogic:1,"
        "buffOverrideType:Independent,target:Self,buffTarget:[Enemy,Wall],skillEvent:[2],"
        "icon:flame,name:Burn,desc:Hurts,}",
        "{ id:4,groupType:[Explosion],damageSource:{ type:Self,attr:Attack,},attr:[{ attr:Radius,"
        "value:120,}],selector:[Nearest,Elite],skillEvent:[2],shakeScene:{ ShakeLevel:2,"
        "ShakeDelay:100,},}",
        "{ id:5,unlockType:Gem,preCard:[8,99],skillGainTarget:[{ type:Skill,idType:Id,"
        "targetId:42,}],baseAttrGain:[{ attr:Attack,type:TenThousandths,value:500,}],"
        "skillAttrGain:[{ attr:Cd,type:Fixed,value:-200,}],"
        "affectAttrGain:[{ attr:Angle,type:Fixed,value:30,}],"
        "bulletAttrGain:[{ attr:SplitNum,type:Fixed,value:2,}],"
        "buffAttrGain:[{ attr:Heal,type:Fixed,value:300000000,}],"
        "callAttrGain:[{ attr:Width,type:Fixed,value:40,}],"
        "eventAttrGain:[{ attr:MaxUse,type:Fixed,value:3,}],name:Might,desc:More,icon:fist,}",
        "{ id:6,target:[BossTarget],groupType:[Grid3Weapon],damageSource:{ type:Self,"
        "attr:HealthPoint,},attr:[{ attr:ThroughNum,value:4,}],skillEvent:[2],"
        "shakeScene:{ ShakeLevel:1,ShakeDelay:50,},}",
        "{ id:7,branch:2,skillAffectType:Boomerang,skillType:Passive,groupType:[Branch2Skill],"
        "skillZoneType:Sky,repeatGap:16384,skillCdType:SkillStart,attr:[{ attr:Cd,value:800,},"
        "{ attr:Range,value:600,}],affectGroup:2100000,skillEvent:[2,99],gemPrefab:ruby,name:Toss,"
        "desc:Returns,icon:stick,}",
        "{ id:8,defaultUnlock:True,exSkill:21,skillId:7,poolId:22,targetType:Event,targetId:2,"
        "filter:{ AttributerType:Weapon,AttributerId:1203,Extra:[1,2],},preCard:[8],close:8,"
        "cancelPre:99,chooseNum:3,quality:IMMORTAl,weight:128,name:Ace,desc:/card/ace,icon:spade,}",
        "{ id:9,buffId:8,treeId:31,close:[8,3],position:32,relation:[33],}",
        "{ key:10,monsterAtkMin:5,monsterSpeedMin:20,monsterCreateAudioCd:1500,"
        "wallDestructionHp:[70,30],}",
        "{ id:11,callTargetType:Trap,range:90,targetId:[14],isImmortal:True,"
        "attr:[{ attr:DefenceCount,value:2,}],skillEvent:[2],}",
        "{ id:12,monsterId:{902:5,901:3,},teamType:4,spawningArea:[2,9],exp:10.5,monsterTime:400,"
        "silver:0.1,gold:7,}",
        "{ id:13,name:Bat,modelId:51,monsterType:EliteBoss,size:12000,actType:52,MoveType:Sky,"
        "desc:Flies,skillId:[7],eventId:[2],statusImmunity:[Stun,Silence],"
        "attr:[{ attr:GravityResistance,value:53,}],audioMove:[flap,,hum],audioAttack:bite,"
        "audioDead:thud,}",
        "{ id:14,monsterTag:GridMonster,type:13,deadCall:[14,14],gridIncrease:[61],luckyDrop:[62],"
        "luckyGrid:[63],attr:[{ attr:MaxHealthPoint,value:100000,}],}"};

    // The same list is used for both forms, so a field that one reader skips or mixes up shows as
    // a difference.
    EXPECT_THAT(textsOfAllRows(source.set()), ElementsAreArray(expected));
    EXPECT_THAT(textsOfAllRows(loadBinary()), ElementsAreArray(expected));
}

TEST_F(Tables, ReferencesPointIntoTheSetAndKeepTheirGaps) {
    ResolvedTables set = loadBinary();
    // The set was already resolved when it was loaded. Resolving again must replace the lists and
    // not append to them, or DeadCall_Ref would hold more than its two entries.
    set.ResolveRef();
    const auto* const logic = &set.TbSpLogicAdMapping()[1];
    const auto* const event = &set.TbSkillEvent()[2];
    const auto* const buff = &set.TbBuff()[3];
    const auto* const gain = &set.TbSkillGain()[5];
    const auto* const skill = &set.TbSkill()[7];
    const auto* const card = &set.TbCardPool()[8];
    const auto* const style = &set.TbMonsterStyle()[13];
    const auto* const monster = &set.TbMonster()[14];

    EXPECT_EQ(monster->Type_Ref, style);
    EXPECT_THAT(monster->DeadCall_Ref, ElementsAre(monster, monster));
    EXPECT_THAT(style->SkillId_Ref, ElementsAre(skill));
    // Id 99 has no row. It leaves a null at its place instead of being dropped, so a reference
    // list stays in step with its list of ids.
    EXPECT_THAT(skill->SkillEvent_Ref, ElementsAre(event, nullptr));
    EXPECT_EQ(std::tie(event->SkillId_Ref, event->BuffId_Ref, event->GainId_Ref),
              std::tie(skill, buff, gain));
    EXPECT_EQ(std::tie(event->SpLogic_Ref, buff->SpLogic_Ref), std::tie(logic, logic));
    EXPECT_THAT(buff->AttrModifier_Ref, ElementsAre(nullptr, gain));
    EXPECT_THAT(gain->PreCard_Ref, ElementsAre(card, nullptr));
    EXPECT_THAT(card->PreCard_Ref, ElementsAre(card));
    EXPECT_EQ(std::tie(card->SkillId_Ref, card->Close_Ref), std::tie(skill, card));
    EXPECT_EQ(card->CancelPre_Ref, nullptr);
    EXPECT_EQ(set.TbSkillBuffTree()[9].BuffId_Ref, card);
    EXPECT_THAT(set.TbSkillBuffTree()[9].Close_Ref, ElementsAre(card, nullptr));
    for (const auto& events :
         {style->EventId_Ref, buff->SkillEvent_Ref, set.TbSkillAffect()[4].SkillEvent_Ref,
          set.TbSkillProjectileAffect()[6].SkillEvent_Ref, set.TbSkillCall()[11].SkillEvent_Ref}) {
        EXPECT_THAT(events, ElementsAre(event));
    }

    // This record belongs to no table, so the set does not resolve it. Its reference stays null
    // until ResolveRef() is called on it by hand.
    auto ratio = MonsterAttrRatio::DeserializeMonsterAttrRatio(
        parseTerse("MonsterId: 14, MaxHealthPointGain: 1, AttackGain: 2"));
    EXPECT_EQ(ratio.MonsterId_Ref, nullptr);
    ratio.ResolveRef(set);
    EXPECT_EQ(ratio.MonsterId_Ref, monster);
}

TEST_F(Tables, AnAbsentOptionalIdIsNotIdZero) {
    // A skill with id 0 exists on purpose. If a missing id were read as 0, card 20 would point to
    // that skill instead of to nothing, as card 21 rightly does.
    source.skill("id: 0").card("id: 20").card("id: 21, skillId: 0");
    const ResolvedTables binary = loadBinary();
    for (const AotTables* set : {&source.set(), static_cast<const AotTables*>(&binary)}) {
        EXPECT_EQ(set->TbCardPool()[20].SkillId_Ref, nullptr);
        EXPECT_THAT(set->TbCardPool()[20].ToString(),
                    testing::HasSubstr("defaultUnlock:False,exSkill:0,skillId:,poolId"));
        EXPECT_EQ(set->TbCardPool()[21].SkillId_Ref, &set->TbSkill()[0]);
    }
}

TEST_F(Tables, TheLoaderIsAskedForEachFileOnceInOrder) {
    std::vector<std::string> asked;
    // Notes the name and returns it as a JSON string. That is neither an object nor a list, and a
    // table reads it as having no rows.
    const ResolvedTables set(
        [&](const std::string& name) { return Json(asked.emplace_back(name)); });

    EXPECT_THAT(asked, ElementsAreArray(kFilesInLoadOrder));
    EXPECT_TRUE(set.TbBuff().DataList().empty());
}

TEST_F(Tables, MissingAndRepeatedKeysAreErrors) {
    const AotTables& set = source.set();
    // Two ways to look up a row: GetOrDefault() answers null for a missing key, the index operator
    // throws.
    EXPECT_EQ(set.TbBuff().GetOrDefault(4), nullptr);
    EXPECT_THAT([&] { (void)set.TbBuff()[4]; },
                ThrowsMessage<KeyNotFoundError>(
                    StrEq("The given key '4' was not present in the dictionary.")));
    // Tables are found by their exact type. The general form Table<Buff> is not an entry, although
    // the set has a table of buffs.
    EXPECT_THROW((void)set.Get<Table<Buff>>(), KeyNotFoundError);

    // Both forms have to give the same message. The rows are read afresh on each call, so whatever
    // the test has added so far takes part.
    const auto expectDuplicate = [&](const std::string& key) {
        const auto isDuplicate = ThrowsMessage<ArgumentError>(
            StrEq("An item with the same key has already been added. Key: " + key));
        EXPECT_THAT([&] { (void)source.set(); }, isDuplicate);
        EXPECT_THAT([&] { (void)loadBinary(); }, isDuplicate);
    };
    source.group("id: 30, monsterId: [[101, 5], [101, 2]]");
    expectDuplicate("101");
    // The repeated 101 is still in the source at this point. The error names 10 all the same,
    // because the constants load before the monster groups, so the order of these two steps cannot
    // be swapped.
    source.constants("key: 10");
    expectDuplicate("10");
}

TEST_F(Tables, EveryJsonValueMustBeThereAndOfItsKind) {
    for (const std::string_view name : kFilesInLoadOrder) {
        Json file = source.file(name);
        forEachNestedValue(file, [&](std::string_view key, Json& value) {
            // A copy, because value is overwritten in place. It is a part of file, so each change
            // is seen by the load below.
            const Json sound = value;
            const bool isOptional = name == TbCardPool::kFileName && key == "skillId";
            // Three wrong values in turn: null, a scalar of another kind, and an empty container
            // of another kind. For the number 5 these are null, the text 7 and an empty list.
            for (const Json& wrong : {Json(), sound.isString() ? Json(7) : Json("7"),
                                      sound.isArray() ? parseTerse("") : Json(Json::Array())}) {
                value = wrong;
                // The skill of a card may be null, but a value of the wrong kind is refused there
                // as well.
                if (!isOptional || !wrong.isNull()) {
                    EXPECT_THROW(loadOnly(name, file), TableFormatError) << file.dump();
                }
            }
            // Put back before the walk goes on, since it descends into this value next and a later
            // change must be the only fault in the file.
            value = sound;
        });
    }
}

TEST_F(Tables, OnlyTheCardsSkillMayBeLeftOut) {
    Json card = source.file(TbCardPool::kFileName).asArray().front();
    card.set("comment", "members that no field names are ignored");
    // Removes the member altogether, where the test before set it to null. Both mean that the card
    // has no skill.
    std::erase_if(card.asObject(), [](const auto& member) { return member.key == "skillId"; });
    EXPECT_EQ(CardPool(card).SkillId, std::nullopt);

    // Names are matched with their case, so "Id" does not stand in for "id" and the required
    // member counts as missing.
    card.asObject().front().key = "Id";
    EXPECT_THROW(CardPool{card}, TableFormatError);
}

/// Whether the debug text `cut` is `whole` with items taken from the end of one list.
bool hasLostLastItemsOfAList(std::string_view whole, std::string_view cut) {
    // Counts the leading characters both texts share. With "{ a:[1,2],}" and "{ a:[1],}" that is
    // 6, the rest of the cut text is "],}" and what was lost is ",2".
    const auto kept = static_cast<std::size_t>(std::ranges::mismatch(whole, cut).in2 - cut.begin());
    const std::string_view rest = cut.substr(kept);
    if (kept == 0 || !rest.starts_with(']') || !whole.ends_with(rest)) {
        return false;
    }
    const std::string_view lost = whole.substr(kept, whole.size() - kept - rest.size());
    // Whole items must be gone: either nothing is left in the list, or the lost part begins at a
    // comma. [12] becoming [1] loses just the 2 and is refused, since that would be a damaged
    // number.
    return !lost.empty() && (cut[kept - 1] == '[' || lost.starts_with(','));
}

TEST_F(Tables, ATruncatedBinaryFileIsRefusedUnlessItOnlyLosesItemsOfItsLastList) {
    // Adds a second row to the files with ids from 100000 on. These take three bytes each, so cuts
    // also fall inside a number, and there are earlier rows that a cut must leave alone.
    test::addLinkedRows(source, 100000);
    for (const std::string_view name : kFilesInLoadOrder) {
        const std::vector<std::string> whole = textsOfAllRows(loadOnlyBytes(name, bytesOf(name)));
        // The byte is removed before the load, so the intact file is not tried here, but a file of
        // no bytes at all is.
        for (Bytes file = bytesOf(name); !file.empty();) {
            file.pop_back();
            SCOPED_TRACE(testing::Message() << name << ' ' << file.size());
            std::vector<std::string> cut;
            try {
                cut = textsOfAllRows(loadOnlyBytes(name, file));
            } catch (const TableFormatError&) {
                // Refusal is the usual outcome. The checks below are for the cuts that still load.
                continue;
            }
            // A count above the bytes left keeps the items that fit. Only the file's last list can
            // take every byte left and still let the rows end.
            ASSERT_EQ(cut.size(), whole.size());
            // A cut at the end of the file may touch the last row only, so the ones before it have
            // to match exactly.
            EXPECT_TRUE(std::equal(whole.begin(), whole.end() - 1, cut.begin()));
            EXPECT_PRED2(hasLostLastItemsOfAList, whole.back(), cut.back());
        }
    }
}

TEST_F(Tables, ADamagedByteLoadsOrThrowsCleanly) {
    for (const std::string_view name : kFilesInLoadOrder) {
        Bytes file = bytesOf(name);
        for (std::uint8_t& byte : file) {
            const std::uint8_t sound = byte;
            // One byte at a time is set to each of these values. As the first byte of an integer,
            // 0x00 and 0x7F are the ends of the one-byte range, while 0xEF and 0xFF announce four
            // and five bytes.
            for (const std::uint8_t damaged : Bytes{0x00, 0x7F, 0xEF, 0xFF}) {
                byte = damaged;
                try {
                    (void)textsOfAllRows(loadOnlyBytes(name, file));
                } catch (const Error& error) {
                    // A damaged file may load, since many changes just give another value. If it
                    // fails, the error must derive from Error and either have no text or name a
                    // repeated key. Another exception type would escape and fail the test.
                    EXPECT_THAT(error.what(), testing::AnyOf(StrEq(""), testing::HasSubstr("Key")));
                }
            }
            byte = sound;
        }
    }
}

TEST(TableFile, RowCountsAndTrailingBytes) {
    const auto rowCount = [](Bytes bytes) {
        TableBuffer file(std::move(bytes));
        return TbSpLogicAdMapping(file).DataList().size();
    };
    // What follows the last counted row is ignored, here the 0x05 and two lines below the 0xFF.
    EXPECT_EQ(rowCount({0x00, 0x05}), 0U);
    // The five-byte number is -1. A negative row count gives an empty table, whereas a negative
    // list count inside a row is refused.
    EXPECT_EQ(rowCount({0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x05}), 0U);
    EXPECT_EQ(rowCount({0x01, 0x05, 0xFF}), 1U);
    // The count is the largest positive integer, with one byte left for rows. Unlike the count of
    // a list inside a row, it is not cut down to what is there.
    EXPECT_THROW(rowCount({0xF0, 0x7F, 0xFF, 0xFF, 0xFF, 0x05}), TableFormatError);
}

TEST(TableFile, KeysFindTheirRowsInFileOrderAfterTheListGrew) {
    Json file;
    // The ids fall while the places rise, so a lookup that took the id for a place, or a list
    // sorted by id, would fail. A hundred rows make the list grow several times while it is
    // filled.
    for (int id = 100; id > 0; --id) {
        file.set(toText(id), Json::Object{{"id", id}});
    }
    const TbSpLogicAdMapping table(file);

    ASSERT_EQ(table.DataMap().size(), 100U);
    for (int id = 100; const SpLogicAdMapping& row : table.DataList()) {
        // Compares addresses: the key must lead to the row where it lies after the last growth and
        // not to where it was first stored.
        EXPECT_EQ(table.GetOrDefault(id--), &row);
    }
}

TEST(TableBuffer, ReadsCompactIntegersOfEveryLength) {
    // The high bits of the first byte give the length, its other bits the top of the value. 0x81
    // 0x2C has two bytes: 0x01 * 256 + 0x2C = 300. The pairs 127 and 128 or 16383 and 16384 sit on
    // both sides of a change of length. In the five-byte form the low bits of the first byte do
    // not count, so 0xF7 and 0xF0 serve equally.
    const std::vector<std::pair<Bytes, int>> cases{
        {{0x7F}, 127},
        {{0x80, 0x80}, 128},
        {{0x81, 0x2C}, 300},
        {{0xBF, 0xFF}, 16383},
        {{0xC0, 0x40, 0x00}, 16384},
        {{0xDF, 0xFF, 0xFF}, 0x1FFFFF},
        {{0xEF, 0x01, 0x02, 0x03}, 0x0F010203},
        {{0xF7, 0x00, 0x00, 0x00, 0x05}, 5},
        {{0xFF, 0x80, 0x00, 0x00, 0x00}, INT32_MIN},
        {{0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
    };
    for (const auto& [bytes, value] : cases) {
        TableBuffer buffer(bytes);
        EXPECT_EQ(buffer.readInt(), value);
        EXPECT_EQ(buffer.remaining(), 0U);
    }
}

TEST(TableBuffer, ReadsFlagsFloatsAndTexts) {
    // In order: a flag of 2, which is true like a 1 would be; the float 10.5 with its lowest byte
    // first; a text length of -1, which reads as empty; and a text of two bytes whose second is
    // not valid UTF-8 and becomes the replacement character.
    TableBuffer buffer({0x02, 0x00, 0x00, 0x28, 0x41, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 'a', 0xFF});
    EXPECT_TRUE(buffer.readBool());
    EXPECT_EQ(buffer.readFloat(), 10.5F);
    EXPECT_EQ(buffer.readString(), "");
    EXPECT_EQ(buffer.readString(), "a\uFFFD");
}

/// The debug text of one row read from `bytes`, which it must use up.
template <class Row>
std::string textOfOnly(const Bytes& bytes) {
    TableBuffer buffer(bytes);
    const Row row(buffer);
    // Bytes left over would mean that the row read fewer fields or items than the case intends. A
    // row that throws does not get this far.
    EXPECT_EQ(buffer.remaining(), 0U);
    return row.ToString();
}

TEST(TableBuffer, ACountAboveTheBytesLeftReadsOnlyThatManyItems) {
    struct Case {
        // Each case picks its row type through an instance of textOfOnly, which gives rows of
        // different types one signature.
        std::string (*read)(const Bytes&);
        Bytes bytes;
        std::optional<std::string> text; ///< None when the row is refused.
    };
    // A list count is first cut to the number of bytes left, since an item takes at least one
    // byte. This bounds the memory a bad count can ask for, but it does not promise that the items
    // fit: longer items can still run out, and then the row is refused.
    const std::vector<Case> cases{
        // Count 5, 3 bytes left: three one-byte items.
        {textOfOnly<ConstantsBattle>,
         {0x01, 0x00, 0x00, 0x00, 0x05, 0x01, 0x02, 0x03},
         "{ key:1,monsterAtkMin:0,monsterSpeedMin:0,monsterCreateAudioCd:0,"
         "wallDestructionHp:[1,2,3],}"},
        // The relation count is 5 with 2 bytes left.
        {textOfOnly<SkillBuffTree>,
         {9, 8, 31, 0, 32, 5, 33, 34},
         "{ id:9,buffId:8,treeId:31,close:[],position:32,relation:[33,34],}"},
        // No bytes left: no items.
        {textOfOnly<SkillBuffTree>,
         {9, 8, 31, 0, 32, 5},
         "{ id:9,buffId:8,treeId:31,close:[],position:32,relation:[],}"},
        // A negative count cannot size the list, even with bytes behind it.
        {textOfOnly<ConstantsBattle>, {1, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2}, {}},
        {textOfOnly<ConstantsBattle>, {1, 0, 0, 0, 0xF0, 0x80, 0, 0, 0, 1, 2}, {}},
        // Count 5 cut to 3 items, but 300 takes two of the 3 bytes: the third item runs out.
        {textOfOnly<ConstantsBattle>, {1, 0, 0, 0, 5, 0x81, 0x2C, 2}, {}},
        // Count 3 cut to 1 item, which runs out inside itself.
        {textOfOnly<ConstantsBattle>, {1, 0, 0, 0, 3, 0x81}, {}},
        // A map's count of 3 is cut to 3 entries too, and the second runs out after its key.
        {textOfOnly<MonsterGroup>, {12, 3, 1, 2, 3}, {}},
    };
    for (const auto& [read, bytes, text] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        if (text) {
            std::string rowText;
            // The result is kept in a variable outside the macro, so that an unexpected throw is
            // reported and the comparison after it still has a text to show.
            EXPECT_NO_THROW(rowText = read(bytes));
            EXPECT_EQ(rowText, *text);
        } else {
            EXPECT_THROW(read(bytes), TableFormatError);
        }
    }
}

TEST(TableRow, JsonIntegersAreTruncatedButNeverWrapped) {
    const auto idOf = [](double number) {
        return SpLogicAdMapping(Json::Object{{"id", number}}).Id;
    };
    EXPECT_EQ(idOf(7.9), 7);
    EXPECT_EQ(idOf(-2.9), -2);
    // The fraction is dropped before the range is checked, so 2147483647.5 still fits. The next
    // whole number, 2147483648, does not and is refused instead of turning negative.
    EXPECT_EQ(idOf(2147483647.5), INT32_MAX);
    EXPECT_EQ(idOf(-2147483648.5), INT32_MIN);
    for (const double number : {2147483648.0, -2147483649.0, 1e300}) {
        EXPECT_THROW(idOf(number), TableFormatError);
    }
}

TEST(TableRow, RecordsOutsideTheTablesReadToo) {
    // One buffer feeds the three records in turn: four bytes, then two, then three. A record that
    // read too much or too little would shift the values of the next.
    TableBuffer buffer({1, 6, 2, 2, 3, 50, 14, 60, 70});
    EXPECT_EQ(AttributeModifier::DeserializeAttributeModifier(buffer).ToString(),
              "{ targetType:Self,sourceType:Attack,attrType:MaxHealthPoint,"
              "valueType:TenThousandths,}");
    EXPECT_EQ(BuffIncreaseDamageAttr(buffer).ToString(), "{ status:Burn,value:50,}");
    EXPECT_EQ(MonsterAttrRatio(buffer).ToString(),
              "{ MonsterId:14,MaxHealthPointGain:60,AttackGain:70,}");
}

TEST(TableRow, TypeIdsHashTheSchemaName) {
    // Fixed values, since the id depends on the type's name in the schema and must not change with
    // the code. It is a signed 32-bit number, so negative ids are normal.
    EXPECT_EQ(Buff().GetTypeId(), -796041239);
    EXPECT_EQ(CardPoolFilter().GetTypeId(), -1832543750);
    EXPECT_EQ(GainSkillAttr().GetTypeId(), 1940255821);
    EXPECT_EQ(SkillProjectileAffect().GetTypeId(), 349165049);
}

} // namespace
} // namespace zel::cfg::battle
