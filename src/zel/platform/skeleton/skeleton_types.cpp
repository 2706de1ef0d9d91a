/*
 * Teaches a type registry to turn ".skeleton" files into shared `SkeletonData` and to know the two
 * skeleton components.
 */
#include "zel/base/json.h"
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/platform/skeleton/skeleton_graphic.h"

namespace zel {
namespace {

std::shared_ptr<SkeletonData> decodeSkeleton(const AssetFile& file) {
    SkeletonData::Definition definition;
    readSavedFields(file.json(), definition, &file);
    // The definition is moved, as nothing reads it after this.
    return std::make_shared<SkeletonData>(std::move(definition));
}

} // namespace

void registerSkeletonTypes(TypeRegistry& types) {
    types.addDecoder<SkeletonData, &decodeSkeleton>({".skeleton"});
    types.addComponent<SkeletonAnimation>();
    types.addComponent<SkeletonGraphic>();
}

} // namespace zel
