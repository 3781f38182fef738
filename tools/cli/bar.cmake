target_link_libraries(mako68-cli PRIVATE bar_calc bar_print Qt6::Gui)
