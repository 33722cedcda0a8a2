# Compresses FILE to FILE.gz as Debian wants it: at the strongest level, without a name or time
# stamp in the header, so the same text makes the same file.
function(merovin_gzip file)
  find_program(MEROVIN_GZIP gzip REQUIRED)
  execute_process(COMMAND ${MEROVIN_GZIP} -9 --no-name --keep --force ${file}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
