# The content bake: turns the sources under content/ into what the game loads from
# <build>/content/. Every step is a build rule of its own, so Ninja runs them in parallel and a second
# build does nothing. docs/content.md describes the layout the runtime relies on.

set(VASHTEL_CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(VASHTEL_CONTENT_OUT ${PROJECT_BINARY_DIR}/content)
set(VASHTEL_CONTENT_WORK ${PROJECT_BINARY_DIR}/content-work)

# vashtel_bake_program(<variable> <program> <package>): finds a program the bake runs, or stops the
# configure with the package to install.
function(vashtel_bake_program variable program package)
    find_program(${variable} ${program})
    if(NOT ${variable} OR NOT EXISTS "${${variable}}")
        message(FATAL_ERROR "The content bake needs ${program}; install the Debian package ${package} "
                            "(tools/install-deps does).")
    endif()
endfunction()

vashtel_bake_program(VASHTEL_RSVG_CONVERT rsvg-convert librsvg2-bin)
vashtel_bake_program(VASHTEL_SOX sox sox)
vashtel_bake_program(VASHTEL_OGGENC oggenc vorbis-tools)
vashtel_bake_program(VASHTEL_ABC2MIDI abc2midi abcmidi)
vashtel_bake_program(VASHTEL_FLUIDSYNTH fluidsynth fluidsynth)
vashtel_bake_program(VASHTEL_FFMPEG ffmpeg ffmpeg)
set(VASHTEL_SOUND_FONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH "General MIDI sound font the music renders with")
if(NOT EXISTS ${VASHTEL_SOUND_FONT})
    message(FATAL_ERROR "The music renders with the sound font ${VASHTEL_SOUND_FONT}, which is missing; install "
                        "the Debian package timgm6mb-soundfont or set VASHTEL_SOUND_FONT.")
endif()
# A synthesiser that is installed but cannot start fails here, not halfway through a build.
execute_process(COMMAND ${VASHTEL_FLUIDSYNTH} --version RESULT_VARIABLE fluidsynth_result OUTPUT_QUIET ERROR_QUIET)
if(NOT fluidsynth_result EQUAL 0)
    message(FATAL_ERROR "${VASHTEL_FLUIDSYNTH} does not run; reinstall the Debian package fluidsynth.")
endif()
set(VASHTEL_NODE_MODULES ${PROJECT_SOURCE_DIR}/node_modules CACHE PATH "Where npm ci put the icon and font packages")
foreach(package IN ITEMS @iconify-json/game-icons @fontsource/lilita-one @fontsource/nunito)
    if(NOT EXISTS ${VASHTEL_NODE_MODULES}/${package}/package.json)
        message(FATAL_ERROR "The content package ${package} is missing; run tools/install-deps (npm ci).")
    endif()
endforeach()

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
    file(READ ${icon_set} icon_names)
    set(seen "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if("${line}" STREQUAL "" OR "${line}" MATCHES "^#")
            continue()
        endif()
        if(line MATCHES "^([A-Za-z0-9_-]+/[A-Za-z0-9_/-]+) +([a-z0-9-]+)$")
            # A sprite drawn by hand over a glyph: the drawing bakes with the art, and the line records
            # which glyph it credits.
            if(NOT EXISTS ${VASHTEL_CONTENT_SOURCE}/art/${CMAKE_MATCH_1}.svg)
                message(FATAL_ERROR "${list_file}: '${line}' names ${CMAKE_MATCH_1}.svg, which is not drawn")
            endif()
            string(FIND "${icon_names}" "\"${CMAKE_MATCH_2}\":" found)
            if(found EQUAL -1)
                message(FATAL_ERROR "${list_file}: the icon set has no icon '${CMAKE_MATCH_2}'")
            endif()
            continue()
        endif()
        if(NOT line MATCHES "^([a-z0-9-]+)( +as +([a-z0-9_/-]+))?( +([a-z]+))?$")
            message(FATAL_ERROR "${list_file}: cannot read '${line}' (icon-name [as alias] [colour], "
                                "or <drawn-sprite> icon-name)")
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

# vashtel_font_glyphs(<ttf>...): renders the glyph fields of one face (its files in fallback order)
# for every text of the game into fonts/<first file's name>.glyphs, which the game reads with the font.
function(vashtel_font_glyphs)
    list(GET ARGN 0 first)
    get_filename_component(stem ${first} NAME_WE)
    set(target ${VASHTEL_CONTENT_OUT}/fonts/${stem}.glyphs)
    file(GLOB texts ${VASHTEL_CONTENT_SOURCE}/text/*.json)
    add_custom_command(
        OUTPUT ${target}
        COMMAND $<TARGET_FILE:vashtel_bake_glyphs> ${target} ${ARGN} --texts ${texts}
        DEPENDS ${ARGN} ${texts} vashtel_bake_glyphs
        COMMENT "Rendering the glyphs of ${stem}"
        VERBATIM)
    vashtel_content_output(${target})
endfunction()

# vashtel_fonts(<family> <weight> <package-file>... [<family> <weight> <package-file>...]...): unpacks
# the packages' WOFF files into TrueType under fonts/ and lists them in fonts/fonts.json by family and
# weight, each face's files in the order the text renderer falls back through them. Each face's
# glyphs are rendered at build time too (vashtel_font_glyphs).
function(vashtel_fonts)
    set(json "{}")
    set(family "")
    set(weight "")
    set(next family)
    set(face_files "")
    foreach(word IN LISTS ARGN)
        if(NOT word MATCHES "\\.woff$" AND face_files)
            vashtel_font_glyphs(${face_files})
            set(face_files "")
        endif()
        if(word MATCHES "\\.woff$")
            if(weight STREQUAL "")
                message(FATAL_ERROR "vashtel_fonts: ${word} comes before its family and weight")
            endif()
            set(source ${VASHTEL_NODE_MODULES}/${word})
            get_filename_component(stem ${word} NAME_WE)
            set(target ${VASHTEL_CONTENT_OUT}/fonts/${stem}.ttf)
            add_custom_command(
                OUTPUT ${target}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${VASHTEL_CONTENT_OUT}/fonts
                COMMAND $<TARGET_FILE:vashtel_bake_font> ${source} ${target}
                DEPENDS ${source} vashtel_bake_font
                COMMENT "Unpacking font ${stem}"
                VERBATIM)
            vashtel_content_output(${target})
            list(APPEND face_files ${target})
            string(JSON count LENGTH "${json}" "${family}" "${weight}")
            string(JSON json SET "${json}" "${family}" "${weight}" ${count} "\"${stem}.ttf\"")
            set(next family)
        elseif(next STREQUAL "family")
            set(family "${word}")
            string(JSON known ERROR_VARIABLE missing GET "${json}" "${family}")
            if(missing)
                string(JSON json SET "${json}" "${family}" "{}")
            endif()
            set(next weight)
        else()
            set(weight "${word}")
            string(JSON json SET "${json}" "${family}" "${weight}" "[]")
            set(next file)
        endif()
    endforeach()
    if(face_files)
        vashtel_font_glyphs(${face_files})
    endif()
    # Written only when it changes, so it never makes the build run again.
    file(GENERATE OUTPUT ${VASHTEL_CONTENT_OUT}/fonts/fonts.json CONTENT "${json}\n")
endfunction()

# vashtel_copy_content(<source> <path-in-content>): copies one file into the output as it stands.
function(vashtel_copy_content source destination)
    set(target ${VASHTEL_CONTENT_OUT}/${destination})
    add_custom_command(
        OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target}
        DEPENDS ${source}
        VERBATIM)
    vashtel_content_output(${target})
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
        get_filename_component(extension ${recipe} LAST_EXT)
        set(sound_font "")
        if(extension STREQUAL ".abc")
            set(sound_font ${VASHTEL_SOUND_FONT})
        endif()
        if(name IN_LIST names)
            message(FATAL_ERROR "${recipe}: another recipe already makes sound/${name}.ogg")
        endif()
        list(APPEND names ${name})
        set(ogg ${VASHTEL_CONTENT_OUT}/sound/${name}.ogg)
        add_custom_command(
            OUTPUT ${ogg}
            COMMAND ${CMAKE_COMMAND} -E env SOX=${VASHTEL_SOX} OGGENC=${VASHTEL_OGGENC} ABC2MIDI=${VASHTEL_ABC2MIDI}
                    FLUIDSYNTH=${VASHTEL_FLUIDSYNTH} SOUND_FONT=${VASHTEL_SOUND_FONT} ${script} ${recipe} ${ogg}
            DEPENDS ${recipe} ${script} ${sound_font}
            COMMENT "Baking sound ${name}"
            VERBATIM)
        vashtel_content_output(${ogg})
    endforeach()
    # Globbed rather than tested, so a table added later is noticed like a new recipe.
    file(GLOB table CONFIGURE_DEPENDS ${VASHTEL_CONTENT_SOURCE}/sound/sounds.json)
    if(table)
        vashtel_copy_content(${table} sound/sounds.json)
    endif()
endfunction()

# vashtel_films(): bakes every recipe under content/film into video/<name>.ogv behind the target
# `film`. The game plays the shots over the baked content, so a film waits for the content and the
# driver program; it is made again when its recipe, its scenes or the content they draw change, and
# not when only the game's code does.
function(vashtel_films)
    set(script ${PROJECT_SOURCE_DIR}/tools/bake/bake_film.sh)
    set(source ${VASHTEL_CONTENT_SOURCE})
    file(GLOB recipes CONFIGURE_DEPENDS ${source}/film/*.film)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${source}/film/scenes/*.xml ${source}/templates/*.xml
         ${source}/effects/*.json ${source}/skeletons/*.json)
    get_property(baked GLOBAL PROPERTY VASHTEL_CONTENT_OUTPUTS)
    list(FILTER baked INCLUDE REGEX "/atlases/.*\\.json$")
    set(films "")
    foreach(recipe IN LISTS recipes)
        get_filename_component(name ${recipe} NAME_WE)
        set(ogv ${VASHTEL_CONTENT_OUT}/video/${name}.ogv)
        # The instrumented build plays every frame several times slower; it takes the film that the
        # release build made of the same sources when there is one.
        set(release ${PROJECT_SOURCE_DIR}/build/release/content/video/${name}.ogv)
        add_custom_command(
            OUTPUT ${ogv}
            COMMAND ${CMAKE_COMMAND} -E env DRIVE=$<TARGET_FILE:vashtel-drive> FFMPEG=${VASHTEL_FFMPEG}
                    RELEASE_FILM=$<$<BOOL:${VASHTEL_SANITIZE}>:${release}> ${script} ${recipe} ${ogv}
            DEPENDS ${recipe} ${script} ${inputs} ${baked}
            COMMENT "Filming ${name}"
            VERBATIM)
        list(APPEND films ${ogv})
    endforeach()
    add_custom_target(film ALL DEPENDS ${films})
    add_dependencies(film content vashtel-drive)
endfunction()

# vashtel_content_target(): the target that makes all of the above.
function(vashtel_content_target)
    get_property(outputs GLOBAL PROPERTY VASHTEL_CONTENT_OUTPUTS)
    add_custom_target(content ALL DEPENDS ${outputs})
    # The game loads every atlas and sound it finds, so what an earlier configure baked from a source
    # that is gone now goes too. Further pages of an atlas are the packer's to keep or remove.
    file(GLOB baked ${VASHTEL_CONTENT_OUT}/atlases/* ${VASHTEL_CONTENT_OUT}/sound/* ${VASHTEL_CONTENT_OUT}/fonts/*)
    foreach(file IN LISTS baked)
        string(REGEX REPLACE "-[0-9]+\\.png$" ".png" first_page ${file})
        if(NOT file IN_LIST outputs AND NOT first_page IN_LIST outputs AND NOT file MATCHES "/fonts/fonts\\.json$")
            message(STATUS "Removing ${file}: nothing bakes it any more")
            file(REMOVE ${file})
        endif()
    endforeach()
endfunction()
