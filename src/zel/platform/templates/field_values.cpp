/*
 * Sets an object's fields from a recorded list of values. `apply` hands a `FieldPlayer` to the
 * class's own field listing, and each transfer call takes the next value from the front. Values
 * are matched by position and kind, not by name, so the listing must ask for them in the order in
 * which they were appended.
 */
#include "zel/platform/templates/field_values.h"

namespace zel {
namespace {

class FieldPlayer final : public SavedFields {
public:
    FieldPlayer(std::span<const FieldValues::Value> values, std::span<const Ref<Tracked>> parts)
        : m_values(values), m_parts(parts) {}

private:
    bool enterField(std::string_view) override { return next<bool>(); }
    void transferPresence(bool& isPresent) override { isPresent = next<bool>(); }
    void transferBool(bool& value) override { value = next<bool>(); }
    void transferReal(double& value, double) override { value = next<double>(); }
    void transferText(std::string& value) override { value = next<std::string>(); }
    void transferColor(Color& value) override { value = next<Color>(); }

    // A fixed size takes no value from the list, so none may have been appended for it.
    void transferSize(std::size_t& size, bool isFixed) override {
        if (!isFixed) {
            size = static_cast<std::size_t>(next<std::int64_t>());
        }
    }

    void transferInteger(std::int64_t& value, std::int64_t, std::int64_t) override {
        value = next<std::int64_t>();
    }

    void transferMember(std::int64_t& value, const EnumInfo&) override {
        value = next<std::int64_t>();
    }

    void transferAsset(std::shared_ptr<Asset>& value, AssetType type) override {
        // The asset's type is tested here because the variant holds only the base `Asset`. Null
        // passes for every type.
        value = next<std::shared_ptr<Asset>>();
        if (value && !type.accepts(value.get())) {
            throwChangedList();
        }
    }

    void transferLink(Ref<Tracked>& value, const LinkType&) override {
        // A link is stored in one of two forms, so the kind is looked at before it is taken. A
        // `Part` with index 2 becomes the third entry of `m_parts`, which must be long enough, as
        // the index is not checked.
        const auto* const part = std::get_if<FieldValues::Part>(peek());
        value = part != nullptr ? m_parts[next<FieldValues::Part>().index] : next<Ref<Tracked>>();
    }

    [[nodiscard]] const FieldValues::Value* peek() const {
        return m_values.empty() ? nullptr : m_values.data();
    }

    template <class Kind>
    const Kind& next() {
        // An exhausted list gives a null `peek()`, and so fails in the same way as a value of the
        // wrong kind.
        const Kind* const value = std::get_if<Kind>(peek());
        if (value == nullptr) {
            throwChangedList();
        }
        // Only the view shrinks; the value stays in its `FieldValues`, so the returned reference
        // remains valid.
        m_values = m_values.subspan(1);
        return *value;
    }

    [[noreturn]] static void throwChangedList() {
        throw InvalidOperationError("A class must list the same saved fields every time.");
    }

    std::span<const FieldValues::Value> m_values;
    std::span<const Ref<Tracked>> m_parts;
};

} // namespace

void FieldValues::apply(const FieldListing& listFields, std::span<const Ref<Tracked>> parts) const {
    // A new player starts at the first value, so one list can be applied to many objects.
    FieldPlayer player(m_values, parts);
    listFields(player);
}

} // namespace zel
