# shellcheck shell=bash
# Shared by the scripts: finds the tools that are missing, and builds the C++ with CMake.

missing_packages=()

# need PACKAGE COMMAND...: the Debian package is missing if the command fails.
need() {
  "${@:2}" &>/dev/null || missing_packages+=("$1")
}

need_cmake_and_clang() {
  need g++ command -v g++
  need cmake command -v cmake
  need ninja-build command -v ninja
  need clang command -v clang++
  need libclang-rt-dev has_sanitizer_runtimes
}

has_sanitizer_runtimes() {
  compgen -G "$(clang++ -print-resource-dir)/lib/*/libclang_rt.fuzzer*"
}

install_what_is_needed() {
  ((${#missing_packages[@]} > 0)) || return 0
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  ((EUID == 0)) || as_root=(sudo --non-interactive "${as_root[@]}")
  if ! "${as_root[@]}" apt-get update -qq ||
    ! "${as_root[@]}" apt-get install -qq --no-install-recommends "${missing_packages[@]}"; then
    echo "Install these Debian packages, or their equivalents: ${missing_packages[*]}" >&2
    exit 1
  fi
}

# build_cpp NAME CMAKE_OPTION...: builds into target/cpp/NAME.
build_cpp() {
  cmake -S . -B "target/cpp/$1" -G Ninja "${@:2}" >/dev/null
  cmake --build "target/cpp/$1" -- --quiet
}

build_fuzzer() {
  build_cpp fuzz -DCMAKE_CXX_COMPILER=clang++ -DFUZZER=ON
}

# run_fuzzer CORPUS OPTION...: grows the corpus from the seeds, and leaves findings in target/fuzz.
run_fuzzer() {
  mkdir -p "$1" target/fuzz
  target/cpp/fuzz/fuzz_target -dict=tests/fuzz/tokens.dict -artifact_prefix=target/fuzz/ \
    -timeout=10 -verbosity=0 -print_final_stats=1 "${@:2}" "$1" tests/fuzz/seeds
}
