#!/usr/bin/env bash
# Sets everything up, then builds the Debian package into build/package/:
#   apt-get install ./build/package/falblok_*.deb
# puts falblok and falblok-tool on the PATH, the skins in /usr/share/falblok and the
# trainer in the desktop menu.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
rm -rf build/package
cpack --config build/CPackConfig.cmake -B "$PWD/build/package"
rm -rf build/package/_CPack_Packages
ls build/package/falblok_*.deb
