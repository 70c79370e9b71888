#!/bin/bash
# Installs, builds and starts the program full screen in ./run, the working
# folder, into which the shipped data files are copied where missing; the
# catalogue files then name the product pictures copied there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
# what goes into the working folder is its owner's alone
umask 077
mkdir -p run
# the deployment file holds the codes and the mail password
bash tools/installer-deploiement.sh run
chmod 600 run/deploiement.ini
cp -rn data/. run/
cp -rn build/data/. run/
bash tools/installer-catalogue.sh run
cd run
exec ../build/VelmoraV3
