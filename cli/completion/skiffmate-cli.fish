# fish completion for skiffmate-cli

set -l commands integrate unintegrate remove list check update rollback source cleanup status help

complete -c skiffmate-cli -f
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -l help -d 'Show the help'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Show the version'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a integrate -d 'Give AppImages menu entries, moving them into the destination'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a unintegrate -d 'Remove the menu entries of AppImages'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a rollback -d 'Bring back the version an update replaced'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a remove -d 'Move AppImages to the trash, remove their menu entries'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a list -d 'List the integrated AppImages'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a check -d 'Look for updates'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a update -d 'Update AppImages'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a source -d 'Set, show or clear where AppImages without update information are published'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a cleanup -d 'Remove the menu entries of AppImages that are gone'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a status -d 'Show how Skiffmate is set up'
complete -c skiffmate-cli -n "not __fish_seen_subcommand_from $commands" -a help -d 'Show the help of a command'

complete -c skiffmate-cli -n "__fish_seen_subcommand_from help" -a "$commands"
complete -c skiffmate-cli -n "__fish_seen_subcommand_from $commands" -s h -l help -d 'Show the help'
complete -c skiffmate-cli -n "__fish_seen_subcommand_from integrate" -s f -l force -d 'Replace a file at the target path'
complete -c skiffmate-cli -n "__fish_seen_subcommand_from remove" -s y -l yes -d 'Do not ask for confirmation'
complete -c skiffmate-cli -n "__fish_seen_subcommand_from list status check source" -l json -d 'Print JSON'
complete -c skiffmate-cli -n "__fish_seen_subcommand_from update" -l allow-key-change -d 'Accept an update signed with another key'
complete -c skiffmate-cli -n "__fish_seen_subcommand_from source; and not __fish_seen_subcommand_from set show clear" -a set -d 'Set where an AppImage is published'
complete -c skiffmate-cli -n "__fish_seen_subcommand_from source; and not __fish_seen_subcommand_from set show clear" -a show -d 'Show the sources set'
complete -c skiffmate-cli -n "__fish_seen_subcommand_from source; and not __fish_seen_subcommand_from set show clear" -a clear -d 'Remove the source of AppImages'
# the source itself after the AppImage of "source set"
complete -c skiffmate-cli -n "__fish_seen_subcommand_from set; and test (count (commandline -opc)) -eq 4" -a 'github: gitlab: forgejo:'
complete -c skiffmate-cli -n "__fish_seen_subcommand_from check update" -l all -d 'Every integrated AppImage'
complete -c skiffmate-cli -n "__fish_seen_subcommand_from check update" -s j -l jobs -x -a '1 2 4 8 16' -d 'AppImages at once'
# AppImages and the directories that may hold them
function __skiffmate_cli_appimages
    for path in (commandline -ct)*
        if test -d $path
            echo $path/
        else if string match -qi -- '*.appimage' $path
            echo $path
        end
    end
end
complete -c skiffmate-cli -n "__fish_seen_subcommand_from integrate unintegrate remove check update rollback show clear; or begin; __fish_seen_subcommand_from set; and test (count (commandline -opc)) -eq 3; end" -a '(__skiffmate_cli_appimages)'
