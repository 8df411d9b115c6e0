# Compiler settings every Sorvane target shares.
add_library(sorvane_compile_options INTERFACE)
target_compile_options(sorvane_compile_options INTERFACE -Wall -Wextra -Wpedantic)
if(SORVANE_WERROR)
    target_compile_options(sorvane_compile_options INTERFACE -Werror)
endif()
if(SORVANE_SANITIZE)
    target_compile_options(sorvane_compile_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(sorvane_compile_options INTERFACE -fsanitize=address,undefined)
endif()
