# bash completion for skiffmate-cli                           -*- shell-script -*-

_skiffmate_cli()
{
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD-1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    local commands="integrate unintegrate remove list check update rollback source cleanup status help"
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${words[1]} options="--help --verbose"
    case $command in
        integrate) options+=" --force" ;;
        remove) options+=" --yes" ;;
        list | status) options+=" --json" ;;
        check) options+=" --all --jobs --json" ;;
        update) options+=" --all --jobs --allow-key-change" ;;
        source)
            options+=" --json"
            if ((cword == 2)); then
                COMPREPLY=($(compgen -W "set show clear" -- "$cur"))
                return
            fi
            # The source itself after the AppImage of "source set".
            if [[ ${words[2]} == set ]] && ((cword == 4)); then
                COMPREPLY=($(compgen -W "github: gitlab: forgejo:" -- "$cur"))
                compopt -o nospace 2>/dev/null
                return
            fi
            ;;
        help)
            ((cword == 2)) && COMPREPLY=($(compgen -W "$commands" -- "$cur"))
            return
            ;;
    esac

    if [[ $prev == --jobs || $prev == -j ]]; then
        COMPREPLY=($(compgen -W "1 2 4 8 16" -- "$cur"))
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $command in
        integrate | unintegrate | remove | check | update | rollback | source)
            # AppImages and the directories that may hold them.
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -X '!*.[Aa][Pp][Pp][Ii][Mm][Aa][Gg][Ee]' -- "$cur") $(compgen -d -- "$cur"))
            ;;
    esac
}
complete -F _skiffmate_cli skiffmate-cli
