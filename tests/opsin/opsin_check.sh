#!/usr/bin/env bash
# Runs OPSIN once over every name the drill accepts for every compound it can
# ask, with real compounds only or without, and fails on a disagreement with
# the drill's formula that neither the chemistry notes nor OPSIN's limits
# (opsin_limits.txt, each tied to the compounds it names) cover. Skipped (77)
# where Java or OPSIN (Debian's libopsin-java) is missing.
# Usage: opsin_check.sh OPSIN_REVIEW [JAR]
set -euo pipefail
review=$1
jar=${2:-${IONDRIL_OPSIN_JAR:-/usr/share/java/opsin-cli.jar}}
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v java >/dev/null 2>&1 || [ ! -r "$jar" ]; then
  echo "skipped: needs java and $jar (tools/setup --all installs them)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$review" names >"$work/names.txt"
# One JVM for every name; OPSIN writes a line for each, empty where it reads none.
java -jar "$jar" -osmi -n <"$work/names.txt" >"$work/names.smi" 2>"$work/opsin.log"
if [ "$(wc -l <"$work/names.smi")" -ne "$(wc -l <"$work/names.txt")" ]; then
  echo "OPSIN gave $(wc -l <"$work/names.smi") lines for $(wc -l <"$work/names.txt") names"
  exit 1
fi
"$review" check "$work/names.smi" "$here/opsin_limits.txt"

# The check itself holds: without OPSIN's limits, the names OPSIN cannot read
# (sodium phosphide) are disagreements it reports and fails on.
if "$review" check "$work/names.smi" /dev/null >"$work/unlimited.txt"; then
  echo "the check passed without OPSIN's limits"
  exit 1
fi
grep -q "^not covered: sodium phosphide " "$work/unlimited.txt"

# A limit covers only the compounds it is tied to: without Cu2O among the
# oxides it names, copper(I) oxide, which OPSIN reads as CuO, is reported.
sed 's/^unbalanced | oxide | Cu2O, /unbalanced | oxide | /' "$here/opsin_limits.txt" >"$work/untied.txt"
if "$review" check "$work/names.smi" "$work/untied.txt" >"$work/untied.out"; then
  echo "the check passed with copper(I) oxide left out of the oxides' limit"
  exit 1
fi
grep -q "^not covered: copper(I) oxide " "$work/untied.out"
