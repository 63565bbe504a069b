#!/usr/bin/env bash
# Builds the .deb from the build tree, unpacks it into a scratch root and checks it:
# Debian's package checker (lintian: no error, and every warning it still gives is explained in the
# README), the files, the copyright file, changelog and manual pages, the desktop entries, the
# AppStream metadata, the dependencies, that each program starts from the unpacked location, and
# that the calculator finds its look-up tables when it is started from any folder.
# usage: check_package.sh <build dir> <scratch dir> <table_probe> <README.md>
set -euo pipefail
build=$1 scratch=$2 probe=$3 readme=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/elsewhere"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libc6 libstdc++6; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib (computed from the binaries)"
done
[[ $depends == *qt6-translations-l10n* ]] || fail "Depends lacks qt6-translations-l10n (Qt's Russian catalogue)"

# Debian's checker: no error. A warning may stay only when the README's packaging paragraph names
# it with its reason.
command -v lintian >/dev/null || fail "lintian is not installed (./dev test installs it)"
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1) || { echo "$lintian_out"; fail "lintian reports errors"; }
echo "${lintian_out:-lintian: no remarks}"
if grep -q '^E: ' <<<"$lintian_out"; then fail "lintian reports errors"; fi
for tag in $(sed -n 's/^W: [^:]*: \([a-z0-9+.-]*\).*/\1/p' <<<"$lintian_out" | sort -u); do
  grep -q -- "\`$tag\`" "$readme" || fail "lintian warning $tag is not explained in the README"
done

root=$scratch/root
dpkg -x "$deb" "$root"
ids=(org.radiocalc.calculator org.radiocalc.kalvis org.radiocalc.mordak)
for f in usr/bin/calculator usr/bin/kalvis usr/bin/mordak \
         usr/share/calculator/Baase/SMD.db usr/share/calculator/Baase/Tranzistor.db usr/share/calculator/Baase/Mikrosxem.db \
         usr/share/mordak/help/131174.html usr/share/mordak/help/131206.html usr/share/mordak/help/131207.html; do
  [ -s "$root/$f" ] || fail "missing $f"
done
doc=usr/share/doc/radio-calculators
for f in $doc/copyright $doc/changelog.Debian.gz \
         usr/share/man/man1/calculator.1.gz usr/share/man/man1/kalvis.1.gz usr/share/man/man1/mordak.1.gz; do
  [ -s "$root/$f" ] || fail "missing $f"
done
head -1 "$root/$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
zcat "$root/$doc/changelog.Debian.gz" | head -1 | grep -q "^radio-calculators ($(dpkg-deb -f "$deb" Version)) " ||
  fail "changelog.Debian does not start with the package's version"
# Each manual page names its program and has the sections a user looks for.
for p in calculator kalvis mordak; do
  page=$(zcat "$root/usr/share/man/man1/$p.1.gz")
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES HELP; do
    grep -q "^\.SH $section" <<<"$page" || fail "$p.1 has no $section section"
  done
  grep -q "^$p \\\\- " <<<"$page" || fail "$p.1 does not name $p"
done
grep -q 'calculator\.conf' <(zcat "$root/usr/share/man/man1/calculator.1.gz") || fail "calculator.1 does not name the settings file"

for id in "${ids[@]}"; do
  for f in usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
           usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png \
           usr/share/icons/hicolor/256x256/apps/$id.png; do
    [ -s "$root/$f" ] || fail "missing $f"
  done
  desktop-file-validate "$root/usr/share/applications/$id.desktop" | grep -v '^.*: hint: ' || true
  desktop-file-validate "$root/usr/share/applications/$id.desktop" >/dev/null || fail "$id.desktop does not validate"
  grep -q "^Icon=$id$" "$root/usr/share/applications/$id.desktop" || fail "$id.desktop names another icon"
  grep -q "^Categories=Education;Science;Electronics;$" "$root/usr/share/applications/$id.desktop" || fail "$id.desktop categories"
  grep -q "^Name\[ru\]=" "$root/usr/share/applications/$id.desktop" || fail "$id.desktop has no Russian name"
  exe=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
  [ -x "$root/usr/bin/$exe" ] || fail "$id.desktop starts $exe, which is not installed"
  appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null || {
    appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"; fail "$id metainfo does not validate"; }
  for png in 48 256; do
    size=$(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/${png}x${png}/apps/$id.png" | awk '{print $3*256+$4" "$7*256+$8}')
    [ "$size" = "$png $png" ] || fail "$id.png at ${png}x${png} is $size"
  done
done

# Every library the programs need resolves on this machine.
for p in calculator kalvis mordak; do
  if ldd "$root/usr/bin/$p" | grep -q 'not found'; then ldd "$root/usr/bin/$p"; fail "$p misses a library"; fi
done

# Each program starts from the unpacked location and keeps running until stopped.
cd "$scratch/elsewhere"
for p in calculator kalvis mordak; do
  status=0
  timeout 3 "$root/usr/bin/$p" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "$p ended with status $status instead of running"
done

# The calculator's table look-up, run from beside the unpacked programs in another folder.
cp "$probe" "$root/usr/bin/table_probe"
out=$("$root/usr/bin/table_probe") || { echo "$out"; fail "the installed tables are not found from another folder"; }
echo "$out"
rm "$root/usr/bin/table_probe"
echo "package checks passed"
