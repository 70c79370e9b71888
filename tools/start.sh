#!/bin/bash
# Installs, builds and starts the program full screen in ./run, the working
# folder, into which the shipped data files are copied where missing; the
# catalogue files then name the product pictures copied there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
mkdir -p run
# the deployment file holds the mail password: its owner alone may read it
[ -e run/deploiement.ini ] || install -m 600 data/deploiement.ini run/deploiement.ini
chmod 600 run/deploiement.ini
cp -rn data/. run/
cp -rn build/data/. run/
bash tools/installer-catalogue.sh run
cd run
exec ../build/VelmoraV3
