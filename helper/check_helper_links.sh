#!/usr/bin/env bash
# The helper tool must link the engine and the platform only: no HTTP client, no JSON, no Qt, no
# HTTP server. Checks the shared libraries it needs and the symbols it carries.
set -euo pipefail
helper=$1
[[ -x "$helper" ]] || { echo "no executable at $helper" >&2; exit 2; }
status=0
if ldd "$helper" | grep -Ei 'libcurl|libQt|libssl|libcrypto'; then
  echo "the helper links a library it must not link" >&2
  status=1
fi
if nm -C "$helper" | grep -Ei 'nlohmann|httplib|curl_easy|QObject' | head -5 | grep .; then
  echo "the helper carries code it must not carry" >&2
  status=1
fi
exit $status
