# larkidle_fuzz(NAME SOURCE LIBS libs...): one libFuzzer target, run by scripts/fuzz.
function(larkidle_fuzz name source)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
