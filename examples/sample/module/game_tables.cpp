/*
 * Hands the base class a loader that reads each battle table by name from a JSON resource, then
 * calls `ResolveRef` once the base is built.
 */
#include "sample/module/game_tables.h"

#include "zel/base/format.h"
#include "zel/services/resources/resource_mgr.h"

namespace zel::sample {
namespace {

Json loadTable(const std::string& fileName) {
    const std::string path = formatText("Assets/HotModules/Config/{0}.json", fileName);
    const std::optional<std::string> text = ResourceMgr::Instance().loadJson(path);
    // A missing file throws here, before anything is parsed.
    if (!text) {
        throw IoError(formatText("The package has no {0}.", path));
    }
    return Json::parse(*text);
}

} // namespace

GameTables::GameTables() : AotTables(JsonLoader(&loadTable)) {
    ResolveRef();
}

} // namespace zel::sample
