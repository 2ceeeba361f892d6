# One fuzzer's run in the test suite: every input of its corpus, then a fixed
# number of new inputs made from a fixed seed. Inputs found by an earlier run
# are not carried over (the work folder starts empty), so a clean build and a
# used one run the same inputs and a result never depends on the machine's
# speed or on luck.
#   cmake -DFUZZER=… -DWORK=… -DARTIFACTS=… -DRUNS=… -DCORPUS=dir;dir -P run_fuzzer.cmake
# Qt's hashes are seeded at random per process unless told otherwise, which
# would change the paths the inputs take.
set(ENV{QT_HASH_SEED} 0)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}" "${ARTIFACTS}")
execute_process(
  COMMAND "${FUZZER}" -seed=1 -runs=${RUNS} -detect_leaks=0 -rss_limit_mb=4096 -timeout=600
          -artifact_prefix=${ARTIFACTS}/ "${WORK}" ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault (${result}); the input is in ${ARTIFACTS}. "
                      "Once it is mended, keep the input in the corpus as a regression case.")
endif()
