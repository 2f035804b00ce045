#!/usr/bin/env bash
# Finds a locale that writes numbers with a decimal comma, for the tests that
# run the program in one: an installed one, else de_DE.UTF-8 made with
# localedef into FOLDER from the system's locale sources. Prints its name and,
# for a made one, the folder that LOCPATH must name ("de_DE.utf8",
# "de_DE.UTF-8 FOLDER"); exit 77 with the reason when none can be had.
# Usage: comma_locale.sh FOLDER
set -u
folder=${1:?usage: $0 FOLDER}

comma() { [ "$(env "$@" locale decimal_point 2>/dev/null)" = "," ]; }
utf8() { [ "$(env "$@" locale charmap 2>/dev/null)" = "UTF-8" ]; }

for name in $(locale -a 2>/dev/null | grep -Ei '^(de_DE|fr_FR|ru_RU|tr_TR|es_ES|it_IT)\.utf-?8$'); do
  if comma LC_ALL="$name" && utf8 LC_ALL="$name"; then
    echo "$name"
    exit 0
  fi
done
command -v localedef >/dev/null || { echo "no comma locale installed and no localedef to make one"; exit 77; }
mkdir -p "$folder"
# localedef exits 1 for mere warnings, with the locale made: what counts is whether it works.
out=$(localedef -i de_DE -f UTF-8 "$folder/de_DE.UTF-8" 2>&1)
if ! comma LOCPATH="$folder" LC_ALL=de_DE.UTF-8 || ! utf8 LOCPATH="$folder" LC_ALL=de_DE.UTF-8; then
  echo "no comma locale installed, and localedef cannot make de_DE.UTF-8 (are the locale sources, Debian's locales package, missing?): $out"
  exit 77
fi
echo "de_DE.UTF-8 $folder"
