# Writes the program's manual page (its --man-page output) gzipped, as Debian ships manual pages.
# Usage: cmake -DPROGRAM=ridgeline -DOUTPUT=ridgeline.6.gz -P man_page.cmake
get_filename_component(dir ${OUTPUT} DIRECTORY)
set(roff ${dir}/ridgeline.6)
execute_process(COMMAND ${PROGRAM} --man-page OUTPUT_FILE ${roff} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --man-page failed: ${status}")
endif()
# -n leaves the name and time out, so the same page gives the same bytes.
execute_process(COMMAND gzip -9nf ${roff} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed: ${status}")
endif()
