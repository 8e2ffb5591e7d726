# Warnings are errors in our own code; call this on every target we build from our sources.
function(velorin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)
endfunction()
