# The fuzz build (-DFUZZ=ON): the whole tree compiled for libFuzzer, with
# AddressSanitizer and UndefinedBehaviorSanitizer, so every library a fuzz
# target links is covered and checked; tests/fuzz/ adds the fuzzer's own
# main at link.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "FUZZ=ON needs clang++ 16 or later (-DCMAKE_CXX_COMPILER=clang++-16)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
# libstdc++ 12 offers <expected> only to a compiler that reports C++20's
# concepts whole; clang 16 has the part it needs (conditionally trivial
# special members) but reports an earlier level.
add_compile_options(-Wno-macro-redefined -D__cpp_concepts=202002L)
