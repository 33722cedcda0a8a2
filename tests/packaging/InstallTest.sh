#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop finds there: the program, the
# launcher entry, the icon at every size and as an SVG, valid AppStream metadata and the manual
# page.
#   InstallTest.sh BUILD_DIR
set -uo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok: $1"; }
fail() { failed=$((failed + 1)); echo "FAILED: $1"; }
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# Width and height from a PNG's header, e.g. "48x48".
png_size() {
  local hex
  hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
  echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}

check "cmake --install" cmake --install "$build" --prefix "$prefix"

check "bin/merovin is executable" test -x "$prefix/bin/merovin"
desktop="$prefix/share/applications/merovin.desktop"
check "the launcher entry is installed" test -f "$desktop"
check "desktop-file-validate accepts it" desktop-file-validate "$desktop"
check "it starts the installed program" grep -qx 'Exec=merovin' "$desktop"
check "it names the installed icon" grep -qx 'Icon=merovin' "$desktop"
for language in de es fr; do
  for key in GenericName Comment Keywords; do
    check "its $key speaks $language" grep -q "^$key\[$language\]=." "$desktop"
  done
done

icons="$prefix/share/icons/hicolor"
for size in 16 22 24 32 48 64 96 128 256; do
  image="$icons/${size}x${size}/apps/merovin.png"
  if [[ -f "$image" ]]; then
    check "the ${size} px icon is ${size}x${size}" test "$(png_size "$image")" = "${size}x${size}"
  else
    fail "the ${size} px icon is installed"
  fi
done
check "the scalable icon is installed" test -f "$icons/scalable/apps/merovin.svg"

metainfo="$prefix/share/metainfo/app.merovin.merovin.metainfo.xml"
check "the AppStream metadata is installed" test -f "$metainfo"
check "appstreamcli validate accepts it" appstreamcli validate --no-net "$metainfo"
for language in de es fr; do
  check "its summary and both paragraphs speak $language" \
    test "$(grep -c "xml:lang=\"$language\"" "$metainfo")" -eq 3
done
check "appstreamcli validate-tree accepts the prefix" appstreamcli validate-tree --no-net "$prefix"

manual="$prefix/share/man/man1/merovin.1.gz"
check "the manual page is installed" test -f "$manual"
check "man reads it without a warning" test -z "$(man --warnings -l "$manual" 2>&1 >/dev/null)"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
