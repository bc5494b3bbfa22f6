#!/usr/bin/env bash
# The demo's main job through the stand-in host, then the host's manufacturer,
# alias, BOM, CPN, temporary-part, content-creation and text sub-commands
# against the fake service's default answers.
set -euo pipefail
root="$1"
# a library log of its own: other tests run the demo at the same time
export ZEL_DEMO_LOG="$(mktemp /tmp/zel-demo-XXXXXX.log)"
trap 'rm -f "$ZEL_DEMO_LOG"' EXIT
here="$root/tests/catalog"
rc=0
out="$(bash "$root/scripts/demo.sh" aliases Demo add-aliases Demo Acme=ACME Empty= \
  cpn-inuse credentials credit-link temp-by-part TI SN74HC00X TI SN74HC00N \
  upload-aliases "$root/scripts/demo_bom.csv" content-creation "$root/scripts/demo_bom.csv" \
  bom "$here/bad_columns.csv" bom /nonexistent/parts.csv \
  to-utf8 'Müller "x"' to-utf8 abcdef 3 2>&1)" || rc=$?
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
# the main job
expect 'zel__wsa_get_all_manufacturers: status 0'
expect '3  Acme, Inc.|ACME'
expect 'zel__wsa_find_part: status 0'
expect 'zel__wsa_get_parts_geometry: status 0'
expect '3 parts from'
expect 'zel__wsa_bom_validation: status 0'
expect 'candidate LM358D               ST         package SO8'
expect 'manufacturer Acme, Inc. (ALIAS): ACME=Acme'
expect 'zel__wsa_get_parts_by_cpn: status 0'
expect '2   C-200            ST           LM358DT'
# the other sub-commands
expect 'zel__wsa_get_all_manufacturer_aliases: status 0'
expect '0 aliases'
expect 'zel__wsa_add_manufacturer_aliases: status 0'
expect 'zel__wsa_get_parts_by_cpn_inuse: status 0'
expect 'zel__wsa_check_credentials: status 0'
expect 'zel__wsa_content_creation_credit_status: status 0'
expect 'zel__wsa_get_temporary_by_part: status 0'
expect 'zel__wsa_upload_local_aliases: status 0'
expect 'zel__wsa_content_creation: status 0'
expect 'bad_columns.csv: unknown column "colour"'
expect 'cannot read /nonexistent/parts.csv'
expect 'text: Müller \"x\"'
expect 'text: abc'
expect 'zel__wsa_close: status 0'
echo "host catalogue commands: ok"
