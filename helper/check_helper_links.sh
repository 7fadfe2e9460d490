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
# The symbols are read whole before they are shown: a reader that stopped early would end nm
# with SIGPIPE, and under pipefail the failed pipeline would read as "nothing found".
symbols=$(nm -C "$helper")
carried=$(grep -Ei 'httplib|curl_easy|QObject' <<<"$symbols" || true)
if [[ -n "$carried" ]]; then
  head -5 <<<"$carried"
  echo "the helper carries code it must not carry" >&2
  status=1
fi
# The services' own errors (the metadata client's, the download's, the unarchiver's) live with
# their services; the engine that the helper links holds only the install and bundle errors.
carried=$(grep -E 'BrowserLatestMetadataErrors|BrowserDownloadErrors|BrowserUnarchiverErrors' \
  <<<"$symbols" || true)
if [[ -n "$carried" ]]; then
  head -5 <<<"$carried"
  echo "the helper carries a service's errors" >&2
  status=1
fi
exit $status
