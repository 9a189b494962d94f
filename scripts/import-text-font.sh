#!/usr/bin/env bash
# Copies the text font of the theme, Source Sans Pro (SIL Open Font License 1.1), from its npm
# package into the resource bundle under the file names the theme registers. The files are
# committed; run this only to refresh them.
set -euo pipefail

version=3.6.0
root=$(cd "$(dirname "$0")/.." && pwd)
target="$root/resources/shared/misc/source sans"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack --silent "source-sans-pro@$version" >/dev/null && tar xzf "source-sans-pro-$version.tgz")
mkdir -p "$target"
# package file name suffix -> the theme's suffix
for pair in Black:Black BlackIt:BlackItalic Bold:Bold BoldIt:BoldItalic ExtraLight:ExtraLight \
    ExtraLightIt:ExtraLightItalic It:Italic Light:Light LightIt:LightItalic Regular:Regular \
    Semibold:SemiBold SemiboldIt:SemiBoldItalic; do
  cp "$work/package/TTF/SourceSansPro-${pair%%:*}.ttf" "$target/SourceSansPro-${pair#*:}.ttf"
done
cp "$work/package/LICENSE.md" "$target/LICENSE.md"
echo "import-text-font: Source Sans Pro $version copied to $target"
