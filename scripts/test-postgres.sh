#!/usr/bin/env bash
# Runs a command beside a PostgreSQL of its own: a throwaway cluster in a fresh temporary folder,
# listening on a Unix socket in that folder only (no TCP), run by a user other than root, and
# stopped and removed when the command ends, however it ends. The command finds the server in
# OTPUSK_TEST_POSTGRES, an address of the store's form without the database and the schedule:
#   postgresql:///?host=SOCKET_FOLDER&port=PORT&user=otpusk_admin
# Usage: scripts/test-postgres.sh COMMAND [ARGS...]
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

bindir=
if command -v initdb >/dev/null 2>&1 && command -v pg_ctl >/dev/null 2>&1; then
  bindir=$(dirname "$(command -v pg_ctl)")
else
  # Debian keeps the server's programs out of PATH, one folder per major version: take the newest.
  for d in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V); do
    [ -x "$d/initdb" ] && [ -x "$d/pg_ctl" ] && bindir=$d
  done
fi
if [ -z "$bindir" ]; then
  echo "$0: no PostgreSQL server programs (initdb, pg_ctl); scripts/install-deps.sh installs them" >&2
  exit 1
fi

# The server refuses to run as root: then it runs as an unprivileged user, and the folder is that
# user's and no one else's.
as_server=()
if [ "$(id -u)" -eq 0 ]; then
  server_user=${OTPUSK_TEST_POSTGRES_USER:-nobody}
  as_server=(setpriv --reuid="$server_user" --regid="$(id -g "$server_user")" --clear-groups --)
fi

base=${TMPDIR:-/tmp}
# The server's user has to reach the folder: a TMPDIR beneath root's own folders is no place for it.
if [ ${#as_server[@]} -gt 0 ] && ! "${as_server[@]}" test -x "$base"; then
  base=/tmp
fi
folder=$(mktemp -d "$base/otpusk-pg.XXXXXXXX")
chmod 700 "$folder"
[ ${#as_server[@]} -eq 0 ] || chown "$server_user" "$folder"
# The port only names the socket file in our own folder; a random one keeps two runs' addresses apart
# in every log.
port=$(( 20000 + RANDOM % 40000 ))

stop() {
  "${as_server[@]}" "$bindir/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Trust on the socket alone: the folder it lies in is open to its owner only.
"${as_server[@]}" "$bindir/initdb" -D "$folder/data" -U otpusk_admin -A trust -E UTF8 --locale=C.UTF-8 \
  >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
"${as_server[@]}" "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 start \
  -o "-c listen_addresses='' -c unix_socket_directories='$folder' -c unix_socket_permissions=0700 -p $port -c max_connections=200 -c fsync=off" \
  >/dev/null || { cat "$folder/server.log" >&2; exit 1; }

host=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$folder")
export OTPUSK_TEST_POSTGRES="postgresql:///?host=$host&port=$port&user=otpusk_admin"
status=0
"$@" || status=$?
exit $status
