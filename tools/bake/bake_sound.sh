#!/usr/bin/env bash
# Bakes one sound recipe into Ogg Vorbis: bake_sound.sh <recipe.sox|recipe.abc> <out.ogg>
#
# The same recipe always gives the same bytes: noise runs in sox's repeatable mode, the synthesiser
# renders offline and the Ogg stream serial comes from the sound's name. docs/content.md describes
# both recipe formats.
set -euo pipefail

recipe=$1
out=$2
SOX=${SOX:-sox}
OGGENC=${OGGENC:-oggenc}
ABC2MIDI=${ABC2MIDI:-abc2midi}
FLUIDSYNTH=${FLUIDSYNTH:-fluidsynth}
SOUND_FONT=${SOUND_FONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
RATE=44100

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "${recipe%.*}")
fail() { echo "$recipe: $*" >&2; exit 1; }
# Intermediate files stay in floating point, so layers can sum above full scale before the gain.
sx() { "$SOX" -R -D -V1 "$@"; }

peak=-3
loop=""
quality=5

# Turns the mix in $work/mix.wav into a seamless loop: the part after the loop length is mixed back
# over the start, so whatever rings past the end continues at the beginning.
wrap_loop() {
    local length=$1
    sx "$work/mix.wav" "$work/head.wav" trim 0 "$length"
    local total
    total=$("$SOX" --i -D "$work/mix.wav")
    if awk -v t="$total" -v l="$length" 'BEGIN { exit !(t > l + 0.001) }'; then
        sx "$work/mix.wav" "$work/tail.wav" trim "$length"
        sx -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/wrapped.wav"
        sx "$work/wrapped.wav" "$work/mix.wav" trim 0 "$length"
    else
        sx "$work/head.wav" "$work/mix.wav" pad 0 "$(awk -v t="$total" -v l="$length" 'BEGIN { print l - t }')"
    fi
}

# A layer's "decay" stands for a fall to silence over the layer's synth length that is close to
# exponential: three linear fades in a row make a cubic curve, as struck things ring out.
expand_decay() {
    local effects=" $1 " length fades
    if [[ $effects == *" decay "* ]]; then
        read -r _ length _ <<<"$1"
        fades=$(awk -v l="$length" 'BEGIN { printf "fade t 0.001 %s %.6f fade t 0 %s %s fade t 0 %s %s", l, l - 0.001, l, l, l, l }')
        effects=${effects// decay / $fades }
    fi
    printf '%s' "$effects"
}

bake_effect() {
    local layers=() master=() channels=1 index=0 line keyword rest
    while IFS= read -r line || [[ -n $line ]]; do
        line=${line%%#*}
        read -r keyword rest <<<"$line" || true
        [[ -z ${keyword:-} ]] && continue
        case $keyword in
        layer)
            # layer <start-seconds> <sox effects on silence, starting with synth>
            local start effects
            read -r start effects <<<"$rest"
            effects=$(expand_decay "$effects")
            local file="$work/layer$index.wav"
            # shellcheck disable=SC2086
            sx -n -r $RATE -c "$channels" -e floating-point -b 32 "$file" $effects pad "$start" 0 ||
                fail "layer $index: sox refused '$effects'"
            layers+=(-v 1 "$file")
            index=$((index + 1))
            ;;
        master) read -r -a master <<<"$rest" ;;
        channels) channels=$rest ;;
        peak) peak=$rest ;;
        loop) loop=$rest ;;
        quality) quality=$rest ;;
        *) fail "unknown line '$keyword'" ;;
        esac
    done <"$recipe"
    ((index > 0)) || fail "no layer"
    if ((index == 1)); then
        sx "${layers[2]}" "$work/mix.wav" "${master[@]}"
    else
        sx -m "${layers[@]}" -e floating-point -b 32 "$work/mix.wav" "${master[@]}"
    fi
    if [[ -n $loop ]]; then
        # loop <seconds>: the length of the loop; the layers run longer and wrap around.
        wrap_loop "$loop"
    fi
}

# A field of the ABC header, such as M or Q.
abc_field() { awk -v f="$1" -F: '$1 == f { sub(/^[^:]*:[ ]*/, ""); print; exit }' "$recipe"; }

bake_music() {
    # Directives ride in ABC comments: "%bake loop <bars>" or "%bake jingle", "%bake peak <dB>".
    local bars="" kind="" directive
    while read -r _ directive rest; do
        case $directive in
        loop) kind=loop bars=$rest ;;
        jingle) kind=jingle ;;
        peak) peak=$rest ;;
        quality) quality=$rest ;;
        *) fail "unknown directive '%bake $directive'" ;;
        esac
    done < <(grep -E '^%bake ' "$recipe" || true)
    [[ -n $kind ]] || fail "say '%bake loop <bars>' or '%bake jingle'"
    "$ABC2MIDI" "$recipe" 1 -o "$work/music.mid" -silent >"$work/abc.log" 2>&1 || { cat "$work/abc.log" >&2; fail "abc2midi failed"; }
    grep -qi 'error' "$work/abc.log" && { cat "$work/abc.log" >&2; fail "abc2midi reported errors"; }
    "$FLUIDSYNTH" -q -n -i -r $RATE -g 0.6 -O float -T wav -F "$work/raw.wav" "$SOUND_FONT" "$work/music.mid" \
        >"$work/synth.log" 2>&1 || { cat "$work/synth.log" >&2; fail "fluidsynth failed"; }
    sx "$work/raw.wav" -e floating-point -b 32 "$work/mix.wav"
    if [[ $kind == loop ]]; then
        local meter tempo seconds
        meter=$(abc_field M)
        tempo=$(abc_field Q)
        [[ $meter == C ]] && meter=4/4
        [[ $meter == "C|" ]] && meter=2/2
        [[ $tempo =~ ^([0-9]+)/([0-9]+)=([0-9]+)$ ]] || fail "the loop needs a tempo like Q:1/4=120"
        seconds=$(awk -v m="$meter" -v n="${BASH_REMATCH[1]}" -v d="${BASH_REMATCH[2]}" -v bpm="${BASH_REMATCH[3]}" \
            -v bars="$bars" 'BEGIN { split(m, f, "/"); printf "%.6f", bars * (f[1] / f[2]) / (n / d) * 60 / bpm }')
        wrap_loop "$seconds"
    else
        # A jingle ends where its last note has rung out.
        # Two passes: the fade needs the length, which the silence cut leaves unknown.
        sx "$work/mix.wav" "$work/trimmed.wav" reverse silence 1 0.005 -70d reverse
        sx "$work/trimmed.wav" "$work/mix.wav" fade t 0 -0 0.05
    fi
}

case $recipe in
*.sox) bake_effect ;;
*.abc) bake_music ;;
*) fail "not a recipe (.sox or .abc)" ;;
esac

sx "$work/mix.wav" -b 16 "$work/final.wav" gain -n "$peak"
serial=$(printf '%s' "$name" | cksum | cut -d' ' -f1)
mkdir -p "$(dirname "$out")"
"$OGGENC" -Q -q "$quality" -s "$serial" -o "$work/out.ogg" "$work/final.wav"
mv "$work/out.ogg" "$out"
