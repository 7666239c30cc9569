#!/usr/bin/env bash
# Sets everything up, then starts the trainer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
exec build/tool/falblok-tool --help
