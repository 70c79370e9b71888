#!/bin/bash
# Points the product pictures named by the catalogue files of a working
# folder at that folder's ImagesProduits/: the shipped "C:/Dermalys/Images/Velmora/"
# prefix, or an earlier install's ".../ImagesProduits/", becomes the folder's
# absolute path. Other paths, and everything else in the files, are kept.
# Usage: tools/installer-catalogue.sh WORKING_FOLDER
set -euo pipefail
dossier=$(cd "${1:?usage: installer-catalogue.sh WORKING_FOLDER}" && pwd -P)
case "$dossier" in
  *\;*|*$'\n'*|*$'\r'*)
    echo "installer-catalogue: the folder path must not hold ';' or a line break: $dossier" >&2
    exit 1 ;;
esac
for fichier in "$dossier/CatalogueFR.html" "$dossier/CatalogueEN.html"; do
  [ -f "$fichier" ] || continue
  IMAGES="$dossier/ImagesProduits/" perl -i -pe '
    s{;(?:C:/Dermalys/Images/Velmora/|[^;\r\n]*/ImagesProduits/)([^;/\r\n]*)(\r?)$}{;$ENV{IMAGES}$1$2}' "$fichier"
done
