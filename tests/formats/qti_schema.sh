#!/usr/bin/env bash
# Every file of the QTI package valid against the IMS schemas, by xmllint:
# each item and test against QTI 2.1 (imsqti_v2p1.xsd), the manifest against
# Content Packaging 1.1 (imscp_v1p1.xsd), for selections that between them
# ask every kind of name and formula, in four versions of 40. The schemas are
# not shipped with the project: the folder that holds them is the second
# argument (imscp_v1p1.xsd and qtiv2p1/imsqti_v2p1.xsd in it, with the W3C
# schemas they import); the test is skipped when it is not there.
# Usage: qti_schema.sh path/to/iondril SCHEMA_FOLDER
set -u
PROGRAM=${1:?usage: $0 path/to/iondril SCHEMA_FOLDER}
SCHEMAS=${2:-}
if [ -z "$SCHEMAS" ] || [ ! -f "$SCHEMAS/imscp_v1p1.xsd" ] || [ ! -f "$SCHEMAS/qtiv2p1/imsqti_v2p1.xsd" ]; then
  echo "the IMS QTI 2.1 and CP 1.1 schemas are not here ('${SCHEMAS}'): set IONDRIL_QTI_SCHEMAS to their folder"
  exit 77
fi
command -v xmllint >/dev/null || { echo "xmllint not installed"; exit 77; }
command -v unzip >/dev/null || { echo "unzip not installed"; exit 77; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The selections of the readers' tests (tests/formats/sheets.mjs).
selections=(
  "--positive 3 --type 3 --negative 6 --mix 1"
  "--positive 2 --type 1 --negative 1 --mix 2"
  "--positive 2 --type 5 --negative 1 --mix 1"
  "--positive 3 --type 4 --negative 3 --mix 2"
  "--positive 1 --type 3 --negative 5 --mix 3"
)
files=0
for s in "${!selections[@]}"; do
  read -ra selection <<<"${selections[$s]}"
  dir="$WORK/$s"
  mkdir "$dir"
  env LC_ALL=C ASAN_OPTIONS=detect_leaks=0 "$PROGRAM" --worksheet "${selection[@]}" --count 40 \
    --versions 4 --seed 20260315 --format qti </dev/null >"$dir/package.zip" ||
    { fail "${selections[$s]}: the program exited $?"; continue; }
  (cd "$dir" && unzip -q package.zip) || { fail "${selections[$s]}: unzip"; continue; }
  qti=("$dir"/items/*.xml "$dir"/tests/*.xml)
  [ "${#qti[@]}" -eq 164 ] || fail "${selections[$s]}: ${#qti[@]} items and tests, not 164"
  out=$(xmllint --noout --schema "$SCHEMAS/qtiv2p1/imsqti_v2p1.xsd" "${qti[@]}" 2>&1) ||
    fail "${selections[$s]}: not valid QTI 2.1: $(grep -v ' validates$' <<<"$out" | head -n 5)"
  out=$(xmllint --noout --schema "$SCHEMAS/imscp_v1p1.xsd" "$dir/imsmanifest.xml" 2>&1) ||
    fail "${selections[$s]}: the manifest is not valid CP 1.1: $out"
  files=$((files + ${#qti[@]} + 1))
done
[ "$failures" -eq 0 ] || exit 1
echo "ok: $files files valid against the IMS QTI 2.1 and CP 1.1 schemas"
