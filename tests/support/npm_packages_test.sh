#!/usr/bin/env bash
# npm_packages.sh skips the tests that need the npm packages, with the reason,
# where npm cannot reach the registry, and fails on any other fault of npm ci;
# a fake npm stands for the real one, failing with the code it is given.
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cat >"$work/npm" <<'FAKE'
#!/bin/sh
[ -z "$NPM_CODE" ] && exit 0
echo "npm error code $NPM_CODE"
echo "npm error A complete log of this run can be found in: /tmp/x.log"
exit 1
FAKE
chmod +x "$work/npm"

# code, the exit status of install, words its last line must hold
while read -r code status words; do
  out=$(NPM_CODE=$code sh "$here/npm_packages.sh" install "$work" "$work/npm")
  rc=$?
  [ "$rc" -eq "$status" ] || fail "npm failing with '$code': install exited $rc, not $status"
  case $(printf '%s\n' "$out" | tail -n 1) in
    *"$words"*) ;;
    *) fail "npm failing with '$code': install said '$(printf '%s\n' "$out" | tail -n 1)'" ;;
  esac
  run=$(sh "$here/npm_packages.sh" run "$work" echo ran)
  rc=$?
  if [ "$status" -eq 77 ]; then
    [ "$rc" -eq 77 ] || fail "after '$code' a test that needs the packages exited $rc, not 77"
    case $run in
      "skipped: needs the npm packages, which npm ci could not install: "*"$words"*) ;;
      *) fail "after '$code' the test said '$run'" ;;
    esac
  else
    [ "$run" = ran ] || fail "after '$code' the test did not run: '$run'"
  fi
done <<'CASES'
UNABLE_TO_GET_ISSUER_CERT_LOCALLY 77 intercept TLS
SELF_SIGNED_CERT_IN_CHAIN 77 intercept TLS
ENOTFOUND 77 cannot be reached
ECONNRESET 77 cannot be reached
EUSAGE 1 A complete log
CASES
NPM_CODE="" sh "$here/npm_packages.sh" install "$work" "$work/npm" || fail "a good npm ci failed"
[ "$(sh "$here/npm_packages.sh" run "$work" echo ran)" = ran ] || fail "after a good npm ci the test did not run"

[ "$failures" -eq 0 ] || exit 1
echo "ok"
