target_link_libraries(mako68-cli PRIVATE optimizer exchange)
