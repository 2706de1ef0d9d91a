#pragma once

#include "zel/base/color.h"
#include "zel/base/delegate.h"
#include "zel/base/enum.h"
#include "zel/base/rect.h"
#include "zel/base/ref.h"
#include "zel/platform/assets/asset_type.h"

#include <array>
#include <limits>
#include <string>

namespace zel {

class AssetFile;
class Json;
class SavedFields;

template <class T>
concept HasSavedFields = requires(T& record, SavedFields& fields) { record.savedFields(fields); };

/// The list of what a component, an asset or a record inside them keeps in a file. The one list
/// serves reading, instantiating and cloning, so the function must do nothing else:
///
///     void Turret::savedFields(SavedFields& fields) {   // public, and need not be virtual
///         Weapon::savedFields(fields);
///         fields("range", m_range);     // a field that the file leaves out keeps its value
///         fields("muzzle", m_muzzle);   // Ref<Transform>: an object of the same template
///         fields("icon", m_icon);       // std::shared_ptr<Sprite>: an asset by path
///         fields.expect(m_range > 0.0F, "the range must be positive");
///     }
///
/// `docs/formats/templates.md` gives the JSON form of each kind of field.
class SavedFields {
public:
    /// What a `Ref` field can point at.
    struct LinkType {
        const std::type_info& type;
        bool (*accepts)(const Tracked*);
    };

    SavedFields(const SavedFields&) = delete;
    SavedFields& operator=(const SavedFields&) = delete;
    virtual ~SavedFields() = default;

    template <class Value>
    void operator()(std::string_view name, Value& value) {
        if (enterField(name)) {
            transfer(value);
            leave();
        }
    }

    /// Refuses a file for which the condition fails. `Ref` fields are still null at that time.
    virtual void expect(bool /*condition*/, std::string_view /*complaint*/) {}

protected:
    SavedFields() = default;

    /// False when the field is to be left alone; otherwise its value and `leave` follow.
    virtual bool enterField(std::string_view name) = 0;
    virtual void enterItem(std::size_t /*index*/) {}
    virtual void leave() {}
    virtual void finishRecord() {}

    virtual void transferSize(std::size_t& size, bool isFixed) = 0;
    virtual void transferPresence(bool& isPresent) = 0;
    virtual void transferBool(bool& value) = 0;
    virtual void transferInteger(std::int64_t& value, std::int64_t min, std::int64_t max) = 0;
    virtual void transferMember(std::int64_t& value, const EnumInfo& members) = 0;
    virtual void transferReal(double& value, double mostMagnitude) = 0;
    virtual void transferText(std::string& value) = 0;
    virtual void transferColor(Color& value) = 0;
    virtual void transferAsset(std::shared_ptr<Asset>& value, AssetType type) = 0;
    virtual void transferLink(Ref<Tracked>& value, const LinkType& type) = 0;

private:
    void transfer(bool& value) { transferBool(value); }
    void transfer(std::string& value) { transferText(value); }
    void transfer(Color& value) { transferColor(value); }

    template <std::integral Integer>
    void transfer(Integer& value) {
        using Limits = std::numeric_limits<Integer>;
        static_assert(Limits::digits < 64, "Saved integers must fit 64 signed bits.");
        auto wide = static_cast<std::int64_t>(value);
        transferInteger(wide, Limits::min(), Limits::max());
        value = static_cast<Integer>(wide);
    }

    template <std::floating_point Real>
    void transfer(Real& value) {
        auto wide = static_cast<double>(value);
        transferReal(wide, static_cast<double>(std::numeric_limits<Real>::max()));
        value = static_cast<Real>(wide);
    }

    template <NamedEnum Enum>
    void transfer(Enum& value) {
        auto number = static_cast<std::int64_t>(value);
        transferMember(number, EnumInfo::of<Enum>());
        value = static_cast<Enum>(number);
    }

    template <int N>
    void transfer(glm::vec<N, float>& value) {
        transferTuple(N, [&](std::size_t index) { transfer(value[static_cast<int>(index)]); });
    }

    void transfer(Rect& value) {
        Vector4 numbers{value.x, value.y, value.width, value.height};
        transfer(numbers);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
    }

    template <class Item, std::size_t N>
    void transfer(std::array<Item, N>& items) {
        transferTuple(N, [&](std::size_t index) { transfer(items[index]); });
    }

    template <class Item>
    void transfer(std::vector<Item>& items) {
        std::size_t size = items.size();
        transferSize(size, false);
        items.resize(size);
        forEachItem(size, [&](std::size_t index) { transfer(items[index]); });
    }

    template <class Value>
    void transfer(std::optional<Value>& value) {
        bool isPresent = value.has_value();
        transferPresence(isPresent);
        if (isPresent) {
            transfer(value ? *value : value.emplace(Value{}));
        } else {
            value.reset();
        }
    }

    template <HasSavedFields Record>
    void transfer(Record& record) {
        record.savedFields(*this);
        finishRecord();
    }

    template <class T>
    void transfer(std::shared_ptr<T>& value) {
        std::shared_ptr<Asset> asset = std::const_pointer_cast<std::remove_const_t<T>>(value);
        transferAsset(asset, AssetType::of<T>());
        value = std::static_pointer_cast<T>(std::move(asset));
    }

    template <class T>
    void transfer(Ref<T>& value) {
        Ref<Tracked> link = value.template as<Tracked>();
        transferLink(link, {typeid(T), [](const Tracked* object) {
                                return dynamic_cast<const T*>(object) != nullptr;
                            }});
        value = link.as<T>();
    }

    template <class Transfer>
    void transferTuple(std::size_t size, Transfer transferItem) {
        transferSize(size, true);
        forEachItem(size, transferItem);
    }

    template <class Transfer>
    void forEachItem(std::size_t size, Transfer transferItem) {
        for (std::size_t index = 0; index < size; ++index) {
            enterItem(index);
            transferItem(index);
            leave();
        }
    }
};

using FieldListing = Action<SavedFields&>;

/// Fills the listed fields from a JSON object, for a decoder that has more to do than that. Throws
/// `FormatError`, naming the field, for a wrong value and for a member that is not listed.
/// References to assets need the file.
void readSavedFields(const Json& object, const FieldListing& listFields,
                     const AssetFile* file = nullptr);

template <HasSavedFields Record>
void readSavedFields(const Json& object, Record& record, const AssetFile* file = nullptr) {
    readSavedFields(object, FieldListing(&record, &Record::savedFields), file);
}

} // namespace zel
