# The layers' rules, checked when the build is configured: a target that links past its layer
# stops the configuration with the target, what it links and the rule it breaks.
#
# A folder may link the targets of the folders listed for it (ARCHITECTURE.md) and of its own;
# tests and benchmarks, which compare against the libraries beneath ours, are exempt. Two rules
# hold besides: libappimage is linked by the integration library's module alone (libappimage
# brings the image libraries into every process that maps it), and Qt Gui and Widgets stay
# out of the Core-only libraries and of the programs that must not load a window system,
# neither linked nor compiled against.

set(_skiffmate_layer_common "")
set(_skiffmate_layer_binfmt-bypass common)
set(_skiffmate_layer_appimageupdate common)
set(_skiffmate_layer_resources "")
set(_skiffmate_layer_shared common appimageupdate resources)
set(_skiffmate_layer_i18n common shared)
set(_skiffmate_layer_ui common shared i18n appimageupdate resources)
# the main window asks the updater library whether updates exist; the static "Skiffmate" uses
# the interpreter's launch rules
set(_skiffmate_layer_launcher common binfmt-bypass shared i18n appimageupdate resources)
set(_skiffmate_layer_daemon common shared i18n appimageupdate)
set(_skiffmate_layer_cli common shared i18n appimageupdate)
set(_skiffmate_layer_demo common shared)
set(_skiffmate_layer_packaging common)

# Targets that may load no window system (besides everything in common/ and binfmt-bypass/).
set(_skiffmate_no_gui_targets skiffmate-shared appimageupdate skiffmate-i18n skiffmate-cli skiffmated
    skiffmated-core)
# The one target that links libappimage itself.
set(_skiffmate_libappimage_owner skiffmate-libappimage)

# The top-level folder a directory belongs to, or "" for the root and cmake/.
function(_skiffmate_folder_of dir out)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${dir}")
    string(REGEX REPLACE "/.*" "" folder "${rel}")
    set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(_skiffmate_collect_targets dir out)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        _skiffmate_collect_targets("${sub}" more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# What a target links, directly: its own and its interface link items, generator expressions
# that only wrap a name reduced to the name.
function(_skiffmate_link_items target out)
    set(items "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(value ${target} ${property})
        if(value)
            list(APPEND items ${value})
        endif()
    endforeach()
    set(names "")
    foreach(item IN LISTS items)
        string(REGEX REPLACE "^\\$<(BUILD_INTERFACE|LINK_ONLY|TARGET_FILE):(.*)>$" "\\2" item "${item}")
        list(APPEND names "${item}")
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

function(_skiffmate_is_libappimage item out)
    set(result FALSE)
    if(item MATCHES "^(libappimage|libappimage_static)$" OR item MATCHES "^PkgConfig::.*LIBAPPIMAGE"
       OR item MATCHES "(^|/)libappimage\\.so")
        set(result TRUE)
    endif()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

function(skiffmate_check_layers)
    _skiffmate_collect_targets("${CMAKE_SOURCE_DIR}" targets)
    set(violations "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "UTILITY" OR type STREQUAL "GLOBAL_TARGET")
            continue()
        endif()
        get_target_property(dir ${target} SOURCE_DIR)
        file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${dir}")
        if(rel MATCHES "(^|/)(tests|benchmarks)(/|$)")
            continue()
        endif()
        _skiffmate_folder_of("${dir}" folder)
        if(NOT DEFINED _skiffmate_layer_${folder})
            continue()
        endif()
        set(allowed ${folder} ${_skiffmate_layer_${folder}})
        list(JOIN _skiffmate_layer_${folder} ", " allowed_text)
        set(no_gui FALSE)
        if(folder MATCHES "^(common|binfmt-bypass)$" OR target IN_LIST _skiffmate_no_gui_targets)
            set(no_gui TRUE)
        endif()

        # Not even compiled against: a header naming a widget type would pull its library in
        # through whoever uses it.
        if(no_gui)
            foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
                get_target_property(include_dirs ${target} ${property})
                if(include_dirs MATCHES "Qt(Gui|Widgets|Quick|Qml)")
                    list(APPEND violations "${target} (${folder}/) compiles against ${CMAKE_MATCH_0}: it must load no window system")
                endif()
            endforeach()
        endif()

        _skiffmate_link_items(${target} items)
        foreach(item IN LISTS items)
            _skiffmate_is_libappimage("${item}" is_libappimage)
            if(is_libappimage AND NOT target STREQUAL _skiffmate_libappimage_owner)
                list(APPEND violations "${target} (${folder}/) links ${item}: libappimage is loaded through the integration library's module only")
                continue()
            endif()
            if(no_gui AND item MATCHES "^Qt5::(Gui|Widgets|Quick|QuickWidgets|Qml)$")
                list(APPEND violations "${target} (${folder}/) links ${item}: it must load no window system")
                continue()
            endif()
            if(NOT TARGET "${item}")
                continue()
            endif()
            get_target_property(aliased "${item}" ALIASED_TARGET)
            if(aliased)
                set(item "${aliased}")
            endif()
            get_target_property(imported "${item}" IMPORTED)
            if(imported)
                continue()
            endif()
            get_target_property(item_dir "${item}" SOURCE_DIR)
            _skiffmate_folder_of("${item_dir}" item_folder)
            if(NOT item_folder IN_LIST allowed)
                list(APPEND violations "${target} (${folder}/) links ${item} (${item_folder}/): ${folder}/ may use only ${allowed_text}")
            endif()
        endforeach()
    endforeach()
    if(violations)
        list(REMOVE_DUPLICATES violations)
        list(JOIN violations "\n  " text)
        message(FATAL_ERROR "Targets link past their layer:\n  ${text}")
    endif()
endfunction()
