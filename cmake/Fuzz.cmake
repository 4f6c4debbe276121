# Fuzz build: every library of ours is instrumented for libFuzzer's coverage and checked by
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer; the first report ends the run.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "RECOLINO_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
endif()
target_compile_options(recolino_flags INTERFACE
  -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
  -fno-sanitize-recover=undefined)
target_link_options(recolino_flags INTERFACE -fsanitize=address,undefined)
