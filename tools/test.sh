#!/bin/bash
# Installs, builds and runs the whole test suite (ctest), then builds the same
# code with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan
# and runs the whole suite again there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
jobs="$(nproc)"

debut=$SECONDS
bash tools/build.sh
(cd build && ctest --output-on-failure -j"$jobs")
echo "== normal build and suite: $((SECONDS - debut)) s"

# Lean sanitized tree: -O1, no debug information, its own folder. The test
# environment (leaks off, halt on the first report) is set by tests/CMakeLists.
debut=$SECONDS
cmake -S . -B build-asan -G Ninja -DVLM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs")
echo "== sanitized build and suite: $((SECONDS - debut)) s"
