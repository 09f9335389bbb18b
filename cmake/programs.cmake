# contest_program(<name> <linux|windows> <source>
#                 [UNOPTIMISED] [SANITIZED] [STACK <bytes>] [DEFINES <def>...])
#
# Declares one deliverable. The Linux tree builds every program natively (Windows programs too,
# so their tests run fast); the cross tree (MinGW-w64) builds only the Windows programs, as
# static PE32+ console executables that need no compiler DLLs, and checks each PE header.
# Programs are optimised (-O2) unless UNOPTIMISED (-O0). STACK is the Windows stack reserve; a
# native run of such a program gets the same stack limit from the case runner.
function(contest_program name platform source)
  cmake_parse_arguments(P "UNOPTIMISED;SANITIZED" "STACK" "DEFINES" ${ARGN})
  if(CMAKE_CROSSCOMPILING AND NOT platform STREQUAL "windows")
    return()
  endif()
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ${P_DEFINES})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  if(P_UNOPTIMISED)
    target_compile_options(${name} PRIVATE -O0)
  else()
    target_compile_options(${name} PRIVATE -O2)
  endif()
  if(P_SANITIZED)
    # Any report ends the run with a non-zero status instead of letting it go on to exit 0.
    target_compile_options(${name} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                           -fno-omit-frame-pointer)
    target_link_options(${name} PRIVATE -fsanitize=address,undefined)
  endif()
  if(NOT P_STACK)
    set(P_STACK 2097152)  # the default reserve of a Windows program: 2 MiB
  endif()
  set_target_properties(${name} PROPERTIES CONTEST_PLATFORM ${platform} CONTEST_STACK ${P_STACK})
  if(CMAKE_CROSSCOMPILING)
    target_link_options(${name} PRIVATE -static "-Wl,--stack,${P_STACK}")
    add_test(NAME ${name}.pe
             COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/check_pe.py
                     --objdump ${CONTEST_OBJDUMP} --stack ${P_STACK} $<TARGET_FILE:${name}>)
  endif()
endfunction()
