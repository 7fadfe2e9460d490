#!/usr/bin/env bash
# Counts what one run of the console installer costs the server in connections and TLS
# handshakes: nginx on loopback over https (HTTP/2, a certificate authority made here), RUNS
# prepare-only runs (default 5), each with a working folder of its own so that the package is
# fetched every time. For each run, from nginx's access log ($connection, $ssl_session_reused):
# requests, connections (each one a TLS handshake), and of those the full handshakes and the
# resumed ones. The goal is one handshake per run and host.
# Uses the build in BUILD_DIR (default build/release; made when missing). Everything lies in a
# scratch folder under TMPDIR, removed after.
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=${BUILD_DIR:-build/release}
runs=${RUNS:-5}
if [[ ! -x $build_dir/app/console/lumora-console-installer ]]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_SANITIZE=OFF \
    -DLUMORA_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build_dir" --target lumora-console-installer lumora-package-builder >/dev/null
console=$build_dir/app/console/lumora-console-installer

work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-handshakes-XXXXXX")
chmod 755 "$work"  # nginx's worker, no longer root, reads the site from here
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
source testing/shell_test_lib.sh
source testing/nginx_peer_lib.sh

make_authority
start_nginx
"$build_dir/tools/package_builder/lumora-package-builder" --output "$work/package.zip" >/dev/null
serve_package "$work/package.zip" packages

printf '%-4s %9s %12s %16s %8s\n' run requests connections full-handshakes resumed
for run in $(seq "$runs"); do
  rm -rf "$work/home" && mkdir -p "$work/home/tmp"
  : >"$work/nginx/access.log"
  env HOME="$work/home" TMPDIR="$work/home/tmp" LUMORA_SYSTEM_ROOT="$work/root" \
    SSL_CERT_FILE="$work/pki/ca.pem" LSAN_OPTIONS="suppressions=$PWD/testing/lsan.supp" \
    "$console" --servers "https://127.0.0.1:$nginx_port" --prepare-only >/dev/null 2>&1 ||
    fail "run $run did not get the package ready"
  # The access log is written when a request ends: the last events may still be on their way.
  sleep 1
  awk -v run="$run" '
    { requests++ }
    !($1 in seen) { seen[$1] = 1; connections++; if ($3 == "r") resumed++; else full++ }
    END { printf "%-4s %9d %12d %16d %8d\n", run, requests, connections, full, resumed }
  ' "$work/nginx/access.log"
done
