#!/usr/bin/env bash
# Asks falblok-tool's bash completion what it offers for partly typed command lines, in
# a folder of files of every kind an argument takes, and checks that it offers every
# command and every option that falblok-tool --help names for that command.
# usage: completion_test.sh COMPLETION_FILE FALBLOK_TOOL
set -uo pipefail
completion=$(realpath "$1") tool=$(realpath "$2") here=$(dirname "$(realpath "$0")")
# shellcheck source=/dev/null
source "$completion"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 2
mkdir saves
touch best.zrs 'my game.zrs' zrsim.dat history.sqlite notes.txt saves/old.zrs

failures=0
# The sorted offers, one per line, for LINE: its words split at spaces; a line that
# ends in a space completes a new, empty word.
offers()
{
    local line=$1
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _falblok_tool falblok-tool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort -u
}
expect()
{
    local line=$1 wanted actual
    wanted=$(printf '%s\n' "${@:2}" | sed '/^$/d' | sort -u)
    actual=$(offers "$line")
    if [[ $actual != "$wanted" ]]; then
        echo "FAIL: '$line' offers [${actual//$'\n'/ | }], expected [${wanted//$'\n'/ | }]"
        failures=$((failures + 1))
    fi
}

expect 'falblok-tool ' play replay info codes top-list top-record history verify --help
expect 'falblok-tool to' top-list top-record
expect 'falblok-tool history ' list export import check
expect 'falblok-tool history im' import
expect 'falblok-tool history import ' saves best.zrs 'my game.zrs'
expect 'falblok-tool history import --' --width --height --db
expect 'falblok-tool history import --db ' saves history.sqlite
expect 'falblok-tool history check --' --db
expect 'falblok-tool history export 3 --' --out --db
expect 'falblok-tool play --seed ' ''
expect 'falblok-tool play --keys ' ''
expect 'falblok-tool play --out ' saves best.zrs 'my game.zrs'
expect 'falblok-tool play --from m' 'my game.zrs'
expect 'falblok-tool play --opponent saves/' saves/old.zrs
expect 'falblok-tool replay --p' --player-seed
expect 'falblok-tool replay b' best.zrs
expect 'falblok-tool info ' saves best.zrs 'my game.zrs'
expect 'falblok-tool codes saves/' saves/old.zrs
expect 'falblok-tool verify ' saves zrsim.dat
expect 'falblok-tool top-list z' zrsim.dat
expect 'falblok-tool top-record 1 --' --out
expect 'falblok-tool unknown ' ''

# Every command and option of the summary.
# shellcheck source=help_summary.sh
source "$here/help_summary.sh"
read_help_summary "$tool" || failures=$((failures + 1))
for command in "${COMMANDS[@]}"; do
    first=${command%% *}
    offers 'falblok-tool ' | grep -qx -- "$first" || { echo "FAIL: command $first is not offered"; failures=$((failures + 1)); }
    offered=$(offers "falblok-tool $command --")
    for option in ${OPTIONS_OF[$command]}; do
        grep -qx -- "$option" <<<"$offered" || { echo "FAIL: '$command' does not offer $option"; failures=$((failures + 1)); }
    done
done

((failures == 0)) && echo "completion: all offers as expected"
exit $((failures > 0))
