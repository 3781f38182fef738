# Installing: the two programs in bin/, the delivered files in share/mako68/ (copied into each
# user's data folder on the first start), the desktop entry, icon, AppStream data and man page;
# and the Debian package made from that tree by CPack.
include(GNUInstallDirs)

install(TARGETS mako68 mako68-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(mako68_share ${CMAKE_INSTALL_DATADIR}/mako68)
file(GLOB delivered_db_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/data/db/*)
foreach(dir ${delivered_db_dirs})
    if(IS_DIRECTORY ${dir})
        get_filename_component(db_name ${dir} NAME)
        install(FILES ${MAKO68_DELIVERED_DIR}/${db_name} DESTINATION ${mako68_share})
    endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help/ DESTINATION ${mako68_share}/help)
# The guide's pictures are made by the build.
install(DIRECTORY ${MAKO68_PROGRAM_DIR}/help/pics DESTINATION ${mako68_share}/help)

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/org.mako68.Mako68.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/mako68.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/org.mako68.Mako68.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/org.mako68.Mako68.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.mako68.Mako68.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

configure_file(${PROJECT_SOURCE_DIR}/data/man/mako68-cli.1.in
               ${CMAKE_BINARY_DIR}/packaging/mako68-cli.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/mako68-cli.1.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/mako68-cli.1
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/mako68-cli.1)
add_custom_target(man_pages ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/mako68-cli.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/mako68-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mako68)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "mako68 developers <mako68@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plug-ins, so the library scan cannot see them: the SQLite driver, the window system
# plug-ins, the Chinese fonts the documents print in and the Chinese texts of the Qt dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, qt6-qpa-plugins, libqt6svg6, fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "panel and bar cutting optimizer / 板材下料优化")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"panel and bar cutting optimizer / 板材下料优化
 mako68 keeps a workshop's cutting tasks (sheet material, saw kerf, parts
 with sizes, quantities and grain) and computes cutting plans for a panel
 saw, shows them as lists and dimensioned diagrams, lets them be adjusted
 by hand and prints them. A product database makes tasks from products and
 sets; a second planner cuts bars into lengths.
 .
 管理板材下料任务（板材、锯缝、零件尺寸、数量和纹理方向），计算下料方案，
 以清单和标注尺寸的下料图显示，可手工调整并打印；另有产品数据库和条材套料。")
include(CPack)
