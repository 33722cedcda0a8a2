# MEROVIN_SANITIZE builds every target with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; MEROVIN_SANITIZE_THREADS with ThreadSanitizer, which the other two
# exclude. Any finding ends the process with a failure.
option(MEROVIN_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MEROVIN_SANITIZE_THREADS "Build everything with ThreadSanitizer" OFF)

if(MEROVIN_SANITIZE AND MEROVIN_SANITIZE_THREADS)
  message(FATAL_ERROR "MEROVIN_SANITIZE and MEROVIN_SANITIZE_THREADS exclude each other")
endif()
if(MEROVIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  find_file(MEROVIN_MESA_DRIVER swrast_dri.so
            PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri NO_DEFAULT_PATH)
  if(NOT MEROVIN_MESA_DRIVER)
    message(FATAL_ERROR "Mesa's swrast_dri.so not found (Debian: libgl1-mesa-dri)")
  endif()
endif()
if(MEROVIN_SANITIZE_THREADS)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# A program of a sanitized build gets the sanitizers' settings (tests/support/SanitizerOptions.cpp,
# ThreadSanitizerOptions.cpp) and, with AddressSanitizer, keeps Mesa's driver loaded.
function(merovin_sanitized_program target)
  if(MEROVIN_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/SanitizerOptions.cpp)
    target_compile_definitions(${target} PRIVATE MEROVIN_MESA_DRIVER="${MEROVIN_MESA_DRIVER}")
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  endif()
  if(MEROVIN_SANITIZE_THREADS)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/ThreadSanitizerOptions.cpp)
    target_compile_definitions(
      ${target} PRIVATE MEROVIN_TSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  endif()
endfunction()
