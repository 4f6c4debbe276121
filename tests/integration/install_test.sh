#!/usr/bin/env bash
# The installation as a desktop program: the desktop entry and AppStream metadata validate; an
# install into a staging folder holds exactly the expected files; the staged program answers
# --help and --version without a display, finds the installed translations and keeps its files
# in $XDG_DATA_HOME/recolino; and the Debian package holds the same files, takes its
# dependencies from the linked libraries and sets the helper's capability after installing.
#   install_test.sh SOURCE-FOLDER BUILD-FOLDER
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# expect_lines NAME EXPECTED-FILE ACTUAL-FILE: both sorted, shown as a diff when they differ.
expect_lines() {
  if ! diff -u "$2" "$3"; then
    fail "$1"
  fi
}

expect_contains() {  # NAME TEXT PATTERN
  if ! grep -q -- "$3" <<<"$2"; then
    fail "$1: no \"$3\" in: $2"
  fi
}

for tool in desktop-file-validate appstreamcli cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

echo "== desktop entry and AppStream metadata"
desktop-file-validate "$source_dir/packaging/desktop/org.recolino.Recolino.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net "$source_dir/packaging/desktop/org.recolino.Recolino.metainfo.xml" ||
  fail "appstreamcli validate"

# The files of an installation below /usr, without the leading folder.
cat >"$work/expected" <<'LIST'
usr/bin/recolino
usr/lib/udev/rules.d/60-recolino-helper.rules
usr/libexec/recolino-helper
usr/share/applications/org.recolino.Recolino.desktop
usr/share/doc/recolino/copyright
usr/share/icons/hicolor/128x128/apps/org.recolino.Recolino.png
usr/share/icons/hicolor/16x16/apps/org.recolino.Recolino.png
usr/share/icons/hicolor/22x22/apps/org.recolino.Recolino.png
usr/share/icons/hicolor/24x24/apps/org.recolino.Recolino.png
usr/share/icons/hicolor/256x256/apps/org.recolino.Recolino.png
usr/share/icons/hicolor/32x32/apps/org.recolino.Recolino.png
usr/share/icons/hicolor/48x48/apps/org.recolino.Recolino.png
usr/share/icons/hicolor/64x64/apps/org.recolino.Recolino.png
usr/share/icons/hicolor/scalable/apps/org.recolino.Recolino.svg
usr/share/man/man1/recolino.1.gz
usr/share/metainfo/org.recolino.Recolino.metainfo.xml
usr/share/polkit-1/actions/org.recolino.helper.policy
usr/share/recolino/Doc/Handbuch.html
usr/share/recolino/Doc/Manual.html
usr/share/recolino/language/English.lng
LIST
if [ -d "$source_dir/examples" ]; then
  (cd "$source_dir" && find examples -type f | sed 's|^|usr/share/recolino/|') >>"$work/expected"
fi
LC_ALL=C sort -o "$work/expected" "$work/expected"

echo "== install into a staging folder"
stage=$work/stage
DESTDIR=$stage cmake --install "$build_dir" --prefix /usr >"$work/install.log"
(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed"
expect_lines "staged files" "$work/expected" "$work/installed"
grep -q '<annotate key="org.freedesktop.policykit.exec.path">/usr/libexec/recolino-helper<' \
  "$stage/usr/share/polkit-1/actions/org.recolino.helper.policy" ||
  fail "the polkit policy does not name /usr/libexec/recolino-helper"
for size in 16 256; do
  file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/org.recolino.Recolino.png" |
    grep -q "PNG image data, $size x $size" || fail "icon of $size pixels"
done

echo "== the staged program"
program=$stage/usr/bin/recolino
clean_env=(env -u RECOLINO_HOME -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
  -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 XDG_DATA_HOME="$work/data"
  ASAN_OPTIONS=detect_leaks=0)
# The program folder is the executable's folder when that is writable: make it read-only, as
# a real installation is. Root may write anyway, so root runs the program as nobody.
as_user=()
chmod 0755 "$work"
chmod -R a-w "$stage/usr/bin"
mkdir -m 0777 "$work/data"
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
version=$("${clean_env[@]}" "${as_user[@]}" "$program" --version)
[ "$version" = "Recolino 3.01.188" ] || fail "--version printed: $version"
help=$("${clean_env[@]}" "${as_user[@]}" "$program" --help)
expect_contains "--help in English from the installed translation" "$help" "^Usage: recolino"
expect_contains "--help" "$help" "^  -dde-poke TEXT$"
# -? without a display writes the parameters to standard output and logs its start and end.
info=$("${clean_env[@]}" "${as_user[@]}" "$program" -? </dev/null)
expect_contains "-? in English" "$info" "^Parameters:"
log=$(cat "$work/data/recolino/lino.log" 2>/dev/null || echo "<no lino.log>")
expect_contains "log in \$XDG_DATA_HOME/recolino" "$log" "Recolino started with the parameters: -?"
expect_contains "log in \$XDG_DATA_HOME/recolino" "$log" "Recolino ended."
[ -z "$(ls -A "$stage/usr/bin" | grep -v '^recolino$')" ] || fail "files written beside the program"
chmod -R u+w "$stage/usr/bin"

echo "== the Debian package"
cpack -G DEB -B "$work/package" --config "$build_dir/CPackConfig.cmake" >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(find "$work/package" -maxdepth 1 -name 'recolino_*.deb' | head -n1)
if [ -z "$deb" ]; then
  fail "no package built"
else
  # Columns: mode, owner, size, date, time, then the name (which may hold blanks).
  dpkg-deb --contents "$deb" | grep -v '^d' | sed -E 's/^([^ ]+ +){5}\.\///' | LC_ALL=C sort \
    >"$work/packaged"
  expect_lines "packaged files" "$work/expected" "$work/packaged"
  depends=$(dpkg-deb --field "$deb" Depends)
  for library in libqt6widgets6 libx11-6 libasound2 libnettle8 libcap2-bin; do
    expect_contains "Depends" "$depends" "$library"
  done
  expect_contains "Recommends" "$(dpkg-deb --field "$deb" Recommends)" "qt6-wayland"
  dpkg-deb --ctrl-tarfile "$deb" | tar -x -C "$work" ./postinst ./postrm
  expect_contains "postinst" "$(cat "$work/postinst")" "setcap cap_sys_rawio+ep"
  expect_contains "postinst" "$(cat "$work/postinst")" 'helper="/usr/libexec/recolino-helper"'
  expect_contains "postrm" "$(cat "$work/postrm")" "groupdel recolino"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all install checks passed"
