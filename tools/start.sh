#!/usr/bin/env bash
# Installs what is missing, builds Orvane and starts it on the example project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh build
example=build/bin/Examples/Example.orp
if [ -f "$example" ]; then
  exec build/bin/orvane "$example"
else
  exec build/bin/orvane
fi
