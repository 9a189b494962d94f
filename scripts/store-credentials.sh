#!/usr/bin/env bash
# Stores a login in a user directory's client.db the way earlier client versions kept it (the
# settings "loginDetails~server", "loginDetails~username" as user@instance, and the protected
# "loginDetails~password"), so that the client starts with stored credentials.
#   bash scripts/store-credentials.sh <user dir> <server> <user> <instance> <password>
# A client.db that does not exist yet gets only its settings table; the client migrates the rest.
# The protection is AES-128-CBC under the MD5 of a passphrase with a fixed IV: the defaults of the
# settings "security~legacyPassphrase" and "security~legacyIv" (service/secrets/SecretStore.cpp).
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: $0 <user dir> <server> <user> <instance> <password>" >&2; exit 2; }
dir=$1 server=$2 user=$3 instance=$4 password=$5
passphrase='QuveraSchlüsselä'
iv=5176e96572612d4976212d3230323421

mkdir -p "$dir"
chmod 700 "$dir"
plain=$(mktemp)
trap 'rm -f "$plain"' EXIT
{ printf '%s' "$password" | iconv -f UTF-8 -t UTF-16LE; printf '\0\0'; } > "$plain"
size=$(stat -c %s "$plain")
head -c $(( (16 - size % 16) % 16 )) /dev/zero >> "$plain"
key=$(printf '%s' "$passphrase" | md5sum | cut -d' ' -f1)
protected=$(openssl enc -aes-128-cbc -K "$key" -iv "$iv" -nopad -in "$plain" | od -An -v -tx1 | tr -d ' \n')

# Values go in as SQL literals: single quotes doubled.
quote() { printf "'%s'" "${1//\'/\'\'}"; }
sqlite3 "$dir/client.db" <<SQL
CREATE TABLE IF NOT EXISTS settings ( key TEXT PRIMARY KEY, value TEXT,
  created INTEGER default (strftime('%s', 'now')), updated INTEGER );
INSERT OR REPLACE INTO settings(key, value, updated) VALUES
  ('loginDetails~server', $(quote "$server"), strftime('%s', 'now')),
  ('loginDetails~username', $(quote "$user@$instance"), strftime('%s', 'now')),
  ('loginDetails~password', $(quote "$protected"), strftime('%s', 'now'));
SQL
chmod 600 "$dir/client.db"
