# How ./test runs its checks and counts them. Sourced, and called from the top of the project.

logs=build/test-logs
passed=0
failed=0
skipped=0

# check NAME COMMAND...: one check, whose output is shown only if it fails.
check() {
  local name=$1 log="$logs/${1// /-}.log"
  shift
  echo "== $name"
  if "$@" >"$log" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    tail -n 60 "$log"
    echo "FAILED: $name (see $log)"
  fi
}

# run_suite NAME PROGRAM [ARGUMENT...]: a GoogleTest program on the cores that EMBERWING_JOBS grants (build.sh). There
# are more shards than cores, so that a slow one does not keep the others waiting.
run_suite() {
  local name=$1 folder="$logs/${1// /-}" shards=$((EMBERWING_JOBS * 4)) longest=15m shard log failures before=$passed
  shift
  echo "== $name"
  mkdir -p "$folder"
  seq 0 $((shards - 1)) | GTEST_TOTAL_SHARDS=$shards xargs -P "$EMBERWING_JOBS" -I '{shard}' \
    bash -c 'GTEST_SHARD_INDEX=$1 "${@:2}" >"$0/$1.log" 2>&1; echo $? >"$0/$1.status"' \
    "$folder" '{shard}' timeout -v -k 10 "$longest" "$@"

  for ((shard = 0; shard < shards; shard++)); do
    log=$folder/$shard.log
    passed=$((passed + $(count_results '       OK' "$log")))
    skipped=$((skipped + $(count_results '  SKIPPED' "$log")))
    [[ $(<"$folder/$shard.status") != 0 ]] || continue
    # A crash, a leak or a time-out names no test, and counts as one failure.
    failures=$(count_results '  FAILED ' "$log")
    failed=$((failed + (failures > 0 ? failures : 1)))
    grep -avE '^\[( +OK |-+|=+)\]|^$' "$log" | tail -n 120 || true
    echo "FAILED: $name (see $log)"
  done
  if ((passed == before)); then
    failed=$((failed + 1))
    echo "FAILED: $name passed no test"
  fi
}

count_results() {
  grep -acE "\[$1 \] .* \([0-9]+ ms\)$" "$2" || true
}

# Prints the closing line, and fails if any check has.
report() {
  echo "$passed passed, $failed failed$( ((skipped == 0)) || echo ", $skipped skipped")"
  ((failed == 0))
}
