#pragma once

#include "zel/platform/templates/field_values.h"

namespace zel {

/// Sets saved fields from JSON, and keeps what it has read for setting it again.
class JsonFieldReader final : public SavedFields {
public:
    /// Finds the part of a template that a path names, or throws `FormatError`.
    using LinkResolver = Delegate<FieldValues::Part(std::string_view, const LinkType&)>;

    /// Without a file, references to assets are refused; without a resolver, those to objects.
    explicit JsonFieldReader(const AssetFile* file, LinkResolver resolveLink = nullptr)
        : m_file(file), m_resolveLink(std::move(resolveLink)) {}

    /// Throws `FormatError` with the way to the bad field, as in "waves[2].count".
    FieldValues read(const Json& object, const FieldListing& listFields);

    void expect(bool condition, std::string_view complaint) override;

private:
    /// One step on the way from the outermost object to the value being read.
    struct Step {
        const Json* value = nullptr;
        std::string_view field; ///< Empty for an item of a list.
        std::size_t index = 0;
        std::vector<std::string_view> membersRead;
    };

    bool enterField(std::string_view name) override;
    void enterItem(std::size_t index) override;
    void leave() override;
    void finishRecord() override;

    void transferSize(std::size_t& size, bool isFixed) override;
    void transferPresence(bool& isPresent) override;
    void transferBool(bool& value) override;
    void transferInteger(std::int64_t& value, std::int64_t min, std::int64_t max) override;
    void transferMember(std::int64_t& value, const EnumInfo& members) override;
    void transferReal(double& value, double mostMagnitude) override;
    void transferText(std::string& value) override;
    void transferColor(Color& value) override;
    void transferAsset(std::shared_ptr<Asset>& value, AssetType type) override;
    void transferLink(Ref<Tracked>& value, const LinkType& type) override;

    [[nodiscard]] const Json& current() const { return *m_way.back().value; }
    [[nodiscard]] std::string describeWay() const;

    const AssetFile* m_file;
    LinkResolver m_resolveLink;
    std::vector<Step> m_way;
    FieldValues m_values;
};

} // namespace zel
