# A real web server for the shell tests and benchmarks: nginx as a process of its own on
# loopback, with a certificate authority made here; sourced, not run. Everything lies in $work.

# A certificate authority and a server certificate for 127.0.0.1 signed by it:
# $work/pki/{ca.pem,server.pem,server.key}. A second authority, $work/pki/other-ca.pem, signs
# nothing.
make_authority() {
  local pki=$work/pki
  mkdir -p "$pki"
  local key=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
  for ca in ca other-ca; do
    openssl req -x509 "${key[@]}" -keyout "$pki/$ca.key" -out "$pki/$ca.pem" -days 2 \
      -subj "/CN=Lumora Test $ca" -addext "basicConstraints=critical,CA:TRUE" \
      -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
  done
  openssl req "${key[@]}" -keyout "$pki/server.key" -out "$pki/server.csr" \
    -subj "/CN=127.0.0.1" 2>/dev/null
  printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' \
    >"$pki/server.ext"
  openssl x509 -req -in "$pki/server.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" \
    -CAcreateserial -out "$pki/server.pem" -days 2 -extfile "$pki/server.ext" 2>/dev/null
}

# Starts nginx on two free loopback ports: https on $nginx_port (HTTP/2), plain http on
# $nginx_http_port. It serves $work/site: the latest-version document (serve_package writes
# it; always gzip-encoded), the match and analytics endpoints, and the packages under
#   /packages/   as they are          /gz/      always gzip-encoded
#   /slow/       at 256 KB a second    /downgrade/package.zip  a redirect to plain http
# The access log ($work/nginx/access.log) names each request's connection, whether its TLS
# session was resumed, its status, range and encoding.
start_nginx() {
  local dir=$work/nginx
  mkdir -p "$dir/tmp" "$work/site/packages"
  for attempt in 1 2 3 4 5; do
    nginx_port=$((20000 + RANDOM % 20000))
    nginx_http_port=$((nginx_port + 1))
    cat >"$dir/nginx.conf" <<CONF
daemon off;
worker_processes 1;
pid $dir/nginx.pid;
error_log $dir/error.log info;
events { worker_connections 64; }
http {
  types { application/zip zip; application/json json; }
  default_type application/octet-stream;
  client_body_temp_path $dir/tmp/body;
  proxy_temp_path $dir/tmp/proxy;
  fastcgi_temp_path $dir/tmp/fastcgi;
  uwsgi_temp_path $dir/tmp/uwsgi;
  scgi_temp_path $dir/tmp/scgi;
  log_format peer '\$connection \$connection_requests \$ssl_session_reused \$status '
                  '"\$request" \$body_bytes_sent "\$http_range" "\$sent_http_content_encoding" '
                  '"\$http_user_agent"';
  access_log $dir/access.log peer;
  server {
    listen 127.0.0.1:$nginx_port ssl http2;
    ssl_certificate $work/pki/server.pem;
    ssl_certificate_key $work/pki/server.key;
    ssl_protocols TLSv1.2 TLSv1.3;
    root $work/site;
    location /api/getLatest/ {
      default_type application/json;
      try_files /latest.json =404;
      gzip on; gzip_types application/json; gzip_min_length 0;
    }
    location = /match { default_type application/json; return 200 '{"rawData":"nginx"}'; }
    location = /v2/core { return 204; }
    location /packages/ { }
    location /gz/ {
      alias $work/site/packages/;
      gzip on; gzip_types application/zip; gzip_min_length 0; gzip_comp_level 1;
    }
    location /slow/ { alias $work/site/packages/; limit_rate 256k; }
    location = /downgrade/package.zip {
      return 301 http://127.0.0.1:$nginx_http_port/packages/package.zip;
    }
  }
  server {
    listen 127.0.0.1:$nginx_http_port;
    root $work/site;
    location /packages/ { }
  }
}
CONF
    : >"$dir/error.log"
    nginx -p "$dir" -c "$dir/nginx.conf" &
    nginx_pid=$!
    pids+=("$nginx_pid")
    wait_for 5 nginx_answers && return 0
    kill "$nginx_pid" 2>/dev/null || true
    grep -q "Address already in use" "$dir/error.log" || break
  done
  cat "$dir/error.log" >&2
  fail "nginx did not start"
}
nginx_answers() {
  curl -s -o /dev/null --cacert "$work/pki/ca.pem" "https://127.0.0.1:$nginx_port/match"
}

# Serves $1 (a package file) under /packages/ and has the latest-version document name it at
# the path $2 ("packages", "gz", "slow" or "downgrade").
nginx_peer_keys=$(cd "$(dirname "${BASH_SOURCE[0]}")/keys" && pwd)

# The answer carries the release manifest, signed with the repository's test key by openssl
# alone, as a vendor signs it.
serve_package() {
  cp "$1" "$work/site/packages/package.zip"
  local md5 sha256 size expires manifest signature
  md5=$(md5sum "$1" | cut -d' ' -f1)
  sha256=$(sha256sum "$1" | cut -d' ' -f1)
  size=$(stat -c %s "$1")
  expires=$(date -u -d '+1 day' +%Y-%m-%dT%H:%M:%SZ)
  manifest=$(printf '{"BuildId":1,"Version":"2.5.0","Arch":"x64","Size":%s,"SHA256":"%s","MD5":"%s","Expires":"%s"}' \
    "$size" "$sha256" "$md5" "$expires")
  printf '%s' "$manifest" >"$work/manifest.json"
  signature=$(openssl pkeyutl -sign -rawin -inkey "$nginx_peer_keys/vendor-test-ed25519.pem" \
    -in "$work/manifest.json" | base64 -w0)
  printf '{"BuildId":1,"LocationUri":"https://127.0.0.1:%s/%s/package.zip","MD5":"%s","Version":"2.5.0","Manifest":"%s","Signature":"%s"}' \
    "$nginx_port" "$2" "$md5" "${manifest//\"/\\\"}" "$signature" >"$work/site/latest.json"
}

# The access log's lines for the package requests.
package_requests() { grep -E '"GET /[a-z]+/package.zip' "$work/nginx/access.log" || true; }
