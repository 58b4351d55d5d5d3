# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Results must not depend on whether the processor fuses a multiplication with an addition.
add_compile_options(-Wall -Wextra -ffp-contract=off)
if(NORVU_WERROR)
  add_compile_options(-Werror)
endif()

# Inside an optimised std::string, g++ 12 reports overlaps that cannot happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

if(NORVU_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(NORVU_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# The whole program optimised at link time, where g++ compares every type that two objects
# define under one name; with -Werror a difference fails the link.
set(NORVU_ODR_FLAGS -flto=auto -Wodr)
if(NORVU_ODR_CHECK)
  # lld cannot take g++'s intermediate code, so the system linker links here.
  add_compile_options(${NORVU_ODR_FLAGS})
  add_link_options(${NORVU_ODR_FLAGS} -Werror)
else()
  find_program(LLD ld.lld)
  if(LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
