#!/bin/sh
# Installs the built tree into a temporary prefix and builds the tour and the ten-line program out of
# tree against the installed files only, with find_package or with pkg-config, then runs both from a
# folder of their own. Everything lives in one temporary folder, removed at the end.
#   install_test.sh <build folder> <source folder> find_package|pkg-config
set -eu
# The machine's own settings must not choose the runtime library or the Mono check.
unset VELORIN_RUNTIME_ROOTDIR VELORIN_MONO_LIBRARY VELORIN_MONO_CLASS_LIBRARY
build=$1 source=$2 mode=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/velorin-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
# The programs' sources are copied out, so the only Velorin files within reach are the installed ones.
mkdir -p "$work/src"
cp -r "$source/examples/tour" "$source/tests/package/hello" "$work/src/"
unset LD_LIBRARY_PATH CPATH CPLUS_INCLUDE_PATH LIBRARY_PATH PKG_CONFIG_PATH

# The host finds the automation library beside itself, wherever the two are installed.
ldd "$prefix/lib/libVLClrHostLibrary32.so" | grep -q "libvelorin_automation.so => $prefix/lib/" ||
  fail "the installed host does not find libvelorin_automation.so beside itself"

case $mode in
find_package)
  for program in tour hello; do
    cmake -S "$work/src/$program" -B "$work/build-$program" -DCMAKE_PREFIX_PATH="$prefix" \
          -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$work/configure.log" 2>&1 ||
      { cat "$work/configure.log"; fail "configuring $program"; }
    cmake --build "$work/build-$program" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "building $program"; }
    grep -q -e "$build/out" -e "$build/include" -e "$source/native" "$work/build-$program/compile_commands.json" \
      "$work/build-$program/CMakeFiles/$program.dir/link.txt" && fail "$program was built with files of the build tree"
  done
  tour=$work/build-tour/tour hello=$work/build-hello/hello ;;
pkg-config)
  export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
  [ "$(pkg-config --modversion velorin)" = 6.0.7.5 ] || fail "pkg-config --modversion velorin"
  libdir=$(cd "$(pkg-config --variable=libdir velorin)" && pwd)
  for program in tour hello; do
    source_file=$work/src/$program/main.cpp
    [ -f "$source_file" ] || source_file=$work/src/$program/$program.cpp
    # shellcheck disable=SC2046
    c++ -std=c++20 -Wall -o "$work/$program" "$source_file" $(pkg-config --cflags --libs velorin) \
        -Wl,-rpath,"$libdir" || fail "building $program with pkg-config"
  done
  tour=$work/tour hello=$work/hello ;;
*) fail "unknown mode $mode" ;;
esac

ldd "$tour" | grep -q "libVLClrHostLibrary32.so => $prefix/lib/" || fail "the tour does not load the installed host"

# Run from an unrelated folder, deploying into the test's own user folders.
mkdir -p "$work/elsewhere" "$work/home/tmp"
cd "$work/elsewhere"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
       XDG_CACHE_HOME="$work/home/cache" TMPDIR="$work/home/tmp"
unset LANG LC_ALL
"$tour" >"$work/tour.log" 2>&1 || { cat "$work/tour.log"; fail "the tour failed"; }
grep -q '^Tour complete.$' "$work/tour.log" || { cat "$work/tour.log"; fail "the tour did not complete"; }
[ "$("$hello")" = "Hello from .NET, 2026" ] || fail "the ten-line program printed something else"
echo "installed, built with $mode and ran: tour and hello"
