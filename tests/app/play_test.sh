#!/usr/bin/env bash
# Starts ./play with a token and a link, and reads its command line as every other user can while it runs: the
# secrets are gone from there, and wait in its environment for the game.
# Usage: play_test.sh PATH_TO_PLAY
source "$(dirname "$0")/play_test_setup.sh" "$1"

# --help ends before anything is built, and its text is printed by sed, which here first copies what its parent,
# the script, shows.
cat >"$work/bin/sed" <<SED
#!/usr/bin/env bash
tr '\0' ' ' </proc/\$PPID/cmdline >"$work/line"
tr '\0' '\n' </proc/\$PPID/environ >"$work/environment"
exec $(command -v sed) "\$@"
SED
chmod +x "$work/bin/sed"

PATH=$work/bin:$PATH "$play" --scene DemoMenu -token launcher-secret \
  'Wendle://auth/callback?accountTokenId=link-secret' 'wendle://second' --help >"$work/usage"
grep -q -- --scene "$work/usage" || fail "the script printed no help: $(cat "$work/usage")"
line=$(cat "$work/line")
[[ $line != *secret* && $line != *wendle:* ]] || fail "a secret stands on the command line: $line"
[[ $line == *"--scene DemoMenu --help"* ]] || fail "the other arguments were lost: $line"
grep -qx 'WENDLE_LAUNCHER_TOKEN=launcher-secret' "$work/environment" || fail "the token was lost"
grep -qx 'WENDLE_LINK=Wendle://auth/callback?accountTokenId=link-secret' "$work/environment" || fail "the link was lost"
