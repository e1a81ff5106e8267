# The toolbar menu wait on the real clocks, run under Wine by scripts/bench-toolbar-menu (not a test).
add_executable(toolbar_menu_bench ${CMAKE_CURRENT_LIST_DIR}/toolbar_menu_bench.cpp)
target_link_libraries(toolbar_menu_bench PRIVATE aolops aolsim bench_marks larkidle_options)
