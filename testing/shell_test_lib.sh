# What the shell tests share; sourced, not run.

fail() { echo "FAIL: $*" >&2; exit 1; }

# A test whose peer or rights are missing is skipped with its reason (CTest's SKIP_RETURN_CODE 77);
# in CI, where everything it needs is installed, that is a failure instead.
skip() {
  echo "SKIP: $*"
  [[ -n "${CI:-}" ]] && exit 1
  exit 77
}

# Polls `$@` every 0.1 s for up to $1 seconds.
wait_for() {
  local timeout=$1; shift
  for _ in $(seq $((timeout * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# What the tests that install versions over each other share. They keep their scratch folder in
# `work`, the package builder in `builder`, the simulator's program in `simulator`, and the
# processes to end in the array `pids`.

# Serves a package of version $2 (filler of size $3, built once per version) from a simulator of
# its own named $1, started with the options after those; sets `served` to its base URL.
serve_version() {
  local name=$1 version=$2 size=$3
  shift 3
  local folder=$work/packages-$version
  if [[ ! -e $folder/package.zip ]]; then
    mkdir -p "$folder"
    "$builder" --output "$folder/package.zip" --version "$version" --size "$size" >/dev/null
    echo "disk image placeholder" >"$folder/LumoraBrowser.dmg"
  fi
  "$simulator" --packages "$folder" --port 0 --version "$version" --quiet "$@" \
    >"$work/simulator-$name.out" 2>/dev/null &
  pids+=($!)
  wait_for 10 test -s "$work/simulator-$name.out" || fail "the simulator $name did not start"
  served=$(head -n1 "$work/simulator-$name.out")
}

# What a bundle holds, file for file: paths, sizes and contents.
bundle_fingerprint() {
  (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-64)
}

# What the window tests share. They keep their scratch folder in `work`, the simulator's program
# in `simulator`, and the processes to end in the array `pids`.

# Makes the scratch folder (named after `name`) and ends the test, whatever its course, with
# what it started gone and, when it failed, the installer's and the simulator's logs shown.
begin_window_test() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-$1-XXXXXX")
  pids=()
  trap end_window_test EXIT
}

end_window_test() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The installed browser, opened at the end, waits for SIGTERM.
  pkill -f "$work/root/Applications/Lumora Browser.app" 2>/dev/null || true
  if [[ $status -ne 0 ]]; then
    echo "--- installer log"; tail -n 60 "$work/installer.log" 2>/dev/null || true
    echo "--- simulator log"; grep -E "^\[vendor-simulator\]" "$work/simulator.log" 2>/dev/null || true
  fi
  rm -rf "$work"
}

# Starts the vendor server simulator on a free loopback port, serving $work/packages with the
# given options besides; sets `server` to its base URL.
start_simulator() {
  "$simulator" --packages "$work/packages" --port 0 --version 2.5.0 "$@" \
    >"$work/simulator.out" 2>"$work/simulator.log" &
  pids+=($!)
  wait_for 10 test -s "$work/simulator.out" || fail "the simulator did not start"
  server=$(head -n1 "$work/simulator.out")
}

# Starts Xvfb on a free display and points DISPLAY at it (and Qt at X11). The system's D-Bus
# library, which Qt's X11 platform loads, keeps a buffer to the end: not a leak of ours.
start_xvfb() {
  local displayfd display
  # Xvfb picks a free display number and writes it to the given descriptor.
  exec {displayfd}<> <(:)
  Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  read -r -t 10 -u "$displayfd" display || fail "Xvfb did not start"
  export DISPLAY=":$display"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  echo "leak:libdbus-1.so" >"$work/lsan.supp"
  export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}
