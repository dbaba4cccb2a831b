#!/usr/bin/env bash
# build_content.sh BUILDER: the content build remakes what has changed, no more and no less.
set -euxo pipefail
builder=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset EMBERWING_CONTENT_CACHE

build() { "$builder" in out; }
recipe() { echo "{ layers: [{ sox: 'synth 0.1 sine $1', gain: 0, at: 0 }], effects: '', peak: -6 }"; }
# A file that is made again is a new file.
identity() { stat -c '%i %y' "$@"; }

mkdir -p in/{kit,levels,sounds}
echo '1' >in/kit/deep.libsonnet
echo "import 'deep.libsonnet'" >in/kit/near.libsonnet
echo "{ n: import 'kit/near.libsonnet' }" >in/levels/a.jsonnet
echo '[0.1]' >in/levels/b.jsonnet
echo "{ low: $(recipe 200), high: $(recipe 900) }" >in/sounds/ui.jsonnet
build
[[ $(<out/levels/a.json) == '{"n":1}' && $(<out/levels/b.json) == '[0.1]' && -s out/sounds/ui/high.ogg ]]

: "Nothing changed, so nothing is written."
before=$(identity out/.manifest out/levels/a.json)
build
[[ $(identity out/.manifest out/levels/a.json) == "$before" ]]

: "A change two imports away is seen; a sound that is gone is removed; the rest is left alone."
before=$(identity out/levels/b.json out/sounds/ui/low.ogg)
echo '2' >in/kit/deep.libsonnet
echo "{ low: $(recipe 200) }" >in/sounds/ui.jsonnet
build
[[ $(<out/levels/a.json) == '{"n":2}' && ! -e out/sounds/ui/high.ogg ]]
[[ $(identity out/levels/b.json out/sounds/ui/low.ogg) == "$before" ]]

: "A broken file fails every build until it is gone, and its old output goes with it."
echo '[oops' >in/levels/b.jsonnet
if build || build 2>errors; then exit 1; fi
grep -q levels/b.jsonnet errors
rm in/levels/b.jsonnet
build
[[ ! -e out/levels/b.json ]]
