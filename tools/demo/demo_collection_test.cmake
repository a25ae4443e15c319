# Runs the demo generator the ways `make run` and the tests use it and checks what it writes.
# Called by CTest with GENERATOR (the program) and WORK_DIR (a scratch folder of the build).

function(run_ok)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}${err}")
  endif()
endfunction()

function(run_fails)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    message(FATAL_ERROR "should have failed: ${ARGN}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(normal "${WORK_DIR}/normal")
set(first "${WORK_DIR}/first")

# Started straight into the main window: LastZEKDir names the collection.
run_ok("${GENERATOR}" "${normal}")
run_ok("${GENERATOR}" --check "${normal}")
# The same tree does not pass as a first start, and a first-start tree passes only as one.
run_fails("${GENERATOR}" --check "${normal}" --first-start)
run_ok("${GENERATOR}" "${first}" --first-start)
run_ok("${GENERATOR}" --check "${first}" --first-start)
run_fails("${GENERATOR}" --check "${first}")

# Writing again replaces EAW and ZEK whole and leaves the rest of OUTDIR alone.
file(WRITE "${normal}/EAW/Savedata/stray.msn" "left over")
file(WRITE "${normal}/ZEK/T-Stray terrain/contents.txt" "left over\r\n")
file(WRITE "${normal}/keep.txt" "not ours")
file(READ "${normal}/EAW/eaw.exe" exe_before HEX)
run_ok("${GENERATOR}" "${normal}")
if(EXISTS "${normal}/EAW/Savedata/stray.msn" OR EXISTS "${normal}/ZEK/T-Stray terrain")
  message(FATAL_ERROR "a second run left files of the first one behind")
endif()
if(NOT EXISTS "${normal}/keep.txt")
  message(FATAL_ERROR "a second run removed a file outside EAW and ZEK")
endif()
file(READ "${normal}/EAW/eaw.exe" exe_after HEX)
if(NOT exe_before STREQUAL exe_after)
  message(FATAL_ERROR "eaw.exe differs between two runs")
endif()
run_ok("${GENERATOR}" --check "${normal}")

# A damaged tree is caught: a text line ended by LF alone, and an LDR record beyond eaw.exe.
file(APPEND "${normal}/ZEK/zek.ini" "Sky:H\n")
run_fails("${GENERATOR}" --check "${normal}")
run_ok("${GENERATOR}" "${normal}")
string(ASCII 255 255 255 255 255 255 144 far_record)
file(WRITE "${normal}/ZEK/E-Big convoys/far.LDR" "${far_record}")
run_fails("${GENERATOR}" --check "${normal}")

# Bad calls are refused.
run_fails("${GENERATOR}")
run_fails("${GENERATOR}" "${WORK_DIR}/a" "${WORK_DIR}/b")
run_fails("${GENERATOR}" --bogus "${WORK_DIR}/a")
