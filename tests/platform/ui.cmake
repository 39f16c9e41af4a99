# The interactive part's tests beyond test_platform_ui: its tests see Qt (menus
# and boxes have no window handles to inspect), and an X11 test drives a small
# program under its own Xvfb with xdotool.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

target_link_libraries(test_platform_ui PRIVATE Qt6::Widgets)

add_executable(xvfb_ui_app ${CMAKE_CURRENT_LIST_DIR}/xvfb_ui_app.cpp)
target_link_libraries(xvfb_ui_app PRIVATE platform_main)
target_include_directories(xvfb_ui_app PRIVATE ${CMAKE_SOURCE_DIR})

find_program(VERTICELLO_XVFB Xvfb REQUIRED)
find_program(VERTICELLO_XDOTOOL xdotool REQUIRED)
add_test(NAME xvfb_ui
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/xvfb_ui_test.sh $<TARGET_FILE:xvfb_ui_app>)
set_tests_properties(xvfb_ui PROPERTIES TIMEOUT 180
  ENVIRONMENT "QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu;${VERTICELLO_SANITIZER_ENV}")
