#!/bin/sh
# Lays out a demo installation of the suite in demo/ of the checkout (ignored by git) and
# starts LAUNCHER in this terminal:
#   demo/C/              drive C: (VRD_DRIVE_C)
#   demo/C/VRD/          the programs and the stand-ins (links to the build)
#   demo/C/VRD/DAT/      the sample data files, made once and then kept between runs
#   demo/SETTINGS.DAT    the parameters (current directory of the programs)
#   demo/LPT1.PRN        what the programs print (VRD_LPT1)
#   tools/demo.sh [--reset]   (--reset starts again from fresh sample data)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build}
demo=$top/demo
case ${1:-} in
  --reset) rm -rf "$demo" ;;
  "") ;;
  *) echo "usage: tools/demo.sh [--reset]" >&2; exit 2 ;;
esac
for program in SETTINGS STOCKER RXCOPY DISPLOG LAUNCHER DATAINIT TAGDESK make_dataset make_settings; do
  [ -x "$build/bin/$program" ] || { echo "demo: $build/bin/$program is missing; run make build first" >&2; exit 1; }
done
mkdir -p "$demo/C/VRD/DAT"
for program in SETTINGS STOCKER RXCOPY DISPLOG LAUNCHER DATAINIT TAGDESK; do
  ln -sf "$build/bin/$program" "$demo/C/VRD/$program"
done
[ -s "$demo/C/VRD/DAT/DRUGS.DAT" ] || "$build/bin/make_dataset" "$demo/C/VRD/DAT"
[ -s "$demo/SETTINGS.DAT" ] || "$build/bin/make_settings" "$demo/SETTINGS.DAT"
cd "$demo"
export VRD_DRIVE_C="$demo/C" VRD_LPT1="$demo/LPT1.PRN"
echo "Demo suite in $demo; printed output goes to $demo/LPT1.PRN"
exec "$demo/C/VRD/LAUNCHER"
