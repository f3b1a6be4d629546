#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build-test" -DVELKOR_TESTS=ON -DVELKOR_SANITIZE=ON -DVELKOR_WERROR=ON
cd "$root/build-test"
jobs="$(nproc 2>/dev/null || echo 2)"
# A tree without tests is a failure, not a pass.
ctest --output-on-failure --parallel "$jobs" --timeout 600 --no-tests=error
