#!/bin/sh
# Installs what is missing, builds with AddressSanitizer+UndefinedBehaviorSanitizer and runs the
# whole test suite; then runs the threaded write-pipeline tests again under ThreadSanitizer, and
# every parser of outside bytes for a few seconds under libFuzzer (clang).
# Loop-device, namespace and mount tests need root (CI runs as root); without it they skip.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ5_SANITIZE=address
ctest --test-dir build-asan --output-on-failure --timeout 600

# The multi-threaded parts once more under ThreadSanitizer.
tsan_tests="tst_writeengine tst_writesinks tst_multicard tst_download tst_jobcontroller tst_drivelistmodelpollthread tst_transfer tst_writeinplacethread tst_dfujob tst_dfuboard tst_dfustreamsink"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ5_SANITIZE=thread
cmake --build build-tsan -j "$(nproc)" --target $tsan_tests
ctest --test-dir build-tsan --output-on-failure --timeout 600 \
    -R "^($(echo $tsan_tests | tr ' ' '|'))\$"

# Every parser of outside bytes under libFuzzer with AddressSanitizer+UndefinedBehaviorSanitizer,
# a few seconds each from its seeds (bench/fuzz-long runs them for longer). Only the libraries
# the fuzz targets link are built.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQ5_FUZZ=ON -DQ5_BUILD_TESTS=OFF
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets
ctest --test-dir build-fuzz --output-on-failure --timeout 600 -L fuzz -j "$(nproc)"
