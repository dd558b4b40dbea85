# The content bake: turns the sources under content/ into what the game loads from
# <build>/content/. Every step is a build rule of its own, so Ninja runs them in parallel and a second
# build does nothing. docs/content.md describes the layout the runtime relies on.

set(VASHTEL_CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(VASHTEL_CONTENT_OUT ${PROJECT_BINARY_DIR}/content)
set(VASHTEL_CONTENT_WORK ${PROJECT_BINARY_DIR}/content-work)

find_program(VASHTEL_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(VASHTEL_SOX sox REQUIRED)
find_program(VASHTEL_OGGENC oggenc REQUIRED)
find_program(VASHTEL_ABC2MIDI abc2midi REQUIRED)
find_program(VASHTEL_FLUIDSYNTH fluidsynth REQUIRED)
set(VASHTEL_SOUND_FONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH "General MIDI sound font the music renders with")
set(VASHTEL_NODE_MODULES ${PROJECT_SOURCE_DIR}/node_modules CACHE PATH "Where npm ci put the icon and font packages")
if(NOT EXISTS ${VASHTEL_NODE_MODULES}/@iconify-json/game-icons/icons.json)
    message(FATAL_ERROR "The icon and font packages are missing; run tools/install-deps (npm ci).")
endif()

# Every file the bake produces; the content target depends on all of them.
set_property(GLOBAL PROPERTY VASHTEL_CONTENT_OUTPUTS "")
function(vashtel_content_output)
    set_property(GLOBAL APPEND PROPERTY VASHTEL_CONTENT_OUTPUTS ${ARGN})
endfunction()

# vashtel_mirror_text(<folders...>): links the text folders into the output, so edits show at once.
function(vashtel_mirror_text)
    file(MAKE_DIRECTORY ${VASHTEL_CONTENT_OUT})
    foreach(folder IN LISTS ARGN)
        set(link ${VASHTEL_CONTENT_OUT}/${folder})
        if(NOT IS_SYMLINK ${link})
            file(CREATE_LINK ${VASHTEL_CONTENT_SOURCE}/${folder} ${link} SYMBOLIC)
        endif()
    endforeach()
endfunction()

# vashtel_bake_sprite(<atlas> <sprite-name> <svg> [DEPENDS <files...>]): rasterises one SVG for an atlas.
function(vashtel_bake_sprite atlas name svg)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    set(base ${VASHTEL_CONTENT_WORK}/sprites/${name})
    get_filename_component(folder ${base} DIRECTORY)
    add_custom_command(
        OUTPUT ${base}.png ${base}.json
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E env RSVG_CONVERT=${VASHTEL_RSVG_CONVERT}
                $<TARGET_FILE:vashtel_bake_sprite> ${name} ${svg} ${base}.png ${base}.json
        DEPENDS ${svg} vashtel_bake_sprite ${ARG_DEPENDS}
        COMMENT "Rasterising ${name}"
        VERBATIM)
    set_property(GLOBAL APPEND PROPERTY VASHTEL_ATLAS_${atlas} ${base}.json)
endfunction()

# vashtel_bake_atlas(<atlas>): packs every sprite added for the atlas into atlases/<atlas>.png and .json.
function(vashtel_bake_atlas atlas)
    get_property(layouts GLOBAL PROPERTY VASHTEL_ATLAS_${atlas})
    list(SORT layouts)
    set(list_file ${VASHTEL_CONTENT_WORK}/atlases/${atlas}.list)
    list(JOIN layouts "\n" lines)
    # Written only when it changes, so adding or removing a sprite rebakes the atlas and nothing else.
    file(GENERATE OUTPUT ${list_file} CONTENT "${lines}\n")
    set(out ${VASHTEL_CONTENT_OUT}/atlases)
    add_custom_command(
        OUTPUT ${out}/${atlas}.json ${out}/${atlas}.png
        COMMAND $<TARGET_FILE:vashtel_bake_atlas> ${atlas} ${list_file} ${out}
        DEPENDS ${layouts} ${list_file} vashtel_bake_atlas
        COMMENT "Packing atlas ${atlas}"
        VERBATIM)
    vashtel_content_output(${out}/${atlas}.json ${out}/${atlas}.png)
endfunction()

# vashtel_art_atlases(): one atlas for each folder under content/art, of every SVG below it.
function(vashtel_art_atlases)
    file(GLOB folders LIST_DIRECTORIES true ${VASHTEL_CONTENT_SOURCE}/art/*)
    foreach(folder IN LISTS folders)
        if(NOT IS_DIRECTORY ${folder})
            continue()
        endif()
        get_filename_component(atlas ${folder} NAME)
        file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${folder}/*.svg)
        foreach(svg IN LISTS svgs)
            file(RELATIVE_PATH relative ${VASHTEL_CONTENT_SOURCE}/art ${svg})
            string(REGEX REPLACE "\\.svg$" "" name ${relative})
            vashtel_bake_sprite(${atlas} ${name} ${svg})
        endforeach()
        if(NOT atlas STREQUAL "icons")
            vashtel_bake_atlas(${atlas})
        endif()
    endforeach()
    # New atlas folders appear at the next configure; the glob above runs again on every build.
    file(GLOB_RECURSE all_svgs CONFIGURE_DEPENDS ${VASHTEL_CONTENT_SOURCE}/art/*.svg)
endfunction()

# vashtel_icon_atlas(<list-file>): styles the icons the list names into the icons atlas, with any
# hand-drawn SVGs under content/art/icons/.
function(vashtel_icon_atlas list_file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
    set(icon_set ${VASHTEL_NODE_MODULES}/@iconify-json/game-icons/icons.json)
    file(STRINGS ${list_file} lines)
    set(seen "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if("${line}" STREQUAL "" OR "${line}" MATCHES "^#")
            continue()
        endif()
        if(NOT line MATCHES "^([a-z0-9-]+)( +as +([a-z0-9_/-]+))?( +([a-z]+))?$")
            message(FATAL_ERROR "${list_file}: cannot read '${line}' (icon-name [as alias] [colour])")
        endif()
        set(icon ${CMAKE_MATCH_1})
        set(alias ${CMAKE_MATCH_3})
        set(colour ${CMAKE_MATCH_5})
        if("${alias}" STREQUAL "")
            set(alias ${icon})
        endif()
        if("${colour}" STREQUAL "")
            set(colour white)
        endif()
        if(alias IN_LIST seen)
            message(FATAL_ERROR "${list_file}: the icon name '${alias}' is used twice")
        endif()
        list(APPEND seen ${alias})
        foreach(style IN ITEMS gradient white)
            if(style STREQUAL "white")
                set(name icons/white/${alias})
            else()
                set(name icons/${alias})
            endif()
            set(svg ${VASHTEL_CONTENT_WORK}/icon-svg/${name}.svg)
            get_filename_component(folder ${svg} DIRECTORY)
            add_custom_command(
                OUTPUT ${svg}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                COMMAND $<TARGET_FILE:vashtel_bake_icon> ${icon_set} ${icon} ${colour} ${style} ${svg}
                DEPENDS ${icon_set} vashtel_bake_icon
                COMMENT "Styling icon ${name}"
                VERBATIM)
            vashtel_bake_sprite(icons ${name} ${svg})
        endforeach()
    endforeach()
    vashtel_bake_atlas(icons)
endfunction()

# vashtel_fonts(<package-file>...): copies font files from the npm packages into fonts/.
function(vashtel_fonts)
    foreach(font IN LISTS ARGN)
        set(source ${VASHTEL_NODE_MODULES}/${font})
        get_filename_component(file ${font} NAME)
        set(target ${VASHTEL_CONTENT_OUT}/fonts/${file})
        add_custom_command(
            OUTPUT ${target}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target}
            DEPENDS ${source}
            VERBATIM)
        vashtel_content_output(${target})
    endforeach()
endfunction()

# vashtel_sounds(): bakes every recipe under content/sound into sound/<name>.ogg and copies the
# sound table next to them.
function(vashtel_sounds)
    set(script ${PROJECT_SOURCE_DIR}/tools/bake/bake_sound.sh)
    file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${VASHTEL_CONTENT_SOURCE}/sound/*.sox
         ${VASHTEL_CONTENT_SOURCE}/sound/*.abc)
    set(names "")
    foreach(recipe IN LISTS recipes)
        get_filename_component(name ${recipe} NAME_WE)
        if(name IN_LIST names)
            message(FATAL_ERROR "${recipe}: another recipe already makes sound/${name}.ogg")
        endif()
        list(APPEND names ${name})
        set(ogg ${VASHTEL_CONTENT_OUT}/sound/${name}.ogg)
        add_custom_command(
            OUTPUT ${ogg}
            COMMAND ${CMAKE_COMMAND} -E env SOX=${VASHTEL_SOX} OGGENC=${VASHTEL_OGGENC} ABC2MIDI=${VASHTEL_ABC2MIDI}
                    FLUIDSYNTH=${VASHTEL_FLUIDSYNTH} SOUND_FONT=${VASHTEL_SOUND_FONT} ${script} ${recipe} ${ogg}
            DEPENDS ${recipe} ${script}
            COMMENT "Baking sound ${name}"
            VERBATIM)
        vashtel_content_output(${ogg})
    endforeach()
    set(table ${VASHTEL_CONTENT_SOURCE}/sound/sounds.json)
    if(EXISTS ${table})
        add_custom_command(
            OUTPUT ${VASHTEL_CONTENT_OUT}/sound/sounds.json
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${table} ${VASHTEL_CONTENT_OUT}/sound/sounds.json
            DEPENDS ${table}
            VERBATIM)
        vashtel_content_output(${VASHTEL_CONTENT_OUT}/sound/sounds.json)
    endif()
endfunction()

# vashtel_content_target(): the target that makes all of the above.
function(vashtel_content_target)
    get_property(outputs GLOBAL PROPERTY VASHTEL_CONTENT_OUTPUTS)
    add_custom_target(content ALL DEPENDS ${outputs})
endfunction()
