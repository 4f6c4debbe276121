# One interface target carries the warning and sanitizer flags for every target of ours.
add_library(recolino_flags INTERFACE)
target_compile_options(recolino_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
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
