# What the tests that go through the real pkexec and polkitd share; sourced after
# shell_test_lib.sh, not run. They keep their scratch folder in `work` and the processes to end
# in the array `pids`, and call polkit_cleanup from their exit trap: it puts back every system
# file they changed (the polkit action, the rules file, the accounts) as they found it.

polkit_rules=/etc/polkit-1/rules.d/49-lumora-polkit-test.rules
polkit_saved=()     # system files replaced: restored at the end
polkit_made=()      # system files made: removed at the end
polkit_accounts=()  # accounts made: deleted at the end

# Keeps what is at $1 (or that nothing was) so that polkit_cleanup can put it back.
polkit_keep() {
  local file=$1 copy
  if [[ -e $file ]]; then
    copy=$work/saved-$(echo "$file" | tr / _)
    cp -a "$file" "$copy"
    polkit_saved+=("$file=$copy")
  else
    polkit_made+=("$file")
  fi
}

polkit_cleanup() {
  for account in "${polkit_accounts[@]}"; do
    pkill -u "$account" 2>/dev/null || true
    userdel "$account" 2>/dev/null || true
  done
  for file in "${polkit_made[@]}"; do rm -f "$file"; done
  for pair in "${polkit_saved[@]}"; do cp -a "${pair#*=}" "${pair%%=*}"; done
}

# Needs root and the peers; skips (fails in CI) otherwise.
polkit_require() {
  [[ $(id -u) -eq 0 ]] || skip "it needs root to make accounts and install a polkit action"
  for tool in pkexec dbus-daemon runuser useradd /usr/lib/polkit-1/polkitd; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
}

polkit_up() {
  dbus-send --system --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.PolicyKit1 >/dev/null 2>&1
}

# A system bus and polkitd, started here when none runs.
polkit_start_peers() {
  if ! [[ -S /run/dbus/system_bus_socket ]] || ! dbus-send --system --print-reply \
      --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1; then
    mkdir -p /run/dbus
    rm -f /run/dbus/pid /run/dbus/system_bus_socket
    dbus-daemon --system --fork --print-pid >"$work/dbus.pid"
    pids+=("$(cat "$work/dbus.pid")")
  fi
  if ! polkit_up; then
    /usr/lib/polkit-1/polkitd --no-debug >"$work/polkitd.log" 2>&1 &
    pids+=($!)
    wait_for 10 polkit_up || fail "polkitd did not start"
  fi
}

# Makes the account $1 unless it exists; it is deleted at the end when it was made here.
polkit_account() {
  if ! id "$1" >/dev/null 2>&1; then
    useradd --no-create-home --shell /bin/sh "$1"
    polkit_accounts+=("$1")
  fi
}

# Installs the build $1 under the prefix $2, as root, with the agent serving the system root $3;
# sets `agent`, `console` and `policy`, and waits until polkitd knows the action.
polkit_install() {
  local build=$1 prefix=$2 root=$3
  local actions
  actions=$(sed -n 's/^LUMORA_POLKIT_ACTIONS_DIR:PATH=//p' "$build/CMakeCache.txt")
  polkit_keep "${actions:-/usr/share/polkit-1/actions}/org.lumora.webinstaller.bless-helper.policy"
  cmake --install "$build" --prefix "$prefix" >"$work/install.log"
  agent=$prefix/libexec/lumora-installer/lumora-privileged-agent
  console=$prefix/bin/lumora-console-installer
  policy=$(grep -o '/[^ ]*org.lumora.webinstaller.bless-helper.policy' "$work/install.log" | head -n1)
  [[ -f $policy ]] || fail "no polkit action was installed"
  # The root the agent installs under is root's choice, in the file beside it.
  printf '%s\n' "$root" >"$prefix/libexec/lumora-installer/system-root"
  chmod 644 "$prefix/libexec/lumora-installer/system-root"
  wait_for 10 bash -c "pkaction --action-id org.lumora.webinstaller.bless-helper >/dev/null 2>&1" ||
    fail "polkitd does not know the action"
}

# Lets polkit answer the action for the accounts given: polkit_answer YES|NO USER...
polkit_answer() {
  local result=$1
  shift
  [[ -n ${polkit_rules_kept:-} ]] || { polkit_keep "$polkit_rules"; polkit_rules_kept=1; }
  local users
  users=$(printf '"%s",' "$@")
  cat >"$polkit_rules" <<EOF_RULES
polkit.addRule(function(action, subject) {
  if (action.id == "org.lumora.webinstaller.bless-helper" && [${users%,}].indexOf(subject.user) >= 0)
    return polkit.Result.$result;
});
EOF_RULES
  # polkitd reads its rules again when they change.
  sleep 1
}
