# Packages a built tree with CPack's DEB generator into a folder of its own, emptied first so that
# it ends up holding one package.
#   cmake -DBUILD_DIR=... -DOUT_DIR=... -P PackDeb.cmake
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake
                        -B ${OUT_DIR}
                COMMAND_ERROR_IS_FATAL ANY)
