#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/type_key.h"
#include "zel/platform/assets/asset_file.h"
#include "zel/platform/templates/saved_fields.h"

#include <initializer_list>

namespace zel {

class Component;
class FsmState;

/// A class of component that templates can name.
struct ComponentType {
    std::string name;
    TypeKey key;
    std::unique_ptr<Component> (*create)();
    void (*listFields)(Component&, SavedFields&);
};

/// What the running engine can make from files: components and procedures by name, and assets by
/// extension.
///
/// The library's own types are there from the first use (`registerCoreTypes`). A module adds its
/// own to `current()` from its entry function.
class TypeRegistry {
public:
    /// Gives null for a file that holds an asset of another class.
    using Decoder = std::shared_ptr<Asset> (*)(const AssetFile&);
    using ProcedureFactory = std::unique_ptr<FsmState> (*)();
    using Extensions = std::initializer_list<std::string_view>;

    [[nodiscard]] static TypeRegistry& current();

    /// The name is that of the class, unless one is given; one that another class has taken throws
    /// `ArgumentError`. The constructor of `T` must do nothing but set members, because a template
    /// is checked against an object that never enters the scene.
    template <class T>
    void addComponent(std::string_view name = TypeKey::of<T>().name()) {
        addComponent({std::string(name), TypeKey::of<T>(),
                      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                      []([[maybe_unused]] Component& self, [[maybe_unused]] SavedFields& fields) {
                          if constexpr (HasSavedFields<T>) {
                              static_cast<T&>(self).savedFields(fields);
                          }
                      }});
    }

    /// A procedure that a scene's `ProcedureComponent` can list by the name of its class.
    template <class T>
    void addProcedure() {
        m_procedures.set(TypeKey::of<T>().name(),
                         []() -> std::unique_ptr<FsmState> { return std::make_unique<T>(); });
    }

    /// `addDecoder<Texture2D, &decodePng>({".png"})`, where the function takes a `const AssetFile&`
    /// and gives a `std::shared_ptr<T>`. An extension is any ending, in lower case. Of several
    /// classes for one ending, the first is what an untyped load gets.
    template <class T, auto kDecode>
    void addDecoder(Extensions extensions) {
        addDecoder(AssetType::of<T>(), extensions,
                   [](const AssetFile& file) -> std::shared_ptr<Asset> { return kDecode(file); });
    }

    /// An asset whose file is a JSON object of its saved fields. Where classes share an extension,
    /// the file's member "type" tells which one it holds.
    template <class T>
    void addSavedAsset(Extensions extensions) {
        addDecoder(AssetType::of<T>(), extensions,
                   [](const AssetFile& file) -> std::shared_ptr<Asset> {
                       auto asset = std::make_shared<T>();
                       const auto list = [&](SavedFields& fields) { asset->savedFields(fields); };
                       return readSavedAsset(file, AssetType::of<T>(), list) ? asset : nullptr;
                   });
    }

    /// Null when there is none. The record stays valid as long as the engine.
    [[nodiscard]] const ComponentType* findComponent(std::string_view name) const;
    [[nodiscard]] const ComponentType* findComponent(const std::type_info& type) const;

    [[nodiscard]] ProcedureFactory findProcedure(std::string_view name) const {
        return m_procedures.valueOr(name);
    }

    /// Null when no decoder makes the type of this file. A file that no decoder knows is text.
    [[nodiscard]] std::shared_ptr<Asset> decode(const AssetFile& file, AssetType type) const;

private:
    struct FileFormat {
        std::string extension;
        AssetType type;
        Decoder decode;
    };

    void addComponent(ComponentType type);
    void addDecoder(AssetType type, Extensions extensions, Decoder decode);

    /// The formats that may give the type: its own if there is one, else the longest endings first.
    [[nodiscard]] std::vector<FileFormat> formatsFor(std::string_view path, AssetType type) const;

    [[nodiscard]] static bool readSavedAsset(const AssetFile& file, AssetType type,
                                             const FieldListing& listFields);

    OrderedMap<std::string, std::unique_ptr<ComponentType>> m_componentsByName;
    OrderedMap<std::string, const ComponentType*> m_componentsByClass;
    OrderedMap<std::string, ProcedureFactory> m_procedures;
    std::vector<FileFormat> m_formats;
};

/// Adds every component and decoder of the library. It is defined in `launch/core_types.cpp`,
/// which sees all folders.
void registerCoreTypes(TypeRegistry& types);

} // namespace zel
