#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Kavrelix and either starts it or runs the tests.
#   ./build.sh run    install what is missing, build, start Kavrelix
#   ./build.sh test   install what is missing, build, run the whole test suite, check
#                     the Debian package as installed, then the model and
#                     command-line tests again under the sanitizers
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    libxlsxwriter-dev liborcus-dev libzip-dev libexpat1-dev locales
    libreoffice-calc-nogui
    poppler-utils
    xvfb xauth
    file dpkg-dev lintian desktop-file-utils appstream
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Line tables only (-g1): stack traces keep their source lines and the build
# is a fifth faster. The fuzz corpora are replayed in the sanitizer pass,
# whose model already has the sanitizers, instead of building a second one here.
build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DKAVRELIX_FUZZ_REPLAY=OFF
    cmake --build build -j2
}

# The model, kavrelix-cli and kavrel-sim again under AddressSanitizer and UBSan,
# with the tests that drive them; the windows' tests run in the first build only.
sanitized_targets=(
    model_tests disk_files_tests receiver_tests app_tests link_tests ops_tests check_tests satcodx_tests ui_tests
    print_tests sim_tests csv_tests sheets_tests compare_tests
    kavrelix-cli kavrel-sim
    cli_test edit_cli_test check_cli_test satlist_cli_test import_cli_test image_cli_test
    texts_cli_test csv_cli_test diff_cli_test
    receiver_link_test cancelled_read_test
    fuzz_list_file_replay fuzz_receiver_image_replay fuzz_profile_file_replay
    fuzz_clipboard_paste_replay fuzz_upload_stages_replay fuzz_satcodx_listing_replay
    fuzz_satcodx_support_replay fuzz_channel_csv_replay fuzz_recovery_file_replay
    fuzz_image_round_trip_replay fuzz_list_json_replay fuzz_spreadsheet_replay
)

sanitize_build() {
    # -O1 and line tables build twice as fast as -O2 -g and still give the
    # sanitizers' reports their source lines; asserts stay on.
    cmake -S . -B build-sanitize -G Ninja -DKAVRELIX_SANITIZE=ON -DKAVRELIX_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
    cmake --build build-sanitize -j2 --target "${sanitized_targets[@]}"
}

sanitize_tests() {
    # GoogleTest cases are named Suite.Case; the other tests by their program.
    local programs
    programs=$(printf '%s\n' "${sanitized_targets[@]}" | grep '_test$' | paste -sd '|')
    programs+="|fuzz_replay_.*"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure -j2 --timeout 300 \
        -R "\\.|^($programs)\$"
}

case "${1:-}" in
run)
    install_missing
    build
    exec build/src/gui/kavrelix
    ;;
test)
    install_missing
    build
    tests/install/check-package.sh build
    # The suite spends most of its time waiting on timers and pseudo-terminals,
    # so the sanitizer build runs beside it; at the lowest priority, so that
    # the tests get the processor whenever they want it and keep their margins.
    nice -n 19 bash -c "$(declare -p sanitized_targets); $(declare -f sanitize_build); sanitize_build" \
        > sanitize-build.log 2>&1 &
    sanitizer_build=$!
    suite=0
    ctest --test-dir build --output-on-failure -j2 --timeout 300 || suite=$?
    build_status=0
    wait "$sanitizer_build" || build_status=$?
    if [ "$build_status" -ne 0 ]; then
        cat sanitize-build.log
        exit "$build_status"
    fi
    [ "$suite" -eq 0 ] || exit "$suite"
    sanitize_tests
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
