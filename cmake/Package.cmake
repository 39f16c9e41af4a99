# The Debian package (make package, or cpack in the build folder): what
# cmake/Install.cmake installs, under /usr, with the binary stripped and the
# library dependencies worked out by dpkg-shlibdeps.
set(VERTICELLO_MAINTAINER "Verticello maintainers <maintainers@verticello.invalid>" CACHE STRING
    "Maintainer field of the Debian package")

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/verticello)
set(changelog ${CMAKE_BINARY_DIR}/desktop/changelog)
configure_file(${CMAKE_SOURCE_DIR}/desktop/debian/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${changelog} > ${changelog}.gz
  DEPENDS ${changelog}
  COMMENT "Compressing the package changelog")
add_custom_target(verticello_package_docs ALL DEPENDS ${changelog}.gz)
add_custom_target(verticello_package_files DEPENDS verticello verticello_icons verticello_package_docs)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/debian/copyright ${changelog}.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verticello)
set(CPACK_PACKAGE_VENDOR "Verticello")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT ${VERTICELLO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VERTICELLO_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The drawing is measured in DejaVu Sans; Qt's own dialogs speak Italian with
# its translations; Wayland sessions get a native window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graph editor and algorithm demonstrator")
# The first line of the package's description is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Draw a graph with the mouse, directed or undirected, weighted or not, and
run textbook algorithms on it: depth-first search with edge classification,
Bellman-Ford shortest paths, the smallest vertex colouring and a largest
clique. Results appear as recoloured vertices and edges. The program's own
texts are Italian.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
