#!/usr/bin/env bash
# Renders each manual page as man does for a reader and for lintian, and fails on any
# warning of man or groff or on a page without its sections; the page of falblok-tool
# must name every command and option that falblok-tool --help names.
# usage: man_pages_test.sh FALBLOK_TOOL FALBLOK_TOOL_PAGE OTHER_PAGE...
set -uo pipefail
tool=$1 tool_page=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for page in "${@:2}"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$page: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION FILES 'SEE ALSO'; do
        grep -qx "$section" <<<"$text" || fail "$page has no section $section"
    done
done

# shellcheck source=help_summary.sh
source "$(dirname "$0")/help_summary.sh"
read_help_summary "$tool" || failures=$((failures + 1))
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$tool_page" 2>/dev/null)
for command in "${COMMANDS[@]}"; do
    grep -q "^ *$command\b" <<<"$text" || fail "$tool_page does not describe '$command'"
    for option in ${OPTIONS_OF[$command]}; do
        grep -q -- "$option\b" <<<"$text" || fail "$tool_page does not name $option"
    done
done

((failures == 0)) && echo "man pages: rendered without warnings, every command described"
exit $((failures > 0))
