# Shared compile settings and helpers for every target of the suite.

# Text in the programs is GBK; sources are UTF-8. GB18030 gives GBK's bytes for
# every GBK character and, unlike GBK, can encode every literal in libstdc++.
add_compile_options(-Wall -Wextra -fexec-charset=GB18030 -finput-charset=UTF-8)
# Floating-point results must not depend on the compiler's choice to fuse operations.
add_compile_options(-ffp-contract=off)

if(LAB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# lab_batched(<target>) compiles the target's files a few at a time, each batch
# one translation unit (the toolkit's and the standard headers are then read
# once a batch rather than once a file). Test programs always are; libraries
# when LAB_UNITY is on (the sanitizer build, scripts/build). A file listed in
# LAB_BUILT_APART is compiled by itself: each has a helper of the same name as
# one in another file of its target, or headers whose macros break the others'.
# LAB_UNITY_BATCH=0 puts a target's files into one batch, which shows the files
# that clash with any other of their target (a clash that needs one file to
# come before the other shows only in a cut that has them so).
set(LAB_UNITY_BATCH 8 CACHE STRING "Files a batch of a batched build (0: all of a target's)")
function(lab_batched target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LAB_UNITY_BATCH})
  get_target_property(srcs ${target} SOURCES)
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    if(rel IN_LIST LAB_BUILT_APART)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/built_apart.cmake)

# lab_sources(<var> <dir>...) collects the .cpp files under each dir, tests excluded.
function(lab_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/tests/")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# lab_test(<name> <dir> LIBS ...) builds every .cpp under <dir> into one test
# program and registers its tests with CTest, run on Qt's offscreen platform.
# Three folders reach the tests as macros, wherever the tests are run from:
# LAB_TEST_DATA names <dir>/data, LAB_RES_DIR the laboratory's res/ folder
# (beside the CMakeLists.txt that calls lab_test) and LAB_FUZZ_CORPUS the seed
# corpus of the fuzz harnesses (fuzz/corpus, one folder per harness).
# Each test process's temporary folder is its own and goes with it
# (platform/testing/environment/own_temp_folder.cpp).
function(lab_test name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  # Each test process writes its temporary files in a folder of its own.
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/platform/testing/environment/own_temp_folder.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE LAB_TEST_DATA="${dir}/data" LAB_RES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/res"
                                               LAB_FUZZ_CORPUS="${PROJECT_SOURCE_DIR}/fuzz/corpus")
  # A test program's own files start with the same few headers and hold little besides
  # calls: they share one precompiled header and are built without optimisation. What they
  # exercise is in the libraries, built as the build type says.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <vector> <cmath> <filesystem>
                                            <fstream> <memory> <functional> <algorithm>)
  target_compile_options(${name} PRIVATE -O0)
  lab_batched(${name})
  lab_add_gtest(${name} ${srcs})
endfunction()

# lab_add_gtest(<program> <source>...) registers a test program with CTest as a
# few shards, each one process that runs its share of the cases (GoogleTest's
# sharding). Starting Qt and a display once per case cost more than most cases
# take, above all under the sanitizers; a shard holds about 40 cases, so the
# shards still keep every core busy.
function(lab_add_gtest name)
  set(cases 0)
  foreach(src IN LISTS ARGN)
    file(STRINGS ${src} found REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    list(LENGTH found n)
    math(EXPR cases "${cases} + ${n}")
  endforeach()
  math(EXPR shards "(${cases} + 39) / 40")
  if(LAB_GTEST_SHARDS)  # set by a caller whose cases are not written one by one
    set(shards ${LAB_GTEST_SHARDS})
  endif()
  if(shards LESS 1)
    set(shards 1)
  elseif(shards GREATER 16)
    set(shards 16)
  endif()
  math(EXPR last "${shards} - 1")
  # LP_NUM_THREADS=0: the software GL renderer draws in the calling thread. Its worker
  # threads ending while the leak checker stops the process at exit could crash the
  # checker itself (seen once in the sanitizer pass, all cases passed).
  set(env "QT_QPA_PLATFORM=offscreen;LP_NUM_THREADS=0")
  set(apart_filter)
  if(LAB_GTEST_APART)  # set by a caller: suites run in a process of their own
    set(apart_filter "GTEST_FILTER=-${LAB_GTEST_APART}")
    add_test(NAME ${name}/apart COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}/apart PROPERTIES ENVIRONMENT "${env};GTEST_FILTER=${LAB_GTEST_APART}" TIMEOUT 1800)
  endif()
  foreach(i RANGE ${last})
    add_test(NAME ${name}/${i} COMMAND ${name} --gtest_brief=1)
    set(shard_env "${env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
    if(apart_filter)
      list(APPEND shard_env "${apart_filter}")
    endif()
    set_tests_properties(${name}/${i} PROPERTIES ENVIRONMENT "${shard_env}" TIMEOUT 1800)
  endforeach()
endfunction()

# lab_library(<name> <dir> [DEPS lib...]) makes a static library of the .cpp
# files under dir (tests and app/main.cpp excluded) linked to DEPS. Every include
# starts at the repository root ("mechsim/model/world.h", "platform/vcl/forms.h"),
# so two laboratories' folders of the same name never collide. A folder with
# no sources yet gives an interface library with the same links.
function(lab_library name dir)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  lab_sources(srcs ${dir})
  list(FILTER srcs EXCLUDE REGEX "/app/main\\.cpp$")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    if(LAB_UNITY)
      lab_batched(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()
