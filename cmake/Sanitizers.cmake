# MEROVIN_SANITIZE builds every target with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any finding ends the process with a failure.
option(MEROVIN_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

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

# A program of the sanitized build gets the sanitizers' settings and keeps Mesa's driver loaded
# (tests/support/SanitizerOptions.cpp).
function(merovin_sanitized_program target)
  if(MEROVIN_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/SanitizerOptions.cpp)
    target_compile_definitions(${target} PRIVATE MEROVIN_MESA_DRIVER="${MEROVIN_MESA_DRIVER}")
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  endif()
endfunction()
