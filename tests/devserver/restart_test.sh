#!/usr/bin/env bash
# Plays a story battle against the real program with curl, kills it, and finds the reward again after a restart.
# Usage: restart_test.sh PATH_TO_WENDLE_DEVSERVER
set -euo pipefail

program=$1
work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill -KILL "$server" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

start() {
  exec 3< <(exec "$program" --data "$work/data" --port 0 --site-port 0 2>>"$work/log")
  server=$!
  read -r -t 60 -u 3 _ _ _ _ url _ || fail "the server did not start: $(cat "$work/log")"
}

call() { curl --silent --show-error --fail --noproxy '*' -H "sid: ${sid:-}" "$url/game-services/$1" "${@:2}"; }
post() { call "$1" -H 'content-type: application/json' --data-binary "$2" "${@:3}"; }
# The first value in the JSON on standard input that follows the given text.
after() { sed -E "s/$1/\n/" | sed -nE '2s/^"?([^",}]*).*/\1/p'; }
hex() { od -An -v -tx1 | tr -d ' \n'; }

start
token=$(<"$work/data/tokens/newcomer")
[[ -z $(find "$work/data" -perm /077) ]] || fail "others can read the data folder"

reply=$(call "get-account-by-access-token?accessToken=$token")
sid=$(after '"session":\{"id":' <<<"$reply")
account=$(after '"data":\{"id":' <<<"$reply")
shards=$(after '"shardAmount":' <<<"$reply")
stage=$(call get-all | tr -d ' \n' | after '"listStages":\{"items":\[\{"id":')

battle=$(post initiate-battle "{\"data\":{\"accountWalletId\":\"$account\",\"stageId\":\"$stage\",\"multiplier\":1}}" |
  after '"battleSession":\{"id":')
iv=$(openssl rand -base64 16)
report=$(printf '{"data":{"accountWalletId":"%s","battleSessionId":"%s","result":1}}' "$account" "$battle" |
  openssl enc -aes-256-cbc -a -A -K "$(base64 -d "$work/data/result-key" | hex)" -iv "$(base64 -d <<<"$iv" | hex)")
reward=$(post end-battle "$report" -H "iv: $iv" | after '"shardReward":')
((reward > 0)) || fail "the victory paid nothing"

! "$program" --data "$work/other" --port "${url##*:}" --site-port 0 2>/dev/null || fail "two servers shared a port"
! timeout 60 "$program" --data "$work/data" --port 0 --site-port 0 2>"$work/second" || fail "a second server ran"
grep -q 'another server' "$work/second" || fail "two servers shared the data folder"
! call check-heartbeat -H 'Range: bytes=0-999999' >/dev/null 2>&1 || fail "a range beyond the reply was served"
call check-heartbeat >/dev/null || fail "a range beyond the reply ended the server"
! call check-heartbeat -H 'Host: elsewhere.example' 2>/dev/null || fail "a foreign host name was served"

kill -KILL "$server"
wait "$server" 2>/dev/null || true
start
reply=$(call "get-account-full?id=$account")
(($(after '"shardAmount":' <<<"$reply") == shards + reward)) || fail "the reward was lost"
(($(after '"latestStageCleared":' <<<"$reply") == 1)) || fail "the cleared stage was lost"
! grep -qF -e "$token" -e "$sid" "$work/log" || fail "the log holds a secret"

kill -TERM "$server"
wait "$server" || fail "the server did not stop cleanly"
server=
