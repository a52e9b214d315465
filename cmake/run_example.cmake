# Runs one calculator on its bundled example: copies the example's files into a
# fresh working directory under the build tree, runs the program there, and
# shows the result file it wrote.
#   cmake -DPROGRAM=<path> -DEXAMPLE=<folder> -DWORK=<folder> -DRESULT=<name> -P run_example.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB inputs ${EXAMPLE}/*)
file(COPY ${inputs} DESTINATION ${WORK})
execute_process(COMMAND ${PROGRAM} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with exit code ${code}")
endif()
message(STATUS "${RESULT} written to ${WORK}/${RESULT}")
