#!/usr/bin/env bash
# Installs the Debian packages that are missing, builds, and then
#   run:  starts the game (built alone, in build/, as a test run left it)
#   test: runs every test, in a normal and in a sanitizer build (clang, in
#         build-asan), where each fuzz target also runs for a short while
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
case "$mode" in
  run | test) ;;
  *)
    echo "usage: tools/setup.sh run|test" >&2
    exit 2
    ;;
esac
# What the game needs to be built; the tests need more.
packages=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev fonts-comic-neue libimgui-dev libenet-dev
          libstb-dev libzip-dev fonts-dejavu-core)
if [ "$mode" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
             desktop-file-utils appstream groff-base dpkg-dev lintian)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

jobs=$(nproc 2>/dev/null || echo 2)
build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "$mode" in
  run)
    # Only the game is built. A build folder made before, by the tests too,
    # keeps its settings, so nothing built there is built again.
    if [ -f build/CMakeCache.txt ]; then
      cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    else
      cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTL_TESTS=OFF -DTL_BENCHMARKS=OFF >/dev/null
    fi
    cmake --build build -j "$jobs" --target tamberlock
    exec build/tamberlock
    ;;
  test)
    export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    # Release, as packagers build: -O3 brings warnings of its own. The
    # sanitizer build uses the other compiler, so both see every file.
    build build -DTL_WERROR=ON -DTL_TESTS=ON -DTL_BENCHMARKS=ON
    ctest --test-dir build --output-on-failure -j "$jobs"
    # The checking builds trade optimisation for build time: -O1 and line tables only.
    quick=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1")
    # One build serves the sanitizer tests and the fuzz targets.
    build build-asan -DCMAKE_CXX_COMPILER=clang++ -DTL_WERROR=ON -DTL_SANITIZE=ON -DTL_FUZZ=ON -DTL_BENCHMARKS=OFF \
      "${quick[@]}"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
esac
