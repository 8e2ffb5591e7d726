#!/bin/sh
# Builds the Debian package with CPack, checks its control fields and file list, installs it into a
# temporary root with dpkg --root (its maintainer scripts run outside a chroot, as the root has no shell,
# with a stand-in ldconfig that records its calls so the machine's own cache is never touched), builds
# and runs the ten-line program against the files it installed, and removes it again: nothing may stay.
#   debian_package_test.sh <build folder> <source folder>
set -eu
# The machine's own settings must not choose the runtime library or the Mono check.
unset VELORIN_RUNTIME_ROOTDIR VELORIN_MONO_LIBRARY VELORIN_MONO_CLASS_LIBRARY
build=$1 source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/velorin-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/cpack/velorin_6.0.7.5_amd64.deb
[ -f "$deb" ] || { ls "$work/cpack"; fail "no velorin_6.0.7.5_amd64.deb"; }

# ---- control fields ----
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velorin ] || fail "Package: $(field Package)"
[ "$(field Version)" = 6.0.7.5 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
dpkg-deb -I "$deb" | grep -q '^ Depends: ' || fail "dpkg-deb -I shows no Depends"
depends=$(field Depends)
echo "Depends: $depends"
# What the host loads at run time (Mono's runtime, its class library and the assemblies the managed
# library references) and what it is linked with.
for package in libmonosgen-2.0-1 libmono-corlib4.5-cil libmono-system4.0-cil libmono-system-core4.0-cil \
               libmono-system-xml4.0-cil libmono-system-xml-linq4.0-cil libmono-system-drawing4.0-cil \
               libmono-system-windows-forms4.0-cil libmono-system-data4.0-cil libmono-system-numerics4.0-cil \
               libmono-system-web-services4.0-cil zlib1g libc6 libstdc++6; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$package\( (.*)\)\? *$" || fail "Depends lacks $package"
done
# Every dependency names a package this machine has, in a version that satisfies it.
echo "$depends" | tr ',' '\n' | while read -r name op version; do
  installed=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null | head -n 1) || true
  [ -n "$installed" ] || fail "Depends names $name, which is not installed here"
  if [ -n "$op" ]; then
    op=${op#(} version=${version%)}
    dpkg --compare-versions "$installed" "$op" "$version" || fail "$name $installed does not satisfy $op $version"
  fi
done

# ---- file list: exactly the libraries, headers, CMake package and pkg-config file ----
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/files"
cat >"$work/expected" <<'LIST'
./usr/lib/cmake/Velorin/VelorinConfig.cmake
./usr/lib/cmake/Velorin/VelorinConfigVersion.cmake
./usr/lib/cmake/Velorin/VelorinTargets.cmake
./usr/lib/libVLClrHostLibrary32.so
./usr/lib/libvelorin_automation.so
./usr/lib/pkgconfig/velorin.pc
LIST
# The headers: those of the source folders and those the build generates (dispids.h and any beside it).
for header in "$source"/native/automation/include/automation/*.h "$source"/native/host/include/host/*.h \
              "$source"/native/client/include/velorin/*.h "$build"/include/velorin/*.h; do
  folder=${header%/*}
  echo "./usr/include/${folder##*/}/${header##*/}" >>"$work/expected"
done
grep -q '^./usr/include/velorin/dispids.h$' "$work/expected" || fail "the build made no velorin/dispids.h"
grep -v '^./usr/lib/cmake/Velorin/VelorinTargets-.*\.cmake$' "$work/files" >"$work/files-without-config"
grep -q '^./usr/lib/cmake/Velorin/VelorinTargets-.*\.cmake$' "$work/files" || fail "no per-configuration targets file"
sort -u -o "$work/expected" "$work/expected"
diff -u "$work/expected" "$work/files-without-config" || fail "the package's file list differs"

# ---- install into a temporary root, use, remove ----
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$work/bin"
: >"$root/var/lib/dpkg/status"
printf '#!/bin/sh\necho "ldconfig $*" >>"%s"\n' "$work/ldconfig.calls" >"$work/bin/ldconfig"
chmod +x "$work/bin/ldconfig"
dpkg_root() {
  PATH="$work/bin:/usr/sbin:/usr/bin:/sbin:/bin" dpkg --root="$root" --log="$work/dpkg.log" \
    --force-not-root --force-script-chrootless "$@" >>"$work/dpkg.out" 2>&1 || { cat "$work/dpkg.out"; fail "dpkg $*"; }
}
# The dependencies are checked above against this machine; the empty root has none of them.
dpkg_root --force-depends --install "$deb"
while read -r file; do
  [ -f "$root/${file#./}" ] || fail "not installed: $file"
done <"$work/files"
[ "$(wc -l <"$work/ldconfig.calls")" -eq 1 ] || fail "installing did not run ldconfig once"

# The installed files work on their own: the ten-line program against the root's pkg-config file.
libdir=$root/usr/lib
# shellcheck disable=SC2046
c++ -std=c++20 -o "$work/hello" "$source/tests/package/hello/hello.cpp" \
    $(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs velorin) -Wl,-rpath,"$libdir" ||
  fail "building against the installed package"
mkdir -p "$work/home/tmp"
output=$(cd "$work/home" && unset LANG LC_ALL && HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
         XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" TMPDIR="$work/home/tmp" "$work/hello")
[ "$output" = "Hello from .NET, 2026" ] || fail "the program built against the package printed: $output"

dpkg_root --remove velorin
[ "$(wc -l <"$work/ldconfig.calls")" -eq 2 ] || fail "removing did not run ldconfig"
left=$(cd "$root" && find . ! -path './var/lib/dpkg*' ! -type d)
[ -z "$left" ] || fail "left behind after removal: $left"
[ ! -e "$root/usr" ] || fail "folders left behind after removal: $(cd "$root" && find ./usr)"
echo "velorin_6.0.7.5_amd64.deb: control fields, file list, install, use and removal checked"
