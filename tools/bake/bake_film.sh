#!/usr/bin/env bash
# Bakes a film recipe into Theora video: bake_film.sh <recipe.film> <out.ogv>
#
# Each shot of the recipe is one of the game's scenes, found in the recipe folder's scenes/ before
# the game's content. The game itself plays the shots without a display (vashtel-drive) and pictures
# every frame; ffmpeg then moves a camera over each shot, cross-fades them and encodes the film.
# docs/content.md describes the recipe.
set -euo pipefail

recipe=$1
out=$2
DRIVE=${DRIVE:-vashtel-drive}
FFMPEG=${FFMPEG:-ffmpeg}
FPS=30
WIDTH=1280
HEIGHT=720
FADE=0.5 # seconds of each cross-fade
ZOOM=0.08 # how much wider a shot is drawn than it is shown, for the moves

# A film the release build already made of the same sources stands in for a slow second bake.
if [[ -n ${RELEASE_FILM:-} && -f $RELEASE_FILM && $RELEASE_FILM -nt $recipe ]]; then
    mkdir -p "$(dirname "$out")"
    cp "$RELEASE_FILM" "$out"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$recipe: $*" >&2; exit 1; }

scenes=() seconds=() moves=()
line_number=0
while IFS= read -r line || [[ -n $line ]]; do
    line_number=$((line_number + 1))
    line=${line%%#*}
    read -r verb scene length move extra <<<"$line" || true
    [[ -z ${verb:-} ]] && continue
    [[ $verb == shot && -n ${move:-} && -z ${extra:-} ]] || fail "line $line_number: expected 'shot <scene> <seconds> <move>'"
    [[ $length =~ ^[0-9]+(\.[0-9]+)?$ ]] || fail "line $line_number: '$length' is not a length in seconds"
    [[ $move =~ ^(in|out|left|right)$ ]] || fail "line $line_number: the move '$move' is not in, out, left or right"
    scenes+=("$scene") seconds+=("$length") moves+=("$move")
done <"$recipe"
((${#scenes[@]} > 0)) || fail "no shots"

# The journey that plays every shot: half a second to settle (weather starts falling, bursts
# begin), then one picture every two frames of the game's sixty a second.
journey=$work/film.journey
for i in "${!scenes[@]}"; do
    frames=$(awk -v s="${seconds[$i]}" -v f=$FPS 'BEGIN { printf "%d", s * f + 0.5 }')
    {
        echo "scene ${scenes[$i]}"
        echo "sleep 0.5s"
        for ((frame = 1; frame <= frames; ++frame)); do
            printf 'shot shot%d-%04d\nsleep 0.0333s\n' "$i" "$frame"
        done
    } >>"$journey"
done
"$DRIVE" --size "${WIDTH}x${HEIGHT}" --overlay "$(dirname "$recipe")" --shots "$work" "$journey" >"$work/drive.log" 2>&1 ||
    { cat "$work/drive.log" >&2; fail "the game could not play the film"; }

# One filter chain a shot: the move over a slightly larger picture, then cross-fades in order.
inputs=() filters="" previous="" offset=0 total=0
wide=$(awk -v w=$WIDTH -v z=$ZOOM 'BEGIN { printf "%d", int(w * (1 + z) / 2) * 2 }')
high=$(awk -v h=$HEIGHT -v z=$ZOOM 'BEGIN { printf "%d", int(h * (1 + z) / 2) * 2 }')
for i in "${!scenes[@]}"; do
    inputs+=(-framerate $FPS -i "$work/shot$i-%04d.png")
    d=${seconds[$i]}
    case ${moves[$i]} in
    in) move="scale=w='trunc($WIDTH*(1+$ZOOM*t/$d)/2)*2':h=-2:eval=frame,crop=$WIDTH:$HEIGHT" ;;
    out) move="scale=w='trunc($WIDTH*(1+$ZOOM*(1-t/$d))/2)*2':h=-2:eval=frame,crop=$WIDTH:$HEIGHT" ;;
    left) move="scale=$wide:$high,crop=$WIDTH:$HEIGHT:x='(in_w-out_w)*(1-t/$d)':y='(in_h-out_h)/2'" ;;
    right) move="scale=$wide:$high,crop=$WIDTH:$HEIGHT:x='(in_w-out_w)*t/$d':y='(in_h-out_h)/2'" ;;
    esac
    filters+="[$i:v]$move,setsar=1,fps=$FPS,format=yuv420p[s$i];"
    if [[ -z $previous ]]; then
        previous="[s$i]"
        offset=$d
    else
        at=$(awk -v o="$offset" -v f=$FADE 'BEGIN { printf "%.3f", o - f }')
        filters+="${previous}[s$i]xfade=transition=fade:duration=$FADE:offset=$at[x$i];"
        previous="[x$i]"
        offset=$(awk -v o="$offset" -v d="$d" -v f=$FADE 'BEGIN { printf "%.3f", o + d - f }')
    fi
done
total=$offset
end=$(awk -v t="$total" 'BEGIN { printf "%.3f", t - 0.6 }')
filters+="${previous}fade=t=in:d=0.5,fade=t=out:st=$end:d=0.6,format=yuv420p[film]"

mkdir -p "$(dirname "$out")"
"$FFMPEG" -hide_banner -loglevel error -y "${inputs[@]}" -filter_complex "$filters" -map "[film]" -an \
    -c:v libtheora -q:v 6 -g 30 "$work/film.ogv"
mv "$work/film.ogv" "$out"
