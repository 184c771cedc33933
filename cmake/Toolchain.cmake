# Language, warnings, sanitizers and where the results go.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The programs find lib/ and share/ beside their own bin/.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(OMBRIX_SHARE_DIR ${PROJECT_BINARY_DIR}/share)
set(OMBRIX_FACTORY_FILES ${OMBRIX_SHARE_DIR}/factory/files)

# Records are filled with designated initialisers that leave the other fields zero.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

# When optimising, GCC 12 sees overlapping copies in a plain "a" + std::string.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

# Clang 19 reports libstdc++ 12's own call of its deprecated get_temporary_buffer, inside std::stable_sort and
# std::stable_partition; the GCC builds still report deprecated calls of ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 19)
  add_compile_options(-Wno-deprecated-declarations)
endif()

set(OMBRIX_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize=")
if(OMBRIX_SANITIZERS)
  add_compile_options(-fsanitize=${OMBRIX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${OMBRIX_SANITIZERS})
endif()

# Relative paths in the cache let different checkouts share it.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
