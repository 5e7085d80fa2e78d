#!/usr/bin/env bash
# Fails when a folder includes a header of a folder that it may not use (docs/architecture.md).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

core='rules|wire|engine|core'
account="$core|net|ui|shop|account"
library="$account|table|hall|app"
declare -A allowed=(
  [src/rules]=rules [src/wire]=wire [src/engine]=engine [src/core]=$core
  [src/net]="$core|net" [src/ui]="$core|ui" [src/shop]="$core|net|ui|shop" [src/account]=$account
  [src/table]="$account|table" [src/hall]="$account|hall" [src/app]=$library [src/jni]="$library|jni"
  [server]='rules|wire|server' [desktop]="$library|server|desktop" [tools/bake]=bake
)

status=0
for folder in src/* server desktop tools/bake; do
  [ -d "$folder" ] || continue
  if grep -rn '^#include "' "$folder" | grep -vE "#include \"(${allowed[$folder]})/"; then status=1; fi
done
exit $status
