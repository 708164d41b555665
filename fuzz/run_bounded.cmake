# One bounded fuzzing run, as CTest starts it:
#   cmake -DFUZZER=<executable> -DSEEDS=<seed folder> -DWORK=<folder> -DNAME=<target>
#         -P run_bounded.cmake
# Runs for $ENV{TARVOLEN_FUZZ_SECONDS} seconds (30 by default); the seeds are
# only read, new inputs go to WORK/corpus/NAME, a failing one to
# WORK/artifacts/NAME/.
set(seconds 30)
if(DEFINED ENV{TARVOLEN_FUZZ_SECONDS})
  set(seconds $ENV{TARVOLEN_FUZZ_SECONDS})
endif()
set(corpus ${WORK}/corpus/${NAME})
set(artifacts ${WORK}/artifacts/${NAME})
file(MAKE_DIRECTORY ${corpus} ${artifacts})
execute_process(
  COMMAND ${FUZZER}
    -max_total_time=${seconds}
    -timeout=10
    -rss_limit_mb=2048
    -max_len=4096
    -print_final_stats=1
    -artifact_prefix=${artifacts}/
    ${corpus} ${SEEDS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(GLOB found ${artifacts}/*)
  message(FATAL_ERROR "${NAME} failed (${status}): ${found}\n"
    "Run it again on one input with: ${FUZZER} <input>")
endif()
