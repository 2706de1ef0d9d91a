#pragma once

#include "zel/launch/outside/i_attribution_service.h"
#include "zel/platform/scene/component.h"

namespace zel {

/// The attribution service's settings in the scene. It starts the service itself when it wakes,
/// unless that is left to an `AttributionExpand` beside it.
class AttributionSettings final : public Component {
public:
    /// Without callbacks or a store.
    [[nodiscard]] AttributionConfig config() const;

    void savedFields(SavedFields& fields);

    bool startManually = true;
    std::string appToken; ///< Empty for the product's.
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    AttributionOptions options;

private:
    void awake() override;
};

} // namespace zel
