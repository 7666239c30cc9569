#!/usr/bin/env bash
# Makes the seed corpora of fuzz/corpus/ again from games played by falblok-tool
# (build/ from tools/setup.sh) and tables saved by the top-list code (build-fuzz from
# tools/fuzz.sh). The crash inputs of findings, kept in the corpora beside the seeds,
# stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=build/tool/falblok-tool
seeds=build-fuzz/fuzz/fuzz_make_seeds
corpus=fuzz/corpus
cmake --build build --target falblok-tool
cmake --build build-fuzz --target fuzz_make_seeds
games=$(mktemp -d)
trap 'rm -rf "$games"' EXIT

# play NAME WIDTH HEIGHT SEED KEYS...: a game of the player's well, its record kept.
play() {
    local name=$1 width=$2 height=$3 seed=$4
    shift 4
    "$tool" play --seed "$seed" --width "$width" --height "$height" "$@" --out "$games/$name.zrs" >/dev/null
}
play short 10 20 7 --keys "LLCRRCUCMGGGDDCSLCUUCMRRRCLLLLCSMUCC"
# Rows arriving from the generator (codes 9..11) until the narrow well tops out.
play garbage 6 8 11 --keys "LCRCM1UCLLCM2RRCSCM3LCUUCRCM1LCCCCCCCC"
# Two cleared rows sent to the opponent.
play sends 6 14 138 --keys "$(python3 -c "
import random; random.seed(138)
print(''.join(random.choice(['LC','RC','UC','LLC','RRC','ULC','URRC','C','UUC','SLC','LLLC','RRRC'])
              + ('M' if i % 5 == 4 else '') for i in range(400)))")"
# Seven rows sent in a 6 x 8 well: keys found by a greedy search over rotations and
# moves that favours clearing several rows at once.
clears=ULLLLLCULLLLLCRCUUURRCMLCRCCURRCMRRCULLLLLCLLLLLCRCMUURRCUULLLLLCLLLLL
clears+=CRRCMLLLLLCCUUULCRRCMRCULLLLLCUUULCUCMULLLLLCRRCUCULLLLLCMRRCRC
play clears 6 8 3 --keys "$clears"
# The largest well, pieces pushed to both walls.
play wide 64 64 13 --block 6 --keys "$(printf 'L%.0s' {1..31})C$(printf 'R%.0s' {1..36})CUCMSCDDDC"
# Two pages of codes: moves and time marks only, so the game goes on.
play pages 10 20 21 --keys "$(for i in {1..180}; do printf 'LRUM'; done)C"
play empty 10 20 5 --keys ""

rm -f "$corpus"/*/seed-*
for target in fuzz_record_stream fuzz_container fuzz_top_list fuzz_replay fuzz_viewer fuzz_settings_restore; do
    mkdir -p "$corpus/$target"
done
for game in "$games"/*.zrs; do
    cp "$game" "$corpus/fuzz_record_stream/seed-$(basename "$game" .zrs)"
done

# fuzz_replay: width, height and block size bytes (value - 6), a flags byte (see
# fuzz_replay.cpp), the record.
replay_seed() {
    local name=$1 width=$2 height=$3 block=$4 flags=$5 record=$6
    {
        printf "\\x$(printf %02x $((width - 6)))\\x$(printf %02x $((height - 6)))"
        printf "\\x$(printf %02x $((block - 6)))\\x$(printf %02x "$flags")"
        cat "$record"
    } >"$corpus/fuzz_replay/seed-$name"
}
replay_seed short 10 20 16 0 "$games/short.zrs"
replay_seed garbage 6 8 16 0 "$games/garbage.zrs"
replay_seed sends 6 14 16 0 "$games/sends.zrs"
replay_seed wide 64 64 6 2 "$games/wide.zrs"
# The player drops two pieces first: the rows the opponent sends then top the player out.
replay_seed clears 6 8 16 8 "$games/clears.zrs"
# Raw codes: seed 9, then every code 0..15 twice, in a 6 x 6 well.
replay_seed codes 6 6 66 1 <(printf '\x09\x01\x23\x45\x67\x89\xab\xcd\xef\x01\x23\x45\x67\x89\xab\xcd\xef')
# fuzz_viewer reads the same layout.
cp "$corpus"/fuzz_replay/seed-* "$corpus/fuzz_viewer/"

"$seeds" "$corpus" "$games"/*.zrs
for name in "$corpus"/fuzz_container/* "$corpus"/fuzz_top_list/*; do
    case $(basename "$name") in seed-* | crash-*) ;; *) mv "$name" "$(dirname "$name")/seed-$(basename "$name")" ;; esac
done

# fuzz_settings_restore: the values of a saved store, one per line (X, Y, H, W, then
# the entries of SettingsSaveList), and one with the texts a hand-edited file may hold.
printf '%s\n' 207 83 532 691 1 1 1 0 8388608 255 65535 0 60 'Data/Save/game.zrs' 16 20 0 10 1000 22 28 100 120 \
    Down 40 Ctrl 17 Left 37 Right 39 Up 38 Space 32 180 300 0 0 >"$corpus/fuzz_settings_restore/seed-saved"
printf '%s\n' -5 '' ' 12' 0x20 true 2 -1 '' -16777216 4294967295 '' 1e3 -60 '"quoted, with comma"' 999 -3 \
    +64 65 2147483647 -2147483648 '' '' '' 'Ctrl' 70000 '@Invalid()' -1 >"$corpus/fuzz_settings_restore/seed-edited"
ls -l "$corpus"/*
