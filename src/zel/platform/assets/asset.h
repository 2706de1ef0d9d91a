#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zel {

/// The base of textures, templates, clips and whatever else is loaded from a file or made like
/// it. Assets are shared through `std::shared_ptr` and go with their last holder.
class Asset {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset();

    /// A loaded asset that its decoder left unnamed gets its file's name without the extension.
    [[nodiscard]] const std::string& name() const { return m_name; }
    void name(std::string name) { m_name = std::move(name); }

    /// Positive and never reused, so it stays a sound key after the asset has gone.
    [[nodiscard]] int instanceId() const { return m_instanceId; }

    /// The further assets of the same file, such as the sprites of a sheet.
    [[nodiscard]] virtual std::vector<std::shared_ptr<Asset>> subAssets() const;

protected:
    explicit Asset(std::string name = {});

private:
    std::string m_name;
    int m_instanceId;
};

} // namespace zel
