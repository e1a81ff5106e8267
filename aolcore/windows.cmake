# The parts of the core that drive the chat client's windows (Windows only).
add_library(aolcore STATIC pause.cpp foreign_text_buffer.cpp window_primitives.cpp window_finders.cpp client_input.cpp)
target_link_libraries(aolcore PUBLIC aolcore_text forms larkidle_options)

larkidle_test(aolcore_pause_test tests/pause_test.cpp LIBS aolcore)

larkidle_test(aolcore_client_test
  tests/window_finders_test.cpp tests/window_primitives_test.cpp tests/client_input_test.cpp
  LIBS aolcore aolsim_testing)

# Real-clock benchmarks, built but not run as tests.
add_subdirectory(bench)
