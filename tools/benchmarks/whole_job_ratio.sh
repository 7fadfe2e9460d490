#!/usr/bin/env bash
# Times the installer's whole job (the console installer against the simulator on loopback:
# download with its digest, unzip, 7za, the bundle put into the Applications folder, sync) against the
# plain tools doing the same work one after the other (curl -o, md5sum, unzip, 7za x, cp -a,
# sync), in one run, and prints the ratio (goal: at most 0.90). The two sides take turns round
# after round, each going first in every other round, so that both meet the same machine load
# and neither always follows the other's clean-up; the first round only warms the page cache;
# the best and the median of the other rounds count.
#
#   tools/benchmarks/whole_job_ratio.sh            # 1 GiB bundle, ROUNDS=4
#   SIZE=256M ROUNDS=3 tools/benchmarks/whole_job_ratio.sh
#   SETTLE_SECONDS=3 tools/benchmarks/whole_job_ratio.sh   # see fresh() below
#   PHASES=1 tools/benchmarks/whole_job_ratio.sh           # also each round's phases, in ms
#   FILLER=random tools/benchmarks/whole_job_ratio.sh      # a package as large as its bundle
#
# AGAINST=unsigned times the same whole job with the signed manifest checked (the default build
# against the simulator's signed answer: SHA-256 and size beside the MD5) against the job without
# it (a tree built with -DLUMORA_ALLOW_UNSIGNED=ON against the simulator's --unsigned answer: the
# MD5 alone), paired the same way, and prints what the check costs (goal: at most 5 %).
# AGAINST=unsealed likewise times the job with a sealed package (the unpacked bundle checked
# against its seal) against the job with the same package built --unsealed (a tree built with
# -DLUMORA_ALLOW_UNSEALED=ON, which accepts it), and prints what the seal costs (goal: at most 3 %).
set -euo pipefail
shopt -s inherit_errexit  # a failed step inside $(...) stops the run too
cd "$(dirname "$0")/../.."

build=${BUILD_DIR:-build/release}
size=${SIZE:-1G}
rounds=${ROUNDS:-4}
against=${AGAINST:-tools}
[[ $against == tools || $against == unsigned || $against == unsealed ]] ||
  { echo "AGAINST is tools, unsigned or unsealed" >&2; exit 2; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
configure() {  # BUILD_DIR [OPTION...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
    -DLUMORA_SANITIZE=OFF -DLUMORA_BUILD_TESTS=OFF "${launcher[@]}" "$@" >/dev/null
}
configure "$build"
cmake --build "$build" -j2 --target lumora-vendor-simulator lumora-package-builder \
  lumora-console-installer >/dev/null
unsigned_build=${build}-unsigned
if [[ $against == unsigned ]]; then
  echo "Building the console installer that accepts unsigned answers in $unsigned_build..."
  configure "$unsigned_build" -DLUMORA_ALLOW_UNSIGNED=ON
  cmake --build "$unsigned_build" -j2 --target lumora-console-installer >/dev/null
fi
unsealed_build=${build}-unsealed
if [[ $against == unsealed ]]; then
  echo "Building the console installer that accepts unsealed bundles in $unsealed_build..."
  configure "$unsealed_build" -DLUMORA_ALLOW_UNSEALED=ON
  cmake --build "$unsealed_build" -j2 --target lumora-console-installer >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-whole-job-XXXXXX")
simulator=""
unsigned_simulator=""
unsealed_simulator=""
cleanup() {
  [[ -n $simulator ]] && kill "$simulator" 2>/dev/null || true
  [[ -n $unsigned_simulator ]] && kill "$unsigned_simulator" 2>/dev/null || true
  [[ -n $unsealed_simulator ]] && kill "$unsealed_simulator" 2>/dev/null || true
  pkill -f "$work/root/Applications/Lumora Browser.app" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/packages"
echo "Building a package with a $size bundle..."
"$build/tools/package_builder/lumora-package-builder" --output "$work/packages/package.zip" \
  --size "$size" --filler "${FILLER:-text}" >/dev/null
echo "The package: $(du -h "$work/packages/package.zip" | cut -f1)"
echo "disk image" >"$work/packages/LumoraBrowser.dmg"
if [[ $against == unsealed ]]; then
  mkdir -p "$work/unsealed-packages"
  "$build/tools/package_builder/lumora-package-builder" --unsealed \
    --output "$work/unsealed-packages/package.zip" --size "$size" --filler "${FILLER:-text}" >/dev/null
  cp "$work/packages/LumoraBrowser.dmg" "$work/unsealed-packages/"
fi
# Starts a simulator serving the package and prints its address: start_simulator NAME [OPTION...]
start_simulator() {
  local name=$1 packages=$work/packages
  shift
  [[ $name == unsealed-simulator ]] && packages=$work/unsealed-packages
  "$build/tools/vendor_simulator/lumora-vendor-simulator" --packages "$packages" --port 0 \
    --quiet "$@" >"$work/$name.out" 2>/dev/null &
  echo $! >"$work/$name.pid"
  for _ in $(seq 100); do [[ -s $work/$name.out ]] && break; sleep 0.05; done
}
start_simulator simulator
simulator=$(cat "$work/simulator.pid")
server=$(head -n1 "$work/simulator.out")
if [[ $against == unsigned ]]; then
  start_simulator unsigned-simulator --unsigned
  unsigned_simulator=$(cat "$work/unsigned-simulator.pid")
  unsigned_server=$(head -n1 "$work/unsigned-simulator.out")
fi
if [[ $against == unsealed ]]; then
  start_simulator unsealed-simulator
  unsealed_simulator=$(cat "$work/unsealed-simulator.pid")
  unsealed_server=$(head -n1 "$work/unsealed-simulator.out")
fi
md5=$(md5sum "$work/packages/package.zip" | cut -d' ' -f1)

fresh() {
  pkill -f "$work/root/Applications/Lumora Browser.app" 2>/dev/null || true
  rm -rf "$work/home" "$work/tmp" "$work/root" "$work/tools"
  mkdir -p "$work/home" "$work/tmp" "$work/root/Applications" "$work/tools"
  sync
  # On a virtual machine whose balloon takes back freed memory after a moment (free page
  # reporting), writing into pages freed just before is much cheaper than into pages the host has
  # taken back: SETTLE_SECONDS=3 starts each side only once what the clean-up freed has gone back.
  sleep "${SETTLE_SECONDS:-0}"
}

phases=${PHASES:-}

# One whole job of a console installer: run_installer BUILD_DIR SERVER
run_installer() {
  local verbose=()
  [[ -n $phases ]] && verbose=(--verbose)
  HOME="$work/home" TMPDIR="$work/tmp" LUMORA_SYSTEM_ROOT="$work/root" \
    "$1/app/console/lumora-console-installer" --servers "$2" "${verbose[@]}" \
    >/dev/null 2>"$work/installer.log"
}
installer() { run_installer "$build" "$server"; }
unsigned() { run_installer "$unsigned_build" "$unsigned_server"; }
unsealed() { run_installer "$unsealed_build" "$unsealed_server"; }

# The installer's phases, from the timestamps of its log lines.
installer_phases() {
  awk '
    function ms(t, a) { split(t, a, ":"); return int((a[1] * 3600 + a[2] * 60 + a[3]) * 1000) }
    function mark(name, text) { if (index($0, text) && !(name in at)) at[name] = ms($2) }
    { mark("dl", "Downloading file"); mark("md5", "MD5 matches")
      mark("unzip", "Launching process at /usr/bin/unzip"); mark("unzipped", "Finished process at /usr/bin/unzip")
      mark("7z", "Unarchiving via 7z"); mark("7zdone", "] All good")
      mark("place", "Copying app to"); mark("placed", "Copied at") }
    END { printf "installer phases: download+md5 %d  unzip %d  7za %d  into place+sync %d\n",
            at["md5"] - at["dl"], at["unzipped"] - at["unzip"], at["7zdone"] - at["7z"],
            at["placed"] - at["place"] }' "$work/installer.log"
}

# Runs one step of the tools' side, adding its time in ms to $tool_phases when PHASES is set.
step() {
  local name=$1 start
  shift
  start=$(date +%s%N)
  "$@"
  [[ -n $phases ]] && tool_phases+=" $name $((($(date +%s%N) - start) / 1000000))"
  return 0
}

tools() {
  tool_phases=""
  cd "$work/tools"
  step curl curl -s -f -o package.zip "$server/packages/package.zip"
  step md5sum eval '[[ $(md5sum package.zip | cut -d" " -f1) == "$md5" ]]'
  step unzip unzip -q package.zip
  step 7za ./package/7za x -y -bd -bso0 -bsp0 -oapp package/browser.7z
  step cp cp -a "app/Lumora Browser.app" "$work/root/Applications/"
  step sync sync -f "$work/root/Applications"
  cd - >/dev/null
  [[ -n $phases ]] && echo "tools phases:$tool_phases" >>"$work/tools.phases"
  return 0
}

# The other side: the plain tools, or the installer without the signed manifest.
other=$against
seconds() { local start end; start=$(date +%s%N); "$@"; end=$(date +%s%N); awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'; }
: >"$work/installer.times"; : >"$work/tools.times"
for ((round = 0; round <= rounds; round++)); do
  order=(installer "$other")
  ((round % 2)) && order=("$other" installer)
  for side in "${order[@]}"; do
    fresh
    : >"$work/tools.phases"
    took=$(seconds "$side")
    ((round > 0)) && echo "$took" >>"$work/$side.times"
    if [[ -n $phases ]]; then
      echo "round $round, $side: $took s"
      if [[ $side == tools ]]; then cat "$work/tools.phases"; else installer_phases; fi
    fi
  done
done

best() { sort -g "$1" | head -n1; }
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
# What the installer's checks cost against the other side, the installer without them:
# report_cost WHAT CHECKED_LABEL OTHER_LABEL GOAL_PERCENT
report_cost() {
  local other=$work/$against.times
  cost() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f %%", (a / b - 1) * 100 }'; }
  printf '%-46s best %7s s  median %7s s\n' \
    "$2" "$(best "$work/installer.times")" "$(median "$work/installer.times")" \
    "$3" "$(best "$other")" "$(median "$other")"
  printf '%s costs: best %s, median %s  (goal: at most +%s %%)\n' "$1" \
    "$(cost "$(best "$work/installer.times")" "$(best "$other")")" \
    "$(cost "$(median "$work/installer.times")" "$(median "$other")")" "$4"
}
if [[ $against == unsigned ]]; then
  report_cost "the signed manifest" "installer, signed manifest checked" \
    "installer, MD5 alone (unsigned build)" 5
  exit 0
fi
if [[ $against == unsealed ]]; then
  report_cost "the seal" "installer, sealed bundle checked" \
    "installer, unsealed bundle (unsealed build)" 3
  exit 0
fi
printf '%-46s best %7s s  median %7s s\n' \
  "installer (console, whole job)" "$(best "$work/installer.times")" "$(median "$work/installer.times")" \
  "curl, md5sum, unzip, 7za, cp -a, sync" "$(best "$work/tools.times")" "$(median "$work/tools.times")"
printf 'installer / tools: best %s, median %s  (goal: at most 0.90)\n' \
  "$(ratio "$(best "$work/installer.times")" "$(best "$work/tools.times")")" \
  "$(ratio "$(median "$work/installer.times")" "$(median "$work/tools.times")")"
