target_link_libraries(mako68-cli PRIVATE printing Qt6::Gui)
