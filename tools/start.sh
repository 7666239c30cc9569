#!/usr/bin/env bash
# Sets everything up, then starts the trainer in this folder: its Data/ holds the two
# skins, Data/Save/ the archived games, and the top-100 file appears there with the
# first game that enters it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
mkdir -p Data/Save
exec build/app/falblok "$@"
