#!/usr/bin/env bash
# Compares two builds of falblok-tool byte for byte: plays N random games (random
# geometry, keys, pauses, garbage) and races against the games just played, and
# compares every output, exit status and written record of play, replay, info and
# codes. For a change that must not alter behaviour: build the old commit's tool
# (git worktree add /tmp/old REV; cmake -S /tmp/old -B /tmp/old/build; cmake --build
# /tmp/old/build --target falblok-tool), then
#   tools/compare_tool_builds.sh /tmp/old/build/tool/falblok-tool build/tool/falblok-tool 300
# Prints one line per difference and exits 1 if there was any.
set -uo pipefail
old=$(realpath "$1") new=$(realpath "$2") n=${3:-200}
work=$(mktemp -d); cd $work
keys="LRUDCSXGMO123LLRRCCGGGGGMMO"
fail=0
randkeys() { local len=$((RANDOM % 400 + 10)) s=""; for ((i=0;i<len;i++)); do s+=${keys:$((RANDOM % ${#keys})):1}; done; [ $((RANDOM%10)) -eq 0 ] && s+="P GGG P"; [ $((RANDOM%5)) -eq 0 ] && s+="E"; echo "$s"; }
geom() { case $((RANDOM % 4)) in 0) echo "";; 1) echo "--width $((RANDOM%59+6)) --height $((RANDOM%59+6))";; 2) echo "--block $((RANDOM%61+6)) --mono";; 3) echo "--width 64 --height 64 --block 6";; esac; }
run() { local tool=$1 tag=$2; shift 2; "$tool" "$@" > out.$tag 2>err.$tag; echo "rc=$?" >> out.$tag; }
for ((g=0; g<n; g++)); do
  seed=$((RANDOM * RANDOM)); k=$(randkeys); gm=$(geom)
  run $old o play --seed $seed $gm --keys "$k" --out o.zrs; run $new n play --seed $seed $gm --keys "$k" --out n.zrs
  cmp -s out.o out.n && cmp -s o.zrs n.zrs || { echo "DIFF play seed=$seed geom=$gm keys=$k"; fail=1; }
  cp n.zrs race$((g%7)).zrs
  if [ $g -ge 7 ]; then
    r=race$((RANDOM%7)).zrs; k2=$(randkeys | tr -d 123); gm2=$(geom)
    run $old o play --seed $seed $gm2 --opponent $r --keys "$k2" --out o.zrs; run $new n play --seed $seed $gm2 --opponent $r --keys "$k2" --out n.zrs
    cmp -s out.o out.n && cmp -s o.zrs n.zrs || { echo "DIFF race seed=$seed $gm2 opp=$r keys=$k2"; fail=1; }
    run $old o replay $r $gm2 --player-seed $seed; run $new n replay $r $gm2 --player-seed $seed
    cmp -s out.o out.n || { echo "DIFF replay $r $gm2"; fail=1; }
    for c in info codes; do run $old o $c $r; run $new n $c $r; cmp -s out.o out.n || { echo "DIFF $c"; fail=1; }; done
  fi
done
echo "compared $n games and races: $([ $fail -eq 0 ] && echo "no difference" || echo "differences above")"
rm -rf $work
exit $fail
