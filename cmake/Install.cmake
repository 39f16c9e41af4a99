# Installs Verticello as a desktop application: the program, its menu entry,
# its icon in the hicolor theme, the description software centres show, the
# GraphML file type and the manual page. The 16, 32 and 48 pixel icons are the
# images of the .ico the program carries as its window icon; the larger ones
# and the SVG are drawn from the same motif by make_icon.py.
include(GNUInstallDirs)
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(GZIP_PROGRAM gzip REQUIRED)

set(VERTICELLO_APPSTREAM_ID org.verticello.verticello CACHE STRING
    "AppStream component id (reverse domain name)")
set(VERTICELLO_SCREENSHOT_BASE_URL https://verticello.invalid/screenshots CACHE STRING
    "Web address under which docs/screenshots/*.png are published, for the AppStream metainfo")

set(VERTICELLO_ICO_SIZES 16 32 48)
set(VERTICELLO_DRAWN_SIZES 64 128 256)
set(VERTICELLO_ICON_SIZES ${VERTICELLO_ICO_SIZES} ${VERTICELLO_DRAWN_SIZES})
set(icon_source ${CMAKE_SOURCE_DIR}/resources/icon/verticello.ico)
set(icon_script ${CMAKE_SOURCE_DIR}/resources/icon/make_icon.py)
set(icon_dir ${CMAKE_BINARY_DIR}/desktop/icons)
set(ico_files)
foreach(size ${VERTICELLO_ICO_SIZES})
  list(APPEND ico_files ${icon_dir}/${size}x${size}/apps/verticello.png)
endforeach()
set(drawn_files ${icon_dir}/scalable/apps/verticello.svg)
foreach(size ${VERTICELLO_DRAWN_SIZES})
  list(APPEND drawn_files ${icon_dir}/${size}x${size}/apps/verticello.png)
endforeach()
add_custom_command(OUTPUT ${ico_files}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/desktop/ico_to_png.py
          ${icon_source} ${icon_dir} ${VERTICELLO_ICO_SIZES}
  DEPENDS ${icon_source} ${CMAKE_SOURCE_DIR}/desktop/ico_to_png.py
  COMMENT "Icon theme images from verticello.ico"
  VERBATIM)
add_custom_command(OUTPUT ${drawn_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/scalable/apps
  COMMAND Python3::Interpreter ${icon_script} svg ${icon_dir}/scalable/apps/verticello.svg
  COMMAND Python3::Interpreter ${icon_script} png ${icon_dir} ${VERTICELLO_DRAWN_SIZES}
  DEPENDS ${icon_script}
  COMMENT "Large and scalable icon theme images"
  VERBATIM)

set(metainfo ${CMAKE_BINARY_DIR}/desktop/${VERTICELLO_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/desktop/verticello.metainfo.xml.in ${metainfo} @ONLY)

# Compressed without a name or time stamp, so the same source gives the same bytes.
set(man_page ${CMAKE_BINARY_DIR}/desktop/verticello.1.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_SOURCE_DIR}/desktop/verticello.1 > ${man_page}
  DEPENDS ${CMAKE_SOURCE_DIR}/desktop/verticello.1
  COMMENT "Compressing the manual page")
add_custom_target(verticello_icons ALL DEPENDS ${ico_files} ${drawn_files} ${man_page})

install(TARGETS verticello RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/desktop/verticello.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${VERTICELLO_ICON_SIZES})
  install(FILES ${icon_dir}/${size}x${size}/apps/verticello.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_dir}/scalable/apps/verticello.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/verticello-graphml.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
