#!/usr/bin/env bash
# The project's own mutation measurement: plants each fault listed in scripts/mutants/*.txt, one at a
# time, in a scratch copy of the working tree, builds the test build there, runs the tests and says
# whether any test noticed the fault. Not part of the test command.
#
# A list file holds entries separated by blank lines; lines starting with "#" are comments:
#     == one-line description of the fault
#     file: src/path/to/file.cpp
#     from: exact text that occurs exactly once in that file (part of a single line)
#     to: the text that replaces it (empty to delete that text)
#
# For each fault: the `from` text must occur exactly once in its file (else the entry is stale and
# skipped); the copy is rebuilt incrementally (ccache); first the tests of the faulty file's folder run
# (tests/<folder>), then, only when they all pass, the programs' own tests (tests/apps, the examples'
# whole reports among them), then the rest of the suite; a run stops at its first failing test, and a
# test that outlives the timeout (a loop made endless) counts as failing.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: scripts/mutants.sh [options]
  -j N          build and test jobs (default 3; more only on a quiet machine)
  -l LIST       only the faults of this list file (its name, e.g. slab_analysis.txt, or a path); repeatable
  -f FAULT      only this fault: LIST:N (the N-th entry of a list file) or a text of its description;
                repeatable
  -t SECONDS    timeout of each test (default 300)
  -s DIR        scratch folder, kept and reused between runs (default /tmp/pave-mutants-<user>-<checkout>)
  -c            check the lists only: report stale entries, plant nothing
  -B            skip the run of the whole suite on the unchanged copy (done once for each state of the
                sources otherwise)
  -h            this text
EOF
}

repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=3
timeout=300
scratch=""
check_only=0
baseline=1
lists=()
picks=()
while getopts "j:l:f:t:s:cBh" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    l) lists+=("$OPTARG") ;;
    f) picks+=("$OPTARG") ;;
    t) timeout=$OPTARG ;;
    s) scratch=$OPTARG ;;
    c) check_only=1 ;;
    B) baseline=0 ;;
    h) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
  esac
done

if [[ -z $scratch ]]; then
  scratch=${TMPDIR:-/tmp}/pave-mutants-$(id -un)-$(printf '%s' "$repo" | sha1sum | cut -c1-8)
fi
tree=$scratch/tree
build=$tree/build/test
log=$scratch/last-run.txt

# ---- The list files -------------------------------------------------------------------------------

list_files=()
if ((${#lists[@]} == 0)); then
  for f in "$repo"/scripts/mutants/*.txt; do [[ -e $f ]] && list_files+=("$f"); done
else
  for l in "${lists[@]}"; do
    if [[ -f $l ]]; then list_files+=("$(cd "$(dirname "$l")" && pwd)/$(basename "$l")")
    elif [[ -f $repo/scripts/mutants/$l ]]; then list_files+=("$repo/scripts/mutants/$l")
    else echo "No list file $l" >&2; exit 2
    fi
  done
fi
((${#list_files[@]} > 0)) || { echo "No list files in scripts/mutants" >&2; exit 2; }

# Entries as parallel arrays: id (LIST:N), description, file, from, to.
ids=() descs=() files=() froms=() tos=() bad_entries=()
parse_list() {
  local path=$1 name n=0 line desc="" file="" from="" to="" have_to=0 have_from=0 started=0
  name=$(basename "$path")
  flush() {
    if ((started)); then
      if [[ -z $file || $have_from -eq 0 || -z $from || $have_to -eq 0 ]]; then
        bad_entries+=("$name:$n  $desc  (an entry needs file:, from: and to:)")
      else
        ids+=("$name:$n") descs+=("$desc") files+=("$file") froms+=("$from") tos+=("$to")
      fi
    fi
    started=0 desc="" file="" from="" to="" have_to=0 have_from=0
  }
  while IFS= read -r line || [[ -n $line ]]; do
    line=${line%$'\r'}
    case $line in
      "#"*) ;;
      "== "*|"==") flush; n=$((n + 1)); started=1; desc=${line#==}; desc=${desc# } ;;
      "file: "*) file=${line#file: } ;;
      "from: "*) from=${line#from: }; have_from=1 ;;
      "from:") from=""; have_from=1 ;;
      "to: "*) to=${line#to: }; have_to=1 ;;
      "to:") to=""; have_to=1 ;;
      "") ;;
      *) bad_entries+=("$name:$n  unreadable line: $line") ;;
    esac
  done <"$path"
  flush
}
for f in "${list_files[@]}"; do parse_list "$f"; done

# The occurrences of FROM in FILE (texts passed through the environment, taken literally).
occurrences() {
  FROM=$2 perl -0777 -ne '$n = 0; $p = 0; while (($p = index($_, $ENV{FROM}, $p)) >= 0) { $n++; $p++ } print $n' "$1"
}
# Writes FILE with its one occurrence of FROM replaced by TO.
plant() {
  FROM=$2 TO=$3 perl -0777 -i -pe '$p = index($_, $ENV{FROM}); substr($_, $p, length($ENV{FROM})) = $ENV{TO} if $p >= 0' "$1"
}

selected=()
for i in "${!ids[@]}"; do
  if ((${#picks[@]} > 0)); then
    keep=0
    for p in "${picks[@]}"; do
      if [[ ${ids[$i]} == "$p" || ${descs[$i]} == *"$p"* ]]; then keep=1; fi
    done
    ((keep)) || continue
  fi
  selected+=("$i")
done

stale=()
for i in "${selected[@]}"; do
  src=$repo/${files[$i]}
  if [[ ! -f $src ]]; then
    stale+=("$i")
    continue
  fi
  count=$(occurrences "$src" "${froms[$i]}")
  [[ $count == 1 ]] || stale+=("$i")
done

is_stale() { local s; for s in "${stale[@]}"; do [[ $s == "$1" ]] && return 0; done; return 1; }

if ((${#bad_entries[@]} > 0)); then
  printf 'UNREADABLE  %s\n' "${bad_entries[@]}"
fi
for i in "${stale[@]}"; do
  printf 'STALE       %s  %s  (%s: "from" does not occur exactly once)\n' "${ids[$i]}" "${descs[$i]}" "${files[$i]}"
done
if ((check_only)); then
  echo "${#selected[@]} faults selected, ${#stale[@]} stale, ${#bad_entries[@]} unreadable entries."
  ((${#stale[@]} == 0 && ${#bad_entries[@]} == 0))
  exit
fi
((${#selected[@]} > ${#stale[@]})) || { echo "No fault to plant." >&2; exit 2; }

# ---- The scratch copy -----------------------------------------------------------------------------

mkdir -p "$tree"
start_time=$(date +%s)
echo "Scratch copy: $tree (log: $log)"
: >"$log"
say() { printf '%s\n' "$*" | tee -a "$log"; }

# Copies the checkout's files that git tracks or would track into the scratch copy: only the files
# that differ, so that the copy's build stays incremental; removes the files the checkout no longer has.
sync_tree() {
  local manifest=$scratch/manifest new=$scratch/manifest.new f
  git -C "$repo" ls-files -z --cached --others --exclude-standard | tr '\0' '\n' | sort -u >"$new"
  while IFS= read -r f; do
    [[ -f $repo/$f ]] || continue
    if ! cmp -s "$repo/$f" "$tree/$f"; then
      mkdir -p "$(dirname "$tree/$f")"
      cp "$repo/$f" "$tree/$f"
      [[ -x $repo/$f ]] && chmod +x "$tree/$f"
    fi
  done <"$new"
  if [[ -f $manifest ]]; then
    comm -23 "$manifest" "$new" | while IFS= read -r f; do rm -f "$tree/$f"; done
  fi
  mv "$new" "$manifest"
}
sync_tree

# Paths inside the copy reach the compiler relative to its build folder, and no object names the
# copy's folder, so every scratch copy, in whatever folder, gets the same objects from the compiler
# cache where the sources agree.
export CCACHE_BASEDIR=$tree CCACHE_NOHASHDIR=1

# Builds the copy: the given targets, or everything.
build_tree() { cmake --build "$build" -j "$jobs" ${1:+--target "$1"} >"$scratch/build.txt" 2>&1; }

if [[ ! -f $build/build.ninja ]]; then
  (cd "$tree" && cmake --preset test >"$scratch/configure.txt" 2>&1) || { cat "$scratch/configure.txt"; exit 1; }
fi
say "Building the copy..."
build_tree || { tail -30 "$scratch/build.txt"; echo "The unchanged copy does not build." >&2; exit 1; }

# Runs ctest with the given selection; prints the first failing test's name (empty when none failed).
run_tests() {
  local out=$scratch/ctest.txt
  if ctest --test-dir "$build" --stop-on-failure --timeout "$timeout" -j "$jobs" "$@" >"$out" 2>&1; then
    return 0
  fi
  local first
  # A skipped test prints "***Skipped" too: it is no catcher.
  first=$(grep -m1 -E '\*\*\*(Failed|Exception|Timeout|Not Run)|\(Failed\)|\(Timeout\)|\(SEGFAULT\)|\(Subprocess' "$out" |
          sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: //; s/ \.+.*$//; s/^ *[0-9]+ - //' || true)
  printf '%s' "${first:-the test run (see $out)}"
  return 1
}

stamp=$(cd "$tree" && sort "$scratch/manifest" | while IFS= read -r f; do [[ -f $f ]] && sha1sum "$f"; done | sha1sum | cut -c1-40)
if ((baseline)) && [[ $(cat "$scratch/baseline-ok" 2>/dev/null) != "$stamp" ]]; then
  say "Running the whole suite on the unchanged copy..."
  t0=$(date +%s)
  if failed=$(run_tests); then
    echo "$stamp" >"$scratch/baseline-ok"
    say "The unchanged copy passes ($(($(date +%s) - t0)) s)."
  else
    say "The unchanged copy fails: $failed. Mend the suite first."
    exit 1
  fi
fi

# ---- The faults -----------------------------------------------------------------------------------

# The label of the tests of a source file's folder (pave_tests in cmake/PaveLibrary.cmake).
label_of() {
  local f=$1 sub
  case $f in
    src/*) sub=${f#src/}; sub=${sub%%/*}; [[ $sub == help ]] && echo help_tests || echo "${sub}_tests" ;;
    apps/*) echo apps_tests ;;
    fuzz/*) echo fuzz_regression_tests ;;
    *) echo "" ;;
  esac
}

current=""
restore() {
  if [[ -n $current ]]; then
    cp "$repo/$current" "$tree/$current"   # a fresh time stamp: the next build compiles it again
    current=""
  fi
}
trap 'restore' EXIT
trap 'restore; exit 130' INT TERM

noticed=0 missed=0 broken=0 planted=0
missed_ids=()
total=$((${#selected[@]} - ${#stale[@]}))
k=0
for i in "${selected[@]}"; do
  is_stale "$i" && continue
  k=$((k + 1))
  f=${files[$i]}
  t0=$(date +%s)
  current=$f
  plant "$tree/$f" "${froms[$i]}" "${tos[$i]}"
  planted=$((planted + 1))
  head=$(printf '[%3d/%d] %s  %s' "$k" "$total" "${ids[$i]}" "${descs[$i]}")
  label=$(label_of "$f")
  # The folder's own test program first (its label is its name), then everything.
  if [[ -n $label ]]; then
    listed=$(ctest --test-dir "$build" -N -L "^${label}\$" 2>/dev/null | grep -c 'Test *#' || true)
    [[ $listed -gt 0 ]] || label=""
  fi
  verdict="" built=1
  if [[ -n $label ]]; then
    if build_tree "$label"; then
      if failed=$(run_tests -L "^${label}\$"); then :; else verdict="$failed (${label})"; fi
    else
      built=0
    fi
  fi
  # Then the examples' whole reports and the runs of the programs (apps_tests), which hold most of
  # what any fault can move, and last the rest of the suite.
  if ((built)) && [[ -z $verdict && $label != apps_tests ]]; then
    if build_tree apps_tests; then
      if failed=$(run_tests -L '^apps_tests$'); then :; else verdict="$failed (apps_tests)"; fi
    else
      built=0
    fi
  fi
  if ((built)) && [[ -z $verdict ]]; then
    if build_tree; then
      if failed=$(run_tests -LE "^(${label:+${label}|}apps_tests)\$"); then :; else verdict="$failed"; fi
    else
      built=0
    fi
  fi
  if ((!built)); then
    broken=$((broken + 1))
    say "BROKEN   $head  (does not build: $(grep -m1 -E 'error' "$scratch/build.txt" || true))"
    restore
    continue
  fi
  secs=$(($(date +%s) - t0))
  if [[ -n $verdict ]]; then
    noticed=$((noticed + 1))
    say "NOTICED  $head  -- by $verdict, ${secs} s"
  else
    missed=$((missed + 1))
    missed_ids+=("${ids[$i]}")
    say "MISSED   $head  -- ${secs} s"
  fi
  restore
done

# Leave the copy built as the checkout is.
build_tree || true

counted=$((noticed + missed))
elapsed=$(($(date +%s) - start_time))
say ""
if ((counted > 0)); then
  share=$(awk -v n="$noticed" -v c="$counted" 'BEGIN { printf "%.1f", 100 * n / c }')
else
  share="0.0"
fi
say "Noticed $noticed of $counted faults ($share %); ${#stale[@]} stale, $broken not building. Time: $((elapsed / 60)) min $((elapsed % 60)) s."
((${#missed_ids[@]} == 0)) || say "Missed: ${missed_ids[*]}"
((missed == 0 && broken == 0 && ${#stale[@]} == 0))
