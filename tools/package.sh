#!/usr/bin/env bash
# Sets everything up, then builds the Debian package into build/package/ and checks it
# with lintian (which tools/setup.sh installs), failing on any error or warning:
#   apt-get install ./build/package/falblok_*.deb
# puts falblok and falblok-tool in /usr/games (on a user's PATH), the skins in
# /usr/share/games/falblok, the trainer in the desktop menu and the software centres,
# the manual pages and bash completion for falblok-tool.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
rm -rf build/package
cpack --config build/CPackConfig.cmake -B "$PWD/build/package"
rm -rf build/package/_CPack_Packages
package=$(ls build/package/falblok_*.deb)
if command -v lintian >/dev/null; then
    report=$(lintian --fail-on error,warning "$package" 2>&1) && status=0 || status=$?
    grep -v 'running with root privileges' <<<"$report" || true
    [ "$status" -eq 0 ] || { echo "lintian: $package has errors or warnings" >&2; exit 1; }
    echo "lintian: $package is clean"
fi
echo "$package"
