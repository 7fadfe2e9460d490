#!/usr/bin/env bash
# The helper tool must link the engine and the platform only: no HTTP client, no TLS, no Qt, no
# HTTP server. It verifies the vendor's seal itself, so it carries libcrypto (Ed25519, SHA-256)
# and a JSON reader, which reads only a seal whose signature has verified. Checks the shared
# libraries it needs and the symbols it carries.
set -euo pipefail
helper=$1
[[ -x "$helper" ]] || { echo "no executable at $helper" >&2; exit 2; }
status=0
if ldd "$helper" | grep -Ei 'libcurl|libQt|libssl'; then
  echo "the helper links a library it must not link" >&2
  status=1
fi
if nm -C "$helper" | grep -Ei 'httplib|curl_easy|QObject' | head -5 | grep .; then
  echo "the helper carries code it must not carry" >&2
  status=1
fi
exit $status
