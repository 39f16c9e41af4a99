# Installs Verticello as a desktop application: the program, its menu entry and
# its icon in the hicolor theme at 16, 32 and 48 pixels, taken from the same
# .ico the program carries as its window icon.
include(GNUInstallDirs)
find_package(Python3 COMPONENTS Interpreter REQUIRED)

set(VERTICELLO_ICON_SIZES 16 32 48)
set(icon_source ${CMAKE_SOURCE_DIR}/resources/icon/verticello.ico)
set(icon_dir ${CMAKE_BINARY_DIR}/desktop/icons)
set(icon_files)
foreach(size ${VERTICELLO_ICON_SIZES})
  list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/verticello.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/desktop/ico_to_png.py
          ${icon_source} ${icon_dir} ${VERTICELLO_ICON_SIZES}
  DEPENDS ${icon_source} ${CMAKE_SOURCE_DIR}/desktop/ico_to_png.py
  COMMENT "Icon theme images from verticello.ico"
  VERBATIM)
add_custom_target(verticello_icons ALL DEPENDS ${icon_files})

install(TARGETS verticello RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/desktop/verticello.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${VERTICELLO_ICON_SIZES})
  install(FILES ${icon_dir}/${size}x${size}/apps/verticello.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
