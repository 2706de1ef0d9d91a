/*
 * Reads a JSON object into fields by letting a listing of them call back into the reader. A stack
 * of steps leads from the outermost object to the value being read: entering a field or an item
 * pushes a step, `leave` pops it, and the transfers in between work on the top. What is read also
 * goes into a list of values, in the order of the calls, so that the same listing can take it up
 * again. An error leaves the stack as it stood, and from that `read` names the bad field.
 */
#include "zel/platform/templates/json_field_reader.h"

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/base/text.h"
#include "zel/platform/assets/asset_file.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace {

// "#FF8000" gives red 255/255 = 1, green 128/255, about 0.502, blue 0 and, with no fourth pair,
// alpha 1.
Color colorFromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    // The size is tested before `front`, which must not be called on an empty text. As only hex
    // digits get past this, `channel` can use the parsed number without testing it.
    const bool isWellFormed = (hasAlpha || text.size() == 7) && text.front() == '#' &&
                              text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isWellFormed) {
        throw FormatError(R"(expected "#RRGGBB" or "#RRGGBBAA")");
    }
    const auto channel = [text](std::size_t index) {
        return static_cast<float>(*parseInteger(text.substr(1 + 2 * index, 2), 16)) / 255.0F;
    };
    return {channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0F};
}

Color colorFromChannels(const Json::Array& channels) {
    if (channels.size() != 3 && channels.size() != 4) {
        throw FormatError("expected 3 or 4 channels");
    }
    return {channels[0].asFloat(), channels[1].asFloat(), channels[2].asFloat(),
            channels.size() == 4 ? channels[3].asFloat() : 1.0F};
}

} // namespace

// The returned values are dropped, as the fields themselves are set during the read. There is no
// resolver here, so a link that is not null is refused.
void readSavedFields(const Json& object, const FieldListing& listFields, const AssetFile* file) {
    JsonFieldReader(file).read(object, listFields);
}

FieldValues JsonFieldReader::read(const Json& object, const FieldListing& listFields) {
    // Replaces all steps, including those that an earlier read left behind when it threw.
    m_way.assign(1, {&object, {}, 0, {}});
    m_values = {};
    try {
        listFields(*this);
        // The outermost object is not entered as a field, so its check for unknown members has to
        // be started here.
        finishRecord();
    } catch (const FormatError& error) {
        // With only the outermost step left, the complaint is about that object as a whole and
        // there is no field to name.
        if (m_way.size() == 1) {
            throw;
        }
        throw FormatError(formatText("field \"{0}\": {1}", describeWay(), error.what()));
    }
    return std::move(m_values);
}

void JsonFieldReader::expect(bool condition, std::string_view complaint) {
    if (!condition) {
        throw FormatError(std::string(complaint));
    }
}

bool JsonFieldReader::enterField(std::string_view name) {
    const Json::Object& members = current().asObject();
    // The search runs from the back, so the last of several members with the same key counts.
    const auto member =
        std::ranges::find(members.rbegin(), members.rend(), name, &Json::Member::key);
    const bool isPresent = member != members.rend();
    // Recorded for an absent field too, so that the values stay in step with the listing.
    m_values.append(isPresent);
    if (isPresent) {
        // The name has to be noted before the push, after which `back` is the field's own step.
        m_way.back().membersRead.emplace_back(member->key);
        m_way.push_back({&member->value, member->key, 0, {}});
    }
    return isPresent;
}

void JsonFieldReader::enterItem(std::size_t index) {
    m_way.push_back({&current().asArray()[index], {}, index, {}});
}

void JsonFieldReader::leave() {
    m_way.pop_back();
}

void JsonFieldReader::finishRecord() {
    // Runs while the record's step is still on top, so an error carries the way to this record. If
    // the listing entered only "count", a member "cuont" is refused here instead of being ignored.
    const std::vector<std::string_view>& known = m_way.back().membersRead;
    for (const Json::Member& member : current().asObject()) {
        if (std::ranges::find(known, member.key) == known.end()) {
            throw FormatError(formatText("there is no field \"{0}\"", member.key));
        }
    }
}

void JsonFieldReader::transferSize(std::size_t& size, bool isFixed) {
    const std::size_t given = current().asArray().size();
    // A list takes its size from the file, and the size is recorded. A tuple has its size from its
    // type, so it is only compared: [1, 2] for a vector of three is refused.
    if (!isFixed) {
        size = given;
        m_values.append(static_cast<std::int64_t>(size));
    } else if (given != size) {
        throw FormatError(formatText("expected {0} items", size));
    }
}

void JsonFieldReader::transferPresence(bool& isPresent) {
    // No step is pushed for an optional value: if it is present, the next transfer reads this same
    // JSON value.
    isPresent = !current().isNull();
    m_values.append(isPresent);
}

void JsonFieldReader::transferBool(bool& value) {
    value = current().asBool();
    m_values.append(value);
}

void JsonFieldReader::transferInteger(std::int64_t& value, std::int64_t min, std::int64_t max) {
    value = current().asInt64();
    // The limits are those of the field's own type, so 300 for an 8-bit field stops here, before
    // the caller narrows the number.
    if (value < min || value > max) {
        throw FormatError(formatText("expected an integer from {0} to {1}", min, max));
    }
    m_values.append(value);
}

void JsonFieldReader::transferMember(std::int64_t& value, const EnumInfo& members) {
    const std::string& name = current().asString();
    const std::optional<std::int32_t> member = members.valueOf(name);
    if (!member) {
        throw FormatError(formatText("there is no choice \"{0}\"", name));
    }
    value = *member;
    m_values.append(value);
}

void JsonFieldReader::transferReal(double& value, double mostMagnitude) {
    value = current().asDouble();
    // For a float field the limit is about 3.4e38, so 1e39 is refused before the caller narrows
    // it. Not-a-number fails the comparison as well.
    expect(std::abs(value) <= mostMagnitude, "the number is too large");
    m_values.append(value);
}

void JsonFieldReader::transferText(std::string& value) {
    value = current().asString();
    m_values.append(value);
}

void JsonFieldReader::transferColor(Color& value) {
    value = current().isString() ? colorFromHex(current().asString())
                                 : colorFromChannels(current().asArray());
    m_values.append(value);
}

void JsonFieldReader::transferAsset(std::shared_ptr<Asset>& value, AssetType type) {
    if (current().isNull()) {
        value = nullptr;
    } else {
        expect(m_file != nullptr, "only an asset file can refer to an asset");
        value = m_file->load(current().asString(), type);
    }
    m_values.append(value);
}

// The reference passed in is left alone, since the object it will point at is not built yet. Only
// the part that the resolver finds is recorded.
void JsonFieldReader::transferLink(Ref<Tracked>&, const LinkType& type) {
    if (current().isNull()) {
        m_values.append(Ref<Tracked>());
        return;
    }
    expect(static_cast<bool>(m_resolveLink), "only a component can refer to an object");
    m_values.append(m_resolveLink(current().asString(), type));
}

std::string JsonFieldReader::describeWay() const {
    std::string way;
    // Skips the outermost object, which has no name. The steps "waves", item 2 and "count" add
    // "waves", "[2]" and ".count".
    for (const Step& step : std::span(m_way).subspan(1)) {
        if (step.field.empty()) {
            appendFormatted(way, "[{0}]", step.index);
        } else {
            appendFormatted(way, way.empty() ? "{0}" : ".{0}", step.field);
        }
    }
    return way;
}

} // namespace zel
