# Runs one fuzz target for a fixed number of inputs, starting from its
# committed corpus. What the fuzzer finds goes to a scratch folder emptied
# first, so the committed corpus is never written and every run starts alike;
# with a fixed seed the fuzzer makes the same inputs every time, so the same
# code always gets the same verdict.
# The target's own options (fuzz/<target>.options, "name = value" lines such
# as max_len) apply as in `./dev fuzz`.
# Usage: cmake -DFUZZER=<binary> -DRUNS=<n> -DSEED=<n> -DCORPUS=<dir> -DSCRATCH=<dir>
#              -DOPTIONS=<file> -P run_short.cmake
set(options)
file(STRINGS "${OPTIONS}" lines REGEX "^[a-z_]+ *= *[^ ]+$")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^([a-z_]+) *= *([^ ]+)$" "-\\1=\\2" option "${line}")
  list(APPEND options "${option}")
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/corpus")
execute_process(
  COMMAND "${FUZZER}" ${options} -runs=${RUNS} -seed=${SEED} -print_final_stats=1
          "-artifact_prefix=${SCRATCH}/" "${SCRATCH}/corpus" "${CORPUS}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is kept in ${SCRATCH}")
endif()
