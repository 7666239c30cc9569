#!/usr/bin/env bash
# Builds the Debian package from the build tree, as tools/package.sh does, into a
# folder of its own; fails on any error or warning of lintian, or when the package
# lacks one of the files a player or a software centre looks for.
# usage: package_test.sh BUILD_FOLDER
set -uo pipefail
build=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$folder" >"$folder/cpack.log" 2>&1 || { cat "$folder/cpack.log"; exit 1; }
package=$(ls "$folder"/falblok_*.deb) || exit 1

failures=0
report=$(lintian --fail-on error,warning "$package" 2>&1) && status=0 || status=$?
grep -v 'running with root privileges' <<<"$report"
((status == 0)) || { echo "FAIL: lintian reports errors or warnings (status $status)"; failures=$((failures + 1)); }

contents=$(dpkg-deb -c "$package" | awk '{print $6}' | sed 's|^\./|/|')
for path in /usr/games/falblok /usr/games/falblok-tool \
    /usr/share/games/falblok/ZR_skin.bmp /usr/share/games/falblok/TN_skin.bmp \
    /usr/share/applications/org.falblok.trainer.desktop /usr/share/icons/hicolor/64x64/apps/falblok.png \
    /usr/share/metainfo/org.falblok.trainer.metainfo.xml \
    /usr/share/man/man6/falblok.6.gz /usr/share/man/man6/falblok-tool.6.gz \
    /usr/share/bash-completion/completions/falblok-tool \
    /usr/share/doc/falblok/copyright /usr/share/doc/falblok/changelog.gz; do
    grep -qx -- "$path" <<<"$contents" || { echo "FAIL: the package has no $path"; failures=$((failures + 1)); }
done

((failures == 0)) && echo "package: $(basename "$package") is lintian clean and complete"
exit $((failures > 0))
