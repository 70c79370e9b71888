#!/bin/bash
# Installs the deployment file of a working folder from the shipped sample,
# once: a file already there is left as it is. The new file gets a random
# six-digit manager code, printed here once, and is readable by its owner only.
# Usage: tools/installer-deploiement.sh WORKING_FOLDER
set -euo pipefail
echantillon="$(dirname "$0")/../data/deploiement.ini"
dossier="${1:?usage: installer-deploiement.sh WORKING_FOLDER}"
cible="$dossier/deploiement.ini"
[ -e "$cible" ] && exit 0

code=$(shuf -i 0-999999 -n 1 --random-source=/dev/urandom)
code=$(printf '%06d' "$code")
umask 077
provisoire=$(mktemp "$dossier/.deploiement.XXXXXX")
trap 'rm -f "$provisoire"' EXIT
awk -v code="$code" '
  /^[ \t]*codeDefaut[ \t]*=/ { print "codeDefaut=" code; fait = 1; next }
  { print }
  END { if (!fait) print "codeDefaut=" code }' "$echantillon" >"$provisoire"
chmod 600 "$provisoire"
# never over a file that appeared meanwhile
if ! ln "$provisoire" "$cible" 2>/dev/null; then
  echo "installer-deploiement: $cible already exists, left as it is" >&2
  exit 0
fi
echo "Manager code of this installation: $code"
echo "  It opens the settings and the client deletions; it is shown only this once."
echo "  Change it on the settings screen (side menu, settings, behind this code)."
