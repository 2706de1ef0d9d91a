#pragma once

#include "zel/platform/assets/type_registry.h"
#include "zel/platform/modules/assembly.h"

/// The one function that a module exports; docs/formats/modules.md tells how to build one.
///
///     void zelRegisterModule(zel::Assembly& assembly, zel::TypeRegistry& types) {
///         assembly.identify("HotModules", "1.0");
///         assembly.addType("GameMgr").addMethod("gameStart", &GameMgr::gameStart);
///         types.addComponent<MainMenu>();
///     }
///
/// It is called once for each engine, whereas the module's static initialisers run once in the
/// process. So they must register nothing, and the module keeps its state in `EngineLocal`s.
extern "C" [[gnu::visibility("default")]] void zelRegisterModule(zel::Assembly& assembly,
                                                                 zel::TypeRegistry& types);
