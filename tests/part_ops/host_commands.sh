#!/usr/bin/env bash
# The stand-in host runs the package, metadata, extended search and temporary
# part exports against the fake service through the demo script.
set -euo pipefail
root="$1"
# a library log of its own: other tests run the demo at the same time
export ZEL_DEMO_LOG="$(mktemp /tmp/zel-demo-XXXXXX.log)"
trap 'rm -f "$ZEL_DEMO_LOG"' EXIT
rc=0
out="$(bash "$root/scripts/demo.sh" package-by-name SO14,SO8 pkg-geometry SO14 SO8 \
  package-metadata part-metadata search-part ACME 74HC00 10 \
  search-part-filters ACME 74HC00 10 Geometry:pitch:equal:0.5 \
  search-part-filters ACME 74HC00 10 Foo:x:like:y \
  add-temp-part ACME 74HC01 SO14 add-temp-part ACME 74HC01 "" \
  extend-add-temp-part ACME L1 ACME R1 2>&1)" || rc=$?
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
expect 'zel__wsa_get_package_by_name: status 0'
expect 'zel__wsa_get_pkg_geometry: status 0'
expect '<packages><package name="SO14" guid="pkg-so14" pinCount="14"/></packages>'
expect 'zel__wsa_get_package_metadata: status 0'
expect 'zel__wsa_get_part_metadata: status 0'
expect '<metaData><attribute name="pitch" type="double"/></metaData>'
expect 'zel__wsa_extend_search_part: status 0'
expect 'zel__wsa_extend_search_part_constrains: status 0'
expect '<parts><part mcode="ACME" mpn="74HC00" package="SO14"/></parts>'
expect 'zel__wsa_extend_search_part_constrains: status 296001'
# the fake's package list names no guid
expect 'zel__wsa_add_temp_part: status 296007'
expect 'zel__wsa_add_temp_part: status 296001'
expect 'zel__wsa_extend_add_temp_part: status 0'
echo "host commands: ok"
