#!/bin/bash
# Builds the fuzz targets with clang and libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-fuzz, runs each for a given time, and
# prints its executions and any finding. Not part of CI.
#
#   bash tools/fuzz.sh [-t SECONDS] [-j PARALLEL] [TARGET...]
#
# -t: time for each target (default 60); -j: targets run at once (default 1);
# TARGET: names from tests/corpus/ (default all). Each target starts from its
# seeds in tests/corpus/<target>/ and keeps what it learns in
# build-fuzz/corpus/<target>/; an input that crashes is written to
# build-fuzz/findings/<target>/ (copy it into tests/corpus/<target>/ once the
# reader is fixed, so that the test suite replays it).
set -euo pipefail
cd "$(dirname "$0")/.."
secondes=60
parallele=1
while getopts "t:j:" opt; do
  case "$opt" in
    t) secondes="$OPTARG" ;;
    j) parallele="$OPTARG" ;;
    *) sed -n '6,13p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -gt 0 ]; then
  cibles=("$@")
else
  mapfile -t cibles < <(find tests/corpus -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
fi

racine="$PWD/build-fuzz"
CC=clang CXX=clang++ cmake -S . -B "$racine" -G Ninja -DVLM_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" >/dev/null
cmake --build "$racine" -j"${VLM_JOBS:-3}" --target "${cibles[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
# the entries write their scratch files (the analysis reads and writes files)
# under TMPDIR: in memory when the machine has a tmpfs
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

lancer() {
  local c="$1"
  mkdir -p "$racine/corpus/$c" "$racine/findings/$c"
  nice -n 19 "$racine/fuzz/fuzz_$c" -max_total_time="$secondes" -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$racine/findings/$c/" "$racine/corpus/$c" "tests/corpus/$c" \
    >"$racine/findings/$c.log" 2>&1 || true
}

for c in "${cibles[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallele" ]; do wait -n || true; done
  echo "running fuzz_$c for $secondes s"
  lancer "$c" &
done
wait

echo
printf '%-16s %12s %10s  %s\n' target executions exec/s findings
echo "---------------------------------------------------------------"
echec=0
for c in "${cibles[@]}"; do
  log="$racine/findings/$c.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  vitesse=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  # crash-, oom-, timeout- or leak- inputs; slow-unit- ones are only slow
  trouves=$(find "$racine/findings/$c" -type f ! -name 'slow-unit-*' | sort)
  lents=$(find "$racine/findings/$c" -type f -name 'slow-unit-*' | wc -l)
  printf '%-16s %12s %10s  %s\n' "$c" "${execs:-?}" "${vitesse:-?}" "${trouves:-none}"
  if [ "$lents" -gt 0 ]; then
    echo "    $lents slow input(s), slowest: $(sed -n 's/^Slowest unit: //p' "$log" | tail -1)"
  fi
  if [ -n "$trouves" ]; then
    echec=1
    grep -m3 -E "ERROR: (AddressSanitizer|libFuzzer)|runtime error|SUMMARY" "$log" | sed 's/^/    /'
  fi
done
exit $echec
