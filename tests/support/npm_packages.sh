#!/bin/sh
# The npm packages that the browser and format tests drive Chromium with,
# installed into the build folder from the npm registry.
#
#   npm_packages.sh install DIR NPM
#     runs `NPM ci` in DIR. Where the registry cannot be reached (no network,
#     a proxy in the way, a network that intercepts TLS) it says why, leaves
#     the reason in DIR/npm-skipped and is skipped (exit 77); any other
#     failure (a lock file out of step, say) fails.
#   npm_packages.sh run DIR COMMAND...
#     runs a test that needs the packages; skipped, with that reason, where
#     they could not be installed.
set -u
mode=${1:?usage: npm_packages.sh install DIR NPM | run DIR COMMAND...}
dir=${2:?the folder of package.json}
shift 2
skipped="$dir/npm-skipped"

# Why npm could not reach the registry, from its error code, or "" when the
# code is none of a network's.
network_reason() {
  case $1 in
    UNABLE_TO_GET_ISSUER_CERT_LOCALLY | UNABLE_TO_VERIFY_LEAF_SIGNATURE | SELF_SIGNED_CERT_IN_CHAIN | \
      DEPTH_ZERO_SELF_SIGNED_CERT | CERT_UNTRUSTED | CERT_HAS_EXPIRED | ERR_TLS_CERT_ALTNAME_INVALID)
      echo "the registry's certificate is not trusted here ($1): the network may intercept TLS;" \
        "npm takes its certificate authority with npm config set cafile FILE"
      ;;
    ENOTFOUND | EAI_AGAIN | ECONNREFUSED | ECONNRESET | ETIMEDOUT | ENETUNREACH | EHOSTUNREACH | \
      EPROTO | ERR_SOCKET_TIMEOUT | E403 | E407 | E502 | E503 | E504)
      echo "the registry cannot be reached ($1): no network, or a proxy in the way"
      ;;
  esac
}

case $mode in
  install)
    npm=${1:?the npm program}
    rm -f "$skipped"
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if (cd "$dir" && "$npm" ci --no-audit --no-fund --loglevel=error) >"$log" 2>&1; then
      exit 0
    fi
    cat "$log"
    code=$(sed -n -e 's/^npm ERR! code \([A-Za-z0-9_]*\).*/\1/p' \
      -e 's/^npm error code \([A-Za-z0-9_]*\).*/\1/p' "$log" | head -n 1)
    reason=$(network_reason "$code")
    [ -n "$reason" ] || exit 1
    echo "$reason" >"$skipped"
    echo "skipped: npm ci could not install the test packages: $reason"
    exit 77
    ;;
  run)
    if [ -e "$skipped" ]; then
      echo "skipped: needs the npm packages, which npm ci could not install: $(cat "$skipped")"
      exit 77
    fi
    exec "$@"
    ;;
  *)
    echo "npm_packages.sh: unknown mode '$mode'" >&2
    exit 2
    ;;
esac
