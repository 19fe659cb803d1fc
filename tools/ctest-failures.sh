#!/usr/bin/env bash
# Prints what the failed tests of the last ctest run in <build folder> said when they failed: each
# QtTest "FAIL!" line with the "Loc:" line after it, and any sanitizer or crash summary. A CI log is
# often kept only by its head and tail; this puts the reasons at the tail.
set -uo pipefail
log="${1:?usage: ctest-failures.sh <build folder>}/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
echo "== Why the failed tests failed"
awk '
    /^[0-9]+\/[0-9]+ Testing: / { test = $3 }
    /^(FAIL!|XPASS) *:/ { print test ": " $0; if (getline next_line > 0 && next_line ~ /Loc:/) print "    " next_line; shown++; next }
    /^SUMMARY: [A-Za-z]+Sanitizer/ || /^QFATAL/ || /Received signal|Segmentation fault|terminate called|ASSERT failure/ {
        print test ": " $0; shown++
    }
    END { if (!shown) print "(no failure line found; see the test output above)" }
' "$log" | head -n 80
