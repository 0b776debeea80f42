# The hardening every program, tool and library of the suite is built with, in this one place
# (included by the root CMakeLists.txt before any target, so a new program gets it with no line
# of its own): the programs read data files that other users of the group can write.
#   -D_FORTIFY_SOURCE=2           checked forms of the C library's copying calls (needs the
#                                 optimizer, so not in a Debug build)
#   -fstack-protector-strong      a canary in every function with an array or an address taken
#   -fstack-clash-protection      large stack frames probed page by page
#   -fcf-protection               control-flow marks, where the processor has them (x86)
#   PIE                           every executable position-independent
#   -Wl,-z,relro,-z,now           relocations read-only once resolved, all of them at the start
# VRD_HARDENING=OFF leaves them out; the fuzzers' build (VRD_FUZZERS) does so by default, since
# its sanitizers do the checking there.
if(VRD_FUZZERS)
  set(vrd_hardening_default OFF)
else()
  set(vrd_hardening_default ON)
endif()
option(VRD_HARDENING "Build with the hardening flags (stack protector, fortify, PIE, full RELRO)"
       ${vrd_hardening_default})

if(VRD_HARDENING)
  include(CheckCXXCompilerFlag)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  add_compile_options(-fstack-protector-strong -fstack-clash-protection)
  check_cxx_compiler_flag(-fcf-protection VRD_HAVE_CF_PROTECTION)
  if(VRD_HAVE_CF_PROTECTION)
    add_compile_options(-fcf-protection)
  endif()
  # The compiler may define its own level: it is replaced, not redefined (a warning).
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro,-z,now)
endif()
