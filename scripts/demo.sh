#!/usr/bin/env bash
# Runs the library's main job through the stand-in host program against the
# bundled fake KDR service on 127.0.0.1. Builds first when needed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEL_BUILD_DIR:-$root/build}"

if [ ! -x "$build/host/zel_host" ]; then
  bash "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)" --target zel_host
fi

work="$(mktemp -d)"
fake_pid=""
cleanup() {
  if [ -n "$fake_pid" ]; then kill "$fake_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# the fake service, on a port the system picks
mkfifo "$work/ports"
/usr/bin/python3 "$root/tests/fake_kdr/fake_kdr.py" > "$work/ports" &
fake_pid=$!
read -r _ port _ control _ < "$work/ports"
echo "fake KDR service on 127.0.0.1:$port (control $control)"

# installation settings of this run: key material made now, namespaces of the fake
head -c 548 /dev/urandom > "$work/identity.key"
export KDR_SERVICE_KEY_FILE="$work/identity.key"
export KDR_SERVICE_KEY_NAME="DEMOKEYNAME0001"
export PFM_INSTALL_PATH="$work"
export KDR_SERVICE_HOST="127.0.0.1:$port"
export KDR_SCHEMA_NS_ROOT="${KDR_SCHEMA_NS_ROOT:-http://schemas.kdr.test}"
export KDR_GATEWAY2_NS_HOST="${KDR_GATEWAY2_NS_HOST:-gateway2.kdr.test}"
export KDR_LEGACY_NS_HOST="${KDR_LEGACY_NS_HOST:-gateway.kdr.test}"
export PFM_LOG_FILE="$work/library.log"

# the server's version text for the handshake and the version calls
fake_script() { /usr/bin/python3 - "$control" "$1" <<'PY'
import sys, urllib.request
req = urllib.request.Request("http://127.0.0.1:%s/script" % sys.argv[1], data=sys.argv[2].encode(), method="POST")
urllib.request.urlopen(req).read()
PY
}
fake_script '{"match": {"op": "getVersion"}, "times": -1, "response": {"soap_return": ["5.2.0-KDR-build-2.1"]}}'
# part status, geometry and find results: documents built from each request
for op in checkStatus:part_status getPartsForPartsStatus:geometry findParts:part_list \
          findPackageNames:package_list; do
  fake_script "{\"match\": {\"op\": \"${op%%:*}\"}, \"times\": -1, \"response\": {\"kdr_document\": \"${op#*:}\"}}"
done
fake_script '{"match": {"path": "/kdrservices/rest/parts/get/bystatus"}, "times": -1, "response": {"kdr_document": "geometry"}}'

# further sub-commands run on the open library, before close
"$build/host/zel_host" init "$work/report" flags status version version-info single-step \
  descriptor raw "$@" close
