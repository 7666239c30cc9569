# Reads falblok-tool --help into COMMANDS (each command, "history ACTION" for the
# history's) and OPTIONS_OF (a command's options, separated by spaces): a command's
# block runs from its line (two spaces, then the command) to the next one, and GEOMETRY
# stands for the options of its line. Sourced by the tests of what documents the tool.
# usage: read_help_summary FALBLOK_TOOL
read_help_summary()
{
    local help line geometry current
    help=$("$1" --help) || { echo "FAIL: $1 --help"; return 1; }
    geometry=$(grep '^GEOMETRY:' <<<"$help" | grep -o -- '--[a-z-]*' | tr '\n' ' ')
    COMMANDS=()
    declare -gA OPTIONS_OF=()
    while IFS= read -r line; do
        if [[ $line =~ ^\ \ (history\ [a-z]+|[a-z-]+) ]]; then
            COMMANDS+=("${BASH_REMATCH[1]}")
            OPTIONS_OF[${BASH_REMATCH[1]}]=""
        fi
        if ((${#COMMANDS[@]})) && [[ $line == '  '* ]]; then
            current=${COMMANDS[-1]}
            OPTIONS_OF[$current]+=" $(grep -o -- '--[a-z-]*' <<<"$line" | tr '\n' ' ')"
            [[ $line == *GEOMETRY* ]] && OPTIONS_OF[$current]+=" $geometry"
        fi
    done <<<"$help"
    # play, replay, info, codes, top-list, top-record, four of history, verify
    ((${#COMMANDS[@]} >= 11)) || { echo "FAIL: only ${#COMMANDS[@]} commands read from --help"; return 1; }
}
