# A run of the built programs in a real terminal (tmux). Labelled `tmux`, so that
# `ctest -LE tmux` leaves these out of a quick loop, and also `slow` when it takes more than a
# second or two; exit status 77 (tmux not installed) is a skip.
#   vrd_add_tmux_test(NAME COMMAND ARG... [SLOW] [TIMEOUT SECONDS])
function(vrd_add_tmux_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SLOW" "TIMEOUT" "COMMAND")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  set(labels tmux)
  if(arg_SLOW)
    list(APPEND labels slow)
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${arg_TIMEOUT} LABELS "${labels}")
endfunction()
