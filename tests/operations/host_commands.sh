#!/usr/bin/env bash
# The stand-in host runs the part status, geometry and find exports against
# the fake service through the demo script; each hands back its document.
set -euo pipefail
root="$1"
# a library log of its own: other tests run the demo at the same time
export ZEL_DEMO_LOG="$(mktemp /tmp/zel-demo-XXXXXX.log)"
trap 'rm -f "$ZEL_DEMO_LOG"' EXIT
rc=0
out="$(bash "$root/scripts/demo.sh" check-part ACME:74HC00 TI:SN74LS04N \
  part-geometry retry=1 ACME:74HC00 part-geometry-report ACME:74HC00 \
  find-part "Part:mpn:like:74HC%" "Geometry:pitch:between:0.5:1.27" \
  find-package Package:name:not-equal:SO14 find-part Foo:x:like:y 2>&1)" || rc=$?
# some sub-commands fail on purpose: the demo exits with 1
if [ "$rc" != 1 ]; then
  echo "demo.sh exited with $rc, not 1"
  echo "$out"
  exit 1
fi
expect() {
  if ! grep -qF -- "$1" <<<"$out"; then
    echo "missing: $1"
    echo "$out"
    exit 1
  fi
}
expect 'zel__wsa_check_part_existence: status 0'
expect '<part mcode="TI" mpn="SN74LS04N" location="Site"'
expect 'zel__wsa_get_parts_geometry: status 0'
expect 'zel__wsa_get_parts_geometry_for_report: status 0'
expect '<partsGeometry><parts><part mcode="ACME" mpn="74HC00"'
expect 'zel__wsa_find_part: status 0'
expect 'mpn="74HC%-1"'
expect 'zel__wsa_find_package: status 0'
expect '<package name="SO14" pinCount="14" attribute="name"/>'
expect 'zel__wsa_find_part: status 296001'
echo "host commands: ok"
