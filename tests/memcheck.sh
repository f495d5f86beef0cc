#!/usr/bin/env bash
# The core tests, the window tests and part of the storm under valgrind's
# memcheck: no memory error and no lost block.
#   memcheck.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=offscreen
# The window tests read the source texts, whatever the desktop speaks.
export LANGUAGE=en

memcheck() {
    echo "-- memcheck: $*"
    valgrind --tool=memcheck --quiet --error-exitcode=1 --leak-check=full \
        --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect \
        --suppressions="$here/valgrind.supp" --num-callers=30 "$@" --gtest_brief=1
}

# Every kind of game ordered once is a minute of solving natively, most of
# an hour under valgrind; the same code runs in the other core tests here
# and in that one under the sanitizers.
memcheck "$build/tests/core_tests" --gtest_filter=-TurnGroup.EveryKindIsOrdered
# The other kinds' window tests build each kind's group and tables, which
# valgrind makes a quarter of an hour of; they run under the sanitizers.
memcheck "$build/tests/window_tests" --gtest_filter=-VariantTest.*
memcheck "$build/tests/storm_tests" --gtest_filter='Seeds/*/1:Seeds/*/2'
echo "memcheck: no errors"
