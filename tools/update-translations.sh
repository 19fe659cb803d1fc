#!/usr/bin/env bash
# Brings every package's .ts files, and the host's own (platform/host/translations), up to date with their QML
# (run after changing texts).
# English stays complete: its unfinished entries take the source text.
# With --check it changes nothing and fails when the committed .ts or glossary files are not what a run would write
# (a text changed in QML or C++ without running this script).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--check" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp -r packages modules platform tools "$work"/
    bash "$work/tools/update-translations.sh" > "$work/update.log" 2>&1 || { cat "$work/update.log"; exit 1; }
    stale=0
    for ts_dir in packages/*Package/resources/translations platform/host/translations; do
        diff -rq "$ts_dir" "$work/$ts_dir" || stale=1
    done
    if [ "$stale" -ne 0 ]; then
        echo "The translations are out of date: run tools/update-translations.sh and commit what it changes." >&2
        exit 1
    fi
    exit 0
fi
lupdate=/usr/lib/qt6/bin/lupdate

# update_ts <ts-dir> <source>...: lupdate over the sources into every .ts of the folder; English takes its sources.
update_ts() {
    local ts_dir=$1
    shift
    "$lupdate" -no-obsolete -locations none "$@" -ts "$ts_dir"/*.ts
    local english
    english=$(ls "$ts_dir"/*_en.ts 2>/dev/null || true)
    [ -n "$english" ] || return 0
    python3 - "$english" <<'PY'
import re, sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
text = re.sub(r'(<source>([^<]*)</source>\s*(?:<comment>[^<]*</comment>\s*)?)<translation type="unfinished"></translation>',
              lambda m: m.group(1) + "<translation>" + m.group(2) + "</translation>", text)
# English entries that already carry their text are finished too.
text = re.sub(r'<translation type="unfinished">([^<]+)</translation>', r'<translation>\1</translation>', text)
open(path, "w", encoding="utf-8").write(text)
PY
}

for package in packages/*Package; do
    ts_dir="$package/resources/translations"
    [ -d "$ts_dir" ] || continue
    # The package's own QML and the shared QML files it lists in shared-files.txt.
    sources=("$package/qml")
    if [ -f "$package/shared-files.txt" ]; then
        while read -r line; do
            case "$line" in qml/*) sources+=("packages/shared/$line") ;; esac
        done < "$package/shared-files.txt"
    fi
    # C++ sources whose texts the package's translations carry too (one path a line).
    if [ -f "$package/translation-sources.txt" ]; then
        while read -r line; do
            case "$line" in ''|'#'*) ;; *) sources+=("$line") ;; esac
        done < "$package/translation-sources.txt"
    fi
    update_ts "$ts_dir" "${sources[@]}"
done

# The host's own texts: its controls, popups and pages (platform/qml) and its window (platform/host/qml).
update_ts platform/host/translations platform/qml platform/host/qml

# Every other language comes from the translation memory; this fails, listing each text, when one is missing.
python3 tools/translations/fill_translations.py
