#!/usr/bin/env bash
# run_with_fake.sh HOST: runs HOST (the smallest host of README.md) against
# the fake KDR service on 127.0.0.1 with nothing but the smallest settings of
# each mode, as README.md lists them. With the whole set the host reads the
# server version over SOAP and looks a customer part number up over REST;
# without any one of the settings it fails.
set -euo pipefail
host="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
fake_pid=""
stop_fake() {
  if [ -n "$fake_pid" ]; then kill "$fake_pid" 2>/dev/null || true; wait "$fake_pid" 2>/dev/null || true; fi
  fake_pid=""
}
trap 'stop_fake; rm -rf "$work"' EXIT

# the installation: key material made now, the CA bundle that signed the
# fake's certificate
install="$work/install"
mkdir -p "$install/all/certificate"
head -c 548 /dev/urandom > "$install/all/certificate/kdr_identity.key"
sh "$root/tests/fake_kdr/make_test_ca.sh" "$work/ca" >/dev/null 2>&1
cp "$work/ca/ca.pem" "$install/all/certificate/cacerts.pem"

fake() { /usr/bin/python3 - "$control" "$1" "$2" <<'PY'
import sys, urllib.request
req = urllib.request.Request("http://127.0.0.1:%s/%s" % (sys.argv[1], sys.argv[2]),
                             data=sys.argv[3].encode() if sys.argv[3] else None,
                             method="POST" if sys.argv[3] else "GET")
print(urllib.request.urlopen(req).read().decode())
PY
}
start_fake() {
  rm -f "$work/ports"
  mkfifo "$work/ports"
  /usr/bin/python3 "$root/tests/fake_kdr/fake_kdr.py" "$@" > "$work/ports" &
  fake_pid=$!
  read -r _ port _ control _ < "$work/ports"
  fake script '{"match": {"op": "getVersion"}, "times": -1, "response": {"soap_return": ["5.2.0-KDR-build-2.1"]}}' >/dev/null
  fake script '{"match": {"path": "/kdrservices/rest/parts/cpnValidation"}, "times": -1, "response": {"status": 200, "body": "[{\"cpn\":\"C-100\",\"mcode\":\"TI\",\"mpn\":\"SN74HC00N\"}]"}}' >/dev/null
}

run_host() {
  cd "$work"
  rc=0
  out="$(env -i "$@" "$host" 2>&1)" || rc=$?
}
fail() {
  echo "$1" >&2
  echo "$out" >&2
  exit 1
}
works="status 0, server version 5.2.0-KDR-build-2.1, 1 parts"

# mode: the smallest set with the whole set working, and without each one failing
check_mode() {
  local mode="$1"
  shift
  run_host "$@"
  if [ "$rc" != 0 ] || ! grep -qxF "$works" <<<"$out"; then
    fail "$mode: the host failed ($rc) with: $*"
  fi
  requests="$(fake requests '')"
  for want in '"op": "getVersion"' '"path": "/kdrservices/rest/parts/cpnValidation"'; do
    grep -qF "$want" <<<"$requests" || fail "$mode: the fake saw no request with $want"
  done
  for drop in "$@"; do
    local kept=()
    for s in "$@"; do [ "$s" = "$drop" ] || kept+=("$s"); done
    run_host "${kept[@]}"
    if [ "$rc" = 0 ]; then fail "$mode: the host works without ${drop%%=*}"; fi
  done
  echo "$mode: $works; fails without any one of its settings"
}

start_fake
check_mode normal KDR_SERVICE_HOST="127.0.0.1:$port" \
  KDR_SCHEMA_NS_ROOT=schemas.kdr.test KDR_LEGACY_NS_HOST=gateway.kdr.test \
  KDR_SERVICE_KEY_FILE="$install/all/certificate/kdr_identity.key" \
  KDR_SERVICE_KEY_NAME=KDRIDENTITYKEY1
check_mode "direct, http" KDR_DIRECT_CONNECTION=YES KDR_SERVICE_HTTP_PROTOCOL=YES \
  KDR_SERVICE_HOST="127.0.0.1:$port" \
  KDR_SCHEMA_NS_ROOT=schemas.kdr.test KDR_GATEWAY2_NS_HOST=gateway2.kdr.test \
  PFM_INSTALL_PATH="$install" KDR_SERVICE_KEY_NAME=KDRIDENTITYKEY1
stop_fake

# the direct mode over https: SOAP verifies the service against the
# installation's CA bundle; REST against the system's CA store (Qt's default),
# which does not hold the fake's test CA
start_fake --tls "$work/ca/server.pem" "$work/ca/server.key"
run_host KDR_DIRECT_CONNECTION=YES KDR_SERVICE_HOST="127.0.0.1:$port" \
  KDR_SCHEMA_NS_ROOT=schemas.kdr.test KDR_GATEWAY2_NS_HOST=gateway2.kdr.test \
  PFM_INSTALL_PATH="$install" KDR_SERVICE_KEY_NAME=KDRIDENTITYKEY1
grep -qxF "status 293046, server version 5.2.0-KDR-build-2.1, 0 parts" <<<"$out" ||
  fail "direct, https: the version was not read over TLS ($rc)"
grep -qF '"tls": true' <<<"$(fake requests '')" || fail "direct, https: no request over TLS"
echo "direct, https: the version read over TLS"
