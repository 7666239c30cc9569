# bash completion for falblok-tool: its commands, each command's options, and files
# of the kind an argument takes (archives .zrs, top-100 tables .dat, histories .sqlite).
# Installed as bash-completion's falblok-tool, loaded when the command is first
# completed; it needs nothing of bash-completion's own functions.

# Files whose names end in .SUFFIX, and folders to walk into.
_falblok_tool_files()
{
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    COMPREPLY+=($(compgen -d -- "$cur"))
    COMPREPLY+=($(compgen -f -X "!*.$1" -- "$cur"))
}

_falblok_tool()
{
    local cur=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W 'play replay info codes top-list top-record history verify --help' -- "$cur"))
        return
    fi

    local command=${COMP_WORDS[1]} action=""
    if [[ $command == history ]]; then
        if ((COMP_CWORD == 2)); then
            COMPREPLY=($(compgen -W 'list export import check' -- "$cur"))
            return
        fi
        action=${COMP_WORDS[2]}
    fi

    # The value of an option.
    case $previous in
        --out|--opponent|--from) _falblok_tool_files zrs; return ;;
        --db) _falblok_tool_files sqlite; return ;;
        --seed|--opponent-seed|--player-seed|--at|--keys|--width|--height|--block) return ;;
    esac

    local geometry='--width --height --block --mono' options="" files=""
    case $command${action:+ $action} in
        play) options="--seed --from --at $geometry --opponent-seed --opponent --keys --out" ;;
        replay) options="$geometry --player-seed" files=zrs ;;
        info|codes) files=zrs ;;
        top-list|verify) files=dat ;;
        top-record) options="--out" files=dat ;;
        'history list'|'history check') options="--db" ;;
        'history export') options="--out --db" ;;
        'history import') options="--width --height --db" files=zrs ;;
    esac
    if [[ $cur == -* || -z $files ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        _falblok_tool_files $files
    fi
}

complete -F _falblok_tool falblok-tool
