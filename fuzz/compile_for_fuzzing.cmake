# Included by the root CMakeLists.txt, before any library, when VRD_FUZZERS is on: every
# target of that build is compiled for libFuzzer, with the address and undefined-behaviour
# sanitizers, so the fuzzers link the suite's own libraries as they are listed in their folders.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "the fuzzers need clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
endif()
set(VRD_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${VRD_SANITIZE} -fsanitize=fuzzer-no-link)
add_link_options(${VRD_SANITIZE})
