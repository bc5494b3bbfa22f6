#!/usr/bin/env bash
# Runs the library's main job through the stand-in host program against the
# bundled fake KDR service on 127.0.0.1. Builds first when needed.
#   demo.sh [SUB-COMMAND [ARGS]] ...  further zel_host sub-commands, run
#                                     after the main job, before close
# The library log is kept in <build>/demo/library.log, or in the file that
# ZEL_DEMO_LOG names.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEL_BUILD_DIR:-$root/build}"

if [ ! -x "$build/host/zel_host" ]; then
  bash "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)" --target zel_host
fi

work="$(mktemp -d)"
log="${ZEL_DEMO_LOG:-$build/demo/library.log}"
mkdir -p "$(dirname "$log")"
: > "$log"
fake_pid=""
cleanup() {
  if [ -n "$fake_pid" ]; then kill "$fake_pid" 2>/dev/null || true; fi
  rm -rf "$work"
  echo "library log: $log"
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
export PFM_LOG_FILE="$log"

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
# packages by name, metadata, extended searches and temporary parts: fixed documents
gz64() { /usr/bin/python3 -c 'import base64, gzip, sys; print(base64.b64encode(gzip.compress(sys.argv[1].encode())).decode())' "$1"; }
xml_head='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
packages=$(gz64 "$xml_head<packages><package name=\"SO14\" guid=\"pkg-so14\" pinCount=\"14\"/></packages>")
metadata=$(gz64 "$xml_head<metaData><attribute name=\"pitch\" type=\"double\"/></metaData>")
found=$(gz64 "$xml_head<parts><part mcode=\"ACME\" mpn=\"74HC00\" package=\"SO14\"/></parts>")
for op in getGraphicsPackagesByName:$packages getPackagesAsXML:$packages \
          getGraphicsPackageMetaData:$metadata getPartMetaData:$metadata \
          searchPart:$found searchPartWithConstraints:$found; do
  fake_script "{\"match\": {\"op\": \"${op%%:*}\"}, \"times\": -1, \"response\": {\"soap_return_b64\": \"${op#*:}\"}}"
done
for path in packages/get/byname:$packages remote/parts/search:$found; do
  fake_script "{\"match\": {\"path\": \"/kdrservices/rest/${path%%:*}\"}, \"times\": -1, \"response\": {\"body_b64\": \"${path#*:}\"}}"
done
fake_script "{\"match\": {\"path\": \"/gateway/services/PartsManager\", \"op\": \"addTemporaryParts\"}, \"times\": -1, \"response\": {\"soap_return\": [\"OK\"]}}"
fake_script "{\"match\": {\"path\": \"/gateway/services/ExtendedPartsManager\", \"op\": \"addTemporaryParts\"}, \"times\": -1, \"response\": {\"soap_return_b64\": \"$found\"}}"
# manufacturers, the BOM validation of the bundled part list, the CPN lookup
fake_script '{"match": {"op": "getAllManufacturersAsShortString"}, "times": -1, "response": {"soap_return": ["Texas Instruments|TI", "STMicroelectronics|ST", "Acme, Inc.|ACME"]}}'
bom_reply='{"parts":[{"cpn":"C-100","mpn":"SN74HC00N","mcode":"TI","manufacturer":"Texas Instruments","matchType":1,"possibleParts":[{"mpn":"SN74HC00N","mcode":"TI","pkg":"DIP14","status":1,"recommended":true}]},{"cpn":"C-200","mpn":"LM358DT","mcode":"ST","manufacturer":"STMicroelectronics","matchType":2,"possibleParts":[{"mpn":"LM358DT","mcode":"ST","pkg":"SO8","status":1,"recommended":true},{"mpn":"LM358D","mcode":"ST","pkg":"SO8","status":2}]},{"cpn":"C-300","mpn":"AC-1234","manufacturer":"Acme, Inc.","matchType":0,"manufacturerValidation":{"manufacturer":"Acme, Inc.","type":"ALIAS","matches":[{"key":"ACME","value":"Acme"}]}}]}'
fake_script "{\"match\": {\"path\": \"/kdrservices/rest/parts/bomValidation\"}, \"times\": -1, \"response\": {\"status\": 200, \"body\": $(printf '%s' "$bom_reply" | /usr/bin/python3 -c 'import json,sys; print(json.dumps(sys.stdin.read()))')}}"
cpn_reply='[{"cpn":"C-100","mcode":"TI","mpn":"SN74HC00N"},{"cpn":"C-200","mcode":"ST","mpn":"LM358DT"}]'
fake_script "{\"match\": {\"path\": \"/kdrservices/rest/parts/cpnValidation\"}, \"times\": -1, \"response\": {\"status\": 200, \"body\": $(printf '%s' "$cpn_reply" | /usr/bin/python3 -c 'import json,sys; print(json.dumps(sys.stdin.read()))')}}"

# the main job: connect, manufacturers, find parts, part geometry, BOM
# validation of a small part list, CPN lookup; the sub-commands given to the
# demo run on the open library, before close ("--" ends the list before them)
extra=()
if [ $# -gt 0 ]; then extra=(-- "$@"); fi
"$build/host/zel_host" init "$work/report" flags status version version-info single-step \
  descriptor raw \
  manufacturers \
  find-part Part:mpn:like:SN74HC* \
  part-geometry TI:SN74HC00N \
  bom "$root/scripts/demo_bom.csv" \
  cpn C-100 C-200 \
  "${extra[@]}" -- close
