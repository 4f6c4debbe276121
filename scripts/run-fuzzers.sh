#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, each on a copy of its seeds.
#   scripts/run-fuzzers.sh BUILD_DIR [SECONDS_PER_TARGET] [TARGET...]
# Fails when any target reports a crash, a leak, a sanitizer finding or a broken property;
# the input that shows it is kept under BUILD_DIR/fuzz-findings and its path printed.
# Without TARGETs it runs every target but those with an open finding (a file
# tests/fuzz/findings/<target>-*) or a known fault in the library they drive (library_faults
# below): they would only find it again. Named targets always run.
set -uo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:?usage: $0 BUILD_DIR [SECONDS] [TARGET...]}
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
corpus_root=tests/fuzz/corpus
findings="$build_dir/fuzz-findings"
work="$build_dir/fuzz-work"
mkdir -p "$findings"

# The program is kept safe from these another way; the target still calls the library in its
# own process, so it finds the fault again within seconds.
declare -A library_faults=(
  [mdb_reader]='libmdb can read a damaged catalog without end (tests/fixtures/mdb/damaged-catalog.mdb); the program reads Access files in a child process with a time and memory limit'
)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in "$corpus_root"/*/; do
    target=$(basename "$seeds")
    open_findings=(tests/fuzz/findings/"$target"-*)
    if [ -e "${open_findings[0]}" ]; then
      echo "fuzz: $target skipped while its finding is open: ${open_findings[*]}"
      continue
    fi
    if [ -n "${library_faults[$target]:-}" ]; then
      echo "fuzz: $target skipped: ${library_faults[$target]}"
      continue
    fi
    targets+=("$target")
  done
fi

# The targets write their files into a temporary program folder; a memory file system keeps the
# many small synced writes fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

# Access files come in pages of 2 and 4 kB: their target takes whole files. Seeds too big to keep
# in the repository come from the shared fixtures when they are there.
declare -A max_len=([mdb_reader]=400000)
declare -A shared_seeds=([mdb_reader]='../shared/fixtures/mdb/*.mdb')

failed=()
for target in "${targets[@]}"; do
  program="$build_dir/tests/fuzz/${target}_fuzzer"
  if [ ! -x "$program" ]; then
    echo "fuzz: $program is missing" >&2
    failed+=("$target")
    continue
  fi
  # The seeds stay as they are; what the run learns goes into a scratch copy.
  rm -rf "${work:?}/$target"
  mkdir -p "$work/$target"
  cp -r "$corpus_root/$target/." "$work/$target/"
  shared=(${shared_seeds[$target]:-})  # the pattern's files
  if [ ${#shared[@]} -gt 0 ]; then
    if [ -f "${shared[0]}" ]; then
      cp "${shared[@]}" "$work/$target/"
    else
      echo "fuzz: $target: no ${shared_seeds[$target]}, only the seeds in $corpus_root/$target"
    fi
  fi
  log="$work/$target.log"
  echo "fuzz: $target for ${seconds}s"
  if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$target]:-4096}" -print_final_stats=1 \
       -artifact_prefix="$findings/$target-" "$work/$target" >"$log" 2>&1; then
    grep -h '^stat::number_of_executed_units' "$log" | sed "s/^/fuzz: $target /"
  else
    failed+=("$target")
    tail -n 40 "$log"
    reproducer=$(grep -o "Test unit written to .*" "$log" | tail -n 1 | sed 's/Test unit written to //')
    echo "fuzz: $target FAILED; reproducer: ${reproducer:-none written}; log: $log"
    echo "fuzz: rerun with $program ${reproducer:-}"
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets ran ${seconds}s without findings"
