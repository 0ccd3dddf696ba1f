# Shared build settings and helpers for the project's targets.

add_library(kivra_options INTERFACE)
target_compile_options(kivra_options INTERFACE -Wall -Wextra)
target_include_directories(kivra_options INTERFACE ${PROJECT_SOURCE_DIR})

if(KIVRA_SANITIZE OR KIVRA_FUZZ)
  target_compile_options(kivra_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(kivra_options INTERFACE -fsanitize=address,undefined)
endif()
if(KIVRA_FUZZ)
  # Libraries are instrumented for coverage; the fuzz executables add the libFuzzer main.
  target_compile_options(kivra_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# kivra_library(NAME SOURCES ... [DEPS ...])
function(kivra_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC kivra_options ${ARG_DEPS})
endfunction()

# kivra_test(NAME SOURCES ... [DEPS ...] [TIMEOUT SECONDS]): a GoogleTest executable registered
# with CTest. TIMEOUT (default CTest's) is where a hang is caught.
function(kivra_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kivra_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(timeout)
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "KIVRA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${timeout})
endfunction()

# kivra_bench(NAME SOURCES ... [DEPS ...])
function(kivra_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kivra_options ${ARG_DEPS} benchmark::benchmark)
endfunction()

# kivra_fuzzer(NAME SOURCES ... [DEPS ...])
function(kivra_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kivra_options ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  # The seed corpus and every input a long run found, each run once: the regressions that
  # ./test runs on every build with the sanitizers.
  string(REGEX REPLACE "^fuzz_" "" short ${name})
  set(inputs)
  foreach(dir corpus regressions)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/fuzz/${dir}/${short})
      list(APPEND inputs ${PROJECT_SOURCE_DIR}/fuzz/${dir}/${short})
    endif()
  endforeach()
  if(inputs)
    add_test(NAME ${name}_inputs COMMAND ${name} -runs=0 -timeout=30 ${inputs})
    set_tests_properties(${name}_inputs PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# kivra_embed_resource(TARGET NAME name FILE path): links the bytes of FILE into TARGET as the
# resource NAME. FILE may be the output of another build step.
function(kivra_embed_resource target)
  cmake_parse_arguments(ARG "" "NAME;FILE" "" ${ARGN})
  string(MAKE_C_IDENTIFIER "${ARG_NAME}" id)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/resources/${target}_${id}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${ARG_FILE} -DOUT=${out} -DNAME=${ARG_NAME}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedResource.cmake
    DEPENDS ${ARG_FILE} ${PROJECT_SOURCE_DIR}/cmake/EmbedResource.cmake
    COMMENT "Embedding ${ARG_NAME}")
  target_sources(${target} PRIVATE ${out})
endfunction()
