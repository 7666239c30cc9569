#!/usr/bin/env bash
# Sets everything up, then runs every test (headless): in build/, then once more built
# with the sanitizers in build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure
tools/test_sanitized.sh
