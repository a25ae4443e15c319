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

# Every built edition gets a demo of its own form, and the check holds it to that form: where
# the GUP packages lie, the music sets, the campaign folders, the complete sets, and the game's
# tables in every flight-model folder.
set(editions 01 02 03 07 08 09 11 17 23 27 28 29 34 36 37 38 39 40 42 43 44 45)
foreach(n IN LISTS editions)
  set(dir "${WORK_DIR}/edition${n}")
  run_ok("${GENERATOR}" "${dir}" --edition ZEKSelect${n})
  run_ok("${GENERATOR}" --check "${dir}" --edition ZEKSelect${n})
endforeach()

# What the editions read differently, on disk.
macro(expect_exists path)
  if(NOT EXISTS "${WORK_DIR}/${path}")
    message(FATAL_ERROR "missing: ${path}")
  endif()
endmacro()
macro(expect_absent path)
  if(EXISTS "${WORK_DIR}/${path}")
    message(FATAL_ERROR "should not be there: ${path}")
  endif()
endmacro()
# 17 keeps its packages among the AutoScripts, lists MUSIC# folders and has Q campaign folders.
expect_exists("edition17/ZEK/Autoscripts/M01.gup")
expect_absent("edition17/ZEK/Autoscripts/GUPS")
expect_exists("edition17/EAW/MUSIC#Classic/music.txt")
expect_absent("edition17/EAW/Music.ini")
expect_exists("edition17/ZEK/Q-Battle of Britain/Frntline.dat")
expect_absent("edition17/ZEK/C-Battle of Britain")
# 23's complete sets are W and Q packages with their description and picture beside them.
expect_exists("edition23/ZEK/Autoscripts/W Battle of Britain.gup")
expect_exists("edition23/ZEK/Autoscripts/W Battle of Britain.txt")
expect_exists("edition23/ZEK/Autoscripts/Q Normandy 1944.bmp")
expect_absent("edition23/ZEK/Autoscripts/Battle of Britain.set")
# 02 offers its music sets as MUSIC# folders and has no campaign folders.
expect_exists("edition02/EAW/MUSIC#Big Band/music.txt")
expect_absent("edition02/ZEK/C-Battle of Britain")
expect_absent("edition02/ZEK/Q-Battle of Britain")
# 02's selection screen has pages for skin sets, skies and gunsights; the grid editions do not.
expect_exists("edition02/ZEK/S-Desert skins/contents.txt")
expect_exists("edition02/ZEK/H-Blue sky/contents.txt")
expect_exists("edition02/ZEK/O-Gyro sight/contents.txt")
expect_absent("edition03/ZEK/H-Blue sky")
# 36 has both: Q folders with save folders and C as the campaign letter.
expect_exists("edition36/ZEK/Q-Normandy 1944")
expect_exists("edition36/ZEK/C-Normandy 1944")
# 45 keeps its packages in GUPS and its music sets in Music.ini.
expect_exists("edition45/ZEK/Autoscripts/GUPS/P02.gup")
expect_exists("edition45/EAW/Music.ini")
# Every flight-model folder brings the game's tables.
foreach(folder "F-ZEK Standard FM" "F-Historic FM" "F Arcade FM")
  foreach(table planes.dat pnames.str picplnb.mnu picplna.mnu picplng.mnu)
    expect_exists("edition09/ZEK/${folder}/${table}")
  endforeach()
endforeach()

# A demo of one form does not pass as another edition's.
run_fails("${GENERATOR}" --check "${WORK_DIR}/edition45" --edition ZEKSelect17)
run_fails("${GENERATOR}" --check "${WORK_DIR}/edition17" --edition ZEKSelect45)
run_fails("${GENERATOR}" --check "${WORK_DIR}/edition23" --edition ZEKSelect27)
run_fails("${GENERATOR}" --check "${WORK_DIR}/edition03" --edition ZEKSelect07)
run_fails("${GENERATOR}" --check "${WORK_DIR}/edition02" --edition ZEKSelect03)
# A flight-model folder without the game's name table is caught.
file(REMOVE "${WORK_DIR}/edition09/ZEK/F Arcade FM/pnames.str")
run_fails("${GENERATOR}" --check "${WORK_DIR}/edition09" --edition ZEKSelect09)

# Bad calls are refused.
run_fails("${GENERATOR}")
run_fails("${GENERATOR}" "${WORK_DIR}/a" "${WORK_DIR}/b")
run_fails("${GENERATOR}" --bogus "${WORK_DIR}/a")
run_fails("${GENERATOR}" "${WORK_DIR}/a" --edition ZEKSelect46)
run_fails("${GENERATOR}" "${WORK_DIR}/a" --edition ZEKSelect04)
run_fails("${GENERATOR}" "${WORK_DIR}/a" --edition)
