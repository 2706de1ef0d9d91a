# Builds a logic module, which the launch loads from an asset package, from the given sources.
function(zel_add_module target)
    add_library(${target} MODULE ${ARGN})
    target_link_libraries(${target} PRIVATE zel::core)
    set_target_properties(${target} PROPERTIES PREFIX "")
endfunction()
