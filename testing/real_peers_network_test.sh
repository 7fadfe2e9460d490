#!/usr/bin/env bash
# The network as users meet it, against real peers on loopback: nginx with a certificate
# authority made here (TLS, HTTP/2, redirects, gzip, ranges) and tinyproxy as the user's proxy.
#   - the whole job over https, the authority trusted through SSL_CERT_FILE (SSL_CERT_DIR and
#     CURL_CA_BUNDLE too);
#   - every request of a run over one HTTP/2 connection;
#   - an authority not trusted: the reason names the certificate;
#   - a redirect from https to plain http: refused, and said so;
#   - the metadata and a package always served gzip-encoded: decoded, the package digested
#     decoded and unpacked;
#   - nginx's worker killed mid-body: the download asks for the rest (a 206 in the access log);
#   - proxies: loopback exempt only when the user exempts nothing, the user's no_proxy kept, a
#     407 and an unreachable proxy named as the proxy's, credentials in the proxy URL used.
# Elsewhere a missing peer skips the test with its reason; in CI it fails.
#
# Usage: real_peers_network_test.sh CONSOLE_INSTALLER PACKAGE_BUILDER
set -euo pipefail

console=$1 builder=$2
source "$(dirname "$0")/shell_test_lib.sh"
for tool in nginx tinyproxy openssl curl md5sum; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d /tmp/lumora-peers-XXXXXX)
chmod 755 "$work"  # nginx's worker, no longer root, reads the site from here
pids=()
cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The browser a whole job opened, found by the scratch folder it was installed into.
  for pid in $(pgrep -f "$work/root/Applications" || true); do kill "$pid" 2>/dev/null || true; done
  if [[ $status -ne 0 ]]; then
    for out in "$work"/run-*.out; do echo "--- $out"; tail -n 15 "$out"; done 2>/dev/null || true
    echo "--- nginx access log"; tail -n 30 "$work/nginx/access.log" 2>/dev/null || true
  fi
  [[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/nginx_peer_lib.sh"

make_authority
start_nginx
"$builder" --output "$work/package.zip" --version 2.5.0 >/dev/null

# One run of the console installer: run_console NAME [VARIABLE=VALUE...] [-- OPTION...], with a
# home, a working folder and a system root of its own and none of the caller's trust or proxy
# settings. Prints the exit status; the output is in $work/run-NAME.out.
run_console() {
  local name=$1 settings=() options=()
  shift
  while (($#)) && [[ $1 != -- ]]; do settings+=("$1"); shift; done
  (($#)) && shift
  options=("$@")
  rm -rf "$work/home" "$work/root"
  mkdir -p "$work/home/tmp" "$work/root/Applications"
  : >"$work/nginx/access.log"
  local status=0
  env -u SSL_CERT_FILE -u SSL_CERT_DIR -u CURL_CA_BUNDLE -u http_proxy -u https_proxy \
    -u HTTPS_PROXY -u all_proxy -u ALL_PROXY -u no_proxy -u NO_PROXY \
    HOME="$work/home" TMPDIR="$work/home/tmp" LUMORA_SYSTEM_ROOT="$work/root" \
    LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    "${settings[@]}" "$console" --servers "https://127.0.0.1:$nginx_port" --no-add-to-dock \
    --no-set-default-browser "${options[@]}" >"$work/run-$name.out" 2>&1 || status=$?
  echo "$status"
}
expect_status() {  # NAME EXPECTED ACTUAL
  [[ $3 -eq $2 ]] || fail "$1: ended with status $3, not $2"
}
expect_output() {  # NAME PATTERN
  grep -qE "$2" "$work/run-$1.out" || fail "$1: the output does not say '$2'"
}
trusted=SSL_CERT_FILE=$work/pki/ca.pem

# Trust.
serve_package "$work/package.zip" packages
expect_status whole-job 0 "$(run_console whole-job "$trusted")"
[[ -d "$work/root/Applications/Lumora Browser.app" ]] || fail "whole-job: nothing installed"
grep -q '"Lumora Installer/' "$work/nginx/access.log" || fail "whole-job: no User-Agent"
# Every request of the run (attribution, events, metadata, package) went over one connection:
# one TLS handshake.
connections=$(awk '{ print $1 }' "$work/nginx/access.log" | sort -u | wc -l)
((connections == 1)) || fail "whole-job: $connections connections, not one"
grep '"GET /api/getLatest/' "$work/nginx/access.log" | grep -q '"gzip"' ||
  fail "whole-job: the metadata was not gzip-encoded"
mkdir -p "$work/pki/dir"
cp "$work/pki/ca.pem" "$work/pki/dir/"
openssl rehash "$work/pki/dir"
expect_status cert-dir 0 "$(run_console cert-dir SSL_CERT_DIR="$work/pki/dir" -- --prepare-only)"
expect_status curl-ca-bundle 0 \
  "$(run_console curl-ca-bundle CURL_CA_BUNDLE="$work/pki/ca.pem" -- --prepare-only)"
for name in untrusted other-authority; do
  settings=()
  [[ $name == other-authority ]] && settings=(SSL_CERT_FILE="$work/pki/other-ca.pem")
  expect_status "$name" 1 "$(run_console "$name" "${settings[@]}")"
  expect_output "$name" "^Reason: LatestMetadataError: cant get metadata$"
  expect_output "$name" "^  Cause: The certificate for this server is invalid\. \(SSL certificate problem"
done

# Redirects: from https to plain http refused, and nothing fetched over plain http.
serve_package "$work/package.zip" downgrade
expect_status downgrade 1 "$(run_console downgrade "$trusted" -- --prepare-only)"
expect_output downgrade "^Reason: DownloadError: download failed A secure connection is required\. \(refused a redirect from https to plain http: http://127\.0\.0\.1:$nginx_http_port/packages/package\.zip\)"
! grep -q '"GET /packages/package.zip' "$work/nginx/access.log" || fail "downgrade: fetched over http"

# A package always served gzip-encoded.
serve_package "$work/package.zip" gz
expect_status gzip 0 "$(run_console gzip "$trusted" -- --prepare-only)"
package_requests | grep -q '"gzip"' || fail "gzip: the package was not served gzip-encoded"

# The worker killed mid-body: the download resumes with a range request.
serve_package "$work/package.zip" slow
run_console resume "$trusted" -- --prepare-only >"$work/resume.status" &
runner=$!
validator() { compgen -G "$work/home/tmp/*/package.zip.part.validator" >/dev/null; }
wait_for 20 validator || fail "resume: the download never got under way"
sleep 1
for worker in $(pgrep -P "$nginx_pid"); do kill -KILL "$worker"; done
wait "$runner"
expect_status resume 0 "$(cat "$work/resume.status")"
package_requests | grep -E '"GET /slow/package.zip' | grep -qE ' 206 .*"bytes=[1-9][0-9]*-"' ||
  fail "resume: no range request was answered with 206"

# Proxies.
start_tinyproxy() {  # NAME [BasicAuth USER PASSWORD]; sets $proxy_port
  local port=$((20000 + RANDOM % 20000))
  {
    echo "Port $port"; echo "Listen 127.0.0.1"; echo "Timeout 30"; echo "Allow 127.0.0.1"
    echo "LogFile \"$work/tinyproxy-$1.log\""; echo "LogLevel Connect"
    [[ $# -gt 1 ]] && echo "BasicAuth $3 $4"
  } >"$work/tinyproxy-$1.conf"
  : >"$work/tinyproxy-$1.log"
  tinyproxy -d -c "$work/tinyproxy-$1.conf" >/dev/null 2>&1 &
  pids+=($!)
  wait_for 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port" 2>/dev/null || fail "tinyproxy did not start"
  proxy_port=$port
}
start_tinyproxy open
open_proxy=$proxy_port
start_tinyproxy auth BasicAuth lumora secret
auth_proxy=$proxy_port
serve_package "$work/package.zip" packages
# NAME PROXY NO_PROXY(- for unset) STATUS THROUGH-THE-PROXY CAUSE
while read -r name proxy no_proxy status through cause; do
  settings=("$trusted" https_proxy="$proxy")
  [[ $no_proxy != - ]] && settings+=(no_proxy="$no_proxy")
  : >"$work/tinyproxy-open.log"
  expect_status "proxy-$name" "$status" "$(run_console "proxy-$name" "${settings[@]}" -- --prepare-only)"
  connected=no
  grep -q "CONNECT.*127.0.0.1:$nginx_port" "$work/tinyproxy-open.log" && connected=yes
  [[ $name == credentials || $name == refused || $name == unreachable ]] || [[ $connected == "$through" ]] ||
    fail "proxy-$name: through the proxy: $connected, expected $through"
  [[ $cause == - ]] || expect_output "proxy-$name" "^  Cause: .*$cause"
done <<TABLE
loopback-exempt   http://127.0.0.1:$open_proxy                 -                 0 no  -
user-exempts      http://127.0.0.1:$open_proxy                 127.0.0.1         0 no  -
user-exempts-else http://127.0.0.1:$open_proxy                 elsewhere.example 0 yes -
refused           http://127.0.0.1:$auth_proxy                 elsewhere.example 1 -   the.proxy.*407
credentials       http://lumora:secret@127.0.0.1:$auth_proxy   elsewhere.example 0 -   -
unreachable       http://127.0.0.1:1                           elsewhere.example 1 -   the.proxy
TABLE

echo "PASS: trust, redirects, gzip, resumption and proxies against nginx and tinyproxy"
