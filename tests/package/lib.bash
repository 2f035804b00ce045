# What the package tests share: the package made afresh by cpack from the
# build folder, into a scratch folder removed at the end, and failures counted
# rather than ending the script, which ends with finish. Sourced by each test
# script, whose arguments are the source folder, cpack and the build's
# CPackConfig.cmake. IONDRIL_MISSING names a part the build was configured
# without, which the package needs: the test is then skipped.
set -u
# shellcheck disable=SC2034 # the scripts that source this use it
SOURCE=${1:?usage: $0 SOURCE_DIR CPACK CPACK_CONFIG}
CPACK=${2:?usage: $0 SOURCE_DIR CPACK CPACK_CONFIG}
CONFIG=${3:?usage: $0 SOURCE_DIR CPACK CPACK_CONFIG}
if [ -n "${IONDRIL_MISSING:-}" ]; then
  echo "skipped: the build was configured without $IONDRIL_MISSING (tools/setup installs it)"
  exit 77
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Ends the test: exit 1 when anything failed, else "ok".
finish() {
  [ "$failures" -eq 0 ] || exit 1
  echo "ok"
}

# Makes the package and sets DEB to it, or ends the test.
make_package() {
  local out
  out=$("$CPACK" -G DEB --config "$CONFIG" -B "$WORK/cpack" 2>&1) || {
    echo "FAIL: cpack -G DEB made no package: $out" >&2
    exit 1
  }
  DEB=$(find "$WORK/cpack" -maxdepth 1 -name '*.deb' | head -n 1)
  [ -n "$DEB" ] || {
    echo "FAIL: cpack -G DEB made no .deb: $out" >&2
    exit 1
  }
}
