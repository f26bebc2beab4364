# Runs PROBE with ARG and passes only when it exits with an error and its
# output holds the sanitizer report EXPECT, and nothing ran after the fault.
execute_process(COMMAND ${PROBE} ${ARG} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(rc EQUAL 0)
    message(FATAL_ERROR "probe '${ARG}' exited 0:\n${all}")
endif()
if(NOT all MATCHES "${EXPECT}")
    message(FATAL_ERROR "probe '${ARG}' did not report '${EXPECT}':\n${all}")
endif()
if(all MATCHES "went on after the fault")
    message(FATAL_ERROR "probe '${ARG}' ran on after its report:\n${all}")
endif()
