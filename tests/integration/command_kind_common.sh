# Shared by the command-kind recording tests (sourced): tools, a work folder removed with the
# processes started into `pids`, failure counting, example values and day numbers.
#   source command_kind_common.sh SOURCE-FOLDER TOOL...
source_dir=$1
shift
for tool in "$@"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# The value of a key in an example's [DVR_SETUP] lines.
example_value() { sed -n "s/^$2=//p" "$source_dir/examples/command-line/$1"; }
# A Unix time as the job file's day number.
day_number() { awk -v s="$1" 'BEGIN { printf "%.10f", s / 86400 + 25569 }'; }

home=$work/home
recordings=$work/Aufnahmen
mkdir -p "$home" "$work/config"
export TZ=UTC
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
