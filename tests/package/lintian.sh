#!/usr/bin/env bash
# The Debian package passes lintian, Debian's own checks of a package, with no
# error and no warning.
# shellcheck source=lib.bash
source "$(dirname "$0")/lib.bash"
command -v lintian >/dev/null || {
  echo "skipped: needs lintian (apt-get install lintian)"
  exit 77
}
make_package
out=$(lintian --fail-on error,warning "$DEB" 2>&1) || fail "lintian:"$'\n'"$out"
echo "$out"
finish
