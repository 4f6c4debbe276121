# One interface target carries the warning and sanitizer flags for every target of ours.
add_library(recolino_flags INTERFACE)
target_compile_options(recolino_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
# g++ 12 reports false -Wrestrict overlaps inside std::string at -O3 (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(recolino_flags INTERFACE -Wno-restrict)
endif()
if(RECOLINO_WERROR)
  target_compile_options(recolino_flags INTERFACE -Werror)
endif()
if(RECOLINO_ASSERTIONS)
  target_compile_definitions(recolino_flags INTERFACE _GLIBCXX_ASSERTIONS)
endif()
if(RECOLINO_SANITIZE)
  target_compile_options(recolino_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(recolino_flags INTERFACE -fsanitize=address,undefined)
endif()
